// The team finance model: the money step, the economy index by mode, a season longer than
// sixteen games, shared markets, a very rich team's prices and dividends, the payroll
// budget, the season's fan loyalty and the computer teams' prices.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frontoffice/finances.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_finance_setup.h"
#include "league/cities.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "tests/support/test_players.h"

namespace {
void Set_Up_Teams(int teams) {
    Set_Up_Player_League(teams);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
    for (int team = 0; team < teams; ++team) {
        Set_City_Name(team, "City");
        Set_City_Stat(team, CITY_POPULATION, 2000000);
        Set_City_Stat(team, CITY_REGION_POPULATION, 4000000);
        Set_City_Stat(team, CITY_INCOME, 30000);
        Set_City_Stat(team, CITY_LONGITUDE, 70000 + 10000 * team);  // no neighbours
        Set_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY, 1000);
        for (int level : {STADIUM_CONVENIENCE, STADIUM_COMFORT, STADIUM_SIGHT_LINES})
            Set_Team_Stadium_Stat(team, level, 1000);
    }
}

void Owner_Mode(int on) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, on);
}
}  // namespace

TEST(TeamFinanceModel, MoneyStep) {
    const int cases[][2] = {{1501, 200}, {1500, 100}, {751, 100}, {750, 50}, {376, 50}, {375, 25}, {151, 25},
                            {150, 10},   {76, 10},    {75, 5},    {36, 5},   {35, 2},   {16, 2},   {15, 1}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Get_Money_Step(c[0]), c[1]) << c[0];
}

TEST(TeamFinanceModel, EconomyIndexFollowsTheCashOnlyInOwnerMode) {
    Set_Up_Teams(1);
    Owner_Mode(1);
    Set_Team_Financial_Stat(0, FINANCE_CASH, Get_Default_Team_Cash());
    EXPECT_EQ(Compute_League_Economy_Index(), 1000);
    Set_Team_Financial_Stat(0, FINANCE_CASH, 4 * Get_Default_Team_Cash());
    EXPECT_EQ(Compute_League_Economy_Index(), 2000);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_ECONOMY), 2000);
    Set_Team_Financial_Stat(0, FINANCE_CASH, 0);
    EXPECT_EQ(Compute_League_Economy_Index(), 500);
    Owner_Mode(0);
    Set_Team_Financial_Stat(0, FINANCE_CASH, 4 * Get_Default_Team_Cash());
    EXPECT_EQ(Compute_League_Economy_Index(), 1000);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_ECONOMY), 500) << "kept as it was";
}

TEST(TeamFinanceModel, ALongerSeasonCountsSixteenGames) {
    Set_Up_Teams(1);
    Put_Player(0, 0, 1, POS_QB);
    Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 1600);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 20);
    EXPECT_EQ(Get_Team_Salary_Per_Game(0), 100000);
    EXPECT_EQ(Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON], 16);
}

TEST(TeamFinanceModel, SharedMarkets) {
    Set_Up_Teams(3);
    EXPECT_EQ(Get_Team_Market_Share(0), 1000);
    Set_City_Stat(1, CITY_LONGITUDE, 70000);
    EXPECT_EQ(Get_Team_Market_Share(0), 750);
    EXPECT_EQ(Get_Team_Market_Share(1), 750);
    EXPECT_EQ(Get_Team_Market_Share(2), 1000);
}

// With a billion dollars a team's ticket value shrinks by 100,000,000 / cash and its
// dividends grow by cash / (20 x franchise value).
TEST(TeamFinanceModel, AVeryRichTeam) {
    Set_Up_Teams(1);
    Owner_Mode(1);
    Set_Universe_Stat(UNIVERSE_STAT_ECONOMY, 1000);
    Set_Team_Financial_Stat(0, FINANCE_CASH, Get_Default_Team_Cash());
    int ticket = Get_Team_Ticket_Value(0);
    int dividends = Get_Team_Overhead_Per_Game(0);
    int value = Get_Team_Financial_Stat(0, FINANCE_FRANCHISE_VALUE);
    Set_Team_Financial_Stat(0, FINANCE_CASH, 1000000000);
    EXPECT_NEAR(Get_Team_Ticket_Value(0), ticket / 10, 2);
    double growth = 1e9 / (20.0 * value);
    ASSERT_GT(growth, 1.0);
    EXPECT_NEAR(Get_Team_Overhead_Per_Game(0), dividends * growth, dividends * 0.002 + 2);
}

// A quarter of the cash above the default, plus half of the projected revenue and the
// inflated 198,200,000; outside Owner Mode the cash reads as the default.
TEST(TeamFinanceModel, PayrollBudget) {
    Set_Up_Teams(1);
    Set_Team_Financial_Stat(0, 11, 80000000);  // last season's media income: the projection before a game
    int base = (80000000 + 198200000) / 2;
    Owner_Mode(1);
    Set_Team_Financial_Stat(0, FINANCE_CASH, Get_Default_Team_Cash());
    EXPECT_EQ(Get_Team_Payroll_Budget(0), base);
    Set_Team_Financial_Stat(0, FINANCE_CASH, Get_Default_Team_Cash() + 4000000);
    EXPECT_EQ(Get_Team_Payroll_Budget(0), base + 1000000);
    Owner_Mode(0);
    EXPECT_EQ(Get_Team_Payroll_Budget(0), base);
}

TEST(TeamFinanceModel, SeasonFanLoyalty) {
    struct Case {
        int old, wins, playoff_wins, outcome, loyalty;
    } cases[] = {
        {1000, 16, 3, 8, 1188},
        {1000, 0, 0, 0, 893},  // t held at 571
        {700, 0, 0, 0, 700},   // 668 held at 700
        {1300, 16, 3, 8, 1300},
        {1000, 8, 0, 5, 1023},  // t = 840 + 0 + 250 = 1090: 750 + 273
    };
    Set_Up_Teams(1);
    Owner_Mode(1);
    for (const Case& c : cases) {
        Set_Team_Financial_Stat(0, FINANCE_FAN_LOYALTY, c.old);
        Set_Team_Yearly_Char(0, 0, YEARLY_WINS, c.wins);
        Set_Team_Yearly_Char(0, 0, YEARLY_PLAYOFF_WINS, c.playoff_wins);
        Set_Team_Yearly_Int(0, 0, YEARLY_OUTCOME, c.outcome);
        Compute_Fan_Loyalty(0);
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_FAN_LOYALTY), c.loyalty) << c.old << " " << c.wins;
    }
}

TEST(TeamFinanceModel, ComputerTeamPrices) {
    Set_Up_Teams(3);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    auto mark = [] {
        for (int team = 0; team < 3; ++team)
            Set_Team_Financial_Stat(team, FINANCE_TICKET_PRICE, 1);
    };
    auto priced = [](int team) { return Get_Team_Financial_Stat(team, FINANCE_TICKET_PRICE) != 1; };
    mark();
    Set_Computer_Team_Prices(1);
    EXPECT_TRUE(priced(0));
    EXPECT_FALSE(priced(1)) << "the human team keeps its prices";
    EXPECT_TRUE(priced(2));
    mark();
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    Set_Computer_Team_Prices(1);
    EXPECT_FALSE(priced(0) || priced(1) || priced(2)) << "Commissioner Mode";
    Set_Computer_Team_Prices(0);
    EXPECT_TRUE(priced(0) && priced(1) && priced(2));
}

// Codes 8 and 7 by the bracket's last slots, 6 for a team that lost its conference final
// (slots 24..27), then the division place, a playoff team below first place 4; a team
// missing from the standings counts as below fourth place, and its place is not stored.
TEST(TeamFinanceModel, SeasonOutcome) {
    Set_Up_Teams(8);
    for (int division = 0; division < NUMBER_OF_DIVISIONS; ++division)
        for (int place = 0; place < DIVISION_PLACES; ++place)
            Set_Division_Standing_Team(division, place, NO_TEAM);
    for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot)
        Set_Playoff_Team(slot, NO_TEAM);
    for (int team = 0; team < 7; ++team)
        Set_Division_Standing_Team(team < 5 ? 0 : 1, team < 5 ? team : team - 5, team);
    const int slots[][2] = {{5, 10}, {6, 25}, {1, 24}, {2, 28}, {3, CHAMPION_SLOT}};
    for (const auto& s : slots)
        Set_Playoff_Team(s[1], s[0]);
    struct Case {
        int team, code, place;
    } cases[] = {{0, 5, 0}, {1, 6, 1}, {2, 7, 2}, {3, 8, 3}, {4, 0, 4}, {5, 5, 0}, {6, 6, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Get_Team_Season_Outcome(c.team), c.code) << c.team;
        EXPECT_EQ(Get_Team_Current_Yearly_Char(c.team, YEARLY_DIVISION_PLACE), c.place) << c.team;
    }
    Set_Playoff_Team(5, 0);
    EXPECT_EQ(Get_Team_Season_Outcome(0), 5) << "a division winner in the playoffs";
    Set_Playoff_Team(12, 4);
    EXPECT_EQ(Get_Team_Season_Outcome(4), 4) << "a wild card";
    Set_Team_Yearly_Char(7, 0, YEARLY_DIVISION_PLACE, 9);
    EXPECT_EQ(Get_Team_Season_Outcome(7), 0) << "missing from the standings";
    EXPECT_EQ(Get_Team_Current_Yearly_Char(7, YEARLY_DIVISION_PLACE), 9);
}
