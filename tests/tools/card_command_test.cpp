// reviz-tool card on the built-in league: the keys in order with the block's cells as the
// card writes them, the stepping of --page, the buttons by mode, and its refusals.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/tool_run.h"

namespace {
const std::string BUILT_IN = std::string(REVIZ_SEED_LEAGUE);

// The value of a key at the start of a line; "?" when there is no such line.
std::string Value_Of(const std::string& output, const std::string& key) {
    std::string text = "\n" + output;
    size_t at = text.find("\n" + key + ": ");
    if (at == std::string::npos)
        return "?";
    size_t start = at + key.size() + 3;
    return text.substr(start, text.find('\n', start) - start);
}

TEST(CardTool, PrintsTheCardsTexts) {
    Tool_Run_Result run = Run_Tool("card " + BUILT_IN + " 3 0");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(Value_Of(run.output, "name"), "");
    EXPECT_NE(Value_Of(run.output, "team"), "");
    EXPECT_EQ(Value_Of(run.output, "cell.2.0"), "Overall");
    EXPECT_EQ(Value_Of(run.output, "cell.2.1"), "Peak");
    EXPECT_EQ(Value_Of(run.output, "kind"), "0") << "the team's first player is its passer";
    EXPECT_EQ(Value_Of(run.output, "heading").substr(0, 10), " | Team | ");
    EXPECT_EQ(Value_Of(run.output, "career").substr(0, 9), "Career | ");
    EXPECT_EQ(Value_Of(run.output, "action"), "&Go Get 1");
    EXPECT_EQ(Value_Of(run.output, "release"), "0");
    for (const char* key : {"position", "photo", "cell.0.0", "cell.3.11", "note", "evaluation", "hint"})
        EXPECT_NE(Value_Of(run.output, key), "?") << key;

    Tool_Run_Result commissioner = Run_Tool("card " + BUILT_IN + " 3 0 --pref 50=1 --page 2 --skin fire");
    ASSERT_EQ(commissioner.status, 0);
    EXPECT_EQ(Value_Of(commissioner.output, "action"), "&Edit Player 1");
    EXPECT_EQ(Value_Of(commissioner.output, "release"), "1");
    EXPECT_EQ(Value_Of(commissioner.output, "cell.0.7").substr(0, 4), "ID: ");

    for (const char* bad : {"3", "3 100", "41 0", "3 0 --pref 400=1", "3 0 --pref 5", "3 0 --page 3", "3 0 --skin x"}) {
        Tool_Run_Result refused = Run_Tool_For_Errors("card " + BUILT_IN + " " + bad);
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_NE(refused.output.find("usage: reviz-tool card"), std::string::npos) << bad;
    }
}
}  // namespace
