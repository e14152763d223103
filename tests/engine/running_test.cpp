// Running plays and kneel-downs: the kneel-down and its safety, runs that never fumble (a
// try for two, a kneel-down) against ordinary runs that sometimes do, the bounds of a run,
// the scramble's side and yards, when the quarterback drops back, the immobile
// quarterback who never scrambles, and a defender carrying the ball.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_driver.h"
#include "engine/offensive_play_calling.h"
#include "engine/play_ball_carrier.h"
#include "engine/playbooks.h"
#include "engine/running.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "tests/support/game_snap.h"
#include "tests/support/planted_draws.h"

namespace {
constexpr int DIVE = 0;

// A carrier with no grip against a defense made to strip the ball.
void Make_Fumbles_Likely(GAME_STRUCTURE* game) {
    for (INDEX slot : game->on_field[0])
        for (int r : {RATING_TURNOVERS, RATING_RUN_DEFENSE, RATING_TACKLING})
            Set_Player_Rating(SNAP_VISITOR, slot, 99.0f, r);
    for (INDEX slot : game->on_field[1])
        Set_Player_Rating(SNAP_HOME, slot, 20.0f, RATING_HANDS);
}
}  // namespace

TEST(RunningPlay, KneelDown) {
    struct Case {
        int to_goal;
        int result, gain;
    } cases[] = {{70, RESULT_RUN_MIDDLE, -1}, {98, RESULT_RUN_MIDDLE, -1}, {99, RESULT_SAFETY, -1}};
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap_With_Call({1, 10, c.to_goal}, KNEEL_DOWN_PLAY);
        Run_Kneel_Down(game);
        EXPECT_EQ(Get_Current_Play_Result(game), c.result) << c.to_goal;
        EXPECT_EQ(game->gain, c.gain) << c.to_goal;
        EXPECT_EQ(game->team_game_totals[1][5], 1) << "one rush";
        EXPECT_EQ(game->team_game_totals[1][6], -1);
    }
}

// A handoff fumble never happens on a try or a kneel-down; on an ordinary run it does now
// and then, and a try run into the end zone is good for two.
TEST(RunningPlay, WhenTheBallCanBeLost) {
    struct Case {
        const char* what;
        int down, to_go, to_goal;
        bool fumbles;
    } cases[] = {
        {"first and 10", 0, 10, 50, true},
        {"a try for two", CONVERSION_ATTEMPT, 2, 2, false},
    };
    for (const Case& c : cases) {
        int fumbles = 0, two_points = 0;
        GAME_STRUCTURE* game = Set_Up_Snap_With_Call({c.down, c.to_go, c.to_goal}, DIVE);
        Make_Fumbles_Likely(game);
        const GAME_STRUCTURE snap = *game;
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            *game = snap;
            Seed_Random_Number(seed);
            Run_Rushing_Play(game, 0);
            int result = Get_Current_Play_Result(game);
            fumbles += result == RESULT_FUMBLE_LOST || result == RESULT_FUMBLE_TOUCHDOWN;
            two_points += result == RESULT_TWO_POINT_GOOD;
            if (result != RESULT_SAFETY && result != RESULT_FUMBLE_LOST && result != RESULT_FUMBLE_TOUCHDOWN) {
                EXPECT_GE(game->gain, -5) << c.what << " seed " << seed;
                EXPECT_LE(game->gain, game->to_goal) << c.what << " seed " << seed;
            }
        }
        EXPECT_EQ(fumbles > 0, c.fumbles) << c.what;
        EXPECT_EQ(two_points > 0, c.down == CONVERSION_ATTEMPT) << c.what;
    }
}

TEST(RunningPlay, ScrambleSideAndYards) {
    struct Case {
        int u;  // the side draw, in 100
        int side;
        int low, high;
    } cases[] = {{0, RUN_LEFT, 5, 9}, {24, RUN_LEFT, 5, 9}, {25, RUN_RIGHT, 4, 8}, {79, RUN_RIGHT, 4, 8}, {80, RUN_MIDDLE, 0, 3}};
    GAME_STRUCTURE* game = Set_Up_Snap_With_Call({}, 31);
    for (const Case& c : cases) {
        Plant_Draws({Draw_For(c.u, 100)});
        EXPECT_EQ(Get_Run_Side(game, 1), c.side) << c.u;
        for (int k = 0; k < 4; ++k) {
            Seed_Random_Number(static_cast<uint32_t>(k + 1));
            int yards = Get_Scramble_Yardage(c.side);
            EXPECT_GE(yards, c.low);
            EXPECT_LE(yards, c.high);
        }
    }
}

TEST(RunningPlay, DropBack) {
    struct Case {
        int play, dropback;
    } cases[] = {
        {31, 1},   // Pro 852: a plain pass from the Pro Set
        {27, 0},   // Gun 410 Cross: shotgun
        {24, 0},   // Gun 101 Play Action
        {51, 0},   // Bootleg Option
        {28, 1},   // Spread 2-3-Flare
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap_With_Call({}, c.play);
        EXPECT_EQ(Has_Dropback(game), c.dropback) << c.play;
    }
}

TEST(RunningPlay, ImmobileQuarterbackNeverScrambles) {
    GAME_STRUCTURE* game = Set_Up_Snap_With_Call({}, 31);
    INDEX quarterback = game->on_field[1][0];
    for (int r = 0; r < NUMBER_OF_RATINGS; ++r)
        Set_Player_Rating(SNAP_HOME, quarterback, 20.0f, r);
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        Seed_Random_Number(seed);
        EXPECT_EQ(Decide_QB_Scramble(game), 0) << seed;
    }
}

// A defender carrying the ball (lined up in a back's place) is credited no rush, so his
// touchdowns and fumbles are not either: his row reads those codes as defensive
// touchdowns, tackles and the imported season value.
TEST(RunningPlay, DefenderCarryingKeepsHisRow) {
    GAME_STRUCTURE* game = Set_Up_Snap_With_Call({0, 3, 3}, DIVE);
    Make_Fumbles_Likely(game);
    Set_Season_Calendar_Value(0, 17);
    INDEX carrier = Get_Play_Ball_Carrier_Player(game);
    INDEX defender = NO_PLAYER;
    for (INDEX slot = 0; slot < PLAYERS_PER_TEAM && defender == NO_PLAYER; ++slot)
        if (Get_Position_Category(Get_Player_Vital_Stat(SNAP_HOME, slot, VITAL_POSITION)) == CATEGORY_DEFENDER)
            defender = slot;
    ASSERT_NE(defender, NO_PLAYER);
    for (INDEX& slot : game->on_field[1])
        if (slot == carrier)
            slot = defender;
    ASSERT_EQ(Get_Play_Ball_Carrier_Player(game), defender);
    Set_Player_Rating(SNAP_HOME, defender, 20.0f, RATING_HANDS);
    auto row = [defender] {
        std::vector<int> stats;
        for (int code = 0; code < 20; ++code)
            stats.push_back(Get_Player_Stat(SNAP_HOME, defender, SEASON_CURRENT, code));
        return stats;
    };
    const std::vector<int> before = row();
    const GAME_STRUCTURE snap = *game;
    int touchdowns = 0, fumbles = 0;
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        *game = snap;
        Seed_Random_Number(seed);
        Run_Rushing_Play(game, 0);
        int result = Get_Current_Play_Result(game);
        touchdowns += result == RESULT_TOUCHDOWN_RUN;
        fumbles += result == RESULT_FUMBLE_LOST || result == RESULT_FUMBLE_TOUCHDOWN;
        ASSERT_EQ(row(), before) << "seed " << seed << ", result " << result;
    }
    EXPECT_GT(touchdowns, 0);
    EXPECT_GT(fumbles, 0);
}
