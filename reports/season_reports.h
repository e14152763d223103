// The end-of-season text reports in "Output": the award winners, every team's money and
// the final standings with the playoff results, each named after the season's year.
#pragma once
#include <string>

#include "league/universe.h"

// Each does nothing when its box is off.
void Write_Awards_Report();
void Write_Money_Report();
void Write_Standings_Report();

// "Output/Awards%02d.txt", "Output/Money-%02d.txt", "Output/Stndng%02d.txt" of the current
// season's year.
std::string Get_Awards_Report_Path();
std::string Get_Money_Report_Path();
std::string Get_Standings_Report_Path();

// "<full name> (<team abbreviation>)"; empty for no player. out: at least 80 bytes.
void Format_Player_Name_And_Team(TNUM team, INDEX slot, char* out);
// The award score's bonus of a returner of the position for s, the sum of his kick- and
// punt-return values: half of s up to 100, s - 50 above; none for the other positions.
int Get_Award_Return_Bonus(int position, int s);
