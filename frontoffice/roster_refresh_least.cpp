// Stand-ins for the roster refresh. The trim does nothing: no team this code fills holds
// more than the 57 players of the position minimums, far from slot 97.
#include "frontoffice/roster_refresh_least.h"

#include "frontoffice/depth_chart.h"
#include "league/team.h"

__attribute__((weak)) void Trim_Computer_Roster(int team) {}

__attribute__((weak)) void Auto_Set_Team_Returners(int team) {
    Set_Team_Returner(team, KICK_RETURNER, Find_Best_Returner(team, KICK_RETURNER));
    Set_Team_Returner(team, PUNT_RETURNER, Find_Best_Returner(team, PUNT_RETURNER));
}

__attribute__((weak)) void Sort_Team_Reserves(int team) {
    for (int unit = DEPTH_UNIT_OFFENSE; unit <= DEPTH_UNIT_SPECIAL_TEAMS; ++unit)
        Sort_Unit_Reserves(team, unit);
}
