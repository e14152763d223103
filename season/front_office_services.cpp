// Stand-ins for the front-office upkeep the season calls every week and at the start of a
// season: signings, depth charts, roster moves, trades, bidding, prices and the team-need
// averages. Each does nothing until the front office's own definition replaces it, so the
// rosters, depth charts and prices stay as they are.
#include "season/neighbour_services.h"

__attribute__((weak)) void Auto_Sign_Free_Agents() {}
__attribute__((weak)) void Auto_Set_Computer_Depth_Charts(int flag) {}
__attribute__((weak)) void Run_Computer_Roster_Moves() {}
__attribute__((weak)) void Run_Computer_Trades() {}
__attribute__((weak)) void Run_Free_Agent_Bidding(int flag) {}
__attribute__((weak)) void Set_Computer_Team_Prices(int flag) {}
__attribute__((weak)) void Update_Starter_Need_Average(int position) {}
__attribute__((weak)) void Update_Depth_Need_Average(int position) {}
__attribute__((weak)) void Update_Future_Need_Average(int position) {}
