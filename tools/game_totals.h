// The tools' box of a finished game: each side's team totals under the keys reviz-tool
// prints (plays, rushes, passes, turnovers, penalties, kicks, time of possession), and the
// game lines of the players who have one.
#pragma once
#include "league/universe.h"

struct Game_Side_Totals {
    int plays, rush_att, rush_yds, pass_att, comp, pass_yds, ints, sacked, fumbles_lost;
    int penalties, penalty_yds, punts, fg_made, fg_att, top;
};

// side 0 visitor, 1 home.
Game_Side_Totals Get_Game_Side_Totals(const GAME_STRUCTURE* game, int side);
// "<prefix>.<key>: <value>" lines, time of possession as m:ss.
void Print_Game_Side_Totals(const char* prefix, const Game_Side_Totals& totals);
// "<side>.player: <position> <name>: <counters>" for every player with a game line.
void Print_Game_Player_Lines(const GAME_STRUCTURE* game);
