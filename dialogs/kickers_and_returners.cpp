// The special teams (dialog 162): the kickers and punters of the viewed team in order,
// the kicker and the punter first, and its kick and punt returners.
#include <cstdio>

#include "dialogs/depth_chart_dialogs.h"
#include "dialogs/depth_charts.h"
#include "dialogs/player_card.h"
#include "frontoffice/depth_chart.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "setup/stat_dialogs.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
// Shows and changes the special teams of the viewed team: a list of kickers and punters in depth
// order and two drop-down lists of returners. Nothing about the order is kept here; rows and list
// indexes are turned into roster slots by shared lookups each time they are needed. An action
// therefore changes the league data first, then refills the lists from it, and the command handler
// ends by setting the buttons to match. The team is read afresh from the viewed-team setting in
// each step, so a change of team needs no copy updated here.
constexpr int HELP = 9;
constexpr unsigned COMBO_STYLE = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Measured from the list's left edge at x 30: the stop at 142 falls at 172, right under the Rating
// caption. The stops and the captions must move together.
const int SPECIAL_TAB_STOPS[4] = {113, 142, 169, 192};

// Several ids are shared with the other depth chart dialogs, so a name may not fit its use here:
// DEPTH_RESERVE_SCOUTING_ID is the scouting button of the kick returner. The "K\nP" label marks
// just the first two rows of the list.
const DIALOG_ITEM SPECIAL_TEAMS_ITEMS[] = {
    {DEPTH_HELMET_ID, CONTROL_PICTURE, "", 8, 4, 36, 30, 0},
    {TEAM_SELECTOR_ID, CONTROL_COMBO_BOX, "", 50, 5, 190, 160,
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    {STAT_PERIOD_COMBO_ID, CONTROL_COMBO_BOX, "", 246, 5, 80, 80, COMBO_STYLE},
    {DEPTH_VIEW_MY_TEAM_ID, CONTROL_PUSH_BUTTON, "&View My Team", 372, 5, 70, 14, WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Player", 33, 40, 100, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Position", 140, 40, 30, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Rating", 172, 40, 26, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "G", 202, 40, 16, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Stats", 224, 40, 60, 8, 0},
    {DEPTH_ROW_LABELS_ID, CONTROL_STATIC_TEXT, "K\nP", 8, 51, 20, 20, 0},
    {DEPTH_STARTERS_ID, CONTROL_LIST_BOX, "", 30, 50, 338, 62,
     LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP},
    {DEPTH_STARTER_UP_ID, CONTROL_PUSH_BUTTON, "&Up", 374, 50, 68, 14, WS_TABSTOP},
    {DEPTH_STARTER_DOWN_ID, CONTROL_PUSH_BUTTON, "&Down", 374, 66, 68, 14, WS_TABSTOP},
    {DEPTH_STARTER_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 374, 82, 68, 14, WS_TABSTOP},
    {DEPTH_RELEASE_ID, CONTROL_PUSH_BUTTON, "&Release", 374, 98, 68, 14, WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "KR", 8, 122, 20, 8, 0},
    {SPECIAL_KICK_RETURNER_ID, CONTROL_COMBO_BOX, "", 30, 120, 288, 120, COMBO_STYLE},
    {DEPTH_RESERVE_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 324, 119, 44, 14, WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "PR", 8, 142, 20, 8, 0},
    {SPECIAL_PUNT_RETURNER_ID, CONTROL_COMBO_BOX, "", 30, 140, 288, 120, COMBO_STYLE},
    {SPECIAL_PUNT_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 324, 139, 44, 14, WS_TABSTOP},
    {DEPTH_AUTO_SORT_ID, CONTROL_PUSH_BUTTON, "&Auto-Sort", 374, 128, 68, 14, WS_TABSTOP},
    {DEPTH_TO_OFFENSE_ID, CONTROL_PUSH_BUTTON, "&Offense", 8, 176, 64, 14, WS_TABSTOP},
    {SPECIAL_TO_DEFENSE_ID, CONTROL_PUSH_BUTTON, "&Defense", 78, 176, 64, 14, WS_TABSTOP},
    {HELP, CONTROL_PUSH_BUTTON, "&Help", 300, 176, 68, 14, WS_TABSTOP},
    {IDOK, CONTROL_DEFAULT_BUTTON, "&DONE", 374, 176, 68, 14, WS_TABSTOP},
};
constexpr int SPECIAL_TEAMS_ITEM_COUNT = static_cast<int>(sizeof SPECIAL_TEAMS_ITEMS / sizeof SPECIAL_TEAMS_ITEMS[0]);

int Viewed() { return Get_Viewed_Team(); }

void Enable(WINDOW_HANDLE dialog, int id, bool on) { Enable_Window(Get_Dlg_Item(dialog, id), on); }

int List_Count(WINDOW_HANDLE dialog) {
    return static_cast<int>(Send_Dlg_Item_Message(dialog, DEPTH_STARTERS_ID, LB_GETCOUNT, 0, 0));
}

// Kind 0 is the kick returner and anything else the punt returner; the same number goes to the
// lookups and setters of returners.
int Returner_List(int kind) { return kind == 0 ? SPECIAL_KICK_RETURNER_ID : SPECIAL_PUNT_RETURNER_ID; }

// Adds the eligible players in slot order. Later a list index is turned back into a slot by
// counting eligible players, so the test here must agree with the one in Get_Eligible_Returner,
// and the box must not sort. If slots 3, 8 and 12 are eligible, index 1 stands for slot 8.
void Fill_Returner_List(WINDOW_HANDLE dialog, int team, int kind) {
    int id = Returner_List(kind);
    Send_Dlg_Item_Message(dialog, id, CB_RESETCONTENT, 0, 0);
    // The box has been cleared by now, so a team number out of range leaves it empty instead of
    // showing the last team's players.
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return;
    TNUM t = static_cast<TNUM>(team);
    int players = Get_Number_Of_Players(t);
    char line[DEPTH_LINE_SIZE];
    for (int slot = 0; slot < players; ++slot) {
        INDEX s = static_cast<INDEX>(slot);
        if (!Is_Valid_Player(t, s) || !Is_Returner_Position(t, s))
            continue;
        Format_Returner_Line(team, slot, line, kind);
        Send_Dlg_Item_Message(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
    // A negative slot means there is no returner to show, and the box is left without a selection.
    int returner = Get_Shown_Returner(team, kind);
    if (returner >= 0)
        Send_Dlg_Item_Message(dialog, id, CB_SETCURSEL,
                              static_cast<WPARAM>(Find_Eligible_Returner_Index(team, returner)), 0);
}

const char* Kicking_Warning(int team) {
    // A true result from Check_Kicking_Unit is the bad case that brings the warning. Null means
    // there is nothing to warn about, which is also the answer for teams not run by a human.
    if (!Is_Human_Team(team) || !Check_Kicking_Unit(team))
        return nullptr;
    return "Your kicker and/or punter do not have the correct position designation.\n\nYou may need to change the "
           "player's position for him to be used as you intend.";
}

int Selected_Row(WINDOW_HANDLE dialog) { return Get_Depth_Selected_Row(dialog, DEPTH_STARTERS_ID); }

void Open_Row_Card(WINDOW_HANDLE dialog) {
    int team = Viewed();
    int slot = Get_Special_Teams_Row_Slot(team, Selected_Row(dialog));
    if (slot < 0)
        return;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    // Taken before the card opens, as the card may change the player. Afterwards the player ID is
    // looked up from the slot again, so if someone else holds the slot by then, that player's
    // checksum is the one compared.
    uint32_t before = Get_Player_Checksum(Get_Player_ID(t, s));
    Show_Player_Card(dialog, team, slot, nullptr);
    // Only a change made on the card (an edit, a release, a position change) refills.
    if (Is_Window(dialog) && Get_Player_Checksum(Get_Player_ID(t, s)) != before) {
        Fill_Special_Teams_Lists(dialog);
        Show_Special_Teams_Buttons(dialog);
    }
}

void Open_Returner_Card(WINDOW_HANDLE dialog, int kind) {
    int team = Viewed();
    int n = static_cast<int>(Send_Dlg_Item_Message(dialog, Returner_List(kind), CB_GETCURSEL, 0, 0));
    // The index counts eligible players, not roster slots, so it must pass through this lookup.
    // With no selection it is -1, and the negative slot ends the method.
    int slot = Get_Eligible_Returner(team, n);
    if (slot < 0)
        return;
    Show_Player_Card(dialog, team, slot, nullptr);
    // Unlike the card of a kicker row, this one is followed by a refill whether or not the player
    // changed.
    if (Is_Window(dialog)) {
        Fill_Special_Teams_Lists(dialog);
        Show_Special_Teams_Buttons(dialog);
    }
}

void Choose_Returner(WINDOW_HANDLE dialog, int kind) {
    int team = Viewed();
    if (Can_Edit_Depth_Chart(team)) {
        int n = static_cast<int>(Send_Dlg_Item_Message(dialog, Returner_List(kind), CB_GETCURSEL, 0, 0));
        int slot = Get_Eligible_Returner(team, n);
        if (slot >= 0)
            Set_Team_Returner(team, kind, slot);
    }
    // Refilled either way: a team that cannot be changed shows its returner again.
    Fill_Special_Teams_Lists(dialog);
}

// Moves the selected player one row up (step -1) or down (step 1) by swapping him with his
// neighbour. The rows are read from the roster slots, so the swap itself changes the depth order,
// and a swap of the first two rows changes who is in the kicker's and the punter's place.
void Move_Row(WINDOW_HANDLE dialog, int step) {
    int team = Viewed();
    if (!Can_Edit_Depth_Chart(team))
        return;
    int row = Selected_Row(dialog);
    int a = Get_Special_Teams_Row_Slot(team, row);
    int b = Get_Special_Teams_Row_Slot(team, row + step);
    // A move past either end finds no slot for the neighbour and stops. The row is tested too
    // because with nothing selected, row -1 plus a step of 1 gives row 0, which is a real row.
    if (row < 0 || a < 0 || b < 0)
        return;
    Swap_Players(static_cast<TNUM>(team), static_cast<INDEX>(a), static_cast<TNUM>(team), static_cast<INDEX>(b));
    // Must come before the refill, which remembers the selected row and sets it again. Moving row
    // 2 down selects row 3, so the highlight stays on the same player and he can be moved again at
    // once.
    Send_Dlg_Item_Message(dialog, DEPTH_STARTERS_ID, LB_SETCURSEL, static_cast<WPARAM>(row + step), 0);
    Fill_Special_Teams_Lists(dialog);
}

void Release_Selected(WINDOW_HANDLE dialog) {
    int team = Viewed();
    int row = Selected_Row(dialog);
    int slot = Get_Special_Teams_Row_Slot(team, row);
    // The team's right to change is checked here as well as in the button state, so the action
    // doesn't depend on the button being up to date.
    if (slot < 0 || !Can_Edit_Depth_Chart(team))
        return;
    if (Confirm_Release_Player(team, slot)) {
        Fill_Special_Teams_Lists(dialog);
        // The same row is selected again and stands for whoever is listed there now. After the
        // last of four rows is released, three remain, row 3 fails the test and nothing is
        // selected.
        if (row < List_Count(dialog))
            Send_Dlg_Item_Message(dialog, DEPTH_STARTERS_ID, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    }
}

// The warning is worked out at the moment of leaving, so it reflects the latest moves. A next of 0
// is passed by the DONE button; the other callers pass the id of the dialog to go to.
void Leave(WINDOW_HANDLE dialog, int next) { Leave_Depth_Chart(dialog, SPECIAL_TEAMS_DIALOG_ID, Kicking_Warning(Viewed()), next); }
}  // namespace

// Rebuilds the kicker list and both returner boxes from the roster. It can be called after any
// change, since it keeps the selected row number where that row still exists, though the row may
// now show another player.
void Fill_Special_Teams_Lists(WINDOW_HANDLE dialog) {
    int team = Viewed();
    int selected = Selected_Row(dialog);
    Send_Dlg_Item_Message(dialog, DEPTH_STARTERS_ID, LB_RESETCONTENT, 0, 0);
    // A copy, because scaling changes the stops in place and this runs at each refill.
    int stops[4] = {SPECIAL_TAB_STOPS[0], SPECIAL_TAB_STOPS[1], SPECIAL_TAB_STOPS[2], SPECIAL_TAB_STOPS[3]};
    if (DIALOG_SCALE)
        Scale_Column_Widths(stops, 4);
    Send_Dlg_Item_Message(dialog, DEPTH_STARTERS_ID, LB_SETTABSTOPS, 4, reinterpret_cast<LPARAM>(stops));
    char line[DEPTH_LINE_SIZE];
    // The number of rows isn't known beforehand; the first negative slot ends the list, so the
    // lookup must give slots without gaps.
    for (int row = 0;; ++row) {
        int slot = Get_Special_Teams_Row_Slot(team, row);
        if (slot < 0)
            break;
        Format_Depth_Chart_Line(team, slot, line);
        Send_Dlg_Item_Message(dialog, DEPTH_STARTERS_ID, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
    if (selected >= 0 && selected < List_Count(dialog))
        Send_Dlg_Item_Message(dialog, DEPTH_STARTERS_ID, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    Fill_Returner_List(dialog, team, 0);
    Fill_Returner_List(dialog, team, 1);
}

void Show_Special_Teams_Buttons(WINDOW_HANDLE dialog) {
    int team = Viewed();
    bool editable = Can_Edit_Depth_Chart(team);
    bool valid = team >= 0 && team < TOTAL_NUMBER_OF_TEAMS;
    int row = Selected_Row(dialog);
    int count = List_Count(dialog);
    // With four rows, Up works on rows 1 to 3 and Down on rows 0 to 2. With nothing selected, row
    // is -1 and both are off.
    Enable(dialog, DEPTH_STARTER_UP_ID, editable && row > 0);
    Enable(dialog, DEPTH_STARTER_DOWN_ID, editable && row >= 0 && row < count - 1);
    // Looking at a card needs no right to change the team, so a selected row is enough.
    Enable(dialog, DEPTH_STARTER_SCOUTING_ID, row >= 0);
    int slot = Get_Special_Teams_Row_Slot(team, row);
    bool release = false;
    if (editable && valid && slot >= 0) {
        TNUM t = static_cast<TNUM>(team);
        int position = Get_Player_Vital_Stat(t, static_cast<INDEX>(slot), VITAL_POSITION);
        // A player can be released only while his position has at least two players and the team
        // is above its release floor. The only punter therefore can't be released, however large
        // the roster is.
        release = Count_Team_Position_Players(t, position) >= 2 && Get_Number_Of_Players(t) > Get_Release_Floor(team);
    }
    Enable(dialog, DEPTH_RELEASE_ID, release);
    // Sorting needs at least two players to order. The range test stands before the count so that
    // a team number out of range is never cast and looked up.
    Enable(dialog, DEPTH_AUTO_SORT_ID,
           editable && valid && Count_Unit_Players(static_cast<TNUM>(team), DEPTH_UNIT_SPECIAL_TEAMS) >= 2);
}

const DIALOG_TEMPLATE SPECIAL_TEAMS_TEMPLATE = {SPECIAL_TEAMS_DIALOG_ID,
                                                "Special Teams",
                                                450,
                                                197,
                                                "MS Sans Serif",
                                                10,
                                                WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                SPECIAL_TEAMS_ITEMS,
                                                SPECIAL_TEAMS_ITEM_COUNT};

LRESULT Special_Teams_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    // The shared handler sees each message first. When it takes one, its own result must be
    // returned, as some answers are values other than 1 or 0.
    if (Handle_Depth_Chart_Look(dialog, message, wparam, lparam, &result))
        return result;
    switch (message) {
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        Match_Depth_Row_Heights(dialog);
        // Sorted before the lists are filled, since the rows are read from roster slots; sorting
        // afterwards would leave the shown lines out of step with the slots.
        Sort_Roster_By_Unit(Viewed());
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        Fill_Team_Selector(dialog);
        Fill_Stat_Period_Combo(dialog);
        Set_Window_Text(dialog, "Special Teams");
        Set_Team_Window_Title(dialog);
        Fill_Special_Teams_Lists(dialog);
        Show_Special_Teams_Buttons(dialog);
        return 1;
    case WM_COMMAND: {
        int id = static_cast<int>(Low_Word(wparam));
        int code = static_cast<int>(High_Word(wparam));
        switch (id) {
        case IDOK: Leave(dialog, 0); return 1;
        // Cancel closes at once, without the kicking warning that DONE and the two page buttons
        // pass on through Leave.
        case IDCANCEL: End_Dialog(dialog, 1); return 1;
        case DEPTH_TO_OFFENSE_ID: Leave(dialog, OFFENSE_DIALOG_ID); return 1;
        case SPECIAL_TO_DEFENSE_ID: Leave(dialog, DEFENSE_DIALOG_ID); return 1;
        case HELP: Show_Help(SPECIAL_TEAMS_DIALOG_ID); break;
        case SPECIAL_KICK_RETURNER_ID:
        case SPECIAL_PUNT_RETURNER_ID:
            // Only a choice by the user counts. Setting the selection from code doesn't send this
            // notice, so the refill that follows can't call back into the choice.
            if (code == CBN_SELCHANGE)
                Choose_Returner(dialog, id == SPECIAL_KICK_RETURNER_ID ? 0 : 1);
            break;
        case DEPTH_STARTER_SCOUTING_ID: Open_Row_Card(dialog); break;
        case DEPTH_STARTERS_ID:
            if (code == LBN_DBLCLK)
                Open_Row_Card(dialog);
            break;
        case DEPTH_RESERVE_SCOUTING_ID: Open_Returner_Card(dialog, 0); break;
        case SPECIAL_PUNT_SCOUTING_ID: Open_Returner_Card(dialog, 1); break;
        case DEPTH_STARTER_UP_ID: Move_Row(dialog, -1); break;
        case DEPTH_STARTER_DOWN_ID: Move_Row(dialog, 1); break;
        case DEPTH_RELEASE_ID: Release_Selected(dialog); break;
        case DEPTH_AUTO_SORT_ID: {
            int team = Viewed();
            // The unit's order is set first, then its reserves, then the returners; the refill
            // comes last so that the lists show the result of all three.
            if (Can_Edit_Depth_Chart(team)) {
                Auto_Set_Unit_Depth_Chart(team, DEPTH_UNIT_SPECIAL_TEAMS, 0);
                Sort_Unit_Reserves(team, DEPTH_UNIT_SPECIAL_TEAMS);
                Auto_Set_Team_Returners(team);
                Fill_Special_Teams_Lists(dialog);
            }
            break;
        }
        case STAT_PERIOD_COMBO_ID:
            if (code == CBN_SELCHANGE) {
                int row = static_cast<int>(Send_Dlg_Item_Message(dialog, STAT_PERIOD_COMBO_ID, CB_GETCURSEL, 0, 0));
                // The period is kept as a user preference, not in the dialog. It is stored before
                // the refill so that the lines are built with the new choice already in place.
                if (row >= 0)
                    Set_User_Preference(PREFERENCE_STAT_PERIOD, row);
                Fill_Special_Teams_Lists(dialog);
                Redraw_Window(dialog);
            }
            break;
        case TEAM_SELECTOR_ID:
            if (code == CBN_SELCHANGE) {
                int chosen = Get_Depth_Selector_Team(dialog);
                // A negative answer means no team was chosen, and the viewed team stays as it was.
                if (chosen >= 0) {
                    Set_Viewed_Team(chosen);
                    Show_Depth_Chart_Page(dialog, nullptr, "Special Teams");
                }
            }
            break;
        case DEPTH_VIEW_MY_TEAM_ID:
            Set_Viewed_Team(Get_Selected_Team());
            Show_Depth_Chart_Page(dialog, nullptr, "Special Teams");
            // The team was changed by the button and not through the selector, so the selector is
            // filled again; after a choice in the selector itself this isn't needed.
            Fill_Team_Selector(dialog);
            break;
        // Commands not known here return at once and skip the button update.
        default: return 0;
        }
        // Reached by each handled command that doesn't leave the dialog, including a plain click
        // in the list, so the buttons follow the selection. The check is needed because a card or
        // another window may have run in between and the dialog may be gone.
        if (Is_Window(dialog))
            Show_Special_Teams_Buttons(dialog);
        return 1;
    }
    }
    // WM_COMMAND and WM_INITDIALOG return above; what is left goes to the shared layout code, with
    // null for the layout, as this dialog keeps none of its own.
    return Handle_Depth_Layout_Message(dialog, nullptr, message, wparam, lparam) ? 1 : 0;
}
