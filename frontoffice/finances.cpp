// Money helpers: amounts scaled by the league's inflation, a team's starting cash, and the
// two per-game costs a game settles when the team's own figures for them are 0: the
// operating expense, which follows the wealth of the team's city, and the payroll spread
// over the season's games.
#include "frontoffice/finances.h"

#include <cstdint>

#include "league/cities.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/team.h"

namespace {
constexpr int BASE_TEAM_CASH = 24775000;
constexpr int EXPENSE_INCOME_BASE = 25000;
constexpr int EXPENSE_INCOME_FACTOR = 20;
}  // namespace

int Apply_Inflation_Factor(int amount) {
    return Round_Mul_Div(amount, Get_Universe_Stat(UNIVERSE_STAT_INFLATION), 1000);
}

int Get_Default_Team_Cash() {
    return Apply_Inflation_Factor(BASE_TEAM_CASH);
}

int Get_Default_Game_Expense(int team) {
    int income = Get_Team_City_Stat(team, CITY_INCOME);
    return Apply_Inflation_Factor((income + EXPENSE_INCOME_BASE) * EXPENSE_INCOME_FACTOR);
}

int Get_Team_Salary_Per_Game(int team) {
    int games = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    if (games == 0)
        return 0;
    int64_t payroll = 0;  // thousands
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        if (Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_PLAYER_ID) != 0)
            payroll += Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_SALARY);
    int thousands = payroll > INT32_MAX ? INT32_MAX : payroll < INT32_MIN ? INT32_MIN : static_cast<int>(payroll);
    return Round_Mul_Div(thousands, 1000, games);
}
