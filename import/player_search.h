// Finding stored players by the names statistics files give them: an exact search that
// reports names it cannot place, and a best match that weighs position, team and age.
#pragma once
#include "league/universe.h"

constexpr const char* ROSTER_DOUBLES_FILE = "output\\roster-doubles.txt";
constexpr const char* ROSTER_UNKNOWNS_FILE = "output\\roster-unknowns.txt";

// The one player whose full name is the name (any case; with or without periods): 1 and
// his team and slot. Otherwise 0 and (NO_TEAM, NO_PLAYER): a name found more than once
// goes to the doubles file as "name (count)", one found nowhere to the unknowns file. A
// leading character that is not a capital letter (an honours mark) is passed over, and the
// periods of the name are removed in the caller's buffer.
int Find_Player_By_Full_Name(TNUM* team, INDEX* slot, char* name);
// The best-scoring player of that full name: 1 and his team and slot, or 0 and (NO_TEAM,
// NO_PLAYER). Same position, same unit, the preferred team (NO_TEAM for none) and an age
// of 20..40 score; the first of equal scores wins and a score of 0 or less never does.
int Find_Player_Best_Match(TNUM* team, INDEX* slot, const char* name, int preferred_team, int position);
// The best match's score of one player: his projected overall + 500, +2,000 at the
// wanted position or else 20 per step of 75 less the distance, -1,000 in another unit,
// +5,000 on the preferred team, -10 per year below 20 and -2 per year above 40.
long long Get_Player_Match_Score(TNUM team, INDEX slot, int preferred_team, int position);
