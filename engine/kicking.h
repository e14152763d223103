// Kicking plays: kickoffs (normal, squib and onside), punts, field goals and kicked
// extra points, with the league rules that place the ball after them.
#pragma once
#include "league/universe.h"

// Yards to goal of the try after a touchdown, by the league's conversion-line rule.
int Get_Conversion_Line();
// Yards of a field-goal try from the game's line of scrimmage.
int Get_Field_Goal_Distance(const GAME_STRUCTURE* game);

// The wind's push on a kick (and a pass) along the field, 1 when calm; callers handle a
// game indoors themselves.
float Get_Wind_Kick_Factor(const GAME_STRUCTURE* game);
// 1 indoors; the wind and the weather otherwise.
float Get_Kick_Weather_Factor(const GAME_STRUCTURE* game);

// Return yards of the returner (team, roster slot), at least 1; 110 is a breakaway.
int Get_Kick_Return_Yards(int team, int slot, int squib);
int Get_Punt_Return_Yards(int team, int slot, int punt_distance);
double Get_Conversion_Kick_Chance(const GAME_STRUCTURE* game, int team, int kicker);
// The chance of a field goal of weather-adjusted length x (yards of kick) for a kicker of
// that accuracy and reach, in a season year.
float Get_Field_Goal_Chance(float x, float accuracy, int reach, int year);

void Run_Kickoff(GAME_STRUCTURE* game);
void Run_Onside_Kick(GAME_STRUCTURE* game);
void Run_Punt(GAME_STRUCTURE* game);
void Run_Field_Goal(GAME_STRUCTURE* game);
void Run_Conversion_Kick(GAME_STRUCTURE* game);
