// The maintenance commands on the built-in league and a scratch folder: healing counts
// the players out and keeps every injury on record; the output folder loses its files
// and links only.
#include <gtest/gtest.h>

#include "league/advanced_tools.h"

#include <filesystem>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/salaries.h"
#include "setup/new_game.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

struct Marked {
    TNUM team;
    INDEX slot;
    int injury, weeks;
};

TEST(Clear_Injuries, HealsThePlayersOutAndKeepsTheirInjuries) {
    Scoped_Work_Dir dir;
    ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
    For_Each_Valid_Player([](TNUM t, INDEX s) { Set_Player_Vital_Stat(t, s, VITAL_WEEKS_OUT, 0); });
    std::vector<Marked> marked;
    // Ten league players and two free agents out for 1..12 weeks, and two with an injury
    // on record but no weeks out.
    for (int k = 0; k < 10; ++k)
        marked.push_back({(TNUM)(k * 3), (INDEX)k, 20 + k, k + 1});
    marked.push_back({FREE_AGENT_TEAM, 0, 7, 11});
    marked.push_back({FREE_AGENT_TEAM, 1, 8, 12});
    marked.push_back({(TNUM)1, (INDEX)5, 9, 0});
    marked.push_back({(TNUM)2, (INDEX)6, 10, 0});
    for (const Marked& m : marked) {
        ASSERT_TRUE(Is_Valid_Player(m.team, m.slot)) << (int)m.team << " " << (int)m.slot;
        Set_Player_Vital_Stat(m.team, m.slot, VITAL_INJURY, m.injury);
        Set_Player_Vital_Stat(m.team, m.slot, VITAL_WEEKS_OUT, m.weeks);
    }
    EXPECT_EQ(Clear_Injuries(), 12);
    for (const Marked& m : marked) {
        EXPECT_EQ(Get_Player_Vital_Stat(m.team, m.slot, VITAL_WEEKS_OUT), 0);
        EXPECT_EQ(Get_Player_Vital_Stat(m.team, m.slot, VITAL_INJURY), m.injury);
    }
    EXPECT_EQ(Clear_Injuries(), 0);
}

TEST(Clear_Output_Folder, DeletesFilesAndLinksOnly) {
    namespace fs = std::filesystem;
    Scoped_Work_Dir dir;
    Clear_Output_Folder();   // no folder: nothing happens
    EXPECT_FALSE(fs::exists("Output"));

    fs::create_directories("Output/Ratings");
    fs::create_directories("Kept");
    Write_Whole_File("Output/Box-01-001.htm", "box");
    Write_Whole_File("Output/Awards.txt", "awards");
    Write_Whole_File("Output/Ratings/2019_Player_Ratings.csv", "csv");
    Write_Whole_File("Kept/target.txt", "target");
    fs::create_symlink(fs::absolute("Kept/target.txt"), "Output/link.txt");
    fs::create_directory_symlink(fs::absolute("Kept"), "Output/folder-link");
    Clear_Output_Folder();

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator("Output"))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Ratings"});
    EXPECT_EQ(Read_Whole_File("Output/Ratings/2019_Player_Ratings.csv"), "csv");
    EXPECT_EQ(Read_Whole_File("Kept/target.txt"), "target");
}
// Recalculating contracts without a cap only works out the contracts afresh (no payroll
// is scaled); a team whose payroll is the cap is aimed at 92% of it.
TEST(Recalculate_Contracts, NoCapOnlyRecomputesAndACapPayrollIsAimedAt92Percent) {
    Fixture_Options options;
    options.teams = 4;
    auto salaries = [] {
        std::vector<int> all;
        For_Each_Valid_Player([&all](TNUM t, INDEX s) { all.push_back(Get_Player_Vital_Stat(t, s, VITAL_SALARY)); });
        return all;
    };
    ASSERT_TRUE(Build_Fixture_League(options));
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
    Recompute_All_Contract_Fields();
    std::vector<int> recomputed = salaries();
    ASSERT_TRUE(Build_Fixture_League(options));
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
    Recalculate_Contracts();
    EXPECT_EQ(salaries(), recomputed);

    double cap = Get_Team_Financial_Stat(1, FINANCE_PAYROLL) * 1000.0;
    ASSERT_GT(cap, 0);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, (int)cap);
    Recalculate_Contracts();
    EXPECT_NEAR(Get_Team_Financial_Stat(1, FINANCE_PAYROLL) * 1000.0 / cap, 0.92, 0.003);
}
}  // namespace
