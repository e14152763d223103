// Game settlement: the gate and its split, what a playoff game leaves out, the operating
// expense and the salaries a game costs, the two draws every game makes, the concessions
// sold by their price against the fans' value and the loyalty their prices cost, the
// loyalty's drift with the ticket price, the medical and scouting levels the budgets
// move, and the road team's money.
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
#include "tests/support/planted_draws.h"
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

namespace {
// A league in Owner Mode (the money and loyalty figures as stored) at the base inflation,
// the home team's city at an income of 25,000 so that a concession costs its base cost.
void Set_Up_Owner_League() {
    // A fresh generator: the league's set-up signs and makes players, and the draws a case
    // planted before would leave the generator without any randomness.
    Reset_Random_Number_State();
    Make_Season_League(12, 2019);
    Set_Season_Calendar_Value(0, 17);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    Set_City_Stat(Get_Team_Stat(1, TEAM_CITY), CITY_INCOME, 25000);
    Set_Team_Financial_Stat(1, FINANCE_FAN_LOYALTY, 1000);
}
}  // namespace

// The fans value food, beverage and souvenirs at a fifth, a third and a half of what a
// ticket is worth to them (here 3,000 cents: a ticket price of twice the rest of its
// value). Each item is priced at n per mille of its value; 60,000 fans. Up to 750 per
// mille the crowd buys in proportion to what is left below the value; from 750 only a
// quarter of it, down to nothing at 1,750; food sells twice. Above 500 per mille each item
// adds n / 10 to the complaints, and a per-mille draw below them costs a point of loyalty,
// never below 700.
TEST(GameSettlement, ConcessionsByTheirPrice) {
    struct Case {
        const char* what;
        int per_mille;
        int draw, loyalty;  // the complaint draw, and the loyalty before it
        int profits[3];     // food, beverage, souvenirs
        int loyalty_after;
    } cases[] = {
        {"given away: sold at a loss", 0, 0, 1000, {-90000, -75000, -150000}, 1000},
        {"at half the value", 500, 0, 1000, {135000, 112500, 150000}, 1000},
        {"at three quarters, a quarter of the crowd", 750, 224, 1000, {112500, 93750, 131250}, 999},
        {"complaints of 225 not reached", 750, 225, 1000, {112500, 93750, 131250}, 1000},
        {"at the value", 1000, 299, 1000, {118125, 98437, 140625}, 999},
        {"loyalty stops at 700", 1000, 0, 700, {118125, 98437, 140625}, 700},
        {"at 1.75 times the value nobody buys", 1750, 524, 1000, {0, 0, 0}, 999},
        {"dearer still", 2000, 999, 1000, {0, 0, 0}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Up_Owner_League();
        Set_Team_Financial_Stat(1, FINANCE_FAN_LOYALTY, c.loyalty);
        Set_Team_Financial_Stat(1, FINANCE_TICKET_PRICE, 0);
        int value = Get_Team_Ticket_Value(1);
        ASSERT_GE(value, 3000);
        Set_Team_Financial_Stat(1, FINANCE_TICKET_PRICE, 2 * (value - 3000));
        const int worth[3] = {600, 1000, 1500};
        const int price_stat[3] = {FINANCE_FOOD_PRICE, FINANCE_BEVERAGE_PRICE, FINANCE_SOUVENIR_PRICE};
        for (int k = 0; k < 3; ++k)
            Set_Team_Financial_Stat(1, price_stat[k], worth[k] * c.per_mille / 1000);
        GAME_STRUCTURE game = Sell_Out(0, 1);
        Set_Team_Financial_Stat(1, FINANCE_TICKET_PRICE, 2 * (value - 3000));
        Plant_Draws({Draw_For(c.draw, 1000)});
        int total = Settle_Game_Concessions(1, &game);
        const int last_stat[3] = {21, 28, 35}, season_stat[3] = {22, 29, 36};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Get_Team_Financial_Stat(1, last_stat[k]), c.profits[k]) << "item " << k;
            EXPECT_EQ(Get_Team_Financial_Stat(1, season_stat[k]), c.profits[k]) << "item " << k;
        }
        EXPECT_EQ(total, c.profits[0] + c.profits[1] + c.profits[2]);
        EXPECT_EQ(Get_Team_Financial_Stat(1, FINANCE_FAN_LOYALTY), c.loyalty_after);
    }
}

// o: the ticket price against the reference price (5,000 cents at the base inflation)
// and the city's income against 25,000, per mille. Below 1000 a draw below 1000 - o wins
// a point of loyalty, above it a draw below o - 1000 loses one; at 1000 nothing moves.
TEST(GameSettlement, LoyaltyDriftsWithTheTicketPrice) {
    struct Case {
        const char* what;
        int price, income, inflation, draw;
        int change;
    } cases[] = {
        {"the reference price in an average city", 5000, 25000, 1000, 0, 0},
        {"cheaper: u = 200", 4000, 25000, 1000, 199, 1},
        {"cheaper, the draw too high", 4000, 25000, 1000, 200, 0},
        {"dearer: u = -200", 6000, 25000, 1000, 199, -1},
        {"dearer, the draw too high", 6000, 25000, 1000, 200, 0},
        {"a rich city: o = 500", 5000, 50000, 1000, 499, 1},
        {"inflation: the reference is 10,000", 10000, 25000, 2000, 0, 0},
    };
    for (const Case& c : cases) {
        Set_Up_Owner_League();
        Set_Universe_Stat(UNIVERSE_STAT_INFLATION, c.inflation);
        Set_City_Stat(Get_Team_Stat(1, TEAM_CITY), CITY_INCOME, c.income);
        Set_Team_Financial_Stat(1, FINANCE_TICKET_PRICE, c.price);
        Plant_Draws({Draw_For(c.draw, 1000)});
        Drift_Fan_Loyalty(1);
        EXPECT_EQ(Get_Team_Financial_Stat(1, FINANCE_FAN_LOYALTY), 1000 + c.change) << c.what;
    }
}

// A regular-season game spends each team's medical and scouting budgets and moves the
// levels toward what they buy: 7% of the way for the medical level (250,000 a game buys
// 1000), 10% for scouting (120,000 buys 1000). The road team takes its share of the gate
// and pays its own costs, with its loyalty and concessions untouched.
TEST(GameSettlement, BudgetsMoveTheLevelsAndTheRoadTeamPaysItsWay) {
    struct Case {
        const char* what;
        int medical_budget, scouting_budget;
        int medical_level, scouting_level;
    } cases[] = {
        {"budgets that hold the levels", 250000, 120000, 1000, 1000},
        {"twice the budgets", 500000, 240000, 1070, 1100},
        {"no budgets", 0, 0, 930, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Up_Owner_League();
        for (int team : {0, 1}) {
            Set_Team_Financial_Stat(team, FINANCE_MEDICAL_BUDGET, c.medical_budget);
            Set_Team_Financial_Stat(team, FINANCE_SCOUTING_BUDGET, c.scouting_budget);
            Set_Team_Financial_Stat(team, FINANCE_MEDICAL_LEVEL, 1000);
            Set_Team_Financial_Stat(team, FINANCE_SCOUTING_LEVEL, 1000);
            Set_Team_Financial_Stat(team, FINANCE_CASH, 5000000);
        }
        Set_Team_Financial_Stat(0, FINANCE_FAN_LOYALTY, 950);
        GAME_STRUCTURE game = Sell_Out(0, 1);
        Settle_Game_Finances(&game);
        for (int team : {0, 1}) {
            EXPECT_EQ(Get_Team_Financial_Stat(team, FINANCE_MEDICAL_LEVEL), c.medical_level) << team;
            EXPECT_EQ(Get_Team_Financial_Stat(team, FINANCE_SCOUTING_LEVEL), c.scouting_level) << team;
            EXPECT_EQ(Get_Team_Financial_Stat(team, FINANCE_SEASON_MEDICAL), c.medical_budget) << team;
            EXPECT_EQ(Get_Team_Financial_Stat(team, FINANCE_SEASON_SCOUTING), c.scouting_budget) << team;
        }
        int road_costs = Get_Team_Financial_Stat(0, FINANCE_GAME_EXPENSE) +
                         Get_Team_Financial_Stat(0, FINANCE_SALARY_PER_GAME) +
                         Get_Team_Financial_Stat(0, FINANCE_OWNER_DIVIDENDS) + c.medical_budget + c.scouting_budget;
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), 5000000 + 1020000 - road_costs);
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_FAN_LOYALTY), 950);
        EXPECT_EQ(Get_Team_Financial_Stat(0, 22) + Get_Team_Financial_Stat(0, 29) + Get_Team_Financial_Stat(0, 36), 0);
    }
}
