// reviz-tool build-databases and league-structure over the fixture statistics files (four
// invented clubs of 2018) laid out in a scratch game folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
namespace fs = std::filesystem;

void Lay_Out_Game_Folder(const fs::path& root) {
    fs::path game(REVIZ_GAME_DIR);
    fs::create_directories(root);
    for (const char* part : {"Cities.txt", "Databases", "names", "playbooks", "Input"})
        fs::copy(game / part, root / part, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(fs::path(REVIZ_SOURCE_DIR) / "tests/data/import/Input/Stats", root / "Input/Stats",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy_file(root / "Input/Stats/Leagues/2019_league.csv", root / "Input/Stats/Leagues/2018_league.csv");
}
}  // namespace

// Two runs of the same seed write the same database and class, and say what they built.
TEST(BuildDatabasesTool, BuildsTheSameSeasonTwice) {
    Scoped_Work_Dir dir;
    std::string outputs[2];
    for (int run = 0; run < 2; ++run) {
        fs::path root = dir.Path() / ("game" + std::to_string(run));
        Lay_Out_Game_Folder(root);
        Tool_Run_Result result = Run_Tool("build-databases --root " + root.string() + " --years 2018 --seed 7");
        ASSERT_EQ(result.status, 0) << result.output;
        outputs[run] = result.output;
        for (const char* line : {"year: 2018\n", "saved: 1\n", "teams: 4\n", "report: HistoricalStats.txt\n"})
            EXPECT_NE(result.output.find(line), std::string::npos) << line << result.output;
        EXPECT_TRUE(fs::exists(root / "HistoricalStats.txt"));
    }
    for (const char* file : {"Databases/universe-2018.dat", "Databases/rookies-2018.dat"}) {
        std::string first = Read_Whole_File((dir.Path() / "game0" / file).string());
        EXPECT_FALSE(first.empty()) << file;
        EXPECT_EQ(first, Read_Whole_File((dir.Path() / "game1" / file).string())) << file;
    }
    Tool_Run_Result structure = Run_Tool("league-structure " + (dir.Path() / "game0/Databases/universe-2018.dat").string());
    ASSERT_EQ(structure.status, 0);
    EXPECT_NE(structure.output.find("conference.0: AFC\n"), std::string::npos) << structure.output;
    EXPECT_NE(structure.output.find("division.0: AFC East | ARD CAL\n"), std::string::npos) << structure.output;
    EXPECT_NE(structure.output.find("team.3: LA | Los Angeles | Comets | 4 | Los Angeles\n"), std::string::npos)
        << structure.output;
    EXPECT_NE(structure.output.find("games: 16\n"), std::string::npos);
}

TEST(BuildDatabasesTool, Refusals) {
    const struct {
        const char* args;
        int status;
    } cases[] = {
        {"build-databases --years 2018 --seed 1", 2},
        {"build-databases --root x --years 2018", 2},
        {"build-databases --root x --years 1950 --seed 1", 2},
        {"build-databases --root x --years 2019..2021 --seed 1", 2},
        {"build-databases --root x --years 2019,,2018 --seed 1", 2},
        {"build-databases --root /nonexistent/folder --years 2018 --seed 1", 1},
        {"league-structure", 2},
        {"league-structure /nonexistent.dat", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run_Tool_For_Errors(c.args).status, c.status) << c.args;
}
