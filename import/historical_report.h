// The historical statistics report of a range build, and the developer import tools that
// stand on their own (no menu reaches them).
#pragma once
#include "league/universe.h"

constexpr const char* HISTORICAL_REPORT_FILE = "HistoricalStats.txt";
constexpr const char* FREE_AGENTS_LIST_FILE = "Free-Agents.csv";

// League teams of a season, the report's divisor.
int Get_Teams_In_Season(int nYear);
// Per-season league averages of 1951..2019 from the totals the run collected, 13 sections;
// nothing when the file cannot be created. 1 when written.
int Write_Historical_Stats_Report(const char* szPath = HISTORICAL_REPORT_FILE);

// 1 when some line of the file (at most 1,000,000 read) contains the text.
int File_Has_Line_Containing(const char* szPath, const char* szText);
// Lists the 2019 roster lines whose player is on no 2020 roster.
void Write_Free_Agents_File();
// Logs every pair of players of teams 0..40 sharing a full name, in both orders.
void Report_Duplicate_Player_Names();
// The roster table of the year's players from "Input/Stats/Seasons.csv" instead of a
// rosters file: every line of that year whose team resolves.
void Load_Rosters_From_Seasons_File(int nYear);
// A player drafted 2017 or later is raised toward what his pick promises, the more so the
// later his draft (fully from 2020); his potential follows the new overall.
void Rate_By_Draft_Pick(TNUM nTeam, INDEX nSlot);
// Where a player lower in a league team's depth order at a position rates at least as well
// as one above him, the two overalls are set apart around their average (+1 / -1).
void Balance_Depth_Ratings();
// Blocking ratings of the league's linemen from their career games and starts.
void Rate_Linemen_From_Games();
// The per-mille share of the linked season line's statistics 2..19 among the player's
// lines of that year; 0 when they sum to nothing.
int Get_Season_Line_Share(TNUM nTeam, INDEX nSlot, int nLink);
