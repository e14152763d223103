// Game files: the box-score and recap pages each game leaves in "Output", built while
// the game runs, and the injury draw after each snap.
#pragma once
#include "league/universe.h"

void Write_Game_Header(GAME_STRUCTURE* game);
// out: the start of the snap's play-by-play row (at most 1,024 bytes).
void Format_Play_Header(char* out, GAME_STRUCTURE* game);
void Write_Play_Line(GAME_STRUCTURE* game);
void Write_Quarter_Header(GAME_STRUCTURE* game);
// The injury draw after a snap (its own file): an injury row in the play-by-play, the
// injured player out of the lineups, the commentary.
void Check_For_Injury(GAME_STRUCTURE* game);
void Write_Injury_Line(int team, int slot);
void Write_Box_Score_File(int clear);
void Write_Recap_File(int clear);
