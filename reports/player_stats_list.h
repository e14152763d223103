// Player statistics lists: the players of a team, a conference or the league with their
// figures of one season row, one table (offense, defense, kicking), sorted by one of the
// table's statistics, written as tab- or comma-separated text, fixed-width text or an
// HTML page.
#pragma once
#include "league/universe.h"

// Season rows: 0 this season, 1 last season, 2 career, 3 predicted.
// Tables.
constexpr int STATS_LIST_OFFENSE = 0;
constexpr int STATS_LIST_DEFENSE = 1;
constexpr int STATS_LIST_KICKING = 2;
constexpr int STATS_LIST_TABLES = 3;
// Formats, with the file extensions ".xls", ".csv", ".txt", ".htm".
constexpr int STATS_LIST_TAB = 0;
constexpr int STATS_LIST_CSV = 1;
constexpr int STATS_LIST_TEXT = 2;
constexpr int STATS_LIST_HTML = 3;
constexpr int STATS_LIST_FORMATS = 4;
// Sort orders besides a statistic of the table's "Sort By" list (0..16).
constexpr int STATS_SORT_LAST_NAME = -1;
constexpr int STATS_SORT_TEAM = -2;
constexpr int STATS_SORT_KEYS = 17;

constexpr int PLAYER_STATS_LINE_SIZE = 2048;

const char* Get_Player_Stats_Extension(int format);
// The name of entry 0..16 of the table's "Sort By" list; "" for an empty entry.
const char* Get_Player_Stats_Sort_Name(int table, int sort);

// Writes the list. team_selection: a team number below the league's team count, then one
// number per populated conference, anything above all teams. sort: an entry of the
// table's "Sort By" list (an empty entry sorts by last name) or one of the two orders
// above. Returns 1 when the whole file was written, 0 when it could not be created or a
// write failed. listed (may be null) receives the number of players listed.
int Write_Player_Stats_File(const char* path, int team_selection, int season_row, int table, int sort, int format,
                            int* listed = nullptr);

// The sort key of a player: -1 when he played no game in the row; for the last-name order
// 83,790 - 900 c1 - 30 c2 - c3 of the first three letters (the first made upper case), so
// that earlier names get larger keys; for the team order his team number; otherwise the
// table's statistic (which may be negative: yards lost).
int Get_Player_Sort_Key(TNUM team, INDEX slot, int season_row, int table, int sort);

// One line of the table in the format, ending in "\n"; team NO_TEAM gives the heading.
// line: PLAYER_STATS_LINE_SIZE bytes.
void Format_Player_Stats_Line(TNUM team, INDEX slot, int season_row, int table, int format, char* line);
