// Game statistics crediting: every statistic a play produces reaches the player's season
// rows, both teams' totals and the player's line in the game record through one
// operation; the checked writers of the record's per-side statistics live here too.
#pragma once
#include "league/universe.h"

// Team game stats (signed bytes per side).
constexpr int GAME_STAT_SCRIMMAGE_PLAYS = 0;
constexpr int GAME_STAT_RED_ZONE_TRIPS = 1;
constexpr int GAME_STAT_RED_ZONE_TOUCHDOWNS = 2;
constexpr int GAME_STAT_RED_ZONE_FIELD_GOALS = 3;
constexpr int GAME_STAT_RED_ZONE_START = 9;

// Team game totals (signed 16-bit per side).
constexpr int GAME_TOTAL_FIRST_DOWNS = 4;
constexpr int GAME_TOTAL_THIRD_DOWN_TRIES = 14;
constexpr int GAME_TOTAL_THIRD_DOWN_CONVERSIONS = 15;
constexpr int GAME_TOTAL_FOURTH_DOWN_TRIES = 16;
constexpr int GAME_TOTAL_FOURTH_DOWN_CONVERSIONS = 17;
constexpr int GAME_TOTAL_POSSESSION_TIME = 18;

// Group filters of Credit_Player_Game_Stat: 0..3 a position group (a quarterback counts
// as group 0), 4 skill players but quarterbacks, and defenders; -1 anyone.
constexpr int CREDIT_ANY_GROUP = -1;

void Credit_Player_Game_Stat(GAME_STRUCTURE* game, int team, int slot, int filter, int code, int amount);
void Increment_Player_Stat(int team, int slot, int code, int amount);
void Increment_Game_Team_Total(GAME_STRUCTURE* game, int side, int total, int amount);
void Increment_Game_Team_Stat(GAME_STRUCTURE* game, int side, int stat);
void Set_Game_Team_Stat(GAME_STRUCTURE* game, int side, int stat, int value);

// A player's side comes from his team (visitor 0, home 1). Both in the game: the two
// five-counter lines are exchanged; only one: his line is cleared; neither: nothing.
void Swap_Game_Player_Lines(GAME_STRUCTURE* game, int team_a, int slot_a, int team_b, int slot_b);
