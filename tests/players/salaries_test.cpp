// Salaries and contracts: the rookie scale anchors, the salary demand's steps for a free
// agent, a holdout and a non-quarterback near the cap, the bonus demand, the contract
// for more years than wanted, the contract length asked, the rescaling of contracts to
// a new cap and the repair of corrupt salaries with the user's consent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "platform/message_codes.h"
#include "players/player_value.h"
#include "players/salaries.h"
#include "players/yearly_step.h"
#include "season/league_revenue.h"
#include "tests/support/test_players.h"

namespace {

void Set_Age(int team, int slot, int age) {
    Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_BIRTH_DATE,
                          (2020 - age) * 10000 + 101);
}

// A league of the given teams in the 2020 off-season at the base inflation, no cap.
void Set_Up_Money_League(int teams) {
    Set_Up_Player_League(teams);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    Set_Season_Calendar_Value(5, 22);
}

// A veteran of five seasons at his peak, aged 30.
void Put_Veteran(int team, int slot, int position, int age = 30) {
    Put_Player(team, slot, 1000 + team * 100 + slot, position);
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    Set_Age(team, slot, age);
    Set_Player_Vital_Stat(t, s, VITAL_EXPERIENCE, 5);
    Set_Player_Vital_Stat(t, s, VITAL_GROWTH_END_AGE, 25);
    Set_Player_Vital_Stat(t, s, VITAL_DECLINE_START_AGE, 31);
    Set_Player_Vital_Stat(t, s, VITAL_CONTRACT_LENGTH, 1);
}

}  // namespace

TEST(Salaries, RookieScaleByRoundAndPick) {
    Set_Up_Money_League(32);
    struct Case {
        int round, pick, bonus, salary;
    } cases[] = {
        {0, 0, 24054, 3002},   // M(6675), M(833)
        {0, 16, 7910, 1503},   // the middle anchors exactly
        {0, 31, 5560, 1218},   // M(2195 - round(695 x 15 / 16)) = M(1543); M(338)
        {6, 31, 79, 721},      // M(22), M(200)
        {9, 31, 79, 721},      // a round past the last reads as the last
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get_Rookie_Signing_Bonus(c.round, c.pick), c.bonus) << c.round << " " << c.pick;
        EXPECT_EQ(Get_Rookie_Scale_Salary(c.round, c.pick), c.salary) << c.round << " " << c.pick;
    }
}

TEST(Salaries, RoundingToFiveAndTheAgeFactor) {
    struct Case {
        int x, rounded;
    } fives[] = {{1001, 1005}, {1005, 1005}, {1006, 1010}, {0, 0}};
    for (const Case& c : fives)
        EXPECT_EQ(Round_Up_To_Five(c.x), c.rounded) << c.x;
    struct Age_Case {
        int age, amount;
    } ages[] = {{17, 750}, {20, 750}, {27, 920}, {31, 1000}, {39, 840}, {45, 840}};
    for (const Age_Case& c : ages)
        EXPECT_EQ(Apply_Salary_Age_Factor(1000, c.age), c.amount) << c.age;
}

TEST(Salaries, FreeAgentDemandByWeekAndDifficulty) {
    Set_Up_Money_League(1);
    Put_Veteran(FREE_AGENT_TEAM, 0, 1);
    // Nobody of his position in the league: the market is his own converted demand;
    // without a cap the revenue index is 0, so two thirds of it remain.
    EXPECT_EQ(Get_Player_Salary_Demand(FREE_AGENT_TEAM, 0, 10000), 24025);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    EXPECT_EQ(Get_Player_Salary_Demand(FREE_AGENT_TEAM, 0, 10000), 12015) << "in week 3 half: 5 / (3 + 7)";
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    Set_User_Preference(PREFERENCE_DIFFICULTY, 3);
    EXPECT_EQ(Get_Player_Salary_Demand(FREE_AGENT_TEAM, 0, 10000), 31235) << "a free agent asks more at Brixo";
    Set_User_Preference(PREFERENCE_DIFFICULTY, 0);
    EXPECT_EQ(Get_Player_Salary_Demand(FREE_AGENT_TEAM, 0, 10), Get_Player_Minimum_Salary(FREE_AGENT_TEAM, 0));
    // A value near the int range (a damaged league's header) is averaged with the market
    // without overflowing.
    EXPECT_GT(Get_Player_Salary_Demand(FREE_AGENT_TEAM, 0, 2000000000), 0);
    // So is one far below zero, raised toward the service figure, and a service of
    // centuries.
    EXPECT_GT(Get_Player_Salary_Demand(FREE_AGENT_TEAM, 0, -2000000000), 0);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_EXPERIENCE, 30000000);
    EXPECT_GT(Get_Player_Salary_Demand(FREE_AGENT_TEAM, 0, 10000), 0);
}

TEST(Salaries, HoldoutAsksMoreOfALosingTeam) {
    Set_Up_Money_League(1);
    Put_Veteran(0, 0, 1);  // his cap charge is 0, and he is the whole market of his position
    Set_Player_Vital_Stat(0, 0, VITAL_INJURY, 185);
    Set_Player_Vital_Stat(0, 0, VITAL_WEEKS_OUT, 2);
    struct Case {
        int wins, losses, demand;
    } cases[] = {{12, 4, 8010}, {4, 12, 10170}};
    for (const Case& c : cases) {
        Set_Team_Yearly_Char(0, 0, YEARLY_WINS, c.wins);
        Set_Team_Yearly_Char(0, 0, YEARLY_LOSSES, c.losses);
        EXPECT_EQ(Get_Player_Salary_Demand(0, 0, 10000), c.demand) << c.wins << "-" << c.losses;
    }
    Set_Player_Vital_Stat(0, 0, VITAL_WEEKS_OUT, 0);
    EXPECT_EQ(Get_Player_Salary_Demand(0, 0, 10000), 8010) << "a contented player asks the 12-4 figure";
}

TEST(Salaries, OnlyAQuarterbackMayAskMoreThanATenthOfTheCap) {
    Set_Up_Money_League(1);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 100000000);  // a tenth of it is 10,000 thousand
    Put_Veteran(FREE_AGENT_TEAM, 0, 0);
    Put_Veteran(FREE_AGENT_TEAM, 1, 10);
    int quarterback = Get_Player_Salary_Demand(FREE_AGENT_TEAM, 0, 12000);
    int linebacker = Get_Player_Salary_Demand(FREE_AGENT_TEAM, 1, 12000);
    ASSERT_GT(quarterback, 10000);
    EXPECT_NEAR(linebacker, quarterback / 2 + 5000, 5);
}

TEST(Salaries, BonusDemandFollowsAgeAndTheMoneyStep) {
    Set_Up_Money_League(1);
    for (int age : {27, 37}) {
        Put_Veteran(FREE_AGENT_TEAM, 0, 4, age);
        int salary = Get_Player_Salary_Demand(FREE_AGENT_TEAM, 0, 30000);
        int above = salary / 2 - Get_Player_Minimum_Salary(FREE_AGENT_TEAM, 0);
        int bonus = age == 27 ? above : Round_Mul_Div(above, 17, 27);
        EXPECT_EQ(Get_Player_Bonus_Demand(FREE_AGENT_TEAM, 0, 30000), bonus - bonus % 100) << age;
    }
    Put_Veteran(FREE_AGENT_TEAM, 0, 4);
    EXPECT_EQ(Get_Player_Bonus_Demand(FREE_AGENT_TEAM, 0, 10), 0) << "half the minimum is less than the minimum";
}

TEST(Salaries, ContractForTheYearsWantedOrMore) {
    Set_Up_Money_League(1);
    Put_Veteran(FREE_AGENT_TEAM, 0, 4, 24);
    int wanted = Get_Contract_Length_Demand(FREE_AGENT_TEAM, 0);
    int salary = Get_Player_Salary_Demand(FREE_AGENT_TEAM, 0, 30000);
    int bonus = Get_Player_Bonus_Demand(FREE_AGENT_TEAM, 0, 30000);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT, wanted);
    Compute_Contract_Demand(FREE_AGENT_TEAM, 0, 30000);
    EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_SALARY), salary);
    EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_SIGNING_BONUS), bonus);

    // Two years more from a 24-year-old: 6 percent more a year, and the bonus spread over
    // more years comes back.
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT, wanted + 2);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_SIGNING_BONUS, 0);
    Compute_Contract_Demand(FREE_AGENT_TEAM, 0, 30000);
    int longer = Round_Mul_Div(salary, 1120, 1000) + bonus / wanted - bonus / (wanted + 2);
    EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_SALARY), Round_Up_To_Five(longer));

    // A larger bonus already held is kept and paid back out of the salary.
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT, wanted);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_SIGNING_BONUS, bonus + 1000);
    Compute_Contract_Demand(FREE_AGENT_TEAM, 0, 30000);
    int credit = 1000;
    for (int y = 0; y < wanted; ++y)
        credit = Round_Mul_Div(credit, 1120, 1000);
    EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_SIGNING_BONUS), bonus + 1000);
    EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_SALARY), Round_Up_To_Five(salary - credit / wanted));
}

TEST(Salaries, ContractLengthAsked) {
    Set_Up_Money_League(1);
    Put_Veteran(0, 0, 1, 39);  // twelve years past a running back's 27: worth nothing
    EXPECT_EQ(Get_Player_Value(0, 0), 0);
    EXPECT_EQ(Get_Contract_Length_Demand(0, 0), 2) << "300 shortened to 60: the floor of 2";
    // Past twelve years beyond his decline age his value turns negative: its square root
    // keeps the sign (-400 gives 200, two years), never an undefined root.
    Put_Veteran(0, 1, 1, 42);
    ASSERT_LT(Get_Player_Value(0, 1), 0);
    EXPECT_EQ(Get_Contract_Length_Demand(0, 1), 2);
    Put_Veteran(FREE_AGENT_TEAM, 0, 1, 39);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    EXPECT_EQ(Get_Contract_Length_Demand(FREE_AGENT_TEAM, 0), 1) << "a free agent in season takes one year";
    Put_Player(FIRST_DRAFT_POOL_TEAM, 0, 77, 3);
    EXPECT_EQ(Get_Contract_Length_Demand(FIRST_DRAFT_POOL_TEAM, 0), 4);
    EXPECT_EQ(Get_Contract_Length_Demand(0, 60), 0);
}

TEST(Salaries, RescalingToANewCapHoldsSalariesAndBonusesToTheMinimum) {
    struct Case {
        int cap, salary_a, bonus_a, salary_b, bonus_b, cash;
    } cases[] = {
        {100000000, 60000, 480, 20000, 20000, 85500000},  // n = 20 times; no bonus becomes the minimum
        {2000000, 1200, 480, 480, 480, -2700000},         // n = 0.4: the second salary and bonus floor at 480
    };
    for (const Case& c : cases) {
        Set_Up_Money_League(1);
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
        Set_Team_Financial_Stat(0, 68, 0);
        Put_Player(0, 0, 1, 4);
        Put_Player(0, 1, 2, 10);
        const int contracts[2][3] = {{3000, 0, 1}, {1000, 1000, 2}};  // payroll 3,000 + 1,500
        for (int s = 0; s < 2; ++s) {
            Set_Player_Vital_Stat(0, static_cast<INDEX>(s), VITAL_SALARY, contracts[s][0]);
            Set_Player_Vital_Stat(0, static_cast<INDEX>(s), VITAL_SIGNING_BONUS, contracts[s][1]);
            Set_Player_Vital_Stat(0, static_cast<INDEX>(s), VITAL_CONTRACT_LENGTH, contracts[s][2]);
        }
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, c.cap);
        Rescale_Salaries_To_Cap();
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SALARY), c.salary_a) << c.cap;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SIGNING_BONUS), c.bonus_a) << c.cap;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 1, VITAL_SALARY), c.salary_b) << c.cap;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 1, VITAL_SIGNING_BONUS), c.bonus_b) << c.cap;
        EXPECT_EQ(Get_Team_Financial_Stat(0, 68), c.cash) << c.cap;
    }
}

TEST(Salaries, CorruptSalariesAreFixedOnlyWithConsent) {
    Set_Up_Money_League(1);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Put_Veteran(0, 0, 4);
    Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 66068);  // above a third of the inflated 2020 cap
    Set_Team_Financial_Stat(0, 68, -5000000);
    Clear_Headless_Messages();
    Queue_Message_Box_Answer(IDNO);
    Check_Corrupt_Salary_Data();
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SALARY), 66068);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Fix salary data?");

    int demand = Get_Player_Salary_Demand(0, 0, 0);
    Queue_Message_Box_Answer(IDYES);
    Queue_Message_Box_Answer(IDYES);
    Check_Corrupt_Salary_Data();
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SALARY), demand);
    ASSERT_EQ(Get_Headless_Messages().size(), 3u);
    EXPECT_EQ(Get_Headless_Messages()[2].caption, "Fix cash levels?");
    EXPECT_EQ(Get_Team_Financial_Stat(0, 68), 24775000);

    Clear_Headless_Messages();
    Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 66067);
    Check_Corrupt_Salary_Data();
    EXPECT_TRUE(Get_Headless_Messages().empty()) << "a salary at the limit is not corrupt";
}

// Each mended salary moves the league's revenue index, which the next demand reads: the
// repair gives every player what asking for the demands one after another gives, also
// during a fantasy draft, where a contract counts against the team the player was drafted to.
TEST(Salaries, EachMendedSalaryReadsTheRevenueIndexTheMendsBeforeLeft) {
    for (int fantasy : {0, 1}) {
        Set_Up_Money_League(3);
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 198000000);
        Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, fantasy);
        for (int t = 0; t < 3; ++t)
            for (int s = 0; s < 6; ++s) {
                Put_Veteran(t, s, 3 + s);
                Set_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_SALARY, 1500 + 300 * s);
                Set_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_DESTINATION_TEAM, (t + s) % 3);
            }
        const int corrupt[][2] = {{0, 0}, {0, 3}, {1, 1}, {2, 0}, {2, 4}};
        for (const auto& c : corrupt)
            Set_Player_Vital_Stat(static_cast<TNUM>(c[0]), static_cast<INDEX>(c[1]), VITAL_SALARY, 900000);
        auto before = std::make_unique<UNIVERSE_DATA>(Universe);
        int index_before = Get_League_Revenue_Index();
        std::vector<int> expected;
        for (const auto& c : corrupt) {
            TNUM t = static_cast<TNUM>(c[0]);
            INDEX s = static_cast<INDEX>(c[1]);
            expected.push_back(Get_Player_Salary_Demand(t, s, 0));
            Set_Player_Vital_Stat(t, s, VITAL_SALARY, expected.back());
        }
        EXPECT_NE(Get_League_Revenue_Index(), index_before) << "the mends move the index";
        std::memcpy(&Universe, before.get(), sizeof(UNIVERSE_DATA));
        Queue_Message_Box_Answer(IDYES);
        Queue_Message_Box_Answer(IDNO);
        Check_Corrupt_Salary_Data();
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(Get_Player_Vital_Stat(static_cast<TNUM>(corrupt[k][0]), static_cast<INDEX>(corrupt[k][1]),
                                            VITAL_SALARY),
                      expected[k])
                << "fantasy " << fantasy << ", mend " << k;
        Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
    }
}

TEST(Salaries, DraftPickCostsFollowTheProjectedOrder) {
    Set_Up_Money_League(2);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    Set_Season_Calendar_Value(0, 18);  // the season runs: the projected order
    for (int slot = 0; slot < 31; ++slot)
        Set_Playoff_Team(slot, NO_TEAM);
    for (int draft = 0; draft < 3; ++draft)
        for (int round = 0; round < 7; ++round)
            for (int team = 0; team < 2; ++team)
                Set_Draft_Pick_Owner(draft, round, team, team);
    Set_Team_Yearly_Int(0, 0, YEARLY_WEEKLY_RANK, 1);  // the worse team picks first
    auto cost_at = [](int k) {
        int cost = 0;
        for (int round = 0; round < 7; ++round)
            cost += Get_Rookie_Scale_Salary(round, k) + Get_Rookie_Signing_Bonus(round, k) / 4;
        return cost;
    };
    EXPECT_EQ(Get_Team_Draft_Pick_Costs(0), cost_at(0));
    EXPECT_EQ(Get_Team_Draft_Pick_Costs(1), cost_at(1));
    Set_Draft_Pick_Owner(0, 0, 1, 0);  // team 0 holds team 1's first-round pick too
    EXPECT_EQ(Get_Team_Draft_Pick_Costs(0),
              cost_at(0) + Get_Rookie_Scale_Salary(0, 1) + Get_Rookie_Signing_Bonus(0, 1) / 4);
}

// While a hold lives the order is made once, however the ranks change; a club's own hold
// inside the off-season's keeps it, and only the end of the outer one lets the next call
// follow the standings again.
TEST(Salaries, DraftPickCostsKeepTheOrderOnlyWhileHeld) {
    Set_Up_Money_League(2);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    Set_Season_Calendar_Value(0, 18);
    for (int slot = 0; slot < 31; ++slot)
        Set_Playoff_Team(slot, NO_TEAM);
    for (int round = 0; round < 7; ++round)
        for (int team = 0; team < 2; ++team)
            Set_Draft_Pick_Owner(0, round, team, team);
    Set_Team_Yearly_Int(0, 0, YEARLY_WEEKLY_RANK, 1);  // team 0 picks first
    int first = Get_Team_Draft_Pick_Costs(0);
    int second = Get_Team_Draft_Pick_Costs(1);
    ASSERT_NE(first, second);
    {
        Draft_Order_Hold offseason;
        EXPECT_EQ(Get_Team_Draft_Pick_Costs(0), first);
        {
            Draft_Order_Hold club;
            Set_Team_Yearly_Int(0, 0, YEARLY_WEEKLY_RANK, 0);
            Set_Team_Yearly_Int(1, 0, YEARLY_WEEKLY_RANK, 1);  // now team 1 would pick first
            EXPECT_EQ(Get_Team_Draft_Pick_Costs(0), first) << "held";
        }
        EXPECT_EQ(Get_Team_Draft_Pick_Costs(0), first) << "still held by the outer hold";
    }
    EXPECT_EQ(Get_Team_Draft_Pick_Costs(0), second) << "made anew once no hold is left";
    EXPECT_EQ(Get_Team_Draft_Pick_Costs(1), first);
}

TEST(Salaries, ProspectsBonusByGradeAndRookieSalary) {
    Set_Up_Money_League(32);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 0);
    Set_User_Preference(PREFERENCE_DRAFT_PICK, 0);
    Put_Player(FIRST_DRAFT_POOL_TEAM, 0, 1, 4);
    Put_Player(FIRST_DRAFT_POOL_TEAM + 1, 0, 2, 4);
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(FIRST_DRAFT_POOL_TEAM + 1, 0, 80.0f, n);
    int best = Update_Draft_Pool_Grades();
    int grades[2];
    for (int k = 0; k < 2; ++k) {
        TNUM team = static_cast<TNUM>(FIRST_DRAFT_POOL_TEAM + k);
        grades[k] = Get_Player_Vital_Stat(team, 0, VITAL_SCOUTING_SCORE);
        EXPECT_EQ(grades[k], Get_Player_Stat(team, 0, SEASON_PROJECTION, 299)) << "the draft grade";
    }
    EXPECT_EQ(best, std::max(grades[0], grades[1]));
    // The first pick's bonus by grade over the best grade (0 while no prospect has one),
    // down to the money step.
    int bonus = Round_Mul_Div(24054, grades[0], best);
    EXPECT_EQ(Get_Player_Bonus_Demand(FIRST_DRAFT_POOL_TEAM, 0, 0), bonus - bonus % 100);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT, 4);
    Compute_Contract_Demand(FIRST_DRAFT_POOL_TEAM, 0, 0);
    EXPECT_EQ(Get_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_SALARY), 3005) << "M(833) = 3,002 up to 3,005";
    EXPECT_EQ(Get_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_SIGNING_BONUS), bonus);

    Clear_Player(FIRST_DRAFT_POOL_TEAM, 0);
    Clear_Player(FIRST_DRAFT_POOL_TEAM + 1, 0);
    EXPECT_EQ(Update_Draft_Pool_Grades(), 0) << "an empty pool";
}

// The contract demand asks the salary demand once when working it out draws nothing, and
// twice, with the draws of both, when it draws (a player of no position gets new ratings on
// every look): either way the same bonus, salary and random state as the bonus demand and
// the salary demand asked one after the other.
TEST(Salaries, ContractDemandDrawsAsTheTwoDemandsDo) {
    for (int position : {static_cast<int>(POS_WR), 15}) {
        Set_Up_Money_League(2);
        Seed_Random_Number(7);
        Put_Veteran(0, 0, position);
        Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT, 1);
        Set_Player_Vital_Stat(0, 0, VITAL_SIGNING_BONUS, 0);
        const PLAYER_STRUCTURE player = *Get_Player_Record(0, 0);
        const Random_Generator start = random_generator;

        Get_Contract_Length_Demand(0, 0);  // the contract demand asks it first
        int value = Get_Player_Value(0, 0);
        int bonus = Get_Player_Bonus_Demand(0, 0, value);
        int salary = Get_Player_Salary_Demand(0, 0, value);
        const Random_Generator apart = random_generator;

        *Get_Player_Record(0, 0) = player;
        random_generator = start;
        Compute_Contract_Demand(0, 0, 0);
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SIGNING_BONUS), bonus) << position;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SALARY), salary) << position;
        EXPECT_EQ(random_generator.next, apart.next) << position;
        EXPECT_TRUE(std::equal(std::begin(apart.words), std::end(apart.words), random_generator.words)) << position;
        EXPECT_EQ(apart.next != start.next, position == 15) << "only the player of no position draws";
    }
}

// A quiet check sees a draw, a whole reload's worth of draws and a line of the log.
TEST(Salaries, QuietCheckSeesDrawsAndLogLines) {
    Seed_Random_Number(3);
    struct Case {
        int draws;
        bool log;
        bool quiet;
    } cases[] = {{0, false, true}, {1, false, false}, {624, false, false}, {0, true, false}};
    for (const Case& c : cases) {
        Quiet_Check check;
        for (int n = 0; n < c.draws; ++n)
            Get_Random_Number();
        if (c.log)
            Log_Message("a line");
        EXPECT_EQ(check.Quiet(), c.quiet) << c.draws << " draws, log " << c.log;
    }
}
