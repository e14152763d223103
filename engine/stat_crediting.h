// Game statistics crediting: every statistic a play produces reaches the player's season
// rows, both teams' totals and the player's line in the game record through one
// operation; the checked writers of the record's per-side statistics live here too.
#pragma once
#include "league/universe.h"
#include "league/stat_codes.h"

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

// Team game stats of the plays.
constexpr int GAME_STAT_PUNT_RETURNS = 4;
constexpr int GAME_STAT_KICKOFF_RETURNS = 5;
constexpr int GAME_STAT_PUNTS = 6;
constexpr int GAME_STAT_FUMBLES = 7;
constexpr int GAME_STAT_FUMBLES_LOST = 8;

// Team game totals of the plays.
constexpr int GAME_TOTAL_SACK_YARDS = 0;
constexpr int GAME_TOTAL_PUNT_YARDS = 1;
constexpr int GAME_TOTAL_PUNT_RETURN_YARDS = 2;
constexpr int GAME_TOTAL_KICKOFF_RETURN_YARDS = 3;
constexpr int GAME_TOTAL_RUSHES = 5;
constexpr int GAME_TOTAL_RUSHING_YARDS = 6;
constexpr int GAME_TOTAL_PASSES = 7;
constexpr int GAME_TOTAL_COMPLETIONS = 8;
constexpr int GAME_TOTAL_PASSING_YARDS = 9;
constexpr int GAME_TOTAL_TURNOVERS = 10;
constexpr int GAME_TOTAL_SACKS = 11;
constexpr int GAME_TOTAL_PENALTIES = 12;
constexpr int GAME_TOTAL_PENALTY_YARDS = 13;

// Group filters of Credit_Player_Game_Stat: 0..3 a position group (a quarterback counts
// as group 0), 4 skill players but quarterbacks, and defenders; -1 anyone.
constexpr int CREDIT_ANY_GROUP = -1;
constexpr int CREDIT_SKILL = 0;
constexpr int CREDIT_LINE = 1;
constexpr int CREDIT_DEFENSE = 2;
constexpr int CREDIT_KICKERS = 3;
constexpr int CREDIT_NOT_PASSER = 4;

// Event-player types of Choose_Game_Event_Player: the position group, the quarterback
// apart as 4; type 2 draws from the defense, every other type from the offense.
constexpr int EVENT_SKILL = 0;
constexpr int EVENT_LINE = 1;
constexpr int EVENT_DEFENSE = 2;
constexpr int EVENT_KICKERS = 3;
constexpr int EVENT_PASSER = 4;

void Credit_Player_Game_Stat(GAME_STRUCTURE* game, int team, int slot, int filter, int code, int amount);
// Whether the week's games reach the players' season rows: those before the playoffs.
bool Is_Regular_Season();
void Increment_Player_Stat(int team, int slot, int code, int amount);
// A kicking statistic (punts, punt yards, touchbacks, tries and field goals) of the man who
// kicked. Only a kicker's or punter's row holds these codes: another man standing in (a
// defender when the club's kicker is hurt) keeps his own row and game line as they are,
// and the kick counts in his team's kicking totals and the opponent's alone.
void Credit_Kicking_Stat(GAME_STRUCTURE* game, int team, int slot, int code, int amount);
void Increment_Game_Team_Total(GAME_STRUCTURE* game, int side, int total, int amount);
// The team totals of the side in possession.
void Increment_Offense_Total(GAME_STRUCTURE* game, int total, int amount);
void Increment_Game_Team_Stat(GAME_STRUCTURE* game, int side, int stat);
void Set_Game_Team_Stat(GAME_STRUCTURE* game, int side, int stat, int value);

// One rush to the carrier and to the linemen of the run's side (0 left, 1 middle, 2 right).
void Credit_Kneel_Rush(GAME_STRUCTURE* game, int carrier, int yards, int run_side);
// The roster slot of the on-field player credited with an event: a draw weighted by how
// often his position and ratings produce the statistic (code -1: everyone alike). 255
// (NO_PLAYER) when the chosen place is empty.
INDEX Choose_Game_Event_Player(GAME_STRUCTURE* game, int type, int code, int penalty);
// The same draw among the eleven of a given side (the punting team's tackler).
INDEX Choose_Side_Event_Player(GAME_STRUCTURE* game, int side, int type, int code, int penalty);
// A best mark (longest punt, longest field goal) raised to value in the player's current
// season line, season and career, in the regular season only.
void Raise_Player_Record_Stat(int team, int slot, int code, int value);
// The expected rate of a statistic for a player; -1 (logged) for a code his group does not
// produce.
int Estimate_Player_Stat_Frequency(int team, int slot, int code);
// The game line of side 0..1, slot 0..79 weighted by position: the games page's stars.
int Get_Player_Game_Score(const GAME_STRUCTURE* game, int side, int slot);
// A player's identifier for the play record and the commentary; -1 for an empty place.
int Get_Event_Player_ID(int team, INDEX slot);
