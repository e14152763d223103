// The Find Players dialog: criteria kept with the league, the search, the information
// panel and the ways on from a found player (card, trade, free-agent list, fantasy pick).
#include "dialogs/find_players.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "dialogs/message_dialog.h"
#include "dialogs/player_card.h"
#include "dialogs/trade_support.h"
#include "draw/app_fonts.h"
#include "engine/game_view.h"
#include "frontoffice/depth_chart.h"
#include "frontoffice/trading_rules.h"
#include "league/column_preferences.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "players/college_draft.h"
#include "players/fantasy_draft.h"
#include "players/player_lines.h"
#include "shell/app_cursors.h"
#include "shell/column_sets.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/resizable_layout.h"

// Runs a player search from criteria typed into a dialog and leads from a found row to the
// player's card, a trade, the free-agent list or a fantasy pick. Opening restores the criteria
// from user preferences, FIND makes Search_Players read the controls and refill the list, and
// selecting a row updates the two information texts. The list, the layout and the last information
// request are shared by the whole file, so it serves one open dialog at a time. The controls must
// be filled before the labels are set, and the list must be set up before a search.
const int FIND_KEY_RATING_IDS[5] = {1218, 1219, 1220, 1222, 1380};
const int FIND_KEY_LABEL_IDS[5] = {1214, 1226, 1227, 1228, 1231};

namespace {
constexpr int DONE = 1;
constexpr int CANCEL = 2;
constexpr int HELP = 9;
constexpr int TRADES_DIALOG_ID = 111;
constexpr int FREE_AGENTS_DIALOG_ID = 130;
// The text buffers have one byte more than this, for the terminating zero.
constexpr int TEXT_LIMIT = 2048;
constexpr int NO_SLOT = -1;

// The five rating edits and their labels must carry the same IDs, in the same order, as the two
// arrays above, which pair them by index. "Label1" to "Label5" are replaced by Set_Rating_Labels
// when the dialog opens.
const DIALOG_ITEM FIND_ITEMS[] = {
    {-1, CONTROL_GROUP_BOX, "Scout the league for...", 7, 3, 205, 86, 0},
    {FIND_POSITION_ID, CONTROL_COMBO_BOX, "", 16, 16, 70, 189, CBS_DROPDOWNLIST | WS_VSCROLL},
    {-1, CONTROL_STATIC_TEXT, "under age", 132, 18, 42, 8, SS_RIGHT},
    {FIND_MAX_AGE_ID, CONTROL_EDIT, "", 177, 16, 16, 12, ES_CENTER},
    {1239, CONTROL_UP_DOWN, "Spin5", 193, 16, 8, 12, CONTROL_HIDDEN},
    {-1, CONTROL_STATIC_TEXT, "with an Overall Rating of at least", 19, 31, 112, 8, 0},
    {FIND_OVERALL_ID, CONTROL_EDIT, "", 134, 29, 16, 12, ES_NUMBER | ES_CENTER},
    {-1, CONTROL_STATIC_TEXT, "and a Peak Rating of at least", 19, 45, 112, 8, 0},
    {FIND_PEAK_ID, CONTROL_EDIT, "", 134, 43, 16, 12, ES_NUMBER | ES_CENTER},
    {-1, CONTROL_STATIC_TEXT, "and a current salary below", 19, 59, 100, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "$", 119, 59, 12, 8, SS_RIGHT},
    {FIND_SALARY_ID, CONTROL_EDIT, "", 134, 57, 16, 12, ES_NUMBER | ES_CENTER},
    {-1, CONTROL_STATIC_TEXT, "million per year.", 153, 59, 54, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "and a name containing", 19, 73, 86, 8, 0},
    {FIND_NAME_ID, CONTROL_EDIT, "", 115, 71, 78, 12, 0},
    {-1, CONTROL_GROUP_BOX, "... and at least:", 222, 3, 80, 86, 0},
    {1218, CONTROL_EDIT, "", 230, 15, 16, 12, ES_NUMBER | ES_CENTER},
    {1219, CONTROL_EDIT, "", 230, 29, 16, 12, ES_NUMBER | ES_CENTER},
    {1220, CONTROL_EDIT, "", 230, 43, 16, 12, ES_NUMBER | ES_CENTER},
    {1222, CONTROL_EDIT, "", 230, 57, 16, 12, ES_NUMBER | ES_CENTER},
    {1380, CONTROL_EDIT, "", 230, 71, 16, 12, ES_NUMBER | ES_CENTER},
    {1214, CONTROL_STATIC_TEXT, "Label1", 248, 17, 50, 8, 0},
    {1226, CONTROL_STATIC_TEXT, "Label2", 248, 31, 50, 8, 0},
    {1227, CONTROL_STATIC_TEXT, "Label3", 248, 45, 50, 8, 0},
    {1228, CONTROL_STATIC_TEXT, "Label4", 248, 59, 50, 8, 0},
    {1231, CONTROL_STATIC_TEXT, "Label5", 248, 73, 50, 8, 0},
    {FIND_INFO_1_ID, CONTROL_STATIC_TEXT, "", 312, 7, 161, 40, SS_CENTER},
    {FIND_INFO_2_ID, CONTROL_STATIC_TEXT, "", 312, 47, 161, 40, SS_CENTER},
    {FIND_LIST_ID, CONTROL_LIST_VIEW, "", 7, 97, 386, 141, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
    {FIND_BUTTON_ID, CONTROL_DEFAULT_BUTTON, "&FIND", 403, 97, 70, 29, 0},
    {FIND_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 403, 126, 70, 14, 0},
    {FIND_GO_GET_ID, CONTROL_PUSH_BUTTON, "&Go Get", 403, 140, 70, 14, 0},
    {FIND_EDIT_COLUMNS_ID, CONTROL_PUSH_BUTTON, "&Edit Columns", 403, 158, 70, 14, 0},
    {FIND_AUTO_SIZE_ID, CONTROL_PUSH_BUTTON, "Auto-Size", 403, 172, 70, 14, 0},
    {HELP, CONTROL_PUSH_BUTTON, "&Help", 403, 210, 70, 14, 0},
    {DONE, CONTROL_PUSH_BUTTON, "&Done", 403, 224, 70, 14, 0},
};
constexpr int FIND_ITEM_COUNT = static_cast<int>(sizeof FIND_ITEMS / sizeof FIND_ITEMS[0]);

// Cleared and set up again at each WM_INITDIALOG; the notification code compares senders with its
// control handle.
LISTVIEW find_list;
int layout[RESIZABLE_LAYOUT_SIZE];
bool layout_lists_filled = false;
// What the information panel was last asked to show. The null dialog matches no open window, so
// the first request after a reset gets through.
struct Last_Request {
    WINDOW_HANDLE dialog;
    int team;
    int slot;
} last_request = {nullptr, -1000, -1000};

// A blank edit reads as 0, which is a harmless minimum but a strict upper bound for age or salary.
int Read_Edit(WINDOW_HANDLE dialog, int id) {
    char text[TEXT_LIMIT + 1] = "";
    Get_Dlg_Item_Text(dialog, id, text, sizeof text);
    return Read_Typed_Number(text);
}

void Set_Edit_Number(WINDOW_HANDLE dialog, int id, int value) {
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    Set_Dlg_Item_Text(dialog, id, text);
}

// Gives CB_ERR (-1) when nothing is selected, so callers that index by position must check the
// range first.
int Selected_Position(WINDOW_HANDLE dialog) {
    return static_cast<int>(Send_Dlg_Item_Message(dialog, FIND_POSITION_ID, CB_GETCURSEL, 0, 0));
}

// "The %s are exceeding the salary cap." and its two siblings for club team.
void Money_Line(char* out, size_t size, int team, int limit, bool full_stop) {
    char nickname[TEAM_STRING_SIZE] = "";
    // Only teams up to 37 have their nickname looked up; for a higher number it stays empty.
    if (team <= 37)
        Get_Team_String(nickname, team, TEAM_NICKNAME);
    int payroll = Get_Team_Financial_Stat(team, 89);
    int cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    const char* stop = full_stop ? "." : "";
    char amount[TEXT_BUFFER_SIZE];
    if (cap == 0) {  // no cap: every club's payroll
        Format_Number_With_Commas(payroll, amount);
        snprintf(out, size, "The %s currently have a $%s,000 total payroll%s", nickname, amount, stop);
        return;
    }
    // The cap is kept in dollars and the payroll in thousands. A cap of 80,000,000 and a payroll
    // of 76,500 leave 3,500, printed as "$3,500,000"; with a limit of 3,000 the same club would
    // get the total payroll line instead.
    int room = cap / 1000 - payroll;
    if (room < 0) {
        snprintf(out, size, "The %s are exceeding the salary cap%s", nickname, stop);
    } else if (room < limit) {
        Format_Number_With_Commas(room, amount);
        snprintf(out, size, "The %s are $%s,000 under the salary cap%s", nickname, amount, stop);
    } else {
        Format_Number_With_Commas(payroll, amount);
        snprintf(out, size, "The %s currently have a $%s,000 total payroll%s", nickname, amount, stop);
    }
}

// Shows the selected player's card and refreshes the list only if his record was changed there.
// from_button matters just when nothing changed: a double click then updates the buttons, while
// the Scouting button returns at once.
void Open_Card(WINDOW_HANDLE dialog, bool from_button) {
    int team = 0, slot = 0;
    if (Get_Listview_Selected_Player(find_list.control, &team, &slot) < 0)
        return;
    // The ID is taken before the card opens, because his team and slot may be different afterwards
    // while the ID still finds him.
    int id = Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot));
    uint32_t before = Get_Player_Checksum(id);
    Show_Player_Card(dialog, NO_TEAM, NO_SLOT, &find_list);
    // Equal checksums mean the card left his record alone, so the costly search and the loss of
    // the selection are avoided.
    if (Get_Player_Checksum(id) == before) {
        if (!from_button)
            Update_Find_Players_Buttons(dialog);
        return;
    }
    // His record changed on the card: search again and find him.
    Search_Players(&find_list);
    uint16_t location = 0;
    // Both tests are needed: he may still exist but no longer meet the criteria, and then there is
    // no row to select.
    if (Find_Player_By_ID(&location, id) &&
        Is_Player_In_Listview(Get_Location_Team(location), Get_Location_Slot(location), &find_list)) {
        Select_Listview_Player(find_list.control, Get_Location_Team(location), Get_Location_Slot(location));
    } else {
        int first = Get_Listview_First_Visible_Row(find_list.control);
        int per_page = static_cast<int>(Send_Message(find_list.control, LVM_GETCOUNTPERPAGE, 0, 0));
        int rows = static_cast<int>(Send_Message(find_list.control, LVM_GETITEMCOUNT, 0, 0));
        if (rows > 0) {
            // Held to the final row: with 50 rows, the first visible at 40 and 15 per page, this
            // is 49 and not 55. Showing the last row before the first leaves the first one in
            // view.
            int last = first + per_page < rows - 1 ? first + per_page : rows - 1;
            Send_Message(find_list.control, LVM_ENSUREVISIBLE, static_cast<WPARAM>(last), 0);
            Send_Message(find_list.control, LVM_ENSUREVISIBLE, static_cast<WPARAM>(first), 0);
        }
    }
    Update_Find_Players_Buttons(dialog);
}

// Sends the selected player down one of three ways: a fantasy pick, a trade offer for a club's
// player, or the free-agent dialog for anyone else. Without a selection it does nothing.
void Go_Get(WINDOW_HANDLE dialog) {
    int team = 0, slot = 0;
    if (Get_Listview_Selected_Player(find_list.control, &team, &slot) < 0)
        return;
    // Tested before the trading deadline, so the deadline rule does not hold up a draft pick. The
    // pick goes to the team on the clock, and the dialog closes with it.
    if (Fantasy_Draft_Running()) {
        Record_Fantasy_Draft_Pick(team, slot, Get_Fantasy_Draft_Team_On_Clock());
        End_Dialog(dialog, 1);
        return;
    }
    if (!Is_Trading_Allowed()) {
        if (team == FREE_AGENT_TEAM)
            Message_Box_Printf("Trading Deadline", "Free agent signings are not allowed after week %d of the season.",
                               12);
        else
            Message_Box_Printf("Trading Deadline", "No trades are allowed after week %d of the season.", 12);
        return;
    }
    if (team < FREE_AGENT_TEAM) {
        // The offer is seeded before the dialog is shown, since Show_Dialog is given only the
        // dialog's ID and no player.
        Seed_Trade_Offer(team, slot);
        Show_Dialog(dialog, TRADES_DIALOG_ID);
        return;
    }
    // The player is handed over through these two preferences, which therefore have to be set
    // before the dialog opens.
    Set_User_Preference(PREFERENCE_CARD_TEAM, team);
    Set_User_Preference(PREFERENCE_CARD_SLOT, slot);
    Show_Dialog(dialog, FREE_AGENTS_DIALOG_ID);
}

void Set_Up_Layout(WINDOW_HANDLE dialog) {
    // The controls that move when the window is resized; the list is passed separately, by its own
    // ID.
    const int moving[] = {DONE, HELP, FIND_BUTTON_ID, FIND_SCOUTING_ID, FIND_GO_GET_ID, FIND_EDIT_COLUMNS_ID,
                          FIND_AUTO_SIZE_ID};
    Set_Up_Resizable_Layout(dialog, layout, &layout_lists_filled, moving,
                            static_cast<int>(std::size(moving)), 2, 0, FIND_LIST_ID);
}
}  // namespace

const DIALOG_TEMPLATE FIND_PLAYERS_TEMPLATE = {FIND_PLAYERS_DIALOG_ID, "Find Players", 480, 245, "MS Sans Serif", 10,
                                               WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, FIND_ITEMS, FIND_ITEM_COUNT};

// The address stays the same for the whole run, but the contents belong to the latest opening of
// the dialog.
LISTVIEW* Get_Find_Players_List() { return &find_list; }

// Reads an optional sign and then digits up to the first other character, so "12abc" gives 12,
// while "", "abc" and " 7" give 0. Numbers too large for an int stop at its ends: "3000000000"
// gives 2147483647.
int Read_Typed_Number(const char* text) {
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > 2147483648LL)
            value = 2147483648LL;  // saturated; more digits change nothing
    }
    // The saturated value is one above INT_MAX, so its negative is exactly INT_MIN and fits an
    // int.
    if (negative)
        return static_cast<int>(-value < INT_MIN ? INT_MIN : -value);
    return static_cast<int>(value > INT_MAX ? INT_MAX : value);
}

// Adds the positions in number order, so a combo index is also a position number. "Any Player"
// comes last, at index NUMBER_OF_POSITIONS, and FIND_ANY_PLAYER must equal that index. A sorting
// style on the combo would break this link.
void Fill_Position_Combo(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, FIND_POSITION_ID, CB_RESETCONTENT, 0, 0);
    char plural[64];
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
        Make_Position_Plural(Get_String_Table_Text(28 + position), plural, sizeof plural);
        Send_Dlg_Item_Message(dialog, FIND_POSITION_ID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(plural));
    }
    Send_Dlg_Item_Message(dialog, FIND_POSITION_ID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Any Player"));
    Send_Dlg_Item_Message(dialog, FIND_POSITION_ID, CB_SETCURSEL, 0, 0);
}

void Restore_Find_Players_Settings(WINDOW_HANDLE dialog) {
    Set_Edit_Number(dialog, FIND_OVERALL_ID, Get_User_Preference(PREFERENCE_FIND_OVERALL));
    Set_Edit_Number(dialog, FIND_PEAK_ID, Get_User_Preference(PREFERENCE_FIND_PEAK));
    Set_Edit_Number(dialog, FIND_MAX_AGE_ID, Get_User_Preference(PREFERENCE_FIND_MAX_AGE));
    int salary = Get_User_Preference(PREFERENCE_FIND_SALARY);
    // A stored salary above 50 is shown as 50, so 75 comes back as 50; lower values are shown as
    // stored.
    Set_Edit_Number(dialog, FIND_SALARY_ID, salary < 50 ? salary : 50);
    for (int j = 0; j < 5; ++j)
        Set_Edit_Number(dialog, FIND_KEY_RATING_IDS[j], Get_User_Preference(PREFERENCE_FIND_KEY_RATINGS + j));
    // A stored position outside the list selects "Any Player".
    int position = Get_User_Preference(PREFERENCE_FIND_POSITION);
    if (position < 0 || position > FIND_ANY_PLAYER)
        position = FIND_ANY_PLAYER;
    Send_Dlg_Item_Message(dialog, FIND_POSITION_ID, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

// Stores the numbers as Read_Typed_Number gives them, without a range check. The name text is not
// stored, so each opening starts with an empty one. A missing position choice is stored as -1,
// which the restore turns into "Any Player".
void Save_Find_Players_Settings(WINDOW_HANDLE dialog) {
    Set_User_Preference(PREFERENCE_FIND_OVERALL, Read_Edit(dialog, FIND_OVERALL_ID));
    Set_User_Preference(PREFERENCE_FIND_PEAK, Read_Edit(dialog, FIND_PEAK_ID));
    Set_User_Preference(PREFERENCE_FIND_MAX_AGE, Read_Edit(dialog, FIND_MAX_AGE_ID));
    Set_User_Preference(PREFERENCE_FIND_SALARY, Read_Edit(dialog, FIND_SALARY_ID));
    for (int j = 0; j < 5; ++j)
        Set_User_Preference(PREFERENCE_FIND_KEY_RATINGS + j, Read_Edit(dialog, FIND_KEY_RATING_IDS[j]));
    Set_User_Preference(PREFERENCE_FIND_POSITION, Selected_Position(dialog));
}

void Init_Find_Players_Controls(WINDOW_HANDLE dialog) {
    // The combo must have its entries before the stored position can be selected in it.
    Fill_Position_Combo(dialog);
    Set_Dlg_Item_Text(dialog, FIND_NAME_ID, "");
    Restore_Find_Players_Settings(dialog);
}

// Must run after each change of the position, because the same five edits mean different ratings
// for different positions. "Any Player" and no selection leave the labels blank.
void Set_Rating_Labels(WINDOW_HANDLE dialog) {
    int position = Selected_Position(dialog);
    for (int j = 0; j < 5; ++j) {
        char name[TEXT_BUFFER_SIZE] = "";
        if (position >= 0 && position < NUMBER_OF_POSITIONS)
            Get_Player_Rating_Name(Get_Position_Key_Rating(position, j), name);
        Set_Dlg_Item_Text(dialog, FIND_KEY_LABEL_IDS[j], name);
    }
}

void Update_Find_Players_Buttons(WINDOW_HANDLE dialog) {
    Enable_Window(Get_Dlg_Item(dialog, FIND_SCOUTING_ID), true);
    // The caption is never set back here; a new dialog starts with "Go Get" from its template.
    if (Fantasy_Draft_Running())
        Set_Dlg_Item_Text(dialog, FIND_GO_GET_ID, "Draft");
}

// Goes through every roster slot and keeps the players who pass all the criteria, read afresh from
// list->dialog, which must be set beforehand. The order of the tests does not change the result.
// The list is then refilled, sorted and left without a selection, even when nobody was found.
void Search_Players(LISTVIEW* list) {
    WINDOW_HANDLE dialog = list->dialog;
    int position = Selected_Position(dialog);
    int max_age = Read_Edit(dialog, FIND_MAX_AGE_ID);
    // The edit is in millions and salaries are in thousands, so 5 becomes 5000. The product is
    // taken in 64 bits, as a large typed number times 1000 would overflow an int.
    long long salary_bound = static_cast<long long>(Read_Edit(dialog, FIND_SALARY_ID)) * 1000;
    int min_overall = Read_Edit(dialog, FIND_OVERALL_ID);
    int min_peak = Read_Edit(dialog, FIND_PEAK_ID);
    Clear_Listview_Player_List(list);
    char name_part[TEXT_LIMIT + 1] = "";
    Get_Dlg_Item_Text(dialog, FIND_NAME_ID, name_part, sizeof name_part);
    // The player's name is put in upper case as well, which makes the match ignore case.
    Make_Uppercase(name_part);
    int minimums[5];
    for (int j = 0; j < 5; ++j)
        minimums[j] = Read_Edit(dialog, FIND_KEY_RATING_IDS[j]);
    bool fantasy = Fantasy_Draft_Running();
    int found = 0;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        // Teams from 38 on hold the college prospects and are not tested for being active.
        bool pool = t >= 38;
        if (!(Is_Active_Team(t) || t == FREE_AGENT_TEAM || pool))
            continue;
        TNUM team = static_cast<TNUM>(t);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            // ID 0 marks an empty slot. Slots after it are still looked at, so gaps in a roster do
            // no harm.
            if (Get_Player_ID(team, slot) == 0)
                continue;
            // The college prospects are found while their draft runs, and during a fantasy
            // draft, which deals them out with everyone else.
            if (pool && !fantasy && !College_Draft_In_Progress())
                continue;
            int player_position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
            if (position != FIND_ANY_PLAYER && player_position != position)
                continue;
            if (Get_Player_Vital_Stat(team, slot, VITAL_SALARY) > salary_bound)
                continue;
            // The age limit is exclusive: with 30 typed, a player of 29 passes and one of 30 does
            // not.
            if (Get_Player_Age(team, slot) >= max_age)
                continue;
            // Stat 226 is held against the peak minimum and 225 against the overall one, both from
            // the projection season. A value equal to the minimum passes.
            if (Get_Player_Stat(team, slot, SEASON_PROJECTION, 226) < min_peak ||
                Get_Player_Stat(team, slot, SEASON_PROJECTION, 225) < min_overall)
                continue;
            // An empty name field skips this test, so the name is not fetched for each player.
            if (name_part[0]) {
                char full[FULL_NAME_SIZE + 8] = "";
                Get_Player_Full_Name_Unadjusted(team, slot, full);
                Make_Uppercase(full);
                if (!strstr(full, name_part))
                    continue;
            }
            // During a fantasy draft only players whose low destination byte is 0x80 are kept,
            // which are those nobody has drafted yet.
            if (fantasy && (Get_Player_Vital_Stat(team, slot, VITAL_DESTINATION_TEAM) & 0xFF) != 0x80)
                continue;
            bool ratings = true;
            // The minimums count only for a chosen position, since with "Any Player" the edits
            // have no labels. A key rating of -1 means the position has no rating in that place,
            // and its minimum is ignored.
            for (int j = 0; j < 5 && position != FIND_ANY_PLAYER; ++j) {
                int rating = Get_Position_Key_Rating(player_position, j);
                if (rating != -1 && static_cast<int>(Get_Player_Rating(team, slot, rating)) < minimums[j])
                    ratings = false;
            }
            if (!ratings)
                continue;
            // Team and slot share one number: team 12, slot 34 is stored as 1234. This needs slots
            // below 100 and a result that fits 16 bits.
            list->players[found++] = static_cast<int16_t>(t * 100 + s);
        }
    }
    if (found == 0)
        Message_Box_Printf("Search Failed", "Couldn't find any players with those parameters. Try broadening your search.");
    Fill_Listview_Rows(list, nullptr);
    Sort_Listview(list);
    // Nobody stays selected after a search; Open_Card therefore selects its player again by
    // himself.
    Clear_Listview_Selection(list->control);
}

// Chooses the two texts by the situation: the fantasy draft first, then no selection (the user's
// money and a hint), a club's player (his club's needs and money), and last a player without a
// club (his demand and the user's money).
void Show_Find_Players_Info(WINDOW_HANDLE dialog, int team, int slot) {
    int user = Get_Trade_User_Team();
    // One click can raise several item notifications; a repeated request returns here before any
    // text is built or any control is redrawn.
    if (last_request.dialog == dialog && last_request.team == team && last_request.slot == slot)
        return;
    last_request = {dialog, team, slot};
    char first[512] = "", second[512] = "";
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    if (Fantasy_Draft_Running()) {
        snprintf(first, sizeof first, "Note: During a Fantasy Draft,\nthis screen only displays UNDRAFTED players.");
        // Also catches the request without a selection, which leaves the second text empty during
        // the draft.
        if (Is_Valid_Player(t, s)) {
            char last_name[FULL_NAME_SIZE] = "", salary[32] = "";
            Get_Player_Last_Name(t, s, last_name);
            Format_Player_Salary(t, s, salary);
            // The current season counts as one of the years left, hence the -1: a start year of
            // 2000, season index 3 and 2 years left give 2004.
            int through = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX) +
                          Get_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT) - 1;
            snprintf(second, sizeof second, "%s is %d, earning %s thru %d.", last_name, Get_Player_Age(t, s), salary,
                     through);
        }
    } else if (team == NO_TEAM) {
        // The limit is in thousands, so room under $30 million is named and a larger amount gives
        // way to the payroll.
        Money_Line(first, sizeof first, user, 30000, true);
        snprintf(second, sizeof second,
                 "To view all players at one team or position,\nchoose 'Sortable Stats' from the Team Menu.");
    } else if (team >= 0 && team < FREE_AGENT_TEAM) {
        char city[TEXT_BUFFER_SIZE] = "", needs[128] = "";
        Get_Team_City_Name(city, team);
        Format_Team_Needs_Text(needs, team);
        snprintf(first, sizeof first, "%s is seeking %s...", city, needs);
        Money_Line(second, sizeof second, team, 30000, true);
    } else {
        char name[FULL_NAME_SIZE + 8] = "", salary[TEXT_BUFFER_SIZE] = "";
        Get_Player_Full_Name(t, s, name);
        Format_Number_With_Commas(Get_Player_Vital_Stat(t, s, VITAL_SALARY), salary);
        snprintf(first, sizeof first, "%s is seeking a $%s,000 salary", name, salary);
        // A tighter limit than the other lines use: the user's cap room is named only below $5
        // million.
        Money_Line(second, sizeof second, user, 5000, false);
    }
    Set_Dlg_Item_Text(dialog, FIND_INFO_1_ID, first);
    Set_Dlg_Item_Text(dialog, FIND_INFO_2_ID, second);
}

LRESULT Find_Players_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Set_Sortable_List_Kind(LIST_KIND_FIND_PLAYERS);
        Set_Dialog_Font(dialog);
        if (!App_Fonts_Loaded())
            Load_App_Fonts();
        FONT_HANDLE font = Get_App_Font(MESSAGE_FONT);
        for (int id : {FIND_BUTTON_ID, FIND_SCOUTING_ID, FIND_GO_GET_ID, FIND_EDIT_COLUMNS_ID, FIND_AUTO_SIZE_ID, HELP, DONE})
            Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)font, 1);
        Release_App_Font(font);
        // Cleared at each opening, so the first FIND sets the computer teams' depth charts again.
        Set_User_Preference(PREFERENCE_FIND_DEPTH_CHARTS_SET, 0);
        Init_Find_Players_Controls(dialog);
        Update_Find_Players_Buttons(dialog);
        // Reads the position combo, so it has to follow Init_Find_Players_Controls.
        Set_Rating_Labels(dialog);
        // Forgets the request of an earlier opening; otherwise a reused window handle could leave
        // the new texts empty.
        last_request = {nullptr, -1000, -1000};
        Show_Find_Players_Info(dialog, NO_TEAM, NO_SLOT);
        // The old contents go before the new handles are stored. Init_Listview and the column
        // calls below work on this record, so they come after control, dialog and name are set.
        memset(&find_list, 0, sizeof find_list);
        find_list.control = Get_Dlg_Item(dialog, FIND_LIST_ID);
        find_list.dialog = dialog;
        snprintf(find_list.name, sizeof find_list.name, "LV_%s-%s", "Listview", "FindPlayers");
        Init_Listview(&find_list);
        find_list.primary_sort = 0;
        Load_Listview_Columns(&find_list);
        Rebuild_Listview_Columns(&find_list);
        Clear_Listview_Selection(find_list.control);
        Set_Up_Layout(dialog);
        Center_Window(dialog, Get_Main_Window());
        return 1;
    }
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case FIND_BUTTON_ID:
            Set_Mouse_Cursor(4);
            // Done once per opening and left out while the current game is being watched. In that
            // case the flag stays 0, and the next FIND tests again.
            if (Get_User_Preference(PREFERENCE_FIND_DEPTH_CHARTS_SET) == 0 && !Is_Watched_Game(Get_Current_Game())) {
                Auto_Set_Computer_Depth_Charts(0);
                Set_User_Preference(PREFERENCE_FIND_DEPTH_CHARTS_SET, 1);
            }
            Search_Players(&find_list);
            Sort_Listview(&find_list);
            Auto_Size_Listview_Columns(find_list.control);
            Set_Mouse_Cursor(0);
            return 1;
        case FIND_SCOUTING_ID: Open_Card(dialog, true); return 1;
        case FIND_GO_GET_ID: Go_Get(dialog); return 1;
        case FIND_EDIT_COLUMNS_ID:
            Do_Dialog(dialog, STAT_COLUMN_CHOOSER_DIALOG_ID, reinterpret_cast<LPARAM>(&find_list));
            return 1;
        case FIND_AUTO_SIZE_ID: Auto_Size_Listview_Columns(find_list.control); return 1;
        case HELP: Show_Help(FIND_PLAYERS_DIALOG_ID); return 1;
        case DONE:
            // The controls must be read before End_Dialog closes the window.
            Save_Find_Players_Settings(dialog);
            End_Dialog(dialog, 1);
            return 1;
        // Escape and the close box arrive here as well, and the criteria on screen are dropped
        // without being stored.
        case CANCEL: End_Dialog(dialog, 1); return 1;
        case FIND_POSITION_ID:
            // The combo sends other codes too, such as opening and closing its list, and those
            // leave the labels alone.
            if (High_Word(wparam) == CBN_SELCHANGE)
                Set_Rating_Labels(dialog);
            return 1;
        }
        return 0;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<const NOTIFY_HEADER*>(lparam);
        // The header is a child window of the list, so its notifications are recognised by their
        // parent.
        if (!header || (header->from != find_list.control && Get_Parent(header->from) != find_list.control))
            return 0;
        switch (header->code) {
        case LVN_ITEMCHANGED:
            // Filling the rows raises the same notification; the flag keeps those from changing
            // the panel for each row.
            if (!find_list.filling) {
                int team = 0, slot = 0;
                if (Get_Listview_Selected_Player(find_list.control, &team, &slot) >= 0) {
                    Set_Mouse_Cursor(4);
                    Show_Find_Players_Info(dialog, team, slot);
                    Set_Mouse_Cursor(0);
                } else {
                    Show_Find_Players_Info(dialog, NO_TEAM, NO_SLOT);
                }
                Update_Find_Players_Buttons(dialog);
            }
            return 0;
        case NM_CLICK:
            if (!find_list.filling)
                Update_Find_Players_Buttons(dialog);
            return 0;
        case LVN_COLUMNCLICK: {
            auto* notify = reinterpret_cast<const LIST_VIEW_NOTIFY*>(lparam);
            LIST_VIEW_COLUMN column{};
            column.mask = LVCF_SUBITEM;
            // The clicked column's own sub-item is asked for, since its place on screen need not
            // match it. Sort columns count from 1, so sub-item 4 sorts by column 5.
            Send_Message(find_list.control, LVM_GETCOLUMN, static_cast<WPARAM>(notify->sub_item),
                         reinterpret_cast<LPARAM>(&column));
            Set_Listview_Sort_Column(&find_list, column.sub_item + 1);
            Sort_Listview(&find_list);
            return 0;
        }
        case NM_DBLCLK: Open_Card(dialog, false); return 0;
        case NM_RCLICK: Show_Listview_Column_Menu(&find_list); return 0;
        }
        return 0;
    }
    case WM_PAINT:
    case WM_SIZING:
    // The layout code says whether it dealt with the message; 0 leaves it to the default handling.
    case WM_EXITSIZEMOVE: return Handle_Resizable_Dialog_Message(dialog, layout, message, wparam, lparam) ? 1 : 0;
    case WM_DESTROY:
        // WM_DESTROY comes before the child windows are destroyed, so the list control can still
        // be asked for its columns.
        Save_Listview_Columns(&find_list);
        Layout_Resizable_Dialog(dialog, layout, 6);
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
