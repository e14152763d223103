// The League Editor (159). The left column holds the structure (conferences, divisions
// and their team counts) and the season's settings, the middle the game rules and the
// economy, the right the team chosen in the list. Team fields are stored when another
// team is chosen and whenever the dialog stores; league fields at Done, Refresh and
// structural changes. A changed season length, an added or erased team and an accepted
// division change make the schedule again at Done, before the season's first week; once the
// season is over they wait for the next season's set-up.
#include "dialogs/league_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialogs/find_players.h"
#include "dialogs/message_dialog.h"
#include "frontoffice/team_finance_model.h"
#include "league/cities.h"
#include "league/game_date.h"
#include "league/load_ranges.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/recomputations.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "players/college_draft.h"
#include "players/draft_setup.h"
#include "season/schedule_builder.h"
#include "season/season_driver.h"
#include "season/season_rules.h"
#include "season/team_record.h"
#include "setup/stat_dialogs.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
// Both the typing limit of the conference fields and the length read back from them:
// Save_League_Settings asks for one more than this, since the size it hands over also counts the
// closing zero. The division and team lengths below work the same way, so a text that fits its
// field is stored whole.
constexpr int CONFERENCE_TEXT_LENGTH = 15;
constexpr int DIVISION_TEXT_LENGTH = 11;
constexpr int TEAM_TEXT_LENGTH = 31;
// Only a recommendation. Save_Team_Info tells the user when a nickname is longer than this and
// stores it all the same, up to TEAM_TEXT_LENGTH.
constexpr int NICKNAME_DISPLAY_LENGTH = 13;
constexpr int MIN_SEASON_GAMES = 4;
constexpr int MAX_CASH = 1000000000;
constexpr int MAX_INFLATION = 3000;
// The item number is the week index, counted from 0: item 0 reads "Week 1" and item 16 "Week 17".
constexpr int DATE_ITEMS = 17;
constexpr int LOYALTY_ITEMS = 13;
// Steps of ten from -100 to +100: item 0 is -100, item 10 is 0 and item 20 is +100.
constexpr int PERCENT_ITEMS = 21;
constexpr int TEXT_SIZE = 512;

// The order of these texts is part of the saved data. For the lists in RULE_LISTS the item number
// itself is the stored preference, so putting a text in between would change the meaning of
// settings already stored.
const char* const KICKOFF_LOCATIONS[] = {"30-Yard Line", "35-Yard Line", "40-Yard Line"};
const char* const TOUCHBACKS[] = {"20-Yard Line", "25-Yard Line"};
const char* const EXTRA_POINT_SPOTS[] = {"2-Yard Line", "15-Yard Line", "20-Yard Line", "25-Yard Line", "30-Yard Line"};
const char* const MISSED_FIELD_GOAL_SPOTS[] = {"Kick Location", "Line of Scrimmage", "20-Yard Line"};
const char* const OVERTIME_LENGTHS[] = {"15 minutes", "10 minutes", "5 minutes"};
const char* const OVERTIME_POSSESSIONS[] = {"Coin Flip", "Home Team"};
// Shared by the regular-season list and the playoff list. The two rules that allow a tie must stay
// at items 0 and 1, because the playoff code takes any item from 2 up as a rule without ties.
const char* const OVERTIME_RULES[] = {"Sudden Death", "6-Point Threshold", "Sudden Death (no ties)",
                                      "6-Point Threshold (no ties)"};

// The rule lists stored as their item.
struct RULE_LIST {
    int control;
    int preference;
    const char* const* items;
    int count;
};
// The counts must match the arrays, as they bound both the filling and the selection. Two lists
// are left out on purpose: the overtime length is stored in minutes rather than as an item, and
// the playoff overtime accepts only items 2 and 3. Fill_League_Editor_Lists, Show_League_Settings
// and Save_League_Settings handle those two by hand.
constexpr RULE_LIST RULE_LISTS[] = {
    {LEAGUE_KICKOFF_LOCATION, PREFERENCE_KICKOFF_LOCATION, KICKOFF_LOCATIONS, 3},
    {LEAGUE_TOUCHBACK, PREFERENCE_KICKOFF_TOUCHBACK, TOUCHBACKS, 2},
    {LEAGUE_EXTRA_POINT, PREFERENCE_EXTRA_POINT_HASH, EXTRA_POINT_SPOTS, 5},
    {LEAGUE_MISSED_FIELD_GOAL, PREFERENCE_MISSED_FIELD_GOAL_SPOT, MISSED_FIELD_GOAL_SPOTS, 3},
    {LEAGUE_OVERTIME_POSSESSION, PREFERENCE_OVERTIME_POSSESSION, OVERTIME_POSSESSIONS, 2},
    {LEAGUE_OVERTIME_RULES, PREFERENCE_OVERTIME_RULES, OVERTIME_RULES, 4},
};

// Ties a percentage list to the league value it edits. Percent_Item turns the value into an item,
// and Save_League_Settings turns the item back with 10 * item - 100.
struct PERCENT_LIST {
    int control;
    int stat;
};
constexpr PERCENT_LIST PERCENT_LISTS[] = {
    {LEAGUE_SALARY_DEMANDS, UNIVERSE_STAT_DEMAND_ADJUSTMENT},
    {LEAGUE_REVENUE, UNIVERSE_STAT_REVENUE_ADJUSTMENT},
    {LEAGUE_INJURY_FREQUENCY, UNIVERSE_STAT_INJURY_FREQUENCY_ADJUSTMENT},
    {LEAGUE_INJURY_SEVERITY, UNIVERSE_STAT_INJURY_SEVERITY_ADJUSTMENT},
    {LEAGUE_DRAFT_TALENT, UNIVERSE_STAT_TALENT_ADJUSTMENT},
    {LEAGUE_PLAYER_AGING, UNIVERSE_STAT_AGING_ADJUSTMENT},
};

// The slot has a meaning only together with universe_short: when that is true it indexes the
// league's short values, otherwise the user preferences. Showing and saving both choose the getter
// or setter by it.
struct CHECK_BOX {
    int control;
    bool universe_short;
    int slot;
};
constexpr CHECK_BOX CHECK_BOXES[] = {
    {LEAGUE_TITLE_GAME, true, SHORT_TITLE_GAME},
    {LEAGUE_OVERTIME_GAMES, false, PREFERENCE_REGULAR_SEASON_OVERTIME},
    {LEAGUE_TWO_POINT, false, PREFERENCE_TWO_POINT_CONVERSIONS},
    {LEAGUE_REAL_SCHEDULES, false, PREFERENCE_REAL_SCHEDULES},
};

// The league's fields enabled in Commissioner Mode (the team's fields follow the team, in
// Show_Team_Info).
constexpr int COMMISSIONER_CONTROLS[] = {
    LEAGUE_CONFERENCE_0, LEAGUE_CONFERENCE_1, 1303, 1304, 1305, 1309, 1310, 1311, 1318, 1319, LEAGUE_TITLE_GAME,
    LEAGUE_SALARY_CAP, LEAGUE_START_YEAR, LEAGUE_CURRENT_DATE, LEAGUE_OVERTIME_GAMES, LEAGUE_TWO_POINT,
    LEAGUE_KICKOFF_LOCATION, LEAGUE_TOUCHBACK, LEAGUE_EXTRA_POINT, LEAGUE_MISSED_FIELD_GOAL, LEAGUE_OVERTIME_LENGTH,
    LEAGUE_OVERTIME_POSSESSION, LEAGUE_OVERTIME_RULES, LEAGUE_PLAYOFF_OVERTIME, LEAGUE_INFLATION, LEAGUE_SALARY_DEMANDS,
    LEAGUE_REVENUE, LEAGUE_INJURY_FREQUENCY, LEAGUE_INJURY_SEVERITY, LEAGUE_DRAFT_TALENT, LEAGUE_PLAYER_AGING,
    LEAGUE_REAL_SCHEDULES};
// The team's own fields: empty and disabled when the league has no team.
constexpr int TEAM_FIELDS[] = {LEAGUE_TEAM_HOME,     LEAGUE_TEAM_NICKNAME, LEAGUE_TEAM_ABBREVIATION, LEAGUE_TEAM_CITY,
                               LEAGUE_TEAM_DIVISION, LEAGUE_TEAM_LOYALTY,  LEAGUE_TEAM_CASH,         LEAGUE_TEAM_WINS,
                               LEAGUE_TEAM_LOSSES,   LEAGUE_TEAM_HUMAN,    LEAGUE_TEAM_COMPUTER,     LEAGUE_TEAM_GM_NAME};

// Raised by a changed season length, an added or erased team and an accepted division change, and
// read at Done. It is lowered when the dialog opens and after a successful Done, so a refused Done
// keeps the request for the next try.
bool schedule_rebuild = false;

// ---- The template ----------------------------------------------------------------------
constexpr unsigned LIST = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr unsigned EDIT = ES_AUTOHSCROLL | WS_TABSTOP;
constexpr unsigned NUMBER = ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP;
constexpr short COLUMN_A = 8, COLUMN_B = 190, COLUMN_C = 428;
constexpr short ROW = 15;

#define LABEL(caption, x, y, w) {-1, CONTROL_STATIC_TEXT, caption, (short)(x), (short)((y) + 2), (short)(w), 9, 0}
// A combo box gets a height of 120 because that figure includes its dropped-down list; the closed
// box takes its own height. Other fields are 12 high, which leaves a gap of 3 within a ROW of 15.
#define FIELD(id, type, x, y, w, style) \
    {(id), (type), "", (short)(x), (short)(y), (short)(w), (type) == CONTROL_COMBO_BOX ? 120 : 12, (style)}
// A label and its field on one row of a column: label width lw, field width fw.
#define ROW_OF(id, caption, type, x, y, lw, fw, style) LABEL(caption, (x) + 6, y, lw), FIELD(id, type, (x) + 6 + (lw), y, fw, style)
// Expands to two items, the name field and the text for the team count beside it. The same n picks
// both ids, so name and count belong to one division.
#define DIVISION_ROW(n, y) \
    FIELD(LEAGUE_DIVISION_NAME_IDS[n], CONTROL_EDIT, COLUMN_A + 18, y, 70, EDIT), \
        {LEAGUE_DIVISION_COUNT_IDS[n], CONTROL_STATIC_TEXT, "", COLUMN_A + 94, (short)((y) + 2), 70, 9, SS_NOPREFIX}
// The second argument is the conference's first division number, 0 or 4, as a conference owns four
// divisions in a row. A block takes five rows: started at 16, its last row stands at 76 and ends
// at 88, clear of the second block at 96.
#define CONFERENCE_BLOCK(id, first, y)                                                                         \
    LABEL("Conference:", COLUMN_A + 6, y, 50), FIELD(id, CONTROL_EDIT, COLUMN_A + 58, y, 60, EDIT),           \
        DIVISION_ROW(first, (y) + ROW), DIVISION_ROW((first) + 1, (y) + 2 * ROW),                              \
        DIVISION_ROW((first) + 2, (y) + 3 * ROW), DIVISION_ROW((first) + 3, (y) + 4 * ROW)

const DIALOG_ITEM LEAGUE_EDITOR_ITEMS[] = {
    // Structure and season.
    {-1, CONTROL_GROUP_BOX, "League Structure", COLUMN_A, 4, 174, 172, 0},
    CONFERENCE_BLOCK(LEAGUE_CONFERENCE_0, 0, 16),
    CONFERENCE_BLOCK(LEAGUE_CONFERENCE_1, 4, 96),
    {-1, CONTROL_GROUP_BOX, "Season", COLUMN_A, 180, 174, 118, 0},
    ROW_OF(LEAGUE_SEASON_GAMES, "Season Games:", CONTROL_EDIT, COLUMN_A, 192, 96, 40, NUMBER),
    ROW_OF(LEAGUE_WILD_CARDS, "Wild Card Teams:", CONTROL_EDIT, COLUMN_A, 192 + ROW, 96, 40, NUMBER),
    ROW_OF(LEAGUE_CURRENT_DATE, "Current Date:", CONTROL_COMBO_BOX, COLUMN_A, 192 + 2 * ROW, 96, 60, LIST),
    {LEAGUE_TITLE_GAME, CONTROL_CHECK_BOX, "Super Bowl", COLUMN_A + 6, 240, 160, 10, WS_TABSTOP},
    {LEAGUE_OVERTIME_GAMES, CONTROL_CHECK_BOX, "Overtime Games", COLUMN_A + 6, 253, 160, 10, WS_TABSTOP},
    {LEAGUE_TWO_POINT, CONTROL_CHECK_BOX, "2-Point Conversions", COLUMN_A + 6, 266, 160, 10, WS_TABSTOP},
    {LEAGUE_REAL_SCHEDULES, CONTROL_CHECK_BOX, "Use Real Schedules (2001 and later)", COLUMN_A + 6, 279, 164, 10,
     WS_TABSTOP},

    // Game rules and economy.
    {-1, CONTROL_GROUP_BOX, "Game Rules", COLUMN_B, 4, 230, 130, 0},
    ROW_OF(LEAGUE_KICKOFF_LOCATION, "Kickoff Location:", CONTROL_COMBO_BOX, COLUMN_B, 16, 106, 112, LIST),
    ROW_OF(LEAGUE_TOUCHBACK, "Touchbacks on Kickoff:", CONTROL_COMBO_BOX, COLUMN_B, 16 + ROW, 106, 112, LIST),
    ROW_OF(LEAGUE_EXTRA_POINT, "Extra Point Hash Mark:", CONTROL_COMBO_BOX, COLUMN_B, 16 + 2 * ROW, 106, 112, LIST),
    ROW_OF(LEAGUE_MISSED_FIELD_GOAL, "Spot After Missed Field Goal:", CONTROL_COMBO_BOX, COLUMN_B, 16 + 3 * ROW, 106,
           112, LIST),
    ROW_OF(LEAGUE_OVERTIME_LENGTH, "Overtime Period Length:", CONTROL_COMBO_BOX, COLUMN_B, 16 + 4 * ROW, 106, 112, LIST),
    ROW_OF(LEAGUE_OVERTIME_POSSESSION, "Overtime Possession:", CONTROL_COMBO_BOX, COLUMN_B, 16 + 5 * ROW, 106, 112,
           LIST),
    ROW_OF(LEAGUE_OVERTIME_RULES, "Overtime Rules:", CONTROL_COMBO_BOX, COLUMN_B, 16 + 6 * ROW, 106, 112, LIST),
    ROW_OF(LEAGUE_PLAYOFF_OVERTIME, "Playoff Overtime:", CONTROL_COMBO_BOX, COLUMN_B, 16 + 7 * ROW, 106, 112, LIST),
    {-1, CONTROL_GROUP_BOX, "Economy and Simulation", COLUMN_B, 138, 230, 160, 0},
    ROW_OF(LEAGUE_SALARY_CAP, "Salary Cap (0 = no cap):", CONTROL_EDIT, COLUMN_B, 150, 106, 112, NUMBER),
    {-1, CONTROL_STATIC_TEXT, "Inflation Factor: (2019 Season = '1000')", COLUMN_B + 6, 167, 104, 18, 0},
    FIELD(LEAGUE_INFLATION, CONTROL_EDIT, COLUMN_B + 112, 167, 50, NUMBER),
    ROW_OF(LEAGUE_START_YEAR, "Start Year:", CONTROL_EDIT, COLUMN_B, 189, 106, 50, NUMBER),
    ROW_OF(LEAGUE_SALARY_DEMANDS, "Salary Demands:", CONTROL_COMBO_BOX, COLUMN_B, 204, 106, 60, LIST),
    ROW_OF(LEAGUE_REVENUE, "League Revenue:", CONTROL_COMBO_BOX, COLUMN_B, 204 + ROW, 106, 60, LIST),
    ROW_OF(LEAGUE_INJURY_FREQUENCY, "Injury Frequency:", CONTROL_COMBO_BOX, COLUMN_B, 204 + 2 * ROW, 106, 60, LIST),
    ROW_OF(LEAGUE_INJURY_SEVERITY, "Injury Severity:", CONTROL_COMBO_BOX, COLUMN_B, 204 + 3 * ROW, 106, 60, LIST),
    ROW_OF(LEAGUE_DRAFT_TALENT, "Draft Talent:", CONTROL_COMBO_BOX, COLUMN_B, 204 + 4 * ROW, 106, 60, LIST),
    ROW_OF(LEAGUE_PLAYER_AGING, "Player Aging:", CONTROL_COMBO_BOX, COLUMN_B, 204 + 5 * ROW, 106, 60, LIST),

    // The team.
    {-1, CONTROL_GROUP_BOX, "Team", COLUMN_C, 4, 196, 276, 0},
    {TEAM_SELECTOR_ID, CONTROL_COMBO_BOX, "", COLUMN_C + 6, 16, 184, 160,
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    ROW_OF(LEAGUE_TEAM_HOME, "Home:", CONTROL_EDIT, COLUMN_C, 36, 84, 100, EDIT),
    ROW_OF(LEAGUE_TEAM_NICKNAME, "Nickname:", CONTROL_EDIT, COLUMN_C, 36 + ROW, 84, 100, EDIT),
    ROW_OF(LEAGUE_TEAM_ABBREVIATION, "3-Letter Abbreviation:", CONTROL_EDIT, COLUMN_C, 36 + 2 * ROW, 84, 40, EDIT),
    ROW_OF(LEAGUE_TEAM_CITY, "Home City:", CONTROL_COMBO_BOX, COLUMN_C, 36 + 3 * ROW, 84, 100, LIST),
    ROW_OF(LEAGUE_TEAM_DIVISION, "Division:", CONTROL_COMBO_BOX, COLUMN_C, 36 + 4 * ROW, 84, 100, LIST),
    ROW_OF(LEAGUE_TEAM_LOYALTY, "Fan Loyalty:", CONTROL_COMBO_BOX, COLUMN_C, 36 + 5 * ROW, 84, 40, LIST),
    ROW_OF(LEAGUE_TEAM_CASH, "Cash:", CONTROL_EDIT, COLUMN_C, 36 + 6 * ROW, 84, 100, NUMBER),
    ROW_OF(LEAGUE_TEAM_WINS, "Wins:", CONTROL_EDIT, COLUMN_C, 36 + 7 * ROW, 84, 30, NUMBER),
    ROW_OF(LEAGUE_TEAM_LOSSES, "Losses:", CONTROL_EDIT, COLUMN_C, 36 + 8 * ROW, 84, 30, NUMBER),
    {LEAGUE_TEAM_HUMAN, CONTROL_RADIO_BUTTON, "Human", COLUMN_C + 90, 36 + 9 * ROW + 1, 46, 10, WS_GROUP | WS_TABSTOP},
    {LEAGUE_TEAM_COMPUTER, CONTROL_RADIO_BUTTON, "Computer", COLUMN_C + 138, 36 + 9 * ROW + 1, 52, 10, 0},
    ROW_OF(LEAGUE_TEAM_GM_NAME, "GM Name:", CONTROL_EDIT, COLUMN_C, 36 + 10 * ROW, 84, 100, EDIT),
    {LEAGUE_ERASE_TEAM, CONTROL_PUSH_BUTTON, "&Erase This Team", COLUMN_C + 6, 212, 90, 14, WS_TABSTOP},
    {LEAGUE_ADD_TEAM, CONTROL_PUSH_BUTTON, "&Add a New Team", COLUMN_C + 100, 212, 90, 14, WS_TABSTOP},
    {LEAGUE_ALL_HUMAN, CONTROL_PUSH_BUTTON, "&All Human", COLUMN_C + 6, 230, 90, 14, WS_TABSTOP},
    {LEAGUE_ALL_CPU, CONTROL_PUSH_BUTTON, "&All CPU", COLUMN_C + 100, 230, 90, 14, WS_TABSTOP},

    {LEAGUE_REFRESH, CONTROL_PUSH_BUTTON, "&Refresh", COLUMN_C + 6, 284, 58, 14, WS_TABSTOP},
    {LEAGUE_HELP, CONTROL_PUSH_BUTTON, "&Help", COLUMN_C + 69, 284, 58, 14, WS_TABSTOP},
    {LEAGUE_DONE, CONTROL_DEFAULT_BUTTON, "&Done", COLUMN_C + 132, 284, 58, 14, WS_TABSTOP},
};
#undef CONFERENCE_BLOCK
#undef DIVISION_ROW
#undef ROW_OF
#undef FIELD
#undef LABEL

// ---- Small helpers ---------------------------------------------------------------------
bool Commissioner_Mode() { return Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0; }

// The time in which teams, divisions and the season length may change: after the season's end or
// while the week index is still 0. Apply_League_Enabling, Show_Team_Info and Enable_Team_Add_Erase
// all lock their fields by it.
bool Between_Seasons() { return Season_Is_Over() || Get_Week_Index() == 0; }

void Enable(WINDOW_HANDLE dialog, int id, bool enabled) { Enable_Window(Get_Dlg_Item(dialog, id), enabled); }

// The list is emptied first, so filling it again does not double its items.
void Fill_Combo(WINDOW_HANDLE dialog, int id, const char* const* items, int count) {
    Send_Dlg_Item_Message(dialog, id, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i)
        Send_Dlg_Item_Message(dialog, id, CB_ADDSTRING, 0, (LPARAM)items[i]);
}

// Gives -1 when nothing is chosen. Callers test for that before they store the item.
int Selected(WINDOW_HANDLE dialog, int id) { return (int)Send_Dlg_Item_Message(dialog, id, CB_GETCURSEL, 0, 0); }

// A value outside the list selects the nearest end: 7 in a list of 3 chooses item 2. The count
// must be at least 1, since std::clamp is undefined when its upper bound is below its lower one.
void Select(WINDOW_HANDLE dialog, int id, int item, int count) {
    Send_Dlg_Item_Message(dialog, id, CB_SETCURSEL, (WPARAM)std::clamp(item, 0, count - 1), 0);
}

// The leading number of the text (blanks before it passed over), "$" and "," left out; no
// number reads 0, and a number beyond the 32-bit range reads as its end.
int Read_Number(WINDOW_HANDLE dialog, int id) {
    char text[64] = "", digits[64] = "";
    Get_Dlg_Item_Text(dialog, id, text, (int)sizeof text);
    int n = 0;
    const char* start = text;
    while (*start == ' ' || *start == '\t')
        ++start;
    // Drops the signs wherever they stand and copies the rest, a minus included, so "$1,250,000"
    // becomes "1250000" and "-$5,000" becomes "-5000". The bound keeps one place free for the
    // closing zero.
    for (const char* p = start; *p && n < (int)sizeof digits - 1; ++p)
        if (*p != '$' && *p != ',')
            digits[n++] = *p;
    digits[n] = '\0';
    return Read_Typed_Number(digits);
}

// The text may hold a dollar sign and commas; Read_Number passes over both, so the amount can be
// read back from the same field.
void Show_Money(WINDOW_HANDLE dialog, int id, int dollars) {
    char text[TEXT_BUFFER_SIZE];
    Format_Dollars_With_Commas(dollars, text);
    Set_Dlg_Item_Text(dialog, id, text);
}

void Show_Commas(WINDOW_HANDLE dialog, int id, int value) {
    char text[32];
    Format_Number_With_Commas(value, text);
    Set_Dlg_Item_Text(dialog, id, text);
}

// The viewed team when it is a team of the league; -1 for a league without one.
int Edited_Team() {
    int team = Get_Viewed_Team();
    return Is_Active_Team(team) ? team : -1;
}

// The season of the team record shown: the one just played while the college draft runs.
int Record_Season() {
    int season = Get_User_Preference(PREFERENCE_SEASON_INDEX);
    // With season index 3 and the draft running, the record is that of season 2. At index 0 there
    // is no earlier season, so 0 is kept instead of -1. Showing and saving both ask here, so wins
    // and losses go back to the season they came from.
    return College_Draft_In_Progress() && season > 0 ? season - 1 : season;
}

// The reverse of the 10 * item - 100 used on saving: -30 gives item 7, and 7 gives -30 again. A
// value between two steps shows the lower one, as 25 gives item 12, which is saved as 20. Values
// beyond the ends show the end item.
int Percent_Item(int value) { return std::clamp((value + 100) / 10, 0, PERCENT_ITEMS - 1); }

void Fill_Division_List(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, LEAGUE_TEAM_DIVISION, CB_RESETCONTENT, 0, 0);
    // All eight divisions get an item, empty ones too, because the item number is taken as the
    // division number in Change_Division. Leaving one out would shift the ones after it.
    for (int division = 0; division < 8; ++division) {
        char name[DIVISION_NAME_SIZE + 16];
        Get_Division_Name(division, name);
        // A division without a name is shown by its place, so that it can be chosen.
        if (!name[0])
            std::snprintf(name, sizeof name, "(Division %d)", division + 1);
        Send_Dlg_Item_Message(dialog, LEAGUE_TEAM_DIVISION, CB_ADDSTRING, 0, (LPARAM)name);
    }
    // Emptying the list also lost its selection, so the edited team's division is chosen again.
    // Without a team the list stays without a choice.
    int team = Edited_Team();
    if (team >= 0)
        Select(dialog, LEAGUE_TEAM_DIVISION, Get_Team_Stat(team, TEAM_DIVISION), 8);
}

void Fill_Date_List(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, LEAGUE_CURRENT_DATE, CB_RESETCONTENT, 0, 0);
    for (int week = 1; week <= DATE_ITEMS; ++week) {
        char text[16];
        std::snprintf(text, sizeof text, "Week %d", week);
        Send_Dlg_Item_Message(dialog, LEAGUE_CURRENT_DATE, CB_ADDSTRING, 0, (LPARAM)text);
    }
    // Week indexes past the list, such as 20, show as its last item, "Week 17". That is display
    // alone: the date is stored only when the user picks an item.
    Select(dialog, LEAGUE_CURRENT_DATE, std::min(Get_Week_Index(), DATE_ITEMS - 1), DATE_ITEMS);
}

// Whether any conference has the three or four divisions that leave a choice of wild cards.
bool Wild_Cards_Chosen() {
    for (int conference = 0; conference < NUMBER_OF_CONFERENCES; ++conference)
        if (Count_League_Divisions(conference) > 2)
            return true;
    return false;
}

// The conferences with teams, and the lowest and highest wild-card counts their division
// counts allow (0 and 0 when no conference has teams).
void Wild_Card_Range(int* low, int* high) {
    *low = 1000;
    *high = 0;
    // Takes the widest span over the conferences: the smallest minimum and the largest maximum.
    // Ranges of 1 to 3 and 2 to 6 would give 1 to 6. Save_League_Settings is stricter and holds
    // the number to one conference after another.
    for (int conference = 0; conference < NUMBER_OF_CONFERENCES; ++conference) {
        int divisions = Count_League_Divisions(conference);
        if (divisions == 0)
            continue;
        *low = std::min(*low, Get_Min_Wild_Card_Teams(divisions));
        *high = std::max(*high, Get_Max_Wild_Card_Teams(divisions));
    }
    // When no conference was counted, the starting values 1000 and 0 are still there. They must
    // not reach std::clamp, which needs a low bound no higher than the high one.
    if (*low > *high)
        *low = *high = 0;
}

// The enabling of the league's fields (the team's are Show_Team_Info's).
void Apply_League_Enabling(WINDOW_HANDLE dialog) {
    bool c = Commissioner_Mode();
    for (int id : COMMISSIONER_CONTROLS)
        Enable(dialog, id, c);
    // The season length needs more than Commissioner Mode, as a change makes the schedule again
    // and so must not happen in the middle of a season.
    Enable(dialog, LEAGUE_SEASON_GAMES, c && Between_Seasons());
    // Wild cards stay open longer than the season length, up to the first playoff week, since they
    // do not touch the schedule of the regular season. They also need a conference with more than
    // two divisions.
    bool before_playoffs = Season_Is_Over() || Get_Week_Index() < Get_First_Playoff_Week();
    Enable(dialog, LEAGUE_WILD_CARDS, c && before_playoffs && Wild_Cards_Chosen());
}

bool Confirmed(const char* caption, const char* text) {
    return Message_Box(text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
}  // namespace

// The width follows from the right-hand column: it starts at 428, its group box is 196 wide and 8
// is left as margin, giving 632. The item count comes from the array, so a new control needs no
// change here.
const DIALOG_TEMPLATE LEAGUE_EDITOR_TEMPLATE = {
    LEAGUE_EDITOR_DIALOG_ID, "League Editor", COLUMN_C + 196 + 8, 306, nullptr, 0,
    WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, LEAGUE_EDITOR_ITEMS,
    (int)(sizeof LEAGUE_EDITOR_ITEMS / sizeof LEAGUE_EDITOR_ITEMS[0])};

// Gives one score to stand for a whole grade: item 0 becomes 531 and item 12 becomes 1239.
// Save_Team_Info uses it only when the grade was changed.
int Loyalty_Score_Of_Item(int item) { return 59 * (item + 9); }

bool League_Editor_Rebuilds_Schedule() { return schedule_rebuild; }

// Fills the choices and sets the typing limits. It must run before Show_League_Settings and
// Show_Team_Info, because an item can be selected only once it is in its list.
void Fill_League_Editor_Lists(WINDOW_HANDLE dialog) {
    for (const RULE_LIST& list : RULE_LISTS)
        Fill_Combo(dialog, list.control, list.items, list.count);
    Fill_Combo(dialog, LEAGUE_PLAYOFF_OVERTIME, OVERTIME_RULES, 4);
    Fill_Combo(dialog, LEAGUE_OVERTIME_LENGTH, OVERTIME_LENGTHS, 3);
    Fill_Grade_Combo(Get_Dlg_Item(dialog, LEAGUE_TEAM_LOYALTY));
    for (const PERCENT_LIST& list : PERCENT_LISTS)
        Fill_Percent_Combo(Get_Dlg_Item(dialog, list.control));
    Send_Dlg_Item_Message(dialog, LEAGUE_TEAM_CITY, CB_RESETCONTENT, 0, 0);
    // Cities are added in index order without gaps, as the chosen item is stored directly as the
    // team's city.
    for (int city = 0; city < Count_Cities(); ++city) {
        char name[CITY_NAME_SIZE];
        Get_City_Name(city, name);
        Send_Dlg_Item_Message(dialog, LEAGUE_TEAM_CITY, CB_ADDSTRING, 0, (LPARAM)name);
    }
    Fill_Division_List(dialog);
    Fill_Date_List(dialog);
    for (int id : {LEAGUE_CONFERENCE_0, LEAGUE_CONFERENCE_1})
        Send_Dlg_Item_Message(dialog, id, EM_LIMITTEXT, CONFERENCE_TEXT_LENGTH, 0);
    for (int id : LEAGUE_DIVISION_NAME_IDS)
        Send_Dlg_Item_Message(dialog, id, EM_LIMITTEXT, DIVISION_TEXT_LENGTH, 0);
    for (int id : {LEAGUE_TEAM_HOME, LEAGUE_TEAM_NICKNAME, LEAGUE_TEAM_ABBREVIATION, LEAGUE_TEAM_GM_NAME})
        Send_Dlg_Item_Message(dialog, id, EM_LIMITTEXT, TEAM_TEXT_LENGTH, 0);
}

// Fills the league's fields from the stored values, but is not a pure display: a season length
// above the maximum and a wild-card count the divisions do not allow are corrected in the league
// itself. Validate_League_Structure relies on this after it has moved divisions.
void Show_League_Settings(WINDOW_HANDLE dialog) {
    char text[CONFERENCE_NAME_SIZE];
    Get_League_Name(0, text);
    Set_Dlg_Item_Text(dialog, LEAGUE_CONFERENCE_0, text);
    Get_League_Name(1, text);
    Set_Dlg_Item_Text(dialog, LEAGUE_CONFERENCE_1, text);
    for (int division = 0; division < 8; ++division) {
        Get_Division_Name(division, text);
        Set_Dlg_Item_Text(dialog, LEAGUE_DIVISION_NAME_IDS[division], text);
    }
    // Corrected before it is shown, so that field and stored value agree and the next save does
    // not take the difference for a change that needs a new schedule.
    if (Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON) > MAX_GAMES_PER_SEASON)
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, MAX_GAMES_PER_SEASON);
    Show_Commas(dialog, LEAGUE_SEASON_GAMES, Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON));
    for (const CHECK_BOX& box : CHECK_BOXES) {
        int value = box.universe_short ? Get_Universe_Short(box.slot) : Get_User_Preference(box.slot);
        Check_Dlg_Button(dialog, box.control, value ? BST_CHECKED : 0);
    }
    // The stored count may no longer fit after teams or divisions have changed, so it is brought
    // into range and written back. Where no conference has more than two divisions there is
    // nothing to choose, and 0 is stored.
    if (Wild_Cards_Chosen()) {
        int low = 0, high = 0;
        Wild_Card_Range(&low, &high);
        int wild_cards = std::clamp(Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS), low, high);
        Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, wild_cards);
        Set_Dlg_Item_Int(dialog, LEAGUE_WILD_CARDS, wild_cards, true);
    } else {
        Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, 0);
        Set_Dlg_Item_Text(dialog, LEAGUE_WILD_CARDS, "0");
        Enable(dialog, LEAGUE_WILD_CARDS, false);
    }
    Show_Money(dialog, LEAGUE_SALARY_CAP, Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP));
    Set_Dlg_Item_Int(dialog, LEAGUE_INFLATION, Get_Universe_Stat(UNIVERSE_STAT_INFLATION), true);
    Set_Dlg_Item_Int(dialog, LEAGUE_START_YEAR, Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), true);
    for (const PERCENT_LIST& list : PERCENT_LISTS)
        Select(dialog, list.control, Percent_Item(Get_Universe_Stat(list.stat)), PERCENT_ITEMS);
    for (const RULE_LIST& list : RULE_LISTS)
        Select(dialog, list.control, Get_User_Preference(list.preference), list.count);
    // The playoff rule must be one without ties, so a stored 0 or 1 shows as item 2, "Sudden Death
    // (no ties)".
    Select(dialog, LEAGUE_PLAYOFF_OVERTIME, std::max(Get_User_Preference(PREFERENCE_PLAYOFF_OVERTIME), 2), 4);
    // Minutes to item: 15 gives 0, 10 gives 1 and 5 gives 2. Save_League_Settings goes back with 5
    // * (3 - item).
    Select(dialog, LEAGUE_OVERTIME_LENGTH, (15 - Get_User_Preference(PREFERENCE_OVERTIME_MINUTES)) / 5, 3);
}

// Stores all league fields and never refuses. An entry out of range is corrected with a message,
// and the corrected figure goes back into its field, since this runs at Refresh, at structural
// changes and again at Done and would otherwise repeat the message. Disabled fields are read as
// well, so Show_League_Settings must have filled them beforehand.
void Save_League_Settings(WINDOW_HANDLE dialog) {
    char text[64];
    Get_Dlg_Item_Text(dialog, LEAGUE_CONFERENCE_0, text, CONFERENCE_TEXT_LENGTH + 1);
    Set_League_Abbreviation(0, text);
    Get_Dlg_Item_Text(dialog, LEAGUE_CONFERENCE_1, text, CONFERENCE_TEXT_LENGTH + 1);
    Set_League_Abbreviation(1, text);
    for (int division = 0; division < 8; ++division) {
        Get_Dlg_Item_Text(dialog, LEAGUE_DIVISION_NAME_IDS[division], text, DIVISION_TEXT_LENGTH + 1);
        Set_Division_Name(division, text);
    }

    // Season games: an even number from 4 to 16.
    int games = Read_Number(dialog, LEAGUE_SEASON_GAMES);
    // Clearing the lowest bit makes the number even by rounding down: 7 becomes 6 and 15 becomes
    // 14. Clamping comes first, and as both bounds are even the result cannot fall below the
    // minimum: 3 becomes 4, and 20 becomes 16. The messages below test the typed number, so one
    // entry brings at most one of them.
    int used = std::clamp(games, MIN_SEASON_GAMES, MAX_GAMES_PER_SEASON) & ~1;
    if (games < MIN_SEASON_GAMES)
        Message_Box_Printf("Invalid Entry",
                           "The schedule must have at least %d games per team.\n\n'Games per season' has been set to %d.",
                           MIN_SEASON_GAMES, used);
    else if (games > MAX_GAMES_PER_SEASON)
        Message_Box_Printf(
            "Invalid Entry",
            "The schedule must have no more than %d games per team.\n\n'Games per season' has been set to %d.",
            MAX_GAMES_PER_SEASON, used);
    else if (games != used)
        Message_Box_Printf("Invalid Entry",
                           "The number of games per season must be even.\n\n'Games per season' has been set to %d.",
                           used);
    if (Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON) > MAX_GAMES_PER_SEASON)
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, MAX_GAMES_PER_SEASON);
    // Compared with the stored length so that saving the same number again asks for no new
    // schedule. The flag is only raised here; a rebuild wanted for another reason stays wanted.
    if (used != Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON)) {
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, used);
        schedule_rebuild = true;
    }
    Show_Commas(dialog, LEAGUE_SEASON_GAMES, used);

    for (const CHECK_BOX& box : CHECK_BOXES) {
        int value = Is_Dlg_Button_Checked(dialog, box.control) == BST_CHECKED ? 1 : 0;
        if (box.universe_short)
            Set_Universe_Short(box.slot, value);
        else
            Set_User_Preference(box.slot, value);
    }

    // Wild cards, within the bounds of every conference in turn.
    int wild_cards = Read_Number(dialog, LEAGUE_WILD_CARDS);
    // The number one conference leaves is what the next one checks. A typed 9 with a maximum of 3
    // in the first conference becomes 3, and if the second needs at least 4 it ends as 4.
    for (int conference = 0; conference < NUMBER_OF_CONFERENCES; ++conference) {
        int divisions = Count_League_Divisions(conference);
        if (divisions == 0)
            continue;
        int low = Get_Min_Wild_Card_Teams(divisions), high = Get_Max_Wild_Card_Teams(divisions);
        if (wild_cards < low) {
            Message_Box_Printf("Invalid Entry", "Conferences with %d division%s must have at least %d wild card team%s.",
                               divisions, divisions > 1 ? "s" : "", low, low > 1 ? "s" : "");
            wild_cards = low;
        } else if (wild_cards > high) {
            Message_Box_Printf("Invalid Entry", "Conferences with %d division%s cannot have more than %d wild card team%s.",
                               divisions, divisions > 1 ? "s" : "", high, high > 1 ? "s" : "");
            wild_cards = high;
        }
    }
    Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, wild_cards);
    Set_Dlg_Item_Int(dialog, LEAGUE_WILD_CARDS, wild_cards, true);

    // Salary cap: 0 for none, otherwise held to the caps a league can have.
    int cap = Read_Number(dialog, LEAGUE_SALARY_CAP);
    // 0 must pass before the lower bound is tested, because it means no cap. Read_Number also
    // gives 0 for a field without a number, so an emptied field switches the cap off. A negative
    // entry is raised to the minimum.
    if (cap != 0 && (cap < MIN_SALARY_CAP || cap > MAX_SALARY_CAP)) {
        int held = cap < MIN_SALARY_CAP ? MIN_SALARY_CAP : MAX_SALARY_CAP;
        char limit[TEXT_BUFFER_SIZE];
        Format_Dollars_With_Commas(held, limit);
        if (cap < MIN_SALARY_CAP)
            Message_Box_Printf("Invalid Entry",
                               "The salary cap must be at least %s (or 0 for no cap).\n\n'Salary Cap' has been set "
                               "to %s.",
                               limit, limit);
        else
            Message_Box_Printf("Invalid Entry",
                               "The salary cap cannot be more than %s.\n\n'Salary Cap' has been set to %s.", limit,
                               limit);
        cap = held;
        Show_Money(dialog, LEAGUE_SALARY_CAP, cap);
    }
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, cap);
    // Stored before the start year is looked at: an accepted new year works the factor out afresh
    // and so has the last word over what was typed here.
    int inflation = Read_Number(dialog, LEAGUE_INFLATION);
    if (inflation > MAX_INFLATION) {
        Message_Box_Printf("Inflation Ratio", "Inflation Factor cannot be higher than %d. It is being set to %d.",
                           MAX_INFLATION, MAX_INFLATION);
        inflation = MAX_INFLATION;
        Set_Dlg_Item_Int(dialog, LEAGUE_INFLATION, inflation, true);
    }
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, inflation);

    // Start year: a new one must be one whose hundred seasons the league's dates can hold
    // (see MIN_START_YEAR), and is confirmed, as it restarts the league's seasons.
    int year = Read_Number(dialog, LEAGUE_START_YEAR);
    int stored_year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    if (year != stored_year) {
        bool allowed = year >= MIN_START_YEAR && year <= MAX_START_YEAR;
        if (!allowed)
            Message_Box_Printf("Invalid Entry",
                               "The start year must be between %d and %d.\n\n'Start Year' has been left at %d.",
                               MIN_START_YEAR, MAX_START_YEAR, stored_year);
        // The test of the year comes first in the condition, so a year out of range brings its
        // message and no question after it.
        if (allowed && Message_Box("Editing the Start Year is a method to create custom databases. This will reset "
                                   "any seasons already simulated. OK?",
                                   "Start Year", MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
            Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
            // The new factor has to reach the field too, as done below. Otherwise the old number
            // would still stand there, and the next save would read it and put it back over the
            // new one.
            Set_Inflation_Factor_From_Cap();
            Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
            Set_Dlg_Item_Int(dialog, LEAGUE_INFLATION, Get_Universe_Stat(UNIVERSE_STAT_INFLATION), true);
        } else {
            // Kept: the field shows the stored year again, so neither the refusal nor the
            // question comes twice.
            Set_Dlg_Item_Int(dialog, LEAGUE_START_YEAR, stored_year, true);
        }
    }

    for (const PERCENT_LIST& list : PERCENT_LISTS) {
        // A list without a choice gives -1, which the formula would turn into -110; the stored
        // value is kept instead. The rule lists below are guarded for the same reason.
        int item = Selected(dialog, list.control);
        if (item >= 0)
            Set_Universe_Stat(list.stat, 10 * item - 100);
    }
    for (const RULE_LIST& list : RULE_LISTS) {
        int item = Selected(dialog, list.control);
        if (item >= 0)
            Set_User_Preference(list.preference, item);
    }
    int item = Selected(dialog, LEAGUE_PLAYOFF_OVERTIME);
    // Items 0 and 1 allow a tie and are never stored for the playoffs; this test also covers a
    // list without a choice.
    if (item >= 2)
        Set_User_Preference(PREFERENCE_PLAYOFF_OVERTIME, item);
    item = Selected(dialog, LEAGUE_OVERTIME_LENGTH);
    if (item >= 0)
        Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, 5 * (3 - item));
}

// Fills the right-hand column from the viewed team and decides which of its fields are open. Call
// it after the viewed team or its data has changed. It overwrites whatever is typed, so text worth
// keeping must go through Save_Team_Info first.
void Show_Team_Info(WINDOW_HANDLE dialog) {
    int team = Edited_Team();
    if (team < 0) {
        for (int id : {LEAGUE_TEAM_HOME, LEAGUE_TEAM_NICKNAME, LEAGUE_TEAM_ABBREVIATION, LEAGUE_TEAM_CASH,
                       LEAGUE_TEAM_WINS, LEAGUE_TEAM_LOSSES, LEAGUE_TEAM_GM_NAME})
            Set_Dlg_Item_Text(dialog, id, "");
        for (int id : {LEAGUE_TEAM_CITY, LEAGUE_TEAM_DIVISION, LEAGUE_TEAM_LOYALTY})
            Send_Dlg_Item_Message(dialog, id, CB_SETCURSEL, (WPARAM)-1, 0);
        Check_Dlg_Button(dialog, LEAGUE_TEAM_HUMAN, 0);
        Check_Dlg_Button(dialog, LEAGUE_TEAM_COMPUTER, 0);
        for (int id : TEAM_FIELDS)
            Enable(dialog, id, false);
        return;
    }
    char text[TEXT_BUFFER_SIZE];
    const std::pair<int, int> strings[] = {{LEAGUE_TEAM_HOME, TEAM_LOCATION},
                                           {LEAGUE_TEAM_NICKNAME, TEAM_NICKNAME},
                                           {LEAGUE_TEAM_ABBREVIATION, TEAM_ABBREVIATION},
                                           {LEAGUE_TEAM_GM_NAME, TEAM_MANAGER_NAME}};
    for (auto [control, index] : strings) {
        Get_Team_String(text, team, index);
        Set_Dlg_Item_Text(dialog, control, text);
    }
    // The upper bound is kept at 1 or more because Select cannot work with an empty range, which a
    // league without cities would give.
    Select(dialog, LEAGUE_TEAM_CITY, Get_Team_Stat(team, TEAM_CITY), std::max(Count_Cities(), 1));
    Select(dialog, LEAGUE_TEAM_DIVISION, Get_Team_Stat(team, TEAM_DIVISION), 8);
    Select(dialog, LEAGUE_TEAM_LOYALTY, Get_Score_Grade(Get_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY)),
           LOYALTY_ITEMS);
    Show_Money(dialog, LEAGUE_TEAM_CASH, Get_Team_Financial_Stat(team, FINANCE_CASH));
    int season = Record_Season();
    // In the team's yearly record, slot 0 holds the wins and slot 4 the losses; Save_Team_Info
    // writes to the same two.
    Set_Dlg_Item_Int(dialog, LEAGUE_TEAM_WINS, Get_Team_Yearly_Char(team, season, 0), true);
    Set_Dlg_Item_Int(dialog, LEAGUE_TEAM_LOSSES, Get_Team_Yearly_Char(team, season, 4), true);
    bool human = Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_HUMAN;
    // Sets one button and clears the others in the range of ids from the first to the last, so
    // these two ids must stay next to each other.
    Check_Radio_Button(dialog, LEAGUE_TEAM_HUMAN, LEAGUE_TEAM_COMPUTER, human ? LEAGUE_TEAM_HUMAN : LEAGUE_TEAM_COMPUTER);
    bool c = Commissioner_Mode();
    // The abbreviation can be edited in any mode and any week. The other fields need Commissioner
    // Mode; home, nickname and division also need the time between seasons, and the manager's name
    // a human team.
    Enable(dialog, LEAGUE_TEAM_ABBREVIATION, true);
    for (int id : {LEAGUE_TEAM_CITY, LEAGUE_TEAM_LOYALTY, LEAGUE_TEAM_CASH, LEAGUE_TEAM_WINS, LEAGUE_TEAM_LOSSES,
                   LEAGUE_TEAM_HUMAN, LEAGUE_TEAM_COMPUTER})
        Enable(dialog, id, c);
    for (int id : {LEAGUE_TEAM_HOME, LEAGUE_TEAM_NICKNAME, LEAGUE_TEAM_DIVISION})
        Enable(dialog, id, c && Between_Seasons());
    Enable(dialog, LEAGUE_TEAM_GM_NAME, c && human);
}

// Writes the fields into the team being viewed, so it must run before another team is chosen;
// afterwards the old team's texts would land in the new one. City and division are not stored
// here: Run_Command and Change_Division store them at the moment they are picked.
void Save_Team_Info(WINDOW_HANDLE dialog) {
    int team = Edited_Team();
    if (team < 0)
        return;
    char text[64];
    Get_Dlg_Item_Text(dialog, LEAGUE_TEAM_HOME, text, TEAM_TEXT_LENGTH + 1);
    Set_Team_String(text, team, TEAM_LOCATION);
    Get_Dlg_Item_Text(dialog, LEAGUE_TEAM_NICKNAME, text, TEAM_TEXT_LENGTH + 1);
    if ((int)std::strlen(text) > NICKNAME_DISPLAY_LENGTH)
        Message_Box_Printf("Team Nickname",
                           "For display purposes, we recommend limiting the team nickname (%s) to %d characters.", text,
                           NICKNAME_DISPLAY_LENGTH);
    Set_Team_String(text, team, TEAM_NICKNAME);
    Get_Dlg_Item_Text(dialog, LEAGUE_TEAM_ABBREVIATION, text, TEAM_TEXT_LENGTH + 1);
    Set_Team_String(text, team, TEAM_ABBREVIATION);

    int item = Selected(dialog, LEAGUE_TEAM_LOYALTY);
    // A grade covers a range of scores while an item stands for just one of them. Storing only a
    // changed grade keeps the team's exact score from being flattened by each save.
    if (item >= 0 && item != Get_Score_Grade(Get_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY)))
        Set_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY, Loyalty_Score_Of_Item(item));

    // Cash is stored only when it was changed: in General Manager Mode the field shows the
    // league's standard figure, which must not replace the cash the team keeps.
    int cash = Read_Number(dialog, LEAGUE_TEAM_CASH);
    if (cash != Get_Team_Financial_Stat(team, FINANCE_CASH)) {
        if (cash > MAX_CASH) {
            Message_Box_Printf("Cash Limit", "No team may have more than %s.", "$1,000,000,000");
            cash = MAX_CASH;
        } else if (cash < -MAX_CASH) {
            Message_Box_Printf("Debt Limit", "No team may be in debt for more than %s.", "$1,000,000,000");
            cash = -MAX_CASH;
        }
        Set_Team_Financial_Stat(team, FINANCE_CASH, cash);
    }

    // A count outside 0..127 is refused (and logged) by the setter, never cut to its low bits.
    int season = Record_Season();
    Set_Team_Yearly_Char(team, season, 0, Read_Number(dialog, LEAGUE_TEAM_WINS));
    Set_Team_Yearly_Char(team, season, 4, Read_Number(dialog, LEAGUE_TEAM_LOSSES));

    if (Is_Dlg_Button_Checked(dialog, LEAGUE_TEAM_HUMAN) == BST_CHECKED) {
        Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
        // Counted after the new control is stored, so 1 means that this is now the only human
        // team, and it becomes the user's team. With other human teams present the user's team
        // stays as it is.
        if (Count_Human_Teams() == 1)
            Set_User_Preference(PREFERENCE_USER_TEAM, team);
    } else if (Is_Dlg_Button_Checked(dialog, LEAGUE_TEAM_COMPUTER) == BST_CHECKED) {
        Set_Team_Stat(team, TEAM_CONTROL, CONTROL_COMPUTER);
        // A team handed to the computer cannot stay the user's team. The first remaining human
        // team takes over, or -1 when there is none.
        if (Get_User_Preference(PREFERENCE_USER_TEAM) == team)
            Set_User_Preference(PREFERENCE_USER_TEAM, Count_Human_Teams() > 0 ? Get_Nth_Human_Team(0) : -1);
    }
    Get_Dlg_Item_Text(dialog, LEAGUE_TEAM_GM_NAME, text, TEAM_TEXT_LENGTH + 1);
    Set_Team_String(text, team, TEAM_MANAGER_NAME);
}

// Counts from the league and not from the dialog, so it has to be called again after any change of
// teams or divisions.
void Show_Division_Team_Counts(WINDOW_HANDLE dialog) {
    for (int division = 0; division < 8; ++division) {
        char text[32];
        std::snprintf(text, sizeof text, "(%d teams)", Count_Division_Teams(division));
        Set_Dlg_Item_Text(dialog, LEAGUE_DIVISION_COUNT_IDS[division], text);
    }
}

// Judges the league as it is stored at this moment. A caller therefore makes its change first and
// undoes it on 0, as Add_Editor_Team does by erasing the club and Change_Division by putting the
// old division back. The message is already shown when 0 is returned.
int Check_League_Size_Limits() {
    if (Count_Teams_Per_League_Max() > MAX_CONFERENCE_TEAMS) {
        Message_Box_Printf("Illegal Conference", "No conference may have more than %d teams.", MAX_CONFERENCE_TEAMS);
        return 0;
    }
    if (Get_Max_Division_Size() > MAX_DIVISION_TEAMS) {
        Message_Box_Printf("Illegal Division", "No division may have more than %d teams.", MAX_DIVISION_TEAMS);
        return 0;
    }
    return 1;
}

// Brings the structure into order after a team was added, erased or moved. On 0 nothing has been
// stored or shifted, so the caller has only its own change to undo.
int Validate_League_Structure(WINDOW_HANDLE dialog) {
    if (!Check_League_Size_Limits())
        return 0;
    // The names must be stored before anything moves: the fields still show the divisions in their
    // old places, and read after the moves they would go to the wrong ones.
    Save_League_Settings(dialog);
    Clear_Unused_League_Names();
    Move_Clubs_Into_First_Conference();
    // Closes gaps within a conference. If division 0 is empty and 1 and 2 have teams, the first
    // step moves 1 into 0 and the second moves 2 into 1. The inner loop ends at 2, so division + 1
    // never reaches into the other conference.
    for (int conference = 0; conference < NUMBER_OF_CONFERENCES; ++conference)
        for (int d = 0; d < 3; ++d) {
            int division = 4 * conference + d;
            if (Count_Division_Teams(division) == 0 && Count_Division_Teams(division + 1) > 0)
                Move_Division(division, division + 1);
        }
    Show_Conference_With_Clubs();
    // Names and numbers may have shifted, so the list, the settings, the enabling and the counts
    // are all taken from the league again. The enabling must follow because the wild-card field
    // depends on how many divisions are left.
    Fill_Division_List(dialog);
    Show_League_Settings(dialog);
    Apply_League_Enabling(dialog);
    Show_Division_Team_Counts(dialog);
    return 1;
}

// Adds a club and returns its number, or -1 when the league is full or no place could be found
// within the size limits. Either way a message has been shown, and the league is not left with a
// half-added club.
int Add_Editor_Team() {
    int team = Add_New_Team(1);
    if (team < 0) {
        Message_Box_Printf("Add Team Failed", "Cannot exceed %d teams in database", MAX_LEAGUE_TEAMS);
        return -1;
    }
    // A new club plays in a division from the start: with none it would belong to no
    // conference, and the standings, the schedule and the size limits would all pass it by.
    Place_New_Team(team);
    if (!Check_League_Size_Limits()) {
        // No division has room for it: the club goes again, as a refused division change
        // puts a club back.
        Erase_Team(team, 1);
        return -1;
    }
    // Done only once the club is certain to stay, so a refused one leaves the draft class as it
    // was.
    Top_Up_College_Draft_Class();
    return team;
}

// Returns 0 when the editor must stay open. The teams have been sorted by then even so, which is
// why Done fills the team selector again after a refusal.
int Close_League_Edit(bool rebuild_schedule) {
    Sort_Teams_By_Name();
    Update_Standings();
    // A league of fewer than two teams cannot leave, nor one left without a schedule (the
    // builder has told why): the season could not start.
    if (!Check_League_Has_Two_Teams())
        return 0;
    // Once the season is over its schedule holds the games played: the next season's set-up
    // makes the new one.
    if (rebuild_schedule && !Season_Is_Over() && Make_Season_Schedule() == 0)
        return 0;
    return 1;
}

int Check_League_Has_Two_Teams() {
    if (Get_Number_Of_Teams() >= 2)
        return 1;
    Message_Box_Printf("Invalid League", "There must always be at least two teams. You must create one or more teams "
                                         "in order to leave the League Editor.");
    return 0;
}

// Besides setting the two buttons it refills the team selector, so it is called whenever teams
// were added, erased or sorted. Erasing also needs a team to erase, while adding works in an empty
// league.
void Enable_Team_Add_Erase(WINDOW_HANDLE dialog) {
    Fill_Team_Selector(dialog);
    bool allowed = Commissioner_Mode() && Between_Seasons();
    Enable(dialog, LEAGUE_ERASE_TEAM, allowed && Get_Number_Of_Teams() > 0);
    Enable(dialog, LEAGUE_ADD_TEAM, allowed);
}

// Must run before the fields are enabled: if the user accepts Commissioner Mode here, the
// functions called afterwards read the new preference and open the fields at once. The first
// message only informs and changes nothing.
void Warn_League_Editor_Limits() {
    if (!Season_Is_Over() && Get_Week_Index() != 0)
        Message_Box_Printf("League Editing Disabled",
                           "You cannot add or remove teams while a season is in progress.\n\nPlease wait until the end "
                           "of the season to add, move, or remove teams.");
    if (!Commissioner_Mode() &&
        Confirmed("Team Editing Disabled", "Certain aspects of the League Editor are disabled unless you are in "
                                           "Commmissioner Mode.\n\nWould you like to turn on Commissioner Mode now?"))
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
}

namespace {
void Open_League_Editor(WINDOW_HANDLE dialog) {
    Set_Dialog_Font(dialog);
    Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
    Update_Team_Count_Cache();
    Warn_League_Editor_Limits();
    Fill_League_Editor_Lists(dialog);
    Enable_Team_Add_Erase(dialog);
    Fill_Division_List(dialog);
    Show_Team_Info(dialog);
    Show_League_Settings(dialog);
    Apply_League_Enabling(dialog);
    Fill_Date_List(dialog);
    Show_Division_Team_Counts(dialog);
    schedule_rebuild = false;
}

// The team goes first and the league second, as saving the league can still raise
// schedule_rebuild, which is read right after. This also serves the cancel command, so leaving the
// dialog always stores.
void Done(WINDOW_HANDLE dialog) {
    Save_Team_Info(dialog);
    Save_League_Settings(dialog);
    if (!Close_League_Edit(schedule_rebuild)) {
        Enable_Team_Add_Erase(dialog);
        return;
    }
    schedule_rebuild = false;
    End_Dialog(dialog, 1);
}

void Erase_Viewed_Team(WINDOW_HANDLE dialog) {
    int team = Edited_Team();
    if (team < 0)
        return;
    int answer = User_Message_Dialog("Erase Team", "Would you like to erase all the team's players?", nullptr,
                                     "Erase Players", "Move to Free Agent List", "Cancel");
    // 6 and 7 are the values of IDYES and IDNO. Any other answer, such as Cancel, leaves the team
    // alone.
    if (answer != 6 && answer != 7)
        return;
    if (!Erase_Team(team, answer == 6 ? 1 : 0))
        return;
    Validate_League_Structure(dialog);
    Enable_Team_Add_Erase(dialog);
    Fill_Division_List(dialog);
    Show_Team_Info(dialog);
    Show_Division_Team_Counts(dialog);
    schedule_rebuild = true;
}

void Add_Team(WINDOW_HANDLE dialog) {
    // The fields still belong to the team viewed so far. They are stored now because the new team
    // takes over the view and its data replaces the typed text.
    Save_Team_Info(dialog);
    int team = Add_Editor_Team();
    if (team < 0)
        return;
    // The new team is the one shown, ready for its names, in the division it was put in.
    Set_Viewed_Team(team);
    Validate_League_Structure(dialog);
    Enable_Team_Add_Erase(dialog);
    Fill_Division_List(dialog);
    Show_Team_Info(dialog);
    Show_Division_Team_Counts(dialog);
    schedule_rebuild = true;
}

void Change_Division(WINDOW_HANDLE dialog) {
    int team = Edited_Team();
    int item = Selected(dialog, LEAGUE_TEAM_DIVISION);
    if (team < 0 || item < 0)
        return;
    int old_division = Get_Team_Stat(team, TEAM_DIVISION);
    if (item == old_division)
        return;
    // Stored before it is checked, as the size limits are counted from the league. Moving a team
    // from division 2 into a full division 5 brings the message, and the team and the list both go
    // back to 2. An accepted move can still get another number when Validate_League_Structure
    // closes a gap.
    Set_Team_Stat(team, TEAM_DIVISION, item);
    Save_Team_Info(dialog);
    if (Validate_League_Structure(dialog)) {
        Show_Division_Team_Counts(dialog);
        schedule_rebuild = true;
    } else {
        Set_Team_Stat(team, TEAM_DIVISION, old_division);
        Select(dialog, LEAGUE_TEAM_DIVISION, old_division, 8);
    }
}

void Set_Every_Team(WINDOW_HANDLE dialog, int control) {
    bool human = control == CONTROL_HUMAN;
    if (!Confirmed(human ? "Human Control" : "Computer Control",
                   human ? "This will convert ALL teams to human control. Continue?"
                         : "This will convert ALL teams to computer control. Continue?"))
        return;
    Set_All_Teams_Control(control);
    // No human team is left, so there can be no user's team either. In the other direction the
    // preference is left as it stands.
    if (!human)
        Set_User_Preference(PREFERENCE_USER_TEAM, -1);
    Show_Team_Info(dialog);
}

void Run_Command(WINDOW_HANDLE dialog, int id, int notification) {
    switch (id) {
    case LEAGUE_DONE:
    case IDCANCEL: Done(dialog); return;
    case LEAGUE_HELP: Show_Help(LEAGUE_EDITOR_DIALOG_ID); return;
    case LEAGUE_ERASE_TEAM: Erase_Viewed_Team(dialog); return;
    case LEAGUE_ADD_TEAM: Add_Team(dialog); return;
    case LEAGUE_CURRENT_DATE:
        // Only a choice moves the date: opening or leaving the list leaves it alone.
        if (notification == CBN_SELCHANGE && Selected(dialog, id) >= 0)
            Set_Current_Week(Selected(dialog, id));
        return;
    // The radio buttons only open or close the manager's name at once. The control itself is
    // stored later by Save_Team_Info.
    case LEAGUE_TEAM_HUMAN: Enable(dialog, LEAGUE_TEAM_GM_NAME, Commissioner_Mode()); return;
    case LEAGUE_TEAM_COMPUTER: {
        int team = Edited_Team();
        // The stored control still says human, since the click has not been saved yet. A count of
        // 1 together with this team being human therefore means that the last human team is being
        // given up.
        if (team >= 0 && Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_HUMAN && Count_Human_Teams() == 1)
            Message_Box_Printf("League Editor",
                               "You have just eliminated the last human-controlled team. We recommend that you set at "
                               "least one human-controlled before you leave the League Editor.");
        Enable(dialog, LEAGUE_TEAM_GM_NAME, false);
        return;
    }
    case TEAM_SELECTOR_ID: {
        if (notification != CBN_SELCHANGE)
            return;
        LRESULT at = Send_Dlg_Item_Message(dialog, TEAM_SELECTOR_ID, CB_GETCURSEL, 0, 0);
        if (at < 0)
            return;
        // The order matters: the typed fields go to the old team, then the view changes, then the
        // new team is shown. The selector keeps the team number plus 1000 as item data, so 1012
        // stands for team 12.
        Save_Team_Info(dialog);
        Set_Viewed_Team((int)Send_Dlg_Item_Message(dialog, TEAM_SELECTOR_ID, CB_GETITEMDATA, (WPARAM)at, 0) - 1000);
        Show_Team_Info(dialog);
        return;
    }
    case LEAGUE_TEAM_CITY: {
        int team = Edited_Team();
        if (notification == CBN_SELCHANGE && team >= 0 && Selected(dialog, id) >= 0)
            Set_Team_Stat(team, TEAM_CITY, Selected(dialog, id));
        return;
    }
    case LEAGUE_TEAM_DIVISION:
        if (notification == CBN_SELCHANGE)
            Change_Division(dialog);
        return;
    case LEAGUE_PLAYOFF_OVERTIME: {
        int item = Selected(dialog, id);
        // The list offers all four rules, but the first two allow a tie. Choosing one stores and
        // selects item 2 instead and says why.
        if (item >= 0 && item < 2) {
            Set_User_Preference(PREFERENCE_PLAYOFF_OVERTIME, 2);
            Select(dialog, id, 2, 4);
            Message_Box_Printf("Illegal Option", "Playoff games cannot end in a tie.");
        }
        return;
    }
    case LEAGUE_REFRESH:
        // Typed names must be stored before the sort, or the teams would be ordered by their old
        // ones. The division list is filled only after the league is saved, so that it shows the
        // new division names.
        Save_Team_Info(dialog);
        Sort_Teams_By_Name();
        Update_Standings();
        Enable_Team_Add_Erase(dialog);
        Save_League_Settings(dialog);
        Fill_Division_List(dialog);
        Show_Team_Info(dialog);
        return;
    case LEAGUE_ALL_CPU: Set_Every_Team(dialog, CONTROL_COMPUTER); return;
    case LEAGUE_ALL_HUMAN: Set_Every_Team(dialog, CONTROL_HUMAN); return;
    }
}
}  // namespace

LRESULT League_Editor_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    // The team selector is owner-drawn, so its item height is asked for here. Windows sends this
    // while the control is being created, before WM_INITDIALOG, so it must not rely on anything
    // Open_League_Editor sets up.
    case WM_MEASUREITEM: return Measure_List_Item(dialog, (MEASURE_ITEM_RECORD*)lparam);
    case WM_DRAWITEM:
        if (wparam == (WPARAM)TEAM_SELECTOR_ID)
            return Draw_Team_Combo_Item((const DRAW_ITEM_RECORD*)lparam);
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    case WM_INITDIALOG: Open_League_Editor(dialog); return 1;
    // The low word carries the control's id and the high word its notification. Run_Command needs
    // both, because a combo box also reports events other than a new choice.
    case WM_COMMAND: Run_Command(dialog, (int)Low_Word(wparam), (int)High_Word(wparam)); return 1;
    }
    return 0;
}
