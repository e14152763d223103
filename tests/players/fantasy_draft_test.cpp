// The fantasy draft: the orders of the modes, the computer's choice by need, the budget, the
// end by Cancel, the move that cannot be made, and an older game's draft read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "frontoffice/trade_values.h"
#include "platform/message_codes.h"
#include "platform/window/messages.h"
#include "players/fantasy_draft.h"
#include "tests/support/planted_draws.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {

class Fantasy_Draft : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.teams = 4;
        ASSERT_TRUE(Build_Fixture_League(options));
        Set_All_Teams_Control(CONTROL_COMPUTER);
        Seed_Random_Number(5);
        Clear_Posted_Messages();
        Clear_Headless_Messages();
    }
    void TearDown() override { Clear_Posted_Messages(); }
    static std::vector<int> Round(int round) {
        std::vector<int> order;
        for (int pick = 0; pick < 4; ++pick)
            order.push_back(Get_Fantasy_Draft_State()->order[round][pick]);
        return order;
    }
    static void Drain() {
        unsigned message = 0;
        while (Take_Posted_Message(&message))
            if (message == WM_USER)
                Continue_Fantasy_Draft();
    }
    // Every team's roster by identifier.
    static std::map<int, std::set<int>> Rosters() {
        std::map<int, std::set<int>> rosters;
        for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
                if (Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                    rosters[t].insert(Get_Player_ID(static_cast<TNUM>(t), static_cast<INDEX>(s)));
        return rosters;
    }
    Scoped_Work_Dir dir_;
};

}  // namespace

TEST_F(Fantasy_Draft, OrdersOfTheModes) {
    struct Case {
        int first, later;
        std::vector<int> round0, round1, round2;
    } cases[] = {
        {4, 6, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}},
        {4, 7, {0, 1, 2, 3}, {3, 2, 1, 0}, {3, 2, 1, 0}},
        {4, 5, {0, 1, 2, 3}, {3, 2, 1, 0}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        Start_Fantasy_Draft(c.first, c.later);
        EXPECT_EQ(Round(0), c.round0) << c.first << "," << c.later;
        EXPECT_EQ(Round(1), c.round1) << c.first << "," << c.later;
        EXPECT_EQ(Round(2), c.round2) << c.first << "," << c.later;
        Queue_Message_Box_Answer(IDCANCEL);
        End_Fantasy_Draft();
    }
    // A random first round, then the serpentine: 2, 0, 3, 1 / 1, 3, 0, 2 / 2, 0, 3, 1.
    Plant_Draws({Draw_For(2, 4), Draw_For(1, 3), Draw_For(1, 2), Draw_For(0, 1)});
    Start_Fantasy_Draft(1, 5);
    EXPECT_EQ(Round(0), (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(Round(1), (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(Round(2), (std::vector<int>{2, 0, 3, 1}));
}

// The first round by cash or by last season's revenue: the poorest first, equals in team
// order.
TEST_F(Fantasy_Draft, FirstRoundByCashOrRevenue) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    const int cash[4] = {5000000, 2000000, 5000000, -100000};
    const int revenue[4] = {90000000, 70000000, 80000000, 70000000};
    struct Case {
        int first;
        std::vector<int> round0, round1;
    } cases[] = {{2, {3, 1, 0, 2}, {2, 0, 1, 3}}, {3, {1, 3, 2, 0}, {0, 2, 3, 1}}};
    for (const Case& c : cases) {
        for (int team = 0; team < 4; ++team) {
            Set_Team_Financial_Stat(team, FINANCE_CASH, cash[team]);
            // Last season's revenue (83) is the sum of five stored figures.
            for (int part : {11, 23, 30, 37})
                Set_Team_Financial_Stat(team, part, 0);
            Set_Team_Financial_Stat(team, 16, revenue[team]);
            ASSERT_EQ(Get_Team_Financial_Stat(team, 83), revenue[team]);
        }
        Start_Fantasy_Draft(c.first, 7);
        EXPECT_EQ(Round(0), c.round0) << c.first;
        EXPECT_EQ(Round(1), c.round1) << c.first;
        Queue_Message_Box_Answer(IDCANCEL);
        End_Fantasy_Draft();
    }
}

TEST_F(Fantasy_Draft, ShuffleKeepsTheTopDrawInside) {
    Plant_Draws({TOP_DRAW, TOP_DRAW, TOP_DRAW});
    int array[3];
    Shuffle_Indices(array, 3);
    std::set<int> values(array, array + 3);
    EXPECT_EQ(values, (std::set<int>{0, 1, 2}));
}

TEST_F(Fantasy_Draft, AFullPositionIsNotTakenAndTheBudgetCountsThePicks) {
    // Team 0 has drafted three quarterbacks: its need there is 0, so it takes another position.
    int quarterbacks = 0;
    int cap_impact = 0;
    Clear_Fantasy_Draft_Picks();
    for (int t = 0; t < 4 && quarterbacks < 3; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM && quarterbacks < 3; ++s)
            if (Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)) &&
                Get_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_POSITION) == 0) {
                Set_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_DESTINATION_TEAM, 0);
                cap_impact += Get_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_CAP_IMPACT);
                ++quarterbacks;
            }
    ASSERT_EQ(quarterbacks, 3);
    EXPECT_EQ(Count_Fantasy_Drafted_At_Position(0, 0), 3);
    int needs[15];
    Get_Fantasy_Position_Needs(0, needs);
    EXPECT_EQ(needs[0], 0);
    EXPECT_EQ(needs[1], 1100);
    TNUM team = NO_TEAM;
    INDEX slot = NO_PLAYER;
    ASSERT_EQ(Choose_Fantasy_Draft_Pick(0, &team, &slot), 1);
    EXPECT_NE(Get_Player_Vital_Stat(team, slot, VITAL_POSITION), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(team, slot, VITAL_DESTINATION_TEAM), FANTASY_NOT_DRAFTED);

    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 150000000);
    EXPECT_EQ(Get_Fantasy_Budget_Left(0), 150000 - cap_impact);
    EXPECT_EQ(Get_Fantasy_Budget_Left(1), 150000);
}

TEST_F(Fantasy_Draft, CancelUndoesEveryPickAndMovesNobody) {
    auto before = Rosters();
    Start_Fantasy_Draft(4, 5);
    for (int n = 0; n < 10; ++n) {  // ten picks, one per post
        unsigned message = 0;
        ASSERT_TRUE(Take_Posted_Message(&message));
        Continue_Fantasy_Draft();
    }
    EXPECT_EQ(Get_Fantasy_Draft_State()->round, 2);
    Queue_Message_Box_Answer(IDCANCEL);
    End_Fantasy_Draft();
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT), 0);
    EXPECT_EQ(Rosters(), before);
    for (const auto& [t, ids] : before)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                EXPECT_EQ(Get_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_DESTINATION_TEAM),
                          FANTASY_NOT_DRAFTED);
    Drain();  // the pick posted last finds no draft running
    EXPECT_EQ(Rosters(), before);
}

TEST_F(Fantasy_Draft, ACompleteDraftMovesEveryoneAndClosesTheDraft) {
    Start_Fantasy_Draft(1, 5);
    Drain();
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT), 0);
    EXPECT_EQ(Get_Last_Implement_Result(), 1);
    std::set<int> ids;
    For_Each_Valid_Player([&](TNUM t, INDEX s) {
        EXPECT_EQ(Get_Player_Vital_Stat(t, s, VITAL_DESTINATION_TEAM), FANTASY_NOT_DRAFTED);
        EXPECT_EQ(Get_Player_Vital_Stat(t, s, VITAL_WORK_MARK), 0);
        EXPECT_TRUE(ids.insert(Get_Player_ID(t, s)).second) << "identifier twice";
    });
    for (int t = 0; t < 4; ++t) {
        int players = Get_Number_Of_Players(static_cast<TNUM>(t));
        EXPECT_GT(players, 0);
        for (int s = players; s < PLAYERS_PER_TEAM; ++s)
            EXPECT_FALSE(Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s))) << "roster " << t << " has a gap";
    }
    std::FILE* log = std::fopen(dir_.File("Output/Fantasy Draft.txt").c_str(), "r");
    ASSERT_NE(log, nullptr);
    char line[256];
    ASSERT_NE(std::fgets(line, sizeof line, log), nullptr);
    EXPECT_STREQ(line, " #   TEAM                      PLAYER                         POS\n");
    std::fclose(log);
}

TEST_F(Fantasy_Draft, ADestinationThatStaysFullFails) {
    // Team 0 is full of its own picks; a player of team 1 is drafted by team 0 as well.
    Clear_Fantasy_Draft_Picks();
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);
    FANTASY_DRAFT_STATE* state = Get_Fantasy_Draft_State();
    std::memset(state, 0, sizeof *state);
    int next_id = 900000, picks = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        TNUM t = 0;
        INDEX slot = static_cast<INDEX>(s);
        if (!Is_Valid_Player(t, slot)) {
            Copy_Player(t, slot, 0, 0);
            Set_Player_Vital_Stat(t, slot, VITAL_PLAYER_ID, next_id++);
        }
        Set_Player_Vital_Stat(t, slot, VITAL_DESTINATION_TEAM, 0);
        state->player_id[picks / 4][picks % 4] = Get_Player_ID(t, slot);
        ++picks;
    }
    Set_Player_Vital_Stat(1, 0, VITAL_DESTINATION_TEAM, 0);
    state->player_id[picks / 4][picks % 4] = Get_Player_ID(1, 0);
    EXPECT_EQ(Implement_Draft_Teams(), 0);
    ASSERT_FALSE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Headless_Messages().back().caption, "Error in Implement_Draft_Teams()");
    EXPECT_EQ(Get_Headless_Messages().back().text, "Unable to move all players to intended destination");
}

TEST_F(Fantasy_Draft, AnOlderGamesDraftResumesWithItsPicks) {
    // Two picks were made before the save: team 3 took a player of team 0, team 1 one of team 2.
    FANTASY_DRAFT_STATE saved = {};
    saved.first_round_mode = 4;
    saved.later_round_mode = 5;
    saved.round = 0;
    saved.pick = 2;
    for (int round = 0; round < FANTASY_DRAFT_ROUNDS; ++round)
        for (int pick = 0; pick < MAX_LEAGUE_TEAMS; ++pick)
            saved.order[round][pick] = static_cast<int8_t>(pick < 4 ? (round % 2 ? 3 - pick : pick) : 0);
    saved.order[0][0] = 3;
    saved.order[0][1] = 1;
    int first = Get_Player_ID(0, 0), second = Get_Player_ID(2, 0);
    saved.player_id[0][0] = first;
    saved.player_id[0][1] = second;
    saved.player_id[0][2] = 12345678;  // nobody: the entry is emptied
    Set_Universe_Name("older");
    std::FILE* file = std::fopen(dir_.File("older.draft").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(&saved, sizeof saved, 1, file);
    std::fclose(file);
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);

    Load_Fantasy_Draft_State();
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_DESTINATION_TEAM), 3);
    EXPECT_EQ(Get_Player_Vital_Stat(2, 0, VITAL_DESTINATION_TEAM), 1);
    const FANTASY_DRAFT_STATE* state = Get_Fantasy_Draft_State();
    EXPECT_EQ(state->player_id[0][0], first);
    EXPECT_EQ(state->pick, 3) << "the draft went on from the saved pick";
    int third = state->player_id[0][2];
    EXPECT_GT(third, 0) << "the third pick is made now, at its place";
    EXPECT_NE(third, first) << "a recorded pick is not drafted again";
    EXPECT_NE(third, second);

    // A short file leaves the new order.
    file = std::fopen(dir_.File("older.draft").c_str(), "wb");
    std::fwrite(&saved, 100, 1, file);
    std::fclose(file);
    Clear_Posted_Messages();
    Load_Fantasy_Draft_State();
    EXPECT_EQ(Get_Fantasy_Draft_State()->round, 0) << "a new draft from its first pick";
    EXPECT_EQ(Get_Fantasy_Draft_State()->pick, 1);
}

// With a cap and a budget short of L2 the score is scaled by the player's cost X: below L1
// by M / X (a player without a cap charge then keeps his score), from L1 by 2M / (M + X),
// which doubles the score of a player who costs nothing. Two equal players of team 1 are
// left undrafted, one of them without salary; team 0 has the most revenue, so neither
// contract touches the scores before the scaling.
TEST_F(Fantasy_Draft, ALowBudgetScalesTheScoreByTheCost) {
    Set_Team_Financial_Stat(0, 83, 900000000);  // last season's revenue
    INDEX best = NO_PLAYER;
    int best_worth = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Is_Valid_Player(1, static_cast<INDEX>(s)) && Get_Player_Worth(1, static_cast<INDEX>(s)) > best_worth) {
            best = static_cast<INDEX>(s);
            best_worth = Get_Player_Worth(1, best);
        }
    ASSERT_NE(best, NO_PLAYER);
    INDEX free_slot = static_cast<INDEX>(Get_Number_Of_Players(1));
    Copy_Player(1, free_slot, 1, best);
    Set_Player_Vital_Stat(1, free_slot, VITAL_PLAYER_ID, 900001);
    Set_Player_Vital_Stat(1, free_slot, VITAL_SALARY, 0);
    Set_Player_Vital_Stat(1, free_slot, VITAL_SIGNING_BONUS, 0);
    Set_Player_Vital_Stat(1, best, VITAL_SALARY, 200);
    Set_Player_Vital_Stat(1, best, VITAL_SIGNING_BONUS, 0);
    ASSERT_EQ(Get_Player_Worth(1, free_slot), Get_Player_Worth(1, best));
    Clear_Fantasy_Draft_Picks();
    For_Each_Valid_Player([&](TNUM t, INDEX s) {
        if (t != 1 || (s != best && s != free_slot))
            Set_Player_Vital_Stat(t, s, VITAL_DESTINATION_TEAM, 3);
    });
    struct Case {
        int cap;  // dollars: with nothing drafted by team 0, its budget left is cap / 1000
        bool costless_taken;
    } cases[] = {
        {5000000, false},   // B < L1: the costless player keeps t, the other gets t x M / X > t
        {20000000, true},   // L1 <= B < L2: 2t against t x 2M / (M + X)
        {24000000, true},
    };
    for (const Case& c : cases) {
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, c.cap);
        ASSERT_EQ(Get_Player_Vital_Stat(1, free_slot, VITAL_CAP_IMPACT_SCALED), 0);
        ASSERT_GT(Get_Player_Vital_Stat(1, best, VITAL_CAP_IMPACT_SCALED) * 1000LL, 0);
        ASSERT_LT(Get_Player_Vital_Stat(1, best, VITAL_CAP_IMPACT_SCALED) * 1000LL, 3603636) << "X below M";
        TNUM team = NO_TEAM;
        INDEX slot = NO_PLAYER;
        ASSERT_EQ(Choose_Fantasy_Draft_Pick(0, &team, &slot), 1);
        EXPECT_EQ(team, 1);
        EXPECT_EQ(static_cast<int>(slot), c.costless_taken ? free_slot : best)
            << "budget " << Get_Fantasy_Budget_Left(0);
    }
}

// The computer picks in 65 rounds at most: the 66th round finishes the draft with players
// left, one line a pick in the draft's log.
TEST_F(Fantasy_Draft, TheComputerPicksNoRoundPastTheSixtyFifth) {
    int players = 0;
    For_Each_Valid_Player([&](TNUM t, INDEX) { players += t != HALL_OF_FAME_TEAM; });
    ASSERT_GT(players, (LAST_COMPUTER_FANTASY_ROUND + 1) * 4) << "the pool outlasts the rounds";
    Start_Fantasy_Draft(4, 5);
    Drain();
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT), 0) << "finished";
    std::FILE* log = std::fopen(dir_.File("Output/Fantasy Draft.txt").c_str(), "r");
    ASSERT_NE(log, nullptr);
    char line[256];
    int lines = 0;
    while (std::fgets(line, sizeof line, log))
        ++lines;
    std::fclose(log);
    EXPECT_EQ(lines - 1, (LAST_COMPUTER_FANTASY_ROUND + 1) * 4);
}
