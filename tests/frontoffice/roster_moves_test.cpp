// The computer's general manager: the pool's sort orders, signings and bids with and
// without a cap, the tie and one-signing-a-pass rules of the bidding, holdouts and random
// moves in and out of Commissioner Mode, the cap cuts, the release offer's cash and the
// crowded pool that retires a player before it makes one. Then what keeps a computer
// club's roster and payroll in bounds: the random signing pays the salary in dollars and
// only within the cap room, the healthy minimum takes only a free agent the club can
// afford, a club stops adding players at a full position and lets its surplus go, and a
// club short of 51 players fills its roster.
#include <gtest/gtest.h>

#include <climits>

#include "frontoffice/depth_chart.h"
#include "frontoffice/free_agent_pool.h"
#include "frontoffice/free_agents.h"
#include "frontoffice/roster_moves.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/player_creation.h"
#include "players/yearly_step.h"
#include "tests/support/test_players.h"

namespace {

int Id(int team, int slot) { return Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)); }

bool On_Team(int team, int id) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Id(team, s) == id)
            return true;
    return false;
}

void Set_All_Ratings(int team, int slot, float rating) {
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), rating, n);
}

// Teams at their minimum counts, a pool at its minimum of weak players (nobody bids for
// them), the given cap, in the off-season.
void Set_Up_Market(int teams, int cap) {
    Set_Up_Player_League(teams);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, cap);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    for (int team = 0; team < teams; ++team)
        Fill_Minimum_Positions(static_cast<TNUM>(team));
    Replenish_Free_Agents();
    for (int s = 0; s < Get_Number_Of_Players(FREE_AGENT_TEAM); ++s)
        Set_All_Ratings(FREE_AGENT_TEAM, s, 30.0f);
}

// Team 1 becomes a copy of team 0 (new identifiers): both bid alike.
void Copy_Team_Zero_To_One() {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        Copy_Player(1, static_cast<INDEX>(s), 0, static_cast<INDEX>(s));
        if (Id(1, s) != 0)
            Set_Player_Vital_Stat(1, static_cast<INDEX>(s), VITAL_PLAYER_ID, 5000 + s);
    }
}

int Add_Free_Agent(int id, int position, float rating, int salary) {
    int slot = Get_Number_Of_Players(FREE_AGENT_TEAM);
    Put_Player(FREE_AGENT_TEAM, slot, id, position);
    Set_All_Ratings(FREE_AGENT_TEAM, slot, rating);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(slot), VITAL_SALARY, salary);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(slot), VITAL_CONTRACT_YEARS_LEFT, 2);
    return slot;
}

// A pool of 100 alike free agents, so that the random signing's draw finds one of them
// whatever slot it picks.
void Fill_Pool_With(int position, float rating, int salary) {
    while (Get_Number_Of_Players(FREE_AGENT_TEAM) > 0)
        Remove_Player_And_Lines(FREE_AGENT_TEAM, 0);
    for (int id = 8000; Get_Number_Of_Players(FREE_AGENT_TEAM) < PLAYERS_PER_TEAM; ++id)
        Add_Free_Agent(id, position, rating, salary);
}

int Pool_Players_On(int team) {
    int count = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        count += Id(team, s) >= 8000 && Id(team, s) < 8100;
    return count;
}

int random_moves = 0;
void Count_Random_Move(int) { ++random_moves; }

}  // namespace

void Put_Four_Free_Agents() {
    while (Get_Number_Of_Players(FREE_AGENT_TEAM) > 0)
        Remove_Player_And_Lines(FREE_AGENT_TEAM, 0);
    Add_Free_Agent(1, POS_WR, 50.0f, 700);
    Add_Free_Agent(2, POS_QB, 80.0f, 500);
    Add_Free_Agent(3, POS_K, 65.0f, 900);
    Add_Free_Agent(4, POS_QB, 40.0f, 600);
}

TEST(RosterMoves, PoolSortsByTheChosenOrder) {
    Set_Up_Market(1, 0);
    struct Case {
        int order;
        int ids[4];
    } cases[] = {
        {0, {3, 1, 4, 2}},  // salary, highest first
        {1, {4, 2, 1, 3}},  // position first (QB), then salary
    };
    for (const Case& c : cases) {
        Put_Four_Free_Agents();
        Set_User_Preference(PREFERENCE_DRAFT_LIST_ORDER, c.order);
        Sort_Free_Agents();
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(Id(FREE_AGENT_TEAM, s), c.ids[s]) << "order " << c.order << ", slot " << s;
        EXPECT_GE(Count_Team_Position_Players(FREE_AGENT_TEAM, POS_P), POSITION_MINIMUM_COUNT[POS_P])
            << "the pool is topped up";
    }
    Put_Four_Free_Agents();
    Set_User_Preference(PREFERENCE_DRAFT_LIST_ORDER, 2);
    Sort_Free_Agents();
    for (int s = 0; s + 1 < 4; ++s)
        EXPECT_GE(Get_Player_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(s), SEASON_PROJECTION, 225),
                  Get_Player_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(s + 1), SEASON_PROJECTION, 225))
            << "projected overall, slot " << s;
}

TEST(RosterMoves, WithoutACapPlayersAreMadeAndNobodyBids) {
    Set_Up_Market(2, 0);
    Add_Free_Agent(900, POS_QB, 90.0f, 800);
    Remove_Player_And_Lines(0, Find_Team_Position_Player(0, POS_QB, 0));
    Auto_Sign_Free_Agents();
    EXPECT_EQ(Count_Healthy_Position_Players(0, POS_QB), POSITION_MINIMUM_COUNT[POS_QB]);
    EXPECT_TRUE(On_Team(FREE_AGENT_TEAM, 900)) << "a new quarterback, not the free agent";
    Run_Free_Agent_Bidding(0);
    EXPECT_TRUE(On_Team(FREE_AGENT_TEAM, 900)) << "no cap room, no bid";
}

TEST(RosterMoves, AutoSigningTakesTheBestAffordable) {
    Set_Up_Market(1, 200000000);
    Add_Free_Agent(900, POS_QB, 60.0f, 800);
    Add_Free_Agent(901, POS_QB, 75.0f, 900);
    Add_Free_Agent(902, POS_QB, 95.0f, 400000);  // his charge passes the cap room
    Remove_Player_And_Lines(0, Find_Team_Position_Player(0, POS_QB, 0));
    Auto_Sign_Free_Agents();
    EXPECT_TRUE(On_Team(0, 901));
    EXPECT_TRUE(On_Team(FREE_AGENT_TEAM, 900));
    EXPECT_TRUE(On_Team(FREE_AGENT_TEAM, 902));
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
    EXPECT_EQ(Find_Best_Affordable_Free_Agent(0, POS_QB), 255) << "nobody without a cap";
}

TEST(RosterMoves, BiddingTiesOneSigningAPassAndTheSeventyLine) {
    Set_Up_Market(2, 300000000);
    Copy_Team_Zero_To_One();
    Set_User_Preference(PREFERENCE_DRAFT_LIST_ORDER, 0);
    int seventy = Add_Free_Agent(902, POS_WR, 70.0f, 700);
    ASSERT_EQ(static_cast<int>(Get_Position_Overall_Rating(FREE_AGENT_TEAM, static_cast<INDEX>(seventy), POS_WR)),
              70);
    Add_Free_Agent(900, POS_QB, 95.0f, 900);
    Run_Free_Agent_Bidding(0);
    EXPECT_TRUE(On_Team(0, 900)) << "equal bids: the lower team number";
    EXPECT_TRUE(On_Team(FREE_AGENT_TEAM, 902)) << "70 draws no bid";
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_LIST_ORDER), 0) << "the list order comes back";

    // Two stars for two equal teams: one each, as a team signs once a pass.
    Set_Up_Market(2, 300000000);
    Copy_Team_Zero_To_One();
    Add_Free_Agent(900, POS_QB, 95.0f, 900);
    Add_Free_Agent(901, POS_QB, 95.0f, 900);
    Run_Free_Agent_Bidding(0);
    EXPECT_TRUE(On_Team(0, 900) != On_Team(0, 901));
    EXPECT_TRUE(On_Team(1, 900) != On_Team(1, 901));
    EXPECT_FALSE(On_Team(FREE_AGENT_TEAM, 900) || On_Team(FREE_AGENT_TEAM, 901));
}

TEST(RosterMoves, HoldoutsAndRandomMovesByMode) {
    struct Case {
        int commissioner;
        int human_holdout_ends;
        int random_moves;
    } cases[] = {{1, 1, 0}, {0, 0, 3}};
    for (const Case& c : cases) {
        Set_Up_Market(2, 300000000);
        Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
        for (int team = 0; team < 2; ++team) {
            Set_Player_Vital_Stat(static_cast<TNUM>(team), 0, VITAL_INJURY, 185);
            Set_Player_Vital_Stat(static_cast<TNUM>(team), 0, VITAL_WEEKS_OUT, 3);
        }
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, c.commissioner);
        random_moves = 0;
        Roster_Move_Observers hooks;
        hooks.after_random_move = Count_Random_Move;
        Set_Roster_Move_Observers(hooks);
        Run_Computer_Roster_Moves();
        Set_Roster_Move_Observers(Roster_Move_Observers{});
        EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_WEEKS_OUT) == 0, c.human_holdout_ends == 1) << c.commissioner;
        EXPECT_EQ(random_moves, c.random_moves) << c.commissioner;
    }
}

TEST(RosterMoves, CapCutsStopAtFiftyOnePlayers) {
    Set_Up_Market(1, 300000000);
    while (Get_Number_Of_Players(0) < 60)
        Fabricate_Player_Of_Quality(0, Find_Empty_Player_Slot(0), POS_WR, 1.0f);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 1000);  // one thousand dollars: everyone is over it
    Make_Random_Roster_Move(0);
    EXPECT_EQ(Get_Number_Of_Players(0), 51);
}

TEST(RosterMoves, ReleaseOfferCashHeldToItsRange) {
    struct Case {
        int e, step, cash;
    } cases[] = {
        {1000, 100, 1000000000},
        {771, 100, 2145000000},
        {770, 100, INT_MAX},  // 2,150,000,000 does not fit
        {1630, 100, INT_MIN},
        {1629, 100, -2145000000},
        {1200, 200, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Release_Offer_Cash(c.e, c.step), c.cash) << c.e << " " << c.step;
}

// A pool of 97 that lacks its kicker retires its least worthy player of the most crowded
// position first, then makes the kicker: it stays at 97.
TEST(RosterMoves, CrowdedPoolRetiresOneBeforeMakingAKicker) {
    Set_Up_Market(1, 0);
    for (int s = Get_Number_Of_Players(FREE_AGENT_TEAM) - 1; s >= 0; --s)
        if (Get_Player_Vital_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(s), VITAL_POSITION) == POS_K)
            Remove_Player_And_Lines(FREE_AGENT_TEAM, static_cast<INDEX>(s));
    for (int id = 7000; Get_Number_Of_Players(FREE_AGENT_TEAM) < 97; ++id)
        Add_Free_Agent(id, POS_S, 30.0f, 500);
    int safeties = Count_Team_Position_Players(FREE_AGENT_TEAM, POS_S);
    int retired = Get_Retired_Player_Count();
    Replenish_Free_Agents();
    EXPECT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 97);
    EXPECT_EQ(Count_Team_Position_Players(FREE_AGENT_TEAM, POS_K), POSITION_MINIMUM_COUNT[POS_K]);
    EXPECT_EQ(Get_Retired_Player_Count() - retired, POSITION_MINIMUM_COUNT[POS_K]);
    EXPECT_EQ(Count_Team_Position_Players(FREE_AGENT_TEAM, POS_S), safeties - POSITION_MINIMUM_COUNT[POS_K]);
}

// The random signing takes a free agent only when the club values him above his salary
// (in dollars: a salary read as dollars made every signing nearly free), his cap charge
// fits in its cap room and the club is not yet at its limit of players at his position.
TEST(RosterMoves, RandomSigningWeighsSalaryCapRoomAndPositionLimit) {
    struct Case {
        const char* what;
        int cap;
        int extra_quarterbacks;
        int salary;
        int signed_players;
    } cases[] = {
        {"room and need", 300000000, 0, 600, 1},
        {"twenty million a year", 300000000, 0, 20000, 0},
        {"the charge passes the room", 0, 0, 600, 0},
        {"four quarterbacks already", 300000000, 2, 600, 0},
    };
    for (const Case& c : cases) {
        Set_Up_Market(1, 300000000);
        for (int k = 0; k < c.extra_quarterbacks; ++k)
            Fabricate_Player_Of_Quality(0, Find_Empty_Player_Slot(0), POS_QB, 1.0f);
        Fill_Pool_With(POS_QB, 80.0f, c.salary);
        // Room for nobody: the cap sits just above the payroll, below payroll + charge.
        int cap = c.cap != 0 ? c.cap : (Get_Team_Financial_Stat(0, FINANCE_PAYROLL) + 300) * 1000;
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, cap);
        Make_Random_Roster_Move(0);
        EXPECT_EQ(Pool_Players_On(0), c.signed_players) << c.what;
        EXPECT_LT(int64_t{Get_Team_Financial_Stat(0, FINANCE_PAYROLL)} * 1000, cap) << c.what;
    }
}

// Short of healthy players under a cap, a club takes the last free agent of the position it
// can afford, passing over one who asks more than its room, and makes a player when nobody
// fits. Without a cap it takes the last one, as before.
TEST(RosterMoves, HealthyMinimumTakesOnlyAffordableFreeAgents) {
    struct Case {
        int cap_room;  // thousands above the payroll; 0 for no cap
        int signed_id;
    } cases[] = {{5000, 900}, {500, 0}, {0, 901}};
    for (const Case& c : cases) {
        Set_Up_Market(1, 0);
        Add_Free_Agent(900, POS_QB, 60.0f, 2000);
        Add_Free_Agent(901, POS_QB, 70.0f, 9000);  // last in pool order
        if (c.cap_room != 0)
            Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP,
                              (Get_Team_Financial_Stat(0, FINANCE_PAYROLL) + c.cap_room) * 1000);
        Remove_Player_And_Lines(0, Find_Team_Position_Player(0, POS_QB, 0));
        EXPECT_EQ(Fill_Minimum_Positions(0), 0);
        EXPECT_EQ(Count_Healthy_Position_Players(0, POS_QB), POSITION_MINIMUM_COUNT[POS_QB]) << c.cap_room;
        EXPECT_EQ(On_Team(0, 900), c.signed_id == 900) << c.cap_room;
        EXPECT_EQ(On_Team(0, 901), c.signed_id == 901) << c.cap_room;
    }
}

// A club at its limit at a position (a full roster's count and one spare) bids for nobody
// there: the better quarterback goes to the other club, which bids the same.
TEST(RosterMoves, BiddingPassesOverAClubAtItsPositionLimit) {
    Set_Up_Market(2, 300000000);
    Copy_Team_Zero_To_One();
    while (Count_Team_Position_Players(0, POS_QB) < POSITION_FULL_COUNT[POS_QB] + 1)
        Fabricate_Player_Of_Quality(0, Find_Empty_Player_Slot(0), POS_QB, 1.0f);
    Add_Free_Agent(900, POS_QB, 95.0f, 900);
    Run_Free_Agent_Bidding(0);
    EXPECT_TRUE(On_Team(1, 900));
}

// Healthy players beyond the limit leave, the least worth first, never below 51 players;
// hurt players do not count, and a human club keeps its roster.
TEST(RosterMoves, StopgapsLeaveOnceTheClubIsHealthy) {
    struct Case {
        const char* what;
        int quarterbacks;  // on top of the two of the minimum
        int hurt;
        int roster;        // filled up to this size first, no position past its limit
        bool human;
        int quarterbacks_left;
    } cases[] = {
        {"two over the limit", 4, 0, 60, false, 4},
        {"the extra ones hurt", 4, 2, 60, false, 6},
        {"at 51 players", 4, 0, 48, false, 5},
        {"a human club", 4, 0, 60, true, 6},
    };
    for (const Case& c : cases) {
        Set_Up_Market(1, 0);
        if (c.human)
            Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        for (int position = POS_RB; Get_Number_Of_Players(0) < c.roster; position = position % POS_S + 1)
            if (Count_Team_Position_Players(0, position) < POSITION_FULL_COUNT[position] + 1)
                Fabricate_Player_Of_Quality(0, Find_Empty_Player_Slot(0), position, 1.0f);
        for (int k = 0; k < c.quarterbacks; ++k) {
            INDEX slot = Find_Empty_Player_Slot(0);
            Fabricate_Player_Of_Quality(0, slot, POS_QB, 1.0f);
            if (k < c.hurt)
                Set_Player_Vital_Stat(0, slot, VITAL_WEEKS_OUT, 60);  // out past next season's start
        }
        Release_Stopgap_Players(0);
        EXPECT_EQ(Count_Team_Position_Players(0, POS_QB), c.quarterbacks_left) << c.what;
        EXPECT_GE(Get_Number_Of_Players(0), 51) << c.what;
    }
}

// A computer club short of 51 players fills its roster from the pool, or with new players
// when nobody fits; a human club is left as the user made it.
TEST(RosterMoves, AutoSigningFillsAComputerClubTo51) {
    Set_Up_Market(2, 300000000);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    int human = Get_Number_Of_Players(1);
    ASSERT_LT(Get_Number_Of_Players(0), 51);
    Auto_Sign_Free_Agents();
    EXPECT_EQ(Get_Number_Of_Players(0), 51);
    EXPECT_EQ(Get_Number_Of_Players(1), human);
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
        EXPECT_LE(Count_Team_Position_Players(0, position), POSITION_ALLOTMENT[position]) << position;

    // Near the cap, the newcomers' least salaries would take it over: the club then makes
    // its cap cuts at once and stays at 51.
    Set_Up_Market(1, 0);
    INDEX costly = Find_Team_Position_Player(0, POS_WR, 0);
    Set_Player_Vital_Stat(0, costly, VITAL_SALARY, 5000);
    int cap = (Get_Team_Financial_Stat(0, FINANCE_PAYROLL) + 2000) * 1000;  // less than a dozen least salaries
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, cap);
    Auto_Sign_Free_Agents();
    EXPECT_EQ(Get_Number_Of_Players(0), 51);
    EXPECT_LT(int64_t{Get_Team_Financial_Stat(0, FINANCE_PAYROLL)} * 1000, cap);
}

// Over the cap at 51 players, a cut alone cannot help: the club replaces its costliest
// player for his worth with a player at the least salary and comes under the cap.
TEST(RosterMoves, CapCutsAt51ReplaceACostlyPlayer) {
    Set_Up_Market(1, 0);
    for (int position = POS_RB; Get_Number_Of_Players(0) < 51; position = position % POS_S + 1)
        Fabricate_Player_Of_Quality(0, Find_Empty_Player_Slot(0), position, 1.0f);
    INDEX costly = Find_Team_Position_Player(0, POS_WR, 0);
    int id = Id(0, costly);
    Set_Player_Vital_Stat(0, costly, VITAL_SALARY, 5000);
    Set_Player_Vital_Stat(0, costly, VITAL_CONTRACT_YEARS_LEFT, 3);
    Set_Player_Vital_Stat(0, costly, VITAL_CONTRACT_LENGTH, 3);
    int cap = (Get_Team_Financial_Stat(0, FINANCE_PAYROLL) - 2000) * 1000;
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, cap);
    Make_Random_Roster_Move(0);
    EXPECT_FALSE(On_Team(0, id));
    EXPECT_LT(int64_t{Get_Team_Financial_Stat(0, FINANCE_PAYROLL)} * 1000, cap);
    EXPECT_GE(Get_Number_Of_Players(0), 50) << "the random release may take one more";
}
