// League-wide recomputations: the count of a team's results by kind over the game records,
// which the standings keys and the record rebuild read, the lookups into the standings,
// the history questions of the reports, and the recentering of the players' ratings on
// the league's targets.
#pragma once
#include "league/universe.h"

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

// While one of these is open, Count_Team_Results_Of_Kind answers from a table of each team's
// finished games built once, instead of reading every game record on each call: the
// standings work asks it for every team and pair of teams after every game. Open one around
// a run of questions during which no finished game record, overtime rule, season calendar or
// league size changes; the game being played may go on and end (see recomputations.cpp).
// Scopes nest; the table goes with the outermost.
class Finished_Results_Scope {
public:
    Finished_Results_Scope();
    ~Finished_Results_Scope();
    Finished_Results_Scope(const Finished_Results_Scope&) = delete;
    Finished_Results_Scope& operator=(const Finished_Results_Scope&) = delete;
};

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

// Standings lookups. A division outside 0..7 or a place outside 0..12 gives NO_TEAM (logged).
TNUM Get_Division_Standing_Team(int division, int place);
// The team's magic number is the eliminated marker.
bool Is_Team_Eliminated(int team);
// Rebuilds the division standings and, before the first playoff week, the provisional
// playoff seeding, as a played game does.
void Update_Standings();

// Stores every league team's current-season won, lost and tied, overall and at home, as
// counted from the finished regular-season game records.
void Recompute_Team_Records();

// The team at a place of division d in a season: the standings table for the current
// season; for an earlier one, the division's present teams in the order of the places they
// finished in, else by that season's wins, then ties, then place; teams that did not play
// it last. NO_TEAM (logged) for a division outside 0..7 or a place outside its teams.
TNUM Get_Past_Division_Standing(int division, int place, int season);
// Kinds of Find_Team_With_Yearly_Int.
constexpr int FIND_CONFERENCE_0_FINALIST = 24;
constexpr int FIND_CONFERENCE_1_FINALIST = 26;
constexpr int FIND_CHAMPION = 28;
// A playoff finisher of the season years_ago before the current one: the champion (kind
// 28, winner set) or the loser of the final (winner clear); a conference's finalist (24
// conference 0, 26 conference 1, winner set: its club that reached the final) or its
// conference-final loser (winner clear). -1 when no team is found (a club erased since) or
// for another kind.
int Find_Team_With_Yearly_Int(int kind, bool winner, int years_ago);

// Zeroes the all-time leader lists.
void Clear_All_Time_Leaders();
