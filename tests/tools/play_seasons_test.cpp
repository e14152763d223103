// reviz-tool play-seasons: its refusals, and one season of the built-in league played
// through the off-season and the draft into the next season.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
std::string League() { return std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat"; }
}  // namespace

TEST(PlaySeasonsTool, Refusals) {
    Scoped_Work_Dir dir;
    struct Case {
        std::string args;
        int status;
    } cases[] = {
        {"play-seasons " + League() + " --seasons 0 --seed 1 --out o.brx", 2},
        {"play-seasons " + League() + " --seasons 101 --seed 1 --out o.brx", 2},
        {"play-seasons " + League() + " --seasons 1 --seed 1 --out no/such/folder/o.brx", 2},
        {"play-seasons " + League() + " --seasons 1 --seed 1", 2},
        {"play-seasons missing.dat --seasons 1 --seed 1 --out o.brx", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run_Tool(c.args).status, c.status) << c.args;
}

TEST(PlaySeasonsTool, OneSeasonIntoTheNext) {
    Scoped_Work_Dir dir;
    for (const char* name : {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt"}) {
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_GAME_DIR) / name, dir.Path() / name);
    }
    std::filesystem::create_directories(dir.Path() / "Output");
    Tool_Run_Result run =
        Run_Tool("play-seasons " + League() + " --seasons 1 --seed 12345 --out o.brx --no-files --check");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("invariant-failed"), std::string::npos) << run.output;
    for (const char* key : {"season: 2019\n", "champion: ", "finalist: ", "trades: ", "signed: ", "drafted: 224\n",
                            "retired: ", "hall-of-fame: ", "free-agents: ", "players: ", "over-cap: ", "season-lines: ",
                            "messages: 0\n", "invariants: ok\n", "saved: o.brx\n"})
        EXPECT_NE(run.output.find(key), std::string::npos) << key << "\n" << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Output" / "College-Draft-2020.txt"));
}
