// reviz-tool make-stats: one fictional population written as the statistics files of
// 1951..2020, the same for the same seed, following the roster and season-line rules the
// database builder relies on; a bad season-structure table is refused before anything is
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
namespace fs = std::filesystem;

std::vector<std::vector<std::string>> Csv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        size_t start = 0;
        while (true) {
            size_t comma = line.find(',', start);
            fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        rows.push_back(fields);
    }
    return rows;
}

int Number(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

// A game folder's cities, names and table in the scratch folder, where the tool runs.
std::string Game_Folder(const Scoped_Work_Dir& dir) {
    fs::path game(REVIZ_GAME_DIR);
    fs::path root = dir.Path() / "game";
    fs::create_directories(root / "Input");
    for (const char* part : {"Cities.txt", "names", "Input/Structure"})
        fs::copy(game / part, root / part, fs::copy_options::recursive);
    return root.string();
}

Tool_Run_Result Make_Stats(const std::string& root, const std::string& args) {
    return Run_Tool("make-stats " + args + " --structure " + root + "/Input/Structure");
}

std::string Tree(const fs::path& root) {
    std::string all;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        all += fs::relative(file, root).string() + "\n" + Read_Whole_File(file.string());
    return all;
}

const int MINIMUM[15] = {2, 3, 1, 2, 4, 4, 4, 2, 4, 3, 5, 4, 4, 1, 1};
const char* const POSITIONS[15] = {"QB", "RB", "FB", "TE", "WR", "T", "G", "C", "DE", "DT", "LB", "CB", "S", "K", "P"};
}  // namespace

TEST(MakeStats, RostersAndSeasonLinesKeepTheirRules) {
    Scoped_Work_Dir dir;
    std::string root = Game_Folder(dir);
    fs::current_path(root);
    Tool_Run_Result first = Make_Stats(root, "--seed 1 --out " + dir.File("one"));
    ASSERT_EQ(first.status, 0) << first.output;
    Tool_Run_Result second = Make_Stats(root, "--seed 1 --out " + dir.File("two"));
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(first.output, second.output);
    EXPECT_TRUE(Tree(dir.File("one")) == Tree(dir.File("two"))) << "the same seed wrote different files";

    std::map<std::string, int> keys;
    std::set<std::string> unresolved;
    std::istringstream out(first.output);
    for (std::string line; std::getline(out, line);) {
        std::string key = line.substr(0, line.find(':')), value = line.substr(line.find(':') + 2);
        if (key == "unresolved-team")
            unresolved.insert(value);
        else
            keys[key] = std::stoi(value);
    }
    // Every team text of a past season reads as its club in every database that reads it,
    // the new league's Dallas club of 1960 and 1961 included: the Dallas Texans until 1962,
    // the Kansas City Chiefs after.
    EXPECT_TRUE(unresolved.empty());
    EXPECT_EQ(keys["unresolved"], 0);
    EXPECT_EQ(keys["seasons"], 70);
    EXPECT_LE(keys["max-roster-lines"], 10000);
    EXPECT_LE(keys["max-window-lines"], 30);

    fs::path stats = fs::path(dir.File("one")) / "Input/Stats";
    // Every player's lines by year, and his draft year.
    std::map<std::string, std::map<int, std::vector<std::string>>> lines;
    for (const auto& row : Csv(Read_Whole_File((stats / "seasons.csv").string()))) {
        ASSERT_EQ(row.size(), 95u);
        int year = Number(row[3]);
        lines[row[0]][year] = row;
        std::string what = row[0] + " " + row[3];
        EXPECT_TRUE(row[2].empty()) << what;
        int games = Number(row[9]);
        EXPECT_GT(games, 0) << what;
        EXPECT_LE(games, year <= 1960 ? 12 : year <= 1977 ? 14 : 16) << what;
        EXPECT_GT(Number(row[10]), 0) << what;
        EXPECT_LE(Number(row[10]), games) << what;
        EXPECT_GT(Number(row[94]), 0) << what;
        if (year < 2001)
            EXPECT_TRUE(row[45].empty()) << what << ": passes defended are estimated";
        if (year < 1995)
            EXPECT_TRUE(row[39].empty() && row[40].empty()) << what << ": tackles are estimated";
        if (year < 1982)
            EXPECT_TRUE(row[42].empty()) << what << ": sacks are estimated";
        EXPECT_LE(Number(row[12]), Number(row[11])) << what;
    }
    std::map<std::string, int> draft_year;
    for (const auto& row : Csv(Read_Whole_File((stats / "players.csv").string())))
        draft_year[row[0]] = Number(row[18]);
    std::set<std::string> ids;
    for (const auto& [id, by_year] : lines) {
        EXPECT_TRUE(id.size() <= 11 && std::isalpha(static_cast<unsigned char>(id[0]))) << id;
        EXPECT_TRUE(ids.insert(id).second);
    }

    // Records balance wins and losses within each season's games.
    std::map<int, int> wins, losses;
    for (const auto& row : Csv(Read_Whole_File((stats / "team_records.csv").string()))) {
        int year = Number(row[0]);
        EXPECT_EQ(Number(row[3]) + Number(row[4]) + Number(row[5]), year <= 1960 ? 12 : year <= 1977 ? 14 : 16);
        wins[year] += Number(row[3]);
        losses[year] += Number(row[4]);
    }
    EXPECT_EQ(wins.size(), 69u);
    EXPECT_EQ(wins, losses);
    for (int year = 2017; year <= 2020; ++year)
        EXPECT_TRUE(fs::exists(stats / (std::to_string(year) + "_salaries.csv"))) << year;
    // 30 labels, 3 kinds, at most 21 entries each.
    std::istringstream leaders(Read_Whole_File((stats / "atl.txt").string()));
    int sections = 0, entries = 0;
    for (std::string line; std::getline(leaders, line);) {
        if (line.rfind("ALL_TIME_LEADER_", 0) == 0) {
            ++sections;
            entries = 0;
        } else {
            EXPECT_LE(++entries, 21);
        }
    }
    EXPECT_EQ(sections, 90);

    for (int year : {1951, 1960, 1970, 1990, 2019, 2020}) {
        std::map<std::string, std::vector<int>> per_team;  // positions counted
        int free_agents = 0, rookies = 0;
        auto rows = Csv(Read_Whole_File((stats / (std::to_string(year) + "_rosters.csv")).string()));
        auto teams = Csv(Read_Whole_File((stats / (std::to_string(year) + "_teams.csv")).string()));
        for (const auto& row : rows) {
            std::string what = std::to_string(year) + " " + row[0];
            int age = Number(row[8]);
            EXPECT_TRUE(age >= 21 && age <= 40) << what << " aged " << age;
            auto& history = lines[row[0]];
            bool earlier = false;
            for (const auto& [y, line] : history)
                earlier |= y < year && Number(line[9]) > 0;
            if (draft_year[row[0]] == year && !earlier) {
                ++rookies;
                EXPECT_NE(row[4], "FA") << what;
            } else {
                EXPECT_TRUE(earlier) << what << " has played no earlier season";
            }
            if (row[4] == "FA") {
                ++free_agents;
                continue;
            }
            auto& counts = per_team[row[4]];
            counts.resize(15);
            for (int p = 0; p < 15; ++p)
                counts[p] += row[5] == POSITIONS[p];
        }
        EXPECT_EQ(per_team.size(), teams.size()) << year;
        for (const auto& [team, counts] : per_team)
            for (int p = 0; p < 15; ++p)
                EXPECT_GE(counts[p], MINIMUM[p]) << year << " " << team << " " << POSITIONS[p];
        // A database starts with room in its 100-place free-agent pool.
        EXPECT_TRUE(free_agents >= 1 && free_agents <= 40) << year << ": " << free_agents;
        // No club above the 58 players with whom a club of the game still re-signs its players.
        for (const auto& [team, counts] : per_team) {
            int players = 0;
            for (int c : counts)
                players += c;
            EXPECT_LE(players, 58) << year << " " << team;
        }
        EXPECT_EQ(rookies, keys["rookies." + std::to_string(year)]) << year;
        EXPECT_LE(rookies, 1000);
    }
}

// The statistics come game by game: a single-game leader entry stays within what one game
// holds, a backup takes the volume of the games his starter missed, and the lists hold
// sacks in tenths and tackles solo plus assisted, as the game's own lists do. The lists once
// held a 106-attempt game (a whole season's volume over the games the starter played, times
// 2.2) and sacks of "1.2".
TEST(MakeStats, LinesAndLeadersStayWithinOneGame) {
    Scoped_Work_Dir dir;
    std::string root = Game_Folder(dir);
    fs::current_path(root);
    Tool_Run_Result made = Make_Stats(root, "--seed 1 --out " + dir.File("one"));
    ASSERT_EQ(made.status, 0) << made.output;
    fs::path stats = fs::path(dir.File("one")) / "Input/Stats";
    auto seasons = Csv(Read_Whole_File((stats / "seasons.csv").string()));

    // The leading passer of a club who missed three games or more threw no more a game than
    // the club's passers did together.
    struct Club_Season {
        long attempts = 0;
        int lead_games = 0;
        long lead_attempts = 0;
    };
    std::map<std::pair<int, std::string>, Club_Season> clubs;
    std::map<int, std::set<long>> season_tackles;  // solo plus assisted of every line, by year
    for (const auto& row : seasons) {
        int year = Number(row[3]);
        if (!row[39].empty())
            season_tackles[year].insert(Number(row[39]) + Number(row[40]));
        if (!row[42].empty()) {
            double sacks = std::stod(row[42]);
            EXPECT_EQ(sacks * 2, static_cast<int>(sacks * 2)) << row[0] << " " << year << ": " << row[42];
        }
        if (row[7] != "QB" || row[11].empty())
            continue;
        Club_Season& club = clubs[{year, row[4]}];
        club.attempts += Number(row[11]);
        if (Number(row[11]) > club.lead_attempts) {
            club.lead_attempts = Number(row[11]);
            club.lead_games = Number(row[9]);
        }
    }
    int short_seasons = 0;
    for (const auto& [key, club] : clubs) {
        int games = key.first <= 1960 ? 12 : key.first <= 1977 ? 14 : 16;
        if (club.lead_games > games - 3)
            continue;
        ++short_seasons;
        EXPECT_LE(static_cast<double>(club.lead_attempts) / club.lead_games, 1.05 * club.attempts / games)
            << key.first << " " << key.second;
    }
    EXPECT_GT(short_seasons, 20);

    const std::map<std::string, long> MOST_IN_A_GAME = {
        {"ATTEMPTS", 70},      {"COMPLETIONS", 50},       {"PASS_YARDS", 560},        {"PASS_TOUCHDOWNS", 7},
        {"RUSHES", 45},        {"RUSH_YARDS", 350},       {"RUSH_TOUCHDOWNS", 7},     {"RECEPTIONS", 20},
        {"RECEIVING_YARDS", 350}, {"RECEIVING_TOUCHDOWNS", 7}, {"TACKLES", 30},       {"SACKS", 80},
        {"KNOCKDOWNS", 10},    {"INTERCEPTIONS", 6},      {"FIELD_GOALS", 8}};
    std::istringstream leaders(Read_Whole_File((stats / "atl.txt").string()));
    std::string kind, label;
    std::map<std::string, int> game_entries;
    for (std::string line; std::getline(leaders, line);) {
        std::vector<std::string> f;
        for (size_t start = 0;;) {
            size_t comma = line.find(',', start);
            f.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        if (f[0].rfind("ALL_TIME_LEADER_", 0) == 0) {
            kind = f[0];
            label = f[1];
            continue;
        }
        long value = std::stol(f.back());
        std::string what = kind + " " + label + " " + line;
        if (label == "SACKS")
            EXPECT_EQ(value % 5, 0) << what << ": sacks in tenths";
        if (kind == "ALL_TIME_LEADER_SEASON" && label == "TACKLES")
            EXPECT_TRUE(season_tackles[Number(f[2])].count(value)) << what << ": no line of solo plus assisted";
        if (kind != "ALL_TIME_LEADER_GAME")
            continue;
        ++game_entries[label];
        EXPECT_GT(value, 0) << what;
        EXPECT_LE(value, MOST_IN_A_GAME.at(label)) << what;
    }
    for (const auto& [name, most] : MOST_IN_A_GAME)
        EXPECT_EQ(game_entries[name], 21) << name;
}

// A table with a city the game does not know, or without a season, is refused with the
// row named, and nothing is written.
TEST(MakeStats, RefusesABadTable) {
    Scoped_Work_Dir dir;
    std::string root = Game_Folder(dir);
    fs::current_path(root);
    std::string table = Read_Whole_File(root + "/Input/Structure/structure_teams.csv");
    std::string leagues = Read_Whole_File(root + "/Input/Structure/structure_leagues.csv");
    struct Case {
        std::string teams, leagues, message;
    };
    std::string bad_city = table;
    bad_city.replace(bad_city.find(",Chicago,\n"), 10, ",Atlantis,\n");
    std::string no_1970 = leagues;
    size_t at = no_1970.find("\n1970,");
    no_1970.erase(at + 1, no_1970.find('\n', at + 1) - at);
    std::string crowded = table;
    for (int n = 0; n < 14; ++n)
        crowded += "1951,X" + std::to_string(n) + ",Chicago,Extra" + std::to_string(n) +
                   ",Field,1000,OPEN,GRASS,1950,1,900,900,900,900,900,1,Chicago,\n";
    const Case cases[] = {
        {bad_city, leagues, "the city Atlantis is not in Cities.txt"},
        {table, no_1970, "not a club of a season of the table"},
        {crowded, leagues, "more than 13 clubs in a division"},
    };
    for (const Case& c : cases) {
        fs::create_directories("bad");
        Write_Whole_File("bad/structure_teams.csv", c.teams);
        Write_Whole_File("bad/structure_leagues.csv", c.leagues);
        Tool_Run_Result result =
            Run_Tool_For_Errors("make-stats --seed 1 --out " + dir.File("never") + " --structure bad");
        EXPECT_EQ(result.status, 1) << c.message;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("line "), std::string::npos) << result.output;
        EXPECT_FALSE(fs::exists(dir.File("never")));
    }
}

// The records make-stats gives follow the clubs' strength closely enough that the builder
// can bring every club's overall rating to its record's target. 1990's records once handed
// the league's one spare win to the first club in the table, leaving a club with a weak
// quarterback room a record its ratings could not be nudged to.
TEST(MakeStats, BuiltSeasonsCalibrateEveryClub) {
    Scoped_Work_Dir dir;
    std::string root = Game_Folder(dir);
    fs::current_path(root);
    fs::path game(REVIZ_GAME_DIR);
    fs::copy(game / "playbooks", fs::path(root) / "playbooks", fs::copy_options::recursive);
    fs::create_directories(fs::path(root) / "Databases");
    fs::copy_file(REVIZ_SEED_LEAGUE, fs::path(root) / "Databases/Universe-2019.dat");
    Write_Whole_File(root + "/BrxFame.dat", std::string(23552, '\0'));
    Tool_Run_Result stats = Make_Stats(root, "--seed 1 --out " + root);
    ASSERT_EQ(stats.status, 0) << stats.output;
    Tool_Run_Result built = Run_Tool("build-databases --root " + root + " --years 1990,1970 --seed 1");
    ASSERT_EQ(built.status, 0) << built.output;
    const struct {
        const char* year;
        int teams;
    } cases[] = {{"year: 1990\n", 28}, {"year: 1970\n", 26}};
    for (const auto& c : cases) {
        size_t at = built.output.find(c.year);
        ASSERT_NE(at, std::string::npos) << built.output;
        std::string season = built.output.substr(at, built.output.find("seconds:", at) - at);
        std::string all = std::to_string(c.teams);
        EXPECT_NE(season.find("calibrated: " + all + "/" + all + "\n"), std::string::npos) << season;
        size_t r = season.find("strength-correlation: ");
        ASSERT_NE(r, std::string::npos) << season;
        EXPECT_GE(std::stod(season.substr(r + 22)), 0.8) << season;
    }
}
