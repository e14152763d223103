// The watched game's two lineup caches (2 sides x 17 rows): player identifiers in table 0
// and lineup ratings in table 1, 0 for an entry not looked up yet. The games page fills
// them; the engine empties them before every watched call and every dialog empties them,
// since a dialog may change the players.
#pragma once

constexpr int GAMES_PAGE_TABLE_SIZE = 34;
extern int GAMES_PAGE_TABLES[2][GAMES_PAGE_TABLE_SIZE];

void Clear_Games_Page_Tables();
// The rows hold the offense's or the defense's players by which side has the ball (and
// the kick returner on a kickoff): key is that state. Tables filled for another key are
// emptied first, so a possession that changed without the engine emptying them (after
// the snap, or while it runs snaps on to the end of a quarter) is read afresh.
void Key_Games_Page_Tables(int key);
