// The season-structure table: for every season 1951..2020 the league's conferences and
// divisions and every club of the league (the columns of a teams file). The table in the
// game folder's Input/Structure is made by reviz-tool make-structure: the 1951 league
// below, carried season by season through the game's own league history (moves, new names,
// new clubs, realignments), with the stadium changes that history leaves out and the
// facts of each stadium.
#pragma once
#include <string>
#include <vector>

constexpr int FIRST_STRUCTURE_SEASON = 1951;
constexpr int LAST_STRUCTURE_SEASON = 2020;
constexpr const char* STRUCTURE_FOLDER = "Input/Structure";
constexpr const char* STRUCTURE_LEAGUES_FILE = "structure_leagues.csv";
constexpr const char* STRUCTURE_TEAMS_FILE = "structure_teams.csv";

struct STRUCTURE_BASE_TEAM {
    const char* abbreviation;
    const char* name;  // "City,Nickname"
    const char* stadium;
    int division;
};
struct STRUCTURE_STADIUM {
    const char* name;
    int capacity;
    const char* roof;     // OPEN, DOMED, CONVERTIBLE
    const char* surface;  // GRASS, CARPET
    int opened;
};
// Changes the league history leaves out: a club's stadium (or, with a comma, its new name)
// from a season on, or a division's name (team empty, division given).
struct STRUCTURE_CHANGE {
    int year;
    const char* team;  // "City,Nickname" as the club is named that season
    const char* text;
    int division = -1;
};

extern const std::vector<STRUCTURE_BASE_TEAM> STRUCTURE_1951_TEAMS;
extern const std::vector<STRUCTURE_STADIUM> STRUCTURE_STADIUMS;
extern const std::vector<STRUCTURE_CHANGE> STRUCTURE_CHANGES;
