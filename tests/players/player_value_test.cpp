// Aging and player value: the rating value curve with its position factors, the yearly
// development step and its regression of high ratings, potential, statistics worth and
// the value of a player with his decline past the position's age.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "players/aging.h"
#include "players/player_value.h"
#include "tests/support/test_players.h"

namespace {

// Born on 1 January, so the player is this old all through the 2020 season.
void Set_Age(int team, int slot, int age) {
    Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_BIRTH_DATE,
                          (2020 - age) * 10000 + 101);
}

void Set_Growth(int team, int slot, int peak, int decline, int growth = 100, int decline_rate = 100) {
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    Set_Player_Vital_Stat(t, s, VITAL_GROWTH_END_AGE, peak);
    Set_Player_Vital_Stat(t, s, VITAL_DECLINE_START_AGE, decline);
    Set_Player_Vital_Stat(t, s, VITAL_GROWTH_RATE, growth);
    Set_Player_Vital_Stat(t, s, VITAL_DECLINE_RATE, decline_rate);
}

float Rating(int team, int slot, int rating) {
    return Get_Player_Record(static_cast<TNUM>(team), static_cast<INDEX>(slot))->ratings[rating];
}

}  // namespace

TEST(RatingValue, CurveSamplesAndPositionFactors) {
    Set_Up_Player_League(1);
    // Without a valid player the bare curve: 70 is 681.25 before the truncation.
    struct Case {
        float overall;
        int value;
    } curve[] = {{40, 0}, {50, 0}, {55, 25}, {60, 100}, {65, 225}, {69.9f, 651}, {70, 681},
                 {80, 3681}, {90, 9681}, {99, 17646}};
    for (const Case& c : curve)
        EXPECT_EQ(Get_Rating_Value(FREE_AGENT_TEAM, 0, c.overall), c.value) << c.overall;

    struct Position_Case {
        int position;
        float overall;
        int value;
    } positions[] = {{13, 90, 3388}, {0, 90, 19362}, {14, 70, 115}, {7, 80, 3975}};
    for (const Position_Case& c : positions) {
        Put_Player(0, 0, 1, c.position);
        EXPECT_EQ(Get_Rating_Value(0, 0, c.overall), c.value) << c.position;
    }
}

TEST(RatingValue, RunningBacksLoseWorthFrom1996) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 1);
    struct Case {
        int year, value;
    } cases[] = {{1995, 10649}, {1996, 6602}, {2010, 9584}, {2015, 10649}, {2030, 10649}};
    for (const Case& c : cases) {
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, c.year);
        EXPECT_EQ(Get_Rating_Value(0, 0, 90), c.value) << c.year;
    }
}

TEST(Aging, ModifyRaisesOwnRatingsTowardTheTopAndScalesCuts) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 1);  // running back: his group is 0 (ratings 8..14)
    Set_Player_Rating(0, 0, 99.0f, RATING_POWER);
    Set_Player_Rating(0, 0, 70.0f, RATING_VISION);
    Modify_Player_Ratings(0, 0, 0.02f, true);
    EXPECT_FLOAT_EQ(Rating(0, 0, RATING_VISION), 71.4f) << "own at 70: + 1.4";
    EXPECT_NEAR(Rating(0, 0, RATING_HANDS), 61.8828f, 1e-3) << "own at 60: + 1.4 x 39/29";
    EXPECT_FLOAT_EQ(Rating(0, 0, RATING_POWER), 99.0f) << "own at the top gains nothing";
    EXPECT_FLOAT_EQ(Rating(0, 0, RATING_ACCURACY), 61.4f) << "outside his group: + 1.4";
    EXPECT_FLOAT_EQ(Rating(0, 0, RATING_RECEIVING), 61.4f) << "receiving is a wide receiver's own only";
    EXPECT_FLOAT_EQ(Rating(0, 0, RATING_SPEED), 60.0f) << "the factors leave speed out of a raise";

    Put_Player(0, 1, 2, 11);  // cornerback: returns are his own
    Modify_Player_Ratings(0, 1, 0.02f, false);
    EXPECT_NEAR(Rating(0, 1, RATING_KICK_RETURNS), 61.8828f, 1e-3);
    EXPECT_NEAR(Rating(0, 1, RATING_SPEED), 61.8828f, 1e-3) << "without the factors speed gains too";

    Put_Player(0, 2, 3, 4);
    Modify_Player_Ratings(0, 2, -0.1f, true);
    EXPECT_FLOAT_EQ(Rating(0, 2, RATING_HEALTH), 48.0f) << "factor 2.0";
    EXPECT_FLOAT_EQ(Rating(0, 2, RATING_VISION), 58.8f) << "factor 0.2";
    Modify_Player_Ratings(0, 2, -0.1f, false);
    EXPECT_FLOAT_EQ(Rating(0, 2, RATING_VISION), 52.92f);
}

TEST(Aging, DeclineAgesAndYearlyChange) {
    Set_Up_Player_League(1);
    struct Decline_Case {
        int position, year, age;
    } declines[] = {{0, 2020, 35}, {0, 1949, 32}, {0, 1990, 34}, {-3, 2020, 35}, {1, 2020, 27}, {14, 2020, 35},
                    {40, 2020, 35}};
    for (const Decline_Case& c : declines) {
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, c.year);
        EXPECT_EQ(Get_Position_Decline_Age(c.position), c.age) << c.position << " " << c.year;
    }
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
    Put_Player(0, 0, 1, 1);
    // A running back declines from 27; with his own decline age 28 the middle is 27.
    struct Change_Case {
        int age, peak, decline, growth, decline_rate, aging;
        float change;
    } changes[] = {
        {22, 25, 28, 100, 100, 0, 2.0f},  {22, 25, 28, 62, 100, 0, 1.24f},  {27, 25, 28, 100, 100, 0, 0.0f},
        {29, 25, 28, 100, 100, 0, -2.0f}, {31, 25, 28, 100, 100, 0, -4.0f}, {31, 25, 28, 100, 250, 0, -1.6f},
        {31, 25, 28, 100, 100, 50, -6.0f}, {29, 25, 28, 100, 0, 0, -2.0f}, {22, 25, 28, 250, 100, 0, 5.0f},
    };
    for (const Change_Case& c : changes) {
        Set_Age(0, 0, c.age);
        Set_Growth(0, 0, c.peak, c.decline, c.growth, c.decline_rate);
        Set_Universe_Stat(UNIVERSE_STAT_AGING_ADJUSTMENT, c.aging);
        EXPECT_FLOAT_EQ(Get_Yearly_Rating_Change(0, 0, false), c.change) << c.age << " " << c.decline_rate;
    }

    // A growth rate stored above 250 reads back as a new one in 75..134, drawn once and kept:
    // the year's growth is made of that.
    Set_Age(0, 0, 22);
    Set_Growth(0, 0, 25, 28, 400, 100);
    Seed_Random_Number(11);
    int drawn = 75 + Get_Random_Int(60);
    uint32_t after_draw = Get_Random_Number();
    Seed_Random_Number(11);
    EXPECT_FLOAT_EQ(Get_Yearly_Rating_Change(0, 0, false), 2.0f * static_cast<float>(drawn) / 100.0f);
    EXPECT_EQ(Get_Stored_Growth_Rate(0, 0), drawn) << "the new rate is written back";
    EXPECT_FLOAT_EQ(Get_Yearly_Rating_Change(0, 0, false), 2.0f * static_cast<float>(drawn) / 100.0f);
    EXPECT_EQ(Get_Random_Number(), after_draw) << "one draw, at the first read only";
}

TEST(Aging, YearWithoutRandomnessRegressesHighRatings) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 1);
    struct Case {
        int age, decline, reversion;
        float stored, after;
    } cases[] = {
        {30, 31, 0, 95.0f, 94.76f},    // (95 - 85)^4 / 41666.7, no growth step between 25 and 31
        {31, 32, 0, 95.0f, 94.52f},    // twice after 30
        {30, 31, 100, 95.0f, 94.52f},  // reversion to the mean doubled
        {30, 31, 0, 85.0f, 85.0f},
        {30, 31, 0, 105.0f, 92.9017f},  // read as 93
        {30, 31, 0, 113.0f, 113.0f},
    };
    for (const Case& c : cases) {
        Put_Player(0, 0, 1, 1);
        Set_Age(0, 0, c.age);
        Set_Growth(0, 0, 25, c.decline);
        Set_Universe_Short(80, c.reversion);
        Set_Player_Rating(0, 0, c.stored, RATING_VISION);
        Age_Player_Ratings(0, 0, false);
        EXPECT_NEAR(Rating(0, 0, RATING_VISION), c.after, 1e-3) << c.stored << " at " << c.age;
        EXPECT_FLOAT_EQ(Rating(0, 0, RATING_SPEED), 58.7f) << "past 25 speed goes";
        EXPECT_FLOAT_EQ(Rating(0, 0, RATING_POWER), 60.0f) << "no growth or decline step";
    }
    Set_Universe_Short(80, 0);
    Put_Player(0, 0, 1, 1);
    Set_Age(0, 0, 22);
    Set_Growth(0, 0, 25, 30);
    Age_Player_Ratings(0, 0, false);
    EXPECT_NEAR(Rating(0, 0, RATING_VISION), 61.8828f, 1e-3);
    EXPECT_FLOAT_EQ(Rating(0, 0, RATING_SPEED), 60.0f) << "young and still growing: no speed lost";
}

TEST(PlayerValue, PotentialRunsTheGrowthOnACopy) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 10);
    Set_Age(0, 0, 26);
    Set_Growth(0, 0, 25, 30);
    float overall = Get_Player_Overall_Rating(0, 0);
    EXPECT_EQ(Get_Player_Potential(0, 0), std::floor(overall)) << "at or past the peak start";

    Set_Age(0, 0, 21);
    float potential = Get_Player_Potential(0, 0);
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        EXPECT_EQ(Rating(0, 0, n), 60.0f) << "ratings restored, " << n;
    // The same four years done for real give the same overall.
    for (int y = 0; y < 4; ++y)
        Age_Player_Ratings(0, 0, false);
    EXPECT_EQ(potential, std::floor(Get_Player_Overall_Rating(0, 0)));
    EXPECT_GT(potential, std::floor(overall));
    EXPECT_EQ(Get_Player_Potential(0, 50), 0.0f) << "empty slot";
}

TEST(PlayerValue, PotentialOfABirthDateFarAheadGrowsThirtyYearsAtMost) {
    // A damaged birth date (year 9999) makes an age of minus thousands; the projection
    // still ends, as thirty years of growth do.
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 10);
    Set_Growth(0, 0, 30, 32);
    Set_Age(0, 0, -7979);
    float far_ahead = Get_Player_Potential(0, 0);
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        EXPECT_EQ(Rating(0, 0, n), 60.0f) << "ratings restored, " << n;
    Set_Age(0, 0, 0);
    EXPECT_EQ(far_ahead, Get_Player_Potential(0, 0));
}

// A potential once projected is answered again while the player and the date stand; each
// change that moves the projection must reach the next answer, which then equals that of
// the same player in a slot never asked before.
TEST(PlayerValue, PotentialFollowsEveryChangeOfWhatItProjectsFrom) {
    auto young = [](int slot) {
        Put_Player(0, slot, 1, 10);
        Set_Age(0, slot, 21);
        Set_Growth(0, slot, 25, 30);
        for (int n = 18; n <= 19; ++n)
            Set_Player_Rating(0, static_cast<INDEX>(slot), 97.0f, n);  // regressed each year
    };
    struct Case {
        const char* change;
        void (*apply)();
    } cases[] = {
        {"a rating", [] { Set_Player_Rating(0, 0, 70.0f, 19); }},
        {"the birth date", [] { Set_Age(0, 0, 24); }},
        {"the growth rate", [] { Set_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE, 250); }},
        {"the expanded position", [] { Get_Player_Record(0, 0)->expanded_position = 19; }},
        {"the season", [] { Set_User_Preference(PREFERENCE_SEASON_INDEX, 2); }},
        {"the reversion", [] { Set_Universe_Short(80, 100); }},
    };
    int fresh = 60;
    for (const Case& c : cases) {
        Set_Up_Player_League(1);
        young(0);
        float before = Get_Player_Potential(0, 0);
        uint32_t state[624];
        std::copy(std::begin(random_generator.words), std::end(random_generator.words), state);
        int next = random_generator.next;
        EXPECT_EQ(Get_Player_Potential(0, 0), before) << "asked again: " << c.change;
        EXPECT_EQ(random_generator.next, next) << "an answer kept draws nothing: " << c.change;
        EXPECT_TRUE(std::equal(std::begin(state), std::end(state), random_generator.words));
        c.apply();
        float after = Get_Player_Potential(0, 0);
        EXPECT_NE(after, before) << c.change;
        // The same player, changed the same way, in a slot asked for the first time.
        *Get_Player_Record(0, static_cast<INDEX>(fresh)) = *Get_Player_Record(0, 0);
        EXPECT_EQ(after, Get_Player_Potential(0, static_cast<INDEX>(fresh))) << c.change;
        ++fresh;
    }
}

TEST(PlayerValue, StatisticsWorthByGroupAndCompression) {
    Set_Up_Player_League(1);
    struct Case {
        int position, interceptions, solo, assists, half_sacks, defensed, worth;
    } defenders[] = {
        {10, 0, 60, 0, 0, 0, 500},   // 1,500,000 dollars: both pieces meet
        {10, 0, 61, 0, 0, 0, 525},   // above: one for one less 1,000
        {10, 0, 59, 0, 0, 0, 491},   // below: a third
        {10, 3, 60, 20, 4, 8, 2350}, // 3,350,000
        {9, 3, 60, 20, 4, 8, 3075},  // a tackle's tackles and passes defensed count more
        {10, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : defenders) {
        Put_Player(0, 0, 1, c.position);
        Set_Player_Stat(0, 0, SEASON_PREVIOUS, 2, c.solo);
        Set_Player_Stat(0, 0, SEASON_PREVIOUS, 3, c.assists);
        Set_Player_Stat(0, 0, SEASON_PREVIOUS, 4, c.half_sacks);
        Set_Player_Stat(0, 0, SEASON_PREVIOUS, 6, c.defensed);
        Set_Player_Stat(0, 0, SEASON_PREVIOUS, 7, c.interceptions);
        EXPECT_EQ(Get_Player_Stat_Worth(0, 0, SEASON_PREVIOUS), c.worth) << c.solo;
    }

    // A lineman is worth his blocking above 450 points, by his share of a full season.
    struct Line_Case {
        float pass, run, discipline;
        int season, games, starts, worth;
    } linemen[] = {
        {40, 40, 90, 3, 0, 0, 0},     // O = 450
        {40, 40, 89, 3, 0, 0, 0},     // below 450 the product turns negative
        {60, 60, 60, 3, 0, 0, 187},   // O = 600: 562,500
        {60, 60, 60, 1, 8, 4, 109},   // 562,500 x 28 / 48
        {60, 60, 60, 1, 20, 20, 187}, // 16 and 16 at most
    };
    for (const Line_Case& c : linemen) {
        Put_Player(0, 0, 1, 5);
        Set_Player_Rating(0, 0, c.pass, RATING_PASS_BLOCKING);
        Set_Player_Rating(0, 0, c.run, RATING_RUN_BLOCKING);
        Set_Player_Rating(0, 0, c.discipline, RATING_DISCIPLINE);
        Set_Player_Stat(0, 0, c.season, 0, c.games);
        Set_Player_Stat(0, 0, c.season, 1, c.starts);
        EXPECT_EQ(Get_Player_Stat_Worth(0, 0, c.season), c.worth) << c.discipline << " " << c.games;
    }

    // Receivers: yards, touchdowns, yards after catch, catches and first downs per target.
    Put_Player(0, 0, 1, 4);
    const int receiver[][2] = {{4, 100}, {5, 40}, {6, 0}, {10, 70}, {11, 900}, {12, 6}};
    for (const auto& s : receiver)
        Set_Player_Stat(0, 0, SEASON_PREVIOUS, s[0], s[1]);
    // 1,980,000 + 330,000 + 150,000 + (40,000 - 37,000) + (70,000 - 57,000) = 2,476,000
    EXPECT_EQ(Get_Player_Stat_Worth(0, 0, SEASON_PREVIOUS), 1476);
    EXPECT_EQ(Get_Player_Stat_Worth(0, 77, SEASON_PREVIOUS), 0) << "no player";
}

TEST(PlayerValue, AQuarterbacksImpossibleLineDividesByNothing) {
    // -2 attempts and 3 completions read as a completion percentage of -1500, which
    // would make the passing divisor 0; yards and touchdowns of the wrong sign per
    // negative attempt give such a line a passer rating high enough to be counted.
    Set_Up_Player_League(1);
    struct Case {
        int attempts, completions, yards, touchdowns;
        bool passing_counts;
    } cases[] = {
        {-2, 3, -40, -1, false},
        {-1, 2, -40, -1, false},
        {300, 200, 2500, 20, true},
    };
    for (const Case& c : cases) {
        Put_Player(0, 0, 1, POS_QB);
        Set_Player_Stat(0, 0, SEASON_PREVIOUS, SEASON_STAT_PASS_ATTEMPTS, c.attempts);
        Set_Player_Stat(0, 0, SEASON_PREVIOUS, SEASON_STAT_COMPLETIONS, c.completions);
        Set_Player_Stat(0, 0, SEASON_PREVIOUS, SEASON_STAT_PASSING_YARDS, c.yards);
        Set_Player_Stat(0, 0, SEASON_PREVIOUS, SEASON_STAT_PASSING_TOUCHDOWNS, c.touchdowns);
        EXPECT_EQ(Get_Player_Stat_Worth(0, 0, SEASON_PREVIOUS) > 0, c.passing_counts) << c.attempts;
        Get_Player_Value(0, 0);
    }
}

TEST(PlayerValue, ExperienceWeightsStatisticsAndAgeDiscounts) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 10);
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(0, 0, 85.0f, n);
    Set_Growth(0, 0, 25, 30);
    Set_Age(0, 0, 27);
    int a = Get_Rating_Value(0, 0, std::floor(Get_Player_Overall_Rating(0, 0)));
    ASSERT_GT(a, 1000);
    EXPECT_EQ(Get_Player_Value(0, 0), Round_Mul_Div(a, 88, 100)) << "a rookie: ratings only";
    Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, 1);
    EXPECT_EQ(Get_Player_Value(0, 0), Round_Mul_Div(a, 76, 100));
    Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, 6);
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 2, 60);  // worth 500
    int veteran = Round_Mul_Div(a, 70, 100) + 150;
    EXPECT_EQ(Get_Player_Value(0, 0), veteran);
    struct Age_Case {
        int age, value;
    } ages[] = {{29, veteran}, {35, Round_Mul_Div(veteran, 6, 12)}, {41, 0}, {43, Round_Mul_Div(veteran, -2, 12)}};
    for (const Age_Case& c : ages) {
        Set_Age(0, 0, c.age);
        EXPECT_EQ(Get_Player_Value(0, 0), c.value) << c.age;
    }
}

TEST(PlayerValue, AnOverallBelow25GetsNewRatings) {
    Set_Up_Player_League(1);
    // Ratings never read below 20, so only a position without an overall gets there.
    Put_Player(0, 0, 1, 15);
    ASSERT_LT(Get_Position_Overall_Rating(0, 0, 15), 25.0f);
    Get_Player_Value(0, 0);
    EXPECT_NE(Rating(0, 0, RATING_HEALTH), 60.0f) << "the ratings were drawn anew";
    EXPECT_EQ(Get_Player_Value(FREE_AGENT_TEAM, 5), 0);
}
