// The seasons file of all years: each line one player's statistics of one season with one
// team. Seasons before the database's year become season lines, the career and previous-
// season rows; that year and the next 14 feed only the projection row, from which the
// ratings are made, recent seasons weighing double.
#pragma once
#include <cstdio>

#include "league/universe.h"

// The league totals of a season kept for the run, read by the historical report.
enum LEAGUE_SEASON_TOTAL {
    TOTAL_RECEPTIONS, TOTAL_PASSING_YARDS, TOTAL_PASS_ATTEMPTS, TOTAL_SACKS, TOTAL_INTERCEPTIONS,
    TOTAL_TOUCHDOWN_PASSES, TOTAL_RUSHING_YARDS, TOTAL_YARDS_AFTER_CATCH, TOTAL_PASSES_DEFENDED, TOTAL_TACKLES,
    TOTAL_COMPLETIONS, TOTAL_RUSHES, TOTAL_ASSISTED_TACKLES,
    NUMBER_OF_LEAGUE_SEASON_TOTALS
};
constexpr int FIRST_TOTALS_YEAR = 1951;
constexpr int LAST_TOTALS_YEAR = 2019;

// Reads "input/stats/seasons.csv" into the players it names.
void Load_Seasons_File();
// One line of an open seasons file; 1 at the end of the file.
int Read_Season_Line(const char* file_name, FILE* file);
// One statistic of a line into the player's rows and season line (-1 for none).
void Import_Season_Stat(TNUM team, INDEX slot, int line, int year, int skip, int stat, int value, int era);
// A passing count of a year scaled to the league's level of 2020.
int Era_Adjust_Stat(int year, int stat, int value);
// Field goals made and tried in a season spread over the four distance bands.
void Spread_Field_Goal_Totals(TNUM team, INDEX slot, int line, int made, int attempts);
// The player's linked season line of that year and team, -1 when none.
int Find_Season_Line_By_Year_And_Team(TNUM team, INDEX slot, TNUM line_team, int year);
// Adds a player's statistic of the season before the database's year to the league totals.
void Add_League_Season_Total(TNUM team, INDEX slot, int year, int stat, int value);
int Get_League_Season_Total(int year, int total);
void Clear_League_Season_Totals();
// Deletes every season line of the database's year or later.
void Delete_Future_Season_Lines();
// The career, current and previous-season rows made again from the season lines, and the
// league totals of the season before the database's year collected from them.
void Rebuild_Player_Totals();
