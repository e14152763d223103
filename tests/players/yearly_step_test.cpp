// The yearly player step: the contract running down, experience, the renewal of an ending
// contract by a computer team, in Commissioner Mode and for a human team, retirement by
// age and value, and the hall-of-fame vote and induction.
#include <gtest/gtest.h>

#include "players/hall_of_fame_induction.h"
#include "frontoffice/free_agent_pool.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/player_names.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/player_value.h"
#include "players/salaries.h"
#include "players/yearly_step.h"
#include "tests/support/test_players.h"

namespace {

void Set_Age(int team, int slot, int age) {
    Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_BIRTH_DATE,
                          (Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) - age) * 10000 + 101);
}

// A league in the off-season at the base inflation, no cap.
void Set_Up_Yearly_League(int teams, int year = 2020) {
    Set_Up_Player_League(teams);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    Set_Season_Calendar_Value(5, 22);
}

void Put_Veteran(int team, int slot, int id, int position, int age, int years) {
    Put_Player(team, slot, id, position);
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    Set_Age(team, slot, age);
    Set_Player_Vital_Stat(t, s, VITAL_EXPERIENCE, 5);
    Set_Player_Vital_Stat(t, s, VITAL_GROWTH_END_AGE, 25);
    Set_Player_Vital_Stat(t, s, VITAL_DECLINE_START_AGE, 31);
    Set_Player_Vital_Stat(t, s, VITAL_SALARY, 900);
    Set_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT, years);
    Set_Player_Vital_Stat(t, s, VITAL_CONTRACT_LENGTH, years);
}

bool On_Team(int team, int id) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(s)) == id)
            return true;
    return false;
}

// A retired punter of ten seasons whose career scores the given share (punt yards / 35 / 5).
void Put_Hall_Candidate(int team, int slot, int id, int score) {
    Put_Veteran(team, slot, id, POS_P, 36, 0);
    Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_EXPERIENCE, 10);
    Set_Player_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), SEASON_CAREER, SEASON_STAT_PUNT_YARDS,
                    score * 5 * 35);
}

void Put_Member(int slot, int id, int position, int votes, int year) {
    Put_Player(HALL_OF_FAME_TEAM, slot, id, position);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, static_cast<INDEX>(slot), 19, year);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, static_cast<INDEX>(slot), 20, votes);
}

}  // namespace

TEST(YearlyStep, ContractRunsDownAndExperienceGrows) {
    struct Case {
        int years, bonus, experience, career_games;
        int years_after, bonus_after, experience_after;
    } cases[] = {
        {2, 1000, 5, 0, 1, 500, 6},   // two years left keep one and half the bonus
        {3, 900, 29, 0, 2, 600, 30},
        {4, 0, 30, 0, 3, 0, 30},      // experience stops at 30
        {2, 0, 0, 12, 1, 0, 1},       // a first season played counts as one
        {2, 0, -1, 0, 1, 0, -1},      // a prospect who never played stays as he is
    };
    for (const Case& c : cases) {
        Set_Up_Yearly_League(1);
        Put_Veteran(0, 0, 7, POS_WR, 26, c.years);
        Set_Player_Vital_Stat(0, 0, VITAL_SIGNING_BONUS, c.bonus);
        Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, c.experience);
        Set_Player_Stat(0, 0, SEASON_CAREER, SEASON_STAT_GAMES, c.career_games);
        EXPECT_EQ(Advance_Player_Year(0, 0), 1) << c.years;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT), c.years_after) << c.years;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SIGNING_BONUS), c.bonus_after) << c.years;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE), c.experience_after) << c.years;
    }
}

TEST(YearlyStep, RenewalAtContractEnd) {
    // Commissioner Mode renews every ending contract at the demand.
    Set_Up_Yearly_League(1);
    Put_Veteran(0, 0, 7, POS_WR, 26, 1);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    int value = Get_Player_Value(0, 0);
    int demand = Get_Player_Salary_Demand(0, 0, value);
    int years = Get_Contract_Length_Demand(0, 0);
    EXPECT_EQ(Check_Renew_Contract(0, 0, 1), 1);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SALARY), demand);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT), years);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CONTRACT_LENGTH), years);

    // A computer team over the cap offers nothing: at the contract's end he is released,
    // in a holdout his old terms come back.
    Set_Up_Yearly_League(1);
    Put_Veteran(0, 0, 7, POS_WR, 26, 1);
    Put_Veteran(0, 1, 8, POS_WR, 26, 1);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 1000000);  // 1,000 thousand against 1,800 paid
    Set_Player_Vital_Stat(0, 1, VITAL_SIGNING_BONUS, 40);
    EXPECT_EQ(Check_Renew_Contract(0, 1, 0), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 1, VITAL_SALARY), 900);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 1, VITAL_CONTRACT_YEARS_LEFT), 1);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 1, VITAL_SIGNING_BONUS), 40);
    EXPECT_EQ(Check_Renew_Contract(0, 0, 1), 0);
    EXPECT_FALSE(On_Team(0, 7));
    EXPECT_TRUE(On_Team(FREE_AGENT_TEAM, 7));
}

// A computer club under the cap renews only on terms its cap room takes: a raise that
// would lift the payroll past the cap releases the player instead.
TEST(YearlyStep, RenewalStaysWithinTheCap) {
    struct Case {
        int room;  // thousands the cap leaves above the payroll before the renewal
        bool renewed;
    } cases[] = {{100000, true}, {1, false}};
    for (const Case& c : cases) {
        Set_Up_Yearly_League(1);
        Put_Veteran(0, 0, 7, POS_WR, 26, 1);
        Put_Veteran(0, 1, 8, POS_WR, 26, 3);
        Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 100);
        for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
            Set_Player_Rating(0, 0, 85.0f, n);  // worth a raise
        for (int round = 0; round < 7; ++round)
            Set_Draft_Pick_Owner(0, round, 0, 1);  // no picks to pay for: the cap alone decides
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, (Get_Team_Financial_Stat(0, FINANCE_PAYROLL) + c.room) * 1000);
        EXPECT_EQ(Check_Renew_Contract(0, 0, 1), c.renewed ? 1 : 0) << c.room;
        EXPECT_EQ(On_Team(0, 7), c.renewed) << c.room;
        EXPECT_LE(int64_t{Get_Team_Financial_Stat(0, FINANCE_PAYROLL)} * 1000,
                  Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP)) << c.room;
    }
}

TEST(YearlyStep, HumanTeamNegotiatesOrIsRefusedInDebt) {
    // The negotiation dialog agrees nothing yet: the player goes to the free agents.
    Set_Up_Yearly_League(1);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Put_Veteran(0, 0, 7, POS_WR, 26, 1);
    Replenish_Free_Agents();
    Clear_Headless_Messages();
    EXPECT_EQ(Advance_Player_Year(0, 0), 0);
    EXPECT_TRUE(On_Team(FREE_AGENT_TEAM, 7));
    EXPECT_TRUE(Get_Headless_Messages().empty());

    // In debt in Owner Mode he is released with a message.
    Set_Up_Yearly_League(1);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Team_Financial_Stat(0, FINANCE_CASH, -5);
    Put_Veteran(0, 0, 7, POS_WR, 26, 1);
    Replenish_Free_Agents();
    Clear_Headless_Messages();
    EXPECT_EQ(Check_Renew_Contract(0, 0, 1), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Because you are in debt, you may not discuss a new contract with F7 L7. He is being released.");
    EXPECT_TRUE(On_Team(FREE_AGENT_TEAM, 7));
}

TEST(YearlyStep, RetirementByAgeAndValue) {
    // In 2010 a quarterback declines from 35; a free agent worth nothing retires once
    // (age - 35) x 1000 passes 2000.
    struct Case {
        int age;
        int retired;
    } cases[] = {{36, 0}, {37, 0}, {38, 1}};
    for (const Case& c : cases) {
        Set_Up_Yearly_League(1, 2010);
        Put_Veteran(FREE_AGENT_TEAM, 0, 7, POS_QB, c.age, 0);
        for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
            Set_Player_Rating(FREE_AGENT_TEAM, 0, 30.0f, n);
        ASSERT_EQ(Get_Player_Value(FREE_AGENT_TEAM, 0), 0);
        EXPECT_EQ(Check_Player_Retirement(FREE_AGENT_TEAM, 0), c.retired) << c.age;
        EXPECT_EQ(Get_Player_ID(FREE_AGENT_TEAM, 0) == 0, c.retired == 1) << c.age;
    }
}

TEST(YearlyStep, HallOfFameVote) {
    struct Case {
        const char* what;
        int members, member_position, score;
        int inducted, votes;
    } cases[] = {
        {"too few points", 0, POS_QB, 74, 0, 0},
        {"an empty hall takes him", 0, POS_QB, 80, 1, 80},
        {"above 95 counts half", 0, POS_QB, 101, 1, 98},
        {"ten members all punters, inducted today: nothing changes", 10, POS_P, 80, 1, 80},
        {"an eleventh punter is one too many", 10 + 1, POS_P, 80, 0, 0},
    };
    for (const Case& c : cases) {
        Set_Up_Yearly_League(1);
        for (int k = 0; k < c.members; ++k)
            Put_Member(k, 500 + k, c.member_position, 90, 2020);
        Put_Hall_Candidate(FREE_AGENT_TEAM, 0, 7, c.score);
        Set_Player_Stat(FREE_AGENT_TEAM, 0, SEASON_CAREER, SEASON_STAT_GAMES, 160);
        EXPECT_EQ(Consider_For_Hall_Of_Fame(FREE_AGENT_TEAM, 0), c.inducted) << c.what;
        if (c.inducted) {
            int slot = c.votes > 90 ? 0 : c.members;
            EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_TEAM, static_cast<INDEX>(slot)), 7) << c.what;
            EXPECT_EQ(Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, static_cast<INDEX>(slot), 20), c.votes) << c.what;
            EXPECT_EQ(Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, static_cast<INDEX>(slot), 19), 2020) << c.what;
        }
    }

    // A veteran of nine seasons is not considered.
    Set_Up_Yearly_League(1);
    Put_Hall_Candidate(FREE_AGENT_TEAM, 0, 7, 90);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_EXPERIENCE, 9);
    EXPECT_EQ(Consider_For_Hall_Of_Fame(FREE_AGENT_TEAM, 0), 0);
}

TEST(YearlyStep, InducteeKeepsHisLinesInTheHall) {
    Set_Up_Yearly_League(1);
    Put_Hall_Candidate(FREE_AGENT_TEAM, 0, 7, 80);
    Put_Veteran(FREE_AGENT_TEAM, 1, 8, POS_WR, 30, 0);
    int line = Get_Or_Create_Season_Line(FREE_AGENT_TEAM, 0, 2019, 0);
    ASSERT_GE(line, 0);
    Retire_Player(FREE_AGENT_TEAM, 0);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_TEAM, 0), 8) << "the pool closes up";
    EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_TEAM, 0), 7);
    EXPECT_EQ(Get_Player_Record(HALL_OF_FAME_TEAM, 0)->season_links[0], line);
    EXPECT_EQ(Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, VITAL_GROWTH_END_AGE), 26) << "36 less ten seasons";
}

TEST(YearlyStep, HallPlacesNewcomersByVotesThenByArrival) {
    struct Case {
        int first_votes;   // 0: the hall is empty before the newcomer
        int votes;
        int place;
    } cases[] = {{0, 75, 0}, {90, 90, 1}, {90, 91, 0}};
    for (const Case& c : cases) {
        Set_Up_Yearly_League(1);
        if (c.first_votes) {
            Put_Veteran(FREE_AGENT_TEAM, 1, 8, POS_WR, 36, 0);
            Induct_Hall_Of_Fame_Player(FREE_AGENT_TEAM, 1, c.first_votes);
        }
        Put_Veteran(FREE_AGENT_TEAM, 0, 7, POS_P, 36, 0);
        Induct_Hall_Of_Fame_Player(FREE_AGENT_TEAM, 0, c.votes);
        EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_TEAM, static_cast<INDEX>(c.place)), 7) << c.votes;
        EXPECT_EQ(Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, static_cast<INDEX>(c.place), 20), c.votes);
        if (c.first_votes)
            EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_TEAM, static_cast<INDEX>(1 - c.place)), 8) << c.votes;
        else
            EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_TEAM, 1), 0);
    }
}

TEST(YearlyStep, FullHallPlacesByVotes) {
    struct Case {
        int votes;
        int place;  // -1: not inducted
    } cases[] = {{78, -1}, {80, -1}, {85, 50}, {95, 0}};
    for (const Case& c : cases) {
        Set_Up_Yearly_League(1);
        for (int k = 0; k < PLAYERS_PER_TEAM; ++k)
            Put_Member(k, 500 + k, POS_QB, k < 30 ? 90 : k < 50 ? 85 : 80, 2001);
        Put_Veteran(FREE_AGENT_TEAM, 0, 7, POS_P, 36, 0);
        Induct_Hall_Of_Fame_Player(FREE_AGENT_TEAM, 0, c.votes);
        if (c.place < 0) {
            for (int k = 0; k < PLAYERS_PER_TEAM; ++k)
                EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_TEAM, static_cast<INDEX>(k)), 500 + k) << c.votes;
            continue;
        }
        EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_TEAM, static_cast<INDEX>(c.place)), 7) << c.votes;
        EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_TEAM, static_cast<INDEX>(c.place + 1)), 500 + c.place) << c.votes;
        EXPECT_EQ(Get_Player_ID(HALL_OF_FAME_TEAM, 99), 598) << "the 100th member is dropped";
    }
}
