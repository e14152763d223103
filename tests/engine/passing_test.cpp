// Passing plays: the out-of-bounds chance by route, the weather's and wind's effect on a
// pass, sacks credited only to the men a play sends after the passer (a cornerback when
// he blitzes), the half-sack units and yards of a sack, interceptions turned into
// knock-downs on fourth and long and kept to their floor on a try, and whole passes that
// never catch beyond their distance.
#include <gtest/gtest.h>

#include <set>

#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/kicking.h"
#include "engine/passing.h"
#include "engine/playbooks.h"
#include "engine/stat_crediting.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "tests/support/game_snap.h"
#include "tests/support/log_lines.h"

namespace {
// A play number in the home team's offensive playbook, called by the tests below through
// Set_Up_Snap_With_Call.
constexpr int PRO_852 = 31;
// Indexes both the roles of a defensive play and the men in on_field[0], so a role and the man who
// plays it share one slot number.
constexpr int CORNER_SLOT = 7;

// Defensive play 0: the linemen rush, everyone else covers, the corner in slot 7 does
// what he is told.
void Set_Rush(GAME_STRUCTURE* game, int corner_role) {
    // The edit goes into the visitor's playbook itself, so Set_Rush has to run after the snap is
    // set up and before anything reads the roles.
    DEFENSIVE_PLAY& play = Get_Defensive_Playbook(SNAP_VISITOR)->plays[0];
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        int position = Get_Formation_Slot_Position(game->formation[0], slot, 0);
        play.roles[slot] = position == POS_DE || position == POS_DT ? 0 : 13;
    }
    // Has to follow the loop, which has already given this slot a 0 or a 13 by its position.
    play.roles[CORNER_SLOT] = corner_role;
}

// Counts how many of 400 seeded passes to the man in slot 3 end in the given outcome. The same
// seeds serve every situation, so two counts differ by the situation and not by luck, and tests
// can compare them directly.
int Count_Outcomes(const Snap& s, int outcome, int c, int distance) {
    GAME_STRUCTURE* game = Set_Up_Snap_With_Call(s, PRO_852);
    int count = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        // Seeding before each pass makes its outcome independent of how many draws the previous
        // one used.
        Seed_Random_Number(seed);
        count += Compute_Pass_Outcome(game, game->on_field[1][3], static_cast<float>(c), static_cast<float>(distance), 1) ==
                 outcome;
    }
    return count;
}
}  // namespace

// Routes come in pairs that share a chance, such as 0 and 55 at 40 or 11 and 34 at 55. The
// negative route gets 25, the same as routes 9 and 39.
TEST(PassingPlay, OutOfBoundsChanceByRoute) {
    struct Case {
        int route, chance;
    } cases[] = {{0, 40}, {55, 40}, {1, 70}, {29, 70}, {2, 5}, {33, 5}, {10, 15}, {36, 15}, {11, 55}, {34, 55},
                 {9, 25}, {39, 25}, {-1, 25}};
    for (const Case& c : cases)
        EXPECT_EQ(Get_Route_Out_Of_Bounds_Chance(c.route), c.chance) << c.route;
}

// The pass factor is the product of the wind factor, a sky factor and (200 - wind speed) / 200.
// For the visitor with a wind of 10 from 90 degrees that is 1.08 x 1.05 x 190 / 200, about 1.077.
// With the home team on offense the same wind gives 0.92, as far below 1 as 1.08 is above it.
TEST(PassingPlay, WindAndWeather) {
    struct Case {
        const char* what;
        int sky, temperature, wind, direction;
        bool home_ball;
        float wind_factor, pass_factor;
    } cases[] = {
        {"indoors", 20, 70, -1, -1, true, 1.0f, 1.05f},
        {"calm and sunny", 20, 70, 0, 0, true, 1.0f, 1.05f},
        {"rain, wind along the sideline", 120, 50, 10, 0, false, 1.0f, 0.9f * 190 / 200},
        {"wind at the visitor's back", 60, 50, 10, 90, false, 1.08f, 1.08f * 1.05f * 190 / 200},
        {"and in the home team's face", 60, 50, 10, 90, true, 0.92f, 0.92f * 1.05f * 190 / 200},
        {"from 300 degrees", 60, 50, 10, 300, false, 0.947f, 0.947f * 1.05f * 190 / 200},
        {"storms", 140, 70, 20, 180, true, 1.0f, 0.75f * 180 / 200},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap({});
        game->sky = static_cast<int16_t>(c.sky);
        game->temperature = static_cast<int16_t>(c.temperature);
        game->wind_speed = static_cast<int16_t>(c.wind);
        game->wind_direction = static_cast<int16_t>(c.direction);
        game->offense = c.home_ball ? SNAP_HOME : SNAP_VISITOR;
        // The indoor row has a wind of -1, so only its pass factor is compared.
        if (c.wind >= 0)
            EXPECT_FLOAT_EQ(Get_Wind_Kick_Factor(game), c.wind_factor) << c.what;
        EXPECT_FLOAT_EQ(Get_Pass_Weather_Factor(game), c.pass_factor) << c.what;
    }
}

TEST(PassingPlay, SackGoesToARusher) {
    struct Case {
        const char* what;
        int corner_role;
        float line_rush;
        bool corner_can_sack;
    } cases[] = {
        {"corner in man coverage, however he rushes", 13, 80.0f, false},
        {"corner blitz", 3, 80.0f, true},
        {"a line without a pass rush: still one of the rushers", 13, 40.0f, false},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap_With_Call({}, PRO_852);
        Set_Rush(game, c.corner_role);
        const INDEX* field = game->on_field[0];
        // The corner gets the highest pass rush in every row, so only his role can keep him from a
        // sack.
        for (int slot = 0; slot < FORMATION_SLOTS; ++slot)
            Set_Player_Rating(SNAP_VISITOR, field[slot], slot == CORNER_SLOT ? 99.0f : c.line_rush, RATING_PASS_RUSH);
        std::set<int> sackers;
        for (int n = 0; n < 200; ++n)
            sackers.insert(Choose_Game_Event_Player(game, EVENT_DEFENSE, 4, 0));
        // Over 200 picks a blitzing corner has to turn up at least once, and a covering one not at
        // all.
        EXPECT_EQ(sackers.count(field[CORNER_SLOT]) == 1, c.corner_can_sack) << c.what;
        for (int sacker : sackers) {
            // Finds the sacker's slot again, because roles are stored by slot and not by player.
            // The search needs him to be one of the men in field.
            int slot = 0;
            while (field[slot] != sacker)
                ++slot;
            EXPECT_FALSE(Is_Coverage_Role(Get_Defensive_Playbook(SNAP_VISITOR)->plays[0].roles[slot])) << c.what;
        }
    }
}

TEST(PassingPlay, SackCredits) {
    GAME_STRUCTURE* game = Set_Up_Snap_With_Call({}, PRO_852);
    Set_Rush(game, 13);
    game->gain = -7;
    INDEX quarterback = game->on_field[1][0];
    // Starts at minus the defense's total before the sack and adds the total after it, so earlier
    // season figures cancel out. The sum comes to 2 whether one man gets both units or two men get
    // one each.
    int half_sacks = 0;
    for (INDEX slot : game->on_field[0])
        half_sacks -= Get_Player_Stat(SNAP_VISITOR, slot, SEASON_CURRENT, 4);
    INDEX sacker = Credit_Sack(game);
    for (INDEX slot : game->on_field[0])
        half_sacks += Get_Player_Stat(SNAP_VISITOR, slot, SEASON_CURRENT, 4);
    EXPECT_NE(sacker, NO_PLAYER);
    EXPECT_EQ(half_sacks, 2) << "a sack is two half-sack units";
    EXPECT_EQ(game->team_game_totals[0][11], 1);
    EXPECT_EQ(game->team_game_totals[0][0], 7);
    EXPECT_EQ(game->team_game_totals[1][9], -7) << "passing yards are net of sacks";
    // Unlike the half-sacks, these are compared as absolute values, so the quarterback must start
    // with no sacks in his season line.
    EXPECT_EQ(Get_Player_Stat(SNAP_HOME, quarterback, SEASON_CURRENT, 14), 1);
    EXPECT_EQ(Get_Player_Stat(SNAP_HOME, quarterback, SEASON_CURRENT, 15), 7);
}

// Twenty yards downfield: on fourth down most interceptions become knock-downs; on a try
// only the floor of interceptions is left.
TEST(PassingPlay, InterceptionsByDown) {
    // Downs count from 0: situation 2 is third down and 3 is fourth.
    int third = Count_Outcomes({2, 10, 60}, PASS_INTERCEPTED, 20, 20);
    int fourth = Count_Outcomes({3, 10, 60}, PASS_INTERCEPTED, 20, 20);
    EXPECT_GT(third, 0);
    EXPECT_LT(fourth, third);
    EXPECT_GT(Count_Outcomes({3, 10, 60}, PASS_KNOCKED_DOWN, 20, 20), Count_Outcomes({2, 10, 60}, PASS_KNOCKED_DOWN, 20, 20));
    // Both snaps are 2 yards out with the same pass, so only the try itself can lower the count.
    int try_for_two = Count_Outcomes({CONVERSION_ATTEMPT, 2, 2}, PASS_INTERCEPTED, 2, 2);
    int second_and_goal = Count_Outcomes({1, 2, 2}, PASS_INTERCEPTED, 2, 2);
    EXPECT_LT(try_for_two, second_and_goal);
}

TEST(PassingPlay, WholePasses) {
    Logged_Lines log;
    int completions = 0, scores = 0;
    GAME_STRUCTURE* game = Set_Up_Snap_With_Call({1, 5, 5}, PRO_852);
    // Each seed starts again from this copy, so the gain, down and score of one pass do not carry
    // into the next.
    const GAME_STRUCTURE snap = *game;
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        *game = snap;
        Seed_Random_Number(seed);
        Run_Pass_Play(game);
        int result = Get_Current_Play_Result(game);
        if (result == RESULT_COMPLETE || result == RESULT_TOUCHDOWN_PASS) {
            ++completions;
            // With 5 yards to the goal, a longer catch still may not gain more than 5.
            EXPECT_LE(game->gain, game->to_goal) << seed;
        }
        scores += result == RESULT_TOUCHDOWN_PASS;
        EXPECT_NE(result, NO_RESULT) << seed;
    }
    EXPECT_GT(completions, 0);
    EXPECT_GT(scores, 0) << "a pass past the goal line scores";
    // The message is built only when the check fails, so Errors()[0] is not read from an empty
    // list.
    EXPECT_TRUE(log.Errors().empty()) << "no catch beyond its distance: " << log.Errors()[0];
}

// A completion credits the yards the play gained, the figure of the box score and the
// play-by-play: a score counts to the goal line however deep in the end zone the pass
// would have gone, and a catch made beyond the line gains nothing after it.
TEST(PassingPlay, CompletionCreditsTheYardsGained) {
    // Yards are the smaller of distance and to_goal, and yards after the catch are those yards
    // less catch_location, but not below 0. A pass of 26 from the 20, caught at 14, gives 20 and
    // 6; one caught at 23 gives 20 and 0.
    struct Case {
        const char* what;
        int to_goal, catch_location, distance;
        int yards, after_catch;
    } cases[] = {
        {"a completion short of the goal", 60, 5, 12, 12, 7},
        {"a score carried into the end zone", 20, 14, 26, 20, 6},
        {"a score caught in the end zone", 20, 23, 24, 20, 0},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap_With_Call({0, 10, c.to_goal}, PRO_852);
        Seed_Random_Number(1);
        INDEX quarterback = game->on_field[1][0];
        INDEX receiver = game->on_field[1][3];
        auto season = [](INDEX slot, int code) { return Get_Player_Stat(SNAP_HOME, slot, SEASON_CURRENT, code); };
        // Season figures are read before the result is applied and compared as differences, while
        // the game totals and player lines below are compared outright and so must start at 0 in
        // each row.
        int passing = season(quarterback, SEASON_STAT_PASSING_YARDS);
        int receiving = season(receiver, SEASON_STAT_RECEIVING_YARDS);
        int after = season(receiver, SEASON_STAT_YARDS_AFTER_CATCH);
        Implement_Pass_Result(receiver, game, PASS_COMPLETE, 0, c.catch_location, c.distance);
        EXPECT_EQ(game->current_play.yards1, c.yards) << c.what;
        EXPECT_EQ(season(quarterback, SEASON_STAT_PASSING_YARDS) - passing, c.yards) << c.what;
        EXPECT_EQ(season(receiver, SEASON_STAT_RECEIVING_YARDS) - receiving, c.yards) << c.what;
        EXPECT_EQ(season(receiver, SEASON_STAT_YARDS_AFTER_CATCH) - after, c.after_catch) << c.what;
        EXPECT_EQ(game->team_game_totals[1][9], c.yards) << c.what << ": team passing";
        EXPECT_EQ(game->player_lines[1][quarterback][2], c.yards) << c.what << ": passer's game line";
        EXPECT_EQ(game->player_lines[1][receiver][3], c.yards) << c.what << ": receiver's game line";
    }
}
