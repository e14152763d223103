// Saved games: the name a game is offered under when it is saved.
#pragma once

// out (TEXT_BUFFER_SIZE bytes): "<user team> (<first year>-<this year>)", "<team> (<year>)"
// in the first season, or "<teams> teams - <humans> players (<year>)" with several human
// teams.
void Format_Saved_Game_Name(char* out);

// The refusal while games are simulated: "<text>\n\nPlease try again once this day is
// completed." titled title, then the span ends after this week.
void Refuse_While_Simulating(const char* title, const char* text);
// Dialog 120 over the owner (the main window when null), unless games are simulated and
// none of them is watched; the dialog's result, 0 when refused.
int Open_Save_Game_Dialog(void* owner);
// 1 to go on (nothing changed since the last save, No, or a save that succeeded); 0 to
// stop (Cancel, or a save that was cancelled or failed).
int Check_Save_Changes(void* owner);
