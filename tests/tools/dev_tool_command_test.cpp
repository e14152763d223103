// reviz-tool dev-tool: a routine's lines, a routine over the loaded league, and refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

// The routines write to fixed file names in the current directory, so the scoped folder must exist
// before the first run to keep them out of the source tree.
TEST(DevToolCommand, RoutinesPrintWhatTheyWrote) {
    Scoped_Work_Dir dir;
    Tool_Run_Result fractions = Run_Tool("dev-tool fractions");
    ASSERT_EQ(fractions.status, 0);
    // Compared whole, so an extra line of output fails too.
    EXPECT_EQ(fractions.output, "routine: fractions\nfile: Fractions.txt\n");
    EXPECT_TRUE(std::filesystem::exists("Fractions.txt"));
    const std::string league = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";
    Tool_Run_Result names = Run_Tool("dev-tool long-play-names " + league);
    EXPECT_EQ(names.output, "routine: long-play-names\nfile: TooLong.txt\n");
    Tool_Run_Result export_run = Run_Tool("dev-tool export-every-season-ratings");
    // The list of skipped seasons is pinned at its two ends only, 1951 and 2020 with the closing
    // message.
    EXPECT_EQ(export_run.output.rfind("routine: export-every-season-ratings\nskipped: 1951\n", 0), 0u);
    EXPECT_NE(export_run.output.find("skipped: 2020\nmessage: Export_Every_Season_Player_Ratings() completed.\n"),
              std::string::npos)
        << export_run.output;
    // A missing league argument and a league file that does not exist both end in 2.
    for (const char* bad : {"dev-tool", "dev-tool no-such-routine", "dev-tool long-play-names",
                            "dev-tool long-play-names missing.dat"})
        EXPECT_EQ(Run_Tool(bad).status, 2) << bad;
}
