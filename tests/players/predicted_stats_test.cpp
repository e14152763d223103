// Predicted statistics: the modifier's rounding and its proportional cut, the limits of
// a projection by position, the completion of a projection, the longest-kick estimates
// and the order of the all-time leader lists.
#include <gtest/gtest.h>

#include <cstring>

#include "league/player.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "players/predicted_stats.h"
#include "tests/support/planted_draws.h"
#include "tests/support/test_players.h"

namespace {

void Set_Projection(int team, int slot, std::initializer_list<std::pair<int, int>> stats) {
    for (const auto& s : stats)
        Set_Player_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), SEASON_PROJECTION, s.first, s.second);
}

int Projected(int team, int slot, int stat) {
    return Get_Player_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), SEASON_PROJECTION, stat);
}

ALL_TIME_LEADER_ENTRY Entry(const char* last, const char* first, int value, int16_t year, int8_t week,
                            int experience) {
    ALL_TIME_LEADER_ENTRY e{};
    std::strncpy(e.last_name, last, sizeof e.last_name);
    std::strncpy(e.first_name, first, sizeof e.first_name);
    e.value = value;
    e.year = year;
    e.week = week;
    e.experience = experience;
    e.age = static_cast<int8_t>(22 + experience);
    return e;
}

}  // namespace

TEST(PredictedStats, ModifierRoundsPastHalfAndCutsProportionally) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 1);
    Set_Projection(0, 0, {{7, 100}, {8, 600}, {12, 5}});
    Modify_Predicted_Player_Stats(0, 0, SEASON_PROJECTION, 0, 0, false);
    EXPECT_EQ(Projected(0, 0, 8), 600) << "a modifier of 0 changes nothing";

    // m = 5: rushes 300 x 5 = 1,500 thousandths (exactly half: not rounded up), yards
    // 1,440 x 10 = 14,400, touchdowns 2 x round(8.75) = 18 thousandths.
    Modify_Predicted_Player_Stats(0, 0, SEASON_PROJECTION, 5, 0, false);
    EXPECT_EQ(Projected(0, 0, 7), 101);
    EXPECT_EQ(Projected(0, 0, 8), 614);
    EXPECT_EQ(Projected(0, 0, 12), 5);

    // n = -400 for the yards: 1,440 x -400 would leave 38 of 614, below half, so the
    // yards are cut by 40 percent instead.
    Set_Projection(0, 0, {{8, 600}});
    Modify_Predicted_Player_Stats(0, 0, SEASON_PROJECTION, -200, 0, false);
    EXPECT_EQ(Projected(0, 0, 8), 360);

    Put_Player(0, 1, 2, 15);
    Set_Projection(0, 1, {{8, 600}});
    Modify_Predicted_Player_Stats(0, 1, SEASON_PROJECTION, -200, 0, false);
    EXPECT_EQ(Projected(0, 1, 8), 600) << "no position, no change";
}

TEST(PredictedStats, LimitsByPosition) {
    Set_Up_Player_League(1);
    // A receiver projected for 10 catches gets 3 more; his bounds come from the 10.
    Put_Player(0, 0, 1, 4);
    Set_Projection(0, 0, {{10, 10}});
    Limit_Predicted_Stats(0, 0);
    EXPECT_EQ(Projected(0, 0, 10), 13);
    EXPECT_EQ(Projected(0, 0, 11), 50) << "39 raised to 5 x 10";
    EXPECT_EQ(Projected(0, 0, 6), 28) << "15 raised to 10 x 28 / 10";
    EXPECT_EQ(Projected(0, 0, 5), 6) << "1 raised to round(5.5)";

    // A punter of 100 punts keeps 80, at an average capped at 100 / 2 + 400.
    Put_Player(0, 1, 2, 14);
    Set_Projection(0, 1, {{2, 100}, {3, 5000}});
    Limit_Predicted_Stats(0, 1);
    EXPECT_EQ(Projected(0, 1, 2), 80);
    EXPECT_EQ(Projected(0, 1, 3), 3600);

    // A quarterback's yards lie within 8 and 15 per completion; he runs at least 15 times.
    Put_Player(0, 2, 3, 0);
    Set_Projection(0, 2, {{3, 200}, {5, 5000}, {8, 2000}});
    Limit_Predicted_Stats(0, 2);
    EXPECT_EQ(Projected(0, 2, 5), 3000);
    EXPECT_EQ(Projected(0, 2, 7), 15);
    EXPECT_EQ(Projected(0, 2, 8), 1750);

    // A running back gains 3 to 6 yards a carry; returns imply a returner.
    Put_Player(0, 3, 4, 1);
    Set_Projection(0, 3, {{7, 100}, {8, 900}, {15, 120}, {18, 40}});
    Limit_Predicted_Stats(0, 3);
    EXPECT_EQ(Projected(0, 3, 7), 151);
    EXPECT_EQ(Projected(0, 3, 8), 900);
    EXPECT_EQ(Projected(0, 3, 14), 1);
    EXPECT_EQ(Projected(0, 3, 17), 1);

    Put_Player(0, 4, 5, 6);
    Set_Projection(0, 4, {{5, 12}, {6, 30}, {7, 100}, {8, 200}});
    Limit_Predicted_Stats(0, 4);
    EXPECT_EQ(Projected(0, 4, 5), 20) << "a guard's grade never below 20";
    EXPECT_EQ(Projected(0, 4, 8), 300);
}

TEST(PredictedStats, BaselinesAndTheirEra) {
    Set_Up_Player_League(1);
    EXPECT_EQ(Get_Position_Baseline_Stat(0, 3), 230);
    EXPECT_EQ(Get_Position_Modifier_Baseline(13, 18), 60);
    EXPECT_EQ(Get_Position_Baseline_Stat(15, 3), 0);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1960);
    EXPECT_LT(Get_Position_Baseline_Stat(0, 3), 230) << "fewer completions in a lower-percentage era";
    EXPECT_EQ(Get_Position_Baseline_Stat(0, 2), 450) << "attempts are not restated";

    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
    Put_Player(0, 0, 1, 5);
    Set_Projection(0, 0, {{5, 70}, {6, 70}, {7, 100}});
    Add_Baseline_Predicted_Stats(0, 0, 500);
    EXPECT_EQ(Projected(0, 0, 5), 70) << "grades are not counts";
    EXPECT_EQ(Projected(0, 0, 7), 140);
    Scale_Predicted_Stats(0, 0, 250);
    EXPECT_EQ(Projected(0, 0, 7), 105);
    EXPECT_EQ(Projected(0, 0, 6), 70);
}

TEST(PredictedStats, CompletionOfAProjection) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 10);
    Set_Projection(0, 0, {{0, 16}, {1, 16}, {2, 80}});
    Set_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE, 19950101);
    Complete_Player_Predicted_Stats(0, 0, 48);
    // c = 80 of 240: two thirds of the baseline added, the line scaled back to 80 games
    // and starts, 144 per mille of the baseline added, the games capped at 16.
    EXPECT_EQ(Projected(0, 0, 0), 16);
    EXPECT_EQ(Projected(0, 0, 1), 14);
    EXPECT_EQ(Projected(0, 0, 2), 53);

    // Past 45 the caps of the last step are not reached.
    Put_Player(0, 1, 2, 10);
    Set_Projection(0, 1, {{0, 40}, {1, 2}});
    Set_Player_Vital_Stat(0, 1, VITAL_BIRTH_DATE, 19700101);
    Complete_Player_Predicted_Stats(0, 1, 48);
    EXPECT_GT(Projected(0, 1, 0), 16);
}

// A database of 2020 completes its projections with half the weight of any other year's.
TEST(PredictedStats, DatabaseProjectionWeightByStartYear) {
    struct Case {
        int year, weight;
    } cases[] = {{1951, 48}, {2019, 48}, {2020, 24}, {2021, 48}};
    for (const Case& c : cases) {
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, c.year);
        EXPECT_EQ(Get_Database_Projection_Weight(), c.weight) << c.year;
    }
}

TEST(PredictedStats, LongestKicks) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 13);
    struct Case {
        int made50, attempts50, made40, made30, longest;
    } cases[] = {{3, 5, 0, 0, 52}, {1, 6, 0, 0, 51}, {0, 0, 2, 0, 47}, {0, 0, 0, 4, 37}, {0, 0, 0, 0, 27}};
    for (const Case& c : cases) {
        Set_Projection(0, 0, {{17, c.made50}, {16, c.attempts50}, {15, c.made40}, {13, c.made30}});
        EXPECT_EQ(Estimate_Longest_Field_Goal(0, 0, SEASON_PROJECTION), c.longest) << c.made50 << " " << c.made40;
        EXPECT_EQ(Projected(0, 0, 18), c.longest);
    }
    // A played season varies by -2..2: the two draws here give trunc(-3 x 0.5) = -1 and 0.
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 13, 4);
    Plant_Draws({TOP_DRAW / 2, 0});
    EXPECT_EQ(Estimate_Longest_Field_Goal(0, 0, SEASON_PREVIOUS), 36);

    struct Punt_Case {
        int punts, yards, longest;
    } punts[] = {{1, 48, 48}, {0, 0, 0}, {-2, 0, 0}};
    for (const Punt_Case& c : punts) {
        Set_Projection(0, 0, {{2, c.punts}, {3, c.yards}});
        EXPECT_EQ(Estimate_Longest_Punt(0, 0, SEASON_PROJECTION), c.longest) << c.punts;
    }
    // 60 punts for 2,700 yards: 45 + round(sqrt(630)) / 2 + U(25).
    Set_Projection(0, 0, {{2, 60}, {3, 2700}});
    Plant_Draws({0});
    EXPECT_EQ(Estimate_Longest_Punt(0, 0, SEASON_PROJECTION), 57);
}

// Each entry with the experience, age, week and year of its own: the year and week the
// order reads are those of the value, never bytes of the experience beside them.
TEST(PredictedStats, AllTimeLeaderOrder) {
    ALL_TIME_LEADER_ENTRY high = Entry("Zell", "Amos", 500, 1990, 3, 2);
    ALL_TIME_LEADER_ENTRY later = Entry("Zell", "Amos", 400, 2001, 3, 3);
    ALL_TIME_LEADER_ENTRY earlier = Entry("Abbot", "Amos", 400, 1999, 9, 12);
    ALL_TIME_LEADER_ENTRY late_week = Entry("Zell", "Amos", 400, 2001, 7, 3);
    ALL_TIME_LEADER_ENTRY name_a = Entry("abbot", "Carl", 400, 2001, 3, 9);
    ALL_TIME_LEADER_ENTRY name_b = Entry("ABBOT", "bert", 400, 2001, 3, 1);
    struct Case {
        const char* what;
        const ALL_TIME_LEADER_ENTRY *first, *second;
    } cases[] = {
        {"the larger value first", &high, &later},
        {"the later year first", &later, &earlier},
        {"then the later week", &late_week, &later},
        {"then the last name, any case", &name_a, &later},
        {"then the first name, any case", &name_b, &name_a},
    };
    for (const Case& c : cases) {
        EXPECT_LT(Compare_All_Time_Leader_Entries(c.first, c.second), 0) << c.what;
        EXPECT_GT(Compare_All_Time_Leader_Entries(c.second, c.first), 0) << c.what;
    }
    EXPECT_EQ(Compare_All_Time_Leader_Entries(&later, &later), 0);
}
