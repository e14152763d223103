// Player creation: growth fields, the talent cap that rejects too good a player, the
// fixed top prospects of 2020, a veteran's contract, the draft talent file, and names
// from the whole of the name lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "players/aging.h"
#include "players/draft_class.h"
#include "players/name_pools.h"
#include "players/player_creation.h"
#include "players/player_value.h"
#include "players/salaries.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {

// The game's own name lists and input files in a scratch game folder.
void Copy_Game_Data(const Scoped_Work_Dir& dir) {
    // The relative path is kept because the game opens these files by it. The parent folder is
    // made first, since copy_file does not create one, and a missing source throws and fails the
    // test.
    for (const char* name : {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt"}) {
        std::filesystem::path to = dir.Path() / name;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_SOURCE_DIR) / "data/game" / name, to);
    }
}

// The numbers of lines are kept as preferences and are counted from the files themselves, so the
// lists must already be in the work folder when this is called.
void Set_Name_File_Counts() {
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, Count_File_Lines(FIRST_NAME_FILE));
    Set_User_Preference(PREFERENCE_LAST_NAME_LINES, Count_File_Lines(LAST_NAME_FILE));
}

// Birth dates are stored as year, month and day in one number: age 30 gives 1990 x 10000 + 101 =
// 19900101, the first of January. The base year stays 2020 even in a test that sets another start
// year.
void Set_Age(int team, int slot, int age) {
    Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_BIRTH_DATE,
                          (2020 - age) * 10000 + 101);
}

}  // namespace

TEST(PlayerCreation, GrowthFields) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    // With fixed growth on, the fields take set values that can be compared exactly; with it off
    // they are drawn, and only their limits can be checked.
    Set_Universe_Stat(UNIVERSE_STAT_FIXED_GROWTH, 1);
    Set_Player_Growth_Fields(0, 0);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_DECLINE_RATE), 100);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE), 100);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_GROWTH_END_AGE), 25);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_DECLINE_START_AGE), 35) << "a quarterback of 2020: 32 + 3";
    Set_Universe_Stat(UNIVERSE_STAT_FIXED_GROWTH, 0);
    // Repeated draws test the limits: the start of decline stays within four years of the fixed
    // 35, and 333 is 1000 / 3 in whole numbers.
    for (int i = 0; i < 300; ++i) {
        Set_Player_Growth_Fields(0, 0);
        const PLAYER_STRUCTURE* p = Get_Player_Record(0, 0);
        EXPECT_GE(p->vital_stats[VITAL_DECLINE_START_AGE], 31);
        EXPECT_LE(p->vital_stats[VITAL_DECLINE_START_AGE], 39);
        EXPECT_GE(p->vital_stats[VITAL_GROWTH_END_AGE], 23);
        EXPECT_LE(p->vital_stats[VITAL_GROWTH_END_AGE], 30);
        EXPECT_GE(p->vital_stats[VITAL_GROWTH_RATE], 58) << "1000 / (10 + 7) at the top draw";
        EXPECT_LE(p->vital_stats[VITAL_GROWTH_RATE], 333);
    }
}

TEST(PlayerCreation, TalentCapRejectsTooGoodAPlayer) {
    Set_Up_Player_League(1);
    struct Case {
        int position, year, base;
        float overall;
        bool too_good;
    } cases[] = {
        {10, 2021, 0, 86.5f, true},   // cap 85
        {10, 2021, 0, 83.5f, false},
        {10, 2021, 40, 86.5f, false}, // 40 / 20 more
        {10, 2020, 0, 83.5f, true},   // 3 less in 2020
        {0, 2021, 0, 85.6f, false},   // a quarterback one more
        {2, 2021, 0, 83.5f, true},    // a fullback three less
    };
    // The limits in order are 85, 85, 85 + 40 / 20 = 87, 85 - 3 = 82, 85 + 1 = 86 and 85 - 3 = 82.
    // The third case thus accepts the same 86.5 that the first rejects.
    for (const Case& c : cases) {
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, c.year);
        // The talent base of a position is kept at 20 plus its number. It is set back to 0 at the
        // end of the pass, so the 40 of one case does not raise the limit of a later one.
        Set_Universe_Short(20 + c.position, c.base);
        Put_Player(0, 0, 1, c.position);
        // Age 30 lies between the end of growth at 25 and the start of decline at 33, with room to
        // spare on both sides.
        Set_Age(0, 0, 30);
        Set_Player_Vital_Stat(0, 0, VITAL_GROWTH_END_AGE, 25);
        Set_Player_Vital_Stat(0, 0, VITAL_DECLINE_START_AGE, 33);
        Set_Player_Overall_Rating(0, 0, c.overall);
        EXPECT_EQ(Is_Player_Too_Good(0, 0), c.too_good ? 1 : 0) << c.position << " " << c.year << " " << c.overall;
        Set_Universe_Short(20 + c.position, 0);
    }
    // Slot 50 holds nobody in this test, and an empty slot is not too good.
    EXPECT_EQ(Is_Player_Too_Good(0, 50), 0);
}

TEST(PlayerCreation, FixedProspectsOf2020) {
    Scoped_Work_Dir dir;
    Copy_Game_Data(dir);
    // Slot 32 below is the first one past the 32 fixed prospects, counted from 0.
    Set_Up_Player_League(32);
    Set_Name_File_Counts();
    Read_Draft_Talent_File();
    // The call asks for position 4 on purpose, so that the 0 found afterwards must come from the
    // fixed row.
    Fabricate_Position_Player(FIRST_DRAFT_POOL_TEAM, 0, 4, 0);
    char name[FULL_NAME_SIZE];
    Get_Player_Full_Name(FIRST_DRAFT_POOL_TEAM, 0, name);
    EXPECT_STREQ(name, "Dorian Ashcombe");
    EXPECT_EQ(Get_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_POSITION), 0) << "the row's position, not the argument";
    EXPECT_EQ(Get_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_COLLEGE_PROSPECT), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_BIRTH_DATE), 19980314);
    // The rating is brought close to the row's 82 and not set exactly, so half a percent, 0.41
    // points, is allowed.
    EXPECT_NEAR(Get_Player_Overall_Rating(FIRST_DRAFT_POOL_TEAM, 0), 82.0f, 82.0f * 0.005f);
    // The potential was steered to 110 less the age drawn at creation; the growth bonus and
    // the row's own birthday come afterwards and move it a little.
    float potential_0 = Get_Player_Potential(FIRST_DRAFT_POOL_TEAM, 0);
    EXPECT_GE(potential_0, 84.0f);
    EXPECT_LE(potential_0, 95.0f);

    // Slot 32 is an ordinary prospect, held to the 2020 window.
    Fabricate_Position_Player(FIRST_DRAFT_POOL_TEAM, 32, 4, 0);
    EXPECT_EQ(Get_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 32, VITAL_POSITION), 4);
    EXPECT_EQ(Get_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 32, VITAL_COLLEGE_PROSPECT), 1);
    float overall = Get_Player_Overall_Rating(FIRST_DRAFT_POOL_TEAM, 32);
    float potential = Get_Player_Potential(FIRST_DRAFT_POOL_TEAM, 32);
    EXPECT_GE(overall, 58.0f);
    EXPECT_LE(overall, 71.0f);
    EXPECT_GE(potential, 64.0f);
    EXPECT_LE(potential, 81.0f);
    // A prospect has no uniform number yet, unlike the veteran of the next test, who gets one at
    // creation.
    EXPECT_EQ(Get_Player_Record(FIRST_DRAFT_POOL_TEAM, 32)->uniform_number, 0);
}

TEST(PlayerCreation, VeteransAndTheirContracts) {
    Scoped_Work_Dir dir;
    Copy_Game_Data(dir);
    Set_Up_Player_League(1);
    // A year later than 2020, which has its own fixed prospects and a lower talent limit.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2021);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    Set_Name_File_Counts();
    Read_Draft_Talent_File();
    // The last argument is an expanded position, finer than the ordinary one: 22 is stored as
    // given and also sets position 6.
    Create_Veteran_Player(0, 0, 1.0f, 22);  // a left guard
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_POSITION), 6);
    EXPECT_EQ(Get_Player_Record(0, 0)->expanded_position, 22);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE), 0);
    // A veteran made without experience gets the minimum salary for 0 years, no bonus and a
    // contract of a single year.
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SALARY), Get_Minimum_Salary(0));
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_SIGNING_BONUS), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT), 1);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CONTRACT_LENGTH), 1);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_INJURY), -1);
    int age = Get_Player_Age(0, 0);
    EXPECT_GE(age, 20);
    EXPECT_LE(age, 33);
    EXPECT_NE(Get_Player_Record(0, 0)->uniform_number, 0);
    // A lineman's projection carries his sacks allowed and the runs behind him.
    EXPECT_EQ(Get_Player_Stat(0, 0, 3, 7), 210);
}

TEST(PlayerCreation, DraftTalentFile) {
    Scoped_Work_Dir dir;
    Set_Up_Player_League(1);
    // A mark that a failed read must leave alone; a read that cleared the settings first would
    // lose it.
    Set_Universe_Short(20, 7);
    Clear_Headless_Messages();
    Read_Draft_Talent_File();
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Missing File");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Input/DraftTalent.txt file is missing.");
    EXPECT_EQ(Get_Universe_Short(20), 7) << "the stored talent stays in use";

    std::filesystem::create_directories(dir.Path() / "Input");
    // The three columns go to blocks of 15 settings starting at 20, 35 and 50, with the line
    // number added. The second line therefore fills 21, 36 and 51. One line ends with a carriage
    // return and one without, and both must be read.
    Write_Whole_File(dir.File("Input/DraftTalent.txt"), "55,30,12\r\nx,-4,9\n");
    Read_Draft_Talent_File();
    EXPECT_EQ(Get_Universe_Short(20), 55);
    EXPECT_EQ(Get_Universe_Short(35), 30);
    EXPECT_EQ(Get_Universe_Short(50), 12);
    EXPECT_EQ(Get_Universe_Short(21), 0) << "not a number";
    EXPECT_EQ(Get_Universe_Short(36), -4);
    EXPECT_EQ(Get_Universe_Short(22), 0) << "lines past the end read empty";
}

// Values far past what the files hold (and past the 16-bit settings they are kept in) are
// held (the talent within -100..100, the strategy within -1000..1000) and logged once per file.
TEST(PlayerCreation, DraftFilesHoldExtremeValuesInRange) {
    Scoped_Work_Dir dir;
    Set_Up_Player_League(1);
    std::filesystem::create_directories(dir.Path() / "Input");
    // Five of these six values are out of range, and only -7 is kept as written. The third has
    // more digits than a 64-bit number can hold and must still end at 100.
    Write_Whole_File(dir.File("Input/DraftTalent.txt"), "2000000000,-2147483648,99999999999999999999\n-5000,-7,1000\n");
    // The strategy goes to the settings from 65 on. 6.1e27 is read up to the point and gives 6,
    // which is in range, so only the first and last values count as held.
    Write_Whole_File(dir.File("Input/DraftStrategy.txt"), "-2147483648,QB\n6.1e27,RB\n1001,FB\n");
    Read_Draft_Talent_File();
    Read_Draft_Strategy_File();
    const struct {
        int at;
        int value;
    } expected[] = {{20, 100}, {35, -100}, {50, 100}, {21, -100}, {36, -7},
                    {51, 100}, {65, -1000}, {66, 6},  {67, 1000}};
    for (const auto& e : expected)
        EXPECT_EQ(Get_Universe_Short(e.at), e.value) << e.at;
    // Read after both files, as the one log must hold a line for each with its own count.
    std::string log = Read_Whole_File("debug.txt");
    EXPECT_NE(log.find("Input/DraftTalent.txt: 5 values out of range held within -100..100"), std::string::npos)
        << log;
    EXPECT_NE(log.find("Input/DraftStrategy.txt: 2 values out of range held within -1000..1000"), std::string::npos)
        << log;
}

// A talent file of extreme values: a player is still made at once for every position. A
// base of -1000 (a talent cap of 35) made every player too good, and a free agent then took
// 501 x 10,000 attempts; the file's values are held to the bounds a league load holds them to.
TEST(PlayerCreation, ExtremeDraftTalentStillMakesPlayers) {
    Scoped_Work_Dir dir;
    Copy_Game_Data(dir);
    Set_Up_Player_League(1);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2021);
    Set_Name_File_Counts();
    // Each line is repeated for all positions. Held to -100, the lowest base gives a limit of 85 -
    // 100 / 20 = 80, which a new player can meet, where -1000 would give 85 - 50 = 35.
    for (const char* line : {"-1000,0,0", "1000,-1000,-1000", "-1000,1000,1000", "1000,1000,1000", "0,-1000,0"}) {
        std::string text;
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
            text += std::string(line) + "\n";
        Write_Whole_File(dir.File("Input/DraftTalent.txt"), text);
        Read_Draft_Talent_File();
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
            const INDEX slot = static_cast<INDEX>(position);
            // The same slots serve all five files, so the old player is removed first; otherwise
            // his identifier would hide a failed creation.
            Clear_Player(FREE_AGENT_TEAM, slot);
            Fabricate_Player_Of_Quality(FREE_AGENT_TEAM, slot, position, 1.0f);
            EXPECT_NE(Get_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_PLAYER_ID), 0) << line << " " << position;
        }
    }
}

TEST(PlayerCreation, NamesComeFromTheWholeLists) {
    Scoped_Work_Dir dir;
    Copy_Game_Data(dir);
    Set_Up_Player_League(1);
    // Outside 2020 the first slots hold ordinary prospects with drawn names, not the fixed ones.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2021);
    Set_Name_File_Counts();
    Read_Draft_Talent_File();
    std::set<std::string> last_names;
    std::set<std::string> first_names;
    // There are more players than slots, so each name is copied into the sets before a later pass
    // overwrites its record.
    for (int n = 0; n < 2000; ++n) {
        INDEX slot = static_cast<INDEX>(n % PLAYERS_PER_TEAM);
        Fabricate_Position_Player(FIRST_DRAFT_POOL_TEAM, slot, n % NUMBER_OF_POSITIONS, 0);
        last_names.insert(Get_Player_Record(FIRST_DRAFT_POOL_TEAM, slot)->last_name);
        first_names.insert(Get_Player_Record(FIRST_DRAFT_POOL_TEAM, slot)->first_name);
    }
    // The limits are far below 2000 because names repeat, yet high enough to fail if the draws
    // reached only a small part of a list.
    EXPECT_GT(last_names.size(), 1000u);
    EXPECT_GT(first_names.size(), 700u);
    // The two sides are equal only when the set holds no empty name, whether or not "Smith" was
    // drawn.
    EXPECT_EQ(last_names.count("Smith") + last_names.count(""), last_names.count("Smith")) << "no empty names";
}
