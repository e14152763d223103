// Saved games: the name a game is offered under when it is saved.
#pragma once

// out (TEXT_BUFFER_SIZE bytes): "<user team> (<first year>-<this year>)", "<team> (<year>)"
// in the first season, or "<teams> teams - <humans> players (<year>)" with several human
// teams.
void Format_Saved_Game_Name(char* out);
