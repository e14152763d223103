// Kicking plays: kickoffs (normal, squib and onside), punts, field goals and kicked
// extra points, with the league rules that place the ball after them.
#pragma once
#include "league/universe.h"

// Yards to goal of the try after a touchdown, by the league's conversion-line rule.
int Get_Conversion_Line();
// Yards of a field-goal try from the game's line of scrimmage.
int Get_Field_Goal_Distance(const GAME_STRUCTURE* game);

void Run_Kickoff(GAME_STRUCTURE* game);
void Run_Onside_Kick(GAME_STRUCTURE* game);
void Run_Punt(GAME_STRUCTURE* game);
void Run_Field_Goal(GAME_STRUCTURE* game);
void Run_Conversion_Kick(GAME_STRUCTURE* game);
