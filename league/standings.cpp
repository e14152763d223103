// Division standings, playoff bracket and season calendar. A division row is ordered by
// the division key (record, then head-to-head among equal records, then division and
// conference results); teams with equal keys alternate from season to season by the
// parity of season index plus team number. Seeding, wild cards and the weekly ranks use
// the race value instead, which looks at the conference.
#include "league/standings.h"

#include <utility>

#include "engine/game_over.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "season/league_events.h"
#include "season/season_driver.h"

namespace {
constexpr int RECORD_WEIGHT = 10000;
constexpr int HEAD_TO_HEAD_WEIGHT = 1000;
constexpr int DIVISION_WEIGHT = 100;
constexpr int CONFERENCE_WEIGHT_IN_RACE = 100;
constexpr int UNBEATEN_HEAD_TO_HEAD_BONUS = 4000;

int Record_Base(int team) {
    return (Get_Team_Current_Wins(team) - Get_Team_Current_Losses(team)) * RECORD_WEIGHT;
}

int Net_Results(int team, int filter) {
    return Count_Team_Results_Of_Kind(team, RESULT_WINS, filter) - Count_Team_Results_Of_Kind(team, RESULT_LOSSES, filter);
}

// Division as the standings key sees it: numbers past the league's teams are division 8.
int Key_Division(int team, int teams) {
    return team >= teams ? PSEUDO_TEAM_DIVISION : Get_Team_Division(team);
}

bool Is_Placed_Before(int division, int place, int team) {
    for (int p = 0; p < place; ++p)
        if (Universe.division_standings[division][p] == team)
            return true;
    return false;
}

bool Leads_Division(int team) {
    return Get_Team_Division_Standing(team) == 0;
}

TNUM Get_Row_Team(int division, int place) {
    if (division < 0 || division >= NUMBER_OF_DIVISIONS)
        return NO_TEAM;
    return Universe.division_standings[division][place];
}

int Positive_Or_Zero(int m) {
    return m > 0 ? m : 0;
}

// Whether the League Editor has added or erased clubs since the final: a club erased then is
// ERASED_TEAM in the season's games, and one added then has played none of them (the league's
// own expansion clubs, added by its history, are not the editor's).
bool Clubs_Changed_Since_Final() {
    for (const GAME_STRUCTURE& game : Universe.games)
        if ((game.visitor == ERASED_TEAM || game.home == ERASED_TEAM) && Is_Game_Over(&game))
            return true;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        if (Get_Team_Current_Wins(team) + Get_Team_Current_Losses(team) + Get_Team_Current_Ties(team) == 0 &&
            Get_Team_Stat(team, TEAM_CONTROL) != CONTROL_EXPANSION)
            return true;
    return false;
}
}  // namespace

TNUM Get_Playoff_Team(int slot) {
    if (slot < 0 || slot >= NUMBER_OF_PLAYOFF_SLOTS) {
        Log_Error("Invalid playoff slot in Get_Playoff_Team(%d)", slot);
        return NO_TEAM;
    }
    return Universe.playoff_teams[slot];
}

int Get_Playoff_Score(int slot) {
    if (slot < 0 || slot >= NUMBER_OF_PLAYOFF_SLOTS) {
        Log_Error("Invalid playoff slot in Get_Playoff_Score(%d)", slot);
        return -128;
    }
    return Universe.playoff_scores[slot];
}

// The setters below trust their callers' fixed ranges, but never write past their table.
void Set_Playoff_Team(int slot, int team) {
    if (slot >= 0 && slot < NUMBER_OF_PLAYOFF_SLOTS)
        Universe.playoff_teams[slot] = static_cast<TNUM>(team);
}

void Set_Playoff_Score(int slot, int score) {
    if (slot >= 0 && slot < NUMBER_OF_PLAYOFF_SLOTS)
        Universe.playoff_scores[slot] = score;
}

int Get_Season_Calendar_Value(int n) {
    if (n < 0 || n >= NUMBER_OF_CALENDAR_VALUES)
        return 0;
    return Universe.season_calendar[n];
}

void Set_Season_Calendar_Value(int n, int value) {
    if (n >= 0 && n < NUMBER_OF_CALENDAR_VALUES)
        Universe.season_calendar[n] = value;
}

void Set_Division_Standing_Team(int division, int place, int team) {
    if (division >= 0 && division < NUMBER_OF_DIVISIONS && place >= 0 && place < DIVISION_PLACES)
        Universe.division_standings[division][place] = static_cast<TNUM>(team);
}

int Get_Team_Division_Standing(int team) {
    int place = Find_Team_Division_Standing(team);
    if (place >= 0)
        return place;
    Log_Error("Team not found in Get_Team_Division_Standing()");
    return -128;
}

namespace {
// The row and place that list the team, -1 and -1 for none.
std::pair<int, int> Find_Standings_Place(int team) {
    for (int division = 0; division < NUMBER_OF_DIVISIONS; ++division)
        for (int place = 0; place < DIVISION_PLACES; ++place)
            if (Universe.division_standings[division][place] == team)
                return {division, place};
    return {-1, -1};
}
}  // namespace

int Find_Team_Division_Standing(int team) {
    return Find_Standings_Place(team).second;
}

int Find_Team_Standings_Division(int team) {
    return Find_Standings_Place(team).first;
}

TNUM Get_Division_Row_Team(int division, int row) {
    if (division < 0 || division >= NUMBER_OF_DIVISIONS || row < 0)
        return NO_TEAM;
    for (int place = 0; place < DIVISION_PLACES && Universe.division_standings[division][place] != NO_TEAM; ++place)
        if (Universe.division_standings[division][place] != ERASED_TEAM && row-- == 0)
            return Universe.division_standings[division][place];
    return NO_TEAM;
}

int Count_Division_Standing_Rows(int division) {
    int rows = 0;
    while (Get_Division_Row_Team(division, rows) != NO_TEAM)
        ++rows;
    return rows;
}

bool Standings_Are_Final() {
    return Get_Week_Index() == OFFSEASON_WEEK || Season_Is_Over();
}

int Get_Division_Standing_Key(int team) {
    Finished_Results_Scope results;
    int teams = Get_Number_Of_Teams();
    int base = Record_Base(team);
    int division = Key_Division(team, teams);
    int head_to_head = 0;
    for (int other = 0; other < teams; ++other) {
        if (other == team || Key_Division(other, teams) != division || Record_Base(other) != base)
            continue;
        head_to_head += Net_Results(team, other) * HEAD_TO_HEAD_WEIGHT;
    }
    return base + head_to_head + Net_Results(team, RESULTS_IN_DIVISION) * DIVISION_WEIGHT +
           Net_Results(team, RESULTS_IN_CONFERENCE);
}

namespace {
constexpr int KEY_NOT_TAKEN = LOWEST_STANDING_KEY - 1;

// keys: each team's standings key once taken, else KEY_NOT_TAKEN; a rebuild takes each key
// once, as nothing a key reads (records, finished games) changes while the rows are filled.
void Fill_Place(int division, int place, int* keys) {
    if (division < 0 || division >= NUMBER_OF_DIVISIONS || place < 0 || place >= DIVISION_PLACES)
        return;
    if (place >= Count_Division_Teams(division)) {
        Universe.division_standings[division][place] = NO_TEAM;
        return;
    }
    int teams = Get_Number_Of_Teams();
    int season = Get_User_Preference(PREFERENCE_SEASON_INDEX);
    int best_team = 0;
    int best_key = LOWEST_STANDING_KEY;
    for (int team = 0; team < teams; ++team) {
        if (Get_Team_Division(team) != division)
            continue;
        int key = LOWEST_STANDING_KEY;
        if (!Is_Placed_Before(division, place, team)) {
            if (keys[team] == KEY_NOT_TAKEN)
                keys[team] = Get_Division_Standing_Key(team);
            key = keys[team];
        }
        if (key > best_key || (key == best_key && (season + team) % 2 == 0)) {
            best_key = key;
            best_team = team;
        }
    }
    Universe.division_standings[division][place] = static_cast<TNUM>(best_team);
}

void Clear_Keys(int (&keys)[MAX_LEAGUE_TEAMS]) {
    for (int& key : keys)
        key = KEY_NOT_TAKEN;
}
}  // namespace

void Fill_Division_Standing_Place(int division, int place) {
    Finished_Results_Scope results;
    int keys[MAX_LEAGUE_TEAMS];
    Clear_Keys(keys);
    Fill_Place(division, place, keys);
}

void Rebuild_Division_Standings() {
    if (!Standings_Are_Final())
        Regroup_Division_Standings();
}

void Regroup_Division_Standings() {
    Finished_Results_Scope results;
    // The rows are emptied before anything is counted: once the standings are final, a club's
    // division and conference results go by the row that lists it, and here every club is
    // ranked in the division it now plays in.
    for (int division = 0; division < NUMBER_OF_DIVISIONS; ++division)
        for (int place = 0; place < DIVISION_PLACES; ++place)
            Universe.division_standings[division][place] = NO_TEAM;
    Store_Weekly_Team_Ranks();
    int keys[MAX_LEAGUE_TEAMS];
    Clear_Keys(keys);
    for (int division = 0; division < NUMBER_OF_DIVISIONS; ++division)
        for (int place = 0; place < DIVISION_PLACES; ++place)
            Fill_Place(division, place, keys);
}

int Get_Team_Division_Race_Value(int team) {
    Finished_Results_Scope results;
    if (!Is_Valid_Team(team))
        return LOWEST_STANDING_KEY;
    if (Get_Team_Current_Wins(team) + Get_Team_Current_Losses(team) + Get_Team_Current_Ties(team) == 0)
        return 0;
    int base = Record_Base(team);
    int conference = Get_Team_Conference(team);
    int teams = Get_Number_Of_Teams();
    int wins = 0;
    int losses = 0;
    for (int other = 0; other < teams; ++other) {
        if (Get_Team_Conference(other) != conference || Record_Base(other) != base)
            continue;
        wins += Count_Team_Results_Of_Kind(team, RESULT_WINS, other);
        losses += Count_Team_Results_Of_Kind(team, RESULT_LOSSES, other);
    }
    int bonus = wins > 0 && losses == 0 ? UNBEATEN_HEAD_TO_HEAD_BONUS : 0;
    return base + bonus + Net_Results(team, RESULTS_IN_CONFERENCE) * CONFERENCE_WEIGHT_IN_RACE;
}

void Store_Weekly_Team_Ranks() {
    Finished_Results_Scope results;
    int teams = Get_Number_Of_Teams();
    int values[MAX_LEAGUE_TEAMS];
    bool ranked[MAX_LEAGUE_TEAMS] = {};
    // Once the season is over the league's history still ranks its clubs again as it renames,
    // moves and adds them (equal records then fall to new numbers); but where the League
    // Editor has added or erased clubs since the final, the ranks are left as the season gave
    // them.
    if (Standings_Are_Final() && Clubs_Changed_Since_Final())
        return;
    for (int team = 0; team < teams; ++team)
        values[team] = Get_Team_Division_Race_Value(team);
    for (int rank = 0; rank < teams; ++rank) {
        int best = -1;
        for (int team = 0; team < teams; ++team)
            if (!ranked[team] && (best < 0 || values[team] >= values[best]))
                best = team;
        ranked[best] = true;
        Set_Team_Record_Int(YEARLY_WEEKLY_RANK, best, rank);
    }
}

TNUM Get_Wild_Card_Leader(int conference, int which) {
    Finished_Results_Scope results;
    if (Count_League_Divisions(conference) < 3)
        return NO_TEAM;
    TNUM best = NO_TEAM;
    TNUM second = NO_TEAM;
    int best_value = 0;
    int second_value = 0;
    for (int row = 0; row < 3; ++row) {
        TNUM team = Get_Row_Team(4 * conference + row, 1);
        int value = Get_Team_Division_Race_Value(team);
        if (row == 0 || value > best_value) {
            second = best;
            second_value = best_value;
            best = team;
            best_value = value;
        } else if (row == 1 || value > second_value) {
            second = team;
            second_value = value;
        }
    }
    return which == 0 ? best : second;
}

int Get_Team_Magic_Number(int team) {
    Finished_Results_Scope results;
    int games = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    int conference = Get_Team_Conference(team);
    int division = Get_Team_Division(team);
    TNUM runner_up_leader = Get_Wild_Card_Leader(conference, 0);
    if (Leads_Division(team)) {
        TNUM second = Get_Row_Team(division, 1);
        return Positive_Or_Zero(games - Get_Team_Current_Wins(team) - Get_Team_Current_Losses(second) + 1);
    }
    if (team == runner_up_leader) {
        TNUM chaser = Get_Wild_Card_Leader(conference, 1);
        return Positive_Or_Zero(games - Get_Team_Current_Wins(team) - Get_Team_Current_Losses(chaser) + 1);
    }
    int losses = Get_Team_Current_Losses(team);
    int e1 = games - losses - Get_Team_Current_Wins(Get_Row_Team(division, 0)) + 1;
    int e2 = Count_League_Divisions(conference) >= 3 ? games - losses - Get_Team_Current_Wins(runner_up_leader) + 1 : 0;
    int e = e1 > e2 ? e1 : e2;
    return e > 0 ? -e : ELIMINATED_MAGIC_NUMBER;
}

int Has_Clinched_Playoff_Spot(int team) {
    Finished_Results_Scope results;
    if (Get_Team_Magic_Number(team) != 0)
        return 0;
    return Leads_Division(team) || team == Get_Wild_Card_Leader(Get_Team_Conference(team), 0);
}

int Is_Team_Playoff_Candidate(int team) {
    Finished_Results_Scope results;
    if (Get_User_Preference(PREFERENCE_WEEK_INDEX) >= Get_Season_Calendar_Value(0))
        return 1;
    return Get_Team_Winning_Percentage(team) >= 450 && !Has_Clinched_Playoff_Spot(team) &&
           Get_Team_Magic_Number(team) != ELIMINATED_MAGIC_NUMBER;
}

void Move_Division_Standings(int to, int from) {
    if (to < 0 || to >= NUMBER_OF_DIVISIONS || from < 0 || from >= NUMBER_OF_DIVISIONS || !Standings_Are_Final())
        return;
    for (int place = 0; place < DIVISION_PLACES; ++place)
        std::swap(Universe.division_standings[to][place], Universe.division_standings[from][place]);
    // The division an erased club finished in goes along with its row.
    for (GAME_STRUCTURE& game : Universe.games)
        for (uint8_t& kept : game.erased_division)
            if (kept == to + 1 || kept == from + 1)
                kept = static_cast<uint8_t>(kept == to + 1 ? from + 1 : to + 1);
}

void Forget_Team_In_Season(int team) {
    auto rename = [team](int8_t& byte) {
        if (byte == team)
            byte = ERASED_TEAM;
    };
    // Its games keep the division it finished in (the row that lists it, wherever it plays
    // now): once several clubs are erased, nothing else tells their opponents which of those
    // games were played within the division or the conference.
    int division = Find_Team_Standings_Division(team);
    auto rename_game = [&](GAME_STRUCTURE* game) {
        for (int side = 0; side < 2; ++side)
            if ((side == 0 ? game->visitor : game->home) == team && division >= 0)
                game->erased_division[side] = static_cast<uint8_t>(division + 1);
        rename(game->visitor);
        rename(game->home);
        rename(game->offense);
    };
    for (int other = 0; other < MAX_LEAGUE_TEAMS; ++other)
        for (int week = 0; week < WEEKS_PER_SCHEDULE; ++week) {
            int code = Get_Team_Schedule_Stat(other, week, SCHEDULE_OPPONENT);
            if (code != team + 1 && code != -(team + 1))
                continue;
            Set_Team_Schedule_Stat(other, week, SCHEDULE_OPPONENT, code > 0 ? ERASED_TEAM + 1 : -(ERASED_TEAM + 1));
            int record = Get_Team_Schedule_Stat(other, week, SCHEDULE_GAME_RECORD);
            if (record >= 0 && record < NUMBER_OF_GAME_RECORDS)
                rename_game(&Universe.games[record]);
        }
    // A game between two erased clubs is linked from no schedule left.
    for (GAME_STRUCTURE& game : Universe.games)
        if (Is_Game_Over(&game))
            rename_game(&game);
    for (int8_t& slot : Universe.playoff_teams)
        rename(slot);
    for (auto& row : Universe.division_standings)
        for (int8_t& place : row)
            rename(place);
}
