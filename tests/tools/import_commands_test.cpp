// reviz-tool's import commands on the built-in league: how team texts of statistics
// files of many seasons resolve.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";
}  // namespace

TEST(Import_Commands, ResolveTeamOnTheBuiltInLeague) {
    Scoped_Work_Dir dir;
    struct Case {
        const char* text;
        const char* abbreviation;  // the first output line's value
        const char* name;
        const char* historical;
        const char* rewritten;
    } cases[] = {
        {"STL", "17 LA", "128 -", "128 -", "STL"},  // LA-STL after STL-PHX and RAM-STL
        {"lar", "17 LA", "128 -", "128 -", "lar"},
        {"ARI", "0 ARZ", "128 -", "128 -", "ARI"},
        {"PHX", "128 -", "128 -", "128 -", "PHX"},
        {"BOS", "20 NE", "128 -", "128 -", "BOS"},
        {"BUF", "3 BUF", "128 -", "128 -", "BUF"},
        {"DTX", "255 -", "128 -", "128 -", "DTX"},
        {"CHH", "255 -", "128 -", "128 -", "CHH"},
        {"FA", "36 -", "128 -", "128 -", "FA"},
        {"FREE AGENTS", "128 -", "36 -", "36 -", "FREE AGENTS"},
        {"Washington Redskins", "128 -", "31 WAS", "128 -", "Washington Football Team"},
    };
    for (const Case& c : cases) {
        Tool_Run_Result run = Run_Tool("resolve-team " + LEAGUE + " '" + c.text + "'");
        ASSERT_EQ(run.status, 0) << c.text;
        EXPECT_EQ(run.output, std::string("abbreviation: ") + c.abbreviation + "\nname: " + c.name +
                                  "\nhistorical: " + c.historical + "\nrewritten: " + c.rewritten + "\nnickname: 0\n")
            << c.text;
    }
    EXPECT_NE(Read_Whole_File("debug.txt").find("Unrecognized Team Name: Washington Football Team (2019)"),
              std::string::npos);
    EXPECT_EQ(Run_Tool("resolve-team " + LEAGUE).status, 2);
    EXPECT_EQ(Run_Tool("resolve-team nothing.dat STL").status, 1);
}
