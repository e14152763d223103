// Fictional Players: the invented careers of the real players.
#include "setup/fictional_players.h"

#include <algorithm>

#include "league/player.h"
#include "league/random.h"
#include "league/structure.h"
#include "players/player_value.h"

namespace {
constexpr int ROUND_THRESHOLDS[] = {59, 63, 66, 69, 75, 80, 85, 90, 93};
constexpr int KICKER = 13;
constexpr int PUNTER = 14;
constexpr int LATEST_ROUND = 6;
}  // namespace

int Get_Fictional_Draft_Round(int potential, int draw, int position) {
    int reached = 0;
    for (int threshold : ROUND_THRESHOLDS) {
        if (potential < threshold)
            break;
        ++reached;
    }
    int round = LATEST_ROUND - (reached + draw) / 2;
    if (position == KICKER || position == PUNTER)
        round = (round + 1) / 2 + 3;
    // The best prospects with the best draw would reach round 0, whose picks read as
    // "Signed" on the card: they are first-rounders.
    return std::max(round, 1);
}

void Assign_Fictional_Draft_Slot(TNUM team, INDEX slot) {
    int teams = std::max(Get_Number_Of_Teams(), 1);
    int potential = static_cast<int>(Get_Player_Potential(team, slot));
    int draw = std::min(Get_Random_Int(5), 4);
    int round = Get_Fictional_Draft_Round(potential, draw, Get_Player_Vital_Stat(team, slot, VITAL_POSITION));
    int pick = (round - 1) * teams + std::min(Get_Random_Int(teams), teams - 1) + 1;
    Set_Player_Vital_Stat(team, slot, VITAL_DRAFT_SLOT, round * 100000 + pick);
}
