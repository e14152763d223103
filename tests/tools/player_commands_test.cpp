// reviz-tool make-class, depth-chart and player: a draft class that is the same for the
// same seed and spans the ranking scale, a team's depth chart with each starting slot's
// position, and one player's description.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/fixture_league.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// The last two numbers of a prospect line: overall and potential.
void Last_Two(const std::string& line, int* overall, int* potential) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w)
        words.push_back(w);
    *overall = std::stoi(words[words.size() - 2]);
    *potential = std::stoi(words.back());
}

// A scratch game folder with the name lists and draft inputs the commands read, named to
// them with --game.
struct Game_Folder : Scoped_Game_Dir {
    Game_Folder() : Scoped_Game_Dir({"names/first.txt", "names/last.txt", "Input/DraftTalent.txt"}) {}
    std::string Option() const { return " --game " + Path().string(); }
};

}  // namespace

TEST(PlayerCommands, MakeClassIsTheSameForTheSameSeed) {
    Game_Folder dir;
    const std::string GAME = dir.Option();
    Tool_Run_Result first = Run_Tool("make-class --year 2021 --teams 32 --seed 12345" + GAME);
    ASSERT_EQ(first.status, 0);
    Tool_Run_Result again = Run_Tool("make-class --year 2021 --teams 32 --seed 12345" + GAME);
    EXPECT_EQ(first.output, again.output);
    EXPECT_NE(first.output, Run_Tool("make-class --year 2021 --teams 32 --seed 12346" + GAME).output);

    std::vector<std::string> lines = Lines(first.output);
    ASSERT_EQ(lines.size(), 291u);
    int lowest = 100, highest = 0, top_potential = 0, on_target = 0, past_target = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        int overall, potential;
        Last_Two(lines[i], &overall, &potential);
        lowest = std::min(lowest, overall);
        highest = std::max(highest, overall);
        top_potential = std::max(top_potential, potential);
        int target = static_cast<int>(93.0 - 22.0 * static_cast<double>(i) / static_cast<double>(lines.size()));
        on_target += potential == target;
        past_target += potential > target;
    }
    EXPECT_EQ(highest, 82);
    EXPECT_GE(lowest, 59);
    EXPECT_LE(lowest, 60);
    EXPECT_EQ(top_potential, 93);
    int overall, potential;
    Last_Two(lines[0], &overall, &potential);
    EXPECT_EQ(potential, 93) << "the pool is in potential order";
    // The targets run from 93 down to 71 by rank. A prospect whose target needs a growth rate
    // above 250 (the fastest a record keeps) stays short of it; none is steered past it.
    EXPECT_EQ(past_target, 0);
    EXPECT_GE(on_target, 145);

    EXPECT_EQ(Run_Tool("make-class --year 2021 --teams 32" + GAME).status, 2);
    EXPECT_EQ(Run_Tool("make-class --year 2021 --teams 40 --seed 1" + GAME).status, 2);
}

TEST(PlayerCommands, DepthChartAndPlayer) {
    Game_Folder dir;
    const std::string GAME = dir.Option();
    Fixture_Options options;
    options.teams = 8;
    options.seed = 3;
    ASSERT_EQ(Write_Fixture_League(options, dir.File("fixture.sav").c_str()), 1);
    std::string file = dir.File("fixture.sav");

    Tool_Run_Result chart = Run_Tool("depth-chart " + file + " 2" + GAME);
    ASSERT_EQ(chart.status, 0);
    std::vector<std::string> lines = Lines(chart.output);
    ASSERT_GT(lines.size(), 26u);
    // Every starter's line names his slot's position, and the line is his own position.
    int starters = 0;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::vector<std::string> words;
        std::string w;
        while (in >> w)
            words.push_back(w);
        if (words.size() == 5) {
            ++starters;
            EXPECT_EQ(words[1], words[4]) << line;
        }
    }
    EXPECT_EQ(starters, 24);
    EXPECT_EQ(lines[lines.size() - 2].rfind("kick returner: ", 0), 0u);
    EXPECT_EQ(Run_Tool("depth-chart " + file + " 20" + GAME).status, 1);

    Tool_Run_Result player = Run_Tool("player " + file + " 2 0" + GAME);
    ASSERT_EQ(player.status, 0);
    std::vector<std::string> keys;
    for (const std::string& line : Lines(player.output))
        keys.push_back(line.substr(0, line.find(':')));
    std::vector<std::string> expected = {"name", "position", "age", "overall", "potential",
                                         "value", "salary", "bonus", "years", "rating.health"};
    ASSERT_GE(keys.size(), 9u + 27u);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), keys.begin()));
    EXPECT_EQ(keys.back(), "rating.punt_distance");
    EXPECT_EQ(Run_Tool("player " + file + " 2 99" + GAME).status, 1);
}
