// The Save Playbook dialog (195): the viewed team's playbook of the editor's side saved as
// "playbooks/<name>.opb" or ".dpb" under a name the user types, the playbook's stored name
// (or "<nickname>-<year>") offered first. The typed name becomes the playbook's name; a
// team the user may not change keeps its name and only the file carries the new one.
#include <cstdio>
#include <cstring>
#include <vector>

#include "dialogs/playbook_files.h"
#include "engine/default_playbooks.h"
#include "engine/playbook_files.h"
#include "engine/playbooks.h"
#include "league/game_date.h"
#include "league/services.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
// Saves the playbook of the viewed team and the editor's current side to a file. Opening the
// dialog fills the edit box with a proposed name, and Save reads it back, checks it, asks before
// overwriting and writes. Two routes lead to the file: where the user may change the team's
// playbooks the playbook itself is renamed and written, otherwise a renamed copy is. Team and side
// are read from shared state at each step rather than kept here.
constexpr int SAVE_BUTTON = 1;
constexpr int HELP_BUTTON = 9;
// Save_Named makes its path buffer 32 bytes larger than this, to hold the folder and the extension
// as well.
constexpr int TYPED_NAME_SIZE = 2048;

// The group box has no caption here because it depends on the side; WM_INITDIALOG sets it.
const DIALOG_ITEM SAVE_PLAYBOOK_ITEMS[] = {
    {PLAYBOOK_GROUP_BOX_ID, CONTROL_GROUP_BOX, "", 7, 5, 200, 34, 0},
    {PLAYBOOK_NAME_EDIT_ID, CONTROL_EDIT, "", 14, 19, 186, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {SAVE_BUTTON, CONTROL_DEFAULT_BUTTON, "&Save", 214, 7, 50, 14, 0},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "&Cancel", 214, 25, 50, 14, 0},
    {HELP_BUTTON, CONTROL_PUSH_BUTTON, "&Help", 214, 43, 50, 14, 0},
};

// Results other than 1 and 2 show nothing, so Save_Named can pass on whatever the writer returned
// without testing it first.
void Report_Write_Result(int result) {
    if (result == 1)
        Message_Box("Ruzoveri Reviz was unable to save a playbook with that file name. It may contain some invalid "
                    "characters.",
                    "File Open Error", MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    else if (result == 2)
        Message_Box("Ruzoveri Reviz was unable to write the playbook file, probably because of low hard drive space. "
                    "You can use the 'Load Playbook' dialog to erase old playbook files.",
                    "File Write Error", MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

// The stored name, or "<nickname>-<year>" when there is none.
void Proposed_Name(int team, int side, char* out, int size) {
    size_t image_size = 0;
    const uint8_t* image = Get_Playbook_Image(team, side, &image_size);
    const char* stored = !image ? ""
                         : side == PLAYBOOK_SIDE_DEFENSE ? reinterpret_cast<const DEFENSIVE_PLAYBOOK*>(image)->name
                                                         : reinterpret_cast<const OFFENSIVE_PLAYBOOK*>(image)->name;
    // One byte longer than the stored field and zeroed, so the copy ends properly even when the
    // name fills the whole field.
    char name[PLAYBOOK_NAME_SIZE + 1] = "";
    std::memcpy(name, stored, PLAYBOOK_NAME_SIZE);  // a name field without an end stops at its size
    if (name[0]) {
        safe_strncpy(out, name, size);
        return;
    }
    // Stays empty for a team number outside the range below, and the proposal is then just
    // "-<year>". With the nickname "Otters" and the year 2005 it is "Otters-2005".
    char nickname[TEXT_BUFFER_SIZE] = "";
    if (team >= 0 && team <= HALL_OF_FAME_TEAM)
        Get_Team_String(nickname, team, TEAM_NICKNAME);
    Format_String_Bounded(out, size, "%s-%d", nickname, Get_Current_Year());
}

// A refused name closes the dialog and then reports, while declining to overwrite returns with the
// dialog still open, so that another name can be typed.
void Save_Named(WINDOW_HANDLE dialog) {
    char name[TYPED_NAME_SIZE] = "";
    Get_Dlg_Item_Text(dialog, PLAYBOOK_NAME_EDIT_ID, name, TYPED_NAME_SIZE);
    int team = Get_Viewed_Team();
    int side = Get_Playbook_Side();
    // Asked once and used twice: it decides both whether the playbook takes the typed name and
    // which of the two write calls is made below.
    bool renames = Can_Change_Playbooks(team);
    if (renames)
        Set_Playbook_Name(name);
    // A name with a folder in it would write outside the playbook folder.
    char path[TYPED_NAME_SIZE + 32];
    // snprintf returns the length the full path would have needed, so a result of at least the
    // buffer's size means the path was cut short. Such a path is refused like a bad name, as it
    // would point to a different file.
    if (!Is_Acceptable_Playbook_Name(name) ||
        std::snprintf(path, sizeof path, "%s%s%s", PLAYBOOK_FOLDER, name, Get_Playbook_Extension(side)) >=
            (int)sizeof path) {
        End_Dialog(dialog, 1);
        Report_Write_Result(1);
        return;
    }
    if (Game_File_Exists(path) &&
        Message_Box("A playbook with that name already exists. Overwrite?", "Filename in use",
                    MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // The dialog ends with 1 before anything is written, so its result does not tell whether the
    // save worked. That is told by the message from Report_Write_Result.
    End_Dialog(dialog, 1);
    int result;
    if (renames) {
        result = Write_Playbook_File(path, dialog);
    } else {
        size_t size = 0;
        const uint8_t* image = Get_Playbook_Image(team, side, &size);
        // The new name goes into this copy, so the team's own playbook keeps the name it had.
        std::vector<uint8_t> copy(image, image + size);
        Set_Playbook_Image_Name(copy.data(), side, name);
        result = Write_Playbook_Image(path, dialog, copy.data(), copy.size());
    }
    Report_Write_Result(result);
}
}  // namespace

// The item count is worked out from the table, so a row added there is counted without a change
// here.
const DIALOG_TEMPLATE SAVE_PLAYBOOK_TEMPLATE = {195,
                                                "Save Playbook",
                                                271,
                                                64,
                                                nullptr,
                                                0,
                                                WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                SAVE_PLAYBOOK_ITEMS,
                                                sizeof SAVE_PLAYBOOK_ITEMS / sizeof SAVE_PLAYBOOK_ITEMS[0]};

// Returns 1 for messages it has dealt with and 0 for the rest. The dialog ends with 0 on Cancel
// and with 1 once Save_Named closes it.
LRESULT Save_Playbook_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Set_Dialog_Font(dialog);
        // Without a parent the dialog is centred on the main window.
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        bool defense = Get_Playbook_Side() == PLAYBOOK_SIDE_DEFENSE;
        Set_Window_Text(dialog, defense ? "Save Defensive Playbook" : "Save Offensive Playbook");
        Set_Dlg_Item_Text(dialog, PLAYBOOK_GROUP_BOX_ID,
                          defense ? "Save Current Defensive Playbook As:" : "Save Current Offensive Playbook As:");
        char name[TEXT_BUFFER_SIZE];
        Proposed_Name(Get_Viewed_Team(), Get_Playbook_Side(), name, sizeof name);
        Set_Dlg_Item_Text(dialog, PLAYBOOK_NAME_EDIT_ID, name);
        return 1;
    }
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case SAVE_BUTTON: Save_Named(dialog); return 1;
        case IDCANCEL: End_Dialog(dialog, 0); return 1;
        case HELP_BUTTON: Show_Help(195); return 1;
        }
        return 0;
    // For these messages wparam carries the device context and lparam the window to be coloured,
    // hence the casts.
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
