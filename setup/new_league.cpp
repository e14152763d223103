// New-league set-up steps shared by every new game. A free agent so weak that his overall
// rating falls below 25 has lost his ratings; he is given new ones before he is counted.
#include "setup/new_league.h"

#include <algorithm>

#include "frontoffice/finances.h"
#include "league/cities.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/universe.h"
#include "players/player_creation.h"
#include "setup/super_bowls.h"

namespace {
constexpr float DAMAGED_OVERALL = 25.0f;
constexpr float POOL_AVERAGE = 62.0f;
constexpr float POOL_PIVOT = 50.0f;

float Free_Agent_Overall(INDEX slot) {
    int position = Get_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_POSITION);
    float overall = Get_Position_Overall_Rating(FREE_AGENT_TEAM, slot, position);
    if (overall < DAMAGED_OVERALL) {
        Generate_Player_Ratings(FREE_AGENT_TEAM, slot);
        overall = Get_Position_Overall_Rating(FREE_AGENT_TEAM, slot, position);
    }
    return overall;
}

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
    For_Each_Free_Agent([&](INDEX slot) {
        sum += Free_Agent_Overall(slot);
        ++count;
    });
    if (count == 0)
        return;
    float average = sum / static_cast<float>(count);
    if (average <= POOL_AVERAGE)
        return;
    For_Each_Free_Agent([&](INDEX slot) {
        float overall = Free_Agent_Overall(slot);
        Set_Player_Overall_Rating(FREE_AGENT_TEAM, slot, 
                                  (overall - POOL_PIVOT) * (POOL_AVERAGE - POOL_PIVOT) / (average - POOL_PIVOT) +
                                      POOL_PIVOT);
    });
}

void Set_Team_Historical_Titles() {
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        Set_Team_Stat(team, TEAM_TITLES_BEFORE_START, Count_Team_Titles_Super_Bowl(team, year));
        Set_Team_Stat(team, TEAM_CONFERENCE_TITLES_BEFORE_START,
                      Count_Team_Titles_1960(team, year) + Count_Team_Titles_League(team, year));
    }
}

void Equalize_City_Stats() {
    static const int LEVEL[10] = {1000000, 2500000, 20000, 25000, 0, 114000, 42000, 3, 0, 0};
    int cities = Count_Cities();
    for (int city = 0; city < cities; ++city) {
        for (int stat = 0; stat < 10; ++stat)
            Set_City_Stat(city, stat, LEVEL[stat]);
        Set_City_Stat(city, 5, (city % 11) * 4000 + 70000);
        Set_City_Stat(city, 6, (city % 10) * 2000 + 25000);
    }
}

void Reset_Team_Finances() {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        for (int stat : {0, 2, 3})
            Set_Team_Financial_Stat(team, stat, 1000);
        Set_Team_Financial_Stat(team, FINANCE_CASH, std::clamp(Get_Default_Team_Cash(), -100000000, 1000000000));
        Set_Team_Financial_Stat(team, 59, 120000);
        Set_Team_Financial_Stat(team, 62, 250000);
    }
}
