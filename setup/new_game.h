// A new game: the defaults it writes into the preference block, and the set-up sequence
// that turns a loaded season database into a game in week 0 of its first season. The
// database builder runs the same sequence without the picture copies.
#pragma once
#include <cstdint>

void Set_New_Game_Defaults();
// download: copy the downloaded player photos and team logos first.
void Start_Game(int download);

// The New Game dialog's choices into the league: the active teams computer-run, the chosen
// club human-run, the difficulty and the general manager's name. dialog is the dialog.
int Store_New_Game_Choices(struct Window_Tag* dialog);

// Why the general manager's name typed into New Game cannot start a game, or null when it
// can: it must not be blank, and every character must be one the game's texts can keep
// (all_kept false: the edit held one that would have become "?").
const char* Check_New_Game_Name(const char* name, bool all_kept);
