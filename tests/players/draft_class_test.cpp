// The draft class and the draft order: a generated class of 291 for 32 teams spread
// over the three pool teams, ranked to the fixed scale, prospects too young removed,
// positions drawn by their weights, the marked prospects sorted first, and the final
// and projected draft orders.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/game_date.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "league/player_names.h"
#include "league/random.h"
#include "players/player_creation.h"
#include "players/player_value.h"
#include "tests/support/planted_draws.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
// Tests how the draft pool is filled, ranked, sorted and refilled on loading, and how the draft
// order follows from results. The pool is spread over three consecutive teams starting at
// FIRST_DRAFT_POOL_TEAM, and the tests reach prospects either by pool number or by team and slot.
// Tests that generate prospects first copy the name and draft files into a temporary work
// directory, because the game code opens them by relative path. Most of the others plant a few
// players, records or random draws by hand, so the expected result can be worked out on paper.
void Copy_Game_Data(const Scoped_Work_Dir& dir) {
    for (const char* name : {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt"}) {
        std::filesystem::path to = dir.Path() / name;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_SOURCE_DIR) / "data/game" / name, to);
    }
}
}  // namespace

TEST(DraftClass, GeneratedAndRankedClassOf32Teams) {
    Scoped_Work_Dir dir;
    Copy_Game_Data(dir);
    Set_Up_Player_League(32);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2021);
    // The line counts come from the copied name files, so the copy has to come first and the
    // counts must be set before the class is created.
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, Count_File_Lines("names/first.txt"));
    Set_User_Preference(PREFERENCE_LAST_NAME_LINES, Count_File_Lines("names/last.txt"));
    Create_Draft_Class();
    EXPECT_EQ(Get_Number_Of_Players(FIRST_DRAFT_POOL_TEAM), 100);
    EXPECT_EQ(Get_Number_Of_Players(FIRST_DRAFT_POOL_TEAM + 1), 100);
    EXPECT_EQ(Get_Number_Of_Players(FIRST_DRAFT_POOL_TEAM + 2), 91);
    Create_Draft_Class();
    EXPECT_EQ(Get_Draft_Pool_Size(), 291) << "a full pool gets nobody new";

    // One prospect made 17: ranking takes him out and packs his team.
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 5, VITAL_BIRTH_DATE, 20040101);
    Rank_Draft_Class();
    ASSERT_EQ(Get_Draft_Pool_Size(), 290);
    EXPECT_EQ(Get_Number_Of_Players(FIRST_DRAFT_POOL_TEAM), 99);
    // The starting values lie beyond the opposite ends of the expected scale, so the first
    // prospect replaces both.
    float lowest = 100.0f, highest = 0.0f;
    for (int n = 0; n < 290; ++n) {
        TNUM team = NO_TEAM;
        INDEX slot = NO_PLAYER;
        Get_Draft_Pool_Player(n, &team, &slot);
        float overall = Get_Player_Overall_Rating(team, slot);
        lowest = std::min(lowest, overall);
        highest = std::max(highest, overall);
        EXPECT_LE(Get_Player_Potential(team, slot), 93.0f);
        EXPECT_GE(Get_Player_Age(team, slot), 18);
    }
    EXPECT_NEAR(highest, 82.0f, 0.5f);
    // The scale still divides by the 291 prospects from before the removal: 22 * 290 / 291 is
    // about 21.92, which puts the lowest near 60.08.
    EXPECT_NEAR(lowest, 82.0f - 22.0f * 290.0f / 291.0f, 0.4f);
    TNUM team = NO_TEAM;
    INDEX slot = NO_PLAYER;
    Get_Draft_Pool_Player(0, &team, &slot);
    EXPECT_EQ(Get_Player_Potential(team, slot), 93.0f) << "the best potential is set to 93";
}

TEST(DraftClass, PoolPositionsAndEmptyPools) {
    Set_Up_Player_League(2);
    // The middle pool team stays empty, so pool number 1 must step over it to slot 0 of the third
    // team.
    Put_Player(FIRST_DRAFT_POOL_TEAM, 0, 1, 0);
    Put_Player(FIRST_DRAFT_POOL_TEAM + 2, 0, 2, 0);
    Put_Player(FIRST_DRAFT_POOL_TEAM + 2, 1, 3, 0);
    struct Case {
        int n;
        int team, slot;
    } cases[] = {{0, FIRST_DRAFT_POOL_TEAM, 0}, {1, FIRST_DRAFT_POOL_TEAM + 2, 0}, {2, FIRST_DRAFT_POOL_TEAM + 2, 1},
                 {3, 5, 5}, {-1, 5, 5}};
    for (const Case& c : cases) {
        // Both start at 5, the value the cases for 3 and -1 expect: a number outside the pool
        // leaves the outputs untouched.
        TNUM team = 5;
        INDEX slot = 5;
        Get_Draft_Pool_Player(c.n, &team, &slot);
        EXPECT_EQ(team, c.team) << c.n;
        EXPECT_EQ(slot, c.slot) << c.n;
    }
    Clear_Draft_Pool();
    EXPECT_EQ(Get_Draft_Pool_Size(), 0);
    // Ranking and sorting must both cope with a pool of nobody.
    Rank_Draft_Class();
    Sort_Draft_Pool(true, 4);
    EXPECT_EQ(Get_Draft_Pool_Size(), 0);
}

TEST(DraftClass, PositionsByWeight) {
    // The draws sit on both sides of a boundary: 6 of 127 still gives position 0 and 7 gives
    // position 1, while 99 gives 10 and 100 gives 11. The highest draw must stay at the last
    // position, 14, and not run past it.
    struct Case {
        uint32_t draw;
        int position;
    } cases[] = {{0, 0},  {Draw_For(6, 127), 0},   {Draw_For(7, 127), 1},
                 {Draw_For(99, 127), 10}, {Draw_For(100, 127), 11}, {Draw_For(126, 127), 14}, {TOP_DRAW, 14}};
    for (const Case& c : cases) {
        Plant_Draws({c.draw});
        EXPECT_EQ(Choose_Draft_Position(), c.position) << c.draw;
    }
}

TEST(DraftClass, MarkedProspectsSortFirst) {
    Set_Up_Player_League(2);
    const int grades[4] = {50, 90, 70, 60};
    // A stored 0 is what puts a prospect first here, not a 1: only slot 2 has it.
    const int marks[4] = {1, 1, 0, 1};
    for (int s = 0; s < 4; ++s) {
        Put_Player(FIRST_DRAFT_POOL_TEAM, s, 10 + s, 0);
        Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, static_cast<INDEX>(s), VITAL_SCOUTING_SCORE, grades[s]);
        Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, static_cast<INDEX>(s), VITAL_COLLEGE_PROSPECT, marks[s]);
    }
    // ID 12 leads with grade 70 because of his mark, then the rest follow by falling grade: 11
    // with 90, 13 with 60 and 10 with 50.
    Sort_Draft_Pool(true, 2);
    const int expected[4] = {12, 11, 13, 10};
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(Get_Player_ID(FIRST_DRAFT_POOL_TEAM, static_cast<INDEX>(s)), expected[s]) << s;
    // Without the marks only the grade counts, so 11 with 90 passes 12 with 70.
    Sort_Draft_Pool(false, 2);
    EXPECT_EQ(Get_Player_ID(FIRST_DRAFT_POOL_TEAM, 0), 11);
    EXPECT_EQ(Get_Player_ID(FIRST_DRAFT_POOL_TEAM, 1), 12);
}

TEST(DraftClass, StrategyFile) {
    Scoped_Work_Dir dir;
    Set_Up_Player_League(1);
    Clear_Headless_Messages();
    // The work directory is still empty here, which is what makes the file missing. Copying the
    // data any earlier would lose this case.
    Read_Draft_Strategy_File();
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Input/DraftStrategy.txt file is missing.");
    Copy_Game_Data(dir);
    Read_Draft_Strategy_File();
    EXPECT_EQ(Get_Universe_Short(65), 10);
    EXPECT_EQ(Get_Universe_Short(65 + 14), -35);
}

TEST(DraftOrder, FinalOrderAfterTheSeason) {
    Set_Up_Player_League(4);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);  // the off-season looks at season 0
    // Empties all 31 playoff slots before the two finalists are entered, so teams 0 and 1 count as
    // having missed the playoffs.
    for (int slot = 0; slot < 31; ++slot)
        Set_Playoff_Team(slot, NO_TEAM);
    Set_Playoff_Team(30, 2);  // the champion
    Set_Playoff_Team(28, 3);  // the losing finalist
    // Teams 0 and 1 tie at 6-10, which leaves the rank to decide: 9 is worse than 5, so team 1
    // picks before team 0.
    struct Record {
        int wins, losses, rank;
    } records[4] = {{6, 10, 5}, {6, 10, 9}, {12, 4, 0}, {11, 5, 1}};
    for (int t = 0; t < 4; ++t) {
        Set_Team_Yearly_Char(t, 0, YEARLY_WINS, records[t].wins);
        Set_Team_Yearly_Char(t, 0, YEARLY_LOSSES, records[t].losses);
        Set_Team_Yearly_Int(t, 0, YEARLY_WEEKLY_RANK, records[t].rank);
    }
    Set_Draft_Order();
    const int expected[4] = {1, 0, 3, 2};  // equal records: the worse rank first; the champion last
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Get_Draft_Order_Team(k), expected[k]) << k;
    // Equal records and equal ranks keep the teams' order.
    Set_Team_Yearly_Int(0, 0, YEARLY_WEEKLY_RANK, 7);
    Set_Team_Yearly_Int(1, 0, YEARLY_WEEKLY_RANK, 7);
    // The order is stored, not worked out when read, so it must be set again after the ranks
    // change.
    Set_Draft_Order();
    const int tied[4] = {0, 1, 3, 2};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Get_Draft_Order_Team(k), tied[k]) << k;

    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    // The lower outcome picks first and the higher rank number breaks ties. Teams 0 and 2 share
    // outcome 0 and go by ranks 2 and 1, then come team 3 with outcome 4 and team 1 with 8. Team 3
    // has the best rank yet picks before team 1, so the outcome outweighs the rank.
    const int outcomes[4] = {0, 8, 0, 4};
    const int ranks[4] = {2, 3, 1, 0};
    for (int t = 0; t < 4; ++t) {
        Set_Team_Yearly_Int(t, 0, YEARLY_OUTCOME, outcomes[t]);
        Set_Team_Yearly_Int(t, 0, YEARLY_WEEKLY_RANK, ranks[t]);
    }
    Project_Draft_Order();
    const int projected[4] = {0, 2, 3, 1};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Get_Draft_Order_Team(k), projected[k]) << k;
}

TEST(DraftClass, EveryFixedProspectOf2020CanBeMade) {
    Scoped_Work_Dir dir;
    Copy_Game_Data(dir);
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        // Each seed needs a fresh league: a full pool gets nobody new, so the later seeds would
        // otherwise check the first seed's class again.
        Set_Up_Player_League(32);
        Seed_Random_Number(seed);
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
        Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, Count_File_Lines("names/first.txt"));
        Set_User_Preference(PREFERENCE_LAST_NAME_LINES, Count_File_Lines("names/last.txt"));
        Create_Draft_Class();
        for (int row = 0; row < NUMBER_OF_FIXED_PROSPECTS; ++row) {
            char last[LAST_NAME_SIZE];
            // The row doubles as the slot, so the fixed prospects must fill the first pool team
            // from slot 0 in table order.
            Get_Player_Last_Name(FIRST_DRAFT_POOL_TEAM, static_cast<INDEX>(row), last);
            EXPECT_STREQ(last, FIXED_PROSPECTS[row].last_name) << "seed " << seed << ", row " << row;
        }
    }
}

// A league loaded at week 0 with an empty pool gets its coming draft's whole class: as many
// prospects as the built-in league's own, enough for every pick.
TEST(DraftClass, LoadAtWeekZeroWithAnEmptyPoolMakesAFullClass) {
    Scoped_Work_Dir dir;
    Copy_Game_Data(dir);
    // Load_Game returns 1 on success but Save_Game returns 0, so the checks below differ.
    ASSERT_EQ(Load_Game((std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat").c_str()), 1);
    ASSERT_EQ(Get_Week_Index(), 0);
    // Taken before the pool is cleared, as the size that the reload has to restore.
    int full = Get_Draft_Pool_Size();
    Clear_Draft_Pool();
    ASSERT_EQ(Save_Game("empty-pool.brx", nullptr), 0);
    ASSERT_EQ(Load_Game("empty-pool.brx"), 1);
    EXPECT_EQ(Get_Draft_Pool_Size(), full);
    // Seven rounds with one pick for each team.
    EXPECT_GE(Get_Draft_Pool_Size(), 7 * Get_Number_Of_Teams());
}
