// The Stadium Editor (146): the viewed team's stadium, its name, structure, surface,
// capacity and three quality levels. Everything but the team list is editable only in
// Commissioner Mode, and only then is anything stored: outside it the dialog is a view.
// The stadium picture name is never touched here.
#include "dialogs/stadium_editor.h"

#include <algorithm>
#include <cstring>

#include "dialogs/find_players.h"
#include "league/preferences.h"
#include "league/team.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "setup/stat_dialogs.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
// Shows one team's stadium and writes it back. Opening the dialog fills the lists once, then
// Show_Stadium_Editor loads the viewed team's values into the controls and Save_Stadium_Editor
// stores them. Choosing another team saves the old one, switches the viewed team and shows the new
// one. The quality levels are stored as numbers but shown as five steps, and two small functions
// convert between them. Commissioner Mode decides both whether the controls are enabled and
// whether a save does anything.
constexpr int STADIUM_NAME_LENGTH = 31;

// The place in this list is the value stored for the team, 0 for "Open" up to 2 for "Convertible",
// so the order must not change. The same holds for SURFACES.
const char* const STRUCTURES[] = {"Open", "Domed", "Convertible"};
const char* const SURFACES[] = {"Natural Grass", "Artificial Turf"};
// Listed from lowest to highest, as Stadium_Item_Level expects: "Poor" stands for 800 and
// "Excellent" for 1200.
const char* const LEVELS[] = {"Poor", "Fair", "Average", "Good", "Excellent"};

// Runs in step with LEVEL_STATS: the same index in both must mean the same quality, as the loops
// for showing and saving use one index for the two.
constexpr int LEVEL_CONTROLS[3] = {STADIUM_CONVENIENCE_ID, STADIUM_COMFORT_ID, STADIUM_SIGHT_LINES_ID};
constexpr int LEVEL_STATS[3] = {STADIUM_CONVENIENCE, STADIUM_COMFORT, STADIUM_SIGHT_LINES};

constexpr unsigned LIST_STYLE = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Makes two table rows, a caption and its control. The caption sits 2 units lower to line up with
// the control's text. A combo box gets a height of 80, which takes in its dropped list, and an
// edit box 12.
#define LABELLED(id, caption, y, control, width, style)                          \
    {-1, CONTROL_STATIC_TEXT, caption, 10, (short)((y) + 2), 62, 9, 0},         \
        {(id), (control), "", 74, (short)(y), (width), (control) == CONTROL_COMBO_BOX ? 80 : 12, (style)}

const DIALOG_ITEM STADIUM_EDITOR_ITEMS[] = {
    {TEAM_SELECTOR_ID, CONTROL_COMBO_BOX, "", 8, 6, 204, 160,
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_GROUP_BOX, "Stadium", 8, 24, 204, 134, 0},
    LABELLED(STADIUM_NAME_ID, "Name:", 36, CONTROL_EDIT, 130, ES_AUTOHSCROLL | WS_TABSTOP),
    LABELLED(STADIUM_STRUCTURE_ID, "Structure:", 52, CONTROL_COMBO_BOX, 90, LIST_STYLE),
    LABELLED(STADIUM_SURFACE_ID, "Surface:", 68, CONTROL_COMBO_BOX, 90, LIST_STYLE),
    LABELLED(STADIUM_CAPACITY_ID, "Capacity:", 84, CONTROL_EDIT, 50, ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP),
    LABELLED(STADIUM_CONVENIENCE_ID, "Convenience:", 102, CONTROL_COMBO_BOX, 90, LIST_STYLE),
    LABELLED(STADIUM_COMFORT_ID, "Comfort:", 118, CONTROL_COMBO_BOX, 90, LIST_STYLE),
    LABELLED(STADIUM_SIGHT_LINES_ID, "Sight Lines:", 134, CONTROL_COMBO_BOX, 90, LIST_STYLE),
    {IDOK, CONTROL_DEFAULT_BUTTON, "&OK", 106, 164, 50, 14, WS_TABSTOP},
    {STADIUM_HELP_ID, CONTROL_PUSH_BUTTON, "&Help", 162, 164, 50, 14, WS_TABSTOP},
};
#undef LABELLED

void Fill_Combo(WINDOW_HANDLE dialog, int id, const char* const* items, int count) {
    Send_Dlg_Item_Message(dialog, id, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i)
        Send_Dlg_Item_Message(dialog, id, CB_ADDSTRING, 0, (LPARAM)items[i]);
}

// Gives a negative number when nothing is selected, which the save takes as "leave the stored
// value alone".
int Selected_Item(WINDOW_HANDLE dialog, int id) {
    return (int)Send_Dlg_Item_Message(dialog, id, CB_GETCURSEL, 0, 0);
}

// A stored value outside the list selects the nearest end: with 3 items, 7 selects item 2 and -1
// selects item 0.
void Select_Item(WINDOW_HANDLE dialog, int id, int item, int count) {
    Send_Dlg_Item_Message(dialog, id, CB_SETCURSEL, (WPARAM)std::clamp(item, 0, count - 1), 0);
}

bool Commissioner_Mode() {
    return Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0;
}
}  // namespace

const DIALOG_TEMPLATE STADIUM_EDITOR_TEMPLATE = {
    STADIUM_EDITOR_DIALOG_ID, "Stadium Editor", 220, 186, nullptr, 0,
    WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, STADIUM_EDITOR_ITEMS,
    (int)(sizeof STADIUM_EDITOR_ITEMS / sizeof STADIUM_EDITOR_ITEMS[0])};

// Rounds to the nearest hundred and counts from 800. A level of 949 gives 999 / 100 - 8 = 1,
// "Fair", and 950 gives 1000 / 100 - 8 = 2, "Average". Levels beyond the five steps go to the
// first or last item.
int Stadium_Level_Item(int level) {
    return std::clamp((level + 50) / 100 - 8, 0, 4);
}

// Gives the middle value of a step, so going there and back is not exact: 1037 shows as item 2,
// which stands for 1000.
int Stadium_Item_Level(int item) {
    return 100 * item + 800;
}

// Needed once per dialog, before the first Show_Stadium_Editor, since an item can't be selected in
// an empty list.
void Fill_Stadium_Editor_Lists(WINDOW_HANDLE dialog) {
    Fill_Team_Selector(dialog);
    for (int id : LEVEL_CONTROLS)
        Fill_Combo(dialog, id, LEVELS, 5);
    Fill_Combo(dialog, STADIUM_STRUCTURE_ID, STRUCTURES, 3);
    Fill_Combo(dialog, STADIUM_SURFACE_ID, SURFACES, 2);
    // Keeps typing within the 31 characters that Save_Stadium_Editor reads back.
    Send_Dlg_Item_Message(dialog, STADIUM_NAME_ID, EM_LIMITTEXT, STADIUM_NAME_LENGTH, 0);
}

// Loads the viewed team's values into the controls, replacing what they held, so edits worth
// keeping must be saved before this is called.
void Show_Stadium_Editor(WINDOW_HANDLE dialog) {
    int team = Get_Viewed_Team();
    char name[64] = "";
    Get_Team_String(name, team, TEAM_STADIUM_NAME);
    Set_Window_Text(dialog, name);
    Set_Dlg_Item_Text(dialog, STADIUM_NAME_ID, name);
    Select_Item(dialog, STADIUM_STRUCTURE_ID, Get_Team_Stadium_Stat(team, STADIUM_STRUCTURE), 3);
    Select_Item(dialog, STADIUM_SURFACE_ID, Get_Team_Stadium_Stat(team, STADIUM_SURFACE), 2);
    Set_Dlg_Item_Int(dialog, STADIUM_CAPACITY_ID, Get_Team_Stadium_Stat(team, STADIUM_CAPACITY), true);
    for (int k = 0; k < 3; ++k)
        Select_Item(dialog, LEVEL_CONTROLS[k], Stadium_Level_Item(Get_Team_Stadium_Stat(team, LEVEL_STATS[k])), 5);
    // The team selector is not in the list below, so teams can be browsed outside Commissioner
    // Mode too.
    bool enabled = Commissioner_Mode();
    for (int id : {STADIUM_NAME_ID, STADIUM_STRUCTURE_ID, STADIUM_SURFACE_ID, STADIUM_CAPACITY_ID,
                   STADIUM_CONVENIENCE_ID, STADIUM_COMFORT_ID, STADIUM_SIGHT_LINES_ID})
        Enable_Window(Get_Dlg_Item(dialog, id), enabled);
}

void Save_Stadium_Editor(WINDOW_HANDLE dialog) {
    // Outside Commissioner Mode the controls are a view: storing them back would round
    // the quality levels to the list's steps.
    if (!Commissioner_Mode())
        return;
    // The controls still belong to this team, so a save has to come before the viewed team is
    // changed.
    int team = Get_Viewed_Team();
    char text[64] = "";
    // The limit counts the end mark, hence the + 1.
    Get_Dlg_Item_Text(dialog, STADIUM_NAME_ID, text, STADIUM_NAME_LENGTH + 1);
    Set_Team_String(text, team, TEAM_STADIUM_NAME);
    int item = Selected_Item(dialog, STADIUM_SURFACE_ID);
    if (item >= 0)
        Set_Team_Stadium_Stat(team, STADIUM_SURFACE, item);
    item = Selected_Item(dialog, STADIUM_STRUCTURE_ID);
    if (item >= 0)
        Set_Team_Stadium_Stat(team, STADIUM_STRUCTURE, item);
    Get_Dlg_Item_Text(dialog, STADIUM_CAPACITY_ID, text, (int)sizeof text);
    Set_Team_Stadium_Stat(team, STADIUM_CAPACITY, Read_Typed_Number(text));
    for (int k = 0; k < 3; ++k) {
        item = Selected_Item(dialog, LEVEL_CONTROLS[k]);
        if (item >= 0)
            Set_Team_Stadium_Stat(team, LEVEL_STATS[k], Stadium_Item_Level(item));
    }
}

LRESULT Stadium_Editor_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_MEASUREITEM: return Measure_List_Item(dialog, (MEASURE_ITEM_RECORD*)lparam);
    case WM_DRAWITEM:
        if (wparam == (WPARAM)TEAM_SELECTOR_ID)
            return Draw_Team_Combo_Item((const DRAW_ITEM_RECORD*)lparam);
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        Get_Viewed_Team();
        Fill_Stadium_Editor_Lists(dialog);
        Show_Stadium_Editor(dialog);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case IDOK:
        // Closing by IDCANCEL saves just as OK does; there is no way here to drop the edits.
        case IDCANCEL:
            Save_Stadium_Editor(dialog);
            End_Dialog(dialog, 1);
            return 1;
        case STADIUM_HELP_ID: Show_Help(STADIUM_EDITOR_DIALOG_ID); return 1;
        case TEAM_SELECTOR_ID:
            if (High_Word(wparam) == CBN_SELCHANGE) {
                LRESULT at = Send_Dlg_Item_Message(dialog, TEAM_SELECTOR_ID, CB_GETCURSEL, 0, 0);
                // Nothing is selected, so there is no team to switch to.
                if (at < 0)
                    return 1;
                // Saves under the old team first. After Set_Viewed_Team the same controls would be
                // stored for the new team.
                Save_Stadium_Editor(dialog);
                // The selector's item data is the team number plus 1000, so 1005 means team 5.
                Set_Viewed_Team((int)Send_Dlg_Item_Message(dialog, TEAM_SELECTOR_ID, CB_GETITEMDATA, (WPARAM)at, 0) -
                                1000);
                Show_Stadium_Editor(dialog);
            }
            return 1;
        }
        return 0;
    }
    return 0;
}
