// The leaders records: a scan of the league teams, the free agents and the hall of fame
// (and of the record book for players who have left) for the ten best players in a
// category, and of the league teams for the ten best offenses or defenses.
#include "reports/league_leaders.h"

#include <cstring>

#include "league/game_date.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_totals.h"
#include "season/all_time_leaders.h"
#include "season/leader_categories.h"

namespace {
constexpr int FREE_AGENT_CONFERENCE = 2;
constexpr int BOTH_CONFERENCES = 2;
constexpr int BEST_SEASON_ROW = -2;

void Clear_Record(LEADERS_RECORD* record) { std::memset(record, 0, sizeof *record); }

// Puts the entry at place k, the places from k on moving down one (the tenth falls out).
void Insert_At(LEADERS_RECORD* record, int k, int team, int slot, int value, int year, int club) {
    for (int i = LEADERS_RECORD_ENTRIES - 1; i > k; --i) {
        record->teams[i] = record->teams[i - 1];
        record->slots[i] = record->slots[i - 1];
        record->values[i] = record->values[i - 1];
        record->years[i] = record->years[i - 1];
        record->clubs[i] = record->clubs[i - 1];
    }
    record->teams[k] = (int8_t)team;
    record->slots[k] = (int8_t)slot;
    record->values[k] = value;
    record->years[k] = year;
    record->clubs[k] = (int8_t)club;
}

// At the first place whose value is smaller, if any.
void Offer(LEADERS_RECORD* record, int team, int slot, int value, int year, int club) {
    for (int k = 0; k < LEADERS_RECORD_ENTRIES; ++k)
        if (record->values[k] < value) {
            Insert_At(record, k, team, slot, value, year, club);
            return;
        }
}

// The free agents, the hall of fame and a club slot not in use belong to no conference.
int Conference_Of(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS || !Is_Active_Team(team))
        return FREE_AGENT_CONFERENCE;
    return Get_Team_Stat(team, TEAM_DIVISION) / 4;
}

bool In_Conference(int club, int conference) {
    return conference == BOTH_CONFERENCES || Conference_Of(club) == conference;
}

bool Is_Passer_Or_Ball_Carrier(int position) {
    if (position >= NUMBER_OF_POSITIONS)
        position = Translate_Expanded_Position(position);
    return position >= POS_QB && position <= POS_WR;
}

// The club of the player's later league line of that year, else the team given (a line of
// no club has none to show).
int Club_Of_Year(TNUM team, INDEX slot, int year, int otherwise) {
    int club = Get_Player_Year_Club(team, slot, year);
    return club >= 0 && club < MAX_LEAGUE_TEAMS ? club : otherwise;
}

bool Left_The_League(const ALL_TIME_LEADER_ENTRY& entry) {
    // A place never held by a player of this league (a record carried in by a database)
    // names nobody who has left it.
    if (entry.value <= 0 || entry.team == NO_TEAM)
        return false;
    return entry.player_id <= 0 || !Find_Player_By_ID(nullptr, entry.player_id);
}

bool Same_Book_Names(const ALL_TIME_LEADER_ENTRY& a, const ALL_TIME_LEADER_ENTRY& b) {
    return std::strncmp(a.last_name, b.last_name, sizeof a.last_name) == 0 &&
           std::strncmp(a.first_name, b.first_name, sizeof a.first_name) == 0;
}

// The record book keeps the careers and seasons of players who have left the league, who
// have no lines left to rank: the all-time list takes their career entries, the best-season
// list their best season entry (the book's first of their names), as the book has them. A
// conference's best-season list takes the seasons of its clubs only, the club the book noted
// the season for.
void Offer_Departed_Players(LEADERS_RECORD* record, int conference, int category, int season_row) {
    if (category < 0 || category >= LEADER_CATEGORY_COUNT)
        return;
    int list = season_row == SEASON_CAREER ? ALL_TIME_LIST_CAREER : ALL_TIME_LIST_SEASON;
    record->book_list = (int8_t)list;
    record->book_category = (int8_t)category;
    auto offered = [&](const ALL_TIME_LEADER_ENTRY& entry) {
        return Left_The_League(entry) && (list == ALL_TIME_LIST_CAREER || In_Conference(entry.team, conference));
    };
    for (int j = 0; j < ALL_TIME_LEADER_PLACES; ++j) {
        const ALL_TIME_LEADER_ENTRY& entry = *Get_All_Time_Leader_Entry(list, category, j);
        if (!offered(entry))
            continue;
        bool listed = false;
        for (int i = 0; i < j && list == ALL_TIME_LIST_SEASON && !listed; ++i) {
            const ALL_TIME_LEADER_ENTRY& before = *Get_All_Time_Leader_Entry(list, category, i);
            listed = offered(before) && Same_Book_Names(before, entry);
        }
        if (!listed)
            Offer(record, NO_TEAM, j, entry.value, list == ALL_TIME_LIST_SEASON ? entry.year : 0, NO_TEAM);
    }
}
}  // namespace

void Compute_League_Leaders(LEADERS_RECORD* record, int conference, int category, int season_row) {
    Clear_Record(record);
    bool season_lines = season_row >= SEASON_FIRST_LINE;
    long long line_year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + static_cast<long long>(season_row) -
                          SEASON_FIRST_LINE;
    if (season_lines && (line_year <= 0 || line_year > INT32_MAX))
        return;
    // A season counts in the conference of the club it was played for, the club shown
    // beside it, whichever club the player is with now; the career and this season count in
    // that of his club now.
    for (int team = 0; team <= HALL_OF_FAME_TEAM; ++team) {
        if (team < FREE_AGENT_TEAM && !Is_Active_Team(team))
            continue;
        TNUM t = (TNUM)team;
        for (int p = 0; p < PLAYERS_PER_TEAM; ++p) {
            INDEX slot = (INDEX)p;
            if (Get_Player_ID(t, slot) == 0 || !Is_Passer_Or_Ball_Carrier(Get_Player_Vital_Stat(t, slot, 1)))
                continue;
            int year = 0, club = team, value;
            if (season_lines) {
                value = Get_Player_Leader_Year_Value(team, p, category, static_cast<int>(line_year), &club);
                if (club < 0 || club >= MAX_LEAGUE_TEAMS)
                    club = team;
            } else if (season_row == BEST_SEASON_ROW) {
                // His best season among those of the conference's clubs.
                value = Get_Player_Best_Season_Value(
                    team, p, category,
                    [&](int y) { return In_Conference(Club_Of_Year(t, slot, y, team), conference); }, &year);
                club = Club_Of_Year(t, slot, year, team);
            } else {
                value = Get_Player_Leader_Value(team, p, category, season_row, &year);
                if (season_row == SEASON_PREVIOUS)
                    club = Club_Of_Year(t, slot, Get_Current_Year() - 1, team);
            }
            if (In_Conference(club, conference))
                Offer(record, team, p, value, year, club);
        }
    }
    if (season_row == BEST_SEASON_ROW || (season_row == SEASON_CAREER && conference == BOTH_CONFERENCES))
        Offer_Departed_Players(record, conference, category, season_row);
}

const ALL_TIME_LEADER_ENTRY* Get_Leaders_Book_Entry(const LEADERS_RECORD& record, int k) {
    if (k < 0 || k >= LEADERS_RECORD_ENTRIES || record.teams[k] != NO_TEAM)
        return nullptr;
    return Get_All_Time_Leader_Entry(record.book_list, record.book_category, record.slots[k]);
}

void Compute_Team_Leaders(LEADERS_RECORD* record, int kind, int season_row) {
    Clear_Record(record);
    if (kind != TEAM_LEADERS_OFFENSE && kind != TEAM_LEADERS_DEFENSE)
        return;
    if (kind == TEAM_LEADERS_DEFENSE)
        for (int k = 0; k < LEADERS_RECORD_ENTRIES; ++k)
            record->values[k] = TEAM_LEADERS_DEFENSE_START;
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team) {
        if (!Is_Active_Team(team))
            continue;
        int value = Get_Team_Totals_Stat(team, kind, season_row, DERIVED_YARDS_FROM_SCRIMMAGE);
        for (int k = 0; k < LEADERS_RECORD_ENTRIES; ++k) {
            bool before = kind == TEAM_LEADERS_OFFENSE ? record->values[k] < value : record->values[k] > value;
            if (before) {
                Insert_At(record, k, team, 0, value, 0, team);
                break;
            }
        }
    }
}
