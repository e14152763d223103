// The commands' refusals of bad arguments, read through the one argument parser: each
// command keeps its own words and exit status for an unknown option, an option it does not
// take, a missing value, a bad number or count and a missing required option; no command
// takes an empty argument. None of these runs gets as far as a file.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/tool_run.h"

namespace {
// Feeds the tool tables of bad command lines and compares its exit status and standard error with
// the expected words. Each row is one run, and a failed row prints its arguments and lets the rest
// go on. The first table wants the whole error text, the last only its beginning, and the test
// between them settles which of two repeated options counts. The file names in the rows are mere
// placeholders, because the arguments have to be refused before a league is opened.
struct Refusal {
    const char* args;
    int status;
    const char* errors;  // standard error, exactly
};

// These usage texts are compared character for character, line end included, so a change to a
// command's options or wording must be made here too. Some commands print the usage alone, others
// put a line before it that names the bad argument, and some refusals print only such a line.
const char* const FIXTURE_USAGE = "usage: reviz-tool make-fixture --teams N --seed S OUT  (N 2..36)\n";
const char* const LEAGUE_USAGE = "usage: reviz-tool make-league --year Y --seed S [--game DIR] OUT\n";
const char* const PLAY_GAME_USAGE =
    "usage: reviz-tool play-game FILE --home T --visitor T --seed S [--week W] [--record OUT] [--files] "
    "[--watch [--pbp]]\n";
const char* const SIM_USAGE = "usage: reviz-tool sim-games FILE --games N --seed S [--week W] [--keep-control]\n";
const char* const SCHEDULE_USAGE = "usage: reviz-tool make-schedule FILE --year Y --seed S\n";
const char* const SEASON_USAGE =
    "usage: reviz-tool play-season FILE --seed S --out OUT [--reload-ratings] [--keep-control] [--answer yes|no] [--weather]\n";
// Apart from --weeks, this differs from the play-season text in having no --weather. The two are
// separate texts and have to be kept in step by hand.
const char* const WEEKS_USAGE =
    "usage: reviz-tool play-weeks FILE --weeks N --seed S --out OUT [--reload-ratings] [--keep-control] "
    "[--answer yes|no]\n";
const char* const CLASS_USAGE = "usage: reviz-tool make-class --year Y --teams N --seed S [--game DIR]\n";
const char* const PLAYER_USAGE = "usage: reviz-tool player FILE TEAM SLOT [--game DIR]\n";
const char* const DEPTH_USAGE = "usage: reviz-tool depth-chart FILE TEAM [--game DIR]\n";
const char* const RNG_USAGE = "usage: reviz-tool rng --seed S -n N\n";

// Builds the two-part refusals, a line naming the fault and then the usage. It returns a
// std::string because adjacent literals join at compile time but named pointers do not.
std::string Joined(const char* first, const char* second) {
    return std::string(first) + second;
}

TEST(ToolArguments, EachCommandRefusesInItsOwnWords) {
    // A Refusal holds bare pointers, so the joined texts live in named strings that last until the
    // test ends. Calling c_str() on an unnamed result of Joined inside the table would leave a
    // pointer to freed text.
    const std::string schedule_bad_year = Joined("make-schedule: bad argument --year\n", SCHEDULE_USAGE);
    const std::string schedule_unknown = Joined("make-schedule: bad argument g\n", SCHEDULE_USAGE);
    const std::string season_missing = Joined("play-season: missing value after --out\n", SEASON_USAGE);
    const std::string season_unknown = Joined("play-season: bad argument -x\n", SEASON_USAGE);
    // One text serves the counts 201, 0, -1 and -30, since play-weeks names the option and not the
    // value. sim-games repeats the value, so its rows each need their own text.
    const std::string weeks_bad = Joined("play-weeks: bad argument --weeks\n", WEEKS_USAGE);
    const std::string player_missing = Joined("player: missing value after --game\n", PLAYER_USAGE);
    const std::string player_unknown = Joined("player: unknown option --colour\n", PLAYER_USAGE);
    const std::string depth_missing = Joined("depth-chart: missing value after --game\n", DEPTH_USAGE);
    const std::string depth_unknown = Joined("depth-chart: unknown option --team\n", DEPTH_USAGE);
    // This and the three texts after it are for options that other commands do take. A shared
    // parser could let them through unnoticed, so each command has to turn down what is not its
    // own.
    const std::string weeks_year = Joined("play-weeks: bad argument --year\n", WEEKS_USAGE);
    const std::string season_weeks = Joined("play-season: bad argument --weeks\n", SEASON_USAGE);
    const std::string schedule_weeks = Joined("make-schedule: bad argument --weeks\n", SCHEDULE_USAGE);
    const std::string schedule_out = Joined("make-schedule: bad argument --out\n", SCHEDULE_USAGE);
    // Some rows fix which fault is named first. "play-game f g" also lacks its required options,
    // yet the stray g is reported. "rng --seed 1 --colour" is told of a missing value, while "rng
    // --colour 1 -n 1" is told the option is unknown. Others sit just outside a limit: 37 teams
    // where the usage allows 36, and the seed 4294967296, which is 2^32 and one past the largest
    // 32-bit number. A seed of -0 is refused for its sign, though its value would be zero. The
    // quotes '' hand the tool an argument that is present but empty.
    const Refusal cases[] = {
        {"make-fixture --teams 4 --seed 1 --colour x out", 2, "make-fixture: unknown argument --colour\n"},
        {"make-fixture --teams 4 --seed 1 a b", 2, "make-fixture: unknown argument b\n"},
        {"make-fixture --teams 4 --seed", 2, "make-fixture: missing value after --seed\n"},
        {"make-fixture --teams 37 --seed 1 out", 2, FIXTURE_USAGE},
        {"make-fixture --teams 4 --seed -1 out", 2, FIXTURE_USAGE},
        {"make-fixture --teams 4 out", 2, FIXTURE_USAGE},
        {"make-league --year 2019 --seed 1 --colour x out", 2, LEAGUE_USAGE},
        {"make-league --year 2019 --seed 1 a b", 2, LEAGUE_USAGE},
        {"make-league --year 2019 --seed", 2, LEAGUE_USAGE},
        {"make-league --year 1950 --seed 1 out", 2, LEAGUE_USAGE},
        {"make-league --year 2019 out", 2, LEAGUE_USAGE},
        {"play-game f --home 0 --visitor 1 --seed 1 --colour", 2, "play-game: unknown argument --colour\n"},
        {"play-game f g", 2, "play-game: unknown argument g\n"},
        {"play-game f --home 0 --visitor", 2, "play-game: missing value after --visitor\n"},
        {"play-game f --home 0 --visitor 1 --seed 1 --record", 2, "play-game: missing value after --record\n"},
        {"play-game f --home 0 --visitor 1 --seed x", 2, "play-game: bad seed x\n"},
        {"play-game f --home 0 --visitor 1 --seed 4294967296", 2, "play-game: bad seed 4294967296\n"},
        {"play-game f --home 0 --visitor 1 --seed 1 --week 22", 2, "play-game: bad week 22\n"},
        {"play-game f --home 0 --seed 1", 2, PLAY_GAME_USAGE},
        {"play-game --home 0 --visitor 1 --seed 1", 2, PLAY_GAME_USAGE},
        {"play-game f --home 0 --visitor 1 --seed 1 --pbp", 2, PLAY_GAME_USAGE},
        {"sim-games f --colour 1", 2, "sim-games: unknown argument --colour\n"},
        {"sim-games f --games", 2, "sim-games: missing value after --games\n"},
        {"sim-games f --games 0 --seed 1", 2, "sim-games: bad number of games 0\n"},
        {"sim-games f --games 5 --seed -1", 2, "sim-games: bad seed -1\n"},
        {"sim-games f --games 5 --seed 1 --week -1", 2, "sim-games: bad week -1\n"},
        {"sim-games f --games 5", 2, SIM_USAGE},
        {"make-schedule f g", 2, schedule_unknown.c_str()},
        {"make-schedule f --year 1800 --seed 1", 2, schedule_bad_year.c_str()},
        {"make-schedule f --seed 1", 2, SCHEDULE_USAGE},
        {"play-season f --seed 1 --out o -x", 2, season_unknown.c_str()},
        {"play-season f --seed 1 --out", 2, season_missing.c_str()},
        {"play-season f --out o", 2, SEASON_USAGE},
        {"play-weeks f --weeks 201 --seed 1 --out o", 2, weeks_bad.c_str()},
        {"play-weeks f --weeks 1 --seed 1", 2, WEEKS_USAGE},
        {"play-weeks f --weeks 1 --seed 1 --out o --answer maybe", 2, WEEKS_USAGE},
        {"make-class --year 2019 --teams 4 --seed 1 --colour x", 2, "make-class: unknown option --colour\n"},
        {"make-class --year 2019 --teams 4 --seed", 2, "make-class: missing value after --seed\n"},
        {"make-class --year 2019 --teams 4 --seed x", 2, CLASS_USAGE},
        {"make-class --year 2019 --teams 4", 2, CLASS_USAGE},
        {"player f 0 1 --colour x", 2, player_unknown.c_str()},
        {"player f 0 1 --game", 2, player_missing.c_str()},
        {"player f 0 x", 2, PLAYER_USAGE},
        {"player f 0", 2, PLAYER_USAGE},
        {"depth-chart f 1 --team 2", 2, depth_unknown.c_str()},
        {"depth-chart f --game", 2, depth_missing.c_str()},
        {"depth-chart f 99", 2, DEPTH_USAGE},
        {"rng --colour 1 -n 1", 2, "rng: unknown argument --colour\n"},
        {"rng --seed 1 --colour", 2, "rng: missing value after --colour\n"},
        {"rng --seed 1 -n", 2, "rng: missing value after -n\n"},
        {"rng --seed -0 -n 3", 2, RNG_USAGE},
        {"rng --seed 1 -n 100000001", 2, RNG_USAGE},
        {"rng --seed 1", 2, RNG_USAGE},
        {"rng --seed 1 -n 0", 2, RNG_USAGE},
        // Counts below 1 or past any season, options the command does not take, empty paths.
        {"play-weeks f --weeks 0 --seed 1 --out o", 2, weeks_bad.c_str()},
        {"play-weeks f --weeks -1 --seed 1 --out o", 2, weeks_bad.c_str()},
        {"play-weeks f --weeks -30 --seed 1 --out o", 2, weeks_bad.c_str()},
        {"play-weeks f --weeks 1 --seed 1 --out o --year 2019", 2, weeks_year.c_str()},
        {"play-season f --seed 1 --out o --weeks 3", 2, season_weeks.c_str()},
        {"make-schedule f --year 2019 --seed 1 --weeks 3", 2, schedule_weeks.c_str()},
        {"make-schedule f --year 2019 --seed 1 --out o", 2, schedule_out.c_str()},
        {"sim-games f --games -5 --seed 1", 2, "sim-games: bad number of games -5\n"},
        {"sim-games f --games 99999999999 --seed 1", 2, "sim-games: bad number of games 99999999999\n"},
        {"make-fixture --teams 0 --seed 1 out", 2, FIXTURE_USAGE},
        {"make-class --year 2019 --teams 0 --seed 1", 2, CLASS_USAGE},
        {"make-playbooks ''", 2, "make-playbooks: empty argument\n"},
        {"info ''", 2, "info: empty argument\n"},
        {"new-empty ''", 2, "new-empty: empty argument\n"},
        {"play-season f --seed 1 --out ''", 2, "play-season: empty argument\n"},
        {"make-league --year 2019 --seed 1 ''", 2, "make-league: empty argument\n"},
        {"play-game '' --home 0 --visitor 1 --seed 1", 2, "play-game: empty argument\n"},
    };
    for (const Refusal& refusal : cases) {
        Tool_Run_Result run = Run_Tool_For_Errors(refusal.args);
        EXPECT_EQ(run.status, refusal.status) << refusal.args;
        // The whole text is compared, so an extra line, such as a second message about the same
        // fault, fails the row as well.
        EXPECT_EQ(run.output, refusal.errors) << refusal.args;
    }
}

// A bad value of a command that reads on past it counts as none, and a later good one
// serves; an option given twice counts by its last value, or its first where the command
// always took the first.
TEST(ToolArguments, RepeatedOptionsCountAsTheyAlwaysHave) {
    // The bad seed is passed over and 12345 is used. The exact number shows that the later seed
    // was the one drawn from, which a status of 0 alone would not.
    EXPECT_EQ(Run_Tool("rng --seed x --seed 12345 -n 1").output, "3490534064\n");
    // The other way round, the bad value comes last and wipes out the good one, so the command is
    // left without a seed.
    EXPECT_EQ(Run_Tool("rng --seed 12345 --seed x -n 1").status, 2);
    // make-class keeps the first year, so the later x does no harm. The message about the folder
    // proves it: the arguments were accepted and the run went on to look for the game folder,
    // which is not there.
    EXPECT_EQ(Run_Tool_For_Errors("make-class --year 2019 --year x --teams 4 --seed 1 --game /nonexistent").output,
              "make-class: no game folder /nonexistent\n");
    // With the bad year first, the good one after it comes too late, and the usage is printed
    // before the folder is looked at.
    EXPECT_EQ(Run_Tool_For_Errors("make-class --year x --year 2019 --teams 4 --seed 1 --game /nonexistent").output,
              CLASS_USAGE);
}

// Numbers written inside a value ("WxH", "N=V", "TEAM:SLOT", "A,B") are read whole and within
// their ranges: one past the int range by a small value is not that small value, and text
// after the last number is no number. The refusal names the option and the value.
TEST(ToolArguments, NumbersInsideValuesNeverWrap) {
    // Most of the large numbers are 2^32 plus a value that would be accepted: 4295007326 is
    // 4294967296 + 40030, 4294968320 is 2^32 + 1024, and 4294967336 is 2^32 + 40. Cut to 32 bits
    // they would become 40030, 1024 and 40 and pass unnoticed. 4294967296 itself would become 0, a
    // usable team or position. The rows 1024x676x2 and 1,5junk have good numbers with text left
    // over, and 1,3 is read without trouble but is not an allowed pair.
    const struct {
        const char* args;
        // Some entries are only the start of that line, such as the one for --stop-after, which
        // ends at the word "takes".
        const char* error;  // the first line of standard error
    } cases[] = {
        {"render-page f --page 4295007326 --out x.png", "render-page: bad --page 4295007326 (0 or a news page)"},
        {"render-page f --page 40030 --size 4294968320x700 --out x.png", "render-page: bad --size 4294968320x700"},
        {"render-page f --page 40030 --size 1024x676x2 --out x.png", "render-page: bad --size 1024x676x2"},
        {"render-page f --page 40030 --pref 4294967336=1 --out x.png", "render-page: bad --pref 4294967336=1"},
        {"render-page f --page 40030 --pref 40=4294967296 --out x.png", "render-page: bad --pref 40=4294967296"},
        {"show-page f --page 4295007326", "show-page: bad --page 4295007326"},
        {"show-page f --page 40030 --card 4294967296:0", "show-page: bad --card 4294967296:0"},
        {"card f 0 0 --pref 4294967336=1", "card: bad --pref 4294967336=1"},
        {"render-play f --kind 0 --play 0 --size 4294968320x700 --out x.png", "render-play: bad --size 4294968320x700"},
        {"render-dialog f --dialog 150 --player 4294967296:0 --out x.png", "render-dialog: bad --player 4294967296:0"},
        {"render-dialog f --dialog 150 --player 0:4294967297 --out x.png", "render-dialog: bad --player 0:4294967297"},
        {"render-dialog f --dialog 150 --pref 4294967336=1 --out x.png", "render-dialog: bad --pref 4294967336=1"},
        {"render-dialog f --dialog 150 --size 4294968320x700 --out x.png", "render-dialog: bad --size 4294968320x700"},
        {"render-dialog f --dialog 184 --positions 4294967296,0,0 --out x.png", "render-dialog: --positions A,B,C"},
        {"fantasy-draft f --modes 4294967297,5 --seed 1 --out o", "fantasy-draft: bad --modes 4294967297,5 (A,B)"},
        {"fantasy-draft f --modes 1,5junk --seed 1 --out o", "fantasy-draft: bad --modes 1,5junk (A,B)"},
        {"fantasy-draft f --modes 1,3 --seed 1 --out o", "fantasy-draft: bad --modes 1,3 (A,B)"},
        {"simulate-seasons f --seasons 2 --seed 1 --stop-after 4294967297:1", "simulate-seasons: --stop-after takes"},
    };
    for (const auto& c : cases) {
        Tool_Run_Result run = Run_Tool_For_Errors(c.args);
        // Each of these is a fault in the arguments, so the status is 2 even though the file f
        // does not exist either.
        EXPECT_EQ(run.status, 2) << c.args;
        // Compares only as many characters as the expected text has, so a usage text after it does
        // not matter. An output shorter than that gives a nonzero result and fails.
        EXPECT_EQ(run.output.compare(0, std::strlen(c.error), c.error), 0) << c.args << "\n" << run.output;
    }
}
}  // namespace
