// The defense depth chart (dialog 128): the eleven starters and the reserves of the
// viewed team's defense and its scheme, "4-3" or "3-4".
#include <cstdio>

#include "dialogs/depth_chart_dialogs.h"
#include "dialogs/depth_chart_template.h"
#include "dialogs/depth_charts.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "shell/dialog_common.h"
#include "shell/dialog_table.h"

namespace {
const DIALOG_ITEM DEFENSE_ITEMS[] = {
    DEPTH_TEAM_ROW_ITEMS,
    {-1, CONTROL_STATIC_TEXT, "Defensive Scheme", 50, 24, 66, 8, SS_RIGHT},
    {DEFENSE_SCHEME_ID, CONTROL_COMBO_BOX, "", 120, 22, 60, 60, DEPTH_COMBO_STYLE},
    DEPTH_LIST_ITEMS(DEPTH_TO_OFFENSE_ID, "&Offense"),
};
constexpr int DEFENSE_ITEM_COUNT = static_cast<int>(sizeof DEFENSE_ITEMS / sizeof DEFENSE_ITEMS[0]);

const DEPTH_RULE DEFENSE_RULES[] = {
    DEPTH_LAYOUT_RULES(DEPTH_TO_OFFENSE_ID),
};

// Lives outside the dialog procedure because it must outlast a single message; DEFENSE_PAGE hands
// its address to the shared page code.
DEPTH_LAYOUT defense_layout;

int Viewed() { return Get_Viewed_Team(); }

// Null means there is nothing to warn about: the team is not human, or Check_Defense_Unit returned
// zero. Otherwise the text is written into the caller's buffer, cut to size, and that same buffer
// is returned.
const char* Defense_Warning(int team, char* buffer, int size) {
    if (!Is_Human_Team(team) || !Check_Defense_Unit(team))
        return nullptr;
    std::snprintf(buffer, static_cast<size_t>(size), "%s",
                  "One or more of your defensive starters does not have the correct position designation.\n\nYou may "
                  "need to change the player's position for him to be used as you intend.");
    return buffer;
}

// False leaves the command to the caller; every notification of the scheme combo answers true,
// even when nothing changes.
bool Defense_Command(WINDOW_HANDLE dialog, int id, int code) {
    if (id != DEFENSE_SCHEME_ID)
        return false;
    if (code == CBN_CLOSEUP) {
        Redraw_Window(dialog);
        return true;
    }
    if (code != CBN_SELCHANGE)
        return true;
    int team = Viewed();
    int chosen = static_cast<int>(Send_Dlg_Item_Message(dialog, DEFENSE_SCHEME_ID, CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL gives a negative value when nothing is selected. Picking the current scheme
    // again stops here too, as storing it would sort the defense anew.
    if (chosen < 0 || !Can_Edit_Depth_Chart(team) || chosen == Get_Team_Stat(team, TEAM_DEFENSIVE_FRONT))
        return true;
    // Stores the scheme, offers the scheme's playbook and sorts the defense for it.
    Set_Team_Defensive_Front(team, chosen);
    // Lists and labels are refreshed only after the scheme is stored, since the sort moves players
    // between slots and the labels are looked up by front.
    Fill_Defense_Lists(dialog);
    Show_Defense_Position_Labels(dialog);
    return true;
}

int Defense_Row_Slot(int team, int which, int row) { return Get_Defense_Row_Slot(team, which, row); }

// The leading 1 is the page number that Fill_Defense_List and Show_Defense_Info also pass to the
// shared code, so the three must agree. The last two lists run in parallel: the button in each
// position goes with the dialog in the same position.
const DEPTH_PAGE DEFENSE_PAGE = {
    1,
    DEFENSE_DIALOG_ID,
    "Defense",
    &defense_layout,
    DEFENSE_RULES,
    static_cast<int>(sizeof DEFENSE_RULES / sizeof DEFENSE_RULES[0]),
    Defense_Row_Slot,
    Fill_Defense_List,
    Fill_Defense_Lists,
    Show_Defense_Position_Labels,
    Fill_Defensive_Scheme_Combo,
    Show_Defense_Info,
    Defense_Warning,
    Defense_Command,
    {DEPTH_TO_OFFENSE_ID, DEPTH_TO_SPECIAL_TEAMS_ID},
    {OFFENSE_DIALOG_ID, SPECIAL_TEAMS_DIALOG_ID},
};
}  // namespace

void Fill_Defense_List(WINDOW_HANDLE dialog, int which) { Fill_Depth_Page_List(dialog, which, 1); }

void Fill_Defense_Lists(WINDOW_HANDLE dialog) {
    Fill_Defense_List(dialog, 0);
    Fill_Defense_List(dialog, 1);
}

// One control holds the labels of all rows as a single text, so the front must be a valid index
// into DEFENSE_ROW_LABELS.
void Show_Defense_Position_Labels(WINDOW_HANDLE dialog) {
    Set_Dlg_Item_Text(dialog, DEPTH_ROW_LABELS_ID, DEFENSE_ROW_LABELS[Get_Depth_Defensive_Front(Viewed())]);
}

// Emptying the combo first keeps a second call from doubling the names. Their order matters:
// Defense_Command stores the chosen index itself as the front, so picking the second name stores
// 1.
void Fill_Defensive_Scheme_Combo(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, DEFENSE_SCHEME_ID, CB_RESETCONTENT, 0, 0);
    for (const char* name : DEFENSIVE_FRONT_NAMES)
        Send_Dlg_Item_Message(dialog, DEFENSE_SCHEME_ID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    Send_Dlg_Item_Message(dialog, DEFENSE_SCHEME_ID, CB_SETCURSEL,
                          static_cast<WPARAM>(Get_Depth_Defensive_Front(Viewed())), 0);
}

// The combo is greyed for a team that may not be edited; Defense_Command checks the same condition
// again before storing.
void Show_Defense_Info(WINDOW_HANDLE dialog) {
    Show_Depth_Page_Buttons(dialog, 1);
    Enable_Window(Get_Dlg_Item(dialog, DEFENSE_SCHEME_ID), Can_Edit_Depth_Chart(Viewed()));
}

const DIALOG_TEMPLATE DEFENSE_TEMPLATE = {DEFENSE_DIALOG_ID, "Defense", 450, 350, "MS Sans Serif", 10,
                                          WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, DEFENSE_ITEMS, DEFENSE_ITEM_COUNT};

// Keeps no logic of its own: the shared procedure handles each message and reaches the defense
// code through the functions in DEFENSE_PAGE.
LRESULT Defense_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    return Depth_Page_Dialog(&DEFENSE_PAGE, dialog, message, wparam, lparam);
}
