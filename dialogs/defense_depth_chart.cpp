// The defense depth chart (dialog 128): the eleven starters and the reserves of the
// viewed team's defense and its scheme, "4-3" or "3-4".
#include <cstdio>

#include "dialogs/depth_chart_dialogs.h"
#include "dialogs/depth_charts.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/viewed_team.h"
#include "platform/dialog.h"
#include "platform/message_codes.h"
#include "platform/messages.h"
#include "shell/dialog_common.h"
#include "shell/dialog_table.h"

namespace {
constexpr unsigned LIST_STYLE = LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP;
constexpr unsigned COMBO_STYLE = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

#define DEPTH_HEADINGS(y)                                                         \
    {-1, CONTROL_STATIC_TEXT, "Player", 33, y, 100, 8, 0},                        \
        {-1, CONTROL_STATIC_TEXT, "Position", 139, y, 30, 8, 0},                  \
        {-1, CONTROL_STATIC_TEXT, "Rating", 170, y, 26, 8, 0},                    \
        {-1, CONTROL_STATIC_TEXT, "GS", 198, y, 18, 8, 0},                        \
        {-1, CONTROL_STATIC_TEXT, "Stats", 222, y, 60, 8, 0}

const DIALOG_ITEM DEFENSE_ITEMS[] = {
    {DEPTH_HELMET_ID, CONTROL_PICTURE, "", 8, 4, 36, 30, 0},
    {TEAM_SELECTOR_ID, CONTROL_COMBO_BOX, "", 50, 5, 190, 160,
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    {STAT_PERIOD_COMBO_ID, CONTROL_COMBO_BOX, "", 246, 5, 80, 80, COMBO_STYLE},
    {DEPTH_VIEW_MY_TEAM_ID, CONTROL_PUSH_BUTTON, "&View My Team", 372, 5, 70, 14, WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Defensive Scheme", 50, 24, 66, 8, SS_RIGHT},
    {DEFENSE_SCHEME_ID, CONTROL_COMBO_BOX, "", 120, 22, 60, 60, COMBO_STYLE},
    DEPTH_HEADINGS(40),
    {DEPTH_ROW_LABELS_ID, CONTROL_STATIC_TEXT, "", 8, 51, 20, 84, 0},
    {DEPTH_STARTERS_ID, CONTROL_LIST_BOX, "", 30, 50, 338, 86, LIST_STYLE},
    {DEPTH_STARTER_UP_ID, CONTROL_PUSH_BUTTON, "&Up", 374, 50, 68, 14, WS_TABSTOP},
    {DEPTH_STARTER_DOWN_ID, CONTROL_PUSH_BUTTON, "&Down", 374, 66, 68, 14, WS_TABSTOP},
    {DEPTH_STARTER_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 374, 82, 68, 14, WS_TABSTOP},
    {DEPTH_SWAP_ID, CONTROL_PUSH_BUTTON, "&Swap", 374, 122, 68, 14, WS_TABSTOP},
    DEPTH_HEADINGS(142),
    {DEPTH_RESERVES_ID, CONTROL_LIST_BOX, "", 30, 152, 338, 148, LIST_STYLE},
    {DEPTH_RESERVE_UP_ID, CONTROL_PUSH_BUTTON, "&Up", 374, 152, 68, 14, WS_TABSTOP},
    {DEPTH_RESERVE_DOWN_ID, CONTROL_PUSH_BUTTON, "&Down", 374, 168, 68, 14, WS_TABSTOP},
    {DEPTH_RESERVE_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 374, 184, 68, 14, WS_TABSTOP},
    {DEPTH_RELEASE_ID, CONTROL_PUSH_BUTTON, "&Release", 374, 206, 68, 14, WS_TABSTOP},
    {DEPTH_AUTO_SORT_ID, CONTROL_PUSH_BUTTON, "&Auto-Sort", 374, 228, 68, 14, WS_TABSTOP},
    {DEPTH_INFO_ID, CONTROL_STATIC_TEXT, "", 8, 304, 220, 40, 0},
    {DEPTH_TO_OFFENSE_ID, CONTROL_PUSH_BUTTON, "&Offense", 236, 310, 64, 14, WS_TABSTOP},
    {DEPTH_TO_SPECIAL_TEAMS_ID, CONTROL_PUSH_BUTTON, "&Special Teams", 236, 328, 64, 14, WS_TABSTOP},
    {9, CONTROL_PUSH_BUTTON, "&Help", 306, 328, 64, 14, WS_TABSTOP},
    {IDOK, CONTROL_DEFAULT_BUTTON, "&DONE", 374, 310, 68, 32, WS_TABSTOP},
};
constexpr int DEFENSE_ITEM_COUNT = static_cast<int>(sizeof DEFENSE_ITEMS / sizeof DEFENSE_ITEMS[0]);

const DEPTH_RULE DEFENSE_RULES[] = {
    {DEPTH_VIEW_MY_TEAM_ID, FOLLOW_RIGHT},
    {DEPTH_STARTERS_ID, GROW_WIDTH},
    {DEPTH_STARTER_UP_ID, FOLLOW_RIGHT},
    {DEPTH_STARTER_DOWN_ID, FOLLOW_RIGHT},
    {DEPTH_STARTER_SCOUTING_ID, FOLLOW_RIGHT},
    {DEPTH_SWAP_ID, FOLLOW_RIGHT},
    {DEPTH_RESERVES_ID, GROW_WIDTH | GROW_HEIGHT},
    {DEPTH_RESERVE_UP_ID, FOLLOW_RIGHT},
    {DEPTH_RESERVE_DOWN_ID, FOLLOW_RIGHT},
    {DEPTH_RESERVE_SCOUTING_ID, FOLLOW_RIGHT},
    {DEPTH_RELEASE_ID, FOLLOW_RIGHT},
    {DEPTH_AUTO_SORT_ID, FOLLOW_RIGHT},
    {DEPTH_INFO_ID, FOLLOW_DOWN},
    {DEPTH_TO_OFFENSE_ID, FOLLOW_RIGHT | FOLLOW_DOWN},
    {DEPTH_TO_SPECIAL_TEAMS_ID, FOLLOW_RIGHT | FOLLOW_DOWN},
    {9, FOLLOW_RIGHT | FOLLOW_DOWN},
    {IDOK, FOLLOW_RIGHT | FOLLOW_DOWN},
};

DEPTH_LAYOUT defense_layout;

int Viewed() { return Get_Viewed_Team(); }

const char* Defense_Warning(int team, char* buffer, int size) {
    if (!Is_Human_Team(team) || !Check_Defense_Unit(team))
        return nullptr;
    std::snprintf(buffer, static_cast<size_t>(size), "%s",
                  "One or more of your defensive starters does not have the correct position designation.\n\nYou may "
                  "need to change the player's position for him to be used as you intend.");
    return buffer;
}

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
    if (chosen < 0 || !Can_Edit_Depth_Chart(team) || chosen == Get_Team_Stat(team, TEAM_DEFENSIVE_FRONT))
        return true;
    // Stores the scheme, offers the scheme's playbook and sorts the defense for it.
    Set_Team_Defensive_Front(team, chosen);
    Fill_Defense_Lists(dialog);
    Show_Defense_Position_Labels(dialog);
    return true;
}

int Defense_Row_Slot(int team, int which, int row) { return Get_Defense_Row_Slot(team, which, row); }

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

void Show_Defense_Position_Labels(WINDOW_HANDLE dialog) {
    Set_Dlg_Item_Text(dialog, DEPTH_ROW_LABELS_ID, DEFENSE_ROW_LABELS[Get_Depth_Defensive_Front(Viewed())]);
}

void Fill_Defensive_Scheme_Combo(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, DEFENSE_SCHEME_ID, CB_RESETCONTENT, 0, 0);
    for (const char* name : DEFENSIVE_FRONT_NAMES)
        Send_Dlg_Item_Message(dialog, DEFENSE_SCHEME_ID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    Send_Dlg_Item_Message(dialog, DEFENSE_SCHEME_ID, CB_SETCURSEL,
                          static_cast<WPARAM>(Get_Depth_Defensive_Front(Viewed())), 0);
}

void Show_Defense_Info(WINDOW_HANDLE dialog) {
    Show_Depth_Page_Buttons(dialog, 1);
    Enable_Window(Get_Dlg_Item(dialog, DEFENSE_SCHEME_ID), Can_Edit_Depth_Chart(Viewed()));
}

const DIALOG_TEMPLATE DEFENSE_TEMPLATE = {DEFENSE_DIALOG_ID, "Defense", 450, 350, "MS Sans Serif", 10,
                                          WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, DEFENSE_ITEMS, DEFENSE_ITEM_COUNT};

LRESULT Defense_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    return Depth_Page_Dialog(&DEFENSE_PAGE, dialog, message, wparam, lparam);
}
