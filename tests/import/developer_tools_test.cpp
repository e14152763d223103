// The developers' batch tools: the fractions table's walk, the long play names, and the
// every-season export over a folder holding only two season databases.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/playbooks.h"
#include "import/developer_tools.h"
#include "league/player_names.h"
#include "league/savefile.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "reports/ratings_export.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"

namespace {
std::vector<std::string> Lines_Of(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(Read_Whole_File(path));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line)
            return true;
    return false;
}
}  // namespace

TEST(DeveloperTools, FractionsTable) {
    Scoped_Work_Dir dir;
    Write_Whole_File("Fractions.txt", "old");
    Write_Fractions_Table();
    std::vector<std::string> lines = Lines_Of("Fractions.txt");
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], " AVG  H-for-AB");
    for (const char* line : {".500   1-for-2", ".333   1-for-3", "", "ERA    ER    IP", "1.00     1   9.0",
                             "4.50     5   10.0"})
        EXPECT_TRUE(Has_Line(lines, line)) << line;
    for (const std::string& line : lines)
        EXPECT_NE(line.rfind(".010", 0), 0u) << "1-for-96 and 1-for-97 both give .010";
}

TEST(DeveloperTools, LongPlayNamesAbove28Characters) {
    Logged_Lines log;
    Fixture_Options options;
    options.teams = 24;
    ASSERT_TRUE(Build_Fixture_League(options));
    auto set_name = [](int team, int play, const char* name) {
        OFFENSIVE_PLAY* record = &Get_Offensive_Playbook(team)->plays[play];
        std::memset(record->name, 0, sizeof record->name);
        std::strncpy(record->name, name, sizeof record->name - 1);
    };
    for (int team : {0, 4, 5, 6, 10, 22})
        for (int play = 0; play < 54; ++play)
            set_name(team, play, "Short");
    set_name(0, 0, "Twenty-Nine Characters Long!!");  // 29
    set_name(4, 53, "Twenty-Eight Characters Long");   // 28
    set_name(22, 7, "Another Name Of Thirty Letters");  // 30
    set_name(1, 0, "Not A Listed Team At All, Though Long");
    Write_Whole_File("TooLong.txt", "\"kept\",\n");
    Write_Long_Play_Names();
    EXPECT_EQ(Read_Whole_File("TooLong.txt"),
              "\"kept\",\n\"Twenty-Nine Characters Long!!\",\n\"Another Name Of Thirty Letters\",\n");
}

// Only 1990 and 1991 are there: each gives its ratings file, the 68 other years are
// skipped with a log line, and the run ends with its message.
TEST(DeveloperTools, EverySeasonExportOverTwoDatabases) {
    Logged_Lines log;
    std::filesystem::create_directories("databases");
    std::filesystem::create_directories("Output/Ratings");
    for (int year : {1990, 1991}) {
        Fixture_Options options;
        options.teams = 8;
        options.seed = static_cast<uint32_t>(year);
        options.start_year = year;
        ASSERT_TRUE(Write_Fixture_League(options, ("databases/universe-" + std::to_string(year) + ".dat").c_str()));
    }
    std::vector<int> loaded, skipped;
    std::vector<std::string> files;
    Developer_Tool_Observer observer;
    observer.database = [&](int year, bool ok) { (ok ? loaded : skipped).push_back(year); };
    observer.file_written = [&](const char* path) { files.push_back(path); };
    Set_Developer_Tool_Observer(observer);
    Clear_Headless_Messages();
    Export_Every_Season_Player_Ratings();
    Set_Developer_Tool_Observer(Developer_Tool_Observer{});
    EXPECT_EQ(loaded, (std::vector<int>{1990, 1991}));
    EXPECT_EQ(skipped.size(), 68u);
    EXPECT_EQ(files, (std::vector<std::string>{"Output/Ratings/1990_Player_Ratings.csv",
                                               "Output/Ratings/1991_Player_Ratings.csv"}));
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Do_Special_Tool()");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Export_Every_Season_Player_Ratings() completed.");
    int skip_lines = 0;
    for (const std::string& line : log.Messages())
        skip_lines += line.find("Skipped ") != std::string::npos;
    EXPECT_EQ(skip_lines, 68);
    for (int year : {1990, 1991}) {
        std::string path = "Output/Ratings/" + std::to_string(year) + "_Player_Ratings.csv";
        std::string written = Read_Whole_File(path);
        ASSERT_TRUE(Load_Game(("databases/universe-" + std::to_string(year) + ".dat").c_str()));
        Export_Player_Ratings_File(ALL_POSITIONS, year);
        EXPECT_EQ(written, Read_Whole_File(path)) << year;
        EXPECT_FALSE(written.empty());
    }
}

TEST(DeveloperTools, GamesStartedEstimates) {
    struct Case {
        int position, year, games, s2, s4, s6, s7, s10, career, starts;
    } cases[] = {
        {POS_QB, 2010, 16, 400, 0, 0, 0, 0, 0, 16},  {POS_QB, 1990, 16, 300, 0, 0, 0, 0, 0, 12},
        {POS_QB, 2010, 16, 0, 0, 0, 0, 0, 0, 0},      {POS_RB, 2010, 16, 0, 0, 0, 10, 20, 0, 1},
        {POS_FB, 2010, 10, 0, 0, 0, 10, 10, 0, 5},    {POS_T, 2010, 16, 0, 0, 0, 0, 0, 150, 16},
        {POS_C, 2010, 8, 0, 0, 0, 0, 0, 150, 6},      {POS_DE, 2010, 16, 40, 4, 5, 0, 0, 0, 7},
        {POS_K, 2010, 16, 400, 4, 5, 10, 20, 150, 0}, {POS_P, 1990, 16, 400, 4, 5, 10, 20, 150, 0},
    };
    for (const Case& c : cases) {
        int line[20] = {};
        line[0] = c.games, line[2] = c.s2, line[4] = c.s4, line[6] = c.s6, line[7] = c.s7, line[10] = c.s10;
        int starts = Estimate_Line_Starts(c.position, c.year, line, c.career);
        EXPECT_EQ(starts, c.starts) << c.position << " " << c.year;
        EXPECT_LE(starts, c.games);
    }
}

// Over the league: a line with games and no starts gets its estimate, which the line of
// the season before the league's first also gives the player's previous season; a line
// with starts is kept.
TEST(DeveloperTools, GamesStartedOverTheLeague) {
    Set_Up_Player_League(1);  // 2020
    Put_Player(0, 0, 1, POS_T);
    Set_Player_Stat(0, 0, 2, 0, 150);
    int last = Get_Or_Create_Season_Line(0, 0, 2019, 0);
    int older = Get_Or_Create_Season_Line(0, 0, 2018, 0);
    ASSERT_GE(last, 0);
    ASSERT_GE(older, 0);
    Set_Season_Line_Stat(last, 0, 8);
    Set_Season_Line_Stat(older, 0, 10);
    Set_Season_Line_Stat(older, 1, 3);
    Estimate_Games_Started();
    EXPECT_EQ(Get_Season_Line_Stat(last, 1), 5);  // 150 / 15 + (2008 - 2019) / 8 + 16 - 20
    EXPECT_EQ(Get_Player_Stat(0, 0, 1, 1), 5);
    EXPECT_EQ(Get_Season_Line_Stat(older, 1), 3);
}
