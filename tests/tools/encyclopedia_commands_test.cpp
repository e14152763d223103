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

// Pages that cannot be written (the site's folder is taken by a file) fail the run.
TEST(EncyclopediaCommands, PagesThatCannotBeWrittenFailTheRun) {
    Scoped_Work_Dir dir;
    fs::create_directories("HTML_Templates");
    Write_Whole_File("HTML_Templates/index.template", "<p>new</p>");
    Write_Whole_File("taken", "a file where the site's folder would go");
    const std::string args = "export-encyclopedia " + LEAGUE + " --out taken/site";
    Tool_Run_Result run = Run_Tool(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("\npages: 0\nfailed: 1\n"), std::string::npos) << run.output;
    const std::string errors = Run_Tool_For_Errors(args).output;
    EXPECT_NE(errors.find("export-encyclopedia: 1 pages could not be written into \"taken/site\"\n"), std::string::npos)
        << errors;
}

// A season played through the off-season into the next, then that one played: both
// seasons' summaries and leader pages, the team season pages of the current year only,
// last season's playoff rows with W and L in place of the scores kept for this season's,
// and every link reaching its page.
TEST(EncyclopediaCommands, ExportAfterASecondSeason) {
    Scoped_Work_Dir dir;
    for (const char* name : {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt",
                             "playbooks/4-3.dpb", "playbooks/3-4.dpb"}) {
        fs::create_directories((dir.Path() / name).parent_path());
        fs::copy_file(fs::path(REVIZ_GAME_DIR) / name, dir.Path() / name);
    }
    fs::copy(std::string(REVIZ_GAME_DIR) + "/HTML_Templates", "HTML_Templates", fs::copy_options::recursive);
    fs::copy(std::string(REVIZ_GAME_DIR) + "/logos", "logos", fs::copy_options::recursive);
    fs::create_directories("Output");
    ASSERT_EQ(Run_Tool("play-seasons " + LEAGUE + " --seasons 1 --seed 3 --out first.brx --no-files").status, 0);
    ASSERT_EQ(Run_Tool("play-season first.brx --seed 5 --out second.brx").status, 0);
    Tool_Run_Result run = Run_Tool("export-encyclopedia second.brx --out site --date 2021-02-01");
    ASSERT_EQ(run.status, 0);
    for (const char* line : {"\nSeasonSummary: 2\n", "\nTeamDetail: 32\n", "\nLeadersDetail: 6\n", "\nfailed: 0\n"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << run.output;
    for (const char* page : {"Season summary.htm", "Season summary 2019.htm"})
        EXPECT_TRUE(fs::exists(fs::path("site") / page)) << page;
    for (const char* league : {"NFL", "AFC", "NFC"})
        for (int year : {2019, 2020})
            EXPECT_TRUE(fs::exists(fs::path("site/leagueleaders") / (std::string(league) + " Leaders " +
                                                                      std::to_string(year) + ".htm")))
                << league << " " << year;
    for (const auto& entry : fs::directory_iterator("site/TeamsDetail"))
        EXPECT_NE(entry.path().filename().string().find(" 2020.htm"), std::string::npos) << entry.path();
    // Last season's conference finals and final: each a winner "W" and a loser "L".
    std::string last = Read_Whole_File("site/Season summary 2019.htm");
    size_t results = 0;
    for (size_t at = 0; (at = last.find("</a> W, </b>", at)) != std::string::npos; ++at)
        results += last.find("</a> L</td>", at) != std::string::npos;
    EXPECT_EQ(results, 3u);
    EXPECT_NE(Run_Tool("check-links site").output.find("\nbroken: 0\n"), std::string::npos);
}
