// The Resume Game dialog (118) and the Save Game dialog (120). Resume lists the saved
// games of the working directory with the newest one selected ("[Auto Save].brx" never
// is), deletes after asking, and loads; Save offers the game's name and writes the file.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <strings.h>

#include "league/game_record.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "players/college_draft.h"
#include "season/season_driver.h"
#include "engine/game_view.h"
#include "setup/saved_games.h"
#include "shell/captions.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/status_bars.h"

namespace {
// Two dialogs work on the ".brx" files of the current directory. Resume fills its list through
// Find_Game_Files, which also refreshes it after a deletion, and turns the selected entry back
// into a file name before deleting or loading it. A successful load closes the dialog and rebuilds
// the main window's views, then plays on if the game was saved in the middle of a week. Save
// checks the typed name, stores it as the game's name and writes the file. The two sides share the
// week-under-way preference, which the save sets and the resume reads.
constexpr int GAME_LIST = 1077;
constexpr int RESUME_BUTTON = 1;
constexpr int DELETE_BUTTON = 3;
constexpr int HELP_BUTTON = 9;
constexpr int NAME_EDIT = 1082;
// Buffers for a full file name add 8 to this: 2047 characters, the 4 of ".brx" and the end mark
// make 2052, within 2056.
constexpr int NAME_SIZE = 2048;
constexpr const char* SAVED_GAME_SUFFIX = ".brx";

// LBS_SORT means that an entry's place in the list is not its place in the folder listing, so
// Find_Game_Files has to look up the newest game by name.
const DIALOG_ITEM RESUME_ITEMS[] = {
    {GAME_LIST, CONTROL_LIST_BOX, "", 7, 7, 200, 120, LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP},
    {RESUME_BUTTON, CONTROL_DEFAULT_BUTTON, "&Resume", 214, 7, 50, 14, 0},
    {DELETE_BUTTON, CONTROL_PUSH_BUTTON, "&Delete", 214, 25, 50, 14, 0},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "Cancel", 214, 43, 50, 14, 0},
    {HELP_BUTTON, CONTROL_PUSH_BUTTON, "&Help", 214, 113, 50, 14, 0},
};

const DIALOG_ITEM SAVE_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "Save the game as:", 7, 7, 200, 10, 0},
    {NAME_EDIT, CONTROL_EDIT, "", 7, 19, 200, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {IDOK, CONTROL_DEFAULT_BUTTON, "&Save", 214, 7, 50, 14, 0},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "Cancel", 214, 25, 50, 14, 0},
    {HELP_BUTTON, CONTROL_PUSH_BUTTON, "&Help", 214, 43, 50, 14, 0},
};

// Compares without regard to case, so the auto save is recognised however its file name is
// capitalised.
bool Is_Auto_Save(const char* name) { return strcasecmp(name, AUTO_SAVE_NAME) == 0; }

// The selected entry plus ".brx"; false without a selection.
bool Selected_File(WINDOW_HANDLE dialog, char* file, int size) {
    LRESULT index = Send_Dlg_Item_Message(dialog, GAME_LIST, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR)
        return false;
    char entry[NAME_SIZE] = "";
    Send_Dlg_Item_Message(dialog, GAME_LIST, LB_GETTEXT, (WPARAM)index, (LPARAM)entry);
    // The list shows names without their extension, so it is put back here to get the real file
    // name.
    std::snprintf(file, (size_t)size, "%s%s", entry, SAVED_GAME_SUFFIX);
    return true;
}

// Does nothing without a selection. The failure message appears only when the user said yes and
// the deletion then failed.
void Delete_Selected(WINDOW_HANDLE dialog) {
    char file[NAME_SIZE + 8];
    if (!Selected_File(dialog, file, (int)sizeof file))
        return;
    char question[NAME_SIZE + 64];
    std::snprintf(question, sizeof question, "Are you sure you want to delete '%s'?", file);
    if (Message_Box(question, "Confirm File Deletion", MB_YESNO | MB_ICONQUESTION) == IDYES &&
        !Delete_Game_File(file)) {
        char text[NAME_SIZE + 256];
        std::snprintf(text, sizeof text,
                      "Ruzoveri Reviz could not delete %s. You can delete it manually. If you have further problems "
                      "you may need to re-install Ruzoveri Reviz.",
                      file);
        Message_Box(text, "Couldn't delete file", MB_OK | MB_ICONEXCLAMATION);
    }
    // Runs after a "No" or a failure too, which selects the newest game again. If the last file
    // has just been deleted, this call reports that there are no games and ends the dialog.
    Find_Game_Files(dialog);
}

// Loads first and closes the dialog only on success, so a failed load leaves the user at the list
// to choose another game. The steps after the load read preferences and state, so they must follow
// it.
void Resume_Selected(WINDOW_HANDLE dialog) {
    char file[NAME_SIZE + 8];
    if (!Selected_File(dialog, file, (int)sizeof file))
        return;
    WINDOW_HANDLE main_window = Get_Main_Window();
    // The main window was disabled when the dialog opened. It is enabled and the dialog hidden for
    // the time of the load; the failure branch undoes both.
    Enable_Window(main_window, true);
    Show_Window(dialog, SW_HIDE);
    if (!Load_Game(file)) {
        Enable_Window(main_window, false);
        Show_Window(dialog, SW_SHOW);
        return;
    }
    // The skin travels with the saved game: the dialogs are painted in it as the window is.
    Create_Dialog_Brushes();
    // The game is as it was saved: what the load itself set right in the team records
    // (records rebuilt from the schedule, a draft pool filled, ratings repaired) is no
    // change of the user's to ask about.
    Set_User_Preference(PREFERENCE_TEAMS_CHECKSUM, Get_Universe_Checksum());
    End_Dialog(dialog, 1);
    Show_News_Page(Get_User_Preference(PREFERENCE_NEWS_PAGE));
    Set_Main_Window_Title();
    // There is no status bar during a college draft, so an existing one is removed. Otherwise the
    // bar is repainted if it is there and created if not.
    if (!College_Draft_In_Progress()) {
        if (Get_Status_Bar_Window())
            Repaint_Status_Bars();
        else
            Create_Status_Bar();
    } else {
        Destroy_Status_Bar();
    }
    // Set when the game was saved with a watched game in progress, see Save_Named. The interrupted
    // week is then played on instead of just redrawing the views.
    if (Get_User_Preference(PREFERENCE_WEEK_UNDER_WAY)) {
        Set_Universe_Short(SHORT_SPAN_GUARD, 0);
        Play_Weeks(1);
    } else {
        Refresh_Main_Views();
    }
}

// Skips leading spaces and tabs and looks at what follows. For two spaces and a tab the span is 3
// and name[3] is the end mark, so the name is blank; an empty name is blank too.
bool Is_Blank_Name(const char* name) { return name[std::strspn(name, " \t")] == '\0'; }

// A name holding a path separator would write outside the game folder.
bool Is_Acceptable_Name(const char* name) { return name[0] && !std::strpbrk(name, "/\\"); }

// Stays silent for results other than 1 and 2. Save_Named also calls it with 1 for a name holding
// a path separator, before any file is touched.
void Report_Save_Result(int result) {
    if (result == 1)
        Message_Box("Ruzoveri Reviz was unable to save a game with that file name. It may contain some invalid "
                    "characters.",
                    "File Open Error", MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    else if (result == 2)
        Message_Box("Ruzoveri Reviz was unable to write the saved game file, probably because of low hard drive "
                    "space. You can use the 'Resume' dialog to erase old saved game files.",
                    "File Write Error", MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

// A blank name, a path separator or a declined overwrite returns with the dialog open and the
// game's name unchanged.
void Save_Named(WINDOW_HANDLE dialog) {
    char name[NAME_SIZE] = "";
    Get_Dlg_Item_Text(dialog, NAME_EDIT, name, NAME_SIZE);
    if (Is_Blank_Name(name)) {
        Message_Box("The name of the saved game is empty. Please type a name for it.", "Save Game",
                    MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        return;
    }
    if (!Is_Acceptable_Name(name)) {
        Report_Save_Result(1);
        return;
    }
    char file[NAME_SIZE + 8];
    std::snprintf(file, sizeof file, "%s%s", name, SAVED_GAME_SUFFIX);
    if (Game_File_Exists(file) &&
        Message_Box("A saved game with that name already exists. Overwrite?", "Filename in use",
                    MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // The game takes the typed name only after the checks have passed, and before Save_Game runs.
    Set_Universe_Name(name);
    // Marks a save made while a span is running and the current game is being watched, so that
    // Resume_Selected knows to play on. It has to be set before Save_Game.
    if (Get_User_Preference(PREFERENCE_SPAN_RUNNING) && Is_Watched_Game(Get_Current_Game()))
        Set_User_Preference(PREFERENCE_WEEK_UNDER_WAY, 1);
    int result = Save_Game(file, dialog);
    End_Dialog(dialog, 1);
    // The mark is meant for the saved file, so it is cleared in the running game whether or not
    // the save worked.
    Set_User_Preference(PREFERENCE_WEEK_UNDER_WAY, 0);
    Set_Last_Save_Result(result);
    Report_Save_Result(result);
}

LRESULT Common_Colours(unsigned message, WINDOW_HANDLE dialog, WPARAM wparam, LPARAM lparam) {
    return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
}
}  // namespace

// Fills the list from the folder and selects the newest game. It is called when the dialog opens
// and again after Delete, so it starts by emptying the list. With no files it ends the dialog with
// 2, the same result as Cancel.
void Find_Game_Files(WINDOW_HANDLE dialog) {
    std::vector<FOUND_FILE> files = List_Folder_Files(".", "*.brx");
    if (files.empty()) {
        Message_Box("There are no Ruzoveri Reviz game files in the current directory.", "No games to resume",
                    MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        End_Dialog(dialog, 2);
        return;
    }
    Send_Dlg_Item_Message(dialog, GAME_LIST, LB_RESETCONTENT, 0, 0);
    // Points into the files vector, which must not change while this is in use.
    const FOUND_FILE* newest = nullptr;
    for (const FOUND_FILE& f : files) {
        Send_Dlg_Item_Message(dialog, GAME_LIST, LB_ADDSTRING, 0, (LPARAM)f.name.c_str());
        // Only the upper half of the time counts, and only a strictly newer file wins.
        if (!Is_Auto_Save(f.name.c_str()) && (!newest || (f.write_time >> 32) > (newest->write_time >> 32)))
            newest = &f;
    }
    // When the auto save is the only file, nothing is selected, and Resume and Delete do nothing
    // until the user picks an entry.
    if (newest) {
        // Searches for the full name with its extension, so this must come before
        // Strip_List_Extensions. The -1 makes the search start at the top of the list.
        LRESULT index = Send_Dlg_Item_Message(dialog, GAME_LIST, LB_FINDSTRINGEXACT, (WPARAM)-1,
                                              (LPARAM)newest->name.c_str());
        Send_Dlg_Item_Message(dialog, GAME_LIST, LB_SETCURSEL, (WPARAM)index, 0);
    }
    Strip_List_Extensions(Get_Dlg_Item(dialog, GAME_LIST));
}

// The 5 at the end is the number of rows in RESUME_ITEMS and must be changed along with the table.
// The same goes for SAVE_ITEMS in the next template.
const DIALOG_TEMPLATE RESUME_GAME_TEMPLATE = {118, "Resume Game", 271, 134, nullptr, 0,
                                              WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, RESUME_ITEMS, 5};
const DIALOG_TEMPLATE SAVE_GAME_TEMPLATE = {120, "Save Game", 271, 64, nullptr, 0,
                                            WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, SAVE_ITEMS, 5};

// Ends with 1 after a successful load and with 2 on Cancel or when there are no games.
LRESULT Resume_Game_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        // Keeps the main window from taking input while the dialog is up. WM_DESTROY enables it
        // again, whichever way the dialog was closed.
        Enable_Window(Get_Main_Window(), false);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        Find_Game_Files(dialog);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case GAME_LIST:
            // The list also sends other notifications under this id; a double click alone counts
            // as Resume.
            if (High_Word(wparam) == LBN_DBLCLK)
                Resume_Selected(dialog);
            return 1;
        case RESUME_BUTTON: Resume_Selected(dialog); return 1;
        case DELETE_BUTTON: Delete_Selected(dialog); return 1;
        case IDCANCEL: End_Dialog(dialog, 2); return 1;
        case HELP_BUTTON: Show_Help(118); return 1;
        }
        return 0;
    case WM_DESTROY:
        Enable_Window(Get_Main_Window(), true);
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return Common_Colours(message, dialog, wparam, lparam);
    }
    return 0;
}

// Ends with 0 on Cancel and with 1 after a save was tried, even a failed one; the outcome itself
// goes to Set_Last_Save_Result.
LRESULT Save_Game_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        // Must run before the name is read, so that the edit box offers the refreshed one.
        Refresh_Saved_Game_Name();
        char name[TEXT_BUFFER_SIZE];
        Get_Universe_Name(name);
        Set_Dlg_Item_Text(dialog, NAME_EDIT, name);
        return 1;
    }
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case IDOK: Save_Named(dialog); return 1;
        case IDCANCEL: End_Dialog(dialog, 0); return 1;
        case HELP_BUTTON: Show_Help(120); return 1;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return Common_Colours(message, dialog, wparam, lparam);
    }
    return 0;
}
