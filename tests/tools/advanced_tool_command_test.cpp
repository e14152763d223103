// reviz-tool advanced-tool and the pictures of Advanced Tools and the League Editor, on a
// fixture league in a scratch folder: what closes, the boxes answered in order, the dialogs
// opened over it, the saved league, the picture with and without the special tool, and the
// League Editor drawn in and out of Commissioner Mode (its opening question answered).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// A PNG's height, from its header.
unsigned Png_Height(const std::string& path) {
    std::string bytes = Read_Whole_File(path);
    if (bytes.size() < 24)
        return 0;
    unsigned height = 0;
    for (int i = 20; i < 24; ++i)
        height = height << 8 | (unsigned char)bytes[i];
    return height;
}

TEST(Advanced_Tool_Command, PressesOneButtonAndAnswersItsBoxes) {
    Scoped_Work_Dir dir;
    std::string league = dir.File("fixture.dat");
    ASSERT_EQ(Run_Tool("make-fixture --teams 8 --seed 5 " + league).status, 0);
    const struct {
        const char* options;
        const char* output;
    } cases[] = {
        {"--button 20 --answer 2",
         "closed: 0\nmessage: Create Historical Database | This will create the 2019 database.\\n\\n(To create a "
         "different season, start a New Game in that year.)\n"},
        {"--button 21", "closed: 0\nopened: 182\n"},
        {"--button 19", "closed: 0\n"},
        {"--button 2", "closed: 1\n"},
    };
    for (const auto& c : cases) {
        Tool_Run_Result run = Run_Tool("advanced-tool " + league + " " + c.options);
        EXPECT_EQ(run.status, 0) << c.options;
        EXPECT_EQ(run.output.rfind(c.output, 0), 0u) << c.options << "\n" << run.output;
    }
    // The export's question answered "Export All Players", then its report.
    Tool_Run_Result run = Run_Tool("advanced-tool " + league + " --button 23 --position 12 --answer 7 --answer 1");
    EXPECT_EQ(run.output.rfind("closed: 0\nmessage: Export Player Ratings | This will export ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(" Safetys to \"Output/Ratings/2019_Player_Ratings.csv\"\\n\\n(Use the Sortable"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(" Players Written to \"Output/Ratings/2019_Player_Ratings.csv\"\n"), std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::exists("Output/Ratings/2019_Player_Ratings.csv"));

    Tool_Run_Result saved = Run_Tool("advanced-tool " + league + " --button 11 --out " + dir.File("out.dat"));
    EXPECT_EQ(saved.output, "closed: 1\nsaved: " + dir.File("out.dat") + "\n");
    EXPECT_EQ(Run_Tool("info " + dir.File("out.dat")).status, 0);

    for (const char* bad : {"", "--button 25", "--button 13 --answer 8", "--button 13 extra"})
        EXPECT_EQ(Run_Tool("advanced-tool " + league + " " + bad).status, 2) << bad;
}

// The release's dialog closes up the special tool's row; a test build's shows it.
TEST(Advanced_Tool_Command, PictureWithAndWithoutTheSpecialTool) {
    Scoped_Work_Dir dir;
    std::string league = dir.File("fixture.dat");
    ASSERT_EQ(Run_Tool("make-fixture --teams 8 --seed 5 " + league).status, 0);
    Copy_Game_Folder_Files(dir, {"Ridoziza/Helmets"});
    std::string release = dir.File("release.png"), tool = dir.File("tool.png");
    EXPECT_EQ(Run_Tool("render-dialog " + league + " --dialog 175 --out " + release).status, 0);
    EXPECT_EQ(Run_Tool("render-dialog " + league + " --dialog 175 --build-tag TOOL --out " + tool).status, 0);
    EXPECT_EQ(Run_Tool("render-dialog " + league + " --dialog 175 --build-tag TOOLS --out " + tool).status, 2);
    EXPECT_GT(Png_Height(release), 300u);
    EXPECT_GT(Png_Height(tool), Png_Height(release) + 20);
}

TEST(Advanced_Tool_Command, LeagueEditorPictures) {
    Scoped_Work_Dir dir;
    std::string league = dir.File("fixture.dat");
    ASSERT_EQ(Run_Tool("make-fixture --teams 8 --seed 5 " + league).status, 0);
    Copy_Game_Folder_Files(dir, {"Ridoziza/Helmets"});
    for (const char* mode : {"0", "1"}) {
        std::string out = dir.File(std::string("league-") + mode + ".png");
        EXPECT_EQ(Run_Tool("render-dialog " + league + " --dialog 159 --skin fire --commissioner " + mode + " --out " + out)
                      .status,
                  0)
            << mode;
        EXPECT_GT(Png_Height(out), 300u) << mode;
    }
}
}  // namespace
