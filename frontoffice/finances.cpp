// Money helpers. The default game expense and the salary per game are the finance code's
// own figures; until it comes they read 0, which the financial statistics show as no
// expense and no payroll per game.
#include "frontoffice/finances.h"

#include "league/preferences.h"
#include "league/random.h"

namespace {
constexpr int STAT_INFLATION = 9;
constexpr int BASE_TEAM_CASH = 24775000;
}  // namespace

int Apply_Inflation_Factor(int amount) {
    return Round_Mul_Div(amount, Get_Universe_Stat(STAT_INFLATION), 1000);
}

int Get_Default_Team_Cash() {
    return Apply_Inflation_Factor(BASE_TEAM_CASH);
}

int Get_Default_Game_Expense(int team) {
    return 0;
}

int Get_Team_Salary_Per_Game(int team) {
    return 0;
}
