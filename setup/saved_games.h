// Saved games: the name a game is offered under when it is saved.
#pragma once

// out (TEXT_BUFFER_SIZE bytes): "<user team> (<first year>-<this year>)", "<team> (<year>)"
// in the first season, or "<teams> teams - <humans> players (<year>)" with several human
// teams.
void Format_Saved_Game_Name(char* out);

// In a later season a name still in the suggested form takes the suggested name; a name
// the user chose stays.
void Refresh_Saved_Game_Name();
// What the Save dialog's last save gave: 0 written, 1 not opened (or a name refused), 2 not
// written; -1 when it saved nothing.
int Get_Last_Save_Result();
void Set_Last_Save_Result(int result);

// A silent save under the game's own name; failures are reported as the Save dialog's are.
// Save_Game's result.
int Auto_Save_Game();

// The refusal while games are simulated: "<text>\n\nPlease try again once this day is
// completed." titled title, then the span ends after this week.
void Refuse_While_Simulating(const char* title, const char* text);
// Dialog 120 over the owner (the main window when null), unless games are simulated and
// none of them is watched; the dialog's result, 0 when refused.
int Open_Save_Game_Dialog(void* owner);
// 1 to go on (nothing changed since the last save, No, or a save that succeeded); 0 to
// stop (Cancel, or a save that was cancelled or failed).
int Check_Save_Changes(void* owner);

// Fills the Resume dialog's list (1077) with the saved games, the newest selected; with
// none it says so and cancels the dialog. dialog is the Resume dialog's window.
void Find_Game_Files(struct Window_Tag* dialog);
