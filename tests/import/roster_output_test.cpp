// The rosters text file: every league team with its players, then the free agents, and
// the progress window's steps; and the command that explains the file first.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "import/roster_output.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/services.h"
#include "league/team.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"

namespace {
// It stands outside the test because the recording lambda captures nothing and can only reach a
// variable of static lifetime.
std::vector<int> steps;
}  // namespace

TEST(RosterOutput, TeamsPlayersAndFreeAgents) {
    Logged_Lines log;
    std::filesystem::create_directories("Output");
    // The old text must be gone afterwards: the file is replaced, not added to.
    Write_Whole_File("Output/rosters.txt", "an old file\n");
    Set_Up_Player_League(3);
    // The small first letter is deliberate: the file is expected to show "Brun".
    Set_Up_Fixture_Team(0, 0, "brun", "Owls", 0);
    Set_Up_Fixture_Team(1, 0, "Calder", "Hawks", 0);
    Set_Up_Fixture_Team(2, 4, "Dorn", "Rams", 0);
    Put_Player(0, 0, 11, POS_QB);
    Put_Player(0, 2, 12, POS_WR);  // an empty slot between is passed over
    Put_Player(2, 0, 31, POS_K);
    Put_Player(FREE_AGENT_TEAM, 0, 41, POS_P);
    Put_Player(FREE_AGENT_TEAM, 1, 42, POS_S);
    // A draft pool player is neither on a league team nor a free agent, so F51 must not appear in
    // the file.
    Put_Player(FIRST_DRAFT_POOL_TEAM, 0, 51, POS_S);
    Shell_Services recorder;
    recorder.step_progress_window = [](int n) { steps.push_back(n); };
    recorder.open_progress_window = [](const char*, int) { return 1; };
    recorder.close_progress_window = [] {};
    Install_Shell_Services(recorder);
    Output_Rosters();
    // The default services are put back so that later tests do not go on filling the recorder.
    Install_Shell_Services(Shell_Services());
    EXPECT_EQ(Read_Whole_File("Output/rosters.txt"),
              "Brun Owls\nF11 L11\nF12 L12\n\n"
              "Calder Hawks\n\n"
              "Dorn Rams\nF31 L31\n\n"
              "FREE AGENTS\nF41 L41\nF42 L42\n");
    // There is a step of 33 for each of the three teams and a last one of 2.
    EXPECT_EQ(steps, (std::vector<int>{33, 33, 33, 2}));
}

TEST(RosterOutput, TheCommandExplainsTheFileFirst) {
    Logged_Lines log;
    std::filesystem::create_directories("Output");
    Set_Up_Player_League(2);
    Clear_Headless_Messages();
    Run_Output_Rosters_Command();
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Output Rosters");
    // Searching backwards from position 0 can match only at the start, so this compares the
    // opening sentence and leaves the rest of the text free.
    EXPECT_EQ(Get_Headless_Messages()[0].text.rfind("This will create a ROSTERS.TXT file in your 'Output' directory.", 0),
              0u);
    EXPECT_FALSE(Get_Headless_Progress().open);
    // No player was placed, yet the file has text, as team names are written even for empty teams.
    EXPECT_FALSE(Read_Whole_File("Output/rosters.txt").empty());
}

TEST(RosterOutput, MarksAreClearedOnEveryTeamInUse) {
    Set_Up_Player_League(2);
    Put_Player(0, 0, 1, POS_QB);
    // Slot 5 of a later pool team, with nobody before him, shows that the sweep stops neither at
    // an empty slot nor at an empty team.
    Put_Player(FIRST_DRAFT_POOL_TEAM + 2, 5, 2, POS_QB);
    Set_Player_Vital_Stat(0, 0, VITAL_WORK_MARK, 1);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM + 2, 5, VITAL_WORK_MARK, 1);
    Clear_Player_Marks();
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_WORK_MARK), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM + 2, 5, VITAL_WORK_MARK), 0);
}
