// Game statistics crediting. A statistic reaches the player's season rows only in the
// regular season, but the team totals and the game line in every game. A roster slot keeps
// its game line, so when two players trade slots during a game their lines trade with
// them; a player coming from a team not in the game (or from a slot past 79, which has no
// line) brings none.
#include "engine/stat_crediting.h"

#include <algorithm>
#include <cstring>

#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/team_totals.h"

namespace {
constexpr int PREFERENCE_WEEK_INDEX = 23;
constexpr int NO_COUNTER = -1;
constexpr int TEAM_TOTALS_ALL_SEASONS = 2;

// Totals category of a position: QB passing, other offense, defense, kickers.
int Get_Totals_Category(int position) {
    switch (Get_Position_Category(position)) {
    case CATEGORY_DEFENDER:
        return TOTALS_DEFENSE;
    case CATEGORY_KICKER:
        return TOTALS_KICKING;
    default:
        return position == POS_QB ? TOTALS_PASSING : TOTALS_OFFENSE;
    }
}

// The game-line counter that a statistic of a totals category adds to.
int Get_Game_Line_Counter(int category, int code) {
    switch (category) {
    case TOTALS_OFFENSE:
        switch (code) {
        case 7: return 0;
        case 8: return 1;
        case 10: return 2;
        case 11: return 3;
        case 9: case 12: case 16: case 19: return 4;
        default: return NO_COUNTER;
        }
    case TOTALS_DEFENSE:
        switch (code) {
        case 4: return 0;
        case 7: return 1;
        case 2: return 2;
        case 3: return 3;
        case 9: case 16: case 19: return 4;
        default: return NO_COUNTER;
        }
    case TOTALS_KICKING:
        switch (code) {
        case 8: return 0;
        case 9: return 1;
        case 10: case 12: case 14: case 16: return 2;
        case 11: case 13: case 15: case 17: return 3;
        default: return NO_COUNTER;
        }
    default:
        switch (code) {
        case 2: return 0;
        case 3: return 1;
        case 5: return 2;
        case 6: return 3;
        case 4: return 4;
        default: return NO_COUNTER;
        }
    }
}

bool Passes_Group_Filter(int position, int filter) {
    int group = Get_Position_Category(position);
    if (filter >= CATEGORY_SKILL && filter <= CATEGORY_KICKER)
        return group == filter;
    if (filter == CATEGORY_PASSER)
        return (group == CATEGORY_SKILL && position != POS_QB) || group == CATEGORY_DEFENDER;
    return true;
}

void Add_To_Team_Totals(int team, int category, int code, int amount) {
    for (int row : {0, TEAM_TOTALS_ALL_SEASONS})
        Set_Team_Totals_Stat(team, category, row, code, Get_Team_Totals_Stat(team, category, row, code) + amount);
}

bool Is_Regular_Season() {
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    return week < std::max(Get_Season_Calendar_Value(0), Get_Season_Calendar_Value(2));
}

int16_t* Find_Game_Line(GAME_STRUCTURE* game, int team, int slot) {
    if (slot < 0 || slot >= GAME_ROSTER_PLACES)
        return nullptr;
    if (team == game->visitor)
        return game->player_lines[0][slot];
    if (team == game->home)
        return game->player_lines[1][slot];
    return nullptr;
}
}  // namespace

void Swap_Game_Player_Lines(GAME_STRUCTURE* game, int team_a, int slot_a, int team_b, int slot_b) {
    if (!game)
        return;
    int16_t* a = Find_Game_Line(game, team_a, slot_a);
    int16_t* b = Find_Game_Line(game, team_b, slot_b);
    if (a && b)
        std::swap_ranges(a, a + GAME_LINE_COUNTERS, b);
    else if (a)
        std::memset(a, 0, GAME_LINE_COUNTERS * sizeof *a);
    else if (b)
        std::memset(b, 0, GAME_LINE_COUNTERS * sizeof *b);
}

void Increment_Player_Stat(int team, int slot, int code, int amount) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || !Is_Valid_Player_Team(static_cast<TNUM>(team))) {
        Log_Error("Invalid nTeam in Increment_Player_Stat");
        return;
    }
    if (!Is_Regular_Season())
        return;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    Add_To_Current_Season_Line_Stat(t, s, code, amount);
    Set_Player_Stat(t, s, SEASON_CURRENT, code, Get_Player_Stat(t, s, SEASON_CURRENT, code) + amount);
    Set_Player_Stat(t, s, SEASON_CAREER, code, Get_Player_Stat(t, s, SEASON_CAREER, code) + amount);
}

void Credit_Player_Game_Stat(GAME_STRUCTURE* game, int team, int slot, int filter, int code, int amount) {
    if (!game || slot < 0 || slot >= PLAYERS_PER_TEAM || team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
    if (!Passes_Group_Filter(position, filter))
        return;
    int side = team == game->home ? 1 : 0;
    int opponent = side == 1 ? game->visitor : game->home;
    // A player hurt on this snap still played the game, but is credited nothing more.
    bool credited = Get_Player_Vital_Stat(t, s, VITAL_WEEKS_OUT) <= 0 || code == 0;
    if (credited)
        Increment_Player_Stat(team, slot, code, amount);
    if (Get_Position_Category(position) == CATEGORY_LINEMAN)
        return;
    int category = Get_Totals_Category(position);
    Add_To_Team_Totals(team, category, code, amount);
    Add_To_Team_Totals(opponent, category + TOTALS_OPPONENTS, code, amount);
    int counter = Get_Game_Line_Counter(category, code);
    if (credited && counter != NO_COUNTER && slot < GAME_ROSTER_PLACES)
        game->player_lines[side][slot][counter] = static_cast<int16_t>(game->player_lines[side][slot][counter] + amount);
}

void Increment_Game_Team_Total(GAME_STRUCTURE* game, int side, int total, int amount) {
    if (side < 0 || side > 1) {
        Log_Error("Invalid bTeam passed to Increment_Game_Team_Total(pGame,[%d],nStat,nAmount", side);
        return;
    }
    if (total < 0 || total >= 20) {
        Log_Error("Invalid nStat passed to Increment_Game_Team_Total(pGame,bTeam,[%d],nAmount", total);
        return;
    }
    // The counters are 16 bits wide in the record and wrap there.
    game->team_game_totals[side][total] = static_cast<int16_t>(static_cast<uint16_t>(game->team_game_totals[side][total]) +
                                                               static_cast<uint16_t>(amount));
}

void Increment_Game_Team_Stat(GAME_STRUCTURE* game, int side, int stat) {
    if (side < 0 || side > 1) {
        Log_Error("Invalid bTeam passed to Increment_Game_Team_Stat(pGame,[%d],nStat,nAmount", side);
        return;
    }
    if (stat < 0 || stat >= 16) {
        Log_Error("Invalid nStat passed to Increment_Game_Team_Stat(pGame,bTeam,[%d],nAmount", stat);
        return;
    }
    game->team_game_stats[side][stat] = static_cast<int8_t>(static_cast<uint8_t>(game->team_game_stats[side][stat]) + 1);
}

// The stat index is the caller's; a byte outside the sixteen would land in the totals.
void Set_Game_Team_Stat(GAME_STRUCTURE* game, int side, int stat, int value) {
    if (side < 0 || side > 1) {
        Log_Error("Invalid bTeam passed to Set_Game_Team_Stat(pGame,[%d],nStat,nValue", side);
        return;
    }
    if (stat < 0 || stat >= 16)
        return;
    game->team_game_stats[side][stat] = static_cast<int8_t>(value);
}
