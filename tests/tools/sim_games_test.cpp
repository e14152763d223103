// reviz-tool play-game's team totals and player lines, and reviz-tool sim-games: the
// league averages of random pairs played from the same league, the same for the same
// seed, the league file left as it was, the league played on to a later week first, and
// the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "league/preferences.h"
#include "league/savefile.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// Runs the tool on a small fixture league and judges it by its exit status and printed text.
// Make_League writes the league with a fixed seed, Key_Lines turns a report into ordered pairs,
// and the tests check the order of the keys, how the values relate, and whether whole reports
// repeat. The seeds are fixed, so two runs with the same arguments can be compared as text once
// the speed figure is cut off. The league file is read before and after simulating, because the
// games must be played in memory alone.
std::string Make_League(const Scoped_Work_Dir& dir) {
    std::string file = dir.File("league.brx");
    EXPECT_EQ(Run_Tool("make-fixture --teams 8 --seed 6 " + file).status, 0);
    return file;
}

// The "key: value" lines of an output, in order.
std::vector<std::pair<std::string, std::string>> Key_Lines(const std::string& output) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        // Only the first ": " splits a line, so a value may hold another: "home.player: QB Name:
        // 20 att" gives the key "home.player" and the value "QB Name: 20 att". A line without the
        // separator is dropped.
        size_t colon = line.find(": ");
        if (colon != std::string::npos)
            lines.emplace_back(line.substr(0, colon), line.substr(colon + 2));
    }
    return lines;
}

// Splits at the first colon, so "31:05" gives 31 * 60 + 5 = 1865. Both parts must start with a
// number, since std::stoi throws on text that does not.
int Seconds(const std::string& m_ss) {
    return std::stoi(m_ss.substr(0, m_ss.find(':'))) * 60 + std::stoi(m_ss.substr(m_ss.find(':') + 1));
}
}  // namespace

TEST(PlayGameTool, TeamTotalsAndPlayerLines) {
    Scoped_Work_Dir dir;
    std::string league = Make_League(dir);
    Tool_Run_Result run = Run_Tool("play-game " + league + " --home 1 --visitor 2 --seed 4");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> keys = {"plays", "rush-att", "rush-yds", "pass-att", "comp", "pass-yds", "int",
                                           "sacked", "fumbles-lost", "penalties", "penalty-yds", "punts", "fg-made",
                                           "fg-att", "top"};
    // The map serves lookups by name and keeps just the last value of a repeated key. The player
    // lines share two keys, so they are counted as they pass, and the order is kept in a vector of
    // its own.
    std::map<std::string, std::string> values;
    std::vector<std::string> order;
    int players = 0;
    for (const auto& [key, value] : Key_Lines(run.output)) {
        values[key] = value;
        order.push_back(key);
        players += key == "visitor.player" || key == "home.player";
    }
    // Three game lines and then fifteen per side, the visitor's first, make 33 keys.
    std::vector<std::string> expected = {"final", "snaps", "overtime-periods"};
    for (const char* side : {"visitor", "home"})
        for (const std::string& key : keys)
            expected.push_back(std::string(side) + "." + key);
    // This has to stop the test: the next line takes an iterator that many places past the start,
    // which a shorter output does not have.
    ASSERT_GE(order.size(), expected.size());
    // Only the head of the output is compared, as the player lines after it vary in number.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + expected.size()), expected);
    EXPECT_GT(players, 22) << "the quarterbacks, runners, receivers, defenders and kickers of both sides";
    for (const char* side : {"visitor.", "home."}) {
        std::string s = side;
        EXPECT_LE(std::stoi(values[s + "comp"]), std::stoi(values[s + "pass-att"])) << s;
        EXPECT_LE(std::stoi(values[s + "fg-made"]), std::stoi(values[s + "fg-att"])) << s;
        EXPECT_GE(std::stoi(values[s + "plays"]), std::stoi(values[s + "rush-att"]) + std::stoi(values[s + "pass-att"]))
            << s << ": scrimmage plays count sacks and kneel-downs as well";
    }
    // Four quarters of 900 seconds make 3600, shared between the two sides. Overtime adds time to
    // that sum, so such a game is left out.
    if (values["overtime-periods"] == "0") {
        EXPECT_EQ(Seconds(values["visitor.top"]) + Seconds(values["home.top"]), 3600) << "the whole game is someone's";
    }
    // The leading newline ties the match to the start of a line. The yards may be negative, since
    // passes can lose ground.
    EXPECT_TRUE(std::regex_search(run.output, std::regex("\nvisitor\\.player: QB [^:]+: \\d+ att \\d+ comp -?\\d+ yds")))
        << run.output;
}

TEST(SimGamesTool, LeagueAverages) {
    Scoped_Work_Dir dir;
    std::string league = Make_League(dir);
    std::string before = Read_Whole_File(league);
    Tool_Run_Result first = Run_Tool("sim-games " + league + " --games 4 --seed 11");
    ASSERT_EQ(first.status, 0) << first.output;
    const std::vector<std::string> keys = {"week", "points", "plays", "rush-att", "rush-yds-per-att", "pass-att", "comp-pct",
                                           "pass-yds-per-att", "int-pct", "sacks", "fumbles-lost", "penalties",
                                           "penalty-yds", "punts", "fg-pct", "margin-sd", "overtime-pct",
                                           "games-per-second"};
    std::vector<std::pair<std::string, std::string>> lines = Key_Lines(first.output);
    // The loop and the fixed indexes below (1 for points, 2 for plays, 6 for comp-pct) read lines
    // by position, so a different count ends the test here.
    ASSERT_EQ(lines.size(), keys.size()) << first.output;
    for (size_t k = 0; k < keys.size(); ++k)
        EXPECT_EQ(lines[k].first, keys[k]);
    EXPECT_EQ(lines[0].second, "0") << "the loaded week";
    EXPECT_GT(std::stod(lines[1].second), 0.0);
    EXPECT_GT(std::stod(lines[2].second), 40.0) << "plays per team and game";
    EXPECT_LE(std::stod(lines[6].second), 100.0);

    Tool_Run_Result again = Run_Tool("sim-games " + league + " --games 4 --seed 11");
    // The speed depends on the machine and differs from run to run. It is the last key, so cutting
    // the text at its name keeps every other figure.
    auto without_speed = [](const std::string& output) { return output.substr(0, output.find("games-per-second")); };
    EXPECT_EQ(without_speed(again.output), without_speed(first.output)) << "the same seed plays the same games";
    EXPECT_EQ(Read_Whole_File(league), before) << "nothing is written";

    // A second seed has to change the figures; otherwise the match above could come from a seed
    // that is ignored.
    Tool_Run_Result other = Run_Tool("sim-games " + league + " --games 4 --seed 12");
    EXPECT_NE(without_speed(other.output), without_speed(first.output));
}

// --week plays the league on from its week first, drawing from the seeded generator: the
// same seed gives the same games, the pairs are measured in the week asked for, the loaded
// week is the games without --week, and nothing is written though the league auto-saves.
TEST(SimGamesTool, PlaysTheLeagueOnToTheWeekFirst) {
    Scoped_Work_Dir dir;
    // The league is loaded into the test's own process to turn the auto-save on, then saved under
    // a second name. The tool therefore starts from a file that asks for auto-saves, without which
    // the last check would prove nothing.
    ASSERT_TRUE(Load_Game(Make_League(dir).c_str()));
    Set_User_Preference(PREFERENCE_AUTO_SAVE, 1);
    std::string league = dir.File("saving.brx");
    ASSERT_EQ(Save_Game(league.c_str(), nullptr), 0);
    std::string before = Read_Whole_File(league);
    auto without_speed = [](const std::string& output) { return output.substr(0, output.find("games-per-second")); };
    // A failed status is only noted here, because the fatal ASSERT macros cannot be used in a
    // function that returns a value.
    auto run = [&](const std::string& week) {
        Tool_Run_Result result = Run_Tool("sim-games " + league + " --games 4 --seed 11" + week);
        EXPECT_EQ(result.status, 0) << week << result.output;
        return without_speed(result.output);
    };
    std::string week_3 = run(" --week 3");
    // The first line "week: 3" and its newline are 8 characters, which is also where the substr(8)
    // below starts.
    EXPECT_EQ(week_3.substr(0, 8), "week: 3\n");
    EXPECT_EQ(run(" --week 3"), week_3);
    std::string loaded = run("");
    EXPECT_EQ(run(" --week 0"), loaded);
    // The week lines differ in any case, so both are cut off and only the averages are compared.
    EXPECT_NE(week_3.substr(8), loaded.substr(loaded.find('\n') + 1)) << "the games of week 3 are not week 0's";
    EXPECT_EQ(Read_Whole_File(league), before);
    EXPECT_FALSE(std::filesystem::exists(dir.File(AUTO_SAVE_NAME))) << "the weeks are played without the auto-save";
}

TEST(SimGamesTool, Refusals) {
    Scoped_Work_Dir dir;
    std::string league = Make_League(dir);
    // These are a count of zero, a missing seed, a missing count, two weeks out of range, no
    // league file and a count that is not a number.
    const std::string refused[] = {
        "sim-games " + league + " --games 0 --seed 1",
        "sim-games " + league + " --games 3",
        "sim-games " + league + " --seed 1",
        "sim-games " + league + " --games 3 --seed 1 --week 16",
        "sim-games " + league + " --games 3 --seed 1 --week 99",
        "sim-games --games 3 --seed 1",
        "sim-games " + league + " --games x --seed 1",
    };
    for (const std::string& args : refused) {
        Tool_Run_Result result = Run_Tool(args);
        EXPECT_EQ(result.status, 2) << args;
        EXPECT_EQ(result.output, "") << args;
    }
    // A file that cannot be loaded ends with status 1, which sets it apart from the 2 of bad
    // arguments.
    EXPECT_EQ(Run_Tool("sim-games " + dir.File("missing.brx") + " --games 3 --seed 1").status, 1);
}

// A week before the loaded one, and a league that cannot play on (a fantasy draft waits
// for a pick), are refused in words of their own.
TEST(SimGamesTool, RefusesWeeksItCannotReach) {
    Scoped_Work_Dir dir;
    std::string league = Make_League(dir);
    // Two weeks played put this league at week 2, so week 1 lies behind it. The drafting league
    // below still stands at week 0, so its week 2 lies ahead and the waiting draft alone is the
    // obstacle.
    ASSERT_EQ(Run_Tool("play-weeks " + league + " --weeks 2 --seed 1 --out week2.brx").status, 0);
    ASSERT_EQ(Run_Tool("fantasy-draft " + league + " --modes 4,7 --seed 1 --human 5 --out drafting.brx").status, 0);
    const struct {
        const char* args;
        const char* words;
    } cases[] = {
        {"week2.brx --games 3 --seed 1 --week 1", "week 1 is not a regular-season week from the loaded week 2 on"},
        {"drafting.brx --games 3 --seed 1 --week 2", "the league cannot go on from week 0 to week 2"},
    };
    for (const auto& c : cases) {
        Tool_Run_Result result = Run_Tool_For_Errors(std::string("sim-games ") + c.args);
        EXPECT_EQ(result.status, 2) << c.args;
        // The words are searched for anywhere in the error text, so what the tool prints around
        // them is free to change.
        EXPECT_NE(result.output.find(c.words), std::string::npos) << c.args << "\n" << result.output;
    }
}
