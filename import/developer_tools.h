// Developers' batch tools over the season databases and the loaded league: nothing in the
// game calls them; reviz-tool dev-tool runs them. They run to their end without asking.
#pragma once
#include <functional>

// What a batch run reports as it goes, for the tool that runs it; empty members are
// skipped. A database that does not load is skipped (and logged), never worked on.
struct Developer_Tool_Observer {
    std::function<void(int year, bool loaded)> database;
    std::function<void(const char* path)> file_written;
};
void Set_Developer_Tool_Observer(const Developer_Tool_Observer& observer);

// The database of a season year: "databases/universe-<year>.dat".
void Get_Season_Database_Path(int year, char* out, int size);

// For each year 1951..2020 whose database loads, its ratings file of every position.
void Export_Every_Season_Player_Ratings();
// Games started estimated for every season line with games but no starts, from the
// line's year and statistics by the player's position (K and P: none), at most the games
// played; the line of the season before the league's first is also the player's
// previous-season starts.
void Estimate_Games_Started();
// The estimate for one line: statistics 0..19 of the line, the player's career games.
int Estimate_Line_Starts(int position, int year, const int* line, int career_games);
// "Fractions.txt": the fewest hits for at-bats of each batting average .010 to .990 and
// the fewest earned runs for innings of each earned-run average 0.10 to 9.90.
void Write_Fractions_Table();
// Appends to "TooLong.txt" every offensive play name of more than 28 characters among the
// first 54 plays of teams 0, 4, 5, 6, 10 and 22.
void Write_Long_Play_Names();
