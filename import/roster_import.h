// The season's players: the rosters file says who played for which team, the players
// file of all seasons gives each listed player's identity, body, college, draft and birth
// date. Position abbreviations of every statistics file become position codes here.
#pragma once
#include <cstdint>
#include <cstdio>

#include "league/universe.h"

constexpr int ROSTER_TABLE_SIZE = 10000;
constexpr int NUMBER_OF_POSITION_ABBREVIATIONS = 98;

struct POSITION_ABBREVIATION {
    const char* text;
    int code;      // 0..42
    bool primary;  // a composite's part that names its code outright
};
extern const POSITION_ABBREVIATION POSITION_ABBREVIATIONS[NUMBER_OF_POSITION_ABBREVIATIONS];

// One line of the rosters file; working memory of a build, never saved.
struct ROSTER_ENTRY {
    char id_text[12];       // the statistics source's identifier
    int numeric_id;         // 0 for none
    TNUM team;              // NO_TEAM once the entry has placed its player
    char full_name[35];
    int base_position;      // -1 for none
    int expanded_position;  // -1 for none
    uint8_t spare;
    int weeks_out;
    int injury;
};

void Clear_Roster_Table();
int Get_Roster_Entry_Count();
const ROSTER_ENTRY* Get_Roster_Entry(int n);

// The rosters file of the year, "input/stats/<year>_rosters.csv", into the roster table.
void Load_Rosters_File(int year);
// One line of an open rosters file; 1 at the end of the file.
int Read_Roster_Line(FILE* file);
// Adds an entry of a player on a team (no position, no injury); 0 when the table is full.
int Add_Roster_Entry(const char* id_text, int numeric_id, TNUM team, const char* full_name);
// The first entry of that identifier (any case); -1 for none or an empty text.
int Find_Roster_Entry_By_ID_Text(const char* text);

// The players file "input/stats/players.csv": every player the roster table lists joins
// his entry's team.
void Load_Players_File();
// One line of an open players file; 1 at the end of the file.
int Read_Player_Line(const char* file_name, FILE* file);

// The position code 0..42 of an abbreviation, or -1.
int Get_Expanded_Position_Code(const char* abbreviation);
// The player's position and expanded position from an abbreviation of the players file;
// one not known is logged and clears the player.
void Set_Player_Position_From_Abbreviation(TNUM team, INDEX slot, const char* abbreviation);

// Removes players too old or too young for a league team (over 50, under 17) and players
// without a name, with their season lines, and packs every roster.
void Remove_Unfit_Imported_Players();
// The spelling of the league teams' players' names: initials with periods and, for
// seasons up to 2008 whose files write names in capitals, names in mixed case.
void Fix_Imported_Player_Names();
// Each league player's experience is his number of league seasons, at most 30.
void Set_Experience_From_Seasons();
