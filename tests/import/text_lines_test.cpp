// Reading lines of import files and resolving the team names they use.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "import/text_lines.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

// Reads one temporary file from header to end through a single handle, so each check depends on
// the position the previous call left, then matches team names against a three-team league. Both
// line functions return 0 while more may follow and 1 at the end of the file or for a null file.
TEST(TextLines, LinesWithAndWithoutTheirEnds) {
    Scoped_Work_Dir dir;
    std::string body = "header line\r\nfirst\n" + std::string(3000, 'x') + "\nlast without newline";
    Write_Whole_File(dir.File("lines.txt"), body);
    FILE* file = std::fopen(dir.File("lines.txt").c_str(), "r");
    ASSERT_NE(file, nullptr);
    char line[TEXT_BUFFER_SIZE];
    EXPECT_EQ(Skip_Line(file), 0);
    EXPECT_EQ(Read_Text_Line(line, file), 0);
    EXPECT_STREQ(line, "first");
    EXPECT_EQ(Read_Text_Line(line, file), 0);
    EXPECT_EQ(std::string(line), std::string(TEXT_BUFFER_SIZE - 1, 'x'));  // cut, the rest skipped
    // The 1 arrives together with the last line's text, so a caller has to use the line before
    // acting on the result.
    EXPECT_EQ(Read_Text_Line(line, file), 1);
    EXPECT_STREQ(line, "last without newline");
    EXPECT_EQ(Read_Text_Line(line, file), 1);
    // A read past the end empties the buffer and does not leave the previous line in it.
    EXPECT_STREQ(line, "");
    EXPECT_EQ(Skip_Line(file), 1);
    std::fclose(file);
    EXPECT_EQ(Read_Text_Line(line, nullptr), 1);
    EXPECT_EQ(Skip_Line(nullptr), 1);
}

TEST(TextLines, TeamNamesOfImportFiles) {
    Clear_Universe_Data();
    Set_Up_Fixture_Team(0, 0, "New Ardor", "Hawks", 0);
    Set_Up_Fixture_Team(1, 1, "Brun", "Owls", 0);
    Set_Up_Fixture_Team(2, 4, "Washington", "Football Team", 0);
    // Case and a comma make no difference, and a nickname is enough wherever it stands: "Far Away
    // Hawks City" gives team 0.
    struct Case {
        const char* text;
        int team;
    } cases[] = {
        {"New Ardor Hawks", 0},        {"NEW ARDOR HAWKS", 0},           {"New Ardor, Hawks", 0},
        {"Brun Owls", 1},              {"Old Brun Owls", 1},             {"Owls", 1},
        {"Far Away Hawks City", 0},    {"Washington Football Team", 2},  {"Football Team", 2},
        {"Free Agents", FREE_AGENT_TEAM}, {"retired", 41},               {"Nowhere Eagles", NO_TEAM},
        {"", NO_TEAM},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Team_From_Name(c.text), c.team) << c.text;
}
