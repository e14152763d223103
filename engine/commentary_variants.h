// Commentary variants: which phrase group of its type a recorded event takes, chosen from
// the situation and the players the event names, with draws of its own.
#pragma once
#include "league/universe.h"

constexpr int PBP_VARIANTS = 20;

// default_variant is the variant drawn for every event; types without a rule keep it.
// The result lies in 0..19.
int Choose_PBP_Variant(GAME_STRUCTURE* game, int type, int default_variant, int num1, int num2, int num3,
                       int player1, int player2);
// 1 when the current play's points put the other side ahead: the home side, when the
// visitor led or the score was level; the visitor, when the home side led.
int Play_Points_Change_Leader(const GAME_STRUCTURE* game);
