// Test support, shared by reviz-tool and the tests: a small valid league built through the
// game's own accessors, the same for the same options. Teams carry deterministic names,
// cities, stadiums and finances, sit in named divisions of both conferences and have a
// round-robin regular season scheduled; with rosters, every team holds the minimum of
// each position, and the free agents and the draft pool hold players too. The league is
// left as a load would leave it: teams and cities sorted, standings rebuilt, nothing to
// repair. Never part of the game.
#pragma once
#include <cstdint>

struct Fixture_Options {
    int teams = 32;          // 2..36
    uint32_t seed = 1;
    bool rosters = true;
    int start_year = 2019;
};

// Replaces the live league with the fixture; 0 when the options are out of range.
int Build_Fixture_League(const Fixture_Options& options);

// Builds the fixture and saves it with Save_Game; 1 when written.
int Write_Fixture_League(const Fixture_Options& options, const char* path);

// One league team in a free or used slot: strings, division, control, a city of the given
// name; no players. For tests that need a few teams of their own.
void Set_Up_Fixture_Team(int team, int division, const char* location, const char* nickname, int control);

// Players a fixture team holds at each position 0..14.
int Get_Fixture_Position_Count(int position);
