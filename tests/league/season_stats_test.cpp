// Season statistics: the stored rows and lines, the derived codes with the worked
// examples of passer rating and kicking, the league averages by year, the writers'
// reports and the projection caches of a day's games.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/player.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/team_totals.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {

// Writes just the codes listed, so the row's other codes keep their values. ProjectionCachesOfADay
// relies on this when it changes codes 11 and 2 and leaves 10 and 3 in place.
void Set_Row(int team, int slot, int row, std::vector<std::pair<int, int>> values) {
    for (auto [code, value] : values)
        Set_Player_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), row, code, value);
}

// Reads team 0, slot 0. Rows 0 to 3 are stored in the player's record, row 2 being the career and
// row 3 the projection; rows from 4 on stand for the linked season lines, 4 for the first.
int Stat(int row, int code) {
    return Get_Player_Stat(0, 0, row, code);
}

} // namespace

// Codes 101 to 108 alternate a rate and the component made from it. Completions: 200 of 300 is 667
// tenths of a percent, then (667 - 300) x 5 = 1835. Interceptions count down from the cap: 2375 -
// 33 x 25 = 1550. The components 1835 + 1333 + 1340 + 1550 make 6058, and a sixth of that, cut to
// a whole number, is 1009.
TEST(SeasonStats, PasserRatingWorkedExample) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    Set_Row(0, 0, 0, {{2, 300}, {3, 200}, {5, 2500}, {6, 20}, {4, 10}});
    struct Case {
        int code, value;
    } cases[] = {
        {101, 667}, {102, 1835}, {103, 833}, {104, 1333}, {105, 67},
        {106, 1340}, {107, 33}, {108, 1550}, {100, 1009}, {109, 1250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stat(0, c.code), c.value) << "code " << c.code;
    EXPECT_EQ(Compute_Passer_Rating(300, 200, 2500, 20, 10), 1009);
}

// Each component is held between 0 and 2375, so four at the cap give 9500 / 6 = 1583. With no
// attempts three components fall to 0, while an interception rate of 0 still earns 2375, hence
// 2375 / 6 = 395.
TEST(SeasonStats, PasserRatingLimits) {
    struct Case {
        int attempts, completions, yards, touchdowns, interceptions, rating;
    } cases[] = {
        {10, 10, 300, 10, 0, 1583},  // every component at its cap
        {0, 0, 0, 0, 0, 395},        // nothing thrown: the interception component alone
        {10, 0, 0, 0, 10, 0},        // every component at its floor
        // Damaged lines: the rates wrap as every ratio of the game does, and scaling them to
        // components is held, not overflowed (the sanitizer build checks).
        {1, 2000000000, 2000000000, 2000000000, -2000000000, 0},
        {1, -2000000000, -2000000000, -2000000000, 2000000000, 1583},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compute_Passer_Rating(c.attempts, c.completions, c.yards, c.touchdowns, c.interceptions), c.rating);
}

TEST(SeasonStats, PassingComponentsOfOtherPositions) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 1);
    Set_Row(0, 0, 0, {{2, 2}, {3, 1}, {5, 40}, {6, 1}, {4, 0}});
    EXPECT_EQ(Stat(0, 106), 0) << "touchdown component: passers only";
    EXPECT_EQ(Stat(0, 107), 0);
    EXPECT_EQ(Stat(0, 103), 2000) << "yards per attempt for everyone";
    // The interception component is left out too, although a rate of 0 would earn a passer 2375.
    // The divisor stays six: 3375 / 6 = 562.
    EXPECT_EQ(Stat(0, 100), (1000 + 2375) / 6) << "completion and yards components only";
}

// Codes 10 to 17 are four distance bands, each a pair of attempts and kicks made. Code 123 covers
// them all, 27 of 32 = 844; 128 joins the first two, 19 of 20 = 950, and 129 the last two, 8 of 12
// = 667. The points of 139 are 29 single ones plus 3 x 27 = 81.
TEST(SeasonStats, KickingByDistance) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 13);
    Set_Row(0, 0, 0, {{10, 10}, {11, 10}, {12, 10}, {13, 9}, {14, 8}, {15, 6}, {16, 4}, {17, 2}, {8, 30}, {9, 29}});
    struct Case {
        int code, value;
    } cases[] = {
        {121, 27}, {122, 32}, {123, 844}, {128, 950}, {129, 667},
        {124, 1000}, {127, 500}, {120, 967}, {139, 29 + 81}, {138, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stat(0, c.code), c.value) << "code " << c.code;
    Put_Player(0, 1, 2, 4);
    Set_Row(0, 1, 0, {{10, 10}, {11, 10}});
    // This player has 10 of 10 stored, so the 0 comes from his position and not from an empty row.
    EXPECT_EQ(Get_Player_Stat(0, 1, 0, 121), 0) << "kickers only";
}

TEST(SeasonStats, CareerLongestKickIsTheBestOfEverySeason) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 14);
    Set_Row(0, 0, 0, {{5, 51}});
    Set_Row(0, 0, 1, {{5, 58}});
    for (int year = 2015; year <= 2017; ++year) {
        int line = Get_Or_Create_Season_Line(0, 0, year, 0);
        Set_Season_Line_Stat(line, 5, year == 2016 ? 66 : 49);
    }
    EXPECT_EQ(Stat(2, 5), 66);
    // Must follow the read above: reading the career row is what stores 66 there.
    EXPECT_EQ(Get_Player_Record(0, 0)->season_stats[2][5], 66) << "written into the career row";

    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 13);
    Set_Row(0, 0, 3, {{18, 70}});
    // Code 18 is limited to 67 as it is read and the record keeps its 70, so the getter and the
    // raw field may differ.
    EXPECT_EQ(Stat(3, 18), 67);
    EXPECT_EQ(Get_Player_Record(0, 0)->season_stats[3][18], 70);
}

// Seasons without targets are left out of the career rate altogether. Their 75 receptions would
// otherwise make it 185 of 180, more than every target caught.
TEST(SeasonStats, CareerCatchRateCountsSeasonsWithTargets) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    struct Season {
        int year, targets, receptions;
    } seasons[] = {{1998, 0, 40}, {1999, 0, 35}, {2010, 100, 60}, {2011, 80, 50}};
    for (const Season& s : seasons) {
        int line = Get_Or_Create_Season_Line(0, 0, s.year, 0);
        Set_Season_Line_Stat(line, 4, s.targets);
        Set_Season_Line_Stat(line, 10, s.receptions);
    }
    EXPECT_EQ(Stat(2, 148), 611);  // 110 of 180
    Set_Row(0, 0, 0, {{4, 8}, {10, 5}});
    EXPECT_EQ(Stat(0, 148), 625);
    EXPECT_EQ(Stat(4, 148), 0) << "a season line reads its own values: no targets";
    // Row 6 is the third line, 2010, with 60 of 100.
    EXPECT_EQ(Stat(6, 148), 600);
}

TEST(SeasonStats, DerivedCodesOfASeasonLine) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    int line = Get_Or_Create_Season_Line(0, 0, 2019, 0);
    Set_Season_Line_Stat(line, 2, 400);
    Set_Season_Line_Stat(line, 3, 250);
    // Row 0 gets a different ratio from the line, so a read that mixed up the two sources would
    // show.
    Set_Row(0, 0, 0, {{2, 10}, {3, 10}});
    EXPECT_EQ(Stat(4, 101), 625);
    EXPECT_EQ(Stat(0, 101), 1000);
    EXPECT_EQ(Stat(5, 101), 0) << "no second line";
}

// Code 2 weighs ten points, codes 3 and 4 five each, for player and team alike: 80 x 10 + 20 x 5 +
// 4 x 5 = 920 of 4600, which is 20 percent.
TEST(SeasonStats, ShareOfTheTeamsTacklesAndSacks) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 10);
    Set_Row(0, 0, 0, {{2, 80}, {3, 20}, {4, 4}});
    Set_Team_Totals_Stat(0, 1, 0, 2, 400);
    Set_Team_Totals_Stat(0, 1, 0, 3, 100);
    Set_Team_Totals_Stat(0, 1, 0, 4, 20);
    // (900 tackle points + 20 sack tenths) of the team's (4,500 + 100).
    EXPECT_EQ(Stat(0, 161), 20);
    EXPECT_EQ(Stat(3, 161), 0) << "the projection has no team totals";
}

TEST(SeasonStats, LeagueAveragesByYear) {
    Clear_Headless_Messages();
    struct Case {
        int code, year, value;
    } cases[] = {
        {101, 2025, 625},         // after the table: 2018
        {101, 1949, 466},         // before it: 1950
        {101, 1950, 466},
        {109, 1978, (1266 + 1258) / 2},  // the season and the one before
        {113, 2025, 114},         // yards per reception from the completion table, tenths
        {123, 2000, (763 + 780) / 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Historical_Average_Stat(c.code, c.year), c.value) << c.code << " " << c.year;
    // Years outside the table take its nearest end without a message; an unhandled code returns 0
    // and raises one.
    EXPECT_TRUE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Historical_Average_Stat(110, 2000), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Code Error");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Unhandled nStat in int Get_Historical_Average_Stat()");

    EXPECT_EQ(Get_Historical_Year_Factor(1956), 1098);
    // Three seasons are weighed 1, 2, 1 with the middle one doubled. The 1277 enters as the newest
    // value here and moves to the doubled place for 1958.
    EXPECT_EQ(Get_Historical_Year_Factor(1957), (1277 + 2 * 1098 + 1098) / 4);
    EXPECT_EQ(Get_Historical_Year_Factor(1958), (1182 + 2 * 1277 + 1098) / 4);
    EXPECT_EQ(Get_Historical_Year_Factor(2040), 2300);
}

TEST(SeasonStats, ComparisonsWithTheLeagueOfTheSeasonYear) {
    Set_Up_Player_League(1);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 5);  // 2025: the 2018 averages
    Put_Player(0, 0, 1, 0);
    Set_Row(0, 0, 0, {{2, 300}, {3, 200}, {5, 2500}, {6, 20}, {4, 10}});
    // A comparison is the player's rate over the league's, with 1000 as par: 667 x 1000 / 625 =
    // 1067.
    EXPECT_EQ(Stat(0, 172), 1067);  // 667 against 625
    EXPECT_EQ(Stat(0, 171), 1595);  // 67 against 42
    // Interceptions are mirrored around par, so a rate above the league's, ratio 1375, lands below
    // 1000 at 625.
    EXPECT_EQ(Stat(0, 173), 2000 - 1375);
    EXPECT_EQ(Stat(0, 170), 1289);  // 3 x 1250 / 1140 - 2
    Set_Player_Vital_Stat(0, 0, VITAL_POSITION, 1);
    EXPECT_EQ(Stat(0, 172), 0);
    EXPECT_EQ(Stat(0, 171), 1595) << "every position";
}

// An empty slot reads as 0 silently. In a filled slot, a code that falls in a gap between the
// known ones also reads as 0 but logs one error each time.
TEST(SeasonStats, UnknownCodesAndEmptySlots) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    EXPECT_EQ(Get_Player_Stat(0, 5, 0, 100), 0);
    EXPECT_TRUE(log.Errors().empty());
    for (int code : {20, 116, 150, 165, 250, 306, 399, 413})
        EXPECT_EQ(Get_Player_Stat(0, 0, 0, code), 0);
    std::vector<std::string> expected;
    for (int code : {20, 116, 150, 165, 250, 306, 399, 413})
        expected.push_back("Unrecognized SEASON_STAT in Get_Player_Stat(0,0,0," + std::to_string(code) + ")");
    EXPECT_EQ(log.Errors(), expected);
}

TEST(SeasonStats, WritersCheckTheirArguments) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    Set_Player_Stat(0, 100, 0, 1, 5);
    Set_Player_Stat(41, 0, 0, 1, 5);
    Set_Player_Stat(0, 0, 0, 20, 5);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Invalid nSlot in Set_Player_Stat(nTeam = 0, nSlot = 100, nSeason = 0, nStat = 1, nValue = 5)",
                  "Invalid nTeam in Set_Player_Stat(nTeam = 41, nSlot = 0, nSeason = 0, nStat = 1, nValue = 5)",
                  "Invalid nStat in Set_Player_Stat(nTeam = 0, nSlot = 0, nSeason = 0, nStat = 20, nValue = 5)"}));

    log.Clear();
    Add_To_Player_Stat(0, 0, 2, 11, 40);
    Add_To_Player_Stat(0, 0, 2, 11, 2);
    EXPECT_EQ(Stat(2, 11), 42);
    // The total of 10 further down, not 15, shows that this amount is dropped and not held until a
    // line exists.
    Add_To_Player_Stat(0, 0, 4, 11, 5);  // no line linked: nothing
    int line = Get_Or_Create_Season_Line(0, 0, 2019, 0);
    Add_To_Player_Stat(0, 0, 4, 11, 5);
    Add_To_Player_Stat(0, 0, 4, 11, 5);
    EXPECT_EQ(Get_Season_Line_Stat(line, 11), 10);
    Add_To_Player_Stat(0, 0, 34, 11, 5);
    EXPECT_TRUE(log.Errors().empty());

    Clear_Player_Season_Stats(41, 0, 0);
    // Clearing reports each code by itself, 0 to 19, the range whose end the refused code 20 marks
    // above. The count holds because the log was still empty just before.
    EXPECT_EQ(log.Errors().size(), 20u) << "one report per code";
}

TEST(SeasonStats, ClearingAllStatsKeepsTheProjection) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    for (int row = 0; row < 4; ++row)
        Set_Row(0, 0, row, {{0, 16}, {11, 900}});
    int line = Get_Or_Create_Season_Line(0, 0, 2019, 0);
    Set_Season_Line_Stat(line, 0, 16);
    Clear_Player_All_Stats(0, 0);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Stat(row, 11), 0);
    EXPECT_EQ(Stat(3, 11), 900);
    EXPECT_EQ(Count_Player_Season_Lines(0, 0), 0);
    // Clearing unlinks the season lines and also releases them, so a line index kept from before
    // no longer refers to this player's season.
    EXPECT_EQ(Get_Season_Line_Year(line), 0) << "the line is freed";
}

// Enabling the caches also starts a new day and drops what was kept. Code 113 is 600 x 10 / 50 =
// 120 and stays so after the yards become 700, until the next enabling gives 140.
TEST(SeasonStats, ProjectionCachesOfADay) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    Set_Row(0, 0, 3, {{10, 50}, {11, 600}, {2, 3}, {3, 4}});
    Set_Row(0, 0, 0, {{10, 50}, {11, 600}});
    Enable_Derived_Stat_Caches();
    EXPECT_EQ(Stat(3, 113), 120);
    EXPECT_EQ(Stat(3, 147), 7);
    Set_Row(0, 0, 3, {{11, 700}, {2, 5}});
    Set_Row(0, 0, 0, {{11, 700}});
    EXPECT_EQ(Stat(3, 113), 120) << "cached for the day";
    EXPECT_EQ(Stat(3, 147), 9) << "147..154 are never kept";
    EXPECT_EQ(Stat(0, 113), 140) << "only the projection is cached";
    Enable_Derived_Stat_Caches();
    EXPECT_EQ(Stat(3, 113), 140);
    // A player not read for a day or two still starts the next day afresh.
    Enable_Derived_Stat_Caches();
    Set_Row(0, 0, 3, {{11, 750}});
    Enable_Derived_Stat_Caches();
    EXPECT_EQ(Stat(3, 113), 150);
    Set_Row(0, 0, 3, {{11, 800}});
    // Once disabled, reads are computed afresh: 800 x 10 / 50 = 160, although 150 was cached a
    // moment ago.
    Disable_Derived_Stat_Caches();
    EXPECT_EQ(Stat(3, 113), 160);
}
