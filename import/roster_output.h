// Roster utilities over every player: the roster text file and the reset of the
// per-player work mark that importers set on the players they have handled.
#pragma once

constexpr const char* ROSTERS_FILE = "output\\rosters.txt";
constexpr int OUTPUT_ROSTERS_COMMAND = 40081;

// Writes every league team's players (a team line, one line per player, an empty line)
// and then the free agents under "FREE AGENTS" to the rosters file, replacing it.
void Output_Rosters();
// The command: says what the file is for, then writes it.
void Run_Output_Rosters_Command();
// Clears the work mark (VITAL_STAT 27) of every player of the league and pseudo-teams.
void Clear_Player_Marks();
