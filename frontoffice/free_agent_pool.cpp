// Replenishing the pool. A pool near full first retires its surplus free agents, so the
// new player always finds a slot.
#include "frontoffice/free_agent_pool.h"

#include "frontoffice/depth_chart.h"
#include "frontoffice/free_agents.h"
#include "league/player.h"
#include "league/roster.h"
#include "players/player_creation.h"

namespace {
constexpr int CROWDED_POOL = 97;
}  // namespace

void Replenish_Free_Agents() {
    for (int position = 0; position < 15; ++position) {
        int missing = POSITION_MINIMUM_COUNT[position] - Count_Team_Position_Players(FREE_AGENT_TEAM, position);
        for (int n = 0; n < missing; ++n) {
            while (Get_Number_Of_Players(FREE_AGENT_TEAM) >= CROWDED_POOL) {
                int before = Get_Number_Of_Players(FREE_AGENT_TEAM);
                Release_Surplus_Player(FREE_AGENT_TEAM);
                if (Get_Number_Of_Players(FREE_AGENT_TEAM) >= before)
                    break;
            }
            int slot = Get_Number_Of_Players(FREE_AGENT_TEAM);
            if (slot >= PLAYERS_PER_TEAM)
                return;
            Fabricate_Player_Of_Quality(FREE_AGENT_TEAM, static_cast<INDEX>(slot), position, 1.0f);
        }
    }
}
