// The box tables of a game's box score: the scoring-plays table and the statistics tables
// that follow it, kept in the league block's work area while the game runs.
#pragma once
#include "league/universe.h"

void Write_Scoring_Plays_Header_Html(GAME_STRUCTURE* game);
void Close_Html_Table_Body();
// Appends text within the buffer's 35,000 bytes; what does not fit is dropped.
void Append_Box_Tables_Html(const char* text);
