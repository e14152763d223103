// The fantasy draft's picks.
#include "players/fantasy_pick_stand_in.h"

#include "league/preferences.h"

namespace {
int recorded = 0;
int last_pick[3] = {-1, -1, -1};
}  // namespace

// Not built yet: marks the player for the drafting team, advances the pick order and hands
// the next pick to the computer or the user.
void Record_Fantasy_Draft_Pick(int team, int slot, int drafting_team) {
    ++recorded;
    last_pick[0] = team;
    last_pick[1] = slot;
    last_pick[2] = drafting_team;
}

int Count_Recorded_Fantasy_Picks() { return recorded; }

void Get_Last_Fantasy_Pick(int* team, int* slot, int* drafting_team) {
    *team = last_pick[0];
    *slot = last_pick[1];
    *drafting_team = last_pick[2];
}

// Not built yet: reads the team at the current round and pick of the fantasy draft's pick
// order; until then the user's team, the one picking through the player lists.
int Get_Fantasy_Draft_Team_On_Clock() { return Get_User_Preference(PREFERENCE_USER_TEAM); }
