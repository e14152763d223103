// Market size and ticket value. A team's market shrinks with every other team near its
// city; the ticket value follows the fans' loyalty and income, the stadium, the owner's
// difficulty, cash and payroll and the league's economy, as the finance model sets them.
#include "frontoffice/market_least.h"

#include <cmath>
#include <cstdlib>

#include "frontoffice/finances.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"

namespace {
constexpr int CITY_POPULATION = 0;
constexpr int CITY_REGION_POPULATION = 1;
constexpr int CITY_INCOME = 3;
constexpr int CITY_LONGITUDE = 5;
constexpr int CITY_LATITUDE = 6;
constexpr int FINANCE_FAN_LOYALTY = 0;
constexpr int PREFERENCE_DIFFICULTY = 25;
constexpr int PREFERENCE_OWNER_MODE = 51;
constexpr int ECONOMY_INDEX_STAT = 11;
constexpr int REVENUE_ADJUSTMENT_STAT = 16;
constexpr int NEIGHBOUR_DISTANCE = 2000;
constexpr int STADIUM_CONVERTIBLE = 2;

// The result divides the ticket value in Get_Team_Ticket_Value, so it must not be zero; 1000 is
// neutral and stands in for any stored index outside 500 to 2000.
int Economy_Index() {
    if (Get_User_Preference(PREFERENCE_OWNER_MODE) != 1)
        return 1000;
    int index = Get_Universe_Stat(ECONOMY_INDEX_STAT);
    return index >= 500 && index <= 2000 ? index : 1000;
}
}  // namespace

int Get_Team_Market_Share(int team) {
    int x = Get_Team_City_Stat(team, CITY_LONGITUDE);
    int y = Get_Team_City_Stat(team, CITY_LATITUDE);
    int crowding = 0;
    int teams = Get_Number_Of_Teams();
    for (int other = 0; other < teams; ++other) {
        if (other == team || !Is_Active_Team(other))
            continue;
        // City-block distance, the two coordinate differences added. A team 1000 away adds 250 to
        // the crowding and one in the same city 500; from 2000 on a team adds nothing.
        int d = std::abs(x - Get_Team_City_Stat(other, CITY_LONGITUDE)) + std::abs(y - Get_Team_City_Stat(other, CITY_LATITUDE));
        if (d < NEIGHBOUR_DISTANCE)
            crowding += Round_Mul_Div(NEIGHBOUR_DISTANCE - d, 500, NEIGHBOUR_DISTANCE);
    }
    // With no crowding this is 1000; a single neighbour at distance 1000 gives 1500000 / 1750, or
    // 857.
    return Round_Mul_Div(1500000, 1, crowding + 1500);
}

int Get_Team_Market_Size(int team) {
    // Summed in 64 bits so that large populations cannot overflow. The constant keeps small cities
    // from falling far behind: 500000 and 2000000 people give 3000000, whose root is 1732, and a
    // full share makes that 121240.
    int64_t people = (int64_t{Get_Team_City_Stat(team, CITY_POPULATION)} +
                      Get_Team_City_Stat(team, CITY_REGION_POPULATION) + 3500000) / 2;
    int root = static_cast<int>(std::lround(std::sqrt(static_cast<double>(people < 0 ? 0 : people))));
    return Round_Mul_Div(root * 70, Get_Team_Market_Share(team), 1000);
}

int Get_Team_Ticket_Value(int team) {
    int level = Round_Mul_Div(Get_Team_City_Stat(team, CITY_INCOME), 10000, 25000);
    // Income of 25000 gives a level of 10000, so a loyalty of 50 starts at 500 cents.
    int v = Round_Mul_Div(Get_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY), level, 1000);
    if (Get_Team_Stadium_Stat(team, STADIUM_STRUCTURE) == STADIUM_CONVERTIBLE)
        v = Round_Mul_Div(v, 1100, 1000);
    bool human = Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_HUMAN;
    if (human)
        v = Round_Mul_Div(v, 1100 - 100 * Get_User_Preference(PREFERENCE_DIFFICULTY), 1000);
    // Cash between minus the reference and 100 million changes nothing. Above that the value
    // shrinks in proportion, halved at 200 million; a debt of twice the reference doubles it, as
    // both signs cancel.
    int cash = Get_Team_Financial_Stat(team, FINANCE_CASH);
    int reference_cash = Get_Default_Team_Cash();
    if (cash > 100000000)
        v = Round_Mul_Div(v, Round_Mul_Div(100000000, 1000, cash), 1000);
    else if (cash < -reference_cash)
        v = Round_Mul_Div(v, Round_Mul_Div(cash, 1000, -reference_cash), 1000);
    if (!human) {
        // Brought to thousands, the unit payroll is kept in. A payroll of half the budget raises
        // the value by a third, and an empty one doubles it.
        int budget = Apply_Inflation_Factor(128830000) / 1000;
        int payroll = Get_Team_Financial_Stat(team, FINANCE_PAYROLL);
        if (payroll < budget)
            v = Round_Mul_Div(v, Round_Mul_Div(2 * budget, 1000, payroll + budget), 1000);
    }
    // A higher index lowers the value: 2000 halves it, 500 doubles it.
    v = Round_Mul_Div(v, 1000, Economy_Index());
    v = Round_Mul_Div(v, 100 + Get_Universe_Stat(REVENUE_ADJUSTMENT_STAT), 100);
    v = Apply_Inflation_Factor(v);
    return v < 1 ? 1 : v;
}
