// A team's opening finances: the money step, default prices and budgets of a team its
// market cannot carry, the opening cash, last season's projected figures and the
// franchise-size ranks.
#include <gtest/gtest.h>

#include "frontoffice/finances.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_finance_setup.h"
#include "league/cities.h"
#include "league/preferences.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "tests/support/test_players.h"

namespace {
void Set_Up_Teams(int teams, int inflation) {
    Set_Up_Player_League(teams);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, inflation);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
    for (int team = 0; team < teams; ++team) {
        Set_City_Name(team, "City");
        Set_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY, 1000);
    }
}
}  // namespace

TEST(TeamFinanceSetup, RoundToMoneyStep) {
    struct Case {
        int inflation, amount, rounded;
    } cases[] = {
        {1000, 149, 100}, {1000, 150, 200}, {1000, 0, 0}, {1000, -150, -200}, {1600, 299, 200}, {1600, 300, 400},
        {100, 14, 10},
    };
    for (const Case& c : cases) {
        Set_Universe_Stat(UNIVERSE_STAT_INFLATION, c.inflation);
        EXPECT_EQ(Round_To_Money_Step(c.amount), c.rounded) << c.inflation << " " << c.amount;
    }
}

// A market that bears a ticket value of 1 and a team without cash or payroll: the price
// comes from the reference price alone, and so do the concessions and the medical budget.
TEST(TeamFinanceSetup, DefaultPricesOfATeamItsMarketCannotCarry) {
    struct Case {
        int inflation;
        int ticket, food, beverage, souvenirs, medical;
    } cases[] = {
        // p = (1 + 4 x 5000) / 5 = 4000; c = 800; medical 2000 / 3 -> 667 x 250.
        {1000, 4000, 600, 475, 800, 166700},
        // p = (1 + 4 x 4750) / 5 = 3800; c = 760 on steps of 25; 166,750 inflated is 158,413.
        {950, 3800, 550, 450, 750, 158400},
    };
    for (const Case& c : cases) {
        Set_Up_Teams(1, c.inflation);
        Set_City_Stat(0, CITY_INCOME, 0);
        Set_Default_Team_Prices(0);
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_TICKET_PRICE), c.ticket) << c.inflation;
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_FOOD_PRICE), c.food) << c.inflation;
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_BEVERAGE_PRICE), c.beverage) << c.inflation;
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_SOUVENIR_PRICE), c.souvenirs) << c.inflation;
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_MEDICAL_BUDGET), c.medical) << c.inflation;
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_SCOUTING_BUDGET), 0) << "no franchise value yet";
    }
}

TEST(TeamFinanceSetup, OpeningCashIsHalfTheDefaultAndFiveTimesTheFranchiseValue) {
    Set_Up_Teams(1, 1000);
    Set_City_Stat(0, CITY_POPULATION, 2000000);
    Set_City_Stat(0, CITY_REGION_POPULATION, 5000000);
    Set_City_Stat(0, CITY_INCOME, 30000);
    Set_Team_Stadium_Stat(0, STADIUM_CAPACITY, 70000);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);  // Owner Mode: cash and levels read as stored
    for (int level : {STADIUM_CONVENIENCE, STADIUM_COMFORT, STADIUM_SIGHT_LINES})
        Set_Team_Stadium_Stat(0, level, 1000);
    Initialize_Team_Finances(0);
    int value = Get_Team_Financial_Stat(0, FINANCE_FRANCHISE_VALUE);
    EXPECT_GT(value, 0);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), 24775000 / 2 + 5 * value);
    EXPECT_GT(Get_Team_Financial_Stat(0, 56), 0) << "owner dividends per game";
    EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_SCOUTING_LEVEL), Get_Team_Financial_Stat(0, 100));
}

TEST(TeamFinanceSetup, LastSeasonProjectedFromPriceCrowdAndMarket) {
    Set_Up_Teams(1, 1000);
    Set_City_Stat(0, CITY_INCOME, 25000);
    Set_Team_Stadium_Stat(0, STADIUM_CAPACITY, 70000);
    Set_Team_Financial_Stat(0, FINANCE_TICKET_PRICE, 9900);
    Set_Team_Financial_Stat(0, FINANCE_SCOUTING_BUDGET, 120000);
    Set_Team_Financial_Stat(0, FINANCE_MEDICAL_BUDGET, 250000);
    Set_Team_Financial_Stat(0, 56, 3000000);
    Project_Team_Season_Finances(0);
    // Price 9,900 less a 33rd is 9,600; 65,800 a game (loyalty 1000: 94 % of the seats) for
    // 8 home games; the ticket value 20,000 (income at par, doubled for no payroll).
    const int expected[][2] = {
        {17, 526400},    {16, 50534400}, {23, 6632640},  {30, 8527680},  {37, 3790080},
        {11, 204120000}, {55, 0},        {58, 48000000}, {52, 800000},   {61, 1920000},
        {64, 4000000},   {71, 8},        {73, 16},
    };
    for (const auto& e : expected)
        EXPECT_EQ(Get_Team_Financial_Stat(0, e[0]), e[1]) << "stat " << e[0];
}

TEST(TeamFinanceSetup, FranchiseSizeRanksRunFromSmallestToLargest) {
    Set_Up_Teams(3, 1000);
    const int populations[3] = {500000, 2000000, 8000000};
    for (int team = 0; team < 3; ++team) {
        Set_City_Stat(team, CITY_POPULATION, populations[team]);
        Set_City_Stat(team, CITY_REGION_POPULATION, 2 * populations[team]);
        Set_City_Stat(team, CITY_INCOME, 30000);
        Set_City_Stat(team, CITY_LONGITUDE, 70000 + 10000 * team);  // no neighbours
    }
    Compute_Relative_Team_Ranks();
    EXPECT_EQ(Get_Team_Financial_Stat(0, 74), 100);
    EXPECT_EQ(Get_Team_Financial_Stat(2, 74), -100);
    EXPECT_GT(Get_Team_Financial_Stat(1, 74), -100);
    EXPECT_LT(Get_Team_Financial_Stat(1, 74), 100);

    for (int team = 0; team < 3; ++team)
        Set_City_Stat(team, CITY_POPULATION, 1000000);
    Set_City_Stat(2, CITY_REGION_POPULATION, 4000000);
    Set_City_Stat(1, CITY_REGION_POPULATION, 4000000);
    Set_City_Stat(0, CITY_REGION_POPULATION, 4000000);
    Compute_Relative_Team_Ranks();
    for (int team = 0; team < 3; ++team)
        EXPECT_EQ(Get_Team_Financial_Stat(team, 74), 100) << "equal franchises";
}
