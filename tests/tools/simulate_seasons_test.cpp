// reviz-tool simulate-seasons on a small fixture league: runs add up in "Simulator.dat",
// the league comes back as it was, and a stop in the third season keeps two.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

// Runs the simulator three times on one fixture league and follows the season count from run to
// run: 0 to 5, 5 to 10, then 10 to 12 when the last run is stopped. The runs must stay in this
// order and in one directory, because each starts from the total the one before it left. The
// tool's own report also has to say that the league is unchanged.
TEST(SimulateSeasonsTool, RunsAddUpAndStopKeepsTheSeasonsBefore) {
    Scoped_Work_Dir dir;
    ASSERT_EQ(Run_Tool("make-fixture --teams 8 --seed 4 fixture.brx").status, 0);
    Tool_Run_Result first = Run_Tool("simulate-seasons fixture.brx --seasons 5 --seed 7");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("seasons-before: 0\nseasons-after: 5\n"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("league-unchanged: 1\n"), std::string::npos) << first.output;
    Tool_Run_Result second = Run_Tool("simulate-seasons fixture.brx --seasons 5 --seed 8");
    EXPECT_NE(second.output.find("seasons-before: 5\nseasons-after: 10\n"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("league-unchanged: 1\n"), std::string::npos) << second.output;
    // Both reports are removed first, so finding them afterwards shows that the stopped run wrote
    // them.
    std::filesystem::remove("Simulator.txt");
    std::filesystem::remove("Simulator.csv");
    // The stop falls in the third of five seasons. The two finished ones count and the broken one
    // does not, hence 10 + 2 = 12.
    Tool_Run_Result stopped = Run_Tool("simulate-seasons fixture.brx --seasons 5 --seed 9 --stop-after 3:2");
    EXPECT_NE(stopped.output.find("seasons-before: 10\nseasons-after: 12\n"), std::string::npos) << stopped.output;
    EXPECT_NE(stopped.output.find("league-unchanged: 1\n"), std::string::npos) << stopped.output;
    EXPECT_TRUE(std::filesystem::exists("Simulator.txt"));
    EXPECT_TRUE(std::filesystem::exists("Simulator.csv"));
    // One season too many, none at all, a stop with only one of its two numbers, and a missing
    // league. The last gives 2 here, where sim-games gives 1.
    for (const char* bad : {"simulate-seasons fixture.brx --seasons 1001 --seed 1",
                            "simulate-seasons fixture.brx --seasons 0 --seed 1",
                            "simulate-seasons fixture.brx --seasons 2 --seed 1 --stop-after 3",
                            "simulate-seasons missing.brx --seasons 2 --seed 1"})
        EXPECT_EQ(Run_Tool(bad).status, 2) << bad;
}
