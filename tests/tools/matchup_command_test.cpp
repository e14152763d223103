// reviz-tool matchup on the built-in league: the stars it prints are the unit ranks' stars
// worked out here, the records and the line are filled, and a side without a league team
// prints empty texts and no stars.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "league/savefile.h"
#include "league/structure.h"
#include "league/unit_strength.h"
#include "setup/game_matchup.h"
#include "tests/support/tool_run.h"

namespace {
const std::string BUILT_IN = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

std::string Value_Of(const std::string& output, const std::string& key) {
    size_t at = output.find(key + ": ");
    if (at == std::string::npos)
        return "?";
    size_t start = at + key.size() + 2;
    return output.substr(start, output.find('\n', start) - start);
}

std::string Expected_Stars(int team) {
    std::ostringstream s;
    for (int unit = 0; unit < 5; ++unit)
        s << (unit ? " " : "")
          << Stars_For_Rank(Get_Team_Stat_Rank(team, UNIT_RATING_RUSHING_OFFENSE + unit), Get_Number_Of_Teams());
    return s.str();
}

TEST(MatchupTool, PrintsStarsRecordsAndLine) {
    Tool_Run_Result run = Run_Tool("matchup " + BUILT_IN + " --visitor 3 --home 5 --week 2");
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(Load_Game(BUILT_IN.c_str()));
    EXPECT_EQ(Value_Of(run.output, "stars.visitor"), Expected_Stars(3));
    EXPECT_EQ(Value_Of(run.output, "stars.home"), Expected_Stars(5));
    EXPECT_EQ(Value_Of(run.output, "week"), "WEEK 3") << run.output;
    EXPECT_NE(Value_Of(run.output, "record.visitor"), "");
    EXPECT_NE(Value_Of(run.output, "line"), "");

    Tool_Run_Result nobody = Run_Tool("matchup " + BUILT_IN + " --visitor 38 --home 5");
    ASSERT_EQ(nobody.status, 0);
    EXPECT_EQ(Value_Of(nobody.output, "stars.visitor"), "0 0 0 0 0");
    EXPECT_EQ(Value_Of(nobody.output, "record.visitor"), "");
    EXPECT_EQ(Value_Of(nobody.output, "line"), "");
}
}  // namespace
