// Kicking plays: kickoff and punt touchbacks and the lines they give, the onside kick's
// one chance in four, the field-goal chance by distance (the short-kick curve below 40
// yards included), the spot after a miss, the kicked try, and a kicking unit whose every
// place holds the same man.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_driver.h"
#include "engine/kicking.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "tests/support/game_snap.h"
#include "tests/support/planted_draws.h"

namespace {
GAME_STRUCTURE* Kick_Snap(int down, int to_goal, int call) {
    GAME_STRUCTURE* game = Set_Up_Snap({down, 10, to_goal});
    game->current_play.offensive_play = static_cast<int8_t>(call);
    game->current_play.defensive_play = 0;
    game->year = 2016;  // the field-goal rate of the table's own year
    return game;
}

// The first draws given, the rest of the play on zeros.
void Plant(std::vector<uint32_t> first) {
    first.resize(200, 0);
    Plant_Draws(first);
}
}  // namespace

TEST(KickingPlay, Touchbacks) {
    struct Case {
        int rule;
        int kickoff_line, punt_line;
    } cases[] = {{0, 80, 80}, {1, 75, 80}};
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Kick_Snap(DOWN_KICKOFF, 65, 0);
        Set_User_Preference(PREFERENCE_KICKOFF_TOUCHBACK, c.rule);
        Plant({0, TOP_DRAW, TOP_DRAW});  // an 80-yard kick from the 35
        Run_Kickoff(game);
        EXPECT_EQ(Get_Current_Play_Result(game), RESULT_KICKOFF_TOUCHBACK);
        EXPECT_EQ(game->offense, SNAP_VISITOR);
        EXPECT_EQ(game->to_goal, c.kickoff_line) << c.rule;

        game = Kick_Snap(3, 40, 58);
        Set_User_Preference(PREFERENCE_KICKOFF_TOUCHBACK, c.rule);
        Set_Player_Rating(SNAP_HOME, game->on_field[1][0], 99.0f, RATING_PUNT_DISTANCE);
        Set_Player_Rating(SNAP_HOME, game->on_field[1][0], 20.0f, RATING_PUNT_ACCURACY);
        Plant({TOP_DRAW, TOP_DRAW, TOP_DRAW, TOP_DRAW});
        Run_Punt(game);
        EXPECT_EQ(Get_Current_Play_Result(game), RESULT_PUNT_TOUCHBACK);
        EXPECT_EQ(game->offense, SNAP_VISITOR);
        EXPECT_EQ(game->to_goal, c.punt_line) << "a punt comes back to the 20 whatever the kickoff rule";
    }
}

TEST(KickingPlay, OnsideKickRecoveredOneTimeInFour) {
    for (int k = 0; k < 4; ++k) {
        GAME_STRUCTURE* game = Kick_Snap(DOWN_KICKOFF, 65, 2);
        Plant({0, 0, 0, Draw_For(k, 4)});  // a 10-yard kick
        Run_Onside_Kick(game);
        bool kept = k == 0;
        EXPECT_EQ(Get_Current_Play_Result(game), kept ? RESULT_ONSIDE_KICK_KEPT : RESULT_ONSIDE_KICK_LOST) << k;
        EXPECT_EQ(game->offense, kept ? SNAP_HOME : SNAP_VISITOR) << k;
        EXPECT_EQ(game->to_goal, kept ? 55 : 45) << k;
        EXPECT_EQ(game->overtime_possession, 0);
    }
}

// Accuracy 70 (a = 0.88), reach 55, in 2016 (no historical scaling).
TEST(KickingPlay, FieldGoalChanceByDistance) {
    struct Case {
        float x, chance;
    } cases[] = {
        {55.0f, 0.7f}, {47.5f, 0.79f}, {40.0f, 0.88f}, {60.0f, 0.2f}, {70.0f, -0.8f}, {70.5f, 0.0f},
        {29.0f, 0.88f + (0.994f - 0.88f) * 0.5f}, {18.0f, 0.994f}, {8.0f, 0.994f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Get_Field_Goal_Chance(c.x, 70.0f, 55, 2016), c.chance, 1e-5) << c.x;
    float before = Get_Field_Goal_Chance(40.0f, 70.0f, 55, 2016);
    for (float x = 39.0f; x >= 18.0f; x -= 1.0f) {
        float chance = Get_Field_Goal_Chance(x, 70.0f, 55, 2016);
        EXPECT_GT(chance, before) << "shorter kicks go in more often: " << x;
        before = chance;
    }
    EXPECT_FLOAT_EQ(Get_Field_Goal_Chance(40.0f, 70.0f, 40, 2016), 0.88f) << "a reach of 40";
}

TEST(KickingPlay, SpotAfterAMiss) {
    struct Case {
        int to_goal, rule;
        int spot;
    } cases[] = {{40, 0, 53}, {40, 1, 60}, {40, 2, 80}, {10, 0, 80}, {10, 1, 80}, {10, 2, 80}};
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Kick_Snap(3, c.to_goal, 59);
        Set_User_Preference(PREFERENCE_MISSED_FIELD_GOAL_SPOT, c.rule);
        Plant({0, TOP_DRAW});
        Run_Field_Goal(game);
        EXPECT_EQ(Get_Current_Play_Result(game), RESULT_FIELD_GOAL_MISSED);
        EXPECT_EQ(game->offense, SNAP_VISITOR);
        EXPECT_EQ(game->to_goal, c.spot) << c.to_goal << " rule " << c.rule;
        EXPECT_EQ(Get_Game_Down_Byte(game), DOWN_PUNT) << "the other team starts with a first down";
    }
}

TEST(KickingPlay, KickedTry) {
    struct Case {
        int rule;
        float accuracy;
        double chance;
        int line;
    } cases[] = {{0, 95, 1.0 - 70.0 / 95 * 0.004, 2}, {4, 95, 1.0 - 70.0 / 95 * 0.23, 30}, {0, 99, 1.0 - 70.0 / 95 * 0.004, 2}};
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Kick_Snap(CONVERSION_ATTEMPT, 2, 59);
        game->wind_speed = -1;
        Set_User_Preference(PREFERENCE_EXTRA_POINT_HASH, c.rule);
        Set_Player_Rating(SNAP_HOME, game->on_field[1][1], c.accuracy, RATING_FG_ACCURACY);
        EXPECT_NEAR(Get_Conversion_Kick_Chance(game, SNAP_HOME, game->on_field[1][1]), c.chance, 1e-12) << c.rule;
        Run_Conversion_Kick(game);
        EXPECT_EQ(game->to_goal, c.line);
    }
}

// Every place of the kicking unit holds roster slot 0: the tackler cannot be drawn
// anybody else, and the kick still ends.
TEST(KickingPlay, KickoffWithOneManUnit) {
    GAME_STRUCTURE* game = Kick_Snap(DOWN_KICKOFF, 65, 0);
    for (INDEX& slot : game->on_field[1])
        slot = 0;
    Plant({0, 0, 0, 0, 0, TOP_DRAW});  // a 50-yard kick, a short return, no breakaway
    Run_Kickoff(game);
    EXPECT_EQ(Get_Current_Play_Result(game), RESULT_KICKOFF_RETURNED);
    EXPECT_EQ(game->offense, SNAP_VISITOR);
}
