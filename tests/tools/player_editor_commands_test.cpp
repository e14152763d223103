// reviz-tool's hall of fame rows on the built-in league and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// Runs the hall and render-dialog commands on the built-in league and checks both their results
// and their refusals. The hall is expected to be empty, and the dialogs are judged only by exit
// status and by the size of the picture file. Bad input of either kind must end with status 2.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

TEST(Player_Editor_Commands, HallCountsMembersAndRefusesWhatIsNoLeague) {
    Tool_Run_Result run = Run_Tool("hall " + LEAGUE);
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("members: 0\nlisted: 0\n"), std::string::npos);
    // An empty hall prints its two counts but no row lines at all.
    EXPECT_EQ(run.output.find("row."), std::string::npos);
    Scoped_Work_Dir dir;
    std::string bad = dir.File("not-a-league.brx");
    Write_Whole_File(bad, "no league here\n");
    EXPECT_EQ(Run_Tool("hall " + bad).status, 2);
    EXPECT_EQ(Run_Tool("hall").status, 2);
    EXPECT_EQ(Run_Tool("hall " + LEAGUE + " extra").status, 2);
}

TEST(Player_Editor_Commands, RenderDialogDrawsTheEditorsAndTheHall) {
    Scoped_Work_Dir dir;
    const char* const runs[] = {"--dialog 139", "--dialog 150 --player 0:11 --pref 40=3", "--dialog 200 --player 0:7"};
    int n = 0;
    for (const char* options : runs) {
        // The counter gives each run its own file, so a picture left by an earlier run cannot
        // satisfy the size check.
        std::string out = dir.File("editor-" + std::to_string(n++) + ".png");
        Tool_Run_Result run = Run_Tool("render-dialog " + LEAGUE + " " + options + " --out " + out);
        EXPECT_EQ(run.status, 0) << options;
        EXPECT_GT(std::filesystem::file_size(out), 1000u) << options;
    }
    // The value 3 for preference 40 is accepted above, so 34 and x are refused for the value
    // alone.
    for (const char* bad : {"--player 0", "--player 41:0", "--player 0:100", "--pref 400=2", "--pref 40=34", "--pref 40=x"})
        EXPECT_EQ(Run_Tool("render-dialog " + LEAGUE + " --dialog 150 " + bad + " --out " + dir.File("x.png")).status,
                  2)
            << bad;
}
}  // namespace
