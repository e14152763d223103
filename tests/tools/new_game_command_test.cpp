// reviz-tool new-game in a scratch game folder of fixture season databases: the texts
// before Play and the new game's state after it, Cancel writing nothing, the same choices
// and seed giving the same game, and the options' traces.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "league/preferences.h"
#include "league/savefile.h"
#include "league/team.h"
#include "league/universe.h"
#include "season/season_rules.h"
#include "setup/super_bowls.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/fixture_league.h"

namespace fs = std::filesystem;

namespace {
// Runs new-game as a player would and judges it by its printed "key: value" lines, its exit status
// and the game file it leaves. One fixture builds small eight-team seasons with two named clubs,
// which keeps the runs predictable; the other copies the built game folder to test the shipped
// seasons. Both set up a scratch folder first, because the tool and the tests use relative paths.
// Expect_Lines looks for whole lines in the output, Value_Of picks out one value, and Run_New_Game
// wraps a run that has to succeed.
void Expect_Lines(const std::string& output, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines)
        EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
}

// The leading line break ties the key to the start of a line, so "team" cannot match inside a
// longer key; it also means that a key on the very first line is not found. The 3 skips that
// break, the colon and the space. A missing key and an empty value both give "", so callers that
// need the key itself have to test for its line.
std::string Value_Of(const std::string& output, const std::string& key) {
    size_t at = output.find("\n" + key + ": ");
    if (at == std::string::npos)
        return "";
    at += key.size() + 3;
    return output.substr(at, output.find('\n', at) - at);
}

class New_Game_Command : public ::testing::Test {
protected:
    // Works with relative paths, which resolve in the scratch folder because gtest constructs the
    // fixture, and dir with it, before it calls SetUp.
    void SetUp() override {
        for (const char* folder : {"names", "Input"})
            fs::copy(fs::path(REVIZ_SOURCE_DIR) / "data" / "game" / folder, folder, fs::copy_options::recursive);
        fs::create_directories("Databases");
        // 2020 is the season a run without --year opens on, 1990 the one most tests ask for, and
        // 1966 the first championship season.
        for (int year : {1966, 1990, 2020}) {
            Fixture_Options options;
            options.teams = 8;
            options.start_year = year;
            ASSERT_EQ(Build_Fixture_League(options), 1);
            // The clubs are renamed before the save so that --nickname can find them: with eight
            // teams the numbers run from 0 to 7, and 5 and 6 get the nicknames used below.
            Set_Team_String("Kansas City", 5, TEAM_LOCATION);
            Set_Team_String("Chiefs", 5, TEAM_NICKNAME);
            Set_Team_String("Green Bay", 6, TEAM_LOCATION);
            Set_Team_String("Packers", 6, TEAM_NICKNAME);
            // The success values differ: Save_Game gives 0, Build_Fixture_League above gives 1.
            ASSERT_EQ(Save_Game(("Databases/Universe-" + std::to_string(year) + ".dat").c_str(), nullptr), 0);
        }
    }
    Scoped_Work_Dir dir;
};
}  // namespace

TEST_F(New_Game_Command, PlayPrintsTheTextsAndTheNewGame) {
    Tool_Run_Result run =
        Run_Tool("new-game --year 1990 --nickname Chiefs --difficulty 2 --name \"Pat Doyle\" --seed 7 --out a.brx");
    ASSERT_EQ(run.status, 0) << run.output;
    char line[2048];
    Format_Super_Bowl_Line(1990, line);
    // The line breaks on both sides make these whole-line matches, so "week: 0" cannot be
    // satisfied by a longer value. An empty "dialogs: " is expected here, whereas the fantasy run
    // further down lists 165.
    Expect_Lines(run.output, {"\ntext.1450: " + std::string(line) + "\n", "\nresult: 1\n", "\nyear: 1990\n",
                              "\nhuman-teams: 1\n", "\ndifficulty: 2 2\n", "\nmanager: Pat Doyle\n", "\nreplay: 0\n",
                              "\nseason-index: 0\n", "\nweek: 0\n", "\npage: 40030\n",
                              "\nsalary-cap: " + std::to_string(Get_Season_Salary_Cap(1990)) + "\n",
                              "\ntitles: 1 3\n", "\ndialogs: \n"});
    EXPECT_NE(Value_Of(run.output, "team").find(" Kansas City Chiefs"), std::string::npos) << run.output;
    for (const char* key : {"text.1016", "text.1017", "text.1018", "text.1019", "text.1020", "text.1023", "text.1093"})
        EXPECT_FALSE(Value_Of(run.output, key).empty()) << key;
    // std::stoi throws on an empty string, so a missing key fails the test too and does not pass
    // as zero.
    EXPECT_GT(std::stoi(Value_Of(run.output, "draft-pool")), 0);
    EXPECT_GT(std::stoi(Value_Of(run.output, "games")), 0);
    EXPECT_TRUE(fs::exists("a.brx"));

    // Cancelling is a normal outcome: status 0 with result 2, but no line about a new season and
    // no file.
    Tool_Run_Result cancelled = Run_Tool("new-game --cancel --out b.brx");
    EXPECT_EQ(cancelled.status, 0);
    Expect_Lines(cancelled.output, {"\nresult: 2\n"});
    EXPECT_EQ(cancelled.output.find("year:"), std::string::npos);
    EXPECT_FALSE(fs::exists("b.brx"));
}

// The first championship season: its result line (the score joined by byte 150) and the
// titles the winner carries in, none of them yet a championship game.
TEST_F(New_Game_Command, TheFirstChampionshipSeason) {
    Tool_Run_Result run = Run_Tool("new-game --year 1966 --nickname Packers --seed 12345 --out a.brx");
    ASSERT_EQ(run.status, 0) << run.output;
    // The score's literal is split in two because a \x escape takes in as many hex digits as
    // follow; written as one piece, the 1 and 0 of the 10 would become part of the escape.
    Expect_Lines(run.output,
                 {"text.1450: Super Bowl I: Green Bay Packers defeat Kansas City Chiefs (35\x96" "10)\n",
                  "\nresult: 1\n", "\nyear: 1966\n", "\nhuman-teams: 1\n", "\nseason-index: 0\n",
                  "\nweek: 0\n", "\npage: 40030\n", "\ntitles: 0 9\n",
                  "\nsalary-cap: " + std::to_string(Get_Season_Salary_Cap(1966)) + "\n"});
    EXPECT_NE(Value_Of(run.output, "team").find(" Green Bay Packers"), std::string::npos) << run.output;
}

TEST_F(New_Game_Command, TheSameChoicesGiveTheSameGameAndTheOptionsLeaveTheirTraces) {
    for (const char* out : {"one.brx", "two.brx"}) {
        Tool_Run_Result run = Run_Tool(std::string("new-game --year 1990 --shuffle --equalize --seed 5 --out ") + out);
        ASSERT_EQ(run.status, 0);
        EXPECT_NE(Value_Of(run.output, "progress").find("Shuffling Players..."), std::string::npos) << run.output;
    }
    // Whole files are compared although they were written under different names, so nothing in a
    // saved game may depend on the output name or the time of the run.
    EXPECT_EQ(Read_Whole_File("one.brx"), Read_Whole_File("two.brx"));
    for (const char* out : {"five.brx", "six.brx"}) {
        Tool_Run_Result run = Run_Tool(std::string("new-game --year 1990 --fictional --seed 9 --out ") + out);
        ASSERT_EQ(run.status, 0);
        std::string progress = Value_Of(run.output, "progress");
        size_t first = progress.find("Creating Players (Step 1 of 3)");
        size_t second = progress.find("Analyzing Data (Step 2 of 3)");
        size_t third = progress.find("Simulating Seasons (Step 3 of 3)");
        // The npos tests are needed besides the order: npos is the largest size_t, so a missing
        // third caption would still satisfy second < third.
        EXPECT_TRUE(first != std::string::npos && second != std::string::npos && third != std::string::npos &&
                    first < second && second < third)
            << progress;
    }
    EXPECT_EQ(Read_Whole_File("five.brx"), Read_Whole_File("six.brx"));
    EXPECT_NE(Read_Whole_File("five.brx"), Read_Whole_File("one.brx"));
    Tool_Run_Result draft = Run_Tool("new-game --fantasy --seed 5 --out three.brx");
    Expect_Lines(draft.output, {"\ndialogs: 165\n"});
    // Without --year the season is 2020, which does not count as historical, so the request brings
    // a message and the game starts with replay off. The shipped 2019 season below accepts it.
    Tool_Run_Result replay = Run_Tool("new-game --replay --out four.brx");
    Expect_Lines(replay.output, {"message: Replay Mode | Replay Mode is only valid for historical seasons.\n",
                                 "\nreplay: 0\n"});
    // Refused as usage errors: no --out, a club given both by number and by nickname, --fictional
    // together with --shuffle, and the year 1950.
    for (const char* args : {"new-game", "new-game --out x.brx --team 1 --nickname Chiefs",
                             "new-game --out x.brx --fictional --shuffle", "new-game --out x.brx --year 1950"})
        EXPECT_EQ(Run_Tool(args).status, 2) << args;
}

// A club the chosen season's league does not have, by nickname or by number (the fixture
// leagues have eight teams), is refused: nothing is saved, and the tool says why.
TEST_F(New_Game_Command, AnUnknownClubIsRefused) {
    // The arguments are well formed here and fail only against the league, hence status 1 where
    // bad usage gives 2. Number 8 is the first one past the fixture's clubs 0 to 7.
    const struct {
        const char* args;
        const char* error;
    } cases[] = {
        {"--nickname Nonexistent", "new-game: the 2020 league has no club with the nickname \"Nonexistent\"\n"},
        {"--year 1990 --team 8", "new-game: the 1990 league has no club 8\n"},
    };
    for (const auto& c : cases) {
        const std::string args = std::string("new-game ") + c.args + " --out x.brx";
        Tool_Run_Result run = Run_Tool(args);
        EXPECT_EQ(run.status, 1) << args << "\n" << run.output;
        EXPECT_EQ(run.output.find("\nteam:"), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists("x.brx")) << args;
        // A second run with the same arguments fetches the error text, which the checks on the
        // first run's output do not cover.
        const std::string errors = Run_Tool_For_Errors(args).output;
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
}

// The same tool in a copy of the built game folder, on the seasons it ships: the 2020
// database New Game opens on and the built-in 2019 league.
namespace {
class New_Game_On_Shipped_Seasons : public ::testing::Test {
protected:
    void SetUp() override {
        // Only what a new game reads: other tests write into the built folder while this one runs.
        for (const char* part : {"Databases", "names", "Input", "playbooks", "Cities.txt"})
            fs::copy(fs::path(REVIZ_GAME_DIR) / part, part, fs::copy_options::recursive);
    }
    Scoped_Work_Dir dir;
};

// Uses EXPECT_EQ because gtest's ASSERT macros return without a value and so do not compile in a
// function that returns a string. After a failed run the caller still gets the output and goes on
// with its own checks.
std::string Run_New_Game(const std::string& args, const std::string& out) {
    Tool_Run_Result run = Run_Tool("new-game " + args + " --out " + out);
    EXPECT_EQ(run.status, 0) << args << "\n" << run.output;
    return "\n" + run.output;  // every line, the first too, follows a line break
}
}  // namespace

TEST_F(New_Game_On_Shipped_Seasons, PlayStartsTheChosenSeasonWithItsTitlesAndChampionship) {
    const struct {
        const char* args;
        int year;
        const char* team;  // the start of the team line
        const char* championship;
        const char* titles;
    } cases[] = {
        {"", 2020, "0 Arizona Cardinals", "Super Bowl LV: February 7, 2021 (Tampa, Florida)", "0 3"},
        {"--year 2019 --nickname Patriots --seed 12345", 2019, "20 New England Patriots",
         "Super Bowl LIV: February 2, 2020 (Miami Gardens, Florida)", "6 11"},
        {"--nickname \"Football Team\"", 2020, "31 Washington Football Team",
         "Super Bowl LV: February 7, 2021 (Tampa, Florida)", "3 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // Removes the previous case's game, so that the load at the end of the loop cannot succeed
        // on a stale file.
        fs::remove("game.brx");
        std::string output = Run_New_Game(c.args, "game.brx");
        EXPECT_EQ(Value_Of(output, "text.1450"), c.championship);
        EXPECT_EQ(Value_Of(output, "team"), c.team);
        EXPECT_EQ(Value_Of(output, "titles"), c.titles);
        Expect_Lines(output, {"\nresult: 1\n", "\nyear: " + std::to_string(c.year) + "\n", "\nhuman-teams: 1\n",
                              "\nreplay: 0\n", "\nseason-index: 0\n", "\nweek: 0\n", "\npage: 40030\n",
                              "\nsalary-cap: " + std::to_string(Get_Season_Salary_Cap(c.year)) + "\n",
                              "\ngames: 16\n", "\ndialogs: \n"});
        for (int id = 1016; id <= 1025; ++id)
            EXPECT_FALSE(Value_Of(output, "text." + std::to_string(id)).empty()) << id;
        EXPECT_NE(Value_Of(output, "text.1093").find("Player Payroll: $"), std::string::npos);
        EXPECT_GT(std::stoi(Value_Of(output, "draft-pool")), 0);
        // The saved game reopens on the chosen season and club.
        ASSERT_EQ(Load_Game("game.brx"), 1);
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), c.year);
        // std::stoi stops at the first character that is not a digit, so "20 New England Patriots"
        // gives club 20.
        EXPECT_EQ(Get_Team_Stat(std::stoi(c.team), TEAM_CONTROL), CONTROL_HUMAN);
    }
}

TEST_F(New_Game_On_Shipped_Seasons, OptionsReplayAndCancel) {
    // This run also leaves a.brx, a 2020 game without shuffled or invented players, which the last
    // check of the test compares against.
    Expect_Lines(Run_New_Game("--replay", "a.brx"),
                 {"message: Replay Mode | Replay Mode is only valid for historical seasons.\n", "\nreplay: 0\n"});
    Expect_Lines(Run_New_Game("--year 2019 --replay", "b.brx"), {"\nreplay: 1\n", "\nyear: 2019\n"});
    std::string cancelled = Run_New_Game("--cancel", "c.brx");
    Expect_Lines(cancelled, {"\nresult: 2\n"});
    EXPECT_EQ(cancelled.find("year:"), std::string::npos);
    EXPECT_FALSE(fs::exists("c.brx"));

    const struct {
        const char* args;
        std::vector<std::string> captions;  // in this order among the progress captions
    } runs[] = {
        {"--shuffle --equalize --seed 5", {"Loading Game (v18.00)", "Shuffling Players..."}},
        {"--fictional --seed 9",
         {"Creating Players (Step 1 of 3)", "Analyzing Data (Step 2 of 3)", "Simulating Seasons (Step 3 of 3)"}},
    };
    std::string games[2];
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(runs[k].args);
        for (const char* out : {"one.brx", "two.brx"}) {
            std::string progress = Value_Of(Run_New_Game(runs[k].args, out), "progress");
            // Carried from one caption to the next: each search starts where the previous caption
            // was found, so a caption that shows up too early counts as missing.
            size_t at = 0;
            for (const std::string& caption : runs[k].captions) {
                at = progress.find(caption, at);
                ASSERT_NE(at, std::string::npos) << caption << "\n" << progress;
            }
            // The captions of the other kind of run must be absent: no player creation when
            // shuffling, no shuffling when the players are invented.
            EXPECT_EQ(progress.find(k == 0 ? "Creating Players" : "Shuffling"), std::string::npos) << progress;
        }
        // Kept in memory because the second pass writes over one.brx and two.brx.
        games[k] = Read_Whole_File("one.brx");
        EXPECT_FALSE(games[k].empty());
        EXPECT_EQ(games[k], Read_Whole_File("two.brx")) << "the same seed gives the same game";
    }
    EXPECT_NE(games[0], games[1]);
    EXPECT_NE(games[0], Read_Whole_File("a.brx"));
}

// Invented careers on the shipped 2020 season: 53 and 59 are the seeds of 1..60 whose
// invented pasts once gave a quarterback -2 attempts and 3 completions and ended the run
// dividing by zero. Each run takes seconds (minutes under the sanitizers), so the other
// seeds of 1..60 are left to a run by hand.
TEST_F(New_Game_On_Shipped_Seasons, FictionalPlayersForSeedsThatOnceCrashed) {
    for (int seed : {53, 59}) {
        // Run_New_Game already expects status 0, so a run that crashes is reported there; the
        // result line then shows that a game was really started.
        std::string output = Run_New_Game("--fictional --seed " + std::to_string(seed), "fictional.brx");
        EXPECT_EQ(Value_Of(output, "result"), "1") << seed;
        fs::remove("fictional.brx");
    }
}
