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
// Offensive linemen's projected statistics 4, 7, 8, 10 and 11 and defenders' 10 and 11
// set to their position's averages, for the players of the teams in use and pseudo-teams.
void Set_Average_Line_Projections();
// Offensive linemen's projections moved from the averages by their vital stat 11 and their
// previous season's games and starts; a lineman at 1,000 with 20 of them keeps his.
void Adjust_Line_Projections();
// Kick and punt return ratings from the projected returns, then every player of teams
// 0..36 scaled toward the overall his previous season's worth gives; then the usual repair.
void Calibrate_Player_Ratings();
// For each year 1951..2019 whose database loads: calibrated and saved under its own name.
void Calibrate_Every_Season_Database();
// The overall a player is scaled to: his overall r moved by the weight d toward the target
// from the worth (with return bonus) u and the age; d is 0.2 when r is not above the target.
float Calibrated_Overall(float overall, int worth_and_bonus, int age, float* weight);
// Every player of teams 0..40 gets a first and a last name from the name pools with the
// same initials as before.
void Randomize_Player_Names();
// "Ridoziza-Salaries.csv": each team's card payroll, values and rating points (offence QB
// through C), their averages, then the salaries of each position with their classes.
void Write_Card_Salaries();
// For each season 1951..2019 whose following season's database loads: its ratings file
// from that database, the linemen's rows as loaded, then every other position's with the
// ratings made again from the previous season's statistics.
void Export_Replay_Mode_Player_Ratings();
// "Fractions.txt": the fewest hits for at-bats of each batting average .010 to .990 and
// the fewest earned runs for innings of each earned-run average 0.10 to 9.90.
void Write_Fractions_Table();
// Appends to "TooLong.txt" every offensive play name of more than 28 characters among the
// first 54 plays of teams 0, 4, 5, 6, 10 and 22.
void Write_Long_Play_Names();
