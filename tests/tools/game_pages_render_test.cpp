// The box score and the recap of a played game in a real browser. Headless Chromium must
// build from each page the tables it was written as: the same elements and texts in the
// same order, so that nothing was moved out of a table or invented or dropped by the
// parser's repairs (which it does silently). The game folder supplies the style sheet; the
// only console message allowed is a missing wallpaper or logo picture. Skipped where
// Chromium is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/browser.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
bool Is_Missing_Picture(const std::string& console_line) {
    size_t open = console_line.find('"');
    size_t close = console_line.find("\", source:");
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    std::string message = console_line.substr(open + 1, close - open - 1);
    bool failed_load = message.find("Failed to load") != std::string::npos ||
                       message.find("ERR_FILE_NOT_FOUND") != std::string::npos;
    return failed_load && (message.find("wallpaper") != std::string::npos || message.find("ogos") != std::string::npos);
}

// The one file of the folder whose name starts so ("" when none or several).
std::string Find_Page(const std::filesystem::path& folder, const std::string& start) {
    std::string found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(start, 0) == 0) {
            if (!found.empty())
                return "";
            found = "Output/" + name;
        }
    }
    return found;
}

size_t Count_Tables(const std::vector<std::string>& outline) {
    size_t n = 0;
    for (const std::string& item : outline)
        n += item == "<table";
    return n;
}
}  // namespace

TEST(GamePagesRender, BoxScoreAndRecapParseAsWritten) {
    if (!std::filesystem::exists(CHROMIUM))
        GTEST_SKIP() << CHROMIUM << " is not installed";
    Scoped_Work_Dir dir;
    std::string league = dir.File("league.brx");
    ASSERT_EQ(Run_Tool("make-fixture --teams 8 --seed 4 " + league).status, 0);
    ASSERT_EQ(Run_Tool("play-game " + league + " --home 1 --visitor 2 --seed 9 --week 2 --files").status, 0);
    std::filesystem::create_directories(dir.Path() / "HTML_Templates" / "CSS");
    std::filesystem::copy_file(std::string(REVIZ_SOURCE_DIR) + "/data/game/HTML_Templates/CSS/styles.css",
                               dir.Path() / "HTML_Templates" / "CSS" / "styles.css");
    // A page the parser has to repair: a word between a row and its cells, which it moves
    // out in front of the table.
    Write_Whole_File(dir.File("Output/Broken.htm"),
                     "<HTML><BODY><TABLE><TBODY><TR>stray<TD>cell</TD></TR></TBODY></TABLE></BODY></HTML>");
    struct Case {
        std::string page;
        size_t tables;  // at least
        bool repaired;
    } cases[] = {
        {Find_Page(dir.Path() / "Output", "Box-"), 8, false},
        {Find_Page(dir.Path() / "Output", "Recap-"), 6, false},
        {"Output/Broken.htm", 1, true},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.page.empty());
        std::filesystem::path page = dir.Path() / c.page;
        std::string written = Read_Whole_File(page.string());
        ASSERT_FALSE(written.empty()) << c.page;
        Browser_Result browser = Dump_Dom(page, dir);
        ASSERT_EQ(browser.status, 0) << c.page;
        std::vector<std::string> outline = Page_Outline(Latin1_To_Utf8(written));
        std::string difference = Compare_Outlines(outline, Page_Outline(browser.dom));
        EXPECT_EQ(difference.empty(), !c.repaired) << c.page << ": " << difference;
        EXPECT_GE(Count_Tables(outline), c.tables) << c.page;
        for (const std::string& line : browser.console)
            EXPECT_TRUE(Is_Missing_Picture(line)) << c.page << ": " << line;
    }
}
