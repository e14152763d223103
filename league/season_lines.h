// Season lines: one SEASON_LINE per player, year and team, drawn from the pool of 32,768
// lines in the league block. A player links up to 30 of them and caches the line of the
// current season; lines nobody links are orphans, freed after every load. A cached line
// counts only while the player links it. A player who needs a line with all 30 links in
// use has lines folded together (Get_Or_Create_Season_Line): all his invented college
// seasons into one first, else a season split between two clubs, last his two oldest seasons.
#pragma once
#include "league/universe.h"

constexpr int MAX_PLAYER_SEASON_LINES = 30;
constexpr int SEASON_LINE_STATS = 20;
constexpr int FIRST_COUNTED_YEAR = 1932;
constexpr int YEAR_ARRAY_SIZE = 120;

int Get_Season_Line_Stat(int nLine, int iStat);
void Set_Season_Line_Stat(int nLine, int iStat, int nValue);
int Get_Season_Line_Year(int nLine);
TNUM Get_Season_Line_Team(int nLine);

int Get_Player_Season_Line(TNUM nTeam, INDEX nSlot, int n);
// Every link of a player at once, as Get_Player_Season_Line reads each (-1 where none),
// for a loop over every line of every player.
void Get_Player_Season_Lines(TNUM nTeam, INDEX nSlot, int lines[MAX_PLAYER_SEASON_LINES]);
int Count_Player_Season_Lines(TNUM nTeam, INDEX nSlot);
// How many of the player's 30 links name a line, wherever they stand (a damaged file may
// leave gaps, which Count_Player_Season_Lines stops at).
int Count_Player_Card_Season_Lines(TNUM nTeam, INDEX nSlot);
int Get_Current_Season_Line(TNUM nTeam, INDEX nSlot);
void Set_Current_Season_Line_Stat(TNUM nTeam, INDEX nSlot, int iStat, int nValue);
void Add_To_Current_Season_Line_Stat(TNUM nTeam, INDEX nSlot, int iStat, int nAmount);
int Get_Or_Create_Season_Line(TNUM nTeam, INDEX nSlot, int nYear, TNUM nLineTeam);

void Unlink_Player_Season_Line(TNUM nTeam, INDEX nSlot, int n);
bool Delete_Player_Season_Line(TNUM nTeam, INDEX nSlot, int n);
void Clear_Player_Season_Lines(TNUM nTeam, INDEX nSlot);
void Purge_Empty_Season_Lines(TNUM nTeam, INDEX nSlot);

void Reset_Player_Season_Line_Links(TNUM nTeam, INDEX nSlot);
void Reset_All_Current_Season_Lines();
void Set_Latest_Season_Line_As_Current(TNUM nTeam, INDEX nSlot);

// First of a load's season-line steps: every link names a line of its own. A link outside
// the pool and a player's second link to one line are dropped; a line several players link
// stays with one of them (the player whose cache names it, else the one holding no other line
// of its year, else this season's line with the player whose present club it names, any other
// with the first in club and slot order); each player's links then close up. One log line for
// each thing put right.
void Repair_Season_Line_Links();
// Before the orphan sweep of a load, after the repair above: a player whose cached line is
// his season of this year and his club, or in the off-season (week 100) his line of the
// season just played, and one no player links (a season line a file saved with all 30 links
// in use left unlinked), links it, making room as a new line would; any other cache naming a
// line he does not link is reset to -1 with a log line.
void Link_Cached_Season_Lines();
void Erase_Orphan_Season_Lines();
void Sort_Player_Season_Lines(TNUM nTeam, INDEX nSlot);
void Sort_All_Player_Season_Lines();

int Count_NFL_Seasons(TNUM nTeam, INDEX nSlot);
TNUM Get_Player_Team_In_Year(TNUM nTeam, INDEX nSlot, int year);
// The team byte of the player's line of that year with the most games (NO_TEAM, byte 128,
// when none).
inline TNUM Find_Player_Season_Line_For_Year(TNUM nTeam, INDEX nSlot, int year) {
    return Get_Player_Team_In_Year(nTeam, nSlot, year);
}
