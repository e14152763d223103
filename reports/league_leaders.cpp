// The leaders records: a scan of the league teams and the free agents for the ten best
// players in a category, and of the league teams for the ten best offenses or defenses.
#include "reports/league_leaders.h"

#include <cstring>

#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_totals.h"
#include "season/leader_categories.h"

namespace {
constexpr int FREE_AGENT_CONFERENCE = 2;
constexpr int BOTH_CONFERENCES = 2;

void Clear_Record(LEADERS_RECORD* record) { std::memset(record, 0, sizeof *record); }

// Puts the entry at place k, the places from k on moving down one (the tenth falls out).
void Insert_At(LEADERS_RECORD* record, int k, int team, int slot, int value, int year) {
    for (int i = LEADERS_RECORD_ENTRIES - 1; i > k; --i) {
        record->teams[i] = record->teams[i - 1];
        record->slots[i] = record->slots[i - 1];
        record->values[i] = record->values[i - 1];
        record->years[i] = record->years[i - 1];
    }
    record->teams[k] = (int8_t)team;
    record->slots[k] = (int8_t)slot;
    record->values[k] = value;
    record->years[k] = year;
}

int Conference_Of(int team) {
    if (team == FREE_AGENT_TEAM)
        return FREE_AGENT_CONFERENCE;
    return Get_Team_Stat(team, TEAM_DIVISION) / 4;
}

bool Is_Passer_Or_Ball_Carrier(int position) {
    if (position >= NUMBER_OF_POSITIONS)
        position = Translate_Expanded_Position(position);
    return position >= POS_QB && position <= POS_WR;
}
}  // namespace

void Compute_League_Leaders(LEADERS_RECORD* record, int conference, int category, int season_row) {
    Clear_Record(record);
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team) {
        if (team != FREE_AGENT_TEAM && !Is_Active_Team(team))
            continue;
        if (conference != BOTH_CONFERENCES && Conference_Of(team) != conference)
            continue;
        TNUM t = (TNUM)team;
        for (int p = 0; p < PLAYERS_PER_TEAM; ++p) {
            INDEX slot = (INDEX)p;
            if (Get_Player_ID(t, slot) == 0 || !Is_Passer_Or_Ball_Carrier(Get_Player_Vital_Stat(t, slot, 1)))
                continue;
            int row = season_row;
            if (season_row >= SEASON_FIRST_LINE) {
                // Row 4 + season index - s is the season s back, counted on the player's
                // own lines: his latest line is this season's.
                long long back = Get_Season_Number() + static_cast<long long>(SEASON_FIRST_LINE) - season_row;
                long long line = Count_Player_Card_Season_Lines(t, slot) - 1 - back;
                if (line < 0 || line >= MAX_PLAYER_SEASON_LINES)
                    continue;
                row = SEASON_FIRST_LINE + static_cast<int>(line);
            }
            int year = 0;
            int value = Get_Player_Leader_Value(team, p, category, row, &year);
            for (int k = 0; k < LEADERS_RECORD_ENTRIES; ++k)
                if (record->values[k] < value) {
                    Insert_At(record, k, team, p, value, year);
                    break;
                }
        }
    }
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
                Insert_At(record, k, team, 0, value, 0);
                break;
            }
        }
    }
}
