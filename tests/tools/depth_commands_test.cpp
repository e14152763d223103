// reviz-tool depth-lines and convert-position on the built-in league: the keys they print,
// the statistics row, a position change's ratings and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
const std::string BUILT_IN = std::string(REVIZ_SEED_LEAGUE);

// Returns "?" for a missing key, so an empty value stays distinguishable. The line end put in
// front lets the first line match like the others, and the ": " after the key keeps "offense.1"
// from matching "offense.10".
std::string Value_Of(const std::string& output, const std::string& key) {
    std::string text = "\n" + output;
    size_t at = text.find("\n" + key + ": ");
    if (at == std::string::npos)
        return "?";
    // Skips the line end, the colon and the blank: for "\nto: Safety" the value starts at 0 + 2 +
    // 3 = 5. When no line end follows, substr simply stops at the end of the text.
    size_t start = at + key.size() + 3;
    return text.substr(start, text.find('\n', start) - start);
}
}  // namespace

TEST(DepthTools, DepthLinesPrintsEveryListAndJudgement) {
    Tool_Run_Result run = Run_Tool("depth-lines " + BUILT_IN + " 3");
    ASSERT_EQ(run.status, 0) << run.output;
    // Only the presence of these keys is checked here; "?" is the sole failing value.
    for (const char* key : {"offense.0", "offense.10", "offense-reserve.0", "defense.0", "defense.10",
                            "defense-reserve.0", "kicking.0", "kicking.1", "personnel", "balance", "scheme",
                            "offense-misfit", "defense-misfit", "kicking-misfit", "eligible-returners",
                            "kick-returner", "punt-returner", "fitting-plays"})
        EXPECT_NE(Value_Of(run.output, key), "?") << key;
    EXPECT_EQ(Value_Of(run.output, "offense.11"), "?") << "eleven starters";
    // Columns: name, position, rating, games started, statistics.
    std::string qb = Value_Of(run.output, "offense.0");
    EXPECT_NE(qb.find(" | QB | "), std::string::npos) << qb;
    EXPECT_NE(Value_Of(run.output, "kicking.0").find(" |   K | "), std::string::npos) << "two blanks pad one letter";
    EXPECT_EQ(Value_Of(run.output, "offense-misfit"), "none");
    EXPECT_EQ(Value_Of(run.output, "kicking-misfit"), "0");
    EXPECT_NE(Value_Of(run.output, "kick-returner").find(" | "), std::string::npos);
    int fitting = std::stoi(Value_Of(run.output, "fitting-plays"));
    EXPECT_GE(fitting, 0);
    EXPECT_LE(fitting, 30);
    // The row option changes the figures shown, not the rows.
    Tool_Run_Result career = Run_Tool("depth-lines " + BUILT_IN + " 3 --row 2");
    ASSERT_EQ(career.status, 0);
    // Only the name before the first separator is compared, as the statistics column differs
    // between rows.
    EXPECT_EQ(Value_Of(career.output, "offense.0").substr(0, qb.find(" | ")), qb.substr(0, qb.find(" | ")));
    EXPECT_EQ(Run_Tool("depth-lines " + BUILT_IN + " 3 --row 4").status, 2);
    EXPECT_EQ(Run_Tool("depth-lines " + BUILT_IN).status, 2);
    EXPECT_EQ(Run_Tool("depth-lines " + BUILT_IN + " 36").status, 2);
}

// Works on one player through two files: the move is printed and saved, then the saved league is
// read back by a second command to show that the new position was stored.
TEST(DepthTools, ConvertPositionPrintsEachRatingBeforeAndAfter) {
    Scoped_Work_Dir dir;
    // Slot 29 of team 3 is a defensive end of the built-in league.
    Tool_Run_Result run = Run_Tool("convert-position " + BUILT_IN + " 3 29 --to 12 --out moved.brx");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Value_Of(run.output, "from"), "Defensive End");
    EXPECT_EQ(Value_Of(run.output, "to"), "Safety");
    EXPECT_EQ(Value_Of(run.output, "group"), "3");
    EXPECT_NE(Value_Of(run.output, "player"), "?");
    for (int r = 0; r < 27; ++r) {
        std::string line = Value_Of(run.output, "rating." + std::to_string(r));
        size_t arrow = line.find(" -> ");
        // Must stop the test: with no arrow, npos + 4 wraps round to 3 and the second number would
        // be parsed from the wrong place.
        ASSERT_NE(arrow, std::string::npos) << r;
        double before = std::stod(line.substr(0, arrow)), after = std::stod(line.substr(arrow + 4));
        // Ratings 18 to 22 fall to four fifths, so 50 becomes 40, and the other 22 stay as they
        // were. The small tolerance allows for rounding in the printed figures.
        EXPECT_NEAR(after, r >= 18 && r <= 22 ? before * 0.8 : before, 0.002) << r;
    }
    EXPECT_EQ(Value_Of(run.output, "saved"), "moved.brx");
    // The saved league holds the safety.
    Tool_Run_Result again = Run_Tool("convert-position moved.brx 3 29 --to 8");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(Value_Of(again.output, "from"), "Safety");
    // Another kind of position is refused.
    Tool_Run_Result refused = Run_Tool_For_Errors("convert-position " + BUILT_IN + " 3 29 --to 4");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.output.find("cannot become a Wide Receiver"), std::string::npos) << refused.output;
    // A request without --to gives 2, while a complete one for slot 99 gives 1.
    EXPECT_EQ(Run_Tool("convert-position " + BUILT_IN + " 3 29").status, 2);
    EXPECT_EQ(Run_Tool("convert-position " + BUILT_IN + " 3 99 --to 12").status, 1);
}
