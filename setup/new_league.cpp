// New-league set-up: the steps every new game takes (the free-agent pool's strength, the
// title counts) and the options a new game may be started with (equal cities, shuffled
// players). A free agent so weak that his overall rating falls below 25 has lost his
// ratings; he is given new ones before he is counted.
#include "setup/new_league.h"

#include <algorithm>

#include "frontoffice/depth_chart.h"
#include "frontoffice/finances.h"
#include "frontoffice/free_agents.h"
#include "league/cities.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/universe.h"
#include "players/fantasy_draft.h"
#include "players/player_creation.h"
#include "setup/super_bowls.h"

namespace {
constexpr float DAMAGED_OVERALL = 25.0f;
constexpr float POOL_AVERAGE = 62.0f;
// This is the fixed point of the rescale: an overall of exactly 50 stays 50, and the others keep
// their side of it.
constexpr float POOL_PIVOT = 50.0f;

// Reading an overall can change the player: below 25 he gets new ratings and is measured again.
// The second result is returned as it is, with no further try.
float Free_Agent_Overall(INDEX slot) {
    int position = Get_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_POSITION);
    float overall = Get_Position_Overall_Rating(FREE_AGENT_TEAM, slot, position);
    if (overall < DAMAGED_OVERALL) {
        Generate_Player_Ratings(FREE_AGENT_TEAM, slot);
        overall = Get_Position_Overall_Rating(FREE_AGENT_TEAM, slot, position);
    }
    return overall;
}

// A slot counts as held when its player id is not 0. Empty slots may lie between held ones, so the
// scan covers the whole roster instead of stopping at the first gap.
template <typename Visit>
void For_Each_Free_Agent(Visit visit) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_Vital_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(s), VITAL_PLAYER_ID) != 0)
            visit(static_cast<INDEX>(s));
}
}  // namespace

void Normalize_Free_Agent_Ratings() {
    float sum = 0.0f;
    int count = 0;
    // The average needs the whole pool, so one walk repairs and sums the players, and a second one
    // rescales them.
    For_Each_Free_Agent([&](INDEX slot) {
        sum += Free_Agent_Overall(slot);
        ++count;
    });
    if (count == 0)
        return;
    float average = sum / static_cast<float>(count);
    // Besides leaving a weak pool alone, this return keeps the divisor below above 12, so it can't
    // reach zero.
    if (average <= POOL_AVERAGE)
        return;
    For_Each_Free_Agent([&](INDEX slot) {
        float overall = Free_Agent_Overall(slot);
        // The distance from 50 shrinks by 12 / (average - 50). With an average of 74 the factor is
        // 0.5: an 86 becomes 68, a 74 becomes 62, and a 38 rises to 44.
        Set_Player_Overall_Rating(FREE_AGENT_TEAM, slot, 
                                  (overall - POOL_PIVOT) * (POOL_AVERAGE - POOL_PIVOT) / (average - POOL_PIVOT) +
                                      POOL_PIVOT);
    });
}

void Set_Team_Historical_Titles() {
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        // Both counts are stored, not added to the old values, so running this again gives the
        // same totals.
        Set_Team_Stat(team, TEAM_TITLES_BEFORE_START, Count_Team_Titles_Super_Bowl(team, year));
        Set_Team_Stat(team, TEAM_CONFERENCE_TITLES_BEFORE_START,
                      Count_Team_Titles_1960(team, year) + Count_Team_Titles_League(team, year));
    }
}

void Equalize_City_Stats() {
    // The index is the city stat's number. Entries 5 and 6 are placeholders, overwritten for each
    // city right after the inner loop.
    static const int LEVEL[10] = {1000000, 2500000, 20000, 25000, 0, 114000, 42000, 3, 0, 0};
    int cities = Count_Cities();
    for (int city = 0; city < cities; ++city) {
        for (int stat = 0; stat < 10; ++stat)
            Set_City_Stat(city, stat, LEVEL[stat]);
        // City 0 gets 70000, city 10 gets 110000 and city 11 starts again at 70000. The next stat
        // runs from 25000 to 43000 in a cycle of 10, so a pair of values first repeats after 110
        // cities.
        Set_City_Stat(city, 5, (city % 11) * 4000 + 70000);
        Set_City_Stat(city, 6, (city % 10) * 2000 + 25000);
    }
}

void Reset_Team_Finances() {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        for (int stat : {0, 2, 3})
            Set_Team_Financial_Stat(team, stat, 1000);
        // The default cash is held between -100 million and 1 billion before it is stored.
        Set_Team_Financial_Stat(team, FINANCE_CASH, std::clamp(Get_Default_Team_Cash(), -100000000, 1000000000));
        Set_Team_Financial_Stat(team, 59, 120000);
        Set_Team_Financial_Stat(team, 62, 250000);
    }
}

namespace {
constexpr int SEASON_LINES_IN_USE = 5;  // header short 5: 0 while players are shuffled
constexpr int SHUFFLE_PASSES = 10;
constexpr int NO_SLOT = 255;

bool Holds_Player(int team, int slot) {
    return Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_PLAYER_ID) != 0;
}

// The min keeps the result a valid team index even if the draw returns its upper bound. It needs
// at least one team, since with none it would give -1 or less; the pass returns before drawing in
// that case.
int Draw_Destination(int teams) { return std::min(Get_Random_Int(teams), teams - 1); }
}  // namespace

// One pass of the shuffle. Every team and slot takes its draw, held or not, so a pass
// always costs the same draws before any move fails. The hall of fame keeps its members:
// its players draw like everybody else but never leave it.
void Shuffle_Players_Pass() {
    int teams = Get_Number_Of_Teams();
    Clear_Fantasy_Draft_Picks();
    if (teams <= 0)
        return;
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            int destination = Draw_Destination(teams);
            // Destinations are league teams only, so players in the pools can move out but nobody
            // is sent into a pool.
            if (Is_Valid_Team(team) && team != HALL_OF_FAME_TEAM && Holds_Player(team, slot))
                Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_DESTINATION_TEAM,
                                      destination);
        }
    // Slots form the outer loop, so each team offers its first player before any team offers its
    // second, and departures are spread over the rosters.
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team) {
            if (!Is_Valid_Team(team) || team == HALL_OF_FAME_TEAM || !Holds_Player(team, slot))
                continue;
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            // A player moved earlier in this pass may turn up again further along the scan; the
            // mark on his new slot keeps him from being handled twice.
            if (Get_Player_Vital_Stat(t, s, VITAL_WORK_MARK) != 0)
                continue;
            int destination = Get_Player_Vital_Stat(t, s, VITAL_DESTINATION_TEAM);
            // A player drawn to his own team is already in place. He is marked without an add,
            // which could fail on a full roster.
            if (destination == team) {
                Set_Player_Vital_Stat(t, s, VITAL_WORK_MARK, 1);
                continue;
            }
            int moved_to = Add_Player_To_Team(destination, team, slot);
            // On success the mark goes on the slot the player now holds, not the one he left. On
            // failure he stays unmarked and costs one extra draw; the next pass draws for him
            // again anyway.
            if (moved_to != NO_SLOT)
                Set_Player_Vital_Stat(static_cast<TNUM>(destination), static_cast<INDEX>(moved_to), VITAL_WORK_MARK,
                                      1);
            else
                Set_Player_Vital_Stat(t, s, VITAL_DESTINATION_TEAM, Draw_Destination(teams));
        }
}

void Shuffle_Players(const char* caption) {
    bool opened = Open_Progress_Window(caption, 100) != 0;
    // This must stay 0 through all the passes, because each move would otherwise be able to open a
    // season line. It is set to 1 afterwards whatever it held before.
    Set_Universe_Short(SEASON_LINES_IN_USE, 0);
    for (int pass = 0; pass < SHUFFLE_PASSES; ++pass) {
        Shuffle_Players_Pass();
        // Ten passes of 10 steps fill the bar's 100.
        Step_Progress_Window(10);
    }
    Set_Universe_Short(SEASON_LINES_IN_USE, 1);
    if (opened)
        Close_Progress_Window();
    // Rosters change in every pass, so the depth charts are set once, after the last move.
    Auto_Set_All_Depth_Charts(0);
}
