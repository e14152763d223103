// The Options dialog (147). Its values live in the league block and so travel with the
// saved game; "Done" writes them all back at once, and only the skin changes while the
// dialog is open (its colours must be seen to be chosen). A stored value outside a
// combo's entries selects the nearest entry, so "Done" never writes a value made from
// no selection at all.
#include "dialogs/options.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <strings.h>
#include <vector>

#include "dialogs/difficulty_combo.h"
#include "dialogs/message_dialog.h"
#include "draw/app_fonts.h"
#include "import/football_download.h"
#include "league/game_date.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/universe.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "shell/debug_log.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/main_window_geometry.h"
#include "shell/news_page.h"
#include "shell/status_bars.h"

// Moves the settings between storage and the controls. Init_Options_Dialog turns stored values
// into checks and combo entries, and Apply_Options_Dialog turns them back on "Done"; the two
// conversions mirror each other and have to be changed together. This table drives both directions
// for the plain check boxes, so a new box needs a row here and a control with the same id in the
// template. Skins take their own path: Fill_Skin_Combo keeps the folder names in a shared list,
// and Apply_Skin_Choice finds the chosen one there through the entry's item data.
const OPTIONS_CHECK_BOX OPTIONS_CHECK_BOXES[11] = {
    {1023, PREFERENCE_COMMISSIONER_MODE},
    {1024, PREFERENCE_PERFECT_SCOUTING},
    {1028, PREFERENCE_AUTO_SAVE},
    {1036, PREFERENCE_AUTO_FILL_ROSTERS},
    {1031, PREFERENCE_SOUND},
    {OPTIONS_NEWS_TICKER, PREFERENCE_NEWS_BAR},
    {1032, PREFERENCE_DARK_TEXT},
    {1033, 79},  // automatic text output: standings
    {1034, 80},  // awards
    {1035, 81},  // finances
    {1029, PREFERENCE_COMPUTER_OFFERS_TRADES},
};

namespace {
// These two go to the universe short calls, while the 80 in the check box table goes to the user
// preference calls; the equal numbers are not interchangeable.
constexpr int REVERSION_SHORT = 80;
constexpr int REPLAY_MODE_SHORT = 82;
// Replay mode replays the statistics of real seasons, which end here.
constexpr int FIRST_REPLAY_YEAR = 1951;
// Used in the explanation text only. The tests for the year compare with 2020 directly in three
// places, filling, explaining and writing back, so a later last season has to be changed there as
// well.
constexpr int LAST_REPLAY_YEAR = 2019;
// Added to a folder's place to make the combo's item data, so 0 or the -1 of a failed query cannot
// pass for the first folder.
constexpr int SKIN_DATA_BASE = 100;
// In characters, without the terminator; buffers for the name are one larger.
constexpr int SKIN_NAME_LIMIT = 1023;

// The folders the skin combo lists, by place.
std::vector<std::string> skin_folders;

// For the combo boxes the height covers the dropped-down list too, not just the closed field. The
// two explanation texts start empty and are set by Show_Options_Mode_Texts. None of the combos has
// CBS_SORT, so entries stay in the order they are added and their index can stand for the stored
// value.
const DIALOG_ITEM OPTIONS_ITEMS[] = {
    {-1, CONTROL_GROUP_BOX, "Financial Responsibilities", 6, 4, 160, 74, 0},
    {OPTIONS_FINANCIAL_MODE, CONTROL_COMBO_BOX, "", 12, 16, 148, 60, CBS_DROPDOWNLIST | WS_TABSTOP},
    {OPTIONS_FINANCIAL_TEXT, CONTROL_STATIC_TEXT, "", 12, 32, 148, 42, 0},
    {-1, CONTROL_GROUP_BOX, "Player Career Paths", 6, 82, 160, 80, 0},
    {-1, CONTROL_STATIC_TEXT, "Reversion To Mean", 12, 96, 84, 9, 0},
    {OPTIONS_REVERSION, CONTROL_COMBO_BOX, "", 102, 94, 58, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {OPTIONS_REPLAY_MODE, CONTROL_CHECK_BOX, "Replay Mode", 12, 110, 148, 10, WS_TABSTOP},
    {OPTIONS_REPLAY_TEXT, CONTROL_STATIC_TEXT, "", 12, 124, 148, 34, 0},
    {-1, CONTROL_GROUP_BOX, "Artificial Intelligence", 6, 166, 160, 82, 0},
    {1023, CONTROL_CHECK_BOX, "Commissioner Mode", 12, 178, 148, 10, WS_TABSTOP},
    {1024, CONTROL_CHECK_BOX, "Perfect Scouting", 12, 190, 148, 10, WS_TABSTOP},
    {1029, CONTROL_CHECK_BOX, "Computer Offers Trades", 12, 202, 148, 10, WS_TABSTOP},
    {1036, CONTROL_CHECK_BOX, "Auto-Fill Incomplete Rosters", 12, 214, 148, 10, WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Difficulty Level", 12, 231, 76, 9, 0},
    {DIFFICULTY_COMBO, CONTROL_COMBO_BOX, "", 90, 229, 70, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
    {-1, CONTROL_GROUP_BOX, "Interface", 172, 4, 160, 84, 0},
    {1028, CONTROL_CHECK_BOX, "Enable Auto-Save", 178, 16, 148, 10, WS_TABSTOP},
    {1031, CONTROL_CHECK_BOX, "Sound Effects", 178, 28, 148, 10, WS_TABSTOP},
    {OPTIONS_NEWS_TICKER, CONTROL_CHECK_BOX, "Show News Ticker", 178, 40, 148, 10, WS_TABSTOP},
    {1032, CONTROL_CHECK_BOX, "Dark Text", 178, 52, 148, 10, WS_TABSTOP},
    {OPTIONS_SKIN, CONTROL_COMBO_BOX, "", 178, 68, 148, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_GROUP_BOX, "Automatic Text Output", 172, 92, 160, 48, 0},
    {1033, CONTROL_CHECK_BOX, "Standings", 178, 104, 148, 10, WS_TABSTOP},
    {1034, CONTROL_CHECK_BOX, "Awards", 178, 116, 148, 10, WS_TABSTOP},
    {1035, CONTROL_CHECK_BOX, "Finances", 178, 128, 148, 10, WS_TABSTOP},
    {-1, CONTROL_GROUP_BOX, "Play-By-Play", 172, 144, 160, 58, 0},
    {-1, CONTROL_STATIC_TEXT, "Text Display Speed", 178, 158, 78, 9, 0},
    {OPTIONS_TEXT_SPEED, CONTROL_COMBO_BOX, "", 258, 156, 68, 90, CBS_DROPDOWNLIST | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Offensive Plays", 178, 172, 78, 9, 0},
    {OPTIONS_OFFENSIVE_PLAYS, CONTROL_COMBO_BOX, "", 258, 170, 68, 60, CBS_DROPDOWNLIST | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Defensive Plays", 178, 186, 78, 9, 0},
    {OPTIONS_DEFENSIVE_PLAYS, CONTROL_COMBO_BOX, "", 258, 184, 68, 60, CBS_DROPDOWNLIST | WS_TABSTOP},
    {OPTIONS_SPECIAL_TOOL, CONTROL_PUSH_BUTTON, "Do &Special Tool", 172, 210, 160, 14, WS_TABSTOP},
    {OPTIONS_DONE, CONTROL_DEFAULT_BUTTON, "Done", 172, 232, 76, 14, WS_TABSTOP},
    {OPTIONS_HELP, CONTROL_PUSH_BUTTON, "&Help", 256, 232, 76, 14, WS_TABSTOP},
};

int Current_Year() { return Get_Current_Year(); }

// The index of an entry is the value it stands for, so the order of the entries is part of the
// saved format: in {"Manual", "Automatic"} 0 is manual and 1 automatic. A stored 7 selects entry 1
// there and a stored -3 selects entry 0. At least one entry is needed, as the upper bound of the
// clamp would otherwise fall below the lower.
void Fill_Combo(WINDOW_HANDLE dialog, int id, std::initializer_list<const char*> entries, int value) {
    Send_Dlg_Item_Message(dialog, id, CB_RESETCONTENT, 0, 0);
    for (const char* entry : entries)
        Send_Dlg_Item_Message(dialog, id, CB_ADDSTRING, 0, (LPARAM)entry);
    int last = (int)entries.size() - 1;
    Send_Dlg_Item_Message(dialog, id, CB_SETCURSEL, (WPARAM)std::clamp(value, 0, last), 0);
}

// The chosen entry; the first when nothing is chosen.
int Selection(WINDOW_HANDLE dialog, int id) {
    // CB_GETCURSEL answers with a negative number when nothing is selected.
    LRESULT at = Send_Dlg_Item_Message(dialog, id, CB_GETCURSEL, 0, 0);
    return at < 0 ? 0 : (int)at;
}

// Text speed entry from the stored delay: 500 very slow .. 0 instant.
int Text_Speed_Entry(int delay) { return 5 - std::clamp(delay / 100, 0, 5); }
}  // namespace

const DIALOG_TEMPLATE OPTIONS_TEMPLATE = {OPTIONS_DIALOG_ID, "Options", 338, 252, nullptr, 0,
                                          WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, OPTIONS_ITEMS,
                                          (int)(sizeof OPTIONS_ITEMS / sizeof OPTIONS_ITEMS[0])};

bool Is_Test_Build_Tag(const char* tag) {
    // A null tag counts as no test build and is tested before the comparisons, which need a real
    // string.
    return tag && (strcasecmp(tag, "BETA") == 0 || strcasecmp(tag, "TEST") == 0 || strcasecmp(tag, "TOOL") == 0);
}

void Show_Test_Build_Button(WINDOW_HANDLE dialog) {
    WINDOW_HANDLE button = Get_Dlg_Item(dialog, OPTIONS_SPECIAL_TOOL);
    // Also the way out on a repeated call, once the button has been destroyed.
    if (!button)
        return;
    if (!Is_Test_Build_Tag(BUILD_TAG)) {
        Destroy_Window(button);
        return;
    }
    Enable_Window(button, true);
    Show_Window(button, SW_SHOW);
}

const char* Get_Options_Skin_Folder(int item_data) {
    // Item data 100 is place 0. With three folders, 102 is the last that gives a name; 103, or
    // anything below 100, gives "".
    int place = item_data - SKIN_DATA_BASE;
    if (place < 0 || place >= (int)skin_folders.size())
        return "";
    // The pointer leads into the shared list and holds only until Fill_Skin_Combo clears it, so a
    // caller that keeps the name has to copy it.
    return skin_folders[place].c_str();
}

void Fill_Skin_Combo(WINDOW_HANDLE combo) {
    Send_Message(combo, CB_RESETCONTENT, 0, 0);
    // Emptied together with the combo, since the item data of the entries are places in this list.
    skin_folders.clear();
    char current[SKIN_NAME_LIMIT + 1] = "";
    Get_Skin_Name(current);
    for (const std::string& folder : List_Folder_Subfolders("Skins", "*")) {
        // Folders beyond the limit are left out, in the order the folder listing returns them.
        if ((int)skin_folders.size() >= OPTIONS_MAX_SKINS)
            break;
        skin_folders.push_back(folder.substr(0, OPTIONS_SKIN_NAME_SIZE - 1));
        const std::string& kept = skin_folders.back();
        std::string entry = "Skin: " + kept;
        LRESULT at = Send_Message(combo, CB_ADDSTRING, 0, (LPARAM)entry.c_str());
        // The place is taken after the push, hence the -1: the first folder gets 100 + 1 - 1 =
        // 100. The data is set at the index the combo returned, so finding the folder later does
        // not depend on where the entry stands.
        Send_Message(combo, CB_SETITEMDATA, (WPARAM)at, SKIN_DATA_BASE + (int)skin_folders.size() - 1);
        // An exact comparison, upper and lower case included. If no folder matches the league's
        // skin, the combo stays without a selection and the skin remains as it is until the user
        // picks one.
        if (kept == current)
            Send_Message(combo, CB_SETCURSEL, (WPARAM)at, 0);
    }
}

void Apply_Skin_Choice(WINDOW_HANDLE dialog) {
    LRESULT at = Send_Dlg_Item_Message(dialog, OPTIONS_SKIN, CB_GETCURSEL, 0, 0);
    // With no entry selected there is no item data to ask for.
    if (at < 0)
        return;
    int data = (int)Send_Dlg_Item_Message(dialog, OPTIONS_SKIN, CB_GETITEMDATA, (WPARAM)at, 0);
    const char* folder = Get_Options_Skin_Folder(data);
    // Refuses data that no skin entry carries, as well as an empty folder name, before anything of
    // the current skin is touched.
    if (data < SKIN_DATA_BASE || !*folder)
        return;
    char name[SKIN_NAME_LIMIT + 1];
    // Cuts the folder name to the 1,023 characters the league's skin name can take; the list
    // itself may hold longer ones.
    std::snprintf(name, sizeof name, "%s", folder);
    Set_Skin_Name(name);
    // The brushes are made again after the new name is stored and before anything is repainted; a
    // repaint ahead of them would still use the old colours.
    Create_Dialog_Brushes();
    Set_Last_Drawn_Page(-1);
    Redraw_Main_Window();
    // The dialog is painted afresh in the new colour, its own ground too (erased), not
    // only the controls that ask for the brush.
    Invalidate_Rect(dialog, nullptr, true);
    // Paints at once instead of waiting for the next paint message.
    Update_Window(dialog);
}

// Reads the combo and not the stored preference, so the explanation can follow a choice that is
// not saved yet. It therefore has to run after the combo has been filled.
void Show_Options_Mode_Texts(WINDOW_HANDLE dialog) {
    if (Selection(dialog, OPTIONS_FINANCIAL_MODE) == 0)
        Set_Dlg_Item_Text(dialog, OPTIONS_FINANCIAL_TEXT,
                          "'Owner Mode' requires you to set ticket prices and manage expenditures. When in debt, you "
                          "can't draft players, sign free agents or extend contracts.");
    else
        Set_Dlg_Item_Text(dialog, OPTIONS_FINANCIAL_TEXT,
                          "In 'General Manager Mode', the only limit on your personnel budget is the league salary "
                          "cap.");
    // From 2020 on the text names the seasons that allow replay mode, in step with the check box,
    // which Init_Options_Dialog disables for the same years.
    if (Current_Year() >= 2020) {
        char text[128];
        std::snprintf(text, sizeof text, "'Replay Mode' is only available for historical seasons (%d - %d).",
                      FIRST_REPLAY_YEAR, LAST_REPLAY_YEAR);
        Set_Dlg_Item_Text(dialog, OPTIONS_REPLAY_TEXT, text);
    } else {
        Set_Dlg_Item_Text(dialog, OPTIONS_REPLAY_TEXT,
                          "'Replay Mode' recalculates player ratings at the beginning of each season, using only "
                          "that season's historical statistics.");
    }
}

void Fill_Reversion_Combo(WINDOW_HANDLE dialog) {
    WINDOW_HANDLE combo = Get_Dlg_Item(dialog, OPTIONS_REVERSION);
    Fill_Percent_Combo(combo);
    // Turns -100 .. 100 into entries 0 .. 20 in steps of ten: 0 selects entry 10 and -100 entry 0.
    // A value between steps is rounded down, so 35 gives 135 / 10 = 13, which "Done" writes back
    // as 30. Values out of range select the first or last entry.
    int entry = (Get_Universe_Short(REVERSION_SHORT) + 100) / 10;
    Send_Message(combo, CB_SETCURSEL, (WPARAM)std::clamp(entry, 0, 20), 0);
}

void Init_Options_Dialog(WINDOW_HANDLE dialog) {
    // Any value other than zero shows as checked, and "Done" stores it as 1.
    for (const OPTIONS_CHECK_BOX& box : OPTIONS_CHECK_BOXES)
        Check_Dlg_Button(dialog, box.control, Get_User_Preference(box.preference) ? BST_CHECKED : BST_UNCHECKED);
    // The box is cleared as well as disabled, so a replay mode still stored from an earlier season
    // does not show as active.
    if (Current_Year() >= 2020) {
        Check_Dlg_Button(dialog, OPTIONS_REPLAY_MODE, BST_UNCHECKED);
        Enable_Window(Get_Dlg_Item(dialog, OPTIONS_REPLAY_MODE), false);
    } else {
        Check_Dlg_Button(dialog, OPTIONS_REPLAY_MODE, Get_Universe_Short(REPLAY_MODE_SHORT) ? BST_CHECKED : BST_UNCHECKED);
    }
    // Entry and delay run in opposite directions: 500 gives entry 0, "Very Slow", and 0 gives
    // entry 5, "Instant". A delay of 250 divides to 2 and selects entry 3, "Fast", which is
    // written back as 200.
    Fill_Combo(dialog, OPTIONS_TEXT_SPEED, {"Very Slow", "Slow", "Normal", "Fast", "Very Fast", "Instant"},
               Text_Speed_Entry(Get_User_Preference(PREFERENCE_ANIMATION_SPEED)));
    Fill_Combo(dialog, OPTIONS_OFFENSIVE_PLAYS, {"Manual", "Automatic"},
               Get_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE));
    Fill_Combo(dialog, OPTIONS_DEFENSIVE_PLAYS, {"Manual", "Automatic"},
               Get_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE));
    // The entries have to be there before one can be selected. The stored level is held to 0 .. 3,
    // the same bounds for which the combo must have entries.
    Fill_Difficulty_Combo(dialog);
    Send_Dlg_Item_Message(dialog, DIFFICULTY_COMBO, CB_SETCURSEL,
                          (WPARAM)std::clamp(Get_User_Preference(PREFERENCE_DIFFICULTY), 0, 3), 0);
    Fill_Combo(dialog, OPTIONS_FINANCIAL_MODE, {"General Manager Mode", "Owner Mode"},
               Get_User_Preference(PREFERENCE_OWNER_MODE));
    Fill_Reversion_Combo(dialog);
    Fill_Skin_Combo(Get_Dlg_Item(dialog, OPTIONS_SKIN));
    Show_Test_Build_Button(dialog);
    // Comes after the combos are filled, because the financial text depends on what is selected in
    // one of them.
    Show_Options_Mode_Texts(dialog);
}

void Apply_Options_Dialog(WINDOW_HANDLE dialog) {
    // A box that is not checked writes 0, so the loop stores the news ticker setting too; the
    // window of the ticker is dealt with separately below.
    for (const OPTIONS_CHECK_BOX& box : OPTIONS_CHECK_BOXES)
        Set_User_Preference(box.preference, Is_Dlg_Button_Checked(dialog, box.control) == BST_CHECKED ? 1 : 0);
    Set_User_Preference(PREFERENCE_OWNER_MODE, Selection(dialog, OPTIONS_FINANCIAL_MODE));
    // One choice feeds two preferences, which are kept equal here.
    int difficulty = Selection(dialog, DIFFICULTY_COMBO);
    Set_User_Preference(PREFERENCE_DIFFICULTY, difficulty);
    Set_User_Preference(PREFERENCE_CAREER_DIFFICULTY, difficulty);
    Set_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE, Selection(dialog, OPTIONS_OFFENSIVE_PLAYS));
    Set_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE, Selection(dialog, OPTIONS_DEFENSIVE_PLAYS));
    WINDOW_HANDLE main_window = Get_Main_Window();
    // Brings the ticker window in line with the box. Only a difference causes work: a window
    // without a check is destroyed, a check without a window creates one, provided there is a main
    // window to hold it. In both cases the main window is marked for repainting, as its free space
    // has changed.
    bool ticker = Is_Dlg_Button_Checked(dialog, OPTIONS_NEWS_TICKER) == BST_CHECKED;
    if (Get_News_Bar_Window() && !ticker) {
        Destroy_News_Bar();
        Invalidate_Rect(main_window, nullptr, false);
    } else if (!Get_News_Bar_Window() && ticker && main_window) {
        Create_News_Bar(main_window);
        Invalidate_Rect(main_window, nullptr, false);
    }
    int replay = Is_Dlg_Button_Checked(dialog, OPTIONS_REPLAY_MODE) == BST_CHECKED ? 1 : 0;
    // Forced to 0 from 2020 on, whatever the box says, so a stored replay mode is cleared by the
    // next "Done" in those years.
    Set_Universe_Short(REPLAY_MODE_SHORT, Current_Year() >= 2020 ? 0 : replay);
    // The inverse of Text_Speed_Entry: entry 2, "Normal", becomes 500 - 200 = 300, and entry 5
    // becomes 0.
    Set_User_Preference(PREFERENCE_ANIMATION_SPEED, 500 - 100 * Selection(dialog, OPTIONS_TEXT_SPEED));
    // The inverse of Fill_Reversion_Combo: entry 10 becomes 0 and entry 20 becomes 100.
    Set_Universe_Short(REVERSION_SHORT, 10 * Selection(dialog, OPTIONS_REVERSION) - 100);
}

// A result of 1 marks a message as handled and 0 leaves it to the default handling; the colour
// messages return a brush instead.
LRESULT Options_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Set_Dialog_Font(dialog);
        FONT_HANDLE font = Get_App_Font(MESSAGE_FONT);
        for (int id : {OPTIONS_SPECIAL_TOOL, OPTIONS_DONE, OPTIONS_HELP})
            Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)font, 1);
        Release_App_Font(font);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        Init_Options_Dialog(dialog);
        return 1;
    }
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case OPTIONS_DONE:
            // The values are stored before the main window is redrawn and the news page shown, so
            // both work with the new settings. Ending the dialog comes last, while its controls
            // can still be read.
            Apply_Options_Dialog(dialog);
            Redraw_Main_Window();
            Show_News_Page(Get_User_Preference(PREFERENCE_NEWS_PAGE));
            End_Dialog(dialog, 1);
            return 1;
        case OPTIONS_HELP: Show_Help(OPTIONS_DIALOG_ID); return 1;
        case OPTIONS_SPECIAL_TOOL:
            // Stores none of the settings and leaves the dialog open.
            Download_All_Football_Data();
            return 1;
        case OPTIONS_FINANCIAL_MODE:
            // A combo also reports such things as opening its list; the texts need to change only
            // with the selection.
            if (High_Word(wparam) == CBN_SELCHANGE)
                Show_Options_Mode_Texts(dialog);
            return 1;
        case OPTIONS_SKIN:
            // Applying a skin redraws the main window and the dialog, so it is kept to real
            // changes of the selection.
            if (High_Word(wparam) == CBN_SELCHANGE)
                Apply_Skin_Choice(dialog);
            return 1;
        case IDCANCEL:
            // No cancel: Escape and the close box leave the dialog open.
            return 1;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // Hands back the brush for the background; wparam is the device context to set up and
        // lparam the control being painted.
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
