// Repairs of players after a league is loaded or set up: players of an impossible
// position or an impossible mix of ratings leave, young players' overalls are capped,
// and a player's potential can be steered to a target through his growth rate.
#pragma once
#include "league/universe.h"

// Removes every player whose position is not one of the 15 and closes up the rosters.
void Remove_Invalid_Position_Players();
// Removes every player who is both an elite returner and an elite blocker.
void Sanitize_Player_Ratings();
// Caps the overall of players younger than 25 by their experience, keeping potentials.
void Fix_Ratings_After_Setup();
// Steps the growth rate by 2 (at most 200 times) until the potential is the target.
void Adjust_Player_To_Potential(TNUM nTeam, INDEX nSlot, int nTarget);
// Steers a rated player's long-run overall (his potential) to the target, the same way:
// setting his current overall first and then undoing that step would only walk back.
void Adjust_Player_To_Overall(TNUM nTeam, INDEX nSlot, int nTarget);
