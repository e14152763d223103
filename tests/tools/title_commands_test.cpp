// reviz-tool champions and titles: the championship game of a season and the titles the
// built-in league's clubs carry into a new game.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/tool_run.h"

namespace {
// Asks the tool for title counts and championship details and looks for known lines in what it
// prints. The title counts are taken at the league's own start and at earlier and later years, and
// the championship details at seasons before, at and beyond the ends of the known list. No league
// is changed, so the runs do not depend on each other.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// Each text may stand anywhere in the output, so order is not checked. One that ends in a newline
// also fixes the end of its line; one that ends in a bar leaves the columns after it open.
void Expect_Lines(const std::string& output, std::initializer_list<const char*> lines) {
    for (const char* line : lines)
        EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
}
}  // namespace

TEST(TitleCommands, TitlesOfTheBuiltInLeague) {
    Tool_Run_Result at_start = Run_Tool("titles " + LEAGUE);
    ASSERT_EQ(at_start.status, 0);
    Expect_Lines(at_start.output, {"Patriots | 6 | 0 | 11\n", "Steelers | 6 |", "49ers | 5 |", "Cowboys | 5 |",
                                   "Packers | 4 |", "Giants | 4 |", "Redskins | 3 |", "Chiefs | 1 |", "sum.6: 53\n"});
    // One more season is decided by 2020, so the sum grows from 53 to 54.
    Tool_Run_Result next = Run_Tool("titles " + LEAGUE + " --year 2020");
    Expect_Lines(next.output, {"sum.6: 54\n"});
    // The 2020 database starts there.
    Expect_Lines(Run_Tool("titles " + std::string(REVIZ_GAME_DIR) + "/Databases/universe-2020.dat").output,
                 {"sum.6: 54\n", "Patriots | 6 | 0 | 11\n"});
    Tool_Run_Result first = Run_Tool("titles " + LEAGUE + " --year 1966");
    Expect_Lines(first.output, {"Packers | 0 | 9 | 0\n", "Bears | 0 | 8 | 0\n", "Bills | 0 | 0 | 2\n", "sum.6: 0\n"});
    Tool_Run_Result late = Run_Tool("titles " + LEAGUE + " --year 2025");
    size_t sums = late.output.find("sum.6:");
    // substr throws when it starts at npos, so a missing sum has to end the test first.
    ASSERT_NE(sums, std::string::npos);
    // From the sums to the end, 2025 must print what 2020 does: the later years add no titles.
    EXPECT_EQ(late.output.substr(sums), next.output.substr(next.output.find("sum.6:")));
}

TEST(TitleCommands, ChampionsOfASeason) {
    Tool_Run_Result first = Run_Tool("champions --season 1900");
    ASSERT_EQ(first.status, 0);
    Expect_Lines(first.output, {"field.0: I\n", "field.3: Green Bay Packers\n", "field.8:  California\n", "line: \n"});
    Expect_Lines(Run_Tool("champions --season 1965").output, {"line: \n"});
    // The numeral is worked out even for a season without a known game: 2030 - 1965 = 65, or LXV.
    // The winner stays empty, and the line falls back to an earlier game.
    Expect_Lines(Run_Tool("champions --season 2030").output,
                 {"field.0: LXV\n", "field.3: \n", "line: Super Bowl LVIII: February 11, 2024 (Las Vegas, Nevada)\n"});
    for (const char* args : {"champions", "champions --season", "titles", "titles /nonexistent.dat"})
        EXPECT_NE(Run_Tool_For_Errors(args).status, 0) << args;
}
