// The developers' batch tools: the fractions table's walk, the long play names, and the
// every-season export over a folder holding only two season databases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/playbooks.h"
#include "import/developer_tools.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/rating_estimates.h"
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
// Reads the whole file and splits it at newlines. A final newline adds no empty entry at the end,
// so the line counts checked below are counts of written lines, while blank lines in the middle
// are kept.
std::vector<std::string> Lines_Of(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(Read_Whole_File(path));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The match is on the whole line, so the column spacing in the expected text counts too.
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
    // An earned run average is nine times the runs over the innings: 5 runs in 10.0 innings give
    // 45 / 10 = 4.50, and 1 run in 9.0 gives 1.00.
    for (const char* line : {".500   1-for-2", ".333   1-for-3", "", "ERA    ER    IP", "1.00     1   9.0",
                             "4.50     5   10.0"})
        EXPECT_TRUE(Has_Line(lines, line)) << line;
    // Searching backwards from position 0 tests the start of the line only. 1/96 is .0104 and 1/97
    // is .0103, which read the same at three places, and the table is expected to hold no line for
    // such an average.
    for (const std::string& line : lines)
        EXPECT_NE(line.rfind(".010", 0), 0u) << "1-for-96 and 1-for-97 both give .010";
}

// The league has 24 teams so that index 22, the highest one given long names here, exists.
TEST(DeveloperTools, LongPlayNamesAbove28Characters) {
    Logged_Lines log;
    Fixture_Options options;
    options.teams = 24;
    ASSERT_TRUE(Build_Fixture_League(options));
    // Writes into the playbook record in memory, which the tool then reads. Clearing the field
    // first and copying at most one byte less than its size keeps the name terminated, with
    // nothing left of a longer earlier name.
    auto set_name = [](int team, int play, const char* name) {
        OFFENSIVE_PLAY* record = &Get_Offensive_Playbook(team)->plays[play];
        std::memset(record->name, 0, sizeof record->name);
        std::strncpy(record->name, name, sizeof record->name - 1);
    };
    // Gives every one of the 54 plays of these six teams a short name first, so that a long name
    // from the generated playbooks cannot get into the expected output.
    for (int team : {0, 4, 5, 6, 10, 22})
        for (int play = 0; play < 54; ++play)
            set_name(team, play, "Short");
    // The limit is strict: 29 characters are written and 28 are not. The 28-character name sits in
    // play 53, the last one filled above, and team 1 is outside the six teams, so its long name
    // must not appear.
    set_name(0, 0, "Twenty-Nine Characters Long!!");  // 29
    set_name(4, 53, "Twenty-Eight Characters Long");   // 28
    set_name(22, 7, "Another Name Of Thirty Letters");  // 30
    set_name(1, 0, "Not A Listed Team At All, Though Long");
    // The line already in the file must survive, so this tool appends, and the new names follow in
    // team order.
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
    // Called with a year and whether its database could be loaded. The two lists together account
    // for 70 years, 2 loaded and 68 skipped.
    observer.database = [&](int year, bool ok) { (ok ? loaded : skipped).push_back(year); };
    observer.file_written = [&](const char* path) { files.push_back(path); };
    Set_Developer_Tool_Observer(observer);
    // Messages from earlier work would upset the count of exactly one below.
    Clear_Headless_Messages();
    Export_Every_Season_Player_Ratings();
    // The lambdas hold references to this test's local vectors, so an empty observer has to take
    // their place before those vectors go out of scope.
    Set_Developer_Tool_Observer(Developer_Tool_Observer{});
    EXPECT_EQ(loaded, (std::vector<int>{1990, 1991}));
    EXPECT_EQ(skipped.size(), 68u);
    EXPECT_EQ(files, (std::vector<std::string>{"Output/Ratings/1990_Player_Ratings.csv",
                                               "Output/Ratings/1991_Player_Ratings.csv"}));
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Do_Special_Tool()");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Export_Every_Season_Player_Ratings() completed.");
    // Counts the skips a second time from the log, independently of the observer; each matching
    // line adds 1.
    int skip_lines = 0;
    for (const std::string& line : log.Messages())
        skip_lines += line.find("Skipped ") != std::string::npos;
    EXPECT_EQ(skip_lines, 68);
    // The batch's file must equal a direct export of the same database. Its text is read before
    // the direct export, because the second read uses the same path and would otherwise have
    // nothing to be compared with.
    for (int year : {1990, 1991}) {
        std::string path = "Output/Ratings/" + std::to_string(year) + "_Player_Ratings.csv";
        std::string written = Read_Whole_File(path);
        ASSERT_TRUE(Load_Game(("databases/universe-" + std::to_string(year) + ".dat").c_str()));
        Export_Player_Ratings_File(ALL_POSITIONS, year);
        EXPECT_EQ(written, Read_Whole_File(path)) << year;
        EXPECT_FALSE(written.empty());
    }
}

// The s fields are named for their index in the season line. The kicker and punter rows carry
// figures that earn other positions starts, yet must give 0, and a quarterback with games but no
// other figures gets 0 as well.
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
        // Entries not set from the case stay zero, so an estimate can draw only on the listed
        // figures.
        int line[20] = {};
        line[0] = c.games, line[2] = c.s2, line[4] = c.s4, line[6] = c.s6, line[7] = c.s7, line[10] = c.s10;
        int starts = Estimate_Line_Starts(c.position, c.year, line, c.career);
        EXPECT_EQ(starts, c.starts) << c.position << " " << c.year;
        // Whatever the figures say, a player cannot have started more games than he played.
        EXPECT_LE(starts, c.games);
    }
}

// Over the league: a line with games and no starts gets its estimate, which the line of
// the season before the league's first also gives the player's previous season; a line
// with starts is kept.
TEST(DeveloperTools, GamesStartedOverTheLeague) {
    Set_Up_Player_League(1);  // 2020
    Put_Player(0, 0, 1, POS_T);
    // This is the 150 that the estimate below divides by 15.
    Set_Player_Stat(0, 0, 2, 0, 150);
    int last = Get_Or_Create_Season_Line(0, 0, 2019, 0);
    int older = Get_Or_Create_Season_Line(0, 0, 2018, 0);
    ASSERT_GE(last, 0);
    ASSERT_GE(older, 0);
    // In a season line, entry 0 holds the games and entry 1 the starts. The 2019 line has 8 games
    // and no starts, so it is due an estimate; the 2018 line already has 3 starts.
    Set_Season_Line_Stat(last, 0, 8);
    Set_Season_Line_Stat(older, 0, 10);
    Set_Season_Line_Stat(older, 1, 3);
    Estimate_Games_Started();
    // Integer division drops the fraction towards zero, so -11 / 8 is -1 and the sum is 10 - 1 +
    // 16 - 20 = 5.
    EXPECT_EQ(Get_Season_Line_Stat(last, 1), 5);  // 150 / 15 + (2008 - 2019) / 8 + 16 - 20
    EXPECT_EQ(Get_Player_Stat(0, 0, 1, 1), 5);
    EXPECT_EQ(Get_Season_Line_Stat(older, 1), 3);
}

// The result moves from the overall towards a target by the weight: 80 with target 60 and weight
// 0.44 gives 80 * 0.56 + 60 * 0.44 = 71.2. The targets fit 60 plus or minus 0.4 times the square
// root of the worth's size, so 625 gives 70, 2500 gives 80 and -625 gives 50. Above the target the
// weights fit 0.2 plus 0.08 for each year past 30, down to 0 for the young; at or below it the
// weight is 0.2.
TEST(DeveloperTools, CalibratedOverall) {
    struct Case {
        float overall;
        int worth, age;
        float weight, result;
    } cases[] = {
        {80, 0, 33, 0.44f, 71.2f},   // above the target (60, an age past 30 cannot take it lower)
        {50, 0, 33, 0.2f, 52.0f},    // below it
        {70, 625, 25, 0.2f, 70.0f},  // at it: not above
        {90, 625, 25, 0.0f, 90.0f},  // above, young
        {55, -625, 25, 0.0f, 55.0f}, // a negative worth: the target 50
        {80, 2500, 36, 0.68f, 77.96f},  // 36: the target 80 less 3
    };
    for (const Case& c : cases) {
        // No case expects -1, so a call that leaves the weight unset fails the check.
        float weight = -1;
        EXPECT_NEAR(Calibrated_Overall(c.overall, c.worth, c.age, &weight), c.result, 1e-3) << c.overall;
        EXPECT_NEAR(weight, c.weight, 1e-6) << c.overall;
    }
}

// A lineman at 1,000 with 20 previous games and starts keeps the averages; one at 500
// gains blocking statistics.
TEST(DeveloperTools, LineProjections) {
    Fixture_Options options;
    options.teams = 8;
    ASSERT_TRUE(Build_Fixture_League(options));
    std::vector<INDEX> linemen;
    // Takes the first two tackles of team 0. The ID is tested first, so an empty slot is passed
    // over before its position is read.
    for (int slot = 0; slot < 100 && linemen.size() < 2; ++slot)
        if (Get_Player_ID(0, static_cast<INDEX>(slot)) != 0 &&
            Get_Player_Vital_Stat(0, static_cast<INDEX>(slot), VITAL_POSITION) == POS_T)
            linemen.push_back(static_cast<INDEX>(slot));
    ASSERT_EQ(linemen.size(), 2u);
    Set_Player_Vital_Stat(0, linemen[0], VITAL_SALARY, 1000);
    Set_Player_Vital_Stat(0, linemen[1], VITAL_SALARY, 500);
    // 12 games and 8 starts make up the 20 that both linemen share, leaving the salary as the
    // difference set between them.
    for (INDEX slot : linemen) {
        Set_Player_Stat(0, slot, 1, 0, 12);
        Set_Player_Stat(0, slot, 1, 1, 8);
    }
    // The averages are laid down first because the adjustment works from them; the lineman at
    // 1,000 is checked after both steps to show that the second leaves him alone.
    Set_Average_Line_Projections();
    for (int stat : {4, 7, 8, 10, 11})
        EXPECT_EQ(Get_Player_Stat(0, linemen[0], 3, stat), Get_Average_Stat(POS_T, stat)) << stat;
    Adjust_Line_Projections();
    for (int stat : {4, 7, 8, 10, 11})
        EXPECT_EQ(Get_Player_Stat(0, linemen[0], 3, stat), Get_Average_Stat(POS_T, stat)) << stat;
    // Adding 750, half the divisor, rounds a third of a positive average to the nearest whole
    // number. With an average of 30, j is 15750 / 1500 = 10, the other choice is 3 - 10 = -7, and
    // the projection becomes 40. The second choice matters for a negative average: -30 gives j =
    // -9 against -3 + 10 = 7, so the projection is -23.
    int a4 = Get_Average_Stat(POS_T, 4);
    int j = (a4 * 500 + 750) / 1500;
    EXPECT_EQ(Get_Player_Stat(0, linemen[1], 3, 4), a4 + std::max(j, j / 3 - a4 / 3));
}

// Calibration saves each database that is there under its own name, and nothing else.
TEST(DeveloperTools, CalibrationRewritesOnlyTheDatabasesThere) {
    Logged_Lines log;
    std::filesystem::create_directories("databases");
    for (int year : {1990, 1991}) {
        Fixture_Options options;
        options.teams = 8;
        options.start_year = year;
        ASSERT_TRUE(Write_Fixture_League(options, ("databases/universe-" + std::to_string(year) + ".dat").c_str()));
    }
    std::vector<std::string> files;
    Developer_Tool_Observer observer;
    observer.file_written = [&](const char* path) { files.push_back(path); };
    Set_Developer_Tool_Observer(observer);
    Calibrate_Every_Season_Database();
    Set_Developer_Tool_Observer(Developer_Tool_Observer{});
    EXPECT_EQ(files, (std::vector<std::string>{"databases/universe-1990.dat", "databases/universe-1991.dat"}));
    // Counts the files on disk as well, so a stray file that was never reported to the observer
    // would still be noticed.
    int in_folder = 0;
    for (const auto& entry : std::filesystem::directory_iterator("databases"))
        in_folder += entry.is_regular_file();
    EXPECT_EQ(in_folder, 2);
    ASSERT_TRUE(Load_Game("databases/universe-1991.dat"));
}

TEST(DeveloperTools, RandomizedNamesKeepTheirInitials) {
    Logged_Lines log;
    for (const char* name : {"names/first.txt", "names/last.txt"}) {
        std::filesystem::create_directories("names");
        std::filesystem::copy_file(std::filesystem::path(REVIZ_GAME_DIR) / name, name);
    }
    Fixture_Options options;
    options.teams = 4;
    ASSERT_TRUE(Build_Fixture_League(options));
    std::vector<std::string> before;
    // Joins the names with one space; the check of the last name's initial relies on that space to
    // find where it starts.
    auto names = [](TNUM t, INDEX s) {
        char first[64] = "", last[64] = "";
        Get_Player_First_Name(t, s, first);
        Get_Player_Last_Name(t, s, last);
        return std::string(first) + " " + last;
    };
    for (int slot = 0; slot < 40; ++slot)
        before.push_back(names(0, static_cast<INDEX>(slot)));
    Randomize_Player_Names();
    int changed = 0;
    for (int slot = 0; slot < 40; ++slot) {
        std::string now = names(0, static_cast<INDEX>(slot));
        const std::string& was = before[static_cast<size_t>(slot)];
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which accented letters can have in a plain char.
        EXPECT_EQ(std::toupper((unsigned char)now[0]), std::toupper((unsigned char)was[0])) << was << " / " << now;
        size_t a = now.find(' ') + 1, b = was.find(' ') + 1;
        EXPECT_EQ(std::toupper((unsigned char)now[a]), std::toupper((unsigned char)was[b])) << was << " / " << now;
        changed += now != was;
    }
    // A random draw may return the name a player already had, so the test asks for more than half
    // of the 40 to change rather than all.
    EXPECT_GT(changed, 20);
}

TEST(DeveloperTools, CardSalariesLineShapes) {
    Logged_Lines log;
    Fixture_Options options;
    options.teams = 8;
    ASSERT_TRUE(Build_Fixture_League(options));
    Write_Card_Salaries();
    std::vector<std::string> lines = Lines_Of("Ridoziza-Salaries.csv");
    ASSERT_EQ(lines.size(), 1u + 8 + 1 + 1 + 1 + 13 + 1);
    EXPECT_EQ(lines[0], "Team,Payroll ($M),Offense,Defense,Total Value,Offense Value,Defense Value,Offense Ratings,"
                        "Defense Ratings");
    const std::regex team_line("[^,]+(,-?[0-9]+){8}");
    for (size_t k = 1; k <= 8; ++k) {
        EXPECT_TRUE(std::regex_match(lines[k], team_line)) << lines[k];
        std::vector<long> v;
        std::stringstream in(lines[k].substr(lines[k].find(',') + 1));
        for (std::string cell; std::getline(in, cell, ',');)
            v.push_back(std::stol(cell));
        ASSERT_EQ(v.size(), 8u);
        // The sums must hold exactly in the printed whole numbers, so a total rounded separately
        // from its two parts could miss by one.
        EXPECT_EQ(v[0], v[1] + v[2]) << lines[k];
        EXPECT_EQ(v[3], v[4] + v[5]) << lines[k];
    }
    EXPECT_TRUE(std::regex_match(lines[9], std::regex("AVERAGE(,-?[0-9]+){8}"))) << lines[9];
    EXPECT_EQ(lines[10], " ");
    EXPECT_EQ(lines[11], "Position,Players per Team,Total ($M),Percent,Ideal ($M),Per Player ($M),Per Team ($M),"
                         "$20M,$15M,$12M,$10M,$8M,$5M,$3M,$2M,$0M");
    const char* positions[] = {"QB", "RB", "FB", "TE", "WR", "T", "G", "C", "DE", "DT", "LB", "CB", "S"};
    // After the position come two whole numbers, two percentages, two amounts with one decimal,
    // and nine counts, one for each salary step in the heading.
    for (size_t k = 0; k < 13; ++k)
        EXPECT_TRUE(std::regex_match(lines[12 + k], std::regex(std::string(positions[k]) +
                                                                ",[0-9]+,[0-9]+,[0-9]+\\.[0-9]%,[0-9]+\\.[0-9]%,"
                                                                "[0-9]+\\.[0-9],[0-9]+\\.[0-9](,[0-9]+){9}")))
            << lines[12 + k];
    EXPECT_EQ(lines[12].substr(0, 3), "QB,");
    EXPECT_NE(lines[12].find(",9.0%,"), std::string::npos) << lines[12];
    // Six empty cells put TOTAL in the seventh column, so its nine sums stand under the salary
    // steps.
    EXPECT_TRUE(std::regex_match(lines[25], std::regex(",,,,,,TOTAL(,[0-9]+){9}"))) << lines[25];
}

// The replay file named for 1990 comes from the 1991 database: its header, the tackles,
// guards and centres first, then the other twelve positions in order, none missing.
TEST(DeveloperTools, ReplayExportTakesTheFollowingSeason) {
    Logged_Lines log;
    std::filesystem::create_directories("databases");
    // The league is built and saved in separate steps because the database IDs must be set in
    // between. The loop runs over teams 0 to 36 although only 8 are asked for, and unused slots
    // drop out by their zero player ID.
    for (int year : {1990, 1991}) {
        Fixture_Options options;
        options.teams = 8;
        options.start_year = year;
        ASSERT_TRUE(Build_Fixture_League(options));
        for (int team = 0; team <= 36; ++team)
            for (int slot = 0; slot < 100; ++slot)
                if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)) != 0)
                    Set_Player_Database_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot),
                                           ("p" + std::to_string(team) + "x" + std::to_string(slot)).c_str());
        // Save_Game reports success with 0, the reverse of Load_Game, whose result is tested as
        // true.
        ASSERT_EQ(Save_Game(("databases/universe-" + std::to_string(year) + ".dat").c_str(), nullptr), 0);
    }
    std::vector<std::string> files;
    Developer_Tool_Observer observer;
    observer.file_written = [&](const char* path) { files.push_back(path); };
    Set_Developer_Tool_Observer(observer);
    Clear_Headless_Messages();
    Export_Replay_Mode_Player_Ratings();
    Set_Developer_Tool_Observer(Developer_Tool_Observer{});
    // Each file bears the year before its database: 1990 gives the 1989 file and 1991 gives the
    // 1990 file.
    EXPECT_EQ(files, (std::vector<std::string>{"Output/Ratings/1989_Player_Ratings.csv",
                                               "Output/Ratings/1990_Player_Ratings.csv"}));
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Export_Replay_Mode_Player_Ratings(1951-2019) completed.");
    std::vector<std::string> lines = Lines_Of("Output/Ratings/1990_Player_Ratings.csv");
    ASSERT_GT(lines.size(), 100u);
    EXPECT_EQ(lines[0].rfind("PlayerID,1990_Team,", 0), 0u);
    const std::vector<std::string> order = {"T",  "G",  "C",  "QB", "RB", "FB", "TE", "WR",
                                            "DE", "DT", "LB", "CB", "S",  "K",  "P"};
    // The index only moves forward through the order. A row that belongs to an earlier group
    // drives it to the end and fails the bounds check, so each position must form one unbroken
    // block.
    size_t at = 0;
    // Moving forward can step over a position that has no rows, such as from T straight to C, so
    // the positions met are marked and checked afterwards.
    std::vector<bool> seen(order.size(), false);
    for (size_t k = 1; k < lines.size(); ++k) {
        std::vector<std::string> cells;
        std::stringstream in(lines[k]);
        for (std::string cell; std::getline(in, cell, ',');)
            cells.push_back(cell);
        // The position is the fifth cell, so the row's length is checked before that cell is read.
        ASSERT_GT(cells.size(), 5u) << lines[k];
        while (at < order.size() && cells[4] != order[at])
            ++at;
        ASSERT_LT(at, order.size()) << "out of order: " << lines[k];
        seen[at] = true;
    }
    for (size_t k = 0; k < order.size(); ++k)
        EXPECT_TRUE(seen[k]) << order[k];
}
