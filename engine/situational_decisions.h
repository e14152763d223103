// Situational decisions: the small judgements about the game situation that the play
// callers, the driver, the kicks and the lineups share: a decided game, going for two,
// the kicker's reach, punts, field goals, squib and onside kicks, kneeling, the clock.
#pragma once
#include "league/universe.h"

int Is_Game_Decided(const GAME_STRUCTURE* game);
int Choose_Two_Point_Conversion(const GAME_STRUCTURE* game);
int Ask_Two_Point_Conversion(const GAME_STRUCTURE* game);
int Get_Kicker_Max_Range(int team, int player);
int Get_Field_Goal_Range(const GAME_STRUCTURE* game);
int Time_For_Clock_Stop(const GAME_STRUCTURE* game);
int Should_Punt(const GAME_STRUCTURE* game);
int Should_Kick_Field_Goal(const GAME_STRUCTURE* game);
int Should_Squib_Kick(const GAME_STRUCTURE* game);
int Should_Kick_Onside(const GAME_STRUCTURE* game);
int Should_Kneel(const GAME_STRUCTURE* game);
int Is_Last_Seconds_Of_Half(const GAME_STRUCTURE* game);
int Is_Overtime_Possession_Done(const GAME_STRUCTURE* game);
