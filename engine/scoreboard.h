// The scoreboard's arithmetic that the engine's texts share with the games page: the
// points a play result scores, a side's points in one period, and the game's title.
#pragma once
#include "league/universe.h"

// home_had_ball: 1 when the home side had the ball on the play; points[0] visitor, [1] home.
void Add_Play_Result_Points(int home_had_ball, int result, int points[2]);
// The two scores the current play leaves ([0] visitor, [1] home), for its lines: a field
// goal's or a kicked try's points are on the board as soon as the kick is good, a touchdown's
// and a safety's only after the play's lines, and a try run or thrown counts its two points
// once it ends in the end zone.
void Get_Scores_After_Play(const GAME_STRUCTURE* game, int points[2]);
// The two scores before the current play: the game's, less the points the play has already
// put on the board.
void Get_Scores_Before_Play(const GAME_STRUCTURE* game, int points[2]);
// period 0..3 the quarters, 4 overtime (every overtime period together).
int Get_Quarter_Score(const GAME_STRUCTURE* game, int period, int side);
// The week's long name, or "<conference> Title Game" for a conference championship.
void Get_Game_Title(const GAME_STRUCTURE* game, char* out);
