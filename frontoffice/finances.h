// Money helpers of the front office: amounts scaled by the league's inflation, a team's
// starting cash, and the per-game figures the financial statistics fall back on.
#pragma once

// amount x inflation factor (UNIVERSE_STAT 9, 1000 = base season) / 1000, to the nearest.
int Apply_Inflation_Factor(int amount);
// 24,775,000 dollars at the league's inflation.
int Get_Default_Team_Cash();
// A game's operating expense in dollars: (the city's per-capita income + 25,000) x 20, at
// the league's inflation; also read while financial figure 50 is 0.
int Get_Default_Game_Expense(int team);
// The team's payroll spread over the season's games, in dollars (0 in a season without
// games); also read while financial figure 53 is 0.
int Get_Team_Salary_Per_Game(int team);
