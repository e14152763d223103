// The sortable player list: which players a group or club filter takes (a fantasy draft
// reads the drafted club instead), the side panel's payroll, notice, count and fantasy
// picks, the buttons by use, and signing, drafting, releasing and fantasy picks from it.
#include "dialogs/player_list.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "dialogs/contract_offer.h"
#include "dialogs/player_card.h"
#include "dialogs/roster_room.h"
#include "dialogs/trade_support.h"
#include "draw/app_fonts.h"
#include "frontoffice/free_agents.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/trading_rules.h"
#include "league/column_preferences.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/draft_picks.h"
#include "players/fantasy_draft.h"
#include "players/salaries.h"
#include "players/yearly_step.h"
#include "setup/stat_dialogs.h"
#include "shell/app_cursors.h"
#include "shell/column_sets.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/listview.h"
#include "shell/resizable_layout.h"

namespace {
// DONE and CANCEL have the values Windows gives the OK and Cancel commands, so Enter and Esc reach
// Sortable_Stats_Dialog as WM_COMMAND with these ids. Both end the dialog with the result DONE.
constexpr int DONE = 1;
constexpr int CANCEL = 2;
constexpr int HELP = 9;
constexpr int BUTTON_FONT = 17;
constexpr int STAT_COLUMN_CHOOSER = 172;
// The crowding notice starts above this count, so 90 players still get the ordinary hint and the
// 91st brings the warning about the limit of 100.
constexpr int CROWDED_ROSTER = 90;
constexpr int NO_SELECTION = -1;

// The items serve all three kinds of list. Init_List_Dialog relabels the action button to "Sign"
// or "Draft", and destroys the combos and the View My Team button where a kind has no use for
// them, so code that looks an item up must allow for a missing window.
const DIALOG_ITEM LIST_ITEMS[] = {
    {LIST_TEAM_COMBO_ID, CONTROL_COMBO_BOX, "", 7, 5, 150, 200,
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL},
    {LIST_VIEW_MY_TEAM_ID, CONTROL_PUSH_BUTTON, "&View My Team", 162, 4, 66, 14, 0},
    {LIST_POSITION_COMBO_ID, CONTROL_COMBO_BOX, "", 234, 5, 80, 200, CBS_DROPDOWNLIST | WS_VSCROLL},
    {LIST_SEASON_COMBO_ID, CONTROL_COMBO_BOX, "", 320, 5, 73, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
    {LIST_CONTROL_ID, CONTROL_LIST_VIEW, "", 7, 23, 386, 215, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
    {LIST_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 401, 23, 72, 14, 0},
    {LIST_ACTION_ID, CONTROL_PUSH_BUTTON, "&Release", 401, 39, 72, 14, 0},
    {LIST_EDIT_COLUMNS_ID, CONTROL_PUSH_BUTTON, "&Edit Columns", 401, 59, 72, 14, 0},
    {LIST_AUTO_SIZE_ID, CONTROL_PUSH_BUTTON, "Auto-Size", 401, 75, 72, 14, 0},
    {LIST_COUNT_TEXT_ID, CONTROL_STATIC_TEXT, "", 401, 93, 72, 10, SS_CENTER},
    {LIST_PAYROLL_TEXT_ID, CONTROL_STATIC_TEXT, "", 401, 105, 72, 26, SS_CENTER},
    {LIST_NOTICE_TEXT_ID, CONTROL_STATIC_TEXT, "", 401, 133, 72, 40, SS_CENTER},
    {LIST_FANTASY_TEXT_ID, CONTROL_STATIC_TEXT, "", 401, 175, 72, 30, SS_CENTER},
    {HELP, CONTROL_PUSH_BUTTON, "&Help", 401, 208, 72, 14, 0},
    {DONE, CONTROL_DEFAULT_BUTTON, "&Done", 401, 224, 72, 14, 0},
    {LIST_PROGRESS_BAR_ID, CONTROL_PROGRESS_BAR, "", 7, 240, 386, 4, CONTROL_HIDDEN},
};

// The state below is shared by everything in the file, so one list can be open at a time.
// Init_List_Dialog wipes player_list at each opening, while remembered and the layout data outlive
// the dialog.
LISTVIEW player_list;
// 0 is the roster view with its team combo, 1 the free agents, 2 the college draft board.
// Init_List_Dialog turns any other value into 0.
int list_kind = 0;
WINDOW_HANDLE open_list = nullptr;
// A plain club number below GROUP_TEAM_ENTRY, or a group code. It is in the filter's form, not the
// combo's, and Select_Remembered converts it when the roster view opens.
int remembered = 0;
// The entry the team combo was on before the present change. Team_Combo_Changed needs it to tell
// which way the user was moving when he lands on the separator.
int last_combo_index = -1;
int layout[RESIZABLE_LAYOUT_SIZE];
bool layout_set = false;

// The two filters live in the list's owner data and are returned by reference so callers can
// assign them. The group is a club number when it lies in 0..GROUP_TEAM_ENTRY-1, otherwise a
// GROUP_ code.
int& Group_Filter(LISTVIEW* list) { return list->owner_data[0]; }
int& Position_Filter(LISTVIEW* list) { return list->owner_data[1]; }

bool Fantasy_Running() { return Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= FANTASY_DRAFT_RUNNING; }
bool College_Draft_Round_Open() { return Get_User_Preference(PREFERENCE_DRAFT_ROUND) < 7; }

// Integer division puts divisions 0 to 3 in conference 0 and 4 to 7 in conference 1, so division 5
// gives 1.
int Conference_Of(int team) { return Get_Team_Stat(team, TEAM_DIVISION) / 4; }

// The low byte alone holds the club and is read as signed: 0x05 gives 5 and 0xFF gives -1. Without
// the int8_t cast the latter would come out as 255.
int Drafted_By(TNUM team, INDEX slot) {
    return static_cast<int8_t>(Get_Player_Vital_Stat(team, slot, VITAL_DESTINATION_TEAM) & 0xFF);
}

int Combo_Data(WINDOW_HANDLE dialog, int index) {
    return static_cast<int>(Send_Dlg_Item_Message(dialog, LIST_TEAM_COMBO_ID, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}
int Combo_Count(WINDOW_HANDLE dialog) {
    return static_cast<int>(Send_Dlg_Item_Message(dialog, LIST_TEAM_COMBO_ID, CB_GETCOUNT, 0, 0));
}
int Combo_Find(WINDOW_HANDLE dialog, int data) {
    for (int i = 0, n = Combo_Count(dialog); i < n; ++i)
        if (Combo_Data(dialog, i) == data)
            return i;
    return -1;
}
// In the combo a club is stored as GROUP_TEAM_ENTRY plus its number, but in the filter and in
// remembered as the bare number. Club 5 is therefore GROUP_TEAM_ENTRY + 5 here and 5 there; mixing
// the two forms picks the wrong players.
bool Is_Team_Data(int data) { return data >= GROUP_TEAM_ENTRY && data < GROUP_SEPARATOR; }

// Callers take a negative result as "no row selected" and must not use team and slot then.
int Selected_Key(int* team, int* slot) { return Get_Listview_Selected_Player(player_list.control, team, slot); }

// The team the panel reports: the viewed team, or with none and one human club, that club.
int Panel_Team() {
    // A viewed number from FREE_AGENT_TEAM up is accepted without being an active club, since the
    // free agent and draft pool teams lie there.
    int viewed = Get_User_Preference(PREFERENCE_VIEWED_TEAM);
    if (Is_Active_Team(viewed) || (viewed >= FREE_AGENT_TEAM && viewed < TOTAL_NUMBER_OF_TEAMS))
        return viewed;
    // Apply_Combo_Entry stores -1 when a group is chosen. The panel then falls back on the human
    // club, but with two or more of them there is no telling which is meant, so -1 is returned and
    // Format_Payroll_Line leaves the line blank.
    if (viewed == NO_TEAM || viewed == -1) {
        int human = -1, count = 0;
        for (int t = 0; t < Get_Number_Of_Teams(); ++t)
            if (Is_Active_Team(t) && Is_Human_Team(t)) {
                human = t;
                ++count;
            }
        if (count == 1)
            return human;
    }
    return -1;
}

// The club a notice and the Release button look at: the team chosen, else the user's.
int Roster_Team() {
    // The free agent list and the draft board carry group codes in the filter, so for them the
    // result is the user's club.
    int group = Group_Filter(&player_list);
    if (group >= 0 && group < GROUP_TEAM_ENTRY)
        return group;
    return Get_Trade_User_Team();
}

// Appends to the list's player keys. found is carried from call to call so that several teams can
// be gathered in a row, and the bound stops one short of LISTVIEW_ROW_KEYS to leave room for the
// -1 that Fill_Player_List puts at the end. A null keep takes every player who passes the position
// filter.
void Add_Team_Players(LISTVIEW* list, int team, int* found, bool (*keep)(TNUM, INDEX, int)) {
    if (!Is_Valid_Player_Team(static_cast<TNUM>(team)))
        return;
    for (int s = 0; s < PLAYERS_PER_TEAM && *found < LISTVIEW_ROW_KEYS - 1; ++s) {
        TNUM t = static_cast<TNUM>(team);
        INDEX slot = static_cast<INDEX>(s);
        // An empty slot is skipped rather than ending the loop, so gaps in a roster do no harm.
        if (!Is_Valid_Player(t, slot))
            continue;
        int position = Position_Filter(list);
        if (position != ANY_POSITION_FILTER && Get_Player_Vital_Stat(t, slot, VITAL_POSITION) != position)
            continue;
        if (keep && !keep(t, slot, Group_Filter(list)))
            continue;
        // The key packs team and slot as team * 100 + slot: slot 7 of team 12 becomes 1207. Slots
        // must stay below 100 for keys to be unique, and the whole must fit 16 signed bits.
        list->players[(*found)++] = static_cast<int16_t>(team * 100 + s);
    }
}

// Decides by who drafted the player, not by the club whose slot he occupies, so a club's view
// during the draft shows its picks wherever their records still sit.
bool Fantasy_Keep(TNUM team, INDEX slot, int group) {
    int drafted = Drafted_By(team, slot);
    if (group >= 0 && group < GROUP_TEAM_ENTRY)
        return drafted == group;
    switch (group) {
    case GROUP_ALL_ACTIVE: return true;
    case GROUP_DRAFTED: return drafted != FANTASY_NOT_DRAFTED;
    case GROUP_UNDRAFTED: return drafted == FANTASY_NOT_DRAFTED;
    default:
        // The conference groups end up here, because Known_Group has turned away the other codes.
        // The test against MAX_LEAGUE_TEAMS comes first so that no division is looked up for the
        // free agent or pool teams.
        return team < MAX_LEAGUE_TEAMS && Conference_Of(team) == group - GROUP_CONFERENCE && Is_Active_Team(drafted);
    }
}

// Drafted and undrafted exist during a fantasy draft and the draft pool outside one.
// Fill_Player_List relies on this check: its last branch treats whatever is left as the draft
// pool, so a new group code needs a case here and a branch there.
bool Known_Group(int group, bool fantasy) {
    if (group >= 0 && group < GROUP_TEAM_ENTRY)
        return true;
    switch (group) {
    case GROUP_ALL_ACTIVE:
    case GROUP_CONFERENCE:
    case GROUP_CONFERENCE + 1:
    case GROUP_FREE_AGENTS:
        return true;
    case GROUP_DRAFTED:
    case GROUP_UNDRAFTED:
        return fantasy;
    case GROUP_DRAFT_POOL:
        return !fantasy;
    }
    return false;
}

void Lay_Out(WINDOW_HANDLE dialog) { Layout_Resizable_Dialog(dialog, layout, 4); }

// Refills the list after a change of filter or of the players. The first visible row has to be
// read before the refill, which loses the scroll position, and the selection is dropped because
// the same row may now hold another player.
void Refresh(WINDOW_HANDLE dialog, bool keep_scroll) {
    int first = keep_scroll ? Get_Listview_First_Visible_Row(player_list.control) : 0;
    Show_Payroll_Line(dialog);
    Fill_Player_List(&player_list);
    Sort_Listview(&player_list);
    Clear_Listview_Selection(player_list.control);
    if (keep_scroll) {
        int rows = static_cast<int>(Send_Message(player_list.control, LVM_GETITEMCOUNT, 0, 0));
        int per_page = static_cast<int>(Send_Message(player_list.control, LVM_GETCOUNTPERPAGE, 0, 0));
        if (rows > 0) {
            // The last row of the old page is brought into view before the first, which pushes the
            // old first row back towards the top. With first 40, 20 rows a page and 100 rows,
            // these are rows 59 and 40. Both are capped at the last row, as the list may have
            // shrunk by the player just signed or released.
            Send_Message(player_list.control, LVM_ENSUREVISIBLE, static_cast<WPARAM>(std::min(first + per_page - 1, rows - 1)), 0);
            Send_Message(player_list.control, LVM_ENSUREVISIBLE, static_cast<WPARAM>(std::min(first, rows - 1)), 0);
        }
    }
    Lay_Out(dialog);
    // Show_Payroll_Line has already updated the controls, but with the old rows. They are set
    // again here for the new rows and the cleared selection.
    Update_Player_List_Controls(dialog);
}

// Applies a combo entry as chosen: a team becomes the viewed team, a group the filter.
void Apply_Combo_Entry(WINDOW_HANDLE dialog, int index) {
    // The viewed team, remembered and the filter must change together and before Refresh, which
    // reads the filter for the rows and the viewed team for the payroll line. A group has no club,
    // so the viewed team becomes -1.
    int data = Combo_Data(dialog, index);
    last_combo_index = index;
    if (Is_Team_Data(data)) {
        int team = data - GROUP_TEAM_ENTRY;
        Set_Viewed_Team(team);
        remembered = team;
        Group_Filter(&player_list) = team;
    } else {
        remembered = data;
        Group_Filter(&player_list) = data;
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, -1);
    }
    Refresh(dialog, false);
    Set_Player_List_Title(&player_list);
}

void Team_Combo_Changed(WINDOW_HANDLE dialog) {
    int index = static_cast<int>(Send_Dlg_Item_Message(dialog, LIST_TEAM_COMBO_ID, CB_GETCURSEL, 0, 0));
    if (index < 0)
        return;
    // The separator cannot stay selected. If the clubs are entries 0 to 31 and the separator is
    // 32, moving down from 31 goes on to 33, moving up from 33 goes to 31, and a direct click from
    // 10 goes back to 10. A target outside the combo, as when no earlier entry is known, becomes
    // entry 0.
    if (Combo_Data(dialog, index) == GROUP_SEPARATOR) {
        int previous = last_combo_index;
        int count = Combo_Count(dialog);
        int target = previous;  // from elsewhere: back to the entry it was on
        if (previous == index - 1 && Is_Team_Data(Combo_Data(dialog, previous)))
            target = index + 1;  // down from the last team: the entry after
        else if (previous > index)
            target = index - 1;  // up from a group: the nearest team above
        if (target < 0 || target >= count || target == index)
            target = 0;
        // CB_SETCURSEL sends no CBN_SELCHANGE, so the corrected entry does not come back through
        // this method and has to be applied by hand below.
        Send_Dlg_Item_Message(dialog, LIST_TEAM_COMBO_ID, CB_SETCURSEL, static_cast<WPARAM>(target), 0);
        index = target;
    }
    Apply_Combo_Entry(dialog, index);
}

void View_My_Team(WINDOW_HANDLE dialog) {
    int user = Get_Selected_Team();
    int index = static_cast<int>(Send_Dlg_Item_Message(dialog, LIST_TEAM_COMBO_ID, CB_GETCURSEL, 0, 0));
    if (index >= 0 && Combo_Data(dialog, index) == GROUP_TEAM_ENTRY + user) {
        Message_Box("The team you control is already being displayed.", "View My Team", MB_OK);
        return;
    }
    // The user's club may have no entry in the combo; the view then stays as it is.
    int at = Combo_Find(dialog, GROUP_TEAM_ENTRY + user);
    if (at < 0)
        return;
    Send_Dlg_Item_Message(dialog, LIST_TEAM_COMBO_ID, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    Apply_Combo_Entry(dialog, at);
}

// Opens the card for the selected player and refills the list if the card changed him. from_button
// tells the Scouting button from a double click, which skips the signing step on the draft board.
void Open_Card(WINDOW_HANDLE dialog, bool from_button) {
    int team = 0, slot = 0;
    if (Selected_Key(&team, &slot) < 0)
        return;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    if (from_button && list_kind == 2 && College_Draft_In_Progress())
        Sign_Draft_Pool_Player(t, s);
    // The ID finds the player again even if the card moved him to another team or slot, and the
    // checksum shows whether he changed at all. Both are read after the signing step above, so
    // that step alone does not count as a change. An equal checksum leaves rows, scrolling and
    // selection untouched.
    int id = Get_Player_ID(t, s);
    uint32_t before = Get_Player_Checksum(id);
    int first = Get_Listview_First_Visible_Row(player_list.control);
    Show_Player_Card(dialog, NO_TEAM, NO_PLAYER, &player_list);
    if (Get_Player_Checksum(id) == before)
        return;
    Refresh(dialog, false);
    uint16_t location = 0;
    // After a release or signing he may be gone from this list's filter, and then no row is
    // selected again.
    if (Find_Player_By_ID(&location, id) &&
        Is_Player_In_Listview(Get_Location_Team(location), Get_Location_Slot(location), &player_list)) {
        int rows = static_cast<int>(Send_Message(player_list.control, LVM_GETITEMCOUNT, 0, 0));
        if (rows > 0)
            Send_Message(player_list.control, LVM_ENSUREVISIBLE, static_cast<WPARAM>(std::min(first, rows - 1)), 0);
        Select_Listview_Player(player_list.control, Get_Location_Team(location), Get_Location_Slot(location));
    }
    // Refresh set the buttons while nothing was selected, so they are set once more for the row
    // selected here.
    Update_Player_List_Controls(dialog);
}

// A contract agreed but the move failed: the bonus goes back to the club.
void Refund_Bonus(int team, int bonus) {
    // The bonus is kept in thousands and cash in dollars: a bonus of 250 returns 250,000. The sum
    // is made in long long and clamped, since the product or the total could overflow an int.
    long long cash = static_cast<long long>(Get_Team_Financial_Stat(team, FINANCE_CASH)) + static_cast<long long>(bonus) * 1000;
    Set_Team_Financial_Stat(team, FINANCE_CASH, static_cast<int>(std::clamp<long long>(cash, INT_MIN, INT_MAX)));
}

// Action comes here when Draft_Prospect returns CONTRACT_TO_TRADING_BLOCK. It does no Refresh
// afterwards, because the dialog has been ended.
void Leave_For_Trading_Block(WINDOW_HANDLE dialog) {
    End_Dialog(dialog, DONE);
    Open_Trading_Block_Later();
}

// The deadline, the debt, the selection and the roster room are checked in turn, and each can stop
// the signing before the contract offer opens. After an accepted offer a failed move has to be
// undone with Refund_Bonus.
void Sign_Free_Agent(WINDOW_HANDLE dialog) {
    if (!Is_Trading_Allowed()) {
        Message_Box("You cannot sign a free agent after the transaction deadline. Please wait until the off-season.",
                    "Trading Deadline", MB_OK);
        return;
    }
    int user = Get_Trade_User_Team();
    if (Get_Team_Financial_Stat(user, FINANCE_CASH) < 0) {
        Message_Box("Because you are currently in debt, you are not allowed to sign free agents or increase your "
                    "payroll.",
                    "Debt", MB_OK);
        return;
    }
    int team = 0, slot = 0;
    if (Selected_Key(&team, &slot) < 0)
        return;
    // The room is checked before anything is offered or paid.
    if (user < MAX_LEAGUE_TEAMS && Get_Number_Of_Players(static_cast<TNUM>(user)) >= MAX_ROSTER_SIZE) {
        Warn_Team_Full(team, slot);
        return;
    }
    int result = Open_Contract_Offer(dialog, static_cast<TNUM>(team), static_cast<INDEX>(slot));
    if (result != CONTRACT_ACCEPTED)
        return;
    // The user's club is read again because the offer dialog has run in between.
    user = Get_Trade_User_Team();
    // The bonus must be read before the move, while the team and slot still point to this player.
    int bonus = Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_SIGNING_BONUS);
    // The result is his slot in the new club. Anything outside 0..PLAYERS_PER_TEAM-1 means that he
    // was not added.
    int moved = Add_Player_To_Team(user, team, slot);
    if (moved < 0 || moved >= PLAYERS_PER_TEAM) {
        Refund_Bonus(user, bonus);
        Warn_Team_Full(team, slot);
        return;
    }
    if (user != FREE_AGENT_TEAM)
        Set_Player_Vital_Stat(static_cast<TNUM>(user), static_cast<INDEX>(moved), VITAL_WEEKS_WITH_TEAM, 0);
    Refresh(dialog, true);
}

void Release_Selected(WINDOW_HANDLE dialog) {
    int team = 0, slot = 0;
    if (Selected_Key(&team, &slot) < 0)
        return;
    // A declined confirmation returns false and leaves the list, its scrolling and the selection
    // alone.
    if (Confirm_Release_Player(team, slot))
        Refresh(dialog, true);
}

void Fantasy_Pick(WINDOW_HANDLE dialog) {
    int team = 0, slot = 0;
    if (Selected_Key(&team, &slot) < 0)
        return;
    // The pick goes to the club on the clock, which need not be the one shown. The rows are not
    // refilled by this method; Show_Payroll_Line also updates the buttons for the player just
    // picked.
    Record_Fantasy_Draft_Pick(team, slot, Get_Fantasy_Draft_Team_On_Clock());
    Show_Fantasy_Picks_Summary(dialog);
    Show_Payroll_Line(dialog);
}

// One button, four uses. The order of the tests matters: the free agent list signs even while a
// fantasy draft runs, and a running fantasy draft comes before the college board. Releasing is
// left for the roster view with no draft running.
void Action(WINDOW_HANDLE dialog) {
    if (list_kind == 1) {
        Sign_Free_Agent(dialog);
    } else if (Fantasy_Running()) {
        Fantasy_Pick(dialog);
    } else if (list_kind == 2) {
        int team = 0, slot = 0;
        if (Selected_Key(&team, &slot) < 0)
            return;
        // Every other result refreshes, a refusal included, because Draft_Prospect may have called
        // Sign_Draft_Pool_Player before the offer was turned down.
        if (Draft_Prospect(dialog, team, slot) == CONTRACT_TO_TRADING_BLOCK)
            Leave_For_Trading_Block(dialog);
        else
            Refresh(dialog, true);
    } else {
        Release_Selected(dialog);
    }
}

void Set_Up_Layout(WINDOW_HANDLE dialog) {
    // These are the ten controls at x 401 in LIST_ITEMS. A control added to that column must be
    // listed here as well to be laid out with its neighbours.
    const int moving[] = {DONE, HELP, LIST_SCOUTING_ID, LIST_ACTION_ID, LIST_EDIT_COLUMNS_ID, LIST_AUTO_SIZE_ID,
                          LIST_COUNT_TEXT_ID, LIST_PAYROLL_TEXT_ID, LIST_NOTICE_TEXT_ID, LIST_FANTASY_TEXT_ID};
    Set_Up_Resizable_Layout(dialog, layout, &layout_set, moving,
                            static_cast<int>(std::size(moving)), 2, 0, LIST_CONTROL_ID);
}

void Select_Remembered(WINDOW_HANDLE dialog) {
    if (remembered == GROUP_FREE_AGENTS)
        remembered = 0;
    int viewed = Get_Viewed_Team();
    // A remembered club gives way to the viewed team, which may have been changed elsewhere since
    // the list was last open. A remembered group is kept.
    if (remembered >= 0 && remembered < GROUP_TEAM_ENTRY && remembered != viewed)
        remembered = viewed;
    int data = remembered >= 0 && remembered < GROUP_TEAM_ENTRY ? GROUP_TEAM_ENTRY + remembered : remembered;
    int at = Combo_Find(dialog, data);
    // A group may no longer be offered: Fill_Group_Filters adds the drafted and undrafted entries
    // in a fantasy draft alone. The first entry is then selected and remembered reset to 0.
    if (at < 0 || data == GROUP_SEPARATOR) {
        remembered = 0;
        at = 0;
    }
    Send_Dlg_Item_Message(dialog, LIST_TEAM_COMBO_ID, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    // Setting the combo from code sends no change notice, so the last index and the filter are
    // stored directly.
    last_combo_index = at;
    Group_Filter(&player_list) = remembered;
}

// He asks anew: the length he wants, a bonus from nothing, and the salary for them.
void Reset_Free_Agent_Demand(INDEX slot) {
    int years = Get_Contract_Length_Demand(FREE_AGENT_TEAM, slot);
    // Years left and contract length get the same number, for example 3 and 3, as no year of the
    // new contract has been served.
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_CONTRACT_YEARS_LEFT, years);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_CONTRACT_LENGTH, years);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_SIGNING_BONUS, 0);
    Compute_Contract_Demand(FREE_AGENT_TEAM, slot, 0);
}

// The pool sorted for the list, every free agent on it asking his own terms. Those already
// in the pool ask before the sort, which orders them by what they ask.
void Sort_Free_Agents_Asking_Anew() {
    Reset_Free_Agent_Demands();
    // Player IDs are noted rather than slots, because the sort moves players between slots.
    int asked[PLAYERS_PER_TEAM];
    int count = 0;
    // The pool is taken to be packed from slot 0, so the first slot with ID 0 ends it.
    // Reset_Free_Agent_Demands and the loop after the sort rely on the same rule.
    while (count < PLAYERS_PER_TEAM && Get_Player_ID(FREE_AGENT_TEAM, static_cast<INDEX>(count)) != 0) {
        asked[count] = Get_Player_ID(FREE_AGENT_TEAM, static_cast<INDEX>(count));
        ++count;
    }
    Sort_Free_Agents();
    // The sort tops a thin pool up with new players on made-up contracts: they ask now,
    // once they are there.
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        int id = Get_Player_ID(FREE_AGENT_TEAM, slot);
        if (id == 0)
            break;
        // Whoever was not noted before the sort is new. If 60 IDs were noted and 64 players are
        // there now, four of them get their demands here, and the others keep the terms by which
        // they were sorted.
        if (std::find(asked, asked + count, id) == asked + count)
            Reset_Free_Agent_Demand(slot);
    }
}

// The order of the steps counts. The combos are filled before some are destroyed, the list is
// wiped before its control, name and filters are set, the filters are in place before the payroll
// line and the rows need them, and the columns are built before the rows.
void Init_List_Dialog(WINDOW_HANDLE dialog, int kind) {
    list_kind = kind < 0 || kind > 2 ? 0 : kind;
    open_list = dialog;
    Set_Sortable_List_Kind(list_kind);
    Set_Dialog_Font(dialog);
    if (!App_Fonts_Loaded())
        Load_App_Fonts();
    FONT_HANDLE font = Get_App_Font(BUTTON_FONT);
    for (int id : {LIST_VIEW_MY_TEAM_ID, LIST_SCOUTING_ID, LIST_ACTION_ID, LIST_EDIT_COLUMNS_ID, LIST_AUTO_SIZE_ID, HELP, DONE})
        Send_Dlg_Item_Message(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), 1);
    Release_App_Font(font);
    Fill_Team_Selector(dialog);
    Fill_Group_Filters(dialog);
    Fill_Position_Filter(dialog);
    // Clears the filters and keys of the last opening too. LISTVIEW has to remain plain data for a
    // memset of this kind to be valid.
    std::memset(&player_list, 0, sizeof player_list);
    player_list.control = Get_Dlg_Item(dialog, LIST_CONTROL_ID);
    player_list.dialog = dialog;
    Init_Listview(&player_list);
    if (list_kind == 1) {
        Destroy_Window(Get_Dlg_Item(dialog, LIST_TEAM_COMBO_ID));
        Destroy_Window(Get_Dlg_Item(dialog, LIST_VIEW_MY_TEAM_ID));
        Set_Dlg_Item_Text(dialog, LIST_ACTION_ID, "Sign");
        // The asking terms must be settled before Fill_Player_List below, as they rewrite
        // contracts and may add players to the pool.
        Sort_Free_Agents_Asking_Anew();
        std::snprintf(player_list.name, sizeof player_list.name, "LVD_Free_Agents");
        // With the team combo gone nothing changes the group again, so it holds for as long as the
        // dialog is open. The same goes for the draft board.
        Group_Filter(&player_list) = GROUP_FREE_AGENTS;
    } else if (list_kind == 0) {
        std::snprintf(player_list.name, sizeof player_list.name, "LVD_Roster");
        Select_Remembered(dialog);
    } else {
        Destroy_Window(Get_Dlg_Item(dialog, LIST_TEAM_COMBO_ID));
        Destroy_Window(Get_Dlg_Item(dialog, LIST_VIEW_MY_TEAM_ID));
        // The season combo goes as well on the draft board, which is why Fill_Stat_Period_Combo is
        // left out for kind 2 below.
        Destroy_Window(Get_Dlg_Item(dialog, LIST_SEASON_COMBO_ID));
        Set_Dlg_Item_Text(dialog, LIST_ACTION_ID, "Draft");
        std::snprintf(player_list.name, sizeof player_list.name, "LVD_College_Draft");
        Group_Filter(&player_list) = GROUP_DRAFT_POOL;
    }
    // The preference is clamped just as in Fill_Position_Filter, so that the filter and the entry
    // selected in the combo agree.
    Position_Filter(&player_list) = std::clamp(Get_User_Preference(PREFERENCE_LIST_POSITION), 0, ANY_POSITION_FILTER);
    if (list_kind != 2)
        Fill_Stat_Period_Combo(dialog);
    Show_Payroll_Line(dialog);
    Load_Listview_Columns(&player_list);
    Rebuild_Listview_Columns(&player_list);
    Fill_Player_List(&player_list);
    Sort_Listview(&player_list);
    Clear_Listview_Selection(player_list.control);
    Set_Up_Layout(dialog);
    Auto_Size_Listview_Columns(player_list.control);
    Set_Player_List_Title(&player_list);
    Center_Window(dialog, Get_Main_Window());
    Update_Player_List_Controls(dialog);
}

LRESULT List_Notify(WINDOW_HANDLE dialog, LPARAM lparam) {
    auto* header = reinterpret_cast<const NOTIFY_HEADER*>(lparam);
    // Accepts notices from the list and from its direct children. The column headings are a child
    // window of the list and send notices of their own.
    if (!header || (header->from != player_list.control && Get_Parent(header->from) != player_list.control))
        return 0;
    switch (header->code) {
    case LVN_ITEMCHANGED:
        // Filling sends a change notice for many rows; updating the buttons for each would be slow
        // and would read a half-filled list. The callers that refill update the controls once at
        // the end.
        if (!player_list.filling)
            Update_Player_List_Controls(dialog);
        return 0;
    case LVN_COLUMNCLICK: {
        auto* notify = reinterpret_cast<const LIST_VIEW_NOTIFY*>(lparam);
        // The notice gives the index of the clicked column. The sort wants the sub-item that
        // column shows, counted from 1, so sub-item 4 is passed as 5.
        LIST_VIEW_COLUMN column{};
        column.mask = LVCF_SUBITEM;
        Send_Message(player_list.control, LVM_GETCOLUMN, static_cast<WPARAM>(notify->sub_item),
                     reinterpret_cast<LPARAM>(&column));
        Set_Listview_Sort_Column(&player_list, column.sub_item + 1);
        Sort_Listview(&player_list);
        return 0;
    }
    case NM_DBLCLK: Open_Card(dialog, false); return 0;
    case NM_RCLICK: Show_Listview_Column_Menu(&player_list); return 0;
    }
    return 0;
}
}  // namespace

const DIALOG_TEMPLATE SORTABLE_STATS_TEMPLATE = {SORTABLE_STATS_DIALOG_ID,
                                                 "Sortable Stats",
                                                 480,
                                                 245,
                                                 "MS Sans Serif",
                                                 10,
                                                 WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                                                 LIST_ITEMS,
                                                 static_cast<int>(sizeof LIST_ITEMS / sizeof LIST_ITEMS[0])};

// The pointer stays valid when no list is open, because the object is static. Its dialog member is
// null before the first opening and after WM_DESTROY.
LISTVIEW* Get_Player_List_View() { return &player_list; }
WINDOW_HANDLE Get_Open_Player_List() { return open_list; }
int Get_Player_List_Remembered() { return remembered; }
// Does not change an open list's rows. The value is taken up when the roster view next opens,
// where a club number still gives way to the viewed team.
void Set_Player_List_Remembered(int value) { remembered = value; }

// Collects the player keys for the group, ends them with -1 and has the rows built from them. An
// unknown group returns false before anything is cleared, so the previous rows stay.
bool Fill_Player_List(LISTVIEW* list) {
    int group = Group_Filter(list);
    // The free agent list keeps showing free agents during a fantasy draft; the other groups
    // switch to the draft's pool.
    bool fantasy = Fantasy_Running() && group != GROUP_FREE_AGENTS;
    if (!Known_Group(group, fantasy)) {
        Log_Message("Unknown team identifier %d", group);
        return false;
    }
    Set_Mouse_Cursor(4);
    Clear_Listview_Player_List(list);
    int found = 0;
    if (fantasy) {
        // The draft's own pool, college prospects included: a club's view and the drafted
        // and undrafted groups list every player the draft can deal out.
        for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
            if (Is_Fantasy_Pool_Team(t))
                Add_Team_Players(list, t, &found, Fantasy_Keep);
    } else if (group >= 0 && group < GROUP_TEAM_ENTRY) {
        Add_Team_Players(list, group, &found, nullptr);
    } else if (group == GROUP_ALL_ACTIVE) {
        // Free agents count as active players here and are taken without the Is_Active_Team test
        // that the clubs must pass.
        for (int t = 0; t <= FREE_AGENT_TEAM; ++t)
            if (t == FREE_AGENT_TEAM || Is_Active_Team(t))
                Add_Team_Players(list, t, &found, nullptr);
    } else if (group == GROUP_CONFERENCE || group == GROUP_CONFERENCE + 1) {
        for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t)
            if (Is_Active_Team(t) && Conference_Of(t) == group - GROUP_CONFERENCE)
                Add_Team_Players(list, t, &found, nullptr);
    } else if (group == GROUP_FREE_AGENTS) {
        Add_Team_Players(list, FREE_AGENT_TEAM, &found, nullptr);
    } else {
        for (int t = FIRST_DRAFT_POOL_TEAM; t < TOTAL_NUMBER_OF_TEAMS; ++t)
            Add_Team_Players(list, t, &found, nullptr);
    }
    // The key after the last player marks the end. Add_Team_Players stops at LISTVIEW_ROW_KEYS -
    // 1, so there is room for it even when the list is full.
    list->players[found] = -1;
    WINDOW_HANDLE dialog = list->dialog;
    WINDOW_HANDLE bar = dialog ? Get_Dlg_Item(dialog, LIST_PROGRESS_BAR_ID) : nullptr;
    Fill_Listview_Rows(list, bar);
    if (bar)
        Show_Window(bar, SW_HIDE);
    // A list without a dialog gets its rows but has no side panel to update.
    if (dialog) {
        Show_Player_Count(dialog);
        Show_Fantasy_Picks_Summary(dialog);
    }
    Set_Mouse_Cursor(0);
    return true;
}

// Lets other code refresh the list without knowing whether it is open. The list goes back to the
// top, since the scroll position is not kept.
void Refresh_Draft_List() {
    if (open_list && Is_Window(open_list))
        Refresh(open_list, false);
}

// While college draft rounds remain, a club may be short by as many players as
// Count_Team_Draft_Picks reports: with 7 picks its minimum is 7 below MINIMUM_ROSTER. With an
// empty pool it is more than a query, as it may end the draft, and Update_Player_List_Controls
// calls it on each update.
int Get_Roster_Minimum(int team) {
    if (!College_Draft_Round_Open())
        return MINIMUM_ROSTER;
    if (Get_Draft_Pool_Size() == 0) {
        College_Draft_In_Progress();  // ends the draft with its message
        return MINIMUM_ROSTER;
    }
    return MINIMUM_ROSTER - Count_Team_Draft_Picks(static_cast<TNUM>(team));
}

// Sets the buttons and notices from the selection and the filter. Refresh and Show_Payroll_Line
// both call it, so it must not call either of them or it would recurse without end.
void Update_Player_List_Controls(WINDOW_HANDLE dialog) {
    int team = 0, slot = 0;
    bool selected = Selected_Key(&team, &slot) >= 0;
    int roster_team = Roster_Team();
    int minimum = Get_Roster_Minimum(roster_team);
    Enable_Window(Get_Dlg_Item(dialog, LIST_SCOUTING_ID), selected);
    WINDOW_HANDLE action = Get_Dlg_Item(dialog, LIST_ACTION_ID);
    if (list_kind == 1) {
        Enable_Window(action, selected);
    } else if (list_kind == 2) {
        Enable_Window(action, selected && College_Draft_In_Progress());
    } else if (Fantasy_Running()) {
        Set_Window_Text(action, "Draft");
        // A player is open to be picked until a club is recorded for him. The test on selected
        // comes first because team and slot mean nothing without a row.
        Enable_Window(action, selected && Drafted_By(static_cast<TNUM>(team), static_cast<INDEX>(slot)) == FANTASY_NOT_DRAFTED);
    } else {
        // A group view ("All Active Players", a conference) has no club of its own: the
        // selected player may be anyone's, so nothing is released from it.
        int group = Group_Filter(&player_list);
        bool team_view = group >= 0 && group < GROUP_TEAM_ENTRY;
        int roster = Get_Number_Of_Players(static_cast<TNUM>(roster_team));
        // The roster must be above the minimum, not at it, so that one release cannot take the
        // club below. With a minimum of 45, a club of 46 may release a player and a club of 45 may
        // not.
        Enable_Window(action, selected && team_view && roster > minimum && Is_Human_Team(roster_team));
    }
    if (list_kind != 0) {
        Show_Salary_Cap_Room(dialog);
        Show_Roster_Count(dialog);
    } else {
        int group = Group_Filter(&player_list);
        bool team_selected = group >= 0 && group < GROUP_TEAM_ENTRY;
        int roster = Get_Number_Of_Players(static_cast<TNUM>(roster_team));
        char text[256];
        // The first case that fits wins. For a chosen club with a minimum of 45, 91 players give
        // the limit warning, 60 the sizing hint, 45 the "at the minimum" text and 44 the "below"
        // text. A group view gets the hint, as it has no roster to judge.
        if (roster > CROWDED_ROSTER && team_selected)
            std::snprintf(text, sizeof text, "Teams may not have more than 100 players under contract.");
        else if (roster > minimum || !team_selected)
            std::snprintf(text, sizeof text, "Drag the corner of this dialog box to make it wider as needed.");
        else if (roster == minimum)
            std::snprintf(text, sizeof text, "This team is at the minimum of %d players on the roster.", minimum);
        else
            std::snprintf(text, sizeof text, "This team is below the minimum roster size.");
        Set_Dlg_Item_Text(dialog, LIST_NOTICE_TEXT_ID, text);
    }
    Show_Player_Count(dialog);
}

// room is in thousands, and the ",000" is part of the text: 1250 reads "$1,250,000 under salary
// cap" and -300 reads "$300,000 OVER salary cap". The sign is dropped because the wording carries
// it.
void Format_Payroll_Room(char* out, size_t size, long long room) {
    std::string amount = With_Commas(room < 0 ? -room : room);
    std::snprintf(out, size, room > 0 ? "$%s,000 under salary cap" : "$%s,000 OVER salary cap", amount.c_str());
}

void Format_Payroll_Line(char* out, size_t size, int team) {
    // Emptied first so that a team out of range, such as the -1 from Panel_Team, leaves a blank
    // line.
    out[0] = '\0';
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return;
    long long cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    long long payroll = Get_Team_Financial_Stat(team, FINANCE_PAYROLL);
    if (cap != 0) {
        // The cap is in dollars and the payroll in thousands. A cap of 80,000,000 and a payroll of
        // 78,750 leave 80,000 - 78,750 = 1,250, that is $1,250,000.
        long long room = cap < 1000 ? 0 : cap / 1000 - payroll;
        Format_Payroll_Room(out, size, room);
        return;
    }
    // A cap of 0 means there is none, and the line compares the user's club with its budget,
    // whichever team was passed. Here both sides are in dollars: a payroll of 78,750 becomes
    // 78,750,000, which is $1,250,000 under a budget of 80,000,000.
    int user = Get_Trade_User_Team();
    long long budget = Get_Team_Payroll_Budget(user);
    long long dollars = static_cast<long long>(Get_Team_Financial_Stat(user, FINANCE_PAYROLL)) * 1000;
    if (budget - dollars > 0)
        std::snprintf(out, size, "Under budget by $%s", With_Commas(budget - dollars).c_str());
    else
        std::snprintf(out, size, "Over budget by $%s", With_Commas(dollars - budget).c_str());
}

// Also updates the buttons and notices, so callers that change money or picks need no second call
// for them.
void Show_Payroll_Line(WINDOW_HANDLE dialog) {
    char text[256];
    Format_Payroll_Line(text, sizeof text, Panel_Team());
    Set_Dlg_Item_Text(dialog, LIST_PAYROLL_TEXT_ID, text);
    Update_Player_List_Controls(dialog);
}

void Show_Player_Count(WINDOW_HANDLE dialog) {
    char text[64] = "";
    if (list_kind == 0) {
        int rows = static_cast<int>(Send_Message(player_list.control, LVM_GETITEMCOUNT, 0, 0));
        // Starting from -1 searches from the top row. Rows count from 0, hence the + 1 in the
        // text: row 0 of 53 reads "Player #1 of 53".
        int row = static_cast<int>(Send_Message(player_list.control, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
        if (row >= 0)
            std::snprintf(text, sizeof text, "Player #%d of %d", row + 1, rows);
        else
            std::snprintf(text, sizeof text, "%d Players", rows);
    }
    Set_Dlg_Item_Text(dialog, LIST_COUNT_TEXT_ID, text);
}

// Adds one line for each position with at least one pick, and "None" if there is none. The text is
// appended, so the caller's heading stays in front.
void Append_Fantasy_Pick_Counts(std::string* out, int team) {
    bool any = false;
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
        int count = Count_Fantasy_Drafted_At_Position(team, position);
        if (count <= 0)
            continue;
        char line[64];
        std::snprintf(line, sizeof line, "%d %s\n", count, Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position));
        *out += line;
        any = true;
    }
    if (!any)
        *out += "None";
}

void Show_Fantasy_Picks_Summary(WINDOW_HANDLE dialog) {
    std::string text;
    if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) > 0) {
        // Shows the remembered club's picks, or those of the user's club when a group is
        // remembered.
        int team = remembered >= 0 && remembered < GROUP_TEAM_ENTRY ? remembered : Get_Trade_User_Team();
        char name[TEXT_BUFFER_SIZE];
        Get_Team_Short_Name(team, name);
        text = std::string(name) + " Picks:\n";
        Append_Fantasy_Pick_Counts(&text, team);
    }
    Set_Dlg_Item_Text(dialog, LIST_FANTASY_TEXT_ID, text.c_str());
}

// Must run after Fill_Team_Selector. The separator and the groups are appended behind the clubs,
// and Team_Combo_Changed relies on that order to step over the separator.
void Fill_Group_Filters(WINDOW_HANDLE dialog) {
    WINDOW_HANDLE combo = Get_Dlg_Item(dialog, LIST_TEAM_COMBO_ID);
    if (!combo)
        return;
    auto add = [&](const char* text, int data) {
        // The code is attached at the index the combo returns, so it stays with its text wherever
        // the entry was put.
        LRESULT at = Send_Message(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        Send_Message(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), data);
    };
    add("       ", GROUP_SEPARATOR);
    // In a fantasy draft the drafted and undrafted groups take the place of the conference
    // entries.
    if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) != 0) {
        add("Drafted Players", GROUP_DRAFTED);
        add("Undrafted Players", GROUP_UNDRAFTED);
    } else if (Get_Number_Of_Leagues() > 1) {
        char name[64] = "", text[96];
        Get_League_Name(0, name);
        std::snprintf(text, sizeof text, "%s Players", name);
        add(text, GROUP_CONFERENCE);
        Get_League_Name(1, name);
        // A name that starts with a blank gets no entry, so the combo shows no nameless group.
        if (name[0] != ' ') {
            std::snprintf(text, sizeof text, "%s Players", name);
            add(text, GROUP_CONFERENCE + 1);
        }
    }
    add("All Active Players", GROUP_ALL_ACTIVE);
}

void Fill_Position_Filter(WINDOW_HANDLE dialog) {
    WINDOW_HANDLE combo = Get_Dlg_Item(dialog, LIST_POSITION_COMBO_ID);
    Send_Message(combo, CB_RESETCONTENT, 0, 0);
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
        Send_Message(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Get_String_Table_Text(STRING_POSITION_NAMES + position)));
    // The combo index serves directly as the position filter, so "Any Position" has to come after
    // all positions, at the index ANY_POSITION_FILTER.
    Send_Message(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Any Position"));
    int stored = std::clamp(Get_User_Preference(PREFERENCE_LIST_POSITION), 0, ANY_POSITION_FILTER);
    Send_Message(combo, CB_SETCURSEL, static_cast<WPARAM>(stored), 0);
}

void Reset_Free_Agent_Demands() {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        if (Get_Player_ID(FREE_AGENT_TEAM, slot) == 0)
            break;
        Reset_Free_Agent_Demand(slot);
    }
}

std::string Get_Player_List_Title(int group) {
    char name[TEXT_BUFFER_SIZE] = "";
    if (group >= 0 && group < GROUP_TEAM_ENTRY) {
        Get_Team_Full_Name(group, name);
        return std::string("Sortable Stats: ") + name;
    }
    switch (group) {
    case GROUP_ALL_ACTIVE: return "Sortable Stats: All Active Players";
    case GROUP_CONFERENCE:
    case GROUP_CONFERENCE + 1:
        Get_League_Name(group - GROUP_CONFERENCE, name);
        return std::string("Sortable Stats: ") + name;
    case GROUP_DRAFTED: return "Sortable Stats: Drafted Players";
    case GROUP_UNDRAFTED: return "Sortable Stats: Undrafted Players";
    case GROUP_FREE_AGENTS: return "Free Agents";
    case GROUP_DRAFT_POOL: return "College Draft";
    }
    return "Sortable Stats";
}

void Set_Player_List_Title(LISTVIEW* list) {
    if (list->dialog)
        Set_Window_Text(list->dialog, Get_Player_List_Title(Group_Filter(list)).c_str());
}

// Returns 0 if nothing came of it, otherwise the contract offer's result. Once the offer is
// accepted the pick is recorded and checked, the draft moves on and the computer clubs take their
// turns before the method returns.
int Draft_Prospect(WINDOW_HANDLE dialog, int team, int slot) {
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    if (!Is_Valid_Player(t, s))
        return 0;
    if (College_Draft_In_Progress())
        Sign_Draft_Pool_Player(t, s);
    int user = Get_Trade_User_Team();
    // A club of 99 may still add one player; at 100 the draft is refused before any offer is made.
    if (Get_Number_Of_Players(static_cast<TNUM>(user)) > 99) {
        Warn_Team_Full(team, slot);
        return 0;
    }
    int result = Open_Contract_Offer(dialog, t, s);
    if (result != CONTRACT_ACCEPTED)
        return result;
    user = Get_Trade_User_Team();
    // The ID and bonus are taken before Record_Draft_Pick, because afterwards this slot need not
    // hold him.
    int id = Get_Player_ID(t, s);
    int bonus = Get_Player_Vital_Stat(t, s, VITAL_SIGNING_BONUS);
    Record_Draft_Pick(user, t, s);
    uint16_t location = 0;
    // Success is judged by where the player is now. If he cannot be found in the user's club, the
    // bonus is refunded and the pick is not advanced, so the club stays on the clock.
    if (!Find_Player_By_ID(&location, id) || Get_Location_Team(location) != user) {
        Refund_Bonus(user, bonus);
        Warn_Team_Full(team, slot);
        return 0;
    }
    Advance_Draft_Pick();
    // While the computer picks the board steps aside, below the main window.
    RECT before{}, main_rect{};
    // Without a dialog or a main window, or if either position cannot be read, the draft goes on
    // with nothing moved. before is also what puts the board back in its place and size.
    bool moved = dialog && Get_Window_Rect(dialog, &before) && Get_Main_Window() &&
                 Get_Window_Rect(Get_Main_Window(), &main_rect);
    if (moved) {
        Move_Window(dialog, before.left, main_rect.bottom, before.right - before.left, before.bottom - before.top, true);
        Update_Window(dialog);
    }
    Begin_College_Draft();
    if (moved)
        Move_Window(dialog, before.left, before.top, before.right - before.left, before.bottom - before.top, true);
    return CONTRACT_ACCEPTED;
}

LRESULT Sortable_Stats_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Init_List_Dialog(dialog, static_cast<int>(lparam));
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case LIST_SCOUTING_ID: Open_Card(dialog, true); return 1;
        case LIST_ACTION_ID: Action(dialog); return 1;
        case LIST_TEAM_COMBO_ID:
            // A combo also reports focus changes and opening or closing its list; a new selection
            // is the one event that matters here.
            if (High_Word(wparam) == CBN_SELCHANGE)
                Team_Combo_Changed(dialog);
            return 1;
        case LIST_VIEW_MY_TEAM_ID: View_My_Team(dialog); return 1;
        case LIST_POSITION_COMBO_ID:
            if (High_Word(wparam) == CBN_SELCHANGE) {
                int position = static_cast<int>(Send_Dlg_Item_Message(dialog, LIST_POSITION_COMBO_ID, CB_GETCURSEL, 0, 0));
                // CB_GETCURSEL gives -1 with nothing selected, which the clamp turns into position
                // 0 before it is used and stored.
                position = std::clamp(position, 0, ANY_POSITION_FILTER);
                Position_Filter(&player_list) = position;
                Set_User_Preference(PREFERENCE_LIST_POSITION, position);
                Refresh(dialog, false);
            }
            return 1;
        case LIST_SEASON_COMBO_ID:
            if (High_Word(wparam) == CBN_SELCHANGE) {
                int period = static_cast<int>(Send_Dlg_Item_Message(dialog, LIST_SEASON_COMBO_ID, CB_GETCURSEL, 0, 0));
                Set_User_Preference(PREFERENCE_STAT_PERIOD, std::max(0, period));
                // The period changes the figures but not which players belong in the list, so the
                // stat columns are redone without a full Refresh.
                Refresh_Listview_Stat_Columns(&player_list);
            }
            return 1;
        case LIST_EDIT_COLUMNS_ID:
            Do_Dialog(dialog, STAT_COLUMN_CHOOSER, reinterpret_cast<LPARAM>(&player_list));
            return 1;
        case LIST_AUTO_SIZE_ID: Auto_Size_Listview_Columns(player_list.control); return 1;
        case HELP: Show_Help(SORTABLE_STATS_DIALOG_ID); return 1;
        case DONE:
        case CANCEL: End_Dialog(dialog, DONE); return 1;
        }
        // Reached by commands with no case of their own, which still bring the buttons up to date.
        Update_Player_List_Controls(dialog);
        return 0;
    case WM_NOTIFY: return List_Notify(dialog, lparam);
    case WM_MEASUREITEM: return Measure_List_Item(dialog, reinterpret_cast<MEASURE_ITEM_RECORD*>(lparam));
    case WM_DRAWITEM:
        // The team combo's rows, the user's club with its helmet.
        if (wparam == static_cast<WPARAM>(LIST_TEAM_COMBO_ID))
            return Draw_Team_Combo_Item(reinterpret_cast<const DRAW_ITEM_RECORD*>(lparam));
        return 0;
    case WM_PAINT:
    case WM_SIZING:
    case WM_EXITSIZEMOVE: return Handle_Resizable_Dialog_Message(dialog, layout, message, wparam, lparam) ? 1 : 0;
    case WM_DESTROY:
        // The columns are saved first, while the list control still exists: a parent window gets
        // WM_DESTROY before its children are destroyed.
        Save_Listview_Columns(&player_list);
        Layout_Resizable_Dialog(dialog, layout, 6);
        // Cleared if it still names this dialog, so that a list opened since is not forgotten.
        if (open_list == dialog)
            open_list = nullptr;
        player_list.dialog = nullptr;
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // The result is the background brush handed back to Windows, with the drawing context in
        // wparam and the control's window in lparam.
        return reinterpret_cast<LRESULT>(Handle_Dialog_Ctl_Color(message, dialog, reinterpret_cast<WINDOW_HANDLE>(lparam),
                                                                 reinterpret_cast<DC_HANDLE>(wparam)));
    }
    return 0;
}
