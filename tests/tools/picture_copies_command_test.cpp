// reviz-tool picture-copies on the built-in league in a scratch folder: the one logo
// source there is copied byte for byte, a second run copies nothing, and every team's
// line names its franchise and logo.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

TEST(PictureCopiesTool, CopiesOnceAndNamesEveryTeamsLogo) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories("Input/Stats/Historical");
    const std::string logo("\x89PNG\0\xff logo", 11);
    Write_Whole_File("Input/Stats/Historical/02019.gz", logo);
    const std::string league = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";
    Tool_Run_Result first = Run_Tool("picture-copies " + league);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.output.rfind("photos: 0\nlogos: 1\nlogo.ARZ: 0 Logos/Downloads/ARZ-2019.png 1\n"
                                 "logo.ATL: 1 Logos/Downloads/ATL-2019.png 0\n",
                                 0),
              0u)
        << first.output;
    EXPECT_EQ(Read_Whole_File("Logos/Downloads/ARZ-2019.png"), logo);
    Tool_Run_Result second = Run_Tool("picture-copies " + league);
    EXPECT_EQ(second.output.rfind("photos: 0\nlogos: 0\n", 0), 0u) << second.output;
    size_t lines = 0;
    for (char c : second.output)
        lines += c == '\n';
    EXPECT_EQ(lines, 2u + 32u);
    EXPECT_EQ(Run_Tool("picture-copies").status, 2);
    EXPECT_EQ(Run_Tool("picture-copies missing.dat").status, 2);
}
