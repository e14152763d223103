// Scouting error and letter grades, and the rating repairs: the error's size from the
// scouting factor and how well known a player is (with the hash that wraps at 32 bits),
// how a shown rating moves, the scouting level, ratings from statistics, the removal of
// impossible players, the cap on young players and the steering of a potential.
#include <gtest/gtest.h>

#include <cmath>

#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/team_finances.h"
#include "players/aging.h"
#include "players/player_value.h"
#include "players/rating_repairs.h"
#include "players/ratings_from_stats.h"
#include "players/scouting.h"
#include "tests/support/test_players.h"

namespace {
// (id / 10)^3 + 10 (id mod 10)^3 + 8^2 + 0^2 is 2^31 in 32 bits: read signed, -2^31.
constexpr int WRAPPING_ID = 404147808;

void Set_Age(int team, int slot, int age) {
    Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_BIRTH_DATE,
                          (2020 - age) * 10000 + 101);
}
}  // namespace

TEST(Scouting, ErrorSizeAndShownRatings) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, WRAPPING_ID, 4);
    // |h| mod 100 = 48 for the wrapped hash: D = 48 + 12 = 60 for a rookie without starts.
    struct Case {
        int factor, error;
        int shown[4];  // of 80, 60, 81, 70
    } cases[] = {
        {600, 5, {75, 65, 86, 75}},    // E = 10: even, half of it
        {660, -6, {74, 66, 75, 64}},   // E = 11: odd, -(E + 1) / 2
        {6000, 12, {68, 72, 93, 82}},  // clamped at 12
        {59, 0, {80, 60, 81, 70}},
    };
    const int values[4] = {80, 60, 81, 70};
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_SCOUTING_FACTOR, c.factor);
        EXPECT_EQ(Get_Scouting_Error(0, 0, WRAPPING_ID), c.error) << c.factor;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Get_Scouted_Rating(0, 0, values[k]), c.shown[k]) << c.factor << " " << values[k];
    }
    Set_User_Preference(PREFERENCE_SCOUTING_FACTOR, 6000);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    EXPECT_EQ(Get_Scouted_Rating(0, 0, 80), 80) << "no error in Commissioner Mode";
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    Set_User_Preference(PREFERENCE_PERFECT_SCOUTING, 1);
    EXPECT_EQ(Get_Scouting_Error(0, 0, WRAPPING_ID), 0) << "nor with perfect scouting";
    Set_User_Preference(PREFERENCE_PERFECT_SCOUTING, 0);

    // A veteran of ten seasons who started 16 games is known well: D of at least 104.
    Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, 10);
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 1, 16);
    Set_User_Preference(PREFERENCE_SCOUTING_FACTOR, 600);
    EXPECT_EQ(Get_Scouting_Error(0, 0, WRAPPING_ID), -2) << "600 / 152 = 3: odd";
}

TEST(Scouting, FactorFromDifficultyAndScoutingLevel) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    // Outside Owner Mode every department reads 1000 and the only team ranks first.
    EXPECT_EQ(Get_Team_Scouting_Level(0), 1500);
    EXPECT_EQ(Get_Team_Scouting_Level(NO_TEAM), 1000);
    Get_Scouting_Error(0, 0, 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SCOUTING_FACTOR), 1) << "a Fan with the best scouting";
    Set_User_Preference(PREFERENCE_SCOUTING_FACTOR, 0);
    Set_User_Preference(PREFERENCE_DIFFICULTY, 3);
    Get_Scouting_Error(0, 0, 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SCOUTING_FACTOR), 75);

    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Team_Financial_Stat(0, 2, 400);
    EXPECT_EQ(Get_Team_Scouting_Level(0), 400) << "a department below 500 reads as it is";
}

TEST(Scouting, LetterGrades) {
    struct Case {
        int grade;
        const char* text;
    } cases[] = {{-3, "F "}, {0, "F "}, {1, "F"}, {2, "D-"}, {7, "C+"}, {12, "A "}, {13, "A+"}, {20, "A+"}};
    char text[4];
    for (const Case& c : cases) {
        Get_Letter_Grade_Text(c.grade, text);
        EXPECT_STREQ(text, c.text) << c.grade;
    }
}

TEST(RatingRepairs, RatingsFromTheProjectionRow) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 6);
    Set_Player_Stat(0, 0, SEASON_PROJECTION, 6, 71);
    Set_Player_Stat(0, 0, SEASON_PROJECTION, 5, 64);
    Set_Player_Ratings_From_Stats(0, 0);
    EXPECT_EQ(Get_Player_Record(0, 0)->ratings[RATING_PASS_BLOCKING], 71.0f);
    EXPECT_EQ(Get_Player_Record(0, 0)->ratings[RATING_RUN_BLOCKING], 64.0f);
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        EXPECT_EQ(Get_Player_Record(0, 0)->ratings[n], Get_Player_Rating_From_Stats(0, 0, n)) << n;
}

TEST(RatingRepairs, EliteReturnersWhoBlockAreRemoved) {
    Set_Up_Player_League(1);
    struct Case {
        float kick, punt, pass, run;
        bool stays;
    } cases[] = {
        {71, 20, 20, 71, false}, {70.9f, 20, 20, 71, true}, {20, 75, 80, 20, false}, {80, 80, 70, 70, true},
    };
    int slot = 0;
    for (const Case& c : cases) {
        INDEX s = static_cast<INDEX>(slot);
        Put_Player(0, s, 10 + slot, 4);
        Set_Player_Rating(0, s, c.kick, RATING_KICK_RETURNS);
        Set_Player_Rating(0, s, c.punt, RATING_PUNT_RETURNS);
        Set_Player_Rating(0, s, c.pass, RATING_PASS_BLOCKING);
        Set_Player_Rating(0, s, c.run, RATING_RUN_BLOCKING);
        ++slot;
    }
    Sanitize_Player_Ratings();
    EXPECT_EQ(Get_Number_Of_Players(0), 2);
    EXPECT_EQ(Get_Player_ID(0, 0), 11) << "the roster is packed again";
    EXPECT_EQ(Get_Player_ID(0, 1), 13);
}

TEST(RatingRepairs, YoungPlayersCappedAndPotentialsSteered) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 10);
    Set_Age(0, 0, 22);
    Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, 1);
    Set_Player_Vital_Stat(0, 0, VITAL_GROWTH_END_AGE, 25);
    Set_Player_Vital_Stat(0, 0, VITAL_DECLINE_START_AGE, 30);
    Set_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE, 100);
    Set_Player_Overall_Rating(0, 0, 88.5f);
    ASSERT_GT(static_cast<int>(Compute_Player_Overall_Rating(0, 0)), 84);
    int potential = static_cast<int>(Get_Player_Potential(0, 0));
    Fix_Ratings_After_Setup();
    EXPECT_NEAR(Compute_Player_Overall_Rating(0, 0), 84.0f, 84.0f * 0.005f) << "6 x 1 + 78";
    EXPECT_EQ(static_cast<int>(Get_Player_Potential(0, 0)), potential);

    int growth = Get_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE);
    Adjust_Player_To_Potential(0, 0, potential);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE), growth) << "already there: nothing changes";
    Adjust_Player_To_Potential(0, 0, potential - 2);
    EXPECT_EQ(static_cast<int>(Get_Player_Potential(0, 0)), potential - 2);
    EXPECT_LT(Get_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE), growth);

    // A player past his peak start gets two more years to grow into a higher target.
    Put_Player(0, 1, 2, 10);
    Set_Age(0, 1, 27);
    Set_Player_Vital_Stat(0, 1, VITAL_GROWTH_END_AGE, 25);
    Set_Player_Vital_Stat(0, 1, VITAL_DECLINE_START_AGE, 31);
    Set_Player_Vital_Stat(0, 1, VITAL_GROWTH_RATE, 100);
    int now = static_cast<int>(Get_Player_Potential(0, 1));
    Adjust_Player_To_Potential(0, 1, now + 1);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 1, VITAL_GROWTH_END_AGE), 29);
    EXPECT_EQ(static_cast<int>(Get_Player_Potential(0, 1)), now + 1);
}

// The bottom of a draft class: a prospect two years from his peak start, five points
// short of his target even at a growth rate of 250, is steered up to 250 and no further: a
// rate above it would read back as an ordinary one. He stays short, and nothing is drawn.
TEST(RatingRepairs, SteeringStopsAtTheGrowthRateReadersLimit) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 10);
    Set_Age(0, 0, 21);
    Set_Player_Vital_Stat(0, 0, VITAL_GROWTH_END_AGE, 23);
    Set_Player_Vital_Stat(0, 0, VITAL_DECLINE_START_AGE, 30);
    for (int start : {100, 249, 250}) {
        Set_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE, 250);
        int at_250 = static_cast<int>(Get_Player_Potential(0, 0));
        Set_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE, start);
        Seed_Random_Number(7);
        uint32_t next = Get_Random_Number();
        Seed_Random_Number(7);
        Adjust_Player_To_Potential(0, 0, at_250 + 5);
        EXPECT_EQ(Get_Stored_Growth_Rate(0, 0), 250) << start;
        EXPECT_EQ(static_cast<int>(Get_Player_Potential(0, 0)), at_250) << start;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_GROWTH_END_AGE), 23) << "two years left: the peak start stays";
        EXPECT_EQ(Get_Random_Number(), next) << start << ": the steering drew nothing";
    }
    // Downward the steering goes on as before.
    Set_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE, 250);
    int at_250 = static_cast<int>(Get_Player_Potential(0, 0));
    Adjust_Player_To_Potential(0, 0, at_250 - 2);
    EXPECT_EQ(static_cast<int>(Get_Player_Potential(0, 0)), at_250 - 2);
    EXPECT_LT(Get_Stored_Growth_Rate(0, 0), 250);
}
