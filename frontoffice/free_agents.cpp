// The free-agent pool. Until the valuation of players comes, the surplus player who
// retires is the one in the last slot, and the pool keeps its order.
#include "frontoffice/free_agents.h"

#include "league/player.h"

void Release_Surplus_Player(int team) {
    if (team != FREE_AGENT_TEAM || Get_Number_Of_Players(FREE_AGENT_TEAM) < PLAYERS_PER_TEAM)
        return;
    Remove_Player_And_Lines(FREE_AGENT_TEAM, PLAYERS_PER_TEAM - 1);
}

void Sort_Free_Agents() {}
