// reviz-tool playbook: every team's playbook gathers results over a season of the built-in
// league, and a playbook saved from one team and loaded into another arrives whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// Plays one season of the built-in league into a file that the later playbook commands read. All
// 32 teams must have plays with results on side 0, and team 3 gets a closer look at side 1. Team
// 0's book for each side is then saved under one name in a scratch game folder and loaded for team
// 5, with checksums showing whether it arrived whole. Refusals come last.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// The key enters the pattern unescaped, so the dot in role.10 matches any character. It must start
// a line, and the value runs to the end of that line. An absent key gives a placeholder on which
// std::stoi throws, so a numeric check cannot pass on it.
std::string Value_Of(const std::string& output, const std::string& key) {
    std::smatch match;
    if (std::regex_search(output, match, std::regex("(^|\n)" + key + ": ([^\n]*)")))
        return match[2];
    return "<missing>";
}
}  // namespace

TEST(PlaybookCommand, ASeasonFillsEveryPlaybookAndFilesCarryItWhole) {
    Scoped_Work_Dir dir;
    const std::string season = dir.File("season.brx");
    ASSERT_EQ(Run_Tool("play-season " + LEAGUE + " --seed 2019 --out " + season).status, 0);
    for (int team = 0; team < 32; ++team) {
        Tool_Run_Result run = Run_Tool("playbook " + season + " --team " + std::to_string(team) + " --side 0");
        ASSERT_EQ(run.status, 0) << team;
        EXPECT_GT(std::stoi(Value_Of(run.output, "plays-with-results")), 0) << team;
    }
    // Team 3 plays the 4-3 with the default defensive plays, which suit it.
    Tool_Run_Result defense = Run_Tool("playbook " + season + " --team 3 --side 1 --play 4");
    EXPECT_GT(std::stoi(Value_Of(defense.output, "plays-with-results")), 0);
    EXPECT_GE(std::stoi(Value_Of(defense.output, "fitting-plays")), 10);
    EXPECT_EQ(Value_Of(defense.output, "role.10").empty(), false);
    EXPECT_EQ(Value_Of(defense.output, "result.0").rfind("Versus / Inside Rushes / (", 0), 0u) << defense.output;

    std::filesystem::create_directories(dir.File("game/playbooks"));
    const std::string game = " --game " + dir.File("game");
    for (int side = 0; side < 2; ++side) {
        const std::string s = " --side " + std::to_string(side);
        Tool_Run_Result saved = Run_Tool("playbook " + season + " --team 0" + s + " --save X" + game);
        ASSERT_EQ(saved.status, 0);
        EXPECT_EQ(Value_Of(saved.output, "save"), "0");
        EXPECT_EQ(Value_Of(saved.output, "name"), "X");
        Tool_Run_Result loaded = Run_Tool("playbook " + season + " --team 5" + s + " --load X --play 3" + game);
        // Success reads differently here: a good load prints 1, a good save prints 0.
        EXPECT_EQ(Value_Of(loaded.output, "load"), "1");
        EXPECT_EQ(Value_Of(loaded.output, "name"), "X");
        EXPECT_EQ(Value_Of(loaded.output, "region-crc32"), Value_Of(saved.output, "region-crc32")) << side;
        Tool_Run_Result before = Run_Tool("playbook " + season + " --team 5" + s);
        // Team 5's own book must differ from the saved one, or the match above would prove
        // nothing. As this runs after the load, it also shows that loading left the season file
        // unchanged.
        EXPECT_NE(Value_Of(before.output, "region-crc32"), Value_Of(saved.output, "region-crc32")) << side;
    }
    EXPECT_TRUE(std::filesystem::exists(dir.File("game/playbooks/X.opb")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("game/playbooks/X.dpb")));
    // A name reaching outside the folder writes nothing.
    Tool_Run_Result outside = Run_Tool("playbook " + season + " --team 0 --side 0 --save ../Y" + game);
    EXPECT_EQ(Value_Of(outside.output, "save"), "1");
    // From game/playbooks, ../Y would land here, with the .opb ending that side 0 gets.
    EXPECT_FALSE(std::filesystem::exists(dir.File("game/Y.opb")));
    EXPECT_EQ(Run_Tool("playbook " + season + " --team 0 --side 2").status, 2);
    EXPECT_EQ(Run_Tool("playbook " + season + " --side 0").status, 2);
    EXPECT_EQ(Run_Tool("playbook " + season + " --team 0 --side 1 --play 30").status, 2);
}
