// The offense depth chart (dialog 119): the eleven starters and the reserves of the
// viewed team's offense, its starting personnel and its run/pass balance.
#include <cstdio>

#include "dialogs/depth_chart_dialogs.h"
#include "dialogs/depth_charts.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/dialog.h"
#include "platform/message_codes.h"
#include "platform/messages.h"
#include "shell/dialog_common.h"
#include "shell/dialog_table.h"

namespace {
constexpr unsigned LIST_STYLE = LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP;
constexpr unsigned COMBO_STYLE = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Column headings over a list whose left edge is x (tab stops 112, 139, 166, 189).
#define DEPTH_HEADINGS(y, games)                                                  \
    {-1, CONTROL_STATIC_TEXT, "Player", 33, y, 100, 8, 0},                        \
        {-1, CONTROL_STATIC_TEXT, "Position", 139, y, 30, 8, 0},                  \
        {-1, CONTROL_STATIC_TEXT, "Rating", 170, y, 26, 8, 0},                    \
        {-1, CONTROL_STATIC_TEXT, games, 198, y, 18, 8, 0},                       \
        {-1, CONTROL_STATIC_TEXT, "Stats", 222, y, 60, 8, 0}

const DIALOG_ITEM OFFENSE_ITEMS[] = {
    {DEPTH_HELMET_ID, CONTROL_PICTURE, "", 8, 4, 36, 30, 0},
    {TEAM_SELECTOR_ID, CONTROL_COMBO_BOX, "", 50, 5, 190, 160,
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    {STAT_PERIOD_COMBO_ID, CONTROL_COMBO_BOX, "", 246, 5, 80, 80, COMBO_STYLE},
    {DEPTH_VIEW_MY_TEAM_ID, CONTROL_PUSH_BUTTON, "&View My Team", 372, 5, 70, 14, WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Starting Personnel", 50, 24, 66, 8, SS_RIGHT},
    {OFFENSE_PERSONNEL_ID, CONTROL_COMBO_BOX, "", 120, 22, 86, 80, COMBO_STYLE},
    {-1, CONTROL_STATIC_TEXT, "Run/Pass Balance", 212, 24, 60, 8, SS_RIGHT},
    {OFFENSE_BALANCE_ID, CONTROL_COMBO_BOX, "", 276, 22, 70, 160, COMBO_STYLE},
    DEPTH_HEADINGS(40, "GS"),
    {DEPTH_ROW_LABELS_ID, CONTROL_STATIC_TEXT, "", 8, 51, 20, 84, 0},
    {DEPTH_STARTERS_ID, CONTROL_LIST_BOX, "", 30, 50, 338, 86, LIST_STYLE},
    {DEPTH_STARTER_UP_ID, CONTROL_PUSH_BUTTON, "&Up", 374, 50, 68, 14, WS_TABSTOP},
    {DEPTH_STARTER_DOWN_ID, CONTROL_PUSH_BUTTON, "&Down", 374, 66, 68, 14, WS_TABSTOP},
    {DEPTH_STARTER_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 374, 82, 68, 14, WS_TABSTOP},
    {DEPTH_SWAP_ID, CONTROL_PUSH_BUTTON, "&Swap", 374, 122, 68, 14, WS_TABSTOP},
    DEPTH_HEADINGS(142, "GS"),
    {DEPTH_RESERVES_ID, CONTROL_LIST_BOX, "", 30, 152, 338, 148, LIST_STYLE},
    {DEPTH_RESERVE_UP_ID, CONTROL_PUSH_BUTTON, "&Up", 374, 152, 68, 14, WS_TABSTOP},
    {DEPTH_RESERVE_DOWN_ID, CONTROL_PUSH_BUTTON, "&Down", 374, 168, 68, 14, WS_TABSTOP},
    {DEPTH_RESERVE_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 374, 184, 68, 14, WS_TABSTOP},
    {DEPTH_RELEASE_ID, CONTROL_PUSH_BUTTON, "&Release", 374, 206, 68, 14, WS_TABSTOP},
    {DEPTH_AUTO_SORT_ID, CONTROL_PUSH_BUTTON, "&Auto-Sort", 374, 228, 68, 14, WS_TABSTOP},
    {DEPTH_INFO_ID, CONTROL_STATIC_TEXT, "", 8, 304, 220, 40, 0},
    {OFFENSE_TO_DEFENSE_ID, CONTROL_PUSH_BUTTON, "&Defense", 236, 310, 64, 14, WS_TABSTOP},
    {DEPTH_TO_SPECIAL_TEAMS_ID, CONTROL_PUSH_BUTTON, "&Special Teams", 236, 328, 64, 14, WS_TABSTOP},
    {9, CONTROL_PUSH_BUTTON, "&Help", 306, 328, 64, 14, WS_TABSTOP},
    {IDOK, CONTROL_DEFAULT_BUTTON, "&DONE", 374, 310, 68, 32, WS_TABSTOP},
};
constexpr int OFFENSE_ITEM_COUNT = static_cast<int>(sizeof OFFENSE_ITEMS / sizeof OFFENSE_ITEMS[0]);

const DEPTH_RULE OFFENSE_RULES[] = {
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
    {OFFENSE_TO_DEFENSE_ID, FOLLOW_RIGHT | FOLLOW_DOWN},
    {DEPTH_TO_SPECIAL_TEAMS_ID, FOLLOW_RIGHT | FOLLOW_DOWN},
    {9, FOLLOW_RIGHT | FOLLOW_DOWN},
    {IDOK, FOLLOW_RIGHT | FOLLOW_DOWN},
};

DEPTH_LAYOUT offense_layout;

int Viewed() { return Get_Viewed_Team(); }

const char* Offense_Warning(int team, char* buffer, int size) {
    if (!Is_Human_Team(team))
        return nullptr;
    int position = Find_Misplaced_Player(team);
    if (position < 0)
        return nullptr;
    char nickname[TEXT_BUFFER_SIZE], name[TEXT_BUFFER_SIZE];
    Get_Team_Nickname(team, nickname);
    Get_Position_Name(position, name);
    std::snprintf(buffer, static_cast<size_t>(size),
                  "The %s have an unsuitable starting player at %s.\n\nYou may need to change the player's position "
                  "for him to be used as you intend.",
                  nickname, name);
    return buffer;
}

void Fill_Offense_Combos(WINDOW_HANDLE dialog) {
    Fill_Starting_Personnel_Combo(dialog);
    Fill_Run_Pass_Balance_Combo(dialog);
}

bool Offense_Command(WINDOW_HANDLE dialog, int id, int code) {
    if ((id != OFFENSE_PERSONNEL_ID && id != OFFENSE_BALANCE_ID) || code != CBN_SELCHANGE) {
        if ((id == OFFENSE_PERSONNEL_ID || id == OFFENSE_BALANCE_ID) && code == CBN_CLOSEUP)
            Redraw_Window(dialog);
        return id == OFFENSE_PERSONNEL_ID || id == OFFENSE_BALANCE_ID;
    }
    int team = Viewed();
    int chosen = static_cast<int>(Send_Dlg_Item_Message(dialog, id, CB_GETCURSEL, 0, 0));
    if (chosen < 0 || !Can_Edit_Depth_Chart(team))
        return true;
    if (id == OFFENSE_PERSONNEL_ID) {
        if (chosen != Get_Team_Stat(team, TEAM_OFFENSIVE_SET))
            Set_Team_Stat(team, TEAM_OFFENSIVE_SET, chosen);
        Show_Offense_Position_Labels(dialog);
    } else if (chosen != Get_Team_Stat(team, TEAM_RUN_PASS_BALANCE)) {
        Set_Team_Stat(team, TEAM_RUN_PASS_BALANCE, chosen);
    }
    return true;
}

int Offense_Row_Slot(int team, int which, int row) { return Get_Offense_Row_Slot(team, which, row); }

const DEPTH_PAGE OFFENSE_PAGE = {
    0,
    OFFENSE_DIALOG_ID,
    "Offense",
    &offense_layout,
    OFFENSE_RULES,
    static_cast<int>(sizeof OFFENSE_RULES / sizeof OFFENSE_RULES[0]),
    Offense_Row_Slot,
    Fill_Depth_Chart_List,
    Fill_Depth_Chart_Lists,
    Show_Offense_Position_Labels,
    Fill_Offense_Combos,
    Show_Offense_Info,
    Offense_Warning,
    Offense_Command,
    {OFFENSE_TO_DEFENSE_ID, DEPTH_TO_SPECIAL_TEAMS_ID},
    {DEFENSE_DIALOG_ID, SPECIAL_TEAMS_DIALOG_ID},
};
}  // namespace

void Fill_Depth_Chart_List(WINDOW_HANDLE dialog, int which) { Fill_Depth_Page_List(dialog, which, 0); }

void Fill_Depth_Chart_Lists(WINDOW_HANDLE dialog) {
    Fill_Depth_Chart_List(dialog, 0);
    Fill_Depth_Chart_List(dialog, 1);
}

void Show_Offense_Position_Labels(WINDOW_HANDLE dialog) {
    Set_Dlg_Item_Text(dialog, DEPTH_ROW_LABELS_ID, PERSONNEL_ROW_LABELS[Get_Depth_Offensive_Set(Viewed())]);
}

void Fill_Starting_Personnel_Combo(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, OFFENSE_PERSONNEL_ID, CB_RESETCONTENT, 0, 0);
    for (const char* name : PERSONNEL_NAMES)
        Send_Dlg_Item_Message(dialog, OFFENSE_PERSONNEL_ID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    Send_Dlg_Item_Message(dialog, OFFENSE_PERSONNEL_ID, CB_SETCURSEL,
                          static_cast<WPARAM>(Get_Depth_Offensive_Set(Viewed())), 0);
}

void Fill_Run_Pass_Balance_Combo(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, OFFENSE_BALANCE_ID, CB_RESETCONTENT, 0, 0);
    char text[16];
    for (int value = 0; value <= 20; ++value) {
        Get_Run_Pass_Balance_Text(value, text);
        Send_Dlg_Item_Message(dialog, OFFENSE_BALANCE_ID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    Send_Dlg_Item_Message(dialog, OFFENSE_BALANCE_ID, CB_SETCURSEL,
                          static_cast<WPARAM>(Get_Depth_Run_Pass_Balance(Viewed())), 0);
}

void Show_Offense_Info(WINDOW_HANDLE dialog) {
    Show_Depth_Page_Buttons(dialog, 0);
    bool editable = Can_Edit_Depth_Chart(Viewed());
    Enable_Window(Get_Dlg_Item(dialog, OFFENSE_PERSONNEL_ID), editable);
    Enable_Window(Get_Dlg_Item(dialog, OFFENSE_BALANCE_ID), editable);
}

const DIALOG_TEMPLATE OFFENSE_TEMPLATE = {OFFENSE_DIALOG_ID, "Offense", 450, 350, "MS Sans Serif", 10,
                                          WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, OFFENSE_ITEMS, OFFENSE_ITEM_COUNT};

LRESULT Offense_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    return Depth_Page_Dialog(&OFFENSE_PAGE, dialog, message, wparam, lparam);
}
