// Depth charts and returners. A team's depth chart is the order of its roster: the
// offense, then the defense, then kicker and punter; in each unit the starters first in
// the order of the unit's starting slots, then the reserves by position and worth. The
// engine takes its starters from this order. The kick and punt returners are chosen here.
#pragma once
#include "league/universe.h"

constexpr int DEPTH_UNIT_OFFENSE = 0;
constexpr int DEPTH_UNIT_DEFENSE = 1;
constexpr int DEPTH_UNIT_SPECIAL_TEAMS = 2;
constexpr int DEPTH_VALUE_NO_PLAYER = -2147483647;

// Expanded positions the depth chart reads.
constexpr int EXPANDED_RETURN_SPECIALIST = 18;
constexpr int EXPANDED_SPECIAL_TEAMS = 19;
constexpr int EXPANDED_LEFT_TACKLE = 21;
constexpr int EXPANDED_LEFT_GUARD = 22;
constexpr int EXPANDED_RIGHT_GUARD = 23;
constexpr int EXPANDED_RIGHT_TACKLE = 24;
constexpr int EXPANDED_LONG_SNAPPER = 25;

// Position tables, QB..P.
extern const int POSITION_STARTERS[15];
// The fewest healthy players a roster may have at a position.
extern const int POSITION_MINIMUM_COUNT[15];
extern const int POSITION_ALLOTMENT[15];
extern const int POSITION_FULL_COUNT[15];
// How well a player of the row's position plays the column's, in percent.
extern const int POSITION_COMPATIBILITY[15][15];
// The position each starting slot requires: offense by offensive set (0..3), defense by
// front (0 "4-3", 1 "3-4"), special teams kicker and punter.
extern const int OFFENSE_SLOT_POSITIONS[4][11];
extern const int DEFENSE_SLOT_POSITIONS[2][11];
extern const int SPECIAL_TEAMS_SLOT_POSITIONS[2];
constexpr int UNIT_STARTERS[3] = {11, 11, 2};

// 0..1000 (tenths of a percent); 0 across units.
int Get_Position_Compatibility(TNUM nTeam, INDEX nSlot, int nPosition);
// Larger is better: above 5000 at the player's own position, elsewhere the square root of
// his rating value plus his compatibility; a tenth for a player who will miss the next game
// unless ignore_injuries is set; DEPTH_VALUE_NO_PLAYER for a slot without a valid player.
// May regenerate the ratings of a player whose overall is below 25.
int Get_Depth_Value(int team, int slot, int position, int ignore_injuries);
int Get_Unit_Slot_Position(int team, int unit, int n);
// 255 (NO_PLAYER) when the team has no tight end rated above 0.
INDEX Find_Best_Tight_End(int team);
void Sort_Roster_By_Unit(int team);
// flag 1 keeps a starter who will miss the next game in his place.
void Auto_Set_Unit_Depth_Chart(int team, int unit, int flag);
void Sort_Unit_Reserves(int team, int unit);
void Sort_Team_Reserves(int team);
// kind 0 kick returner, 1 punt returner; stores and returns the slot.
INDEX Find_Best_Returner(int team, int kind);
void Auto_Set_Team_Returners(int team);
// Finds a new returner for a returner slot that holds no valid player of an eligible
// position (RB, FB, TE, WR, CB, S).
void Check_Team_Returners(int team);
// The whole-team refresh (trim, three units, returners, reserves, compaction) of a league
// team 0..35 with flag 0.
void Auto_Set_Team_Depth_Chart(int team);
// The refresh of every league team, in five batches, each a step of the progress window.
void Auto_Set_All_Depth_Charts(int flag);
void Auto_Set_Computer_Depth_Charts(int flag);
int Get_Target_Position_Count(int position);
