// Commentary variants: which phrase group of its type a recorded event takes, chosen from
// the situation and the players the event names, with draws of its own.
#pragma once
#include "league/universe.h"

constexpr int PBP_VARIANTS = 20;

// default_variant is the variant drawn for every event; types without a rule keep it.
// The result lies in 0..19.
int Choose_PBP_Variant(GAME_STRUCTURE* game, int type, int default_variant, int num1, int num2, int num3,
                       int player1, int player2);
// The end-of-period line's variant. Its draw is taken by Draw_End_Of_Period_Rule (-1.0 for
// none) as the period and the scores on the board ([0] visitor, [1] home) when the line is
// drawn ask for it; the pick reads the scores the play leaves against `before`, the scores
// before the period's last play.
double Draw_End_Of_Period_Rule(int period, const int board[2]);
int Pick_End_Of_Period_Variant(const GAME_STRUCTURE* game, int period, int default_variant, double draw,
                               const int before[2]);
// 1 when the current play's points put the other side ahead: the home side, when the
// visitor led or the score was level; the visitor, when the home side led.
int Play_Points_Change_Leader(const GAME_STRUCTURE* game);
