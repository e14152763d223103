// The front-office upkeep the season calls every week and at the start of a season that
// the front office does not have yet: signings, roster moves, trades, bidding, prices and
// the team-need averages. Each does nothing, so the rosters and prices stay as they are.
#include "season/neighbour_services.h"

void Auto_Sign_Free_Agents() {}
void Run_Computer_Roster_Moves() {}
void Run_Computer_Trades() {}
void Run_Free_Agent_Bidding(int flag) {}
void Set_Computer_Team_Prices(int flag) {}
void Update_Starter_Need_Average(int position) {}
void Update_Depth_Need_Average(int position) {}
void Update_Future_Need_Average(int position) {}
