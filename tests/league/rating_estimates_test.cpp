// Rating estimates from statistics: the worked cases of the kicking, passing, health,
// peak and depth codes, the average-season table, and the range every estimate keeps over
// the built-in league.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/rating_estimates.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "players/ratings_from_stats.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {

// Reads through the ordinary stat reader, since codes from 200 up are worked out rather than
// stored. Team and season are fixed at team 0 and the projection, so a test of a free agent or of
// the current season calls Get_Player_Stat itself.
int Estimate(int slot, int code) {
    return Get_Player_Stat(0, static_cast<INDEX>(slot), SEASON_PROJECTION, code);
}

// Each pair is a stored stat code and its value. Codes left out are not written, so a slot given a
// second projection would keep whatever the first one left there.
void Set_Projection(int slot, std::vector<std::pair<int, int>> values) {
    for (auto [code, value] : values)
        Set_Player_Stat(0, static_cast<INDEX>(slot), SEASON_PROJECTION, code, value);
}

void Set_Age(int slot, int age) {
    // The date is packed as year, month, day: age 30 in 2019 gives 19890101. The first of January
    // makes the full age hold on every day of the calendar year.
    Set_Player_Vital_Stat(0, static_cast<INDEX>(slot), VITAL_BIRTH_DATE, (Get_Calendar_Year() - age) * 10000 + 101);
}

// A league whose scouts see true values, so the final step is the clamp alone.
void Set_Up_Estimate_League() {
    Set_Up_Player_League(1);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
}

}  // namespace

TEST(RatingEstimates, WorkedCases) {
    Set_Up_Estimate_League();
    // The names are roster slots of team 0, one per player, so no projection mixes with another.
    // The position is the last argument of Put_Player.
    enum { PUNTER, KICKER, LINEBACKER, PASSER, HEALTHY, STARTER, VETERAN, YOUNGSTER, GUARD };
    Put_Player(0, PUNTER, 1, 14);
    Set_Projection(PUNTER, {{2, 80}, {3, 3600}});  // a 45-yard average
    Put_Player(0, KICKER, 2, 13);
    Set_Projection(KICKER, {{0, 16}, {10, 10}, {11, 10}, {12, 10}, {13, 9}, {14, 8}, {15, 6}, {16, 4}, {17, 2}, {18, 55}});
    Put_Player(0, LINEBACKER, 3, 10);
    Put_Player(0, PASSER, 4, 0);
    Put_Player(0, HEALTHY, 5, 1);
    Set_Projection(HEALTHY, {{0, 10}, {1, 10}});
    Put_Player(0, STARTER, 6, 1);
    Set_Projection(STARTER, {{0, 11}, {1, 10}});
    Put_Player(0, VETERAN, 7, 4);
    Set_Age(VETERAN, 30);
    Put_Player(0, YOUNGSTER, 8, 4);
    Set_Age(YOUNGSTER, 21);
    Put_Player(0, GUARD, 9, 6);
    Set_Projection(GUARD, {{5, 64}, {6, 71}});

    // 3600 / 80 = 45.0, then 45.0 x 2.2 = 99 and 99 - 18 = 81. The expected value relies on the
    // league's year being late enough for the full 18 to come off.
    int punt_distance = Estimate(PUNTER, 222);
    EXPECT_EQ(punt_distance, 81) << "a 45.0 average x 2.2, less at most 18 for the years past 1995";
    EXPECT_EQ(Estimate(PUNTER, 223), 70);
    // A punter's two place-kicking estimates are derived from his punting ones with integer
    // division: 220 follows 223 (70 / 2 + 10 = 45) and 221 follows 222 (81 / 2 + 10 = 50).
    EXPECT_EQ(Estimate(PUNTER, 220), 70 / 2 + 10);
    EXPECT_EQ(Estimate(PUNTER, 221), punt_distance / 2 + 10);
    // For a kicker the derivation runs the other way: both punting estimates come from his own
    // 221. That value is read once and not pinned to a number, so only the relation is tested.
    int kick_distance = Estimate(KICKER, 221);
    EXPECT_EQ(Estimate(KICKER, 222), kick_distance / 2 + 10);
    EXPECT_EQ(Estimate(KICKER, 223), kick_distance / 2 + 10);

    // Starts true so that the false after the linebacker's call can only come from the function.
    // The passer's call then has to set it back to true, which shows the flag is written both
    // ways.
    bool final_step = true;
    EXPECT_EQ(Get_Rating_Estimate_Stat(0, LINEBACKER, SEASON_PROJECTION, 220, &final_step), 20);
    EXPECT_FALSE(final_step) << "a kicking estimate of another position skips the scouting step";
    EXPECT_EQ(Get_Rating_Estimate_Stat(0, PASSER, SEASON_PROJECTION, 200, &final_step), 23)
        << "no attempts: trunc(70 / 3)";
    EXPECT_TRUE(final_step);

    // The two projections differ only in code 0, 10 against 11, and that single step moves the
    // estimate from 70 to 72.
    EXPECT_EQ(Estimate(HEALTHY, 208), 70);
    EXPECT_EQ(Estimate(STARTER, 208), 72);

    // A guard's blocking ratings are taken straight from his projection instead of an estimate.
    // The values 71 and 64 differ so that swapping the two codes would fail.
    EXPECT_EQ(Get_Player_Rating_From_Stats(0, GUARD, RATING_PASS_BLOCKING), 71.0f) << "stored code 6";
    EXPECT_EQ(Get_Player_Rating_From_Stats(0, GUARD, RATING_RUN_BLOCKING), 64.0f) << "stored code 5";
    EXPECT_EQ(Get_Player_Rating_From_Stats(0, PASSER, RATING_ACCURACY), Estimate(PASSER, 200)) << "others: the estimates";

    // At 30 the peak is no longer above the present overall, so the two must be equal. At 21 it
    // may lie up to 16 points higher but never lower, hence a range in place of an exact value.
    int veteran_overall = Estimate(VETERAN, ESTIMATE_OVERALL);
    EXPECT_EQ(Estimate(VETERAN, ESTIMATE_PEAK), veteran_overall);
    EXPECT_LE(Estimate(YOUNGSTER, ESTIMATE_PEAK), Estimate(YOUNGSTER, ESTIMATE_OVERALL) + 16);
    EXPECT_GE(Estimate(YOUNGSTER, ESTIMATE_PEAK), Estimate(YOUNGSTER, ESTIMATE_OVERALL));
}

// The pass over a player's ratings keeps the estimates it works out; one that read a rating
// the pass has set since (a return grade reads receiving and run blocking) is worked out
// again. It sets what reading and setting each rating in turn sets.
TEST(RatingEstimates, RatingsPassSetsWhatEachReadInTurnSets) {
    Set_Up_Estimate_League();
    // A code's meaning depends on the position: code 5 holds 70 for the tackle but 4100 for the
    // quarterback. Each projection must therefore be read together with its position.
    struct Case {
        int position;
        float start;  // every rating before the pass
        std::vector<std::pair<int, int>> projection;
    } cases[] = {
        {10, 99.0f, {{0, 16}, {1, 14}, {2, 90}, {3, 30}, {4, 3}, {6, 2}, {7, 1}}},  // a linebacker who returns nothing
        {11, 25.0f, {{0, 16}, {1, 16}, {2, 60}, {6, 12}, {7, 4}, {14, 3}, {15, 40}}},
        {2, 99.0f, {{0, 16}, {1, 9}, {7, 60}, {8, 240}, {10, 20}, {11, 160}}},  // a fullback: blocking reads the grade
        {3, 30.0f, {{0, 15}, {1, 15}, {10, 50}, {11, 600}, {12, 6}}},
        {4, 99.0f, {{0, 16}, {1, 16}, {10, 90}, {11, 1300}, {12, 9}, {14, 20}, {15, 480}}},
        {0, 99.0f, {{0, 16}, {1, 16}, {2, 520}, {3, 340}, {4, 11}, {5, 4100}, {6, 30}, {7, 40}, {8, 150}}},
        {5, 99.0f, {{0, 16}, {1, 16}, {5, 70}, {6, 75}}},
        {13, 99.0f, {{0, 16}, {10, 30}, {11, 28}, {12, 9}, {13, 8}, {14, 6}, {15, 4}, {18, 52}}},
    };
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        const Case& c = cases[k];
        INDEX slot = static_cast<INDEX>(k);
        Put_Player(0, slot, k + 1, c.position);
        Set_Projection(k, c.projection);
        // The start value is far from a typical grade, so an estimate kept from before an earlier
        // rating changed would differ visibly from one worked out afterwards.
        for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
            Set_Player_Rating(0, slot, c.start, n);
        // A copy of the whole record, not a pointer. Both methods must begin from the same
        // ratings, because an estimate may read ratings that the first method has already
        // overwritten.
        const PLAYER_STRUCTURE before = *Get_Player_Record(0, slot);
        // The reference result: ascending order, each rating stored before the next is worked out.
        // An estimate therefore sees new values for lower numbers and old ones for higher numbers,
        // and the pass has to match exactly that.
        for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
            Set_Player_Rating(0, slot, Get_Player_Rating_From_Stats(0, slot, n), n);
        const PLAYER_STRUCTURE in_turn = *Get_Player_Record(0, slot);
        *Get_Player_Record(0, slot) = before;
        Set_Player_Ratings_From_Stats(0, slot);
        for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
            EXPECT_EQ(Get_Player_Record(0, slot)->ratings[n], in_turn.ratings[n]) << "position " << c.position
                                                                                  << ", rating " << n;
    }
}

TEST(RatingEstimates, DepthLevelFollowsRosterOrder) {
    Set_Up_Estimate_League();
    // Slots 0, 2 and 3 share a position and slot 1 has another. Slot 3 must count as third, not
    // fourth, which shows that only players of the same position are counted.
    Put_Player(0, 0, 1, 0);
    Put_Player(0, 1, 2, 4);
    Put_Player(0, 2, 3, 0);
    Put_Player(0, 3, 4, 0);
    EXPECT_EQ(Estimate(3, ESTIMATE_DEPTH_LEVEL), 3) << "the third quarterback in roster order";
    EXPECT_EQ(Estimate(1, ESTIMATE_DEPTH_LEVEL), 1);
    // He is the only player this test puts in the pool, so counting roster order there would give
    // 1. The expected 0 shows that free agents are not ranked at all.
    Put_Player(FREE_AGENT_TEAM, 0, 9, 0);
    EXPECT_EQ(Get_Player_Stat(FREE_AGENT_TEAM, 0, SEASON_PROJECTION, ESTIMATE_DEPTH_LEVEL), 0) << "no depth off a team";
}

TEST(RatingEstimates, AverageSeasonTable) {
    Logged_Lines log;
    EXPECT_EQ(Get_Average_Stat(43, 0), 0);
    EXPECT_EQ(Get_Average_Stat(0, 20), 0);
    // A refused argument answers 0 and logs one line, with brackets around the argument at fault.
    // The comparison covers the whole list, so an extra log line would fail too.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Invalid nPosition passed to Get_Average_Stat([43],0)",
                                                      "Invalid nStat passed to Get_Average_Stat(0,[20])"}));
    // Positions 0 to 14 have base rows. A higher, refined position reads its own value where one
    // is given and otherwise falls back on the row of the position it refines.
    struct Case {
        int position, code, value;
    } cases[] = {
        {35, 2, 65},    // refined, overridden
        {0, 5, 2400},   // a base row
        {14, 3, 2000},  // the last base row
        {21, 11, 100},  // a refined tackle: the tackles' row
        {18, 15, 750}, {40, 18, 40}, {42, 7, 2}, {33, 6, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Average_Stat(c.position, c.code), c.value) << c.position << " " << c.code;
}

TEST(RatingEstimates, ReturnValuesFromRatingsOrRecords) {
    Set_Up_Estimate_League();
    Put_Player(0, 0, 1, 4);
    Set_Player_Rating(0, 0, 70.5f, 13);
    Set_Player_Rating(0, 0, 40.0f, 14);
    EXPECT_EQ(Estimate(0, ESTIMATE_KICK_RETURN_VALUE), 307);
    EXPECT_EQ(Estimate(0, ESTIMATE_PUNT_RETURN_VALUE), 0) << "below 50 is worth nothing";
    // The same code now takes the other source: for the current season the value comes from
    // recorded returns, although the 70.5 rating that gave 307 is still in place.
    Set_Player_Stat(0, 0, SEASON_CURRENT, SEASON_STAT_KICK_RETURNS, 20);
    Set_Player_Stat(0, 0, SEASON_CURRENT, SEASON_STAT_KICK_RETURN_YARDS, 500);
    Set_Player_Stat(0, 0, SEASON_CURRENT, SEASON_STAT_KICK_RETURN_TOUCHDOWNS, 1);
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, ESTIMATE_KICK_RETURN_VALUE), 265) << "(250 + 15) x 250 / 250";
    Put_Player(0, 1, 2, 5);
    EXPECT_EQ(Estimate(1, ESTIMATE_KICK_RETURN_VALUE), 0) << "a tackle returns nothing";
}

TEST(RatingEstimates, EveryEstimateOfTheBuiltInLeagueIsARating) {
    Logged_Lines log;
    // An assertion, because without the loaded league the loops below would have no real players
    // to check.
    ASSERT_EQ(Load_Game((std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat").c_str()), 1);
    int players = 0;
    for (int t = 0; t < Get_Number_Of_Teams(); ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM team = static_cast<TNUM>(t);
            INDEX slot = static_cast<INDEX>(s);
            if (!Is_Valid_Player(team, slot))
                continue;
            ++players;
            for (int code = 200; code <= 233; ++code) {
                int value = Get_Player_Stat(team, slot, SEASON_PROJECTION, code);
                EXPECT_TRUE(value >= 20 && value <= 99) << t << " " << s << " code " << code << " = " << value;
            }
        }
    // Guards against an empty pass: if the slots were skipped as invalid, the range checks above
    // would never run and the test would still succeed.
    EXPECT_GT(players, 1500);
}
