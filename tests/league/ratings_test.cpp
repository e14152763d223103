// Player ratings: the reader's repairs, the writer's checks, the composites, the
// position overall with its worked examples, scaling to a target and the load-time fill.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/ratings.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {

// Goes through the checked writer and covers the stored ratings only; the composites have no slot
// of their own and are worked out when read.
void Set_All_Ratings(int team, int slot, float value) {
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), value, n);
}

// Looks into the record directly because Get_Player_Rating repairs what it reads. Only this way
// can a test tell a stored repair from one made just in the answer. It is fixed to team 0, slot 0.
float Stored(int n) {
    return Get_Player_Record(0, 0)->ratings[n];
}

} // namespace

TEST(PlayerRatings, ReaderRepairsAndStoresMissingAndLowValues) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    // NaN marks a missing rating. It is written past the setter, and the reader must be called
    // before Stored, since the reading itself is what puts the default in the record.
    Get_Player_Record(0, 0)->ratings[RATING_SPEED] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Get_Player_Rating(0, 0, RATING_SPEED), 70.0f);
    EXPECT_EQ(Stored(RATING_SPEED), 70.0f);
    Get_Player_Record(0, 0)->ratings[RATING_PASS_BLOCKING] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Get_Player_Rating(0, 0, RATING_PASS_BLOCKING), 78.0f);
    // Low values are lifted to the floor of 20 rather than replaced by the default of 70, and the
    // lifted value is stored as well.
    Get_Player_Record(0, 0)->ratings[RATING_SPEED] = 12.0f;
    EXPECT_EQ(Get_Player_Rating(0, 0, RATING_SPEED), 20.0f);
    EXPECT_EQ(Stored(RATING_SPEED), 20.0f);

    // Health above 120 reads the statistics estimate; the stored value stays.
    Set_Player_Rating(0, 0, 130.0f, RATING_HEALTH);
    // Only inequality is tested, as the estimate depends on his statistics. The limit is
    // exclusive: 120 itself is returned unchanged, even though it is above 99.
    EXPECT_NE(Get_Player_Rating(0, 0, RATING_HEALTH), 130.0f);
    EXPECT_EQ(Stored(RATING_HEALTH), 130.0f);
    Set_Player_Rating(0, 0, 120.0f, RATING_HEALTH);
    EXPECT_EQ(Get_Player_Rating(0, 0, RATING_HEALTH), 120.0f);

    // A negative rating number, slot 100 and team 41 all answer 20 without logging. Only a number
    // past the last known rating logs and answers 0, so the empty-log check has to come before
    // that call.
    EXPECT_EQ(Get_Player_Rating(0, 0, -1), 20.0f);
    EXPECT_EQ(Get_Player_Rating(0, 100, 3), 20.0f);
    EXPECT_EQ(Get_Player_Rating(41, 0, 3), 20.0f);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(Get_Player_Rating(0, 0, 31), 0.0f);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unrecognized nRating in Get_Player_Rating(0,0,[31])"});
}

TEST(PlayerRatings, WriterChecks) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    // The two range checks act differently: a value out of bounds is logged but still written,
    // while a rating number out of bounds is logged and dropped, since writing it would overwrite
    // the neighbouring field.
    Set_Player_Rating(0, 0, 1500.0f, RATING_POWER);
    EXPECT_EQ(Stored(RATING_POWER), 1500.0f) << "kept all the same";
    char college_before = Get_Player_Record(0, 0)->college[0];
    Set_Player_Rating(0, 0, 50.0f, 27);  // past the ratings lies the college
    EXPECT_EQ(Get_Player_Record(0, 0)->college[0], college_before);
    // A bad team is ignored silently, which is why the expected log holds two lines for three bad
    // calls.
    Set_Player_Rating(41, 0, 50.0f, 1);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"fValue out of bounds in Set_Player_Rating(0,0,8,[1500.000000])",
                                                       "nRating out of bounds in Set_Player_Rating(0,0,[27])"}));
}

TEST(PlayerRatings, DefaultsAndCategories) {
    // The cases sit at the edges where a default or a category changes. Rating 6 shows that the
    // two are separate: it stays in category 4 with rating 5, but its default drops from 75 to 70.
    // Category -1 means none.
    struct Case {
        int rating;
        float value;
        int category;
    } cases[] = {
        {0, 70, -1}, {1, 70, -1}, {2, 75, 4},  {5, 75, 4},  {6, 70, 4},  {7, 70, -1}, {8, 70, 0},
        {14, 70, 0}, {15, 78, 1}, {17, 78, 1}, {18, 70, 2}, {22, 70, 2}, {23, 75, 3}, {26, 75, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get_Default_Player_Rating(c.rating), c.value) << c.rating;
        EXPECT_EQ(Get_Rating_Category(c.rating), c.category) << c.rating;
    }
}

TEST(PlayerRatings, Composites) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 1);
    // From a flat 60 each change shows its weight: speed 20 higher adds 4 to the ball carrier and
    // 2 to the receiver. The blocker is the mean of 50 and 60, and the passer stays at 60 despite
    // the mobility of 90.
    Set_All_Ratings(0, 0, 60.0f);
    Set_Player_Rating(0, 0, 80.0f, RATING_SPEED);
    Set_Player_Rating(0, 0, 90.0f, RATING_MOBILITY);
    Set_Player_Rating(0, 0, 50.0f, RATING_RUN_BLOCKING);
    EXPECT_NEAR(Get_Player_Rating(0, 0, RATING_BALL_CARRIER), 64.0f, 1e-4);
    EXPECT_NEAR(Get_Player_Rating(0, 0, RATING_RECEIVER), 62.0f, 1e-4);
    EXPECT_NEAR(Get_Player_Rating(0, 0, RATING_PASSER), 60.0f, 1e-4);
    EXPECT_NEAR(Get_Player_Rating(0, 0, RATING_BLOCKER), 55.0f, 1e-4);
    // Only the position changes, the ratings stand. The new 77 is midway between the former 64 and
    // his mobility of 90.
    Set_Player_Vital_Stat(0, 0, VITAL_POSITION, 0);
    EXPECT_NEAR(Get_Player_Rating(0, 0, RATING_BALL_CARRIER), 77.0f, 1e-4) << "a quarterback adds his mobility";
}

TEST(PlayerRatings, PositionOverallWorkedExamples) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    // A raw overall below 70 or above 90 is moved halfway back to that limit, once only: 45
    // becomes 57.5 and is not pulled again although it is still under 70.
    struct Case {
        int position;
        float every_rating;
        int expanded;
        float overall;
    } cases[] = {
        {0, 70, 0, 71.2f},    // 1.26 x 70 - 17, inside the band: unchanged
        {0, 99, 0, 98.87f},   // raw 107.74 pulled to (107.74 + 90) / 2
        {8, 70, 8, 73.144f},  // (1.07 x 4900 + 3900) / 125
        {13, 70, 13, 68.0f},  // raw 1.1 x 70 - 11 = 66 pulled up to (66 + 70) / 2
        {14, 50, 14, 57.5f},  // raw 45 pulled up once, to (45 + 70) / 2
        {5, 70, 5, 71.89f},   // 0.96 x 70 + 0.067 x 70
        {3, 70, 3, 78.4f},    // the tight end's weights add up to 1.12
        {15, 70, 0, 0.0f},    // no such position
    };
    for (const Case& c : cases) {
        Set_All_Ratings(0, 0, c.every_rating);
        // The expanded position is part of the input, because the long-snapper slot changes the
        // result. The position being rated is passed separately, so one player serves for all the
        // cases.
        Get_Player_Record(0, 0)->expanded_position = static_cast<uint8_t>(c.expanded);
        EXPECT_NEAR(Get_Position_Overall_Rating(0, 0, c.position), c.overall, 2e-3)
            << "position " << c.position << " all " << c.every_rating;
    }
    // A missing or low rating is repaired, and stored, before it counts.
    Set_All_Ratings(0, 0, 70);
    Get_Player_Record(0, 0)->expanded_position = 0;
    Get_Player_Record(0, 0)->ratings[RATING_ACCURACY] = std::numeric_limits<float>::quiet_NaN();
    Get_Player_Record(0, 0)->ratings[RATING_CONTROL] = 5.0f;
    // The missing accuracy becomes 75, 5 above the flat 70, and the control of 5 becomes 20, 50
    // below it. With a weight of 0.39 each, 71.2 + 1.95 - 19.5 = 53.65, which is then pulled up to
    // 61.825.
    EXPECT_NEAR(Get_Position_Overall_Rating(0, 0, 0), (71.2f + 0.39f * 5 - 0.39f * 50 + 70) / 2, 2e-3);
    EXPECT_EQ(Get_Player_Record(0, 0)->ratings[RATING_ACCURACY], 75.0f);
    EXPECT_EQ(Get_Player_Record(0, 0)->ratings[RATING_CONTROL], 20.0f);
    // No record: every rating reads 20.
    EXPECT_NEAR(Get_Position_Overall_Rating(60, 0, 0), (1.26f * 20 - 17 + 70) / 2, 2e-3);
}

TEST(PlayerRatings, ExpandedPositionAndFullbackRules) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 7);
    // A center of raw overall 90 playing the long-snapper slot: (90 + 150) / 3.
    Set_All_Ratings(0, 0, 20.0f);
    Set_Player_Rating(0, 0, 90.0f / 0.96f, RATING_PASS_BLOCKING);
    Set_Player_Rating(0, 0, 90.0f / 0.96f, RATING_RUN_BLOCKING);
    Set_Player_Rating(0, 0, 0.0f, RATING_DISCIPLINE);  // read as 20
    // The blocking ratings give 90 and discipline, read as 20, adds 1.34, so raw is 91.34 and the
    // result about 80.45. Raw enters the snapper formula directly: pulling it towards 90 first
    // would give about 80.22 and fail the tolerance.
    float raw = 0.48f * (90.0f / 0.96f) * 2.0f + 0.067f * 20.0f;
    Get_Player_Record(0, 0)->expanded_position = 25;
    EXPECT_NEAR(Get_Position_Overall_Rating(0, 0, 7), (raw + 150.0f) / 3.0f, 1e-3);

    // A fullback built like a halfback reads his running-back overall.
    Put_Player(0, 1, 2, 2);
    Set_All_Ratings(0, 1, 80.0f);
    Set_Player_Rating(0, 1, 20.0f, RATING_PASS_BLOCKING);
    Set_Player_Rating(0, 1, 20.0f, RATING_RUN_BLOCKING);
    // Asking for position 1 gives the plain running-back formula for the same man. His own
    // position 2 must return that figure too, and so must Compute_Player_Overall_Rating, which
    // takes no position argument.
    float as_back = Get_Position_Overall_Rating(0, 1, 1);
    EXPECT_NEAR(as_back, 81.6f, 1e-3) << "his fullback formula gives only 51.2";
    EXPECT_NEAR(Get_Position_Overall_Rating(0, 1, 2), as_back, 1e-4);
    EXPECT_NEAR(Compute_Player_Overall_Rating(0, 1), as_back, 1e-4);
}

TEST(PlayerRatings, ScalingToATarget) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    Set_All_Ratings(0, 0, 70.0f);
    // A receiver's overall does not read his kicking, so clamping it changes nothing else.
    Set_Player_Rating(0, 0, 150.0f, RATING_FG_ACCURACY);
    Set_Player_Overall_Rating(0, 0, 96.0f);
    EXPECT_EQ(Stored(RATING_FG_ACCURACY), 150.0f) << "a target above 95 does nothing";
    Set_Player_Overall_Rating(0, 0, 49.0f);
    EXPECT_EQ(Stored(RATING_FG_ACCURACY), 150.0f) << "nor one below 50";

    // With the target equal to the present overall there is nothing to scale, yet the clamp still
    // runs: the marker falls to 99 while receiving stays at exactly 70.
    float current = Get_Player_Overall_Rating(0, 0);
    Set_Player_Overall_Rating(0, 0, current);
    EXPECT_EQ(Stored(RATING_FG_ACCURACY), 99.0f) << "one pass that only clamps";
    EXPECT_EQ(Stored(RATING_RECEIVING), 70.0f);

    Set_All_Ratings(0, 0, 70.0f);
    Set_Player_Overall_Rating(0, 0, 80.0f);
    // Scaling only has to come within half a point of the target. Speed is checked afterwards
    // because the gain must come from the other ratings.
    EXPECT_NEAR(Get_Player_Overall_Rating(0, 0), 80.0f, 0.5f);
    EXPECT_EQ(Stored(RATING_SPEED), 70.0f) << "speed is never scaled";
}

TEST(PlayerRatings, LoadTimeFillOfBlockingAndReturns) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    Set_All_Ratings(0, 0, 60.0f);
    Set_Player_Rating(0, 0, 80.0f, RATING_SPEED);
    Set_Player_Rating(0, 0, 70.0f, RATING_POWER);
    Set_Player_Rating(0, 0, 64.0f, RATING_QUICKNESS);
    // Both 0 and 10 count as missing for blocking, so each is rebuilt from the ratings set above.
    // Speed lowers the result and power raises it: 68 - 40 + 35 = 63 for the run and 60 - 80 + 70
    // = 50 for the pass.
    Set_Player_Rating(0, 0, 0.0f, RATING_RUN_BLOCKING);
    Set_Player_Rating(0, 0, 10.0f, RATING_PASS_BLOCKING);
    // The return grades are tested from the high end: 97 is rejected and rebuilt as 16 + 50 + 8 =
    // 74, while 95 passes as a real grade.
    Set_Player_Rating(0, 0, 97.0f, RATING_KICK_RETURNS);
    Set_Player_Rating(0, 0, 95.0f, RATING_PUNT_RETURNS);
    // Written directly and later checked with Stored, because one call of the reader would lift
    // the 5 to 20 and hide whether the fill had touched it.
    Get_Player_Record(0, 0)->ratings[RATING_DISCIPLINE] = 5.0f;
    Fill_Missing_Player_Ratings();
    EXPECT_EQ(Stored(RATING_RUN_BLOCKING), 68.0f - 40.0f + 35.0f);
    EXPECT_EQ(Stored(RATING_PASS_BLOCKING), 60.0f - 80.0f + 70.0f);
    EXPECT_EQ(Stored(RATING_KICK_RETURNS), 16.0f + 50.0f + 8.0f);
    EXPECT_EQ(Stored(RATING_PUNT_RETURNS), 95.0f) << "95 is kept";
    EXPECT_EQ(Stored(RATING_DISCIPLINE), 5.0f) << "only the six ratings of the pass";
}
