// The watched game's two lineup caches (2 sides x 17 rows): player identifiers in table 0
// and lineup ratings in table 1, 0 for an entry not looked up yet. The games page fills
// them; the engine empties them before every watched call and every dialog empties them,
// since a dialog may change the players.
#pragma once

constexpr int GAMES_PAGE_TABLE_SIZE = 34;
extern int GAMES_PAGE_TABLES[2][GAMES_PAGE_TABLE_SIZE];

void Clear_Games_Page_Tables();
