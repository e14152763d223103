// Division standings, the playoff bracket and the season calendar of the league block,
// with the keys that order the standings (division key, race value), the weekly ranks
// and the division-race figures the pages and the computer managers read.
#pragma once
#include <cstdint>

#include "league/universe.h"

constexpr int NUMBER_OF_DIVISIONS = 8;
constexpr int DIVISION_PLACES = 13;
constexpr int NUMBER_OF_PLAYOFF_SLOTS = 31;
constexpr int CHAMPION_SLOT = 30;
constexpr int NUMBER_OF_CALENDAR_VALUES = 6;

// The key that sorts below every real one, and the magic number of an eliminated team.
constexpr int32_t LOWEST_STANDING_KEY = INT32_MIN + 1;
constexpr int32_t ELIMINATED_MAGIC_NUMBER = INT32_MIN;

TNUM Get_Playoff_Team(int slot);
int Get_Playoff_Score(int slot);
void Set_Playoff_Team(int slot, int team);
void Set_Playoff_Score(int slot, int score);
int Get_Season_Calendar_Value(int n);
void Set_Season_Calendar_Value(int n, int value);
void Set_Division_Standing_Team(int division, int place, int team);
int Get_Team_Division_Standing(int team);
// The team's place in its division's row of the standings; -1, quietly, for a team the
// standings do not list (a club added once the season was over).
int Find_Team_Division_Standing(int team);
// The division whose row of the standings lists the team; -1 for none.
int Find_Team_Standings_Division(int team);
// The club a division's standings show in a row: the row-th club its places list, a club
// erased since the final passed over (its place stays its own); NO_TEAM past the last.
TNUM Get_Division_Row_Team(int division, int row);
// The rows a division's standings show.
int Count_Division_Standing_Rows(int division);

// From the final to the next season's start the standings are those of the season just
// finished, as its last games left them: a rebuild then would rank clubs by a season not all
// of them played (the new, empty one once the season index has moved on, or with clubs the
// League Editor added, moved or erased since the final).
bool Standings_Are_Final();
// Ranks every club in its division; once the standings are final it leaves them as they are.
void Rebuild_Division_Standings();
// Ranks every club in the division it now plays in, even once the standings are final: the
// league's history renames, moves and adds clubs as the off-season begins, and has them
// ranked at once (the weekly ranks then stored order the coming draft).
void Regroup_Division_Standings();
// A division's clubs and name moved to another place (the League Editor closing up an
// emptied division): final standings move their row along, so that it stays under its name.
void Move_Division_Standings(int to, int from);
// An erased club leaves the season: its games, schedule entries, bracket places and places
// in the standings name ERASED_TEAM, so that no club that takes its number later finds them
// and the clubs below it keep theirs.
void Forget_Team_In_Season(int team);
void Fill_Division_Standing_Place(int division, int place);
int Get_Division_Standing_Key(int team);
int Get_Team_Division_Race_Value(int team);
void Store_Weekly_Team_Ranks();
TNUM Get_Wild_Card_Leader(int conference, int which);
int Get_Team_Magic_Number(int team);
int Has_Clinched_Playoff_Spot(int team);
int Is_Team_Playoff_Candidate(int team);
