// The watched game's lineup caches.
#include "shell/games_page.h"

#include <cstring>

// Holds the two lineup tables as shared globals and zeroes both when they are keyed to a new
// state.
int GAMES_PAGE_TABLES[2][GAMES_PAGE_TABLE_SIZE] = {};

void Clear_Games_Page_Tables() { std::memset(GAMES_PAGE_TABLES, 0, sizeof GAMES_PAGE_TABLES); }

namespace {
int tables_key = -1;
}  // namespace

void Key_Games_Page_Tables(int key) {
    if (key != tables_key)
        Clear_Games_Page_Tables();
    tables_key = key;
}
