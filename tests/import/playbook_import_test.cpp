// Playbooks and team systems of a built season: whole playbook images only, season files
// before nickname files, the historical fronts, the running-quarterback offenses and the
// personnel file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/default_playbooks.h"
#include "engine/playbook_files.h"
#include "import/playbook_import.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/universe.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"

namespace {
// The sizes come from the league structure itself, so the test images keep the right length if the
// playbook arrays change.
constexpr size_t OFFENSE_SIZE = sizeof Universe.teams[0].offensive_playbook;
constexpr size_t DEFENSE_SIZE = sizeof Universe.teams[0].defensive_playbook;

// The length is passed explicitly because an image may hold zero bytes, which would otherwise end
// the string early.
std::string Offense_Image(int team) {
    return std::string(reinterpret_cast<const char*>(Universe.teams[team].offensive_playbook), OFFENSE_SIZE);
}
std::string Defense_Image(int team) {
    return std::string(reinterpret_cast<const char*>(Universe.teams[team].defensive_playbook), DEFENSE_SIZE);
}

// A valid offensive image with a play name of its own, so a loaded file can be told apart.
std::string Marked_Offense(char mark) {
    // Slot 35 is used as scratch space, outside the at most 32 teams these tests set up. It is
    // reset to the default playbooks first, so the image stays valid and differs from the default
    // only in its first byte. The returned string is a copy, so the next call may reuse the slot.
    Reset_Team_Playbooks(35);
    Universe.teams[35].offensive_playbook[0] = static_cast<uint8_t>(mark);
    return Offense_Image(35);
}

// The same for a defensive image: its first folder name starts with the mark.
std::string Marked_Defense(char mark) {
    Reset_Team_Playbooks(35);
    Universe.teams[35].defensive_playbook[0] = static_cast<uint8_t>(mark);
    return Defense_Image(35);
}

// The folder is made relative to the working directory, so a Scoped_Work_Dir must exist before
// this is called. Each team gets its default playbooks again, which wipes what an earlier round
// loaded, and the messages are cleared last so that a test counts only its own.
void Set_Up_Playbook_League(int teams, int year) {
    Set_Up_Player_League(teams);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    for (int team = 0; team < teams; ++team)
        Reset_Team_Playbooks(team);
    std::filesystem::create_directories("playbooks");
    Clear_Headless_Messages();
}
}  // namespace

TEST(PlaybookFiles, OnlyAWholeImageIsTaken) {
    Scoped_Work_Dir dir;
    Set_Up_Playbook_League(1, 2019);
    struct Case {
        std::string bytes;
        int loaded;
    };
    const Case cases[] = {
        {Marked_Defense('x').substr(0, DEFENSE_SIZE - 1), 0},  // short
        {"", 0},                                                // empty
        {Marked_Defense('d'), 1},                               // exact
        {Marked_Defense('e') + std::string(40, 'e'), 1},        // the rest ignored
    };
    for (const Case& c : cases) {
        Write_Whole_File("playbooks/Test.dpb", c.bytes);
        // The image is taken before each load because a refused file has to leave the team exactly
        // as it was. For an accepted file only the first DEFENSE_SIZE bytes are compared, so the
        // 40 extra bytes of the last case must have no effect.
        std::string was = Defense_Image(0);
        EXPECT_EQ(Load_Playbook_File(0, PLAYBOOK_SIDE_DEFENSE, "Test"), c.loaded) << c.bytes.size();
        EXPECT_EQ(Defense_Image(0), c.loaded ? c.bytes.substr(0, DEFENSE_SIZE) : was) << c.bytes.size();
    }
    EXPECT_EQ(Load_Playbook_File(0, PLAYBOOK_SIDE_DEFENSE, "Missing"), 0);
    // Test.dpb still holds the last case's loadable bytes, so these two refusals come from the
    // unknown side and the negative team, not from the file.
    EXPECT_EQ(Load_Playbook_File(0, 2, "Test"), 0);
    EXPECT_EQ(Load_Playbook_File(-1, PLAYBOOK_SIDE_DEFENSE, "Test"), 0);

    // An offensive image whose plays the engine cannot run is refused.
    std::string offense = Offense_Image(0);
    // The length is right, so the size check cannot be what refuses this file; its content has to
    // be examined before team 0's playbook is replaced.
    Write_Whole_File("playbooks/Junk.opb", std::string(OFFENSE_SIZE, '\x7f'));
    EXPECT_EQ(Load_Playbook_File(0, PLAYBOOK_SIDE_OFFENSE, "Junk"), 0);
    EXPECT_EQ(Offense_Image(0), offense);
}

TEST(PlaybookImport, SeasonFilesBeforeNicknameFiles) {
    Scoped_Work_Dir dir;
    Set_Up_Playbook_League(3, 1985);
    Set_Up_Fixture_Team(0, 0, "Lake", "Bears", 0);
    Set_Up_Fixture_Team(1, 0, "Bay", "Gulls", 0);
    Set_Up_Fixture_Team(2, 0, "Pine", "Elks", 0);
    std::string season = Marked_Offense('S');
    std::string plain = Marked_Offense('P');
    // The Bears have both files and must get the season's; the Gulls have only nickname files and
    // fall back to those. The Elks have none.
    Write_Whole_File("playbooks/1985-Bears.opb", season);
    Write_Whole_File("playbooks/Bears.opb", plain);
    Write_Whole_File("playbooks/Gulls.opb", plain);
    std::string gulls = Marked_Defense('g');
    Write_Whole_File("playbooks/Gulls.dpb", gulls);
    std::string elks = Offense_Image(2);
    // The argument 1 asks for the closing message. It counts two offenses, the Bears' and the
    // Gulls', and one defense, the Gulls'.
    Load_Playbooks(1);
    EXPECT_EQ(Offense_Image(0), season);
    EXPECT_EQ(Offense_Image(1), plain);
    EXPECT_EQ(Defense_Image(1), gulls);
    EXPECT_EQ(Offense_Image(2), elks);  // neither file: the default stays, not counted
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Import Playbooks");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "2 Offensive Playbooks loaded.\n\n1 Defensive Playbooks loaded.");

    Clear_Headless_Messages();
    // With 0 the same files are loaded without a message.
    Load_Playbooks(0);
    EXPECT_TRUE(Get_Headless_Messages().empty());
}

TEST(PlaybookImport, HistoricalFronts) {
    struct Case {
        int team, year, found;
        const char* front;
    };
    // A team's front depends on the season: team 5 is 4-3 in 2016 and 3-4 in 2019. A year as late
    // as 2030 still gets an answer, while 2015 gets none, and neither do teams 32 and -1.
    const Case cases[] = {
        {5, 2019, 1, "3-4"}, {5, 2016, 1, "4-3"}, {0, 2016, 1, "3-4"}, {0, 2018, 1, "4-3"},
        {2, 2030, 1, "3-4"}, {1, 2017, 1, "4-3"}, {5, 2015, 0, ""},    {32, 2018, 0, ""},
        {-1, 2018, 0, ""},
    };
    for (const Case& c : cases) {
        // The buffer starts as "x", so the empty string expected in the last three cases shows
        // that a failed lookup clears it.
        char front[FRONT_NAME_SIZE] = "x";
        EXPECT_EQ(Get_Historical_Defensive_Front(front, c.team, c.year), c.found) << c.team << " " << c.year;
        EXPECT_STREQ(front, c.front) << c.team << " " << c.year;
    }
}

TEST(PlaybookImport, TheBuildersStepAndThePersonnelFile) {
    Scoped_Work_Dir dir;
    Set_Up_Playbook_League(32, 2019);
    const std::string three_four = Marked_Defense('3');
    const std::string four_three = Marked_Defense('4');
    Write_Whole_File("playbooks/3-4.dpb", three_four);
    Write_Whole_File("playbooks/4-3.dpb", four_three);
    // For each team the step both loads the playbook named after its front and stores the front: 1
    // for 3-4 and 0 for 4-3. The marks 3 and 4 in the images tell which file was taken.
    Assign_Historical_Playbooks();
    EXPECT_EQ(Defense_Image(5), three_four);
    EXPECT_EQ(Get_Team_Stat(5, TEAM_DEFENSIVE_FRONT), 1);
    EXPECT_EQ(Defense_Image(1), four_three);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_DEFENSIVE_FRONT), 0);

    // The personnel file comes after and overrides the table for the teams it lists.
    Set_Team_String("ABC", 5, TEAM_ABBREVIATION);
    std::filesystem::create_directories("Input/Stats");
    // The apostrophes before the fields of the first line are dropped, so '2019 matches the season
    // and 'ABC the abbreviation. There is no header; the first line already counts. The last line
    // ends after the year and must do no harm.
    Write_Whole_File(PERSONNEL_FILE, "'2019,'ABC,'2 Tight Ends,'4-3\n"
                                     "2018,ABC,3 Wideouts,3-4\n"           // another season
                                     "2019,Nobody Nowhere,3 Wideouts,3-4\n"  // no team
                                     "2019");
    Load_Personnel_File();
    // Team 5 had front 1 from the table, so 0 can only come from the file's 4-3. Had the 2018 line
    // been applied as well, its 3-4 would have set the front back to 1.
    EXPECT_EQ(Get_Team_Stat(5, TEAM_DEFENSIVE_FRONT), 0);
    EXPECT_EQ(Get_Team_Stat(5, TEAM_OFFENSIVE_SET), 2);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_DEFENSIVE_FRONT), 0);

    std::filesystem::remove(PERSONNEL_FILE);
    Clear_Headless_Messages();
    Load_Personnel_File();
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Unable to open Input/Stats/Personnel.csv.");
}

TEST(PlaybookImport, RunningQuarterbacksOf2013To2015) {
    Scoped_Work_Dir dir;
    std::string running = Marked_Offense('R');
    // 2012 and 2016 lie just outside the seasons concerned and 2014 inside them. The playbook file
    // is present in all three rounds, so only the year makes the difference.
    for (int year : {2012, 2014, 2016}) {
        Set_Up_Playbook_League(32, year);
        Write_Whole_File("playbooks/Running-QB.opb", running);
        Assign_Historical_Playbooks();
        bool expected = year == 2014;
        for (int team : {4, 28, 27, 31})
            EXPECT_EQ(Offense_Image(team) == running, expected) << year << " " << team;
        // Team 3 is not among the running-quarterback teams and must not get their offense even in
        // 2014.
        EXPECT_NE(Offense_Image(3), running) << year;
    }
}
