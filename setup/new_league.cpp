// New-league set-up steps shared by every new game. A free agent so weak that his overall
// rating falls below 25 has lost his ratings; he is given new ones before he is counted.
#include "setup/new_league.h"

#include "league/player.h"
#include "league/ratings.h"
#include "league/universe.h"
#include "players/player_creation.h"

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

// Not built yet: stores every team's championship counts of the seasons before the start year (team stats 6, 7).
void Set_Team_Historical_Titles() {}
