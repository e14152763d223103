// The offense depth chart (dialog 119): the eleven starters and the reserves of the
// viewed team's offense, its starting personnel and its run/pass balance.
#include <cstdio>

#include "dialogs/depth_chart_dialogs.h"
#include "dialogs/depth_chart_template.h"
#include "dialogs/depth_charts.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "shell/dialog_common.h"
#include "shell/dialog_table.h"

namespace {
// The shared macros supply the team row and the player lists, so a change to either reaches each
// page that uses them. This page adds just its two combos and their labels between them.
const DIALOG_ITEM OFFENSE_ITEMS[] = {
    DEPTH_TEAM_ROW_ITEMS,
    {-1, CONTROL_STATIC_TEXT, "Starting Personnel", 50, 24, 66, 8, SS_RIGHT},
    {OFFENSE_PERSONNEL_ID, CONTROL_COMBO_BOX, "", 120, 22, 86, 80, DEPTH_COMBO_STYLE},
    {-1, CONTROL_STATIC_TEXT, "Run/Pass Balance", 212, 24, 60, 8, SS_RIGHT},
    {OFFENSE_BALANCE_ID, CONTROL_COMBO_BOX, "", 276, 22, 70, 160, DEPTH_COMBO_STYLE},
    DEPTH_LIST_ITEMS(OFFENSE_TO_DEFENSE_ID, "&Defense"),
};
constexpr int OFFENSE_ITEM_COUNT = static_cast<int>(sizeof OFFENSE_ITEMS / sizeof OFFENSE_ITEMS[0]);

const DEPTH_RULE OFFENSE_RULES[] = {
    DEPTH_LAYOUT_RULES(OFFENSE_TO_DEFENSE_ID),
};

// Shared by all openings of this page, which hands it out by address through OFFENSE_PAGE.
DEPTH_LAYOUT offense_layout;

int Viewed() { return Get_Viewed_Team(); }

// Returns null when there is nothing to warn about, otherwise the caller's own buffer, so the text
// lives as long as that buffer does.
const char* Offense_Warning(int team, char* buffer, int size) {
    if (!Is_Human_Team(team))
        return nullptr;
    int position = Find_Misplaced_Player(team);
    // A negative position means no starter is misplaced.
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

// Returns true for the page's two combos, whatever the code, and false for any other control, so
// that the shared page code can deal with it.
bool Offense_Command(WINDOW_HANDLE dialog, int id, int code) {
    // Takes everything except a new selection. When one of the two lists closes, the dialog is
    // redrawn; other codes from them are claimed without effect.
    if ((id != OFFENSE_PERSONNEL_ID && id != OFFENSE_BALANCE_ID) || code != CBN_SELCHANGE) {
        if ((id == OFFENSE_PERSONNEL_ID || id == OFFENSE_BALANCE_ID) && code == CBN_CLOSEUP)
            Redraw_Window(dialog);
        return id == OFFENSE_PERSONNEL_ID || id == OFFENSE_BALANCE_ID;
    }
    int team = Viewed();
    int chosen = static_cast<int>(Send_Dlg_Item_Message(dialog, id, CB_GETCURSEL, 0, 0));
    // A team that may not be edited keeps its settings, but the command still counts as handled.
    if (chosen < 0 || !Can_Edit_Depth_Chart(team))
        return true;
    if (id == OFFENSE_PERSONNEL_ID) {
        // The stat is written only when it differs, while the row labels below are refreshed in
        // either case.
        if (chosen != Get_Team_Stat(team, TEAM_OFFENSIVE_SET))
            Set_Team_Stat(team, TEAM_OFFENSIVE_SET, chosen);
        Show_Offense_Position_Labels(dialog);
    } else if (chosen != Get_Team_Stat(team, TEAM_RUN_PASS_BALANCE)) {
        Set_Team_Stat(team, TEAM_RUN_PASS_BALANCE, chosen);
    }
    return true;
}

int Offense_Row_Slot(int team, int which, int row) { return Get_Offense_Row_Slot(team, which, row); }

// The entries are matched by position, so their order must follow DEPTH_PAGE. The last two lists
// go in pairs: the first button leads to the defense dialog, the second to special teams.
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

// The 0 is this page's number, the same one that opens OFFENSE_PAGE and is passed to
// Show_Depth_Page_Buttons.
void Fill_Depth_Chart_List(WINDOW_HANDLE dialog, int which) { Fill_Depth_Page_List(dialog, which, 0); }

void Fill_Depth_Chart_Lists(WINDOW_HANDLE dialog) {
    Fill_Depth_Chart_List(dialog, 0);
    Fill_Depth_Chart_List(dialog, 1);
}

void Show_Offense_Position_Labels(WINDOW_HANDLE dialog) {
    // The labels depend on the personnel set, so they must be shown again whenever that set or the
    // viewed team changes.
    Set_Dlg_Item_Text(dialog, DEPTH_ROW_LABELS_ID, PERSONNEL_ROW_LABELS[Get_Depth_Offensive_Set(Viewed())]);
}

void Fill_Starting_Personnel_Combo(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, OFFENSE_PERSONNEL_ID, CB_RESETCONTENT, 0, 0);
    // Entries keep the order of PERSONNEL_NAMES, so the combo index is the set number that
    // Offense_Command stores. Reordering the names would change the meaning of stored values.
    for (const char* name : PERSONNEL_NAMES)
        Send_Dlg_Item_Message(dialog, OFFENSE_PERSONNEL_ID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    Send_Dlg_Item_Message(dialog, OFFENSE_PERSONNEL_ID, CB_SETCURSEL,
                          static_cast<WPARAM>(Get_Depth_Offensive_Set(Viewed())), 0);
}

void Fill_Run_Pass_Balance_Combo(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, OFFENSE_BALANCE_ID, CB_RESETCONTENT, 0, 0);
    char text[16];
    // 21 entries, one for each balance from 0 to 20, so the index equals the stored value:
    // choosing the eleventh entry stores 10.
    for (int value = 0; value <= 20; ++value) {
        Get_Run_Pass_Balance_Text(value, text);
        Send_Dlg_Item_Message(dialog, OFFENSE_BALANCE_ID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    Send_Dlg_Item_Message(dialog, OFFENSE_BALANCE_ID, CB_SETCURSEL,
                          static_cast<WPARAM>(Get_Depth_Run_Pass_Balance(Viewed())), 0);
}

void Show_Offense_Info(WINDOW_HANDLE dialog) {
    Show_Depth_Page_Buttons(dialog, 0);
    // Both combos stay visible but disabled for a team that may not be edited. Offense_Command
    // makes the same test before it stores anything.
    bool editable = Can_Edit_Depth_Chart(Viewed());
    Enable_Window(Get_Dlg_Item(dialog, OFFENSE_PERSONNEL_ID), editable);
    Enable_Window(Get_Dlg_Item(dialog, OFFENSE_BALANCE_ID), editable);
}

const DIALOG_TEMPLATE OFFENSE_TEMPLATE = {OFFENSE_DIALOG_ID, "Offense", 450, 350, "MS Sans Serif", 10,
                                          WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, OFFENSE_ITEMS, OFFENSE_ITEM_COUNT};

// The shared procedure does all the work; OFFENSE_PAGE supplies what is particular to this dialog.
LRESULT Offense_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    return Depth_Page_Dialog(&OFFENSE_PAGE, dialog, message, wparam, lparam);
}
