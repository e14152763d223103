// reviz-tool's news-page figures: a matchup's spread and over/under, and render-page's
// preference and human-team options with their refusals.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// Covers two tool commands on the built-in 2019 league. The spread test reads the printed figures
// through Value_Of and checks their form, not exact values; the render-page test goes by exit
// status. Both then pass arguments that must be refused with status 2.
const std::string BUILT_IN = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// The key may match anywhere in the output, so it must not be the ending of a key printed earlier.
// "spread" does not stop at "spread-text: ", because the colon has to follow directly.
std::string Value_Of(const std::string& output, const std::string& key) {
    size_t at = output.find(key + ": ");
    if (at == std::string::npos)
        return "";
    size_t start = at + key.size() + 2;
    return output.substr(start, output.find('\n', start) - start);
}

TEST(NewsTools, SpreadPrintsTheCalendarsFigures) {
    Tool_Run_Result run = Run_Tool("spread " + BUILT_IN + " --visitor 3 --home 5");
    ASSERT_EQ(run.status, 0) << run.output;
    int spread = std::stoi(Value_Of(run.output, "spread"));
    int over_under = std::stoi(Value_Of(run.output, "over-under"));
    EXPECT_EQ(spread % 5, 0);
    EXPECT_EQ(over_under % 5, 0);
    EXPECT_GT(over_under, 300);
    std::string text = Value_Of(run.output, "spread-text");
    // A spread of 0 has its own wording; otherwise the text starts with a minus sign. If the line
    // is missing, text[0] of the empty string is a null character and the check fails.
    if (spread == 0)
        EXPECT_EQ(text, "Pick'em");
    else
        EXPECT_EQ(text[0], '-') << text;
    // The same team on both sides is no matchup; an unknown team is refused.
    for (const char* bad : {"--visitor 3 --home 3", "--visitor 3 --home 36", "--visitor 3", "--home x --visitor 1"}) {
        Tool_Run_Result refused = Run_Tool_For_Errors("spread " + BUILT_IN + " " + bad);
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_NE(refused.output.find("usage: reviz-tool spread"), std::string::npos) << bad;
    }
}

TEST(NewsTools, RenderPageTakesPreferencesAndAHumanTeam) {
    Scoped_Work_Dir dir;
    Tool_Run_Result run = Run_Tool("render-page " + BUILT_IN + " --page 40036 --human 5 --pref 119=19 --pref 42=1 --out " +
                                   dir.File("calendar.png"));
    EXPECT_EQ(run.status, 0) << run.output;
    // A team number and a preference number that are too high, then a preference without its
    // "=value" part.
    for (const char* bad : {"--page 40036 --human 40 --out x.png", "--page 40036 --pref 400=1 --out x.png",
                            "--page 40036 --pref 119 --out x.png"}) {
        Tool_Run_Result refused = Run_Tool_For_Errors("render-page " + BUILT_IN + " " + bad);
        EXPECT_EQ(refused.status, 2) << bad;
    }
}
}  // namespace
