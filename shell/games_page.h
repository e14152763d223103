// The little of the games page that the dialog dispatch needs until the page itself is
// written: its two cached 34-entry tables, which every dialog may make stale.
// Not built yet: the games page itself, which fills these tables and draws the week's games.
#pragma once

constexpr int GAMES_PAGE_TABLE_SIZE = 34;
extern int GAMES_PAGE_TABLES[2][GAMES_PAGE_TABLE_SIZE];

void Clear_Games_Page_Tables();
