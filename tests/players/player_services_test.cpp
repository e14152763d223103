// The player services the league records call: name pools, identifiers, generated
// ratings and players, minimum salaries and the cap scale, the college draft state and
// the removal of players without a known position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "frontoffice/finances.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/name_pools.h"
#include "players/player_creation.h"
#include "players/player_identity.h"
#include "players/rating_repairs.h"
#include "players/ratings_from_stats.h"
#include "players/salaries.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {

// Writes count lines made of the prefix and a number from 0, so "First" with 1000 gives First0 to
// First999. The number tells a test which line a name came from. The names directory has to exist
// before the file is written; creating it again does no harm.
void Write_Names(const Scoped_Work_Dir& dir, const char* file, const std::string& prefix, int count) {
    std::filesystem::create_directories(dir.Path() / "names");
    std::string text;
    for (int i = 0; i < count; ++i)
        text += prefix + std::to_string(i) + "\n";
    Write_Whole_File(dir.File(std::string("names/") + file), text);
}

} // namespace

TEST(NamePools, HundredNamesFromAcrossTheFileThenARefill) {
    Scoped_Work_Dir dir;
    Write_Names(dir, "first.txt", "First", 1000);
    Set_Up_Player_League(1);
    // The stored count matches the 1000 lines written and is set before the load, so names can
    // come from any part of the file.
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, 1000);
    Load_First_Name_Pool();
    std::set<std::string> names;
    char name[FIRST_NAME_SIZE];
    // Popping until the call fails drains the pool. The set merges repeated names, so a size of
    // 100 means 100 different names.
    while (Pop_First_Name(name))
        names.insert(name);
    EXPECT_EQ(names.size(), 100u);
    int highest = 0;
    // Cutting the five letters of "First" leaves the line number. Had the pool taken just the
    // first 100 lines, the highest would be 99.
    for (const std::string& n : names)
        highest = std::max(highest, std::stoi(n.substr(5)));
    EXPECT_GT(highest, 500) << "the names come from the whole list";
    // A pop from the drained pool fails again: popping by itself does not load new names.
    EXPECT_FALSE(Pop_First_Name(name));
}

TEST(NamePools, ShortFilesAndMissingFiles) {
    Scoped_Work_Dir dir;
    Write_Names(dir, "last.txt", "Lastname", 3);
    Set_Up_Player_League(1);
    Set_User_Preference(PREFERENCE_LAST_NAME_LINES, 50);  // the stored count says more than the file holds
    char name[LAST_NAME_SIZE];
    // Three draws use up the three names in the file, so the fourth, after the loop, can succeed
    // only if the pool is loaded again.
    for (int i = 0; i < 3; ++i) {
        Get_Random_Last_Name(name);
        EXPECT_EQ(std::string(name).substr(0, 8), "Lastname");
    }
    Get_Random_Last_Name(name);
    EXPECT_EQ(std::string(name).substr(0, 8), "Lastname") << "the empty pool was refilled";

    std::filesystem::remove(dir.File("names/last.txt"));
    // Names still in the pool would be handed out without opening the file, so the pool is emptied
    // to make the missing file matter. The messages are cleared so that the first one found
    // belongs to this draw.
    Clear_Name_Pools();
    Clear_Headless_Messages();
    Get_Random_Last_Name(name);
    EXPECT_STREQ(name, "Smith");
    ASSERT_FALSE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "File Error");
    // Finding the text at position 0 makes this a test of how the message begins; whatever follows
    // the file name is left open.
    EXPECT_EQ(Get_Headless_Messages()[0].text.rfind("Couldn't open file: \"names\\last.txt\"", 0), 0u);
}

TEST(PlayerCreation, IdentifiersAreNewAndCarryTheirSlot) {
    Set_Up_Player_League(2);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 3);
    // Season 3, team 1 and slot 7 give 30000 + 100 + 7 + 10101 = 40208. The first stage appends
    // one byte, so the identifier lies in 40208 x 256 to 40208 x 256 + 255, and dividing by 256
    // gives the base back.
    int base = 3 * 10000 + 1 * 100 + 7 + 10101;
    int id = Generate_Player_ID(1, 7);
    EXPECT_EQ(id / 256, base);
    // Every byte of the first stage taken: the second stage adds 12 random bits.
    for (int b = 0; b < 256; ++b)
        Put_Player(FREE_AGENT_TEAM + b / 100, b % 100, base * 256 + b, 4);
    id = Generate_Player_ID(1, 7);
    EXPECT_EQ(id / 4096, base);
    // Generating an identifier gives it to nobody, so the lookup must still find no owner.
    EXPECT_FALSE(Find_Player_By_ID(nullptr, id));
}

TEST(PlayerCreation, RatingsForAPosition) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 13);
    Generate_Player_Ratings(0, 0);
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n) {
        float r = Get_Player_Record(0, 0)->ratings[n];
        EXPECT_EQ(r, std::floor(r)) << "whole numbers, rating " << n;
    }
    // A kicker's return ratings are only the common draw 20 + U(11).
    EXPECT_GE(Get_Player_Record(0, 0)->ratings[RATING_KICK_RETURNS], 20.0f);
    EXPECT_LE(Get_Player_Record(0, 0)->ratings[RATING_KICK_RETURNS], 31.0f);
    // With base 0 and spread 0 the talents lie in 0..99 (100 on the top draw).
    float fg = Get_Player_Record(0, 0)->ratings[RATING_FG_ACCURACY];
    EXPECT_GE(fg, 50.0f);
    EXPECT_LE(fg, 50.0f + 20.0f + 20.0f);

    Put_Player(0, 1, 2, 0);
    Set_Universe_Short(20, 140);  // quarterback talent base 140, spread 0: A = 70..169
    Generate_Player_Ratings(0, 1);
    // The lowest talent, A = 70, gives 14 + 53 = 67.
    EXPECT_GE(Get_Player_Record(0, 1)->ratings[RATING_ACCURACY], 70 / 5 + 53);
}

TEST(PlayerCreation, FabricatedPlayerClearsTheQualityThreshold) {
    Set_Up_Player_League(1);
    // The players stay in the league from one position to the next, each in the next empty slot,
    // so the identifier check after the loop compares all four.
    for (int position : {0, 7, 10, 14}) {
        INDEX slot = Find_Empty_Player_Slot(0);
        Fabricate_Player_Of_Quality(0, slot, position, 1.1f);
        EXPECT_TRUE(Is_Valid_Player(0, slot));
        EXPECT_EQ(Get_Player_Vital_Stat(0, slot, VITAL_POSITION), position);
        // The threshold for 1.1 is 70 - 12.1 = 57.9; the last 0.01 absorbs floating-point error.
        EXPECT_GE(Compute_Player_Overall_Rating(0, slot), 70.0f - 11.0f * 1.1f - 0.01f) << position;
        EXPECT_EQ(Get_Player_Vital_Stat(0, slot, VITAL_SALARY), Get_Minimum_Salary(0));
        int age = Get_Player_Age(0, slot);
        EXPECT_GE(age, 20);
        EXPECT_LE(age, 33);
    }
    EXPECT_EQ(Sanity_Check_Player_IDs(), 1) << "every identifier is new";
}

TEST(PlayerCreation, RatingsFromTheStatisticsEstimates) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 6);
    // The two estimates differ, so reading pass blocking from the run blocking column, or the
    // reverse, would show. Rating 27 has no estimate for this player and reads as 0.
    Set_Player_Stat(0, 0, SEASON_PROJECTION, 6, 71);
    Set_Player_Stat(0, 0, SEASON_PROJECTION, 5, 64);
    EXPECT_EQ(Get_Player_Rating_From_Stats(0, 0, RATING_PASS_BLOCKING), 71.0f);
    EXPECT_EQ(Get_Player_Rating_From_Stats(0, 0, RATING_RUN_BLOCKING), 64.0f);
    EXPECT_EQ(Get_Player_Rating_From_Stats(0, 0, 27), 0.0f);
}

TEST(Salaries, MinimumByYearAndService) {
    Set_Up_Player_League(1);
    // Inflation is stored in thousandths: 1100 multiplies by 1.1.
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1100);
    struct Case {
        int year, service, minimum;
    } cases[] = {
        {2018, 12, 1015}, {2018, -2, 480}, {2020, 0, 480}, {2019, 0, 495}, {2016, 7, 885},
        {2025, 10, 1133},  // 2019's 1,030 at an inflation of 1.1
    };
    for (const Case& c : cases) {
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, c.year);
        EXPECT_EQ(Get_Minimum_Salary(c.service), c.minimum) << c.year << " " << c.service;
    }
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
    Put_Player(0, 0, 1, 0);
    // An experience of -1 earns the same 480 as the case of no service in 2020 above.
    Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, -1);
    EXPECT_EQ(Get_Player_Minimum_Salary(0, 0), 480);
    Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, 4);
    EXPECT_EQ(Get_Player_Minimum_Salary(0, 0), 820);
}

TEST(Salaries, AmountsAtTheBaseCap) {
    Set_Up_Player_League(1);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 110000000);
    // At this cap amounts are halved.
    EXPECT_EQ(Scale_To_League_Cap(1000), 500);
    EXPECT_EQ(Scale_To_League_Cap(3), 2);  // 1.5 rounds up
    // A stored cap of 0 is not used as a factor, which would turn the amount into 0; the scale
    // then comes from elsewhere.
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    EXPECT_EQ(Scale_To_League_Cap(1982), 550);
}

TEST(CollegeDraft, RunsWhileThePoolHoldsProspects) {
    Set_Up_Player_League(1);
    EXPECT_EQ(College_Draft_In_Progress(), 0) << "round 7: no draft";
    // The prospects sit in two pool teams with an empty one between them, so the count has to add
    // up teams and not stop at the first gap.
    Put_Player(FIRST_DRAFT_POOL_TEAM, 0, 1, 0);
    Put_Player(FIRST_DRAFT_POOL_TEAM, 1, 2, 0);
    Put_Player(FIRST_DRAFT_POOL_TEAM + 2, 0, 3, 0);
    EXPECT_EQ(Get_Draft_Pool_Size(), 3);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 3);
    Set_User_Preference(PREFERENCE_DRAFT_PICK, 5);
    Clear_Headless_Messages();
    EXPECT_EQ(College_Draft_In_Progress(), 1);
    EXPECT_TRUE(Get_Headless_Messages().empty());

    // Round 3 and pick 5 still stand while the pool is emptied, so the lack of prospects alone
    // must end the draft.
    for (int t = FIRST_DRAFT_POOL_TEAM; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        Clear_Player(static_cast<TNUM>(t), 0);
        Clear_Player(static_cast<TNUM>(t), 1);
    }
    // The end of the draft sets up the new season, which has messages of its own.
    auto draft_messages = [] {
        // The messages are counted when the lambda is called, after both queries below, not where
        // it is defined.
        return std::count_if(Get_Headless_Messages().begin(), Get_Headless_Messages().end(),
                             [](const Headless_Message& m) { return m.caption == "College Draft"; });
    };
    // This query also changes state: finding the pool empty, it posts the message and sets round
    // 7, pick 0. The second query below then finds no draft to end, so the message count stays at
    // 1.
    EXPECT_EQ(College_Draft_In_Progress(), 0);
    ASSERT_FALSE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "College Draft");
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), 7);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PICK), 0);
    EXPECT_EQ(College_Draft_In_Progress(), 0);
    EXPECT_EQ(draft_messages(), 1) << "the draft ends once";
}

TEST(CollegeDraft, NegativeExperienceClearedForLeagueTeamsAndFreeAgents) {
    Set_Up_Player_League(2);
    struct Case {
        int team, experience, after;
    } cases[] = {
        {0, -2, 0},
        {1, -1, 0},
        {0, 3, 3},
        {FREE_AGENT_TEAM, -4, 0},
        {2, -1, -1},                      // not a team of this league
        {FIRST_DRAFT_POOL_TEAM, -1, -1},  // a prospect
    };
    // Holds the next free slot of each team, so the two cases of team 0 go to slots 0 and 1.
    int slot[TOTAL_NUMBER_OF_TEAMS] = {};
    for (const Case& c : cases) {
        int s = slot[c.team]++;
        // Identifiers stay distinct as long as a team has fewer than ten cases.
        Put_Player(c.team, s, 100 + c.team * 10 + s, POS_QB);
        Set_Player_Vital_Stat(static_cast<TNUM>(c.team), static_cast<INDEX>(s), VITAL_EXPERIENCE, c.experience);
    }
    Clamp_All_Negative_Experience();
    // Restarting the counters makes the second loop visit the same slots in the same order as the
    // first.
    std::fill(std::begin(slot), std::end(slot), 0);
    for (const Case& c : cases) {
        int s = slot[c.team]++;
        EXPECT_EQ(Get_Player_Vital_Stat(static_cast<TNUM>(c.team), static_cast<INDEX>(s), VITAL_EXPERIENCE), c.after)
            << "team " << c.team << ", experience " << c.experience;
    }
}

TEST(RosterUpkeep, PlayersWithoutAKnownPositionAreRemoved) {
    Set_Up_Player_League(1);
    // The positions 15, 20 and -1 are to go, while 0, 4 and 12 stay. Identifiers run from 10 in
    // slot order, so the survivors are 10, 12 and 15.
    int positions[] = {0, 15, 4, 20, -1, 12};
    for (int s = 0; s < 6; ++s)
        Put_Player(0, s, 10 + s, positions[s]);
    // This line belongs to the player in slot 1, whose position is 15. Its index is taken before
    // the removal, because afterwards slot 1 holds player 12.
    int line = Get_Or_Create_Season_Line(0, 1, 2019, 0);
    Put_Player(FREE_AGENT_TEAM, 0, 50, 42);
    Remove_Invalid_Position_Players();
    EXPECT_EQ(Get_Number_Of_Players(0), 3);
    // The survivors close up into slots 0 to 2 and keep their order, so a slot number held across
    // the removal may name another player.
    EXPECT_EQ(Get_Player_ID(0, 0), 10);
    EXPECT_EQ(Get_Player_ID(0, 1), 12);
    EXPECT_EQ(Get_Player_ID(0, 2), 15);
    EXPECT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 0);
    // A year of 0 marks the season line as cleared.
    EXPECT_EQ(Get_Season_Line_Year(line), 0) << "his season lines go with him";
}
