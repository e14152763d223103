// The scoreboard's arithmetic that the engine's texts share with the games page: the
// points a play result scores, a side's points in one period, and the game's title.
#pragma once
#include "league/universe.h"

// home_had_ball: 1 when the home side had the ball on the play; points[0] visitor, [1] home.
void Add_Play_Result_Points(int home_had_ball, int result, int points[2]);
// The two scores with the current play's points added ([0] visitor, [1] home): the game's
// scores take them only after the play's commentary, whose end-of-period line speaks of the
// scores the play leaves.
void Get_Scores_After_Play(const GAME_STRUCTURE* game, int points[2]);
// period 0..3 the quarters, 4 overtime (every overtime period together).
int Get_Quarter_Score(const GAME_STRUCTURE* game, int period, int side);
// The week's long name, or "<conference> Title Game" for a conference championship.
void Get_Game_Title(const GAME_STRUCTURE* game, char* out);
