// The league revenue index: the average cap room of the league teams, in dollars, per
// mille of the cap, scaled so that room of 6% of the cap reads 1000.
#include "season/league_revenue.h"

#include <cstdint>

#include "league/preferences.h"
#include "league/random.h"
#include "league/structure.h"
#include "league/team_finances.h"

int Get_League_Revenue_Index() {
    int teams = Get_Number_Of_Teams();
    return teams == 0 ? 0 : League_Revenue_Index_Of_Room(Sum_League_Cap_Room(teams), teams);
}

int League_Revenue_Index_Of_Room(int64_t room_sum, int teams) {
    if (teams <= 0)
        return 0;
    int64_t average = room_sum * 1000 / teams;
    if (average > INT32_MAX)
        average = INT32_MAX;
    if (average < INT32_MIN)
        average = INT32_MIN;
    int cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    int share = cap == 0 ? 0 : Round_Mul_Div(static_cast<int>(average), 1000, cap);
    return Round_Mul_Div(share, 1000, 60);
}
