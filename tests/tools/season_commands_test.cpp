// reviz-tool's season commands: the schedule of a league of any size for a year, a whole
// season of the built-in league with its game files, standings and playoff rounds, the
// refusals of the play commands and a league that cannot go on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include <regex>
#include <sstream>
#include <string>

#include "league/preferences.h"
#include "league/savefile.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "tests/support/season_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/fixture_league.h"

namespace {
// Every "team N: ..." line's games, home and away counts must read as given.
int Count_Team_Lines(const std::string& output, int games, int home) {
    std::istringstream lines(output);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("team ", 0) != 0)
            continue;
        std::string wanted = " games " + std::to_string(games) + " home " + std::to_string(home) + " away " +
                             std::to_string(games - home) + " ";
        EXPECT_NE(line.find(wanted), std::string::npos) << line;
        ++count;
    }
    return count;
}
}  // namespace

TEST(SeasonCommands, MakeScheduleForEachLeagueShape) {
    Scoped_Work_Dir dir;
    struct Case {
        int teams, year;
        const char* first_playoff_week;
        int games, home;
    } cases[] = {{32, 2019, "17", 16, 8}, {12, 1959, "12", 12, 6}, {30, 1998, "17", 16, 8}};
    for (const Case& c : cases) {
        std::string league = dir.File("league" + std::to_string(c.teams) + ".brx");
        ASSERT_EQ(Run_Tool("make-fixture --teams " + std::to_string(c.teams) + " --seed 1 " + league).status, 0);
        Tool_Run_Result run = Run_Tool("make-schedule " + league + " --year " + std::to_string(c.year) + " --seed 4");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(std::string("first playoff week: ") + c.first_playoff_week + "\n"), std::string::npos);
        EXPECT_EQ(Count_Team_Lines(run.output, c.games, c.home), c.teams);
    }
    // The same seed gives the same random season.
    std::string league = dir.File("league20.brx");
    ASSERT_EQ(Run_Tool("make-fixture --teams 20 --seed 1 " + league).status, 0);
    std::string first = Run_Tool("make-schedule " + league + " --year 2010 --seed 4").output;
    EXPECT_EQ(Run_Tool("make-schedule " + league + " --year 2010 --seed 4").output, first);
    EXPECT_NE(Run_Tool("make-schedule " + league + " --year 2010 --seed 5").output, first);
}

// The built-in league from week 0 to its champion: 256 regular-season games (W = 17) and
// the 11 games of a twelve-team playoff, each with a box score and a recap named by its
// game record, the week index ending at W + 6; the next span finds the season over and
// plays nothing. --weather counts every game's weather by the home stadium, without a draw
// of its own: a dome is always closed, an open stadium only for the title game.
TEST(SeasonCommands, PlaySeasonOfTheBuiltInLeague) {
    Scoped_Work_Dir dir;
    std::string league = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";
    Tool_Run_Result run = Run_Tool("play-season " + league + " --seed 7 --out season.brx --weather");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("week: 23\n"), std::string::npos) << run.output;

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "Output")) {
        ++files;
        EXPECT_GT(entry.file_size(), 0u) << entry.path();
    }
    EXPECT_EQ(files, 2 * 267);
    for (int record = 0; record < 267; ++record) {
        char box[32], recap[32];
        std::snprintf(box, sizeof box, "Output/Box-19-%03d.htm", record);
        std::snprintf(recap, sizeof recap, "Output/Recap-19-%03d.htm", record);
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / box)) << box;
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / recap)) << recap;
    }

    // Every team's 16 games are in the standings, each game once a win and once a loss.
    std::regex team_line(R"(^  .* (\d+)-(\d+)-(\d+)$)");
    std::regex round_game(R"(([^;]+?) (\d+) - ([^;]+?) (\d+)(;|$))");
    int teams = 0, wins = 0, losses = 0, ties = 0;
    int round_games[4] = {};
    std::string champion, last_winner;
    std::istringstream lines(run.output);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, m, team_line)) {
            ++teams;
            int w = std::stoi(m[1]), l = std::stoi(m[2]), t = std::stoi(m[3]);
            EXPECT_EQ(w + l + t, 16) << line;
            wins += w;
            losses += l;
            ties += t;
        } else if (line.rfind("round ", 0) == 0) {
            int round = line[6] - '1';
            ASSERT_TRUE(round >= 0 && round < 4) << line;
            std::string games = line.substr(line.find(": ") + 2);
            for (auto it = std::sregex_iterator(games.begin(), games.end(), round_game); it != std::sregex_iterator();
                 ++it) {
                int first = std::stoi((*it)[2]), second = std::stoi((*it)[4]);
                EXPECT_NE(first, second) << "a playoff game is played to a winner: " << line;
                EXPECT_LE(std::max(first, second), 70) << line;
                last_winner = first > second ? (*it)[1].str() : (*it)[3].str();
                ++round_games[round];
            }
        } else if (line.rfind("champion: ", 0) == 0) {
            champion = line.substr(10);
        }
    }
    EXPECT_EQ(teams, 32);
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(wins + losses + ties, 2 * 256);
    EXPECT_EQ(ties % 2, 0);
    EXPECT_EQ(round_games[0], 4);
    EXPECT_EQ(round_games[1], 4);
    EXPECT_EQ(round_games[2], 2);
    EXPECT_EQ(round_games[3], 1);
    EXPECT_EQ(champion, last_winner);
    auto count = [&run](const std::string& key) {
        size_t at = run.output.find("\n" + key + ": ");
        return at == std::string::npos ? -1 : std::atoi(run.output.c_str() + at + key.size() + 3);
    };
    EXPECT_EQ(count("weather-open-games") + count("weather-domed-games") + count("weather-convertible-games"), 267);
    EXPECT_EQ(count("weather-domed-indoors"), count("weather-domed-games"));
    EXPECT_EQ(count("weather-open-indoors"), count("weather-open-indoors-title-game"));
    EXPECT_GT(count("weather-open-outdoors-below-55"), 0);

    // The name lists and draft files of the game folder, as a game played there finds them.
    for (const char* name : {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt",
                             "playbooks/4-3.dpb", "playbooks/3-4.dpb"}) {
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_GAME_DIR) / name, dir.Path() / name);
    }
    // After the champion: paused before the draft when asked so, ...
    Tool_Run_Result paused = Run_Tool("play-weeks season.brx --weeks 1 --seed 1 --answer no --out paused.brx");
    ASSERT_EQ(paused.status, 0) << paused.output;
    EXPECT_NE(paused.output.find("week: 100\nseason over: 0\n"), std::string::npos) << paused.output;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Output" / "College-Draft-2020.txt"));
    std::string log = Read_Whole_File(dir.File("debug.txt"));
    EXPECT_NE(log.find("To start the College Draft, choose 'Start Draft' from the Play Menu."), std::string::npos);

    // ... otherwise the off-season, the whole draft and the next season's set-up.
    Tool_Run_Result next = Run_Tool("play-weeks season.brx --weeks 1 --seed 1 --out after.brx");
    ASSERT_EQ(next.status, 0);
    EXPECT_NE(next.output.find("week: 0\nseason over: 0\n"), std::string::npos) << next.output;
    std::ifstream draft(dir.Path() / "Output" / "College-Draft-2020.txt");
    std::vector<std::string> draft_lines;
    for (std::string text; std::getline(draft, text);)
        draft_lines.push_back(text);
    ASSERT_GE(draft_lines.size(), 4u);
    EXPECT_EQ(draft_lines[1], "               2020 COLLEGE DRAFT");
    EXPECT_EQ(draft_lines[3], "================= First ROUND =================");
    int picks = 0, headers = 0;
    for (const std::string& text : draft_lines) {
        picks += text.size() > 1 && text[0] == ' ' && text[1] != ' ';
        headers += text.rfind("=================", 0) == 0;
    }
    EXPECT_EQ(picks, 7 * 32) << "no pick passes";
    EXPECT_EQ(headers, 7);
}

TEST(SeasonCommands, BadArgumentsAreRefused) {
    EXPECT_EQ(Run_Tool("make-schedule").status, 2);
    EXPECT_EQ(Run_Tool("make-schedule x.brx --year nine --seed 1").status, 2);
    EXPECT_EQ(Run_Tool("play-season x.brx --seed 1").status, 2);
    EXPECT_EQ(Run_Tool("play-weeks x.brx --seed 1 --out y.brx").status, 2);
    EXPECT_EQ(Run_Tool("make-schedule missing.brx --year 2019 --seed 1").status, 1);
    EXPECT_EQ(Run_Tool("play-weeks x.brx --weeks 1 --seed 1 --out y.brx --reload").status, 2);
}

// A league whose 300 game records all hold finished games (as an older release could leave
// one) cannot go on: the week's games find no record. Each play command says so, saves OUT
// all the same and exits with 4.
TEST(SeasonCommands, NoGameRecordLeftStopsThePlayCommands) {
    Scoped_Work_Dir dir;
    Fixture_Options options;
    options.teams = 12;
    ASSERT_TRUE(Build_Fixture_League(options));
    Use_Every_Game_Record();
    ASSERT_EQ(Save_Game("full.brx", nullptr), 0);

    Tool_Run_Result weeks = Run_Tool("play-weeks full.brx --weeks 1 --seed 1 --out weeks.brx");
    EXPECT_EQ(weeks.status, 4) << weeks.output;
    EXPECT_NE(weeks.output.find("stopped: 6 scheduled games found no game record\nsaved: weeks.brx\n"),
              std::string::npos)
        << weeks.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "weeks.brx"));

    Tool_Run_Result seasons = Run_Tool("play-seasons full.brx --seasons 2 --seed 1 --out seasons.brx --no-files");
    EXPECT_EQ(seasons.status, 4) << seasons.output;
    EXPECT_NE(seasons.output.find("stopped: the league cannot go on from week "), std::string::npos) << seasons.output;
    EXPECT_NE(seasons.output.find("saved: seasons.brx\n"), std::string::npos) << seasons.output;
}

// A league with every club in the second conference, as a damaged file or an older editor
// could leave it, seeded no playoffs and ended its season without a champion: the load now
// moves its clubs into the first conference, and the season is played to its champion.
TEST(SeasonCommands, AnEmptyFirstConferenceIsFilledAtLoadAndPlaysToItsChampion) {
    Scoped_Work_Dir dir;
    Copy_Game_Folder_Files(dir, {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt"});
    Fixture_Options options;
    options.teams = 8;
    ASSERT_TRUE(Build_Fixture_League(options));
    for (int team = 0; team < 8; ++team)
        if (Get_Team_Stat(team, TEAM_DIVISION) < 4)
            Set_Team_Stat(team, TEAM_DIVISION, Get_Team_Stat(team, TEAM_DIVISION) + 5);
    ASSERT_EQ(Count_League_Teams(0), 0);
    ASSERT_EQ(Save_Game("second.brx", nullptr), 0);

    Tool_Run_Result run = Run_Tool("play-season second.brx --seed 5 --out season.brx");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("champion: "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("champion: none"), std::string::npos) << run.output;
    EXPECT_NE(Read_Whole_File("debug.txt").find("all its clubs in the second conference: 8 moved into the first"),
              std::string::npos);
}

// A season whose calendar ran out without a champion (a league saved past its last playoff
// week with none) cannot go on: play-season and play-weeks say so, save OUT all the same and
// exit with 4, never leaving the league where it was with 0.
TEST(SeasonCommands, ASeasonEndedWithoutAChampionStopsThePlayCommands) {
    Scoped_Work_Dir dir;
    Fixture_Options options;
    options.teams = 8;
    ASSERT_TRUE(Build_Fixture_League(options));
    const int week = Get_Season_Calendar_Value(5) + 1;
    Set_User_Preference(PREFERENCE_WEEK_INDEX, week);
    ASSERT_EQ(Save_Game("stuck.brx", nullptr), 0);
    const std::string stopped =
        "stopped: the season of 2019 ended in week " + std::to_string(week) + " without a champion\n";
    for (const std::string command : {"play-season stuck.brx --seed 5", "play-weeks stuck.brx --weeks 2 --seed 6"}) {
        std::filesystem::remove(dir.Path() / "out.brx");
        Tool_Run_Result run = Run_Tool(command + " --out out.brx");
        EXPECT_EQ(run.status, 4) << command << "\n" << run.output;
        EXPECT_NE(run.output.find(stopped + "saved: out.brx\n"), std::string::npos) << command << "\n" << run.output;
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / "out.brx")) << command;
    }
}
