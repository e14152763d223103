// Depth charts. The unit setter and the reserve sort leave the chart as it is until the
// depth-chart code comes; the returner choice takes the first player in roster order
// whose position may return kicks (RB, FB, TE, WR, CB, S).
#include "frontoffice/depth_chart.h"

#include "league/player.h"
#include "league/player_names.h"

void Auto_Set_Unit_Depth_Chart(int team, int unit, int flag) {}

void Sort_Unit_Reserves(int team, int unit) {}

INDEX Find_Best_Returner(int team, int kind) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
        TNUM t = static_cast<TNUM>(team);
        INDEX s = static_cast<INDEX>(slot);
        if (Is_Valid_Player(t, s) && Is_Returner_Position(t, s))
            return s;
    }
    return 0;
}
