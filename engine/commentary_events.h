// Play-by-play commentary events: up to ten per play, recorded in the current play of a
// watched game and told at once as a line of commentary.
#pragma once
#include "league/universe.h"

constexpr int PBP_EVENT_SLOTS = 10;
constexpr int FREE_PBP_EVENT = 255;

void Add_PBP_Comment(GAME_STRUCTURE* game, int type, int num1, int num2, int num3, int player1, int player2);
// The end-of-period line of the snap just resolved, before the situation update: said when
// the play's runoff reaches the end of the period; a touchdown that ends a half has its line
// (and its draws) taken now and told by the try that follows, judged on the score after it.
void Comment_End_Of_Period(GAME_STRUCTURE* game);
// The slots a held end-of-period line stands for in the current play, for the injury
// check's count of the play's events: 1 in the touchdown's play that holds it (it took a
// free slot there before it waited for the try), -1 in the try's play that tells it in a
// free slot, else 0. The score's call and the end of a period are kept when a play has used
// its ten slots: the last event of another type gives way and the later ones move up.
int Get_Held_End_Line_Room(const GAME_STRUCTURE* game);
