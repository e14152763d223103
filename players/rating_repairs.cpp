// Rating repairs. The removals walk the league teams in use and the pseudo-teams and
// compact each roster that lost a player; the potential is steered only through the
// growth rate, so a target out of reach stops after 200 steps where it got to.
#include "players/rating_repairs.h"

#include "league/player.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/structure.h"
#include "players/aging.h"
#include "players/player_value.h"

namespace {

bool Is_Repaired_Team(int team) {
    return team >= MAX_LEAGUE_TEAMS || Is_Active_Team(team);
}

// Removes the players the test picks from every team in use, lines and all.
template <typename Test>
void Remove_Players_Where(Test test) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        if (!Is_Repaired_Team(t))
            continue;
        TNUM team = static_cast<TNUM>(t);
        bool removed = false;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Get_Player_ID(team, slot) == 0 || !test(team, slot))
                continue;
            Clear_Player_Season_Lines(team, slot);
            Clear_Player(team, slot);
            removed = true;
        }
        if (removed)
            Compact_Team_Roster(team);
    }
}

}  // namespace

void Remove_Invalid_Position_Players() {
    Remove_Players_Where([](TNUM team, INDEX slot) {
        int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
        return position < 0 || position > 14;
    });
}

void Sanitize_Player_Ratings() {
    Remove_Players_Where([](TNUM team, INDEX slot) {
        int kick = static_cast<int>(Get_Player_Rating(team, slot, RATING_KICK_RETURNS));
        int punt = static_cast<int>(Get_Player_Rating(team, slot, RATING_PUNT_RETURNS));
        int pass = static_cast<int>(Get_Player_Rating(team, slot, RATING_PASS_BLOCKING));
        int run = static_cast<int>(Get_Player_Rating(team, slot, RATING_RUN_BLOCKING));
        return (kick > 70 || punt > 70) && (pass > 70 || run > 70);
    });
}

void Fix_Ratings_After_Setup() {
    for (int t = 0; t <= FREE_AGENT_TEAM; ++t) {
        TNUM team = static_cast<TNUM>(t);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Get_Player_ID(team, slot) == 0 || Get_Player_Age(team, slot) >= 25)
                continue;
            int cap = 6 * Get_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE) + 78;
            if (static_cast<int>(Compute_Player_Overall_Rating(team, slot)) <= cap)
                continue;
            int potential = static_cast<int>(Get_Player_Potential(team, slot));
            Set_Player_Overall_Rating(team, slot, static_cast<float>(cap));
            Adjust_Player_To_Potential(team, slot, potential);
        }
    }
}

void Adjust_Player_To_Potential(TNUM nTeam, INDEX nSlot, int nTarget) {
    int p = static_cast<int>(Get_Player_Potential(nTeam, nSlot));
    int age = Get_Player_Age(nTeam, nSlot);
    // A player already at his peak start has no growing left to steer: give him two years.
    if (p < nTarget && age >= Get_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_END_AGE) - 1)
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_END_AGE, age + 2 > 25 ? age + 2 : 25);
    // The steering ends at the fastest growth rate a record keeps, short of a target that
    // needs more: a rate above it would read back as an ordinary one.
    for (int step = 0; step < 200 && p != nTarget; ++step) {
        int growth = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_RATE);
        int next = growth + (p < nTarget ? 2 : -2);
        if (p < nTarget && next > MOST_GROWTH_RATE) {
            if (growth < MOST_GROWTH_RATE)
                Set_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_RATE, MOST_GROWTH_RATE);
            break;
        }
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_RATE, next);
        p = static_cast<int>(Get_Player_Potential(nTeam, nSlot));
    }
}

void Adjust_Player_To_Overall(TNUM nTeam, INDEX nSlot, int nTarget) {
    Adjust_Player_To_Potential(nTeam, nSlot, nTarget);
}
