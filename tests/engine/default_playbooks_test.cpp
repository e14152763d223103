// Default playbooks: the reset of a team's playbooks, the file each team loads by season
// year, the offensive sets from the scheme models, and a league without playbook files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/default_playbooks.h"
#include "engine/offensive_play_calling.h"
#include "engine/playbooks.h"
#include "engine/team_table.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/team.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
// Returning a std::string lets the checks compare text rather than buffer addresses. A team or
// year without a table entry must still leave a terminated empty name, which comes back as "".
std::string Name_For_Year(int team, int year) {
    char name[PLAYBOOK_FILE_NAME_SIZE];
    Get_Default_Playbook_For_Year(team, year, name);
    return name;
}

// Plays are numbered from 0 here, while the log messages checked further down count them from 1.
std::string Play_Name(int team, int play) {
    char name[PLAY_NAME_SIZE];
    Get_Offensive_Play_Name(team, play, name);
    return name;
}

// The league's teams in use, in the given season.
void Set_Up_League(int teams, int year) {
    Set_Up_Player_League(teams);
    // The loader works from the cached team count, so the cache must be refreshed after the league
    // is set up; otherwise the count of an earlier test's league could remain.
    Update_Team_Count_Cache();
    // With the season index at 0 the start year is itself the season year, so a test picks its
    // playbook table with this one number.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
}

void Copy_Playbook_Files(const Scoped_Work_Dir& dir) {
    // Without the recursive option this copies the files directly inside the folder and no deeper
    // ones; it throws if the source folder is absent, which ends the test there.
    std::filesystem::copy(std::string(REVIZ_SOURCE_DIR) + "/data/game/playbooks", dir.File("playbooks"));
}

// Compares whole records byte for byte, so bytes behind a name's terminator count as well. Only
// the stored plays are looked at; built-in ones such as the kneel-down are not part of this
// comparison.
bool Is_Default_Offense(int team) {
    for (int play = 0; play < STORED_OFFENSIVE_PLAYS; ++play)
        if (std::memcmp(&Get_Offensive_Playbook(team)->plays[play], Get_Default_Offensive_Play(play),
                        sizeof(OFFENSIVE_PLAY)) != 0)
            return false;
    return true;
}
}  // namespace

TEST(DefaultPlaybooks, TableBySeasonYear) {
    // The rows for team 2 show the table changing by year: Single Back in 2017, Running QB in 2018
    // and 2019, Single Back again in 2020. Years after 2020 keep the 2020 entry, and a team or
    // year outside the table gives an empty name.
    struct Case {
        int team, year;
        const char* name;
    } cases[] = {
        {10, 2016, "Vertical Passing"}, {10, 2018, "Vertical Passing"}, {10, 2020, "Vertical Passing"},
        {10, 2031, "Vertical Passing"}, {2, 2017, "Single Back"},       {2, 2018, "Running QB"},
        {2, 2019, "Running QB"},        {2, 2020, "Single Back"},        {16, 2023, "Pistol Scramble"},
        {17, 2016, "Pistol"},           {31, 2019, "Pistol Scramble"},   {5, 2015, ""},
        {32, 2020, ""},                 {-1, 2020, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Name_For_Year(c.team, c.year), c.name) << c.team << " in " << c.year;
    for (int team = 0; team < PLAYBOOK_TABLE_TEAMS; ++team) {
        char name[PLAYBOOK_FILE_NAME_SIZE];
        Get_Default_Playbook_2020(team, name);
        EXPECT_EQ(Name_For_Year(team, 2023), name) << "in 2023 the 2020 table applies: " << team;
    }
}

TEST(DefaultPlaybooks, OffensiveSetsFromTheSchemeModels) {
    struct Case {
        int team, set;
    } cases[] = {{0, 2}, {3, 0}, {4, 1}, {10, 3}, {16, 3}, {22, 0}, {31, 0}, {32, 0}, {35, 0}};
    // Teams 32 and 35 lie past the scheme models and fall back to set 0, the value that teams 3,
    // 22 and 31 get from their own models.
    for (const Case& c : cases)
        EXPECT_EQ(Get_Default_Offensive_System(c.team), c.set) << c.team;
    char model[TEAM_SCHEME_MODEL_SIZE];
    Get_Team_Scheme_Model(27, model);
    EXPECT_STREQ(model, "49ers");
    Get_Team_Scheme_Model(32, model);
    EXPECT_STREQ(model, "");
}

TEST(DefaultPlaybooks, ResetWritesTheBuiltInPlaybook) {
    Set_Up_League(2, 2020);
    OFFENSIVE_PLAYBOOK* offense = Get_Offensive_Playbook(1);
    DEFENSIVE_PLAYBOOK* defense = Get_Defensive_Playbook(1);
    // Filling both books with non-zero patterns makes either outcome visible: a field the reset
    // should clear cannot pass by having been 0 already, and a field it should leave alone still
    // shows 0x33 or 0x44.
    std::memset(offense, 0x33, sizeof *offense);
    std::memset(defense, 0x44, sizeof *defense);
    Universe.teams[1].depth_chart[3][0] = 1234;
    Reset_Team_Playbooks(1);
    // One buffer serves both notes, so the offensive text has to be checked before the defensive
    // call overwrites it.
    char notes[PLAYBOOK_NOTES_SIZE];
    Get_Offensive_Playbook_Notes(1, notes);
    EXPECT_STREQ(notes, "The default offensive playbook includes 20 running plays and 34 passing plays.");
    Get_Defensive_Playbook_Notes(1, notes);
    EXPECT_STREQ(notes, "The default defensive playbook is primarily built around the 4-3 formation.");
    EXPECT_STREQ(offense->folders[5], "Trick/Special");
    EXPECT_STREQ(defense->folders[2], "Pass Defense");
    EXPECT_EQ(Play_Name(1, KNEEL_DOWN_PLAY), "Kneel Down");
    EXPECT_EQ(Play_Name(1, 0), "Pro 21 Dive");
    EXPECT_TRUE(Is_Default_Offense(1));
    for (int play = 0; play < DEFENSIVE_PLAYS; ++play) {
        EXPECT_EQ(std::memcmp(&defense->plays[play], Get_Default_Defensive_Play(play), sizeof(DEFENSIVE_PLAY)), 0);
        for (int category = 0; category < DEFENSIVE_CATEGORIES; ++category)
            EXPECT_EQ(defense->usage_plays[play][category], 0);
    }
    // This runs over OFFENSIVE_PLAYS and not just the stored plays, since usage is counted for the
    // built-in plays too.
    for (int play = 0; play < OFFENSIVE_PLAYS; ++play)
        EXPECT_EQ(offense->usage_first_downs[play][4], 0);
    EXPECT_EQ(offense->name[0], 0x33) << "the playbook name stays";
    EXPECT_EQ(offense->card_deck[7], 0x33) << "the play-card flags stay";
    EXPECT_EQ(offense->reserved1[0], 0x33);
    EXPECT_EQ(defense->name[0], 0x44);
    EXPECT_EQ(Universe.teams[1].depth_chart[3][0], 1234) << "the lineups stay";
}

TEST(DefaultPlaybooks, LoadReadsEachTeamsFile) {
    // The loader looks for playbooks/ relative to the working directory, so the scoped directory
    // must exist and be filled before the load.
    Scoped_Work_Dir dir;
    Copy_Playbook_Files(dir);
    Set_Up_League(32, 2023);
    // The pattern ensures that the defensive plays found afterwards were written by the load and
    // are not left over from the setup.
    for (int team = 0; team < 32; ++team)
        std::memset(Get_Defensive_Playbook(team), 0x21, sizeof(DEFENSIVE_PLAYBOOK));
    Load_Default_Playbooks();
    EXPECT_EQ(Get_Team_Count_Cache(), 32);
    for (int team = 0; team < 32; ++team) {
        char file[PLAYBOOK_FILE_NAME_SIZE];
        Get_Default_Playbook_2020(team, file);
        EXPECT_STREQ(Get_Offensive_Playbook(team)->name, file) << team;
        EXPECT_EQ(Get_Team_Stat(team, TEAM_OFFENSIVE_SET), Get_Default_Offensive_System(team)) << team;
        EXPECT_EQ(std::memcmp(&Get_Defensive_Playbook(team)->plays[4], Get_Default_Defensive_Play(4),
                              sizeof(DEFENSIVE_PLAY)),
                  0)
            << "no defensive file is read: " << team;
    }
    EXPECT_STREQ(Get_Offensive_Playbook(10)->name, "Vertical Passing");
    // The name alone would not prove that the plays were read, so one team's plays are also shown
    // to differ from the built-in ones.
    EXPECT_FALSE(Is_Default_Offense(10));
}

TEST(DefaultPlaybooks, ShortFileReplacesOnlyWhatItHolds) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directory(dir.File("playbooks"));
    std::string image = Read_Whole_File(std::string(REVIZ_SOURCE_DIR) + "/data/game/playbooks/Smash Mouth.opb");
    // 192 bytes of header and one play of 228 bytes, 420 in all: the file ends exactly after play
    // 0. It is stored as Single Back because that is the file team 0 loads in 2020.
    Write_Whole_File(dir.File("playbooks/Single Back.opb"), image.substr(0, 192 + 228));
    Set_Up_League(1, 2020);
    Load_Default_Playbooks();
    EXPECT_EQ(Play_Name(0, 0), "I Dive Right") << "the first play came from the file";
    EXPECT_EQ(Play_Name(0, 1), "Pro 20 Blast") << "the rest is the built-in playbook";
}

// A file whose plays are no plays (random bytes, a code the engine does not know, a value
// whose arithmetic overflows) is refused with its name in the log, as a missing file is.
TEST(DefaultPlaybooks, FileWithBadPlaysIsRefusedAndTheBuiltInPlaysServe) {
    const std::string good = Read_Whole_File(std::string(REVIZ_SOURCE_DIR) + "/data/game/playbooks/Smash Mouth.opb");
    // The offsets below index straight into this image, so the test stops here if the file and the
    // structure differ in size.
    ASSERT_EQ(good.size(), sizeof(OFFENSIVE_PLAYBOOK));
    struct Case {
        // The start of the expected log text after "refused (". Random bytes may fail on more than
        // one play, so that row asks only for "play ".
        const char* fault;
        size_t at;  // byte of play 3 changed, or SIZE_MAX for a file of random bytes
        int32_t value;
    };
    // Play 3 starts at byte 192 + 684 = 876; its run hole, for example, is at 876 + 76 = 952. The
    // log calls it play 4 because it counts from 1.
    const size_t play3 = 192 + 3 * 228;
    const Case cases[] = {
        {"play 4: bad run hole -2147483648", play3 + 76, INT32_MIN},
        {"play 4: bad ball carrier 2000000000", play3 + 72, 2000000000},
        {"play 4: bad type 23", play3 + 68, NUMBER_OF_PLAY_TYPES},
        {"play 4: bad route 57", play3 + 84, NUMBER_OF_ROUTES},
        {"play 4: bad formation -3", play3 + 64, -3},
        {"play ", SIZE_MAX, 0},
    };
    for (const Case& c : cases) {
        Scoped_Work_Dir dir;
        std::filesystem::create_directory(dir.File("playbooks"));
        std::string image = good;
        if (c.at == SIZE_MAX) {
            // A fixed seed gives the same noise on each run; the unsigned arithmetic wraps by
            // definition, and the top byte of each step is taken.
            uint32_t x = 12345;
            for (char& byte : image) {
                x = x * 1103515245u + 12345u;
                byte = static_cast<char>(x >> 24);
            }
        } else if (c.at == play3 + 64) {
            // The formation is a single byte, so only that one is written (-3 becomes 0xFD); a
            // four-byte copy would also damage the fields behind it.
            image[c.at] = static_cast<char>(c.value);
        } else {
            // A copy, because a position inside a string's buffer is not guaranteed to be aligned
            // for an int32_t.
            std::memcpy(&image[c.at], &c.value, 4);
        }
        Write_Whole_File(dir.File("playbooks/Single Back.opb"), image);
        Set_Up_League(1, 2020);
        Load_Default_Playbooks();
        // One bad play rejects the whole file: the valid plays around it must not be taken over
        // either.
        EXPECT_TRUE(Is_Default_Offense(0)) << c.fault;
        // The directory is new for each case, so a message logged by an earlier case cannot
        // satisfy the search.
        std::string log = Read_Whole_File("debug.txt");
        EXPECT_NE(log.find("Playbook file playbooks/Single Back.opb refused (" + std::string(c.fault)),
                  std::string::npos)
            << log;
    }
}

TEST(DefaultPlaybooks, WithoutFilesEveryTeamKeepsTheBuiltInPlaybook) {
    Scoped_Work_Dir dir;
    Set_Up_League(4, 2020);
    Load_Default_Playbooks();
    // The sets come from the scheme models and not from a playbook file, so they are assigned even
    // when no file can be read.
    const int expected_sets[4] = {2, 2, 2, 0};
    for (int team = 0; team < 4; ++team) {
        EXPECT_TRUE(Is_Default_Offense(team)) << team;
        EXPECT_EQ(Get_Team_Stat(team, TEAM_OFFENSIVE_SET), expected_sets[team]) << team;
    }
}

// Teams 32..35 and seasons before 2016 have no table entry: the built-in playbook, and
// for the teams past 31 the traditional set.
TEST(DefaultPlaybooks, OutsideTheTables) {
    Scoped_Work_Dir dir;
    // The files are present on purpose: the built-in plays must result from the missing table
    // entry and not from a missing file.
    Copy_Playbook_Files(dir);
    Set_Up_League(36, 2020);
    Load_Default_Playbooks();
    for (int team = 32; team < 36; ++team) {
        EXPECT_TRUE(Is_Default_Offense(team)) << team;
        EXPECT_EQ(Get_Team_Stat(team, TEAM_OFFENSIVE_SET), 0) << team;
    }
    // The same directory serves a second league. 2015 has no playbook table, yet the offensive
    // sets still follow the scheme models, which do not depend on the year.
    Set_Up_League(32, 2015);
    Load_Default_Playbooks();
    for (int team = 0; team < 32; ++team) {
        EXPECT_TRUE(Is_Default_Offense(team)) << team;
        EXPECT_EQ(Get_Team_Stat(team, TEAM_OFFENSIVE_SET), Get_Default_Offensive_System(team)) << team;
    }
}
