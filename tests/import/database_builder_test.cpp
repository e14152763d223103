// The database builder over the fixture statistics files (four invented clubs of 2018),
// with the built-in database of the game folder as its seed for cities.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "import/contracts_import.h"
#include "import/database_builder.h"
#include "import/historical_report.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "platform/files.h"
#include "players/salaries.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
namespace fs = std::filesystem;

// make-league's seed league, the game folder's cities, names and playbooks, and the fixture's statistics files
// under the year's names.
void Lay_Out_Game_Folder(int year) {
    fs::path game(REVIZ_GAME_DIR);
    for (const char* part : {"Cities.txt", "names", "playbooks", "Input"})
        fs::copy(game / part, part, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories("Databases");
    fs::copy_file(REVIZ_SEED_LEAGUE, "Databases/Universe-2019.dat", fs::copy_options::overwrite_existing);
    fs::path stats = fs::path(REVIZ_SOURCE_DIR) / "tests/data/import/Input/Stats";
    for (const auto& entry : fs::directory_iterator(stats)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("2018_", 0) == 0)
            name = std::to_string(year) + name.substr(4);
        fs::copy_file(entry.path(), fs::path("Input/Stats") / name, fs::copy_options::overwrite_existing);
    }
    fs::copy_file("Input/Stats/Leagues/2019_league.csv",
                  "Input/Stats/Leagues/" + std::to_string(year) + "_league.csv", fs::copy_options::overwrite_existing);
    fs::create_directories("Output");
}

bool Was_Told(size_t from, const std::string& text) {
    const auto& messages = Get_Headless_Messages();
    for (size_t n = from; n < messages.size(); ++n)
        if (messages[n].text.find(text) != std::string::npos)
            return true;
    return false;
}

// The game finds its files without regard to letter case ("databases" is "Databases").
bool Game_File_Exists(const std::string& path) {
    FILE* file = Open_Game_File(path.c_str(), "rb");
    if (file)
        std::fclose(file);
    return file != nullptr;
}

int Distinct_League_Salaries() {
    std::set<int> salaries;
    for (int t = 0; t < Get_Number_Of_Teams(); ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                salaries.insert(Get_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_SALARY));
    return static_cast<int>(salaries.size());
}
}  // namespace

// A build reads the season's files, saves the database and its draft class, and leaves the
// league as the builder's: Commissioner Mode and perfect scouting on, team 0 human-run, the
// first week of the first season. A range build also writes the report.
TEST(DatabaseBuilder, BuildsAndSavesTheSeason) {
    Scoped_Work_Dir dir;
    Lay_Out_Game_Folder(2018);
    Build_Historical_Database_Range(2018, 2018);
    const Database_Build_Report& report = Get_Last_Build_Report();
    EXPECT_EQ(report.year, 2018);
    EXPECT_EQ(report.saved, 1);
    EXPECT_EQ(report.salaries_read, 1);
    EXPECT_EQ(report.ratings_file_read, 0);
    EXPECT_TRUE(Game_File_Exists("databases/rookies-2018.dat"));
    EXPECT_EQ(Read_Whole_File("Output/roster-doubles.txt").rfind("Names found twice in game database:\n\n", 0), 0u);
    EXPECT_EQ(Read_Whole_File("Output/roster-unknowns.txt").rfind("Names not found in game database:\n\n", 0), 0u);
    EXPECT_NE(Read_Whole_File(HISTORICAL_REPORT_FILE).find("\nKNOCKDOWNS per team\n"), std::string::npos);

    Clear_Universe_Data();
    ASSERT_EQ(Load_Game("databases/universe-2018.dat"), 1);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 2018);
    EXPECT_EQ(Get_Number_Of_Teams(), 4);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_COMMISSIONER_MODE), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_PERFECT_SCOUTING), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASON_INDEX), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 0);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CONTROL), CONTROL_HUMAN);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CONTROL), CONTROL_COMPUTER);
    const int shorts[] = {420, 625, 1120, 2350};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(Get_Universe_Short(n), shorts[n]) << n;
    EXPECT_GT(Get_Number_Of_Players(0), 0);
}

// Years outside the built seasons are held to them, and a build whose files are all missing
// still completes and saves, each missing file told.
TEST(DatabaseBuilder, YearsHeldAndMissingFilesTold) {
    Scoped_Work_Dir dir;
    Lay_Out_Game_Folder(2018);
    const struct {
        int asked;
        int built;
    } cases[] = {{1950, 1951}, {2025, 2020}};
    for (const auto& c : cases) {
        size_t before = Get_Headless_Messages().size();
        EXPECT_EQ(Build_Historical_Database(c.asked), 1) << c.asked;
        EXPECT_EQ(Get_Last_Build_Report().year, c.built);
        EXPECT_TRUE(Game_File_Exists("databases/universe-" + std::to_string(c.built) + ".dat")) << c.built;
        EXPECT_TRUE(Was_Told(before, "Can't open input file: input/stats/" + std::to_string(c.built) + "_teams.csv"));
        EXPECT_TRUE(Was_Told(before, "Unable to open input/stats/" + std::to_string(c.built) + "_rosters.csv."));
        EXPECT_FALSE(Was_Told(before, "caproom")) << "the cap-room file is missed silently";
    }
}

// The era's contracts: a season before 2015 has every club's payroll brought to 95 % of the
// cap before the set-up; the seasons from 2015 whose salaries are not read (the importer
// reads them after 2016 only) get their contracts worked out, where they used to keep every
// player at the minimum; a season whose salaries were read keeps them.
TEST(DatabaseBuilder, ContractsOfTheEra) {
    struct Case {
        int year;
        int salaries_read;
        int contracts;
    } cases[] = {{2014, 0, CONTRACTS_SCALED}, {2016, 0, CONTRACTS_RECALCULATED}, {2018, 1, 0}};
    for (const Case& c : cases) {
        Scoped_Work_Dir dir;
        Lay_Out_Game_Folder(c.year);
        ASSERT_EQ(Build_Historical_Database(c.year), 1) << c.year;
        const Database_Build_Report& report = Get_Last_Build_Report();
        EXPECT_EQ(report.salaries_read, c.salaries_read) << c.year;
        EXPECT_EQ(report.contracts, c.contracts) << c.year;
        if (c.contracts == CONTRACTS_SCALED) {
            EXPECT_GE(report.payroll_permille, 940) << c.year;
            EXPECT_LE(report.payroll_permille, 955) << c.year;
        }
        EXPECT_GT(Distinct_League_Salaries(), 10) << c.year;
    }
}

TEST(DatabaseBuilder, SettingsOfANewSeasonDatabase) {
    struct Case {
        int year;
        int regular_overtime;  // 175
        int playoff_overtime;  // 46
        int overtime_rules;    // 45
    };
    const Case cases[] = {
        {1973, 0, 2, 0}, {1974, 1, 2, 0}, {2009, 1, 2, 0}, {2010, 1, 3, 0}, {2012, 1, 3, 0}, {2013, 1, 3, 1},
    };
    for (const Case& c : cases) {
        Set_Up_Player_League(3);
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, c.year);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
        Set_Universe_Stat(UNIVERSE_STAT_FIXED_GROWTH, 1);
        Reset_Database_Settings();
        EXPECT_EQ(Get_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME), c.regular_overtime) << c.year;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_PLAYOFF_OVERTIME), c.playoff_overtime) << c.year;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_OVERTIME_RULES), c.overtime_rules) << c.year;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), 7);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PICK), 3);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 0);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_COMMISSIONER_MODE), 1);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DARK_TEXT), 1);
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_FIXED_GROWTH), 0);
        EXPECT_GT(Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP), 0) << c.year;
    }
}

// All the historical seasons: 1951..2019 each built and saved (the current season is
// built on its own), then one report. Without statistics files every build is quick.
TEST(DatabaseBuilder, AllHistoricalSeasonsAndOneReport) {
    Scoped_Work_Dir dir;
    fs::path game(REVIZ_GAME_DIR);
    for (const char* part : {"Cities.txt", "names"})
        fs::copy(game / part, part, fs::copy_options::recursive);
    fs::create_directories("Databases");
    fs::copy_file(REVIZ_SEED_LEAGUE, "Databases/Universe-2019.dat");
    fs::create_directories("Output");
    Build_All_Historical_Databases();
    for (int year = 1951; year <= 2019; ++year)
        EXPECT_TRUE(Game_File_Exists("databases/universe-" + std::to_string(year) + ".dat")) << year;
    EXPECT_FALSE(Game_File_Exists("databases/universe-2020.dat"));
    std::string report = Read_Whole_File(HISTORICAL_REPORT_FILE);
    EXPECT_NE(report.find("\nPASS_YARDS per team\n0, // 1951\n"), std::string::npos);
    EXPECT_EQ(Get_Last_Build_Report().year, 2019);
}
