// reviz-tool's hall of fame rows on the built-in league and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

TEST(Player_Editor_Commands, HallCountsMembersAndRefusesWhatIsNoLeague) {
    Tool_Run_Result run = Run_Tool("hall " + LEAGUE);
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("members: 0\nlisted: 0\n"), std::string::npos);
    EXPECT_EQ(run.output.find("row."), std::string::npos);
    Scoped_Work_Dir dir;
    std::string bad = dir.File("not-a-league.brx");
    Write_Whole_File(bad, "no league here\n");
    EXPECT_EQ(Run_Tool("hall " + bad).status, 2);
    EXPECT_EQ(Run_Tool("hall").status, 2);
    EXPECT_EQ(Run_Tool("hall " + LEAGUE + " extra").status, 2);
}
}  // namespace
