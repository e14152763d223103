// reviz-tool's report commands on the built-in league: the statistics list file and the
// end-of-season text reports.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// Runs the two report commands on the built-in league, then reads back the files they leave in
// Output. Each test first sets up a scratch work folder, since the reports are written and read by
// relative path. The printed summary is compared whole, so an extra or reordered line fails the
// test.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1.
int Count_Lines(const std::string& text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}
}  // namespace

TEST(ReportCommands, PlayerStatsFileWritesTheListIntoOutput) {
    Scoped_Work_Dir dir;
    // The predicted row of every player of the league with a game in it.
    Tool_Run_Result run = Run_Tool("player-stats-file " + LEAGUE +
                                   " --name offense --team 99 --season 3 --table 0 --sort 5 --format 1");
    ASSERT_EQ(run.status, 0);
    std::string text = Read_Whole_File("Output/offense.csv");
    EXPECT_EQ(text.rfind("Last,First,Team,G,Att,Com,Yards,", 0), 0u) << text.substr(0, 80);
    // The expected line count is taken from the file itself, so the tool's figure must agree with
    // what it wrote, heading line included.
    std::ostringstream expected;
    expected << "file: Output/offense.csv\nlines: " << Count_Lines(text) << "\n";
    EXPECT_EQ(run.output, expected.str());
    EXPECT_GT(Count_Lines(text), 300);

    // Format 3 yields an .htm file where format 1 gave .csv.
    run = Run_Tool("player-stats-file " + LEAGUE + " --name kick --team 0 --season 0 --table 2 --sort -1 --format 3");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "file: Output/kick.htm\nlines: 1\n");
    EXPECT_NE(Read_Whole_File("Output/kick.htm").find("</HTML>\n"), std::string::npos);

    // Season 3 is accepted above, so 4 is the first value past the range.
    EXPECT_EQ(Run_Tool("player-stats-file " + LEAGUE + " --name x --team 0 --season 4 --table 0 --sort 0 --format 0")
                  .status,
              2);
}

TEST(ReportCommands, SeasonReportsWritesTheThreeFiles) {
    Scoped_Work_Dir dir;
    Tool_Run_Result run = Run_Tool("season-reports " + LEAGUE);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "awards: Output/Awards19.txt\nmoney: Output/Money-19.txt\nstandings: Output/Stndng19.txt\n");
    EXPECT_EQ(Read_Whole_File("Output/Awards19.txt").rfind("AFC (2019): AWARD WINNERS\n\n  QB: ", 0), 0u);
    std::string money = Read_Whole_File("Output/Money-19.txt");
    // Three lines plus 32 more, 35 newlines in all.
    EXPECT_EQ(Count_Lines(money), 3 + 32);
    EXPECT_NE(Read_Whole_File("Output/Stndng19.txt").find("SUPER BOWL"), std::string::npos);
    EXPECT_EQ(Run_Tool("season-reports").status, 2);
}
