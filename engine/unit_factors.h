// Unit factors: numbers near 1 that compare the ratings of the eleven men one side has on
// the field at this snap (receiving, carrying, blocking, rushing, covering, tackling,
// discipline), each squeezed into a fixed band; the weather's effect on runs and on a
// ball carrier's grip; and the fumble chance of a carrier. The run, pass, kick and
// penalty plays share them.
#pragma once
#include "league/universe.h"

// Above sqrt(b) or below sqrt(1/b) a value is pulled halfway back, then kept in [1/b, b].
float Squeeze_Factor(float x, float b);

float Get_Receiving_Factor(const GAME_STRUCTURE* game);
float Get_Ball_Carrier_Factor(const GAME_STRUCTURE* game);
float Get_Interception_Factor(const GAME_STRUCTURE* game);
float Get_Pass_Rush_Factor(const GAME_STRUCTURE* game);
float Get_Coverage_Factor(const GAME_STRUCTURE* game);
float Get_Pass_Block_Factor(const GAME_STRUCTURE* game);
float Get_Discipline_Factor(const GAME_STRUCTURE* game);
float Get_Fumble_Force_Factor(const GAME_STRUCTURE* game);
float Get_Tackling_Factor(const GAME_STRUCTURE* game);
float Get_Run_Defense_Factor(const GAME_STRUCTURE* game);
float Get_Run_Block_Factor(const GAME_STRUCTURE* game);
// Receiving and carrying together, with the home edge and the difficulty level.
float Get_Offense_Skill_Factor(const GAME_STRUCTURE* game);
float Get_Short_Yardage_Factor(const GAME_STRUCTURE* game, float x);
float Get_Goal_Line_Factor(const GAME_STRUCTURE* game, float x);

// 1.025 for dry weather or indoors down to 0.9 in sleet, snow and storms.
float Get_Run_Weather_Factor(const GAME_STRUCTURE* game);
// Chances in 10,000 that the offense's carrier in roster slot `slot` fumbles.
int Get_Fumble_Chance(const GAME_STRUCTURE* game, int slot);
