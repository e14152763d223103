// reviz-tool's shell commands: the Play menu of a league file at chosen weeks, one page
// rendered offscreen, the art, and their refusals of bad arguments.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/images.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/fixture_league.h"

namespace {
// Checks the shell commands on the built-in league: the Play menu text at three chosen weeks, one
// page rendered to a PNG, and the art written for each skin. Menu output is compared whole, the
// page by its decoded size and the art only by the presence of its files. The commands' refusals
// must end with status 2, and those of render-page must also print its usage line.
const std::string BUILT_IN = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

TEST(ShellTools, PlayMenuByWeek) {
    struct Case {
        int week;
        std::string items;
    };
    // Each of the three menus ends with this separator and item, whatever the week.
    const std::string seasons = "item: -\nitem: 40099 Play Multiple &Seasons...\n";
    // The choices shrink as the season goes on: week 0 offers five spans, week 11 drops Two Months
    // and the trading deadline, and week 13 drops One Month as well. The ampersands and tabs are
    // part of the expected text.
    const Case cases[] = {
        {0, "item: 40045 One &Week\tCtrl+1\nitem: 40046 One &Month\tCtrl+4\nitem: 40047 &Two Months\tCtrl+8\n"
            "item: 40044 &Until Trading Deadline\tCtrl+9\nitem: 40048 Until &Playoffs\tCtrl+0\n" + seasons},
        {11, "item: 40045 One &Week\tCtrl+1\nitem: 40046 One &Month\tCtrl+4\nitem: 40048 Until &Playoffs\tCtrl+0\n" +
                 seasons},
        {13, "item: 40045 One &Week\tCtrl+1\nitem: 40048 Until &Playoffs\tCtrl+0\n" + seasons},
    };
    for (const Case& c : cases) {
        Tool_Run_Result run = Run_Tool("play-menu " + BUILT_IN + " --week " + std::to_string(c.week));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, c.items) << c.week;
    }
}

TEST(ShellTools, RenderPageWritesThePageAreaAndRefusesBadArguments) {
    Scoped_Work_Dir dir;
    Tool_Run_Result run =
        Run_Tool("render-page " + BUILT_IN + " --page 40030 --skin earth --size 1280x800 --out " + dir.File("p.png"));
    ASSERT_EQ(run.status, 0) << run.output;
    FILE* f = std::fopen(dir.File("p.png").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    IMAGE_INFO info{};
    // No pixel buffer is passed, as only the picture's width and height are needed.
    EXPECT_EQ(Decode_PNG(f, &info, nullptr, 0), IMAGE_OK);
    std::fclose(f);
    EXPECT_EQ(info.width, 1280);
    // The requested height covers the whole window, but the picture holds only the page area: 800
    // - 60 = 740 rows, at the full width of 1280.
    EXPECT_EQ(info.height, 800 - 60);  // the bars' height under a news page
    // Each entry breaks one thing: an unknown page, an unknown skin, a size without a height, no
    // output file, and a width of zero.
    for (const char* bad : {"--page 123 --out x.png", "--page 40030 --skin wood --out x.png",
                            "--page 40030 --size 12x --out x.png", "--page 40030", "--page 40030 --size 0x5 --out x.png"}) {
        Tool_Run_Result refused = Run_Tool_For_Errors("render-page " + BUILT_IN + " " + bad);
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_NE(refused.output.find("usage: reviz-tool render-page"), std::string::npos) << bad;
    }
    EXPECT_EQ(Run_Tool_For_Errors("show-page " + BUILT_IN + " --page 7").status, 2);
    EXPECT_EQ(Run_Tool_For_Errors("show-page " + BUILT_IN + " --page 40030 --command 9").status, 2);
    EXPECT_EQ(Run_Tool_For_Errors("play-menu " + BUILT_IN + " --week 101").status, 2);
}

TEST(ShellTools, MakeArtWritesEachSkinsPictures) {
    Scoped_Work_Dir dir;
    Tool_Run_Result run = Run_Tool("make-art " + dir.Path().string());
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("skins: 3\n"), std::string::npos);
    // Three skins with eight pictures each make 24 files that must exist.
    for (const char* skin : {"ice", "earth", "fire"})
        for (const char* name : {"news/standing.jpg", "news/Startup.jpg", "news/Startup_Widescreen.jpg",
                                 "news/champs.jpg", "news/bottombarleft.png", "news/bottombarright.png",
                                 "news/newsbar.png", "dialogs/splash/brixo.jpg"})
            EXPECT_TRUE(std::filesystem::exists(dir.Path() / "skins" / skin / name)) << skin << " " << name;
    EXPECT_EQ(Run_Tool_For_Errors("make-art").status, 2);
}
}  // namespace
