// League-wide recomputations over the game records. Only the count of a team's results
// by kind lives here so far; the standings keys and the record rebuild read it.
#pragma once

// Kinds, as the yearly record bytes number them.
constexpr int RESULT_WINS = 0;
constexpr int RESULT_LOSSES = 4;
constexpr int RESULT_TIES = 8;

// Filters above 35 (a filter of 0..35 is one opponent).
constexpr int RESULTS_IN_DIVISION = 256;
constexpr int RESULTS_IN_CONFERENCE = 512;
constexpr int RESULTS_ALL_GAMES = 1024;
constexpr int RESULTS_AT_HOME = 2048;

int Count_Team_Results_Of_Kind(int team, int kind, int filter);
