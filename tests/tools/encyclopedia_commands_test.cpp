// reviz-tool check-links on a small site of the test's own: links resolved as a browser
// does (backslashes, relative folders, percent escapes, fragments, windows-1252 bytes asked
// for in UTF-8, other schemes left alone), and every broken one named; export-encyclopedia's
// cancel at the overwrite question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
namespace fs = std::filesystem;
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";
}  // namespace

TEST(EncyclopediaCommands, CheckLinksResolvesAsABrowserAndNamesBrokenOnes) {
    Scoped_Work_Dir dir;
    fs::create_directories("site/teams");
    fs::create_directories("site/Images");
    Write_Whole_File("site/Images/default.css", "");
    Write_Whole_File("site/teams/Zo\xC3\xAB O'Neil.htm", "<a href=\"..\\\\index.htm#top\">up</a>");
    Write_Whole_File("site/index.htm",
                     "<link href=\"Images\\default.css\"><a HREF=\"teams\\Zo\xEB O'Neil.htm\">a</a>"
                     "<a href='teams/Zo%C3%AB%20O%27Neil.htm?x=1'>b</a><a href=\"http://example.com/x\">c</a>"
                     "<a href=\"#here\">d</a><img src=\"logos/gone.png\"><a href=\"teams/missing.htm\">e</a>");
    Tool_Run_Result run = Run_Tool("check-links site");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output,
              "pages: 2\nlinks: 7\nimages: 1\nbroken: 2\n"
              "broken-link: index.htm -> logos/gone.png\nbroken-link: index.htm -> teams/missing.htm\n");
    fs::remove("site/index.htm");
    run = Run_Tool("check-links site");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "pages: 1\nlinks: 1\nimages: 0\nbroken: 1\nbroken-link: teams/Zo\xC3\xAB O'Neil.htm -> ..\\\\index.htm#top\n");
}

TEST(EncyclopediaCommands, CancelAtTheQuestionWritesNothing) {
    Scoped_Work_Dir dir;
    fs::create_directories("HTML_Templates");
    Write_Whole_File("HTML_Templates/index.template", "<p>new</p>");
    fs::create_directories("out");
    Write_Whole_File("out/index.htm", "old");
    Tool_Run_Result run = Run_Tool("export-encyclopedia " + LEAGUE + " --out out --answer cancel");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "folder: out\ncancelled: 1\n");
    EXPECT_EQ(Read_Whole_File("out/index.htm"), "old");
    run = Run_Tool("export-encyclopedia " + LEAGUE + " --out out");
    EXPECT_NE(run.output.find("\nindex: 1\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nfailed: 0\n"), std::string::npos) << run.output;
    EXPECT_EQ(Read_Whole_File("out/index.htm"), "<p>new</p>");
}
