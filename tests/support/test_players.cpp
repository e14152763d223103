/*
 * Builds rosters through the league's own setters, in shared global tables. The league setup wipes
 * those tables, so it comes before any player is put in. The gap filler comes last, because it
 * copies the players already counted.
 */
#include "tests/support/test_players.h"

#include <string>

#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "players/name_pools.h"
#include "tools/fixture_league.h"

void Set_Up_Player_League(int teams) {
    Clear_Universe_Data();
    Clear_Player_Lookup_Tables();
    Clear_Name_Pools();
    Disable_Derived_Stat_Caches();
    Reset_Random_Number_State();
    for (int team = 0; team < teams; ++team)
        Set_Up_Fixture_Team(team, team % 2 == 0 ? 0 : 4, "City", "Team", 0);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);  // no college draft running
}

void Put_Player(int team, int slot, int id, int position) {
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    // Clearing first keeps a former occupant's other fields from showing through.
    Clear_Player(t, s);
    Set_Player_Vital_Stat(t, s, VITAL_PLAYER_ID, id);
    Set_Player_Vital_Stat(t, s, VITAL_POSITION, position);
    Set_Player_Vital_Stat(t, s, VITAL_INJURY, -1);
    Set_Player_First_Name(t, s, ("F" + std::to_string(id)).c_str());
    Set_Player_Last_Name(t, s, ("L" + std::to_string(id)).c_str());
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(t, s, 60.0f, n);
}

int Fill_Roster_Past_A_Gap(int team) {
    TNUM t = static_cast<TNUM>(team);
    int players = Get_Number_Of_Players(t);
    PLAYER_STRUCTURE copy;
    // Starting one past the count leaves the gap. The remainder cycles through the counted
    // players: with 50, slot 51 copies slot 1. The roster must not be empty, as the count is the
    // divisor.
    for (int s = players + 1; s < PLAYERS_PER_TEAM; ++s) {
        Copy_Player_To_Memory(t, static_cast<INDEX>(s % players), &copy);
        Copy_Player_From_Memory(t, static_cast<INDEX>(s), &copy);
        // Team 3, slot 51 gets 1900000351; teams share no identifier while slots stay below 100.
        Set_Player_Vital_Stat(t, static_cast<INDEX>(s), VITAL_PLAYER_ID, 1900000000 + team * 100 + s);
        Set_Player_Vital_Stat(t, static_cast<INDEX>(s), VITAL_SALARY, 0);
    }
    return Get_Number_Of_Players(t);
}
