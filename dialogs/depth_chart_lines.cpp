// What the three depth-chart dialogs show and check, apart from the windows: the list
// lines, the rows of each list, the returners, the starters against their slots and the
// defensive plays that fit the front.
#include <cstdio>
#include <cstring>

#include "dialogs/depth_charts.h"
#include "engine/defensive_play_calling.h"
#include "engine/playbooks.h"
#include "frontoffice/depth_chart.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "players/college_draft.h"
#include "players/player_lines.h"
#include "season/season_driver.h"

// Turns list rows into roster slots and players into text lines, and checks starters against the
// positions their slots call for. A row goes through the row functions to Unit_Row_Slot, which
// counts players of a unit within a range of slots, and the slot then goes to a formatting
// function. The code keeps no state: roster, team settings and preferences are read on each call.
// The offense and defense rows are right only while the roster is sorted by unit, offense first.
// The tables are indexed by the offensive set and defensive front that the clamped getters return.
const char* const PERSONNEL_NAMES[4] = {"Traditional", "3 Wideouts", "2 Tight Ends", "2 Running Backs"};
// One string per entry of PERSONNEL_NAMES, in the same order. Each has eleven lines, so line n
// stands beside starter row n.
const char* const PERSONNEL_ROW_LABELS[4] = {
    "QB\nRB\nFB\nTE\nWR\nWR\nLT\nLG\nC\nRG\nRT",
    "QB\nRB\nTE\nWR\nWR\nWR\nLT\nLG\nC\nRG\nRT",
    "QB\nRB\nTE\nTE\nWR\nWR\nLT\nLG\nC\nRG\nRT",
    "QB\nRB\nRB\nTE\nWR\nWR\nLT\nLG\nC\nRG\nRT",
};
const char* const DEFENSIVE_FRONT_NAMES[2] = {"4-3", "3-4"};
// Indexed like DEFENSIVE_FRONT_NAMES: four linemen and three linebackers first, then three and
// four, with eleven lines in both.
const char* const DEFENSE_ROW_LABELS[2] = {
    "DE\nDT\nDT\nDE\nOLB\nMLB\nOLB\nCB\nCB\nS\nS",
    "DE\nNT\nDE\nOLB\nILB\nILB\nOLB\nCB\nCB\nS\nS",
};

namespace {
// Both the highest statistics row a preference may select and the row from which the overall and
// peak ratings are read.
constexpr int STATS_PREDICTED = 3;
constexpr int STAT_OVERALL = 225;
constexpr int STAT_PEAK = 226;
// Rows 0 to 10 are the eleven starters, so reserves begin at 11, counted from the unit's first
// slot.
constexpr int FIRST_RESERVE_ROW = 11;

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

bool Is_Player(int team, int slot) {
    // The ranges are tested before the casts to the roster's own types, so a number out of range
    // is refused and not converted.
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS && slot >= 0 && slot < PLAYERS_PER_TEAM &&
           Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot));
}

// Makes no check of its own; callers have the slot accepted by Is_Player first.
int Position(int team, int slot) {
    return Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_POSITION);
}

bool In_Unit(int team, int slot, int unit) {
    return Is_Player(team, slot) && Get_Unit_Of_Position(Position(team, slot)) == unit;
}

// The first slot holding a player of the unit, -1 for none. Unlike the roster routine it
// never makes a player for an empty unit: the dialogs only look.
int First_Unit_Slot(int team, int unit) {
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        if (In_Unit(team, slot, unit))
            return slot;
    return -1;
}

// The statistics row the lists show: preference 27, "This Season" when it is no row.
int Shown_Stat_Row() {
    int row = Get_User_Preference(PREFERENCE_STAT_PERIOD);
    return row >= 0 && row <= STATS_PREDICTED ? row : 0;
}

// Row `row` of the players of a unit standing in slots first..last, in slot order.
int Unit_Row_Slot(int team, int unit, int first, int last, int row) {
    if (row < 0)
        return -1;
    // The countdown runs just for slots that match, as && stops before row-- otherwise. If slots
    // 0, 1 and 3 hold players of the unit, row 2 drops to 1 at slot 0 and to 0 at slot 1, skips
    // slot 2 and returns 3.
    for (int slot = first < 0 ? 0 : first; slot <= last && slot < PLAYERS_PER_TEAM; ++slot)
        if (In_Unit(team, slot, unit) && row-- == 0)
            return slot;
    return -1;
}

// "Last, First", in parentheses for a league player whose contract runs out once the season
// is over, then his status marker. out: FULL_NAME_SIZE + 32 bytes.
void Format_Shown_Name(TNUM t, INDEX s, char* out) {
    char name[FULL_NAME_SIZE];
    Get_Player_Name_Last_First(t, s, name);
    // The larger limit leaves room for the two parentheses around a name of full length; the rest
    // of the caller's 32 extra bytes is for the marker.
    if (Get_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT) <= 1 && Season_Is_Over() && t >= 0 &&
        t < MAX_LEAGUE_TEAMS)
        std::snprintf(out, FULL_NAME_SIZE + 2, "(%s)", name);
    else
        std::snprintf(out, FULL_NAME_SIZE, "%s", name);
    Append_Player_Status_Marker(out, t, s);
}

void Format_Line(int team, int slot, char* out, bool games_for_kickers) {
    // Emptied first, so a slot without a player gives an empty line and not the previous text.
    out[0] = '\0';
    if (!Is_Player(team, slot))
        return;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    char shown[FULL_NAME_SIZE + 32];
    Format_Shown_Name(t, s, shown);

    char position[16] = "";
    Get_Player_Position_Name(position, t, s);
    Pad_Left_Double(position, 2);

    char rating[32];
    // Ratings come from the predicted row whatever period the user has chosen; the games and the
    // summary follow the chosen one. Ratings of 45 and 60 show as "45/60", two equal ones as a
    // single number.
    int overall = Get_Player_Stat(t, s, STATS_PREDICTED, STAT_OVERALL);
    int peak = Get_Player_Stat(t, s, STATS_PREDICTED, STAT_PEAK);
    if (overall == peak)
        std::snprintf(rating, sizeof rating, "   %d", overall);
    else
        std::snprintf(rating, sizeof rating, "%d/%d", overall, peak);
    Pad_Left_Double(rating, 2);

    int row = Shown_Stat_Row();
    // For a kicker the column shows games instead of games started, when the caller asks for it.
    bool kicker = games_for_kickers && Get_Position_Category(Position(team, slot)) == CATEGORY_KICKER;
    char games[32];
    std::snprintf(games, sizeof games, "%d",
                  Get_Player_Stat(t, s, row, kicker ? SEASON_STAT_GAMES : SEASON_STAT_GAMES_STARTED));
    Pad_Left_Double(games, 3);

    char summary[DEPTH_LINE_SIZE] = "";
    Get_Player_Stat_Summary(t, s, row, summary);
    char line[1024];
    std::snprintf(line, sizeof line, "%s\t%s\t%s\t%s\t%s\t", shown, position, rating, games, summary);
    // The line is built in a larger buffer and cut here, so out must hold DEPTH_LINE_SIZE bytes.
    std::snprintf(out, DEPTH_LINE_SIZE, "%.*s", DEPTH_LINE_SIZE - 1, line);
}

// "%d.%d" of a figure in tenths, one minus sign before a negative figure.
void Format_Tenths(int value, char* out, size_t size) {
    // The wider type lets the lowest int be negated without overflow. The sign is written apart
    // from the digits: -5 gives "-0.5", where plain division and remainder would give "0.-5".
    long long v = value;
    std::snprintf(out, size, "%s%lld.%lld", v < 0 ? "-" : "", (v < 0 ? -v : v) / 10, (v < 0 ? -v : v) % 10);
}

bool Is_Kicking_Position(int position) { return position == POS_K || position == POS_P; }
}  // namespace

// The offense list uses this form, in which kickers show games; the defense form below has no such
// exception.
void Format_Depth_Chart_Line(int team, int slot, char* destination) { Format_Line(team, slot, destination, true); }

void Format_Defense_List_Line(int team, int slot, char* destination) { Format_Line(team, slot, destination, false); }

// The clamp keeps the result a valid index into PERSONNEL_NAMES and PERSONNEL_ROW_LABELS, whatever
// the stored value is.
int Get_Depth_Offensive_Set(int team) {
    return team > 40 ? 0 : Clamp(Get_Team_Stat(team, TEAM_OFFENSIVE_SET), 0, 3);
}
int Get_Depth_Run_Pass_Balance(int team) {
    return team > 40 ? 0 : Clamp(Get_Team_Stat(team, TEAM_RUN_PASS_BALANCE), 0, 20);
}
int Get_Depth_Defensive_Front(int team) {
    return team > 40 ? 0 : Clamp(Get_Team_Stat(team, TEAM_DEFENSIVE_FRONT), 0, 1);
}

void Get_Run_Pass_Balance_Text(int value, char* destination) {
    value = Clamp(value, 0, 20);
    char text[32];
    if (value == 10)
        std::snprintf(text, sizeof text, "Balanced");
    else
        std::snprintf(text, sizeof text, "+%d%% %s", (value < 10 ? 10 - value : value - 10) * 10,
                      value < 10 ? "Rush" : "Pass");
    // The destination must hold 16 bytes; the longest text fits within that.
    std::snprintf(destination, 16, "%.15s", text);
}

int Get_Offense_Row_Slot(int team, int which, int row) {
    // Starters are looked for in slots 0 to 10 alone. A slot there without an offensive player
    // shortens the list and isn't filled from the reserves.
    return which == 0 ? Unit_Row_Slot(team, DEPTH_UNIT_OFFENSE, 0, FIRST_RESERVE_ROW - 1, row)
                      : Unit_Row_Slot(team, DEPTH_UNIT_OFFENSE, FIRST_RESERVE_ROW, PLAYERS_PER_TEAM - 1, row);
}

int Get_Defense_First_Slot(int team) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    // The number of offensive players equals the first defensive slot only when they stand
    // together from slot 0, as they do after the sort by unit.
    return Count_Unit_Players(static_cast<TNUM>(team), DEPTH_UNIT_OFFENSE);
}

int Get_Defense_Row_Slot(int team, int which, int row) {
    int first = Get_Defense_First_Slot(team);
    // With 25 offensive players, the starters come from slots 25 to 35 and the reserves from slot
    // 36 on.
    return which == 0 ? Unit_Row_Slot(team, DEPTH_UNIT_DEFENSE, first, first + FIRST_RESERVE_ROW - 1, row)
                      : Unit_Row_Slot(team, DEPTH_UNIT_DEFENSE, first + FIRST_RESERVE_ROW, PLAYERS_PER_TEAM - 1, row);
}

int Get_Special_Teams_Row_Slot(int team, int row) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || row < 0)
        return -1;
    int first = First_Unit_Slot(team, DEPTH_UNIT_SPECIAL_TEAMS);
    if (first < 0)
        return -1;
    // Kickers and punters share one list in slot order, with no split into starters and reserves.
    for (int slot = first; slot < PLAYERS_PER_TEAM; ++slot)
        if (Is_Player(team, slot) && Is_Kicking_Position(Position(team, slot)) && row-- == 0)
            return slot;
    return -1;
}

int Find_Misplaced_Player(int team) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return -1;
    for (int slot = 0; slot < FIRST_RESERVE_ROW; ++slot) {
        if (!Is_Player(team, slot))
            continue;
        // The result is the position the first badly filled slot calls for, not the slot or the
        // player. Empty slots are passed over, and -1 means that no misfit was found.
        int required = Get_Unit_Slot_Position(team, DEPTH_UNIT_OFFENSE, slot);
        // The offense is judged by compatibility, so a player listed at another position passes if
        // he reaches the threshold. The defense and kicking checks demand the exact position.
        if (Get_Position_Compatibility(static_cast<TNUM>(team), static_cast<INDEX>(slot), required) <
            DEPTH_FIT_THRESHOLD)
            return required;
    }
    return -1;
}

int Check_Defense_Unit(int team) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    int first = First_Unit_Slot(team, DEPTH_UNIT_DEFENSE);
    if (first < 0)
        return 0;
    for (int n = 0; n < FIRST_RESERVE_ROW; ++n) {
        // n counts places within the unit, while slot is the place in the roster. The required
        // position is looked up by n, the player by slot.
        int slot = first + n;
        if (slot >= PLAYERS_PER_TEAM)
            break;
        if (!Is_Player(team, slot))
            continue;
        if (Position(team, slot) != Get_Unit_Slot_Position(team, DEPTH_UNIT_DEFENSE, n))
            return 1;
    }
    return 0;
}

int Check_Kicking_Unit(int team) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    int first = First_Unit_Slot(team, DEPTH_UNIT_SPECIAL_TEAMS);
    if (first < 0)
        return 0;
    // Just the first two places of the unit are compared; players behind them aren't checked.
    for (int n = 0; n < 2; ++n) {
        int slot = first + n;
        if (slot >= PLAYERS_PER_TEAM || !Is_Player(team, slot))
            continue;
        if (Position(team, slot) != Get_Unit_Slot_Position(team, DEPTH_UNIT_SPECIAL_TEAMS, n))
            return 1;
    }
    return 0;
}

int Count_Fitting_Defensive_Plays(int team) {
    // A negative team is counted against front 0, because the getter tests only the upper limit.
    int front = team >= 0 ? Get_Depth_Defensive_Front(team) : 0;
    int fitting = 0;
    for (int play = 0; play < DEFENSIVE_PLAYS; ++play) {
        // A play without a defensive formation (an empty record) fits nothing.
        int formation = Get_Defensive_Play_Formation(team, play);
        if (Is_Defensive_Formation(formation) && Get_Defensive_Formation_System_Match(front, formation) >= 1000)
            ++fitting;
    }
    return fitting;
}

int Count_Eligible_Returners(int team) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    TNUM t = static_cast<TNUM>(team);
    int players = Get_Number_Of_Players(t);
    int count = 0;
    // Get_Eligible_Returner and Find_Eligible_Returner_Index walk the same slots with the same
    // test. The three must stay alike, or counts and indexes would no longer agree.
    for (int slot = 0; slot < players; ++slot)
        if (Is_Player(team, slot) && Is_Returner_Position(t, static_cast<INDEX>(slot)))
            ++count;
    return count;
}

int Get_Eligible_Returner(int team, int n) {
    int count = Count_Eligible_Returners(team);
    if (count == 0) {
        // Nothing to choose: said, and no slot given, so nobody is stored or shown.
        Message_Box_Printf("Assertion Failure", "Error in Get_Eligible_Returner()");
        return -1;
    }
    // An index out of range is moved to the nearest end: with four eligible players, -2 becomes 0
    // and 9 becomes 3.
    if (n < 0)
        n = 0;
    if (n >= count)
        n = count - 1;
    TNUM t = static_cast<TNUM>(team);
    int players = Get_Number_Of_Players(t);
    for (int slot = 0; slot < players; ++slot)
        if (Is_Player(team, slot) && Is_Returner_Position(t, static_cast<INDEX>(slot)) && n-- == 0)
            return slot;
    return -1;
}

int Find_Eligible_Returner_Index(int team, int slot) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    TNUM t = static_cast<TNUM>(team);
    int players = Get_Number_Of_Players(t);
    int index = 0;
    for (int s = 0; s < players; ++s) {
        if (!Is_Player(team, s) || !Is_Returner_Position(t, static_cast<INDEX>(s)))
            continue;
        // The reverse of Get_Eligible_Returner: with eligible slots 1, 4 and 7, slot 4 gives index
        // 1. A slot that isn't eligible gives 0, the same as the first eligible one, so 0 alone
        // doesn't prove a match.
        if (s == slot)
            return index;
        ++index;
    }
    return 0;
}

void Format_Returner_Line(int team, int slot, char* destination, int kind) {
    destination[0] = '\0';
    if (!Is_Player(team, slot))
        return;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    char shown[FULL_NAME_SIZE + 32];
    Format_Shown_Name(t, s, shown);
    char position[16] = "";
    Get_Player_Position_Name(position, t, s);
    char returns[96] = "";
    // Another kind leaves the returns text empty, and the line then shows just the name and
    // position.
    if (kind == KICK_RETURNER || kind == PUNT_RETURNER) {
        int row = Shown_Stat_Row();
        int count = Get_Player_Stat(t, s, row, kind == 0 ? SEASON_STAT_KICK_RETURNS : SEASON_STAT_PUNT_RETURNS);
        // Without returns there is no average to show, so the text stays empty.
        if (count != 0) {
            char average[24];
            // The average is stored in tenths of a yard, so 245 is shown as 24.5.
            Format_Tenths(Get_Player_Stat(t, s, row, kind == 0 ? 118 : 119), average, sizeof average);
            std::snprintf(returns, sizeof returns, "%d %s Returns - %s Yard Avg.", count, kind == 0 ? "Kick" : "Punt",
                          average);
        }
    }
    char line[512];
    std::snprintf(line, sizeof line, "%s (%s) %s", shown, position, returns);
    std::snprintf(destination, DEPTH_LINE_SIZE, "%.*s", DEPTH_LINE_SIZE - 1, line);
}

int Get_Shown_Returner(int team, int kind) {
    // The count comes first, so the returner isn't asked for when nobody could be chosen.
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || Count_Eligible_Returners(team) == 0)
        return -1;
    // The stored returner when he may return, else the computer's choice, stored.
    return Get_Team_Returner(team, kind);
}

bool Can_Edit_Depth_Chart(int team) {
    // Commissioner mode opens the charts of computer-run teams as well.
    return Is_Human_Team(team) || Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0;
}

int Get_Release_Floor(int team) {
    int floor = 51;
    // During the draft the floor drops by the picks the team holds: with seven it is 44, so
    // release is possible from 45 players up.
    if (College_Draft_In_Progress() && team >= 0 && team < TOTAL_NUMBER_OF_TEAMS)
        floor -= Count_Team_Draft_Picks(static_cast<TNUM>(team));
    return floor;
}
