// Test support: the built-in league in the off-season before its college draft, as a file
// the draft tools and dialogs start from.
#pragma once
#include <string>

// Loads the built-in league, moves it to the off-season (the next season's index, week
// 100, no draft round yet), empties the pool when asked and saves it as PATH; copies the
// name lists and draft files a draft reads into the working folder when they are missing
// there. The pool's size, or -1 when the league could not be loaded or saved.
int Save_Offseason_League(const std::string& path, bool empty_pool = false);
