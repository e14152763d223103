// reviz-tool build-databases and league-structure over the fixture statistics files (four
// invented clubs of 2018) laid out in a scratch game folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "players/draft_class_file.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/team.h"
#include "league/universe.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
namespace fs = std::filesystem;

// Merges three sources into one folder, and the order matters: the game's own Input goes in first
// and the fixture statistics are laid over it, so a fixture file wins wherever both have the same
// name, while game files without a fixture counterpart stay. BuildsTheSameSeasonTwice calls this
// once for each of its two roots.
void Lay_Out_Game_Folder(const fs::path& root) {
    fs::path game(REVIZ_GAME_DIR);
    fs::create_directories(root);
    for (const char* part : {"Cities.txt", "names", "playbooks", "Input"})
        fs::copy(game / part, root / part, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // copy_file makes no parent folders, so Databases has to exist before the seed league is put
    // into it.
    fs::create_directories(root / "Databases");
    fs::copy_file(REVIZ_SEED_LEAGUE, root / "Databases/Universe-2019.dat", fs::copy_options::overwrite_existing);
    fs::copy(fs::path(REVIZ_SOURCE_DIR) / "tests/data/import/Input/Stats", root / "Input/Stats",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The 2018 season gets its league table as a copy of the 2019 one. Unlike the copies above,
    // this one may not overwrite: copy_file throws if the 2018 file is already there, so every
    // call needs a fresh root.
    fs::copy_file(root / "Input/Stats/Leagues/2019_league.csv", root / "Input/Stats/Leagues/2018_league.csv");
}
}  // namespace

// Two runs of the same seed write the same database and class, and say what they built.
TEST(BuildDatabasesTool, BuildsTheSameSeasonTwice) {
    Scoped_Work_Dir dir;
    std::string outputs[2];
    for (int run = 0; run < 2; ++run) {
        // Each run has a folder of its own, game0 and game1, so the second cannot pick up or
        // overwrite what the first wrote.
        fs::path root = dir.Path() / ("game" + std::to_string(run));
        Lay_Out_Game_Folder(root);
        Tool_Run_Result result = Run_Tool("build-databases --root " + root.string() + " --years 2018 --seed 7");
        ASSERT_EQ(result.status, 0) << result.output;
        outputs[run] = result.output;
        // The line end belongs to each text looked for: without it "teams: 4" would also be found
        // in "teams: 40".
        for (const char* line : {"year: 2018\n", "saved: 1\n", "teams: 4\n", "report: HistoricalStats.txt\n"})
            EXPECT_NE(result.output.find(line), std::string::npos) << line << result.output;
        EXPECT_TRUE(fs::exists(root / "HistoricalStats.txt"));
    }
    for (const char* file : {"Databases/universe-2018.dat", "Databases/rookies-2018.dat"}) {
        // Two empty strings would compare equal, so the first file must have content before the
        // byte-for-byte comparison means anything.
        std::string first = Read_Whole_File((dir.Path() / "game0" / file).string());
        EXPECT_FALSE(first.empty()) << file;
        EXPECT_EQ(first, Read_Whole_File((dir.Path() / "game1" / file).string())) << file;
    }
    // Equal files could still be equally wrong, so the built database is read back through another
    // command and its conferences, divisions and clubs are checked by name.
    Tool_Run_Result structure = Run_Tool("league-structure " + (dir.Path() / "game0/Databases/universe-2018.dat").string());
    ASSERT_EQ(structure.status, 0);
    EXPECT_NE(structure.output.find("conference.0: AFC\n"), std::string::npos) << structure.output;
    EXPECT_NE(structure.output.find("division.0: AFC East | ARD CAL\n"), std::string::npos) << structure.output;
    EXPECT_NE(structure.output.find("team.3: LA | Los Angeles | Comets | 4 | Los Angeles\n"), std::string::npos)
        << structure.output;
    EXPECT_NE(structure.output.find("games: 16\n"), std::string::npos);
}

// The table keeps two exit codes apart: 2 for a command line that lacks an argument or has a years
// value the command does not take, 1 for a complete one whose folder or file does not exist.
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

// The report's rates against the table of historical averages: the completion rate of 1990
// written 10 % above the table's, the yards per completion (written in thousandths) exact.
TEST(BuildDatabasesTool, CompareHistoryMeasuresTheDeviation) {
    Scoped_Work_Dir dir;
    int completion = Get_Historical_Average_Stat(HISTORICAL_COMPLETION_PERCENTAGE, 1990);
    int per_completion = Get_Historical_Average_Stat(HISTORICAL_YARDS_PER_COMPLETION, 1990);
    // Integer division drops the fraction, so the rise is seldom exactly 10 %: an average of 553
    // would become 6083 / 10 = 608. The 0 for 1991 stands for a season left out, which the seasons
    // count below relies on.
    std::string report = "\nCOMPLETION_PERCENTAGE\n" + std::to_string(completion * 11 / 10) + ", // 1990\n0, // 1991\n" +
                         "\nYARDS_PER_COMPLETION\n" + std::to_string(per_completion * 10) + ", // 1990\n";
    // Written by its bare name but read through dir.File, which works because the scoped folder is
    // the current directory while dir lives.
    Write_Whole_File("HistoricalStats.txt", report);
    Tool_Run_Result result = Run_Tool("compare-history " + dir.File("HistoricalStats.txt"));
    ASSERT_EQ(result.status, 0);
    char expected[64];
    // The expected figure repeats the truncated expression from the report instead of assuming
    // 10.00. With 553 it is 55 * 100.0 / 553, printed as 9.95; the 100.0 keeps the division out of
    // integers.
    std::snprintf(expected, sizeof expected, "code.101.max-deviation: %.2f\n",
                  std::abs(completion * 11 / 10 - completion) * 100.0 / completion);
    EXPECT_NE(result.output.find(expected), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("code.101.seasons: 1\n"), std::string::npos) << "a season left out counts nowhere";
    // Ten times the table's figure in the report is the same rate in the finer unit, so the
    // deviation must vanish entirely.
    EXPECT_NE(result.output.find("code.109.max-deviation: 0.00\n"), std::string::npos) << result.output;
    // The report has no section for this code, and that yields a count of zero, not a failed run.
    EXPECT_NE(result.output.find("code.112.seasons: 0\n"), std::string::npos);
    EXPECT_EQ(Run_Tool_For_Errors("compare-history " + dir.File("none.txt")).status, 1);
    EXPECT_EQ(Run_Tool_For_Errors("league-transition --years 1950..1960").status, 2);
    EXPECT_EQ(Run_Tool_For_Errors("league-transition --years 1960 --root /nonexistent").status, 1);
}

// The playing tools run every league team by the computer (and drop Commissioner Mode,
// which a built database keeps on), unless told to keep the file's control.
TEST(BuildDatabasesTool, PlayingToolsRunEveryTeamUnlessControlIsKept) {
    Scoped_Work_Dir dir;
    std::string league = dir.File("league.brx");
    ASSERT_EQ(Run_Tool("make-fixture --teams 8 --seed 1 " + league).status, 0);
    // Mind the opposite conventions: Load_Game returns 1 on success, Save_Game 0.
    ASSERT_EQ(Load_Game(league.c_str()), 1);
    // One club is put under human control in the input, so the two cases must come out
    // differently; otherwise the run without an option could pass by changing nothing.
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    ASSERT_EQ(Save_Game(league.c_str(), nullptr), 0);
    const struct {
        const char* option;
        int control;
    } cases[] = {{"", CONTROL_COMPUTER}, {" --keep-control", CONTROL_HUMAN}};
    // Both cases start from the same league.brx, since play-weeks writes to --out. Loading that
    // output replaces the league in memory, so the control read afterwards is the played file's.
    for (const auto& c : cases) {
        std::string out = dir.File("played.brx");
        Tool_Run_Result run = Run_Tool("play-weeks " + league + " --weeks 1 --seed 1 --out " + out + c.option);
        ASSERT_EQ(run.status, 0) << run.output;
        ASSERT_EQ(Load_Game(out.c_str()), 1);
        EXPECT_EQ(Get_Team_Stat(0, TEAM_CONTROL), c.control) << c.option;
    }
}

// The game folder's built-in league is the builder's 2019 season: the next season's class,
// which the build wrote first, fills its draft pool (the first 300 of the file, best first).
TEST(BuildDatabasesTool, TheShippedSeasonDraftsTheNextSeasonsClass) {
    fs::path game(REVIZ_GAME_DIR);
    std::string bytes = Read_Whole_File((game / "Databases/rookies-2020.dat").string());
    // The file is a bare array of records with no header. This must stop the test on a wrong size,
    // because the memcpy below copies as many bytes as were read into a buffer of exactly this
    // many records.
    ASSERT_EQ(bytes.size(), size_t{DRAFT_CLASS_FILE_RECORDS} * sizeof(PLAYER_STRUCTURE));
    std::vector<PLAYER_STRUCTURE> records(DRAFT_CLASS_FILE_RECORDS);
    std::memcpy(records.data(), bytes.data(), bytes.size());
    // Starts at 1 to compare each record with the one before; equal scores are in order.
    for (size_t k = 1; k < records.size(); ++k)
        EXPECT_LE(records[k].vital_stats[VITAL_SCOUTING_SCORE], records[k - 1].vital_stats[VITAL_SCOUTING_SCORE]) << k;

    ASSERT_EQ(Load_Game((game / "Databases/Universe-2019.dat").string().c_str()), 1);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 2019);
    // Database IDs of every occupied slot in the pool teams; a player ID of 0 marks a slot to pass
    // over.
    std::set<std::string> pool;
    for (int team = FIRST_DRAFT_POOL_TEAM; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)) != 0)
                pool.insert(Get_Player_Database_ID_Pointer(static_cast<TNUM>(team), static_cast<INDEX>(slot)));
    int rookies = 0;
    for (int k = 0; k < DRAFT_CLASS_POOL_RECORDS; ++k) {
        // The length is bounded by the field, so an ID that fills it without a terminating zero is
        // not read past its end.
        std::string id(records[k].database_id, strnlen(records[k].database_id, sizeof records[k].database_id));
        if (records[k].vital_stats[VITAL_PLAYER_ID] == 0)
            continue;
        ++rookies;
        EXPECT_TRUE(pool.count(id)) << "record " << k << " " << id;
    }
    // Records with player ID 0 are skipped above, so a file of blanks would pass without one
    // comparison; more than 100 real rookies must have been looked up.
    EXPECT_GT(rookies, 100);
}
