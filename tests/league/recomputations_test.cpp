// League-wide recomputations: the ratings recentered on the league's targets, the players
// they are measured on, and the bounds every player's ratings are brought back within.
#include <gtest/gtest.h>

#include "frontoffice/depth_chart.h"
#include "league/player.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/structure.h"
#include "tools/fixture_league.h"

namespace {
// Sets a rating of every player of the league teams and the free agents, alternating
// between two values in roster order.
void Alternate_Rating(int rating, float low, float high) {
    bool next_low = true;
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            if (Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot))) {
                Set_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), next_low ? low : high, rating);
                next_low = !next_low;
            }
}
}  // namespace

TEST(RatingRecentering, RatingsAndThePositionsTheyCountFor) {
    struct Case {
        int position, rating;
        bool applies;
    } cases[] = {
        {4, RATING_RECEIVING, true},     {3, RATING_RECEIVING, false},   {12, RATING_SPEED, true},
        {13, RATING_HEALTH, true},       {0, RATING_ACCURACY, true},     {1, RATING_ACCURACY, false},
        {2, RATING_POWER, true},         {11, RATING_POWER, false},      {11, RATING_KICK_RETURNS, true},
        {12, RATING_PUNT_RETURNS, true}, {10, RATING_KICK_RETURNS, false}, {7, RATING_DISCIPLINE, true},
        {8, RATING_PASS_BLOCKING, false}, {12, RATING_TACKLING, true},   {14, RATING_FG_ACCURACY, true},
        {0, RATING_PUNT_DISTANCE, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rating_Applies_To_Position(c.position, c.rating), c.applies) << c.position << "/" << c.rating;
}

// The Speed of a league averaging 65, 5 either side, moves to a mean of 70 and a spread of
// 10; Health and Durability are never moved.
TEST(RatingRecentering, MeanAndSpreadReachTheTargets) {
    Fixture_Options options;
    options.teams = 8;
    Build_Fixture_League(options);
    Auto_Set_All_Depth_Charts(1);
    Alternate_Rating(RATING_SPEED, 60.0f, 70.0f);
    Alternate_Rating(RATING_HEALTH, 50.0f, 60.0f);
    EXPECT_NEAR(Get_League_Rating_Mean(RATING_SPEED), 65.0f, 0.5f);
    EXPECT_NEAR(Get_League_Rating_Deviation(RATING_SPEED), 5.0f, 0.05f);
    float health = Get_Player_Rating(3, 0, RATING_HEALTH);
    Recenter_League_Ratings();
    EXPECT_NEAR(Get_League_Rating_Mean(RATING_SPEED), 70.0f, 0.01f);
    EXPECT_NEAR(Get_League_Rating_Deviation(RATING_SPEED), 10.0f, 0.01f);
    EXPECT_NEAR(Get_League_Rating_Mean(RATING_PASS_BLOCKING), 78.0f, 0.01f);
    EXPECT_NEAR(Get_League_Rating_Deviation(RATING_RUN_DEFENSE), 11.5f, 0.01f);
    EXPECT_EQ(Get_Player_Rating(3, 0, RATING_HEALTH), health);
}

// The draft pool is neither measured nor moved, only bounded; a rating reads as at least
// 20, so nothing below is left to bound.
TEST(RatingRecentering, BoundsOfEveryPlayersRatings) {
    Fixture_Options options;
    options.teams = 4;
    Build_Fixture_League(options);
    struct Case {
        float before, after;
    } cases[] = {{120.0f, 99.0f}, {97.0f, 96.0f}, {95.0f, 95.0f}, {5.0f, 20.0f}, {2000.0f, 60.0f}, {-150.0f, 20.0f}};
    const TNUM pool = FIRST_DRAFT_POOL_TEAM;
    int slot = 0;
    for (const Case& c : cases)
        Set_Player_Rating(pool, static_cast<INDEX>(slot++), c.before, RATING_VISION);
    Recenter_League_Ratings();
    slot = 0;
    for (const Case& c : cases)
        EXPECT_EQ(Get_Player_Rating(pool, static_cast<INDEX>(slot++), RATING_VISION), c.after) << c.before;
}
