// reviz-tool's list and trade-dialog commands on the built-in league: every column of a
// player, the partner's remark for a score, a dialog's picture, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// Takes only lines whose first blank comes after the first ": ", so the key is a single word:
// "column.5: a | b" is kept, while "some words: x" is dropped.
std::map<std::string, std::string> Values(const std::string& output) {
    std::map<std::string, std::string> values;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        size_t colon = line.find(": ");
        if (colon != std::string::npos && line.find(' ') > colon)
            values[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return values;
}

TEST(List_Commands, ColumnPrintsEveryColumnInTableOrder) {
    Tool_Run_Result run = Run_Tool("column " + LEAGUE + " 0 0");
    ASSERT_EQ(run.status, 0);
    std::istringstream lines(run.output);
    std::string line;
    std::vector<std::string> columns;
    while (std::getline(lines, line))
        if (line.rfind("column.", 0) == 0)
            columns.push_back(line);
    // Position and column number differ: the fourth line is column 15 and the last one column 90.
    // The order printed is that of the table, so sorting by number would break these checks.
    ASSERT_EQ(columns.size(), 113u);
    EXPECT_EQ(columns[0].rfind("column.0: ", 0), 0u);
    EXPECT_EQ(columns[3].rfind("column.15: ", 0), 0u);
    EXPECT_EQ(columns[112].rfind("column.90: ", 0), 0u);
    auto values = Values(run.output);
    EXPECT_NE(values["column.5"].find(" | "), std::string::npos);
    EXPECT_EQ(Run_Tool("column " + LEAGUE + " 0 100").status, 2);
    EXPECT_EQ(Run_Tool("column " + LEAGUE + " 0 0 --season 99").status, 2);
    EXPECT_EQ(Run_Tool("column " + LEAGUE + " 41 0").status, 2);
}

TEST(List_Commands, RemarkNamesGroupPlaceAndText) {
    // Without a seed only group and place are compared. The text is checked further down, between
    // two runs given the same seed.
    auto values = Values(Run_Tool("remark --score 1249").output);
    EXPECT_EQ(values["group"], "5");
    EXPECT_EQ(values["place"], "23");
    auto empty_a = Values(Run_Tool("remark --score -2147483647 --seed 5").output);
    auto empty_b = Values(Run_Tool("remark --score -2147483647 --seed 5").output);
    EXPECT_EQ(empty_a["group"], "0");
    EXPECT_EQ(empty_a["text"], empty_b["text"]);
    EXPECT_EQ(Run_Tool("remark").status, 2);
}

TEST(List_Commands, RenderDialogWritesTheResponsePicture) {
    Scoped_Work_Dir dir;
    std::string out = dir.File("answer.png");
    // The skin has to be in the scratch folder before the tool runs there.
    Copy_Game_Folder_Files(dir, {"skins/ice"});
    Tool_Run_Result run = Run_Tool("render-dialog " + LEAGUE + " --dialog 138 --score 300 --out " + out);
    EXPECT_EQ(run.status, 0);
    // Rules out an empty or stub file without judging the picture; file_size throws if nothing was
    // written.
    EXPECT_GT(std::filesystem::file_size(out), 1000u);
    EXPECT_EQ(Run_Tool("render-dialog " + LEAGUE + " --dialog 138").status, 2);
}
}  // namespace
