// Fictional Players' invented careers: draft records, merged and capped season lines.
#include <gtest/gtest.h>

#include "league/player.h"
#include "league/player_names.h"
#include "league/random.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "setup/fictional_players.h"
#include "tools/fixture_league.h"

TEST(FictionalPlayers, DraftRoundFromPotentialAndDraw) {
    struct Case {
        int potential, draw, position, round;
    } cases[] = {
        {58, 0, 0, 6}, {59, 1, 0, 5}, {59, 0, 0, 6}, {75, 2, 8, 3}, {62, 4, 0, 4},
        {0, 0, 13, 6},   // a weak kicker still goes late
        {93, 0, 14, 4},  // the best punter: round 2 taken to the specialists' rounds
        {93, 4, 0, 1},   // would be round 0
        {99, 4, 13, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Fictional_Draft_Round(c.potential, c.draw, c.position), c.round)
            << c.potential << " " << c.draw << " " << c.position;
}

TEST(FictionalPlayers, PickFallsWithinItsRound) {
    Fixture_Options options;
    options.teams = 8;
    ASSERT_TRUE(Build_Fixture_League(options));
    int teams = Get_Number_Of_Teams();
    Seed_Random_Number(4);
    for (int s = 0; s < Get_Number_Of_Players(0); ++s) {
        INDEX slot = static_cast<INDEX>(s);
        Assign_Fictional_Draft_Slot(0, slot);
        int stored = Get_Player_Vital_Stat(0, slot, VITAL_DRAFT_SLOT);
        int round = stored / 100000, pick = stored % 100000;
        ASSERT_GE(round, 1);
        ASSERT_LE(round, 6);
        EXPECT_GE(pick, (round - 1) * teams + 1) << stored;
        EXPECT_LE(pick, round * teams) << stored;
    }
}

namespace {
int Add_Line(TNUM team, INDEX slot, int year, TNUM line_team, int first_stat) {
    int line = Get_Or_Create_Season_Line(team, slot, year, line_team);
    for (int s = 0; s < SEASON_LINE_STATS; ++s)
        Universe.season_lines[line].stats[s] = first_stat + s;
    return line;
}

INDEX First_Of_Category(TNUM team, int category) {
    for (int s = 0; s < Get_Number_Of_Players(team); ++s)
        if (Get_Player_Position_Category(team, static_cast<INDEX>(s)) == category)
            return static_cast<INDEX>(s);
    return 0;
}
}  // namespace

TEST(FictionalPlayers, LinesOfOneSeasonMergeAndTheLastSeasonIsCapped) {
    Fixture_Options options;
    options.teams = 8;
    options.start_year = 2019;
    ASSERT_TRUE(Build_Fixture_League(options));
    INDEX slot = First_Of_Category(0, 0);
    Clear_Player_Season_Lines(0, slot);
    Add_Line(0, slot, 2016, 3, 1);
    Add_Line(0, slot, 2018, 1, 100);
    Add_Line(0, slot, 2018, 2, 1000);
    Add_Line(0, slot, 2018, 4, 10000);
    int line_2018 = Get_Player_Season_Line(0, slot, 1);
    Universe.season_lines[line_2018].stats[5] = 4200;  // passing yards
    Universe.season_lines[line_2018].stats[8] = 0;
    Merge_Player_Season_Lines(0, slot);
    ASSERT_EQ(Count_Player_Season_Lines(0, slot), 2);
    EXPECT_EQ(Universe.season_lines[line_2018].stats[0], 100 + 1000 + 10000);
    EXPECT_EQ(Universe.season_lines[line_2018].stats[5], 4200 + 1005 + 10005);
    EXPECT_EQ(Universe.season_lines[line_2018].stats[8], 1008 + 10008);
    Settle_Previous_Season_Line(0, slot, 2019);
    EXPECT_EQ(Universe.season_lines[line_2018].stats[5], 3900);
    EXPECT_EQ(Universe.season_lines[line_2018].stats[8], 1600);
    EXPECT_EQ(Get_Player_Stat(0, slot, SEASON_PREVIOUS, 5), 3900);
    EXPECT_EQ(Get_Player_Stat(0, slot, SEASON_PREVIOUS, 8), 1600);
    EXPECT_EQ(Get_Player_Stat(0, slot, SEASON_PREVIOUS, 0), 11100);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(Universe.season_lines[Get_Player_Season_Line(0, slot, k)].team, 0);

    INDEX defender = First_Of_Category(0, 2);
    Clear_Player_Season_Lines(0, defender);
    int line = Add_Line(0, defender, 2018, 0, 0);
    Universe.season_lines[line].stats[4] = 30;
    Universe.season_lines[line].stats[5] = 5000;  // not a defender's capped figure
    Settle_Previous_Season_Line(0, defender, 2019);
    EXPECT_EQ(Universe.season_lines[line].stats[4], 26);
    EXPECT_EQ(Get_Player_Stat(0, defender, SEASON_PREVIOUS, 4), 26);
    EXPECT_EQ(Universe.season_lines[line].stats[5], 5000);
}
