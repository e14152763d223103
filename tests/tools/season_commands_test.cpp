// reviz-tool's season commands: the schedule of a league of any size for a year, and the
// refusals of the play commands.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// Every "team N: ..." line's games, home and away counts must read as given.
int Count_Team_Lines(const std::string& output, int games, int home) {
    std::istringstream lines(output);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("team ", 0) != 0)
            continue;
        std::string wanted = " games " + std::to_string(games) + " home " + std::to_string(home) + " away " +
                             std::to_string(games - home) + " ";
        EXPECT_NE(line.find(wanted), std::string::npos) << line;
        ++count;
    }
    return count;
}
}  // namespace

TEST(SeasonCommands, MakeScheduleForEachLeagueShape) {
    Scoped_Work_Dir dir;
    struct Case {
        int teams, year;
        const char* first_playoff_week;
        int games, home;
    } cases[] = {{32, 2019, "17", 16, 8}, {12, 1959, "12", 12, 6}, {30, 1998, "17", 16, 8}};
    for (const Case& c : cases) {
        std::string league = dir.File("league" + std::to_string(c.teams) + ".brx");
        ASSERT_EQ(Run_Tool("make-fixture --teams " + std::to_string(c.teams) + " --seed 1 " + league).status, 0);
        Tool_Run_Result run = Run_Tool("make-schedule " + league + " --year " + std::to_string(c.year) + " --seed 4");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(std::string("first playoff week: ") + c.first_playoff_week + "\n"), std::string::npos);
        EXPECT_EQ(Count_Team_Lines(run.output, c.games, c.home), c.teams);
    }
    // The same seed gives the same random season.
    std::string league = dir.File("league20.brx");
    ASSERT_EQ(Run_Tool("make-fixture --teams 20 --seed 1 " + league).status, 0);
    std::string first = Run_Tool("make-schedule " + league + " --year 2010 --seed 4").output;
    EXPECT_EQ(Run_Tool("make-schedule " + league + " --year 2010 --seed 4").output, first);
    EXPECT_NE(Run_Tool("make-schedule " + league + " --year 2010 --seed 5").output, first);
}

TEST(SeasonCommands, BadArgumentsAreRefused) {
    EXPECT_EQ(Run_Tool("make-schedule").status, 2);
    EXPECT_EQ(Run_Tool("make-schedule x.brx --year nine --seed 1").status, 2);
    EXPECT_EQ(Run_Tool("play-season x.brx --seed 1").status, 2);
    EXPECT_EQ(Run_Tool("play-weeks x.brx --seed 1 --out y.brx").status, 2);
    EXPECT_EQ(Run_Tool("make-schedule missing.brx --year 2019 --seed 1").status, 1);
}
