// Team financial statistics: stored figures and their limits, the derived codes, the
// General Manager Mode defaults, the league average, ranks, and the setters' reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontoffice/finances.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "tests/support/log_lines.h"
#include "tools/fixture_league.h"

namespace {

// Sets the state the money codes read: owner mode on, so stored figures read back; a 16-game
// season for the codes that scale by games; and inflation 1000, a factor of one. Teams are dealt
// to the eight divisions in turn, so team 8 lands in division 0 again.
void Build_Teams(int teams) {
    Clear_Universe_Data();
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    for (int team = 0; team < teams; ++team)
        Set_Up_Fixture_Team(team, team % 8, "City", "Team", CONTROL_COMPUTER);
}
}  // namespace

TEST(TeamFinances, MoneyHelpersFollowInflation) {
    Clear_Universe_Data();
    // The factor is in thousandths and the product rounds to the nearest whole number: 1250 x 999
    // / 1000 = 1248.75 gives 1249, while 1250 x 1001 / 1000 = 1251.25 gives 1251.
    const int cases[][3] = {{1000, 1000, 1000}, {1250, 999, 1249}, {1250, 1001, 1251}, {0, 5000, 0}};
    for (const auto& c : cases) {
        Set_Universe_Stat(UNIVERSE_STAT_INFLATION, c[0]);
        EXPECT_EQ(Apply_Inflation_Factor(c[1]), c[2]) << c[0] << " x " << c[1];
    }
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    EXPECT_EQ(Get_Default_Team_Cash(), 24775000);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1500);
    EXPECT_EQ(Get_Default_Team_Cash(), 37162500);
}

// Setters still store while owner mode is off; it is the reading that changes. The 750 and the 5
// are hidden behind 1000 and the default cash, then read back once the mode is on again. Team 255
// asks for the league average, not for a record.
TEST(TeamFinances, GeneralManagerModeReadsDefaults) {
    Build_Teams(3);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 0);
    Set_Team_Financial_Stat(1, 0, 750);
    Set_Team_Financial_Stat(1, FINANCE_CASH, 5);
    for (int team : {0, 1, 2, 255})
        for (int code : {0, 2, 3, 4})
            EXPECT_EQ(Get_Team_Financial_Stat(team, code), 1000) << team << "/" << code;
    EXPECT_EQ(Get_Team_Financial_Stat(255, FINANCE_CASH), 24775000);
    EXPECT_EQ(Get_Team_Financial_Stat(1, FINANCE_CASH), 24775000);
    EXPECT_EQ(Get_Team_Financial_Stat(1, 98), 1000) << "cash ratio of the default cash";
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    EXPECT_EQ(Get_Team_Financial_Stat(1, 0), 750);
    EXPECT_EQ(Get_Team_Financial_Stat(1, FINANCE_CASH), 5);
    EXPECT_EQ(Get_Team_Financial_Stat(NO_TEAM, 0), 0);
}

TEST(TeamFinances, CashIsHeldWithinItsLimits) {
    Build_Teams(2);
    // Cash is held between -100,000,000 and 1,000,000,000. Code 67 gets the same -500,000,000 and
    // keeps it, so the limits must stay tied to the cash code.
    const int cases[][3] = {{FINANCE_CASH, 2000000000, 1000000000},
                            {FINANCE_CASH, -500000000, -100000000},
                            {FINANCE_CASH, 123, 123},
                            {67, -500000000, -500000000}};
    for (const auto& c : cases) {
        Set_Team_Financial_Stat(0, c[0], c[1]);
        EXPECT_EQ(Get_Team_Financial_Stat(0, c[0]), c[2]) << c[0] << " = " << c[1];
    }
}

TEST(TeamFinances, DerivedCodes) {
    Build_Teams(2);
    // The expected sums trace back to these figures. Codes 51, 54, 60, 63 and 57 give 10 + 20 + 30
    // + 40 + 5 = 105 for code 80; codes 14, 10, 22, 29 and 36 give 1500 for code 82; codes 16, 11,
    // 23, 30 and 37 give 45 for code 83; codes 35, 21 and 28 give 6000 for code 105.
    const int stored[][2] = {{51, 10}, {54, 20}, {60, 30}, {63, 40}, {57, 5},  {52, 1},  {55, 2},  {61, 3},
                             {64, 4},  {58, 6},  {14, 100}, {10, 200}, {22, 300}, {29, 400}, {36, 500},
                             {16, 7},  {11, 8},  {23, 9},  {30, 10}, {37, 11}, {15, 90}, {19, 80}, {35, 1000},
                             {21, 2000}, {28, 3000}, {62, 12}, {59, 13}, {FINANCE_CASH, 30000000},
                             {FINANCE_FRANCHISE_VALUE, 60000}};
    for (const auto& s : stored)
        Set_Team_Financial_Stat(0, s[0], s[1]);
    // Code 98 is cash over the default cash in thousandths: 30000000 / 24775000 = 1.2109 reads as
    // 1211. Codes 108 and 109 are 12 and 13 times the 16 games of the season.
    struct Case {
        int code, value;
    } cases[] = {
        {86, 100},       {80, 105},      {87, 10},     {81, 16},   {82, 1500},  {83, 45},
        {84, 1500 - 105}, {85, 45 - 16}, {91, 15},     {92, 90},   {93, 80},    {97, 500},
        {98, 1211},      {105, 6000},    {106, 1200},  {107, 30},  {108, 192},  {109, 208},
        {101, 45},  // no game played: the season so far
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Team_Financial_Stat(0, c.code), c.value) << "code " << c.code;

    // Code 92 now divides its 90 by the 3 in code 70, and code 93 divides its 80 by the gap
    // between codes 72 and 70, 7 - 3 = 4.
    Set_Team_Financial_Stat(0, 70, 3);
    Set_Team_Financial_Stat(0, 72, 7);
    EXPECT_EQ(Get_Team_Financial_Stat(0, 92), 30);
    EXPECT_EQ(Get_Team_Financial_Stat(0, 93), 20);
    Set_Team_Financial_Stat(0, 72, 3);
    EXPECT_EQ(Get_Team_Financial_Stat(0, 93), 80) << "no games between: the undivided figure";

    // Games played come from the yearly record, 2 wins + 2 losses = 4, so 1500 is scaled by 16 / 4
    // to 6000. In code 102 the factor 12 is the games still to play: 150 + 12 x 25 = 450.
    Set_Team_Yearly_Char(0, 0, YEARLY_WINS, 2);
    Set_Team_Yearly_Char(0, 0, YEARLY_LOSSES, 2);
    EXPECT_EQ(Get_Team_Financial_Stat(0, 101), 1500 * 4) << "4 of 16 games played";
    EXPECT_EQ(Get_Team_Financial_Stat(0, 102), (40 + 20) + 20 + 40 + 30 + 12 * (0 + 12 + 13));
    Set_Team_Financial_Stat(0, FINANCE_CASH, -1000);
    EXPECT_EQ(Get_Team_Financial_Stat(0, 98), 0) << "never below 0";
}

TEST(TeamFinances, PayrollCountsTheLargest51) {
    Fixture_Options options;
    options.teams = 2;
    ASSERT_TRUE(Build_Fixture_League(options));
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    // Fills the roster to 60, nine more than the payroll counts. The added players are copies of
    // slot 0, so each is given an ID of its own.
    for (int slot = Get_Number_Of_Players(0); slot < 60; ++slot) {
        Copy_Player(0, static_cast<INDEX>(slot), 0, 0);
        Set_Player_Vital_Stat(0, static_cast<INDEX>(slot), VITAL_PLAYER_ID, 700000 + slot);
    }
    ASSERT_EQ(Get_Number_Of_Players(0), 60);
    // Salaries rise with the slot, 1000 to 1059, so the largest 51 are slots 9 to 59 and sum to
    // 52734. Taking the first 51 slots instead would give 52275, which tells the two rules apart.
    for (int slot = 0; slot < 60; ++slot) {
        INDEX s = static_cast<INDEX>(slot);
        Set_Player_Vital_Stat(0, s, VITAL_SALARY, 1000 + slot);
        Set_Player_Vital_Stat(0, s, VITAL_SIGNING_BONUS, 0);
        Set_Player_Vital_Stat(0, s, VITAL_CONTRACT_LENGTH, 3);
        Set_Player_Vital_Stat(0, s, VITAL_CONTRACT_YEARS_LEFT, 2);
    }
    int largest = 0;
    for (int slot = 9; slot < 60; ++slot)
        largest += 1000 + slot;
    EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_PAYROLL), largest);
    int first_51 = 0;
    for (int slot = 0; slot <= 50; ++slot)
        first_51 += 1000 + slot;
    EXPECT_EQ(Get_Team_Financial_Stat(0, 94), first_51 / 51) << "slots 0..50 whatever their salaries";
    // Ten times the 2 contract years left, averaged over 51 players; the 25 is half the divisor,
    // so the division rounds to nearest.
    EXPECT_EQ(Get_Team_Financial_Stat(0, 96), (10 * 2 * 51 + 25) / 51);
    // The cap is stored in single units and payroll in thousands, hence 198200 - 52734.
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 198200000);
    EXPECT_EQ(Get_Team_Financial_Stat(0, 90), 198200 - largest);
}

TEST(TeamFinances, LeagueAverageAndRanks) {
    Build_Teams(30);
    Set_Team_Financial_Stat(4, 40, -29);
    EXPECT_EQ(Get_Team_Financial_Stat(255, 40), 0) << "-29 / 30 truncates toward zero";
    // The sum is now -29 - 61 = -90, exactly -3 a team; with 95 it becomes 66, and 66 / 30 drops
    // to 2.
    Set_Team_Financial_Stat(5, 40, -61);
    EXPECT_EQ(Get_Team_Financial_Stat(255, 40), -3);
    Set_Team_Financial_Stat(5, 40, 95);
    EXPECT_EQ(Get_Team_Financial_Stat(255, 40), 2);

    Set_Team_Financial_Stat(7, FINANCE_CASH, 900);
    Set_Team_Financial_Stat(8, FINANCE_CASH, 900);
    Set_Team_Financial_Stat(9, FINANCE_CASH, 800);
    EXPECT_EQ(Get_Team_Financial_Rank(7, FINANCE_CASH), 1);
    EXPECT_EQ(Get_Team_Financial_Rank(8, FINANCE_CASH), 1);
    EXPECT_EQ(Get_Team_Financial_Rank(9, FINANCE_CASH), 2);
    // A rank is the number of teams above plus half the number level with it, itself included,
    // rounded down. Two teams tied at the top get 2 / 2 = 1, a lone leader 1 / 2 = 0, and here 3
    // above and 27 level give 33 / 2 = 16.
    EXPECT_EQ(Get_Team_Financial_Rank(0, FINANCE_CASH), (2 * 3 + 27) / 2);
    // A budget level ranks by the stored values in owner mode; outside it every team
    // reads 1000 and all thirty tie.
    for (int level : {0, 2, 3, 4}) {
        Set_Team_Financial_Stat(3, level, 5000);
        EXPECT_EQ(Get_Team_Financial_Rank(3, level), 0) << level;
        Set_User_Preference(PREFERENCE_OWNER_MODE, 0);
        EXPECT_EQ(Get_Team_Financial_Rank(3, level), 15) << level;
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    }

    // With no teams there is nothing to divide by, and the average must still come back as 0.
    Clear_Universe_Data();
    EXPECT_EQ(Get_Team_Financial_Stat(255, 40), 0) << "no teams";
}

TEST(TeamFinances, SettersReportBadTeams) {
    Logged_Lines log;
    Build_Teams(2);
    // NO_TEAM is ignored without a log line, while 37 and -2 are reported. Number 36, used below,
    // is still accepted.
    Set_Team_Financial_Stat(NO_TEAM, 1, 5);
    EXPECT_TRUE(log.Errors().empty());
    Set_Team_Financial_Stat(37, 1, 5);
    Set_Team_Financial_Stat(-2, 68, 9);
    Clear_Previous_Financial_Stats(37);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"nTeam out of bounds in Set_Team_Financial_Stat(37,1,5)",
                                                       "nTeam out of bounds in Set_Team_Financial_Stat(-2,68,9)",
                                                       "nTeam out of bounds in Clear_Previous_Financial_Stats"}));
    EXPECT_EQ(Universe.teams[37].financial_stats[1], 0);

    // Storing index + 1 leaves no figure at 0, so a cleared one stands out and so does one cleared
    // by mistake. The list takes in the codes summed by 80 and 82, and those behind 92 and 93 with
    // their divisors.
    for (int index = 0; index < 80; ++index)
        Set_Team_Financial_Stat(36, index, index + 1);
    Clear_Previous_Financial_Stats(36);
    const int cleared[] = {10, 14, 15, 19, 22, 29, 36, 51, 54, 57, 60, 63, 70, 72};
    for (int index = 0; index < 80; ++index) {
        bool is_cleared = std::find(std::begin(cleared), std::end(cleared), index) != std::end(cleared);
        EXPECT_EQ(Universe.teams[36].financial_stats[index], is_cleared ? 0 : index + 1) << index;
    }
}
