// The teams file of a season, "input/stats/<year>_teams.csv": one line per team with its
// names, stadium, fan loyalty, ticket price, division, city and strength. Its layout is
// read in one place, for the database builder and for the tool that makes the built-in
// league.
#pragma once
#include <cstdio>

#include "league/team.h"
#include "league/text_utils.h"

constexpr int TEAMS_FILE_MAX_TEAMS = 32;
constexpr int STADIUM_VALUE_COLUMNS = 5;  // opening year, value, convenience, comfort, sight lines

// A number column as read: the leading integer (saturated at the int range), whether the
// field is a whole decimal number and nothing else, and its start for messages.
struct TEAM_FILE_NUMBER {
    int value;
    bool whole;
    char text[41];
};

struct TEAM_FILE_LINE {
    char abbreviation[TEAM_STRING_SIZE];
    char home[TEAM_STRING_SIZE];
    char nickname[TEAM_STRING_SIZE];
    char stadium[TEAM_STRING_SIZE];
    TEAM_FILE_NUMBER capacity;
    int roof;     // 2 convertible, 1 domed, 0 open
    int surface;  // 1 artificial turf, 0 grass
    TEAM_FILE_NUMBER stadium_values[STADIUM_VALUE_COLUMNS];
    TEAM_FILE_NUMBER fan_loyalty;
    TEAM_FILE_NUMBER ticket_price;
    TEAM_FILE_NUMBER division;
    char city[TEXT_BUFFER_SIZE];
    TEAM_FILE_NUMBER strength;
};

// Splits a line into its columns; false for a line that names no team (shorter than 10
// characters, or an abbreviation that does not begin with a letter).
bool Parse_Team_Line(const char* text, TEAM_FILE_LINE* line);
// Reads the start year's file into the league, each line's team the next of the league,
// up to 32 teams; a missing file is told.
void Load_Teams_File();
// One line of an open teams file; 1 at the end of the file.
int Read_Team_Line(FILE* file);
