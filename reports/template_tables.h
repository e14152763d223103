// The tables of the encyclopedia templates: ten kinds, each with its number of rows for the
// table tag's groups and the groups each row adds to the variable tags of the body. Two
// kinds first build a sorted player list; one fills the templates' leaders record. The
// statistic columns at the end are shared by the player statistic variables.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "league/universe.h"
#include "reports/template_engine.h"

enum TEMPLATE_TABLE_KIND {
    TABLE_UNKNOWN = -1,
    TABLE_DIVISION_STANDING = 1,
    TABLE_GAME_BY_GAME = 2,
    TABLE_PLAYERS = 3,
    TABLE_LEADERS = 4,
    TABLE_PLAYER_STATS = 5,
    TABLE_WEEK_GAMES = 6,
    TABLE_TEAM_SUMMARY = 7,
    TABLE_PLAYERS_BY_NAME = 8,
    TABLE_PLAYOFF_GAME_BY_GAME = 9,
    TABLE_GAME_PLAYS = 10,
};

// Exact name, with case; TABLE_UNKNOWN for any other.
int Get_Template_Table_Type(std::string_view name);
// Rows of a table for its tag's groups; -1 for an unknown kind. The player lists and the
// leaders record are built here, before the rows are evaluated.
int Get_Template_Table_Rows(int kind, const TEMPLATE_PARAMS& params);
// Appends row r's groups to a variable tag of the body; kinds outside 1..10 add nothing.
void Add_Row_Parameters(std::string* tag, int kind, const TEMPLATE_PARAMS& params, int row);
// The same groups as pairs, in the order they are appended; returns how many (at most
// MAX_ROW_PARAMETERS).
constexpr int MAX_ROW_PARAMETERS = 3;
int Get_Row_Parameters(int kind, const TEMPLATE_PARAMS& params, int row, TEMPLATE_PARAM_PAIR* pairs);

// The one current player list: (team, slot) pairs, rebuilt by each player table.
struct PLAYER_LIST_ENTRY {
    TNUM team;
    INDEX slot;
};
// letter not 0: the league teams' players whose last name begins with it, sorted by name.
// Otherwise team -1 lists the league teams (position -1 everyone, else the players whose
// position or position group code is `position`), sorted by name; a team 0..40 its own
// roster in slot order, filtered the same way; any other team nobody.
void Build_Player_List(int team, int position, int letter);
// By last name, then first name (as the full name shows it), byte by byte as unsigned
// characters; equal names keep their order.
void Sort_Player_List_By_Name(std::vector<PLAYER_LIST_ENTRY>* list);
const std::vector<PLAYER_LIST_ENTRY>& Get_Player_List();

// Entry `count` of the templates' leaders record, which the last leaders table filled;
// outside 0..9 a cleared entry (team 0, slot 0, value 0, year 0, club 0). A value of 0 is
// empty. The club is the team the figure was for (the season line's on a season's rows);
// book the record-book entry of a player who has left the league (team NO_TEAM), else null.
struct TEMPLATE_LEADER {
    int team;
    int slot;
    int value;
    int year;
    int club;
    const ALL_TIME_LEADER_ENTRY* book;
};
TEMPLATE_LEADER Get_Template_Leader(int count);

// The statistic columns of the player tables, their captions, which of them each position
// shows, and the column of a statistic code in variant 0 (offense), 1 (defense) or 2
// (kicking).
constexpr int STAT_COLUMN_COUNT = 26;
int Get_Stat_Column(int variant, int code);
// Empty outside 0..25.
const char* Get_Stat_Column_Caption(int column);
// False for a position outside 0..14 or a column outside 0..25.
bool Position_Shows_Stat_Column(int position, int column);
