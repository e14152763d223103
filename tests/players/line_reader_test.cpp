// Reading lines with a limit: a line that fits is read whole and quietly; a longer one is
// cut and told once in the whole run, whatever file it comes from. (One test in this
// program: the message's once-a-run flag is never cleared.)
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "league/services.h"
#include "players/line_reader.h"
#include "tests/support/temp_dir.h"

TEST(LineReader, OverLongLinesAreCutAndToldOncePerRun) {
    Scoped_Work_Dir dir;
    Clear_Headless_Messages();
    const int limit = 16;
    std::string fits(limit - 1, 'a');
    std::string over(limit, 'b');
    Write_Whole_File("first.csv", fits + "\r\n" + fits + "\n" + over + "\r\n" + over + "x\nlast");
    Write_Whole_File("second.csv", over + "\n");
    char line[limit];
    FILE* file = std::fopen("first.csv", "r");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Read_Line_Limit("first.csv", line, file, limit), 0);
    EXPECT_EQ(line, fits);
    EXPECT_EQ(Read_Line_Limit("first.csv", line, file, limit), 0);
    EXPECT_EQ(line, fits);
    EXPECT_TRUE(Get_Headless_Messages().empty());
    EXPECT_EQ(Read_Line_Limit("first.csv", line, file, limit), 0);
    EXPECT_EQ(line, std::string(limit - 1, 'b'));
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Read_Line_Limit");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Line too long in first.csv.\n\nLimit = 16 characters.\n\nExtra character(s) ignored.");
    EXPECT_EQ(Read_Line_Limit("first.csv", line, file, limit), 0);
    EXPECT_EQ(Read_Line_Limit("first.csv", line, file, limit), 1);
    EXPECT_STREQ(line, "last");
    std::fclose(file);
    file = std::fopen("second.csv", "r");
    ASSERT_NE(file, nullptr);
    Read_Line_Limit("second.csv", line, file, limit);
    std::fclose(file);
    EXPECT_EQ(Get_Headless_Messages().size(), 1u);
}
