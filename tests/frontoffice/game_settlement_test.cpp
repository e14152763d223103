// Game settlement: the gate and its split, what a playoff game leaves out, the operating
// expense and the salaries a game costs, and the two draws every game makes.
#include <gtest/gtest.h>

#include "frontoffice/finances.h"
#include "frontoffice/game_settlement.h"
#include "frontoffice/team_finance_model.h"
#include "league/cities.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/standings.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "tests/support/season_fixture.h"

namespace {
GAME_STRUCTURE Sell_Out(int visitor, int home) {
    GAME_STRUCTURE game{};
    game.visitor = static_cast<TNUM>(visitor);
    game.home = static_cast<TNUM>(home);
    game.attendance = 60000;
    Set_Team_Financial_Stat(home, FINANCE_TICKET_PRICE, 5000);
    return game;
}
}  // namespace

TEST(GameSettlement, GateSplitsAndPlayoffsDouble) {
    struct Case {
        const char* what;
        int week, gate, salaries_charged;
    } cases[] = {{"regular season", 5, 3000000, 1}, {"first playoff week", 17, 3000000, 1}, {"playoffs", 18, 6000000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make_Season_League(12, 2019);
        Set_Season_Calendar_Value(0, 17);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        Set_Team_Financial_Stat(1, FINANCE_MEDICAL_BUDGET, 250000);
        GAME_STRUCTURE game = Sell_Out(0, 1);
        Settle_Game_Finances(&game);
        EXPECT_EQ(Get_Team_Financial_Stat(1, FINANCE_LAST_GATE), c.gate);
        EXPECT_EQ(Get_Team_Financial_Stat(1, FINANCE_SEASON_GATE), c.gate * 66 / 100);
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_SEASON_GATE), c.gate * 34 / 100);
        EXPECT_EQ(Get_Team_Financial_Stat(1, FINANCE_SEASON_MEDICAL), c.salaries_charged ? 250000 : 0);
        EXPECT_EQ(Get_Team_Financial_Stat(1, FINANCE_SEASON_ATTENDANCE), 60000);
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_SEASON_ROAD_ATTENDANCE), 60000);
        EXPECT_EQ(Get_Team_Financial_Stat(1, FINANCE_SEASON_HOME_GAMES), 1);
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_SEASON_GAMES), 1);
    }
}

// The expense follows the city's income at the league's inflation; the salaries are the
// payroll (thousands) over the season's games, in dollars, and a playoff game pays none.
TEST(GameSettlement, ExpenseFollowsTheCityAndSalariesThePayroll) {
    struct Case {
        const char* what;
        int games, week, expense, per_game, charged;
    } cases[] = {
        {"regular season", 16, 5, 1235000, 83313, 83313},  // (40,000 + 25,000) x 20 x 0.95; 1,333,000 / 16
        {"playoffs", 16, 18, 1235000, 83313, 0},
        {"season without games", 0, 5, 1235000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make_Season_League(12, 2019);
        Set_Season_Calendar_Value(0, 17);
        Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 950);
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, c.games);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        Set_City_Stat(Get_Team_Stat(1, TEAM_CITY), CITY_INCOME, 40000);
        for (int slot = 0; slot < Get_Number_Of_Players(1); ++slot)
            Set_Player_Vital_Stat(1, static_cast<INDEX>(slot), VITAL_SALARY, slot == 0 ? 1000 : slot == 1 ? 333 : 0);
        GAME_STRUCTURE game = Sell_Out(0, 1);
        Settle_Game_Finances(&game);
        EXPECT_EQ(Get_Default_Game_Expense(1), c.expense);
        EXPECT_EQ(Get_Team_Financial_Stat(1, FINANCE_SEASON_EXPENSES), c.expense);
        EXPECT_EQ(Get_Team_Salary_Per_Game(1), c.per_game);
        EXPECT_EQ(Get_Team_Financial_Stat(1, FINANCE_SEASON_SALARIES), c.charged);
    }
}

TEST(GameSettlement, EveryGameDrawsTwoNumbers) {
    Make_Season_League(12, 2019);
    GAME_STRUCTURE game = Sell_Out(2, 3);
    Seed_Random_Number(40);
    Get_Random_Number();
    Get_Random_Number();
    uint32_t third = Get_Random_Number();
    Seed_Random_Number(40);
    Settle_Game_Finances(&game);
    EXPECT_EQ(Get_Random_Number(), third);
}
