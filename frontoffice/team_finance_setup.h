// The money a team starts with: default prices and budgets, the opening cash and owner
// dividends of a new team, last season's figures projected for a new league, and the
// franchise-size ranks. Adding a team and setting up a new league run these.
#pragma once

// amount rounded to the nearest multiple of the money step of the inflation factor.
int Round_To_Money_Step(int amount);

void Set_Default_Team_Prices(int team);
void Set_Default_Team_Budgets(int team);
void Set_Default_Medical_Budget(int team);
void Set_Default_Scouting_Budget(int team);
void Initialize_Team_Finances(int team);
void Initialize_League_Finances();
void Project_Team_Season_Finances(int team);
void Compute_Relative_Team_Ranks();
