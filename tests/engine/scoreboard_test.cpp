// Scoreboard arithmetic: the points of each result, quarter scores by the snap clock
// (tries on a quarter's last second belong to it), and the game title.
#include <gtest/gtest.h>

#include <string>

#include "engine/scoreboard.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
GAME_PLAY Scoring_Play(int clock, int home_had_ball, int result) {
    GAME_PLAY play{};
    play.clock = static_cast<int16_t>(clock);
    play.result_word = (home_had_ball ? 1u << 24 : 0u) | static_cast<uint32_t>(result) << 25;
    return play;
}
}  // namespace

TEST(Scoreboard, PointsOfEachResult) {
    struct Case {
        int home_had_ball, result, visitor, home;
    } cases[] = {
        {0, 6, 6, 0},  {1, 12, 0, 6}, {0, 7, 0, 6},  {1, 14, 6, 0}, {0, 19, 0, 6}, {1, 23, 6, 0},
        {0, 8, 0, 2},  {1, 8, 2, 0},  {0, 29, 2, 0}, {1, 15, 0, 3}, {0, 27, 1, 0},
        {0, 30, 0, 0}, {0, 28, 0, 0}, {1, 16, 0, 0}, {0, 1, 0, 0},  {1, 31, 0, 0},
    };
    for (const Case& c : cases) {
        int points[2] = {10, 20};
        Add_Play_Result_Points(c.home_had_ball, c.result, points);
        EXPECT_EQ(points[0], 10 + c.visitor) << c.result << " home ball " << c.home_had_ball;
        EXPECT_EQ(points[1], 20 + c.home) << c.result << " home ball " << c.home_had_ball;
    }
}

TEST(Scoreboard, QuarterScoresFollowTheSnapClock) {
    GAME_STRUCTURE game{};
    int n = 0;
    game.plays[n++] = Scoring_Play(880, 0, 6);   // touchdown late in the first quarter
    game.plays[n++] = Scoring_Play(900, 0, 27);  // its try, snapped at 900: still the first
    game.plays[n++] = Scoring_Play(900, 1, 15);  // a field goal snapped at 900: the second
    game.plays[n++] = Scoring_Play(2699, 1, 8);  // a safety on the home side: visitor's points
    game.plays[n++] = Scoring_Play(3650, 1, 12); // overtime
    game.play_count = static_cast<int16_t>(n);
    struct Case {
        int elapsed, period, visitor, home;
    } cases[] = {
        {3700, 0, 7, 0}, {3700, 1, 0, 3}, {3700, 2, 2, 0}, {3700, 3, 0, 0}, {3700, 4, 0, 6},
        // Without overtime a late snap counts in the fourth quarter.
        {3600, 3, 0, 6}, {3600, 4, 0, 0},
    };
    for (const Case& c : cases) {
        game.elapsed = static_cast<int16_t>(c.elapsed);
        EXPECT_EQ(Get_Quarter_Score(&game, c.period, 0), c.visitor) << c.elapsed << " period " << c.period;
        EXPECT_EQ(Get_Quarter_Score(&game, c.period, 1), c.home) << c.elapsed << " period " << c.period;
    }
}

TEST(Scoreboard, GameTitles) {
    Logged_Lines log;
    Set_Up_Player_League(8);
    for (int value = 1; value <= 4; ++value)
        Set_Season_Calendar_Value(value, 17 + value);
    Set_League_Abbreviation(0, "Eastern");
    Set_League_Abbreviation(1, "Western");
    GAME_STRUCTURE game{};
    game.home = 5;  // division 4: the second conference
    char title[TEXT_BUFFER_SIZE];
    game.week = 3;
    Get_Game_Title(&game, title);
    EXPECT_STREQ(title, "Week 4");
    game.week = 19;
    Get_Game_Title(&game, title);
    EXPECT_STREQ(title, "Western Title Game");
    game.home = 2;
    Get_Game_Title(&game, title);
    EXPECT_STREQ(title, "Eastern Title Game");
    EXPECT_TRUE(log.Errors().empty());
    game.home = 36;
    Get_Game_Title(&game, title);
    EXPECT_STREQ(title, " Title Game");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Invalid Get_League_Name(-1) call.");
    // A home club erased since the final: the visitor's conference is the game's.
    game.home = ERASED_TEAM;
    game.visitor = 5;
    Get_Game_Title(&game, title);
    EXPECT_STREQ(title, "Western Title Game");
    EXPECT_EQ(log.Errors().size(), 1u);
}
