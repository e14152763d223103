// reviz-tool play-game: one game of a fixture league by team number or abbreviation, its
// report lines, the same game for the same seed, and its refusals.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "league/savefile.h"
#include "league/team.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
std::string Make_League(const Scoped_Work_Dir& dir) {
    std::string file = dir.File("league.brx");
    Tool_Run_Result made = Run_Tool("make-fixture --teams 8 --seed 4 " + file);
    EXPECT_EQ(made.status, 0);
    return file;
}
}  // namespace

TEST(PlayGameTool, ReportsTheGame) {
    Scoped_Work_Dir dir;
    std::string league = Make_League(dir);
    Tool_Run_Result first = Run_Tool("play-game " + league + " --home 1 --visitor 2 --seed 9 --week 2 --record " +
                                     dir.File("first.bin"));
    ASSERT_EQ(first.status, 0) << first.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(first.output, m,
                                  std::regex("^final: ([A-Z]+) (\\d+) ([A-Z]+) (\\d+)\nsnaps: (\\d+)\novertime-periods: (\\d+)\n")))
        << first.output;
    EXPECT_GT(std::stoi(m[5]), 100);

    ASSERT_TRUE(Load_Game(league.c_str()));
    char home[TEAM_STRING_SIZE], visitor[TEAM_STRING_SIZE];
    Get_Team_String(home, 1, TEAM_ABBREVIATION);
    Get_Team_String(visitor, 2, TEAM_ABBREVIATION);
    EXPECT_EQ(m[1], visitor);
    EXPECT_EQ(m[3], home);

    std::string lower_home = home;
    for (char& c : lower_home)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Tool_Run_Result again = Run_Tool("play-game " + league + " --home " + lower_home + " --visitor " + visitor +
                                     " --seed 9 --week 2 --record " + dir.File("second.bin"));
    EXPECT_EQ(again.output, first.output) << "abbreviations name the same teams; the same seed plays the same game";
    std::string first_record = Read_Whole_File(dir.File("first.bin"));
    EXPECT_EQ(first_record.size(), sizeof(GAME_STRUCTURE));
    EXPECT_EQ(first_record, Read_Whole_File(dir.File("second.bin")));
}

TEST(PlayGameTool, Refusals) {
    Scoped_Work_Dir dir;
    std::string league = Make_League(dir);
    const std::string refused[] = {
        "play-game " + league + " --home 1 --visitor 1 --seed 9",
        "play-game " + league + " --home 1 --visitor 12 --seed 9",
        "play-game " + league + " --home 1 --visitor XYZ --seed 9",
        "play-game " + league + " --home 1 --visitor 2 --seed 9 --week 20",
        "play-game " + league + " --home 1 --visitor 2",
        "play-game " + league + " --home 1 --visitor 2 --seed -4",
    };
    for (const std::string& args : refused) {
        Tool_Run_Result result = Run_Tool(args);
        EXPECT_EQ(result.status, 2) << args;
        EXPECT_EQ(result.output, "") << args;
    }
    EXPECT_EQ(Run_Tool("play-game " + dir.File("missing.brx") + " --home 1 --visitor 2 --seed 9").status, 1);
}
