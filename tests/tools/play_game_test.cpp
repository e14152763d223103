// reviz-tool play-game: one game of a fixture league by team number or abbreviation, its
// report lines, the same game for the same seed, watched or not, the commentary of a
// watched game, and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <regex>
#include <string>

#include "league/game_record.h"
#include "league/savefile.h"
#include "league/team.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// The team count and seed are fixed, so each test gets a league made the same way, with eight
// teams. The status is checked with EXPECT because ASSERT can't be used in a function that returns
// a value; a failed make shows up here first and the caller still runs on.
std::string Make_League(const Scoped_Work_Dir& dir) {
    std::string file = dir.File("league.brx");
    Tool_Run_Result made = Run_Tool("make-fixture --teams 8 --seed 4 " + file);
    EXPECT_EQ(made.status, 0);
    return file;
}
}  // namespace

TEST(PlayGameTool, ReportsTheGame) {
    Scoped_Work_Dir dir;
    std::string league = Make_League(dir);
    Tool_Run_Result first = Run_Tool("play-game " + league + " --home 1 --visitor 2 --seed 9 --week 2 --record " +
                                     dir.File("first.bin"));
    ASSERT_EQ(first.status, 0) << first.output;
    std::smatch m;
    // Groups 1 and 2 are the visitor's abbreviation and score, 3 and 4 the home team's, and 5 the
    // snaps. Later checks use these numbers, so a new group must not shift them.
    ASSERT_TRUE(std::regex_search(first.output, m,
                                  std::regex("^final: ([A-Z]+) (\\d+) ([A-Z]+) (\\d+)\nsnaps: (\\d+)\novertime-periods: (\\d+)\n")))
        << first.output;
    EXPECT_GT(std::stoi(m[5]), 100);

    // The league is loaded into the test itself so that the abbreviations come from its team data,
    // not from the output being checked.
    ASSERT_TRUE(Load_Game(league.c_str()));
    char home[TEAM_STRING_SIZE], visitor[TEAM_STRING_SIZE];
    Get_Team_String(home, 1, TEAM_ABBREVIATION);
    Get_Team_String(visitor, 2, TEAM_ABBREVIATION);
    EXPECT_EQ(m[1], visitor);
    EXPECT_EQ(m[3], home);

    std::string lower_home = home;
    // The unsigned char cast keeps tolower within its defined range if a char is negative.
    for (char& c : lower_home)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // One abbreviation is in lower case and the other as stored, so the lookup must ignore case.
    Tool_Run_Result again = Run_Tool("play-game " + league + " --home " + lower_home + " --visitor " + visitor +
                                     " --seed 9 --week 2 --record " + dir.File("second.bin"));
    EXPECT_EQ(again.output, first.output) << "abbreviations name the same teams; the same seed plays the same game";
    std::string first_record = Read_Whole_File(dir.File("first.bin"));
    // The record file is the bare structure, with no header or trailer.
    EXPECT_EQ(first_record.size(), sizeof(GAME_STRUCTURE));
    EXPECT_EQ(first_record, Read_Whole_File(dir.File("second.bin")));
}

// The commentary comes first, a line per event and a blank line before each play, then the
// report. Watched with the computer calling both sides, the game is the same for the
// same seed, its record byte for byte.
TEST(PlayGameTool, WatchedGameTellsItsCommentary) {
    Scoped_Work_Dir dir;
    std::string league = Make_League(dir);
    std::string args = "play-game " + league + " --home 1 --visitor 2 --seed 9 --week 2 --watch";
    Tool_Run_Result first = Run_Tool(args + " --pbp --record " + dir.File("first.bin"));
    ASSERT_EQ(first.status, 0) << first.output;
    Tool_Run_Result second = Run_Tool(args + " --pbp --record " + dir.File("second.bin"));
    EXPECT_EQ(second.output, first.output);
    std::string record = Read_Whole_File(dir.File("first.bin"));
    ASSERT_EQ(record.size(), sizeof(GAME_STRUCTURE));
    EXPECT_EQ(record, Read_Whole_File(dir.File("second.bin")));

    // The match begins at the newline ending the last commentary line. Keeping that one character
    // means every line ends in a newline, which the loop below relies on to see the last one:
    // "\na\nb\n\nfinal: " gives "\na\nb\n".
    size_t report = first.output.find("\n\nfinal: ");
    ASSERT_NE(report, std::string::npos) << first.output;
    std::string commentary = first.output.substr(0, report + 1);
    ASSERT_EQ(commentary.rfind("\n", 0), 0u) << "a blank line before the first play";
    int lines = 0, plays = 0;
    // Starting at 1 skips the leading blank line, so plays counts only the gaps between plays, one
    // fewer than the plays told.
    for (size_t at = 1, end; (end = commentary.find('\n', at)) != std::string::npos; at = end + 1) {
        std::string line = commentary.substr(at, end - at);
        if (line.empty()) {
            ++plays;
            continue;
        }
        ++lines;
        EXPECT_EQ(line.find('$'), std::string::npos) << line;
    }
    EXPECT_GT(plays, 100);
    EXPECT_GT(lines, 3 * plays);
    GAME_STRUCTURE game;
    // The size assertion above must come first, since this copies a whole structure out of the
    // string.
    std::memcpy(&game, record.data(), sizeof game);
    int events = 0;
    // Entries of type 255 are not counted as events.
    for (const GAME_EVENT& event : game.plays[0].events)
        events += event.type != 255;
    // The length is the index of the first newline of the pair, which, counted from 1, takes in
    // that newline too: "\na\nb\n\nc\n" gives "a\nb\n", two lines.
    std::string opening = commentary.substr(1, commentary.find("\n\n", 1));
    EXPECT_EQ(std::count(opening.begin(), opening.end(), '\n'), events) << "the first play's lines are its events";

    Tool_Run_Result quiet = Run_Tool(args);
    EXPECT_EQ(quiet.output.rfind("final: ", 0), 0u) << "without --pbp only the report";
}

TEST(PlayGameTool, Refusals) {
    Scoped_Work_Dir dir;
    std::string league = Make_League(dir);
    // The league file is good in every row, so each refusal comes from the arguments: for example,
    // team 12 in a league of eight.
    const std::string refused[] = {
        "play-game " + league + " --home 1 --visitor 1 --seed 9",
        "play-game " + league + " --home 1 --visitor 12 --seed 9",
        "play-game " + league + " --home 1 --visitor XYZ --seed 9",
        "play-game " + league + " --home 1 --visitor 2 --seed 9 --week 20",
        "play-game " + league + " --home 1 --visitor 2",
        "play-game " + league + " --home 1 --visitor 2 --seed -4",
        "play-game " + league + " --home 1 --visitor 2 --seed 9 --pbp",  // nothing to tell unwatched
    };
    for (const std::string& args : refused) {
        Tool_Run_Result result = Run_Tool(args);
        EXPECT_EQ(result.status, 2) << args;
        EXPECT_EQ(result.output, "") << args;
    }
    // A league that can't be loaded exits 1, distinct from the 2 for bad arguments.
    EXPECT_EQ(Run_Tool("play-game " + dir.File("missing.brx") + " --home 1 --visitor 2 --seed 9").status, 1);
}
