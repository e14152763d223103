// League salary figures: the minimum salary by years of service and the scaling of an
// amount to the league's salary cap. Amounts are in thousands of dollars.
#pragma once
#include "league/universe.h"

int Get_Minimum_Salary(int nYearsOfService);
int Get_Player_Minimum_Salary(TNUM nTeam, INDEX nSlot);
int Scale_To_League_Cap(int nAmount);
