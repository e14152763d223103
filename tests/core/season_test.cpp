// The game's core on its own. This program links only the simulation core (league, players,
// front office, engine, season) and the windowless platform: no window, no Qt, none of the
// services the shell installs; its link is the proof that the core needs nothing above it.
// It plays a season of the built-in league and must end with the league the game's own tool
// saves for the same seed, byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/game_files.h"
#include "league/game_date.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/team.h"
#include "season/season_driver.h"
#include "season/week_games.h"

namespace fs = std::filesystem;

namespace {

std::string Read_Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A scratch game folder with what a season of the built-in league reads (the league, the
// logos its box scores name, the name lists) and an empty Output, removed afterwards. Only
// those are copied: the built folder is read by other tests while this one runs.
struct Work_Folder {
    fs::path path;
    Work_Folder() {
        char pattern[] = "/tmp/reviz-core-XXXXXX";
        path = mkdtemp(pattern);
        for (const char* part : {"Databases/Universe-2019.dat", "logos", "names/first.txt", "names/last.txt"}) {
            fs::create_directories((path / part).parent_path());
            fs::copy(fs::path(REVIZ_GAME_DIR) / part, path / part, fs::copy_options::recursive);
        }
        fs::create_directory(path / "Output");
    }
    ~Work_Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

TEST(CoreAlone, PlaysTheBuiltInLeaguesSeasonAsTheGameDoes) {
    constexpr unsigned SEED = 5;
    Work_Folder work;
    fs::path before = fs::current_path();
    ASSERT_EQ(chdir(work.path.c_str()), 0);

    // The game's tool, with everything installed, plays the season first.
    std::string tool_save = (work.path / "tool.brx").string();
    std::string command = std::string(REVIZ_BUILD_DIR) + "/tools/reviz-tool play-season Databases/Universe-2019.dat --seed " +
                          std::to_string(SEED) + " --out " + tool_save + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    fs::remove_all(work.path / "Output");
    fs::create_directory(work.path / "Output");

    // The same spans here, as the tool runs them: seeded before the load and after it.
    Seed_Random_Number(SEED);
    ASSERT_TRUE(Load_Game("Databases/Universe-2019.dat"));
    Set_All_Teams_Control(CONTROL_COMPUTER);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    ASSERT_NE(Get_Game_Engine().play_game, nullptr);
    Seed_Random_Number(SEED);
    Set_Game_Files_Written(1);
    while (!Season_Is_Over()) {
        int week = Get_Week_Index();
        Play_Weeks(22);
        ASSERT_NE(Get_Week_Index(), week) << "a span moved nothing";
    }
    int games = 0;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        games += Get_Team_Current_Wins(team) + Get_Team_Current_Losses(team) + Get_Team_Current_Ties(team);
    EXPECT_GE(games, 2 * 256) << "the regular season's games were not all played";

    std::string core_save = (work.path / "core.brx").string();
    ASSERT_EQ(Save_Game(core_save.c_str(), nullptr), 0);
    std::string tool_bytes = Read_Bytes(tool_save);
    ASSERT_FALSE(tool_bytes.empty());
    EXPECT_TRUE(Read_Bytes(core_save) == tool_bytes) << "the core alone played another season than the game";
    // The box scores and recaps are the engine's own files: written here too.
    EXPECT_FALSE(fs::is_empty(work.path / "Output"));
    ASSERT_EQ(chdir(before.c_str()), 0);
}
