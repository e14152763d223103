// Card ratings: the floor value of each position in the stored rating range, the value of
// a strong passer and a strong runner, the grade's thresholds, slot-0 rule and caps, the
// statistics reader's codes 400..412, ratings too large for the sums, and the helmet path.
#include <gtest/gtest.h>

#include "engine/team_table.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/team.h"
#include "reports/card_ratings.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
// Writes the ratings from RATING_ACCURACY up to the last one; a rating with a lower index would
// keep what Put_Player left in it.
void Set_All_Ratings(int team, int slot, float value) {
    for (int n = RATING_ACCURACY; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), value, n);
}
}  // namespace

TEST(CardRatings, EachPositionsFloorInTheStoredRange) {
    Set_Up_Player_League(1);
    // Indexed by position number, so the order of the entries must follow the POS_ constants from
    // POS_QB to POS_P. A position added or moved there shifts every floor behind it.
    const int floor[NUMBER_OF_POSITIONS] = {721, 1600, 1600, 1600, 1121, 1024, 1024, 1024,
                                            536, 536,  536,  543,  543,  1600, 1600};
    // One expected value per position serves all three ratings: from 20 to 120 the rating does not
    // move the card value off its floor.
    for (float rating : {20.0f, 60.0f, 120.0f}) {
        for (int position = POS_QB; position <= POS_P; ++position) {
            // Both slots must show the same value; only the grade depends on whether the player
            // stands in slot 0.
            for (int slot : {0, 1}) {
                Put_Player(0, slot, 1 + slot, position);
                Set_All_Ratings(0, slot, rating);
                EXPECT_EQ(Get_Player_Card_Value(0, static_cast<INDEX>(slot)), floor[position])
                    << position << " " << rating;
                // At the floor value a grade comes from the slot alone: 2 in slot 0, 0 in slot 1.
                // Kickers and punters get 0 in slot 0 too.
                int grade = slot == 0 && position != POS_K && position != POS_P ? 2 : 0;
                EXPECT_EQ(Get_Player_Card_Grade(0, static_cast<INDEX>(slot)), grade) << position << " " << slot;
            }
        }
    }
}

TEST(CardRatings, AttributesOfEachGroup) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, POS_QB);
    Put_Player(0, 1, 2, POS_TE);
    Put_Player(0, 2, 3, POS_G);
    Put_Player(0, 3, 4, POS_CB);
    // All four players receive identical ratings, so any difference between their attributes comes
    // from the position.
    for (int slot = 0; slot < 4; ++slot) {
        TNUM t = 0;
        INDEX s = static_cast<INDEX>(slot);
        Set_Player_Rating(t, s, 80.0f, RATING_SPEED);
        Set_Player_Rating(t, s, 70.0f, RATING_QUICKNESS);
        Set_Player_Rating(t, s, 90.0f, RATING_POWER);
        Set_Player_Rating(t, s, 45.0f, RATING_VISION);
        Set_Player_Rating(t, s, 77.0f, RATING_ACCURACY);
        Set_Player_Rating(t, s, 50.0f, RATING_CONTROL);
        Set_Player_Rating(t, s, 40.0f, RATING_PASS_BLOCKING);
        Set_Player_Rating(t, s, 66.0f, RATING_RECEIVING);
        Set_Player_Rating(t, s, 55.0f, RATING_RED_ZONE);
        Set_Player_Rating(t, s, 99.0f, RATING_TACKLING);
    }
    struct Case {
        int slot, code, value;
    };
    // Fractions are cut off, not rounded: 90 / 3.8 = 23.68 gives 23, and 7.7 + 5 + 5 + 4 = 21.7
    // gives 21. Tackling of 89 is nine tenths of 99, 89.1, cut the same way. Code 399 lies just
    // below the card codes and yields 0; CARD_SALARY yields 0 here because the grade has a
    // function of its own.
    const Case cases[] = {
        {0, CARD_RUSHING, 67},   {1, CARD_RUSHING, 37},   {2, CARD_RUSHING, 22},  // 67.5 - 30, 67.5 / 3
        {0, CARD_GOAL_LINE, 90}, {1, CARD_GOAL_LINE, 45}, {2, CARD_GOAL_LINE, 23},  // 90 / 3.8
        {0, CARD_PASSING, 77},   {1, CARD_PASSING, 21},   {0, CARD_RECEIVING, 21},  // 7.7 + 5 + 5 + 4
        {1, CARD_RECEIVING, 66}, {1, CARD_RED_ZONE, 55},  {3, CARD_RED_ZONE, 26},   // 11 + 7 + 8
        {3, CARD_TACKLING, 89},  {3, CARD_PASS_BLOCKING, 40}, {3, 399, 0},          {3, CARD_SALARY, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Player_Card_Attribute(0, static_cast<INDEX>(c.slot), c.code), c.value) << c.slot << " " << c.code;
    EXPECT_STREQ(Get_Card_Stat_Name(CARD_RED_ZONE), "Red Zone");
    EXPECT_STREQ(Get_Card_Stat_Short_Name(CARD_TACKLING), "tack");
    EXPECT_STREQ(Get_Card_Stat_Short_Name(CARD_VALUE), "--");
}

TEST(CardRatings, StrongPlayersValuesAndGrades) {
    Set_Up_Player_League(1);
    Put_Player(0, 1, 1, POS_QB);
    // Slot 1 keeps the slot-0 minimum out of the result: 1041 is above the quarterback's floor of
    // 721 but still earns grade 0.
    Set_Player_Rating(0, 1, 700.0f, RATING_ACCURACY);
    EXPECT_EQ(Get_Player_Card_Value(0, 1), 1041);
    EXPECT_EQ(Get_Player_Card_Grade(0, 1), 0);
    Put_Player(0, 2, 2, POS_RB);
    Set_Player_Rating(0, 2, 2000.0f, RATING_POWER);
    EXPECT_EQ(Get_Player_Card_Value(0, 2), 337307);
    EXPECT_EQ(Get_Player_Card_Grade(0, 2), 15);  // past every threshold: the running back's cap
    // A passer climbing through his thresholds.
    struct Case {
        float accuracy;
        int value, grade;
    };
    // Only the accuracy changes from step to step, so each grade follows from the value beside it.
    // The last step reaches 20, past the 15 at which the running back stopped: the cap belongs to
    // the position.
    for (const Case& c : {Case{780.0f, 2149, 3}, Case{820.0f, 4398, 5}, Case{890.0f, 8817, 10},
                          Case{950.0f, 13510, 15}, Case{1000.0f, 18207, 20}}) {
        Set_Player_Rating(0, 1, c.accuracy, RATING_ACCURACY);
        EXPECT_EQ(Get_Player_Card_Value(0, 1), c.value) << c.accuracy;
        EXPECT_EQ(Get_Player_Card_Grade(0, 1), c.grade) << c.accuracy;
    }
    // A kicker's grade is always 0; so is that of a position outside the table.
    Put_Player(0, 0, 3, POS_K);
    // Even ratings of 3000 in slot 0 leave the kicker at 0, so neither the value nor the slot
    // lifts him.
    Set_All_Ratings(0, 0, 3000.0f);
    EXPECT_EQ(Get_Player_Card_Grade(0, 0), 0);
}

TEST(CardRatings, RatingsTooLargeForTheSumsAreHeld) {
    Set_Up_Player_League(1);
    for (int position : {POS_QB, POS_WR, POS_C, POS_LB, POS_S}) {
        Put_Player(0, 0, 1, position);
        // Close to the largest float, about 3.4e38, so adding two such ratings already overflows.
        // The value has to be held at the largest 32-bit int, since converting a larger float to
        // int is undefined in C++.
        Set_All_Ratings(0, 0, 3.0e38f);
        EXPECT_EQ(Get_Player_Card_Value(0, 0), 2147483647) << position;
        // Only a lower bound, because the positions have different caps.
        EXPECT_GE(Get_Player_Card_Grade(0, 0), 12) << position;
    }
}

TEST(CardRatings, StatisticsReaderServesCodes400To412) {
    // Set up ahead of the reads, so that the check on the last line covers whatever they log.
    Logged_Lines log;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, POS_DE);
    Set_Player_Rating(0, 0, 900.0f, RATING_PASS_RUSH);
    Put_Player(0, 1, 2, POS_TE);
    Set_Player_Rating(0, 1, 650.0f, RATING_RECEIVING);
    for (int slot : {0, 1}) {
        INDEX s = static_cast<INDEX>(slot);
        // Card codes have no season of their own: the current, career and projection rows must all
        // give the same number.
        for (int row : {SEASON_CURRENT, SEASON_CAREER, SEASON_PROJECTION}) {
            // Counts through the codes, which therefore have to stay consecutive from
            // CARD_PASS_BLOCKING to CARD_TACKLING.
            for (int code = CARD_PASS_BLOCKING; code <= CARD_TACKLING; ++code)
                EXPECT_EQ(Get_Player_Stat(0, s, row, code), Get_Player_Card_Attribute(0, s, code)) << code;
            // The salary code returns the grade, and the value code below returns the full card
            // value.
            EXPECT_EQ(Get_Player_Stat(0, s, row, CARD_SALARY), Get_Player_Card_Grade(0, s));
            EXPECT_EQ(Get_Player_Stat(0, s, row, CARD_VALUE), Get_Player_Card_Value(0, s));
        }
    }
    // Fixed numbers, so the reader is not merely compared with the functions it calls: 900 x 0.9 =
    // 810.
    EXPECT_EQ(Get_Player_Stat(0, 0, 0, CARD_PASS_RUSH), 810);
    EXPECT_GT(Get_Player_Stat(0, 1, 0, CARD_VALUE), 1600);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(CardRatings, HelmetOfAFormerFranchise) {
    Set_Up_Player_League(1);
    // The abbreviation stays BAL throughout; the year alone moves the helmet from 13 in 1980 to 2
    // in 1984. A last argument of 1 picks the "a" picture of the same helmet.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1980);
    Set_Team_String("BAL", 0, TEAM_ABBREVIATION);
    char path[TEAM_HELMET_PATH_SIZE];
    Get_Team_Helmet_Image_Path(path, 0, 0);
    EXPECT_STREQ(path, "Ridoziza//Helmets//Helmet-13.png");
    Get_Team_Helmet_Image_Path(path, 0, 1);
    EXPECT_STREQ(path, "Ridoziza//Helmets//Helmet-13a.png");
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1984);
    Get_Team_Helmet_Image_Path(path, 0, 0);
    EXPECT_STREQ(path, "Ridoziza//Helmets//Helmet-2.png");
}
