// Coverage and pass-rush matchups: one offensive play against one defensive play turned
// into numbers (how well the eleven responsibilities cover the primary route, how much
// rush they bring, how well they meet a run at its hole), from the two play records and
// the formation spots alone; and the same numbers for the current snap, scaled by how
// often each side has called its play this game.
#pragma once
#include "league/universe.h"

float Get_Pass_Coverage_Multiplier(int offense, int offensive_play, int defense, int defensive_play);
float Get_Pass_Rush_Multiplier(int offense, int offensive_play, int defense, int defensive_play);
float Get_Pass_Pressure_Factor(int offense, int offensive_play, int defense, int defensive_play);
// Per mille, at least 100: the defense's value against a run.
int Get_Game_Pass_Rush_Multiplier(int offense, int offensive_play, int defense, int defensive_play);
// The same two values from what they read of the offensive play: the primary route's
// depth average and whether the play is a screen; whether it is a draw, and its hole.
float Get_Route_Pass_Pressure(int depth, int screen, int defense, int defensive_play);
int Get_Hole_Run_Defense(int draw, int hole, int defense, int defensive_play);

// What those two read of the defensive play that does not depend on the route or hole
// (its defenders' spots and whether it has a double team), read once for rating it against
// many of them, as the matchup table does. A formation outside the table is not read:
// the ratings then ask for each spot as they go, logging as they always have.
struct Defensive_Play_Spots {
    bool read;
    double coverage_base[11];  // the spot's part of a defender's coverage share
    int x[11], y[11];
    bool double_team;
};
void Read_Defensive_Play_Spots(int defense, int defensive_play, Defensive_Play_Spots* spots);
float Get_Route_Pass_Pressure_At(const Defensive_Play_Spots& spots, int depth, int screen, int defense,
                                 int defensive_play);
int Get_Hole_Run_Defense_At(const Defensive_Play_Spots& spots, int draw, int hole, int defense, int defensive_play);

float Get_Play_Coverage_Factor(const GAME_STRUCTURE* game, int offensive_play, int defensive_play);
float Get_Play_Rush_Factor(const GAME_STRUCTURE* game, int offensive_play, int defensive_play);
// 0.70422536 .. 1.42.
float Get_Play_Run_Defense_Factor(const GAME_STRUCTURE* game, int offensive_play, int defensive_play);
