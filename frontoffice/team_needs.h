// Team needs: the league-wide averages of how much the teams need a position, now, in
// depth and in the future, that trades and signings weigh a player against.
#pragma once

void Update_Starter_Need_Average(int position);
void Update_Depth_Need_Average(int position);
void Update_Future_Need_Average(int position);
