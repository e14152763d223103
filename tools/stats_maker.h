// The statistics generator: one fictional population of players carried through every
// season from the 1930s to 2020 over the clubs of the season-structure table, written out
// as the statistics input files the database builder reads (league, teams and rosters
// files of every season 1951..2020, the players and seasons files, team records, salaries,
// combine results, personnel and all-time leaders). Same seed, same files.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/season_structure.h"

struct Season_Team {
    std::string abbreviation, home, nickname, stadium;
    std::string figures;  // columns 5..14 of the teams file as written
    int division = 0;
    std::string city;
    int franchise = -1;  // the club through moves, new names and refoundings (its players go on)
    int club = -1;       // the club through moves and new names only: what its name stands for
};
struct Season_League {
    std::string conference[2];
    std::string division[8];
    std::vector<Season_Team> teams;
};
using Season_Table = std::map<int, Season_League>;

// Reads and checks the table in folder (every season 1951..2020, cities of "Cities.txt" in
// the working directory, at most 13 clubs a division and 18 a conference); false with the
// fault naming the file and line.
bool Read_Season_Table(const std::string& folder, Season_Table* table, std::string* fault);

struct Stats_Maker_Summary {
    int seasons = 0;
    int players = 0;
    long season_lines = 0;
    int max_roster_lines = 0;
    int max_window_lines = 0;
    std::map<int, int> rookies;  // by season
    int unresolved = 0;     // season lines whose team text some database reads wrongly
    std::vector<std::string> unresolved_names;  // "year text" of each such team season
};

// Writes the files into out/Input/Stats; false with the fault when a file cannot be written.
bool Make_Statistics(const Season_Table& table, unsigned seed, const std::string& out, Stats_Maker_Summary* summary,
                     std::string* fault);

// Games of a team's regular season in the year.
int Get_Generated_Season_Games(int year);

// Whole wins (0..games each) from each club's expected wins, summing to wanted: each club
// gets its rounded expectation, then the spare wins go to (or are taken from) the clubs the
// rounding short-changed most (favoured most), one each; ties by the lower index.
std::vector<int> Balance_Wins(const std::vector<double>& expected, int games, int wanted);
