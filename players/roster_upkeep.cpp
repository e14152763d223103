// Roster upkeep after a league is loaded: players with a position code this game does
// not know are taken off their rosters, with their season lines.
#include "players/roster_upkeep.h"

#include "league/player.h"

void Remove_Invalid_Position_Players() {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        TNUM team = static_cast<TNUM>(t);
        // Removing closes the gap, so the same slot is looked at again.
        for (int s = 0; s < PLAYERS_PER_TEAM;) {
            INDEX slot = static_cast<INDEX>(s);
            int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
            // A negative code is as unknown as 15 and up, and would index every
            // position table from below.
            if (Get_Player_ID(team, slot) != 0 && (position >= 15 || position < 0))
                Remove_Player_And_Lines(team, slot);
            else
                ++s;
        }
    }
}
