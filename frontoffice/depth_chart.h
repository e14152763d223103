// The front office's depth-chart work that the league code calls: refilling one unit of
// a team's depth chart, sorting a unit's reserves, and choosing the returners.
#pragma once
#include "league/universe.h"

constexpr int DEPTH_UNIT_OFFENSE = 0;
constexpr int DEPTH_UNIT_DEFENSE = 1;
constexpr int DEPTH_UNIT_SPECIAL_TEAMS = 2;

void Auto_Set_Unit_Depth_Chart(int team, int unit, int flag);
void Sort_Unit_Reserves(int team, int unit);
// kind 0 kick returner, 1 punt returner.
INDEX Find_Best_Returner(int team, int kind);
