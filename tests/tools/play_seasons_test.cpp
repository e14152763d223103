// reviz-tool play-seasons: its refusals, one season of the built-in league played
// through the off-season and the draft into the next season, and the rules it checks,
// each broken once on the built-in league.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/standings.h"
#include "league/universe.h"
#include "season/season_driver.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/season_invariants.h"

namespace {
std::string Read_File(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string League() { return std::string(REVIZ_SEED_LEAGUE); }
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
    for (const char* name : {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt",
                             "playbooks/4-3.dpb", "playbooks/3-4.dpb"}) {
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_GAME_DIR) / name, dir.Path() / name);
    }
    std::filesystem::create_directories(dir.Path() / "Output");
    Tool_Run_Result run =
        Run_Tool("play-seasons " + League() + " --seasons 1 --seed 12345 --out o.brx --no-files --check");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("invariant-failed"), std::string::npos) << run.output;
    for (const char* key : {"season: 2019\n", "champion: ", "finalist: ", "trades: ", "signed: ", "drafted: 222\n",
                            "retired: ", "hall-of-fame: ", "free-agents: ", "players: ", "over-cap: ", "season-lines: ",
                            "messages: 0\n", "invariants: ok\n", "saved: o.brx\n"})
        EXPECT_NE(run.output.find(key), std::string::npos) << key << "\n" << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Output" / "College-Draft-2020.txt"));

    // The checks read nothing that draws: the run without them saves the same league.
    Tool_Run_Result unchecked = Run_Tool("play-seasons " + League() + " --seasons 1 --seed 12345 --out p.brx --no-files");
    ASSERT_EQ(unchecked.status, 0) << unchecked.output;
    EXPECT_TRUE(Read_File(dir.Path() / "o.brx") == Read_File(dir.Path() / "p.brx")) << "the saved leagues differ";
}

// Each case breaks one rule of a league at week 0 and returns the line its check must
// print; the league as loaded keeps the rule.
TEST(PlaySeasonsTool, EachBrokenRuleIsReported) {
    struct Case {
        const char* rule;
        std::function<std::string()> plant;
    } cases[] = {
        {"ids",
         [] {
             int id = Get_Player_ID(0, 0);
             Universe.teams[1].players[0].vital_stats[VITAL_PLAYER_ID] = id;
             return "invariant-failed: ids: identifier " + std::to_string(id) + " at team 1 slot 0 is held twice";
         }},
        {"rosters",
         [] {
             Clear_Player(2, 0);
             return std::string("invariant-failed: rosters: team 2 slot 1 is filled after a gap");
         }},
        {"contracts",
         [] {
             Set_Player_Vital_Stat(3, 4, VITAL_CONTRACT_YEARS_LEFT, 0);
             return std::string("invariant-failed: contracts: team 3 slot 4 has 0 contract years");
         }},
        {"lines",
         [] {
             // The second player holding a line links the first one's line as well.
             int first = -1;
             for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team)
                 for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
                     int32_t* links = Universe.teams[team].players[slot].season_links;
                     if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)) == 0 || links[0] < 0)
                         continue;
                     if (first < 0) {
                         first = links[0];
                         continue;
                     }
                     links[0] = first;
                     return "invariant-failed: lines: team " + std::to_string(team) + " slot " +
                            std::to_string(slot) + " links line " + std::to_string(first) + " twice";
                 }
             return std::string("no two players hold season lines");
         }},
    };
    Finished_Season season;
    season.champion = 0;
    season.new_year = 2019;
    for (const Case& c : cases) {
        ASSERT_EQ(Load_Game(League().c_str()), 1);
        Invariant_Checks kept;
        ASSERT_TRUE(Check_One_Invariant(kept, c.rule, season));
        EXPECT_EQ(kept.failures, 0) << c.rule << ": " << (kept.lines.empty() ? "" : kept.lines[0]);

        std::string expected = c.plant();
        Invariant_Checks checks;
        checks.print = true;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(Check_One_Invariant(checks, c.rule, season));
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find(expected + "\n"), std::string::npos) << expected << "\n" << printed;
        EXPECT_EQ(checks.Exit_Code(), 1) << c.rule;
    }
    Invariant_Checks checks;
    EXPECT_FALSE(Check_One_Invariant(checks, "no such rule", season));
}

// The tool itself, from a season made finished at once (its champion named): a player
// with twenty contract years still holds nineteen at the new week 0, which the run
// reports and exits 1 for; without --check it says nothing of it and exits 0.
TEST(PlaySeasonsTool, ABrokenRuleFailsTheRun) {
    Scoped_Work_Dir dir;
    for (const char* name : {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt",
                             "playbooks/4-3.dpb", "playbooks/3-4.dpb"}) {
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_GAME_DIR) / name, dir.Path() / name);
    }
    std::filesystem::create_directories(dir.Path() / "Output");
    ASSERT_EQ(Load_Game(League().c_str()), 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, Get_Season_Calendar_Value(0) + 3);
    for (int slot : {28, 29, CHAMPION_SLOT})
        Set_Playoff_Team(slot, static_cast<TNUM>(slot == 29 ? 1 : 0));
    ASSERT_TRUE(Season_Is_Over());
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT, 20);
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_LENGTH, 20);
    ASSERT_EQ(Save_Game("finished.brx", nullptr), 0);

    Tool_Run_Result run = Run_Tool("play-seasons finished.brx --seasons 1 --seed 1 --out o.brx --no-files --check");
    EXPECT_EQ(run.status, 1) << run.output;
    size_t line = run.output.find("invariant-failed: contracts: team 0 slot ");
    ASSERT_NE(line, std::string::npos) << run.output;
    const std::string held = " has 19 contract years\n";
    EXPECT_EQ(run.output.compare(run.output.find(" has", line), held.size(), held), 0) << run.output;
    EXPECT_NE(run.output.find("invariants: failed\n"), std::string::npos) << run.output;
    Tool_Run_Result quiet = Run_Tool("play-seasons finished.brx --seasons 1 --seed 1 --out p.brx --no-files");
    EXPECT_EQ(quiet.status, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("invariant-failed"), std::string::npos) << quiet.output;
}
