// League-wide recomputations: the count of a team's results by kind over the game records,
// which the standings keys and the record rebuild read, and the recentering of the
// players' ratings on the league's targets.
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

// Whether a rating counts for a position 0..14 (Receiving only for wide receivers, the
// return ratings also for the defensive backs).
bool Rating_Applies_To_Position(int position, int rating);
// Over the first Get_Target_Position_Count players of each position the rating applies to,
// on every league team: the mean of the rating and the mean distance from it; 0 without
// such a player.
float Get_League_Rating_Mean(int rating);
float Get_League_Rating_Deviation(int rating);
// Moves ratings 2..26 of the league's players and free agents to each rating's target mean
// and spread, then brings every player's ratings back within 1..99.
void Recenter_League_Ratings();
