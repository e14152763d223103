// League rules by season year: games per season, wild cards, the salary cap and inflation,
// the championship game and the on-field rules (overtime, two-point tries, kickoffs, the
// spot after a missed field goal, the extra-point spot) follow the league's history.
#pragma once

// Sets every rule for the current year Y = start year + season index.
void Apply_Season_Rules();
// A league's salary cap in dollars lies within these (0 is no cap at all).
constexpr int MIN_SALARY_CAP = 1000000;
constexpr int MAX_SALARY_CAP = 1000000000;
// The salary cap of a season in dollars.
int Get_Season_Salary_Cap(int year);
// Moves the cap toward the year's cap; it never falls.
void Update_Salary_Cap();
// Inflation factor from the cap (or the year's cap when there is none); stored and returned.
int Set_Inflation_Factor_From_Cap();
void Set_Season_Games_For_Year();
void Set_Wild_Card_Teams_For_Year();
void Set_Overtime_Period_Length_For_Year();
void Set_Missed_Field_Goal_Spot_For_Year();
void Set_Kickoff_Location_For_Year();
void Set_Kickoff_Touchback_For_Year();
void Set_Extra_Point_Hash_Mark_For_Year();
void Set_Two_Point_Conversions_For_Year();
// "Overtime Games", "Playoff Overtime" and "Overtime Rules".
void Set_Overtime_Rules_For_Year();
// Development fields of every player to their defaults for his position.
void Reset_Player_Development_Fields();
