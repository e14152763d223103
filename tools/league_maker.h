// The built-in league: a season's real franchises, cities and stadiums from the game
// folder's data files, with fictional players made by the game's own creation code, set
// up the way the database builder sets up a season. Run in a folder laid out like the
// game folder. Never part of the game itself.
#pragma once
#include <cstdint>

constexpr int LEAGUE_MAKER_MAX_TEAMS = 32;
constexpr int LEAGUE_MAKER_MIN_TEAMS = 2;   // the fewest a season can be scheduled for

struct League_Maker_Options {
    int year = 2019;
    uint32_t seed = 1;
};

// Replaces the live league with the made one; 0 (with a line on standard error) when the
// season's teams file gives no team, fewer than a league needs, or a line that does not
// read (the line named).
int Make_League(const League_Maker_Options& options);
