// reviz-tool expand-template: its refusals, a small page with page values, and a game
// template over every game of the built-in league's played season: the periods named once
// and in order, the clock of each snap, and the running score of the scoring rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/game_driver.h"
#include "league/game_record.h"
#include "league/savefile.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// Expands templates through the tool and compares the pages with text written out here or with the
// league's own records. The long test plays a season, expands one template that covers every game
// record, then loads the same saved season into this process and walks page and records side by
// side. Row k of a game's section has to belong to play k, which is what lets the clock, the
// period headings and the score be checked play by play. Touchdown_Side and Is_Touchdown supply
// the corrections the score check needs.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// Two of these results are scored by the side in possession, and the other four by its opponent,
// which Touchdown_Side sorts out.
bool Is_Touchdown(int result) {
    return result == RESULT_TOUCHDOWN_PASS || result == RESULT_TOUCHDOWN_RUN || result == RESULT_INTERCEPTION_TOUCHDOWN ||
           result == RESULT_FUMBLE_TOUCHDOWN || result == RESULT_PUNT_RETURN_TOUCHDOWN ||
           result == RESULT_KICKOFF_RETURN_TOUCHDOWN;
}

// The side a touchdown counts for: the side in possession, or the other for returns.
int Touchdown_Side(const GAME_PLAY& play) {
    int result = Get_Play_Result(play.result_word);
    // Bit 24 of the word is the side, used as 0 for the visitor and 1 for the home team like the
    // indexes of game.score. With the bit set, a touchdown run gives 1 and an interception
    // touchdown gives 1 - 1 = 0.
    int side = static_cast<int>((play.result_word >> 24) & 1);
    bool returned = result == RESULT_INTERCEPTION_TOUCHDOWN || result == RESULT_FUMBLE_TOUCHDOWN ||
                    result == RESULT_PUNT_RETURN_TOUCHDOWN || result == RESULT_KICKOFF_RETURN_TOUCHDOWN;
    return returned ? 1 - side : side;
}
}  // namespace

TEST(TemplateCommands, Refusals) {
    Scoped_Work_Dir dir;
    Write_Whole_File("t.template", "x");
    const char* const refused[] = {
        "expand-template",
        "expand-template no.dat --template t.template --out o.htm",
        "expand-template LEAGUE --out o.htm",
        "expand-template LEAGUE --template t.template --out o.htm --page TEAM",
        "expand-template LEAGUE --template t.template --out o.htm --page BOGUS=1",
        "expand-template LEAGUE --template t.template --out o.htm --page TEAM=x",
        "expand-template LEAGUE --template t.template --out o.htm --page GAME=1 --page GAME=1 --page GAME=1 "
        "--page GAME=1 --page GAME=1 --page GAME=1 --page GAME=1",
        "expand-template LEAGUE --template t.template --out o.htm --date 2026-13-01",
        "expand-template LEAGUE --template missing.template --out o.htm",
    };
    // Each text is copied into a std::string so that the word LEAGUE can be replaced by the real
    // path. The first two cases do not hold the word and run as they stand.
    for (std::string args : refused) {
        size_t at = args.find("LEAGUE");
        if (at != std::string::npos)
            args.replace(at, 6, LEAGUE);
        Tool_Run_Result run = Run_Tool(args);
        EXPECT_NE(run.status, 0) << args;
        EXPECT_EQ(run.output, "") << args;
    }
    // A folder or a device where the template should be is no template: a message, no abort.
    std::filesystem::create_directory("folder.template");
    for (const char* path : {"folder.template", "/dev/null"}) {
        Tool_Run_Result run = Run_Tool_For_Errors("expand-template " + LEAGUE + " --template " + path + " --out o.htm");
        EXPECT_EQ(run.status, 1) << path;
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with these words. What follows the bracket is left open.
        EXPECT_EQ(run.output.rfind(std::string("reviz-tool: could not read ") + path + " (", 0), 0u) << run.output;
    }
}

TEST(TemplateCommands, PageValuesDesignAndDate) {
    Scoped_Work_Dir dir;
    // Year appears twice to show which value wins: the plain tag takes the page's SEASON=1 and
    // gives 2018, while the tag with its own SEASON=0 gives 2019.
    Write_Whole_File("t.template", "<brx:var LinkToCSS[TYPE=1]>|<brx:var Date>|<brx:var Year>|<brx:var Year[SEASON=0]>"
                                   "|<brx:var TeamFullName>|<p>");
    Tool_Run_Result run = Run_Tool("expand-template " + LEAGUE +
                                   " --template t.template --out o.htm --page SEASON=1 --page TEAM=0 --design blue.css"
                                   " --date 2026-03-05");
    ASSERT_EQ(run.status, 0);
    std::string page = Read_Whole_File("o.htm");
    EXPECT_EQ(page, "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"..\\Images\\blue.css\">|March 5, 2026|2018|2019|"
                    "Arizona Cardinals|<p>");
    // The five brx tags and the plain <p> make the 6, so ordinary markup is counted too, though it
    // passes through unchanged.
    EXPECT_EQ(run.output, "bytes: " + std::to_string(page.size()) + "\ntags: 6\n");
}

TEST(TemplateCommands, EveryGameOfAPlayedSeason) {
    Scoped_Work_Dir dir;
    ASSERT_EQ(Run_Tool("play-season " + LEAGUE + " --seed 2019 --out season.brx").status, 0);
    // One template naming every game record: a marker, then the game's plays.
    std::string text;
    // Unplayed records get a marker as well, so the section of game g can be ended at the marker
    // of g + 1 without asking whether that game took place.
    for (int g = 0; g < NUMBER_OF_GAME_RECORDS; ++g)
        text += "@" + std::to_string(g) + "@<brx:table tGamePlays[GAME=" + std::to_string(g) +
                "]><brx:var QuarterBegin>|<brx:var PlayTime>|<brx:var PlayTD>\n</brx:table>";
    Write_Whole_File("game.template", text);
    Tool_Run_Result run = Run_Tool("expand-template season.brx --template game.template --out games.htm");
    ASSERT_EQ(run.status, 0);
    std::string page = Read_Whole_File("games.htm");
    // From here on Universe holds the season that the page was made from, which the loops below
    // compare it with.
    ASSERT_EQ(Load_Game("season.brx"), 1);

    const std::regex score_row("<<< .*  (\\d+) - (\\d+)  .* >>>");
    int games = 0, regulation = 0;
    for (int g = 0; g < NUMBER_OF_GAME_RECORDS; ++g) {
        const GAME_STRUCTURE& game = Universe.games[g];
        if (!Is_Game_Played(&game))
            continue;
        ++games;
        std::string marker = "@" + std::to_string(g) + "@";
        // The @ on both sides keeps the numbers apart: "@1@" is not found inside "@12@" or "@21@".
        size_t from = page.find(marker) + marker.size();
        // The last record has no marker after it, so its section runs to the end of the page.
        size_t to = page.find("@" + std::to_string(g + 1) + "@", from);
        std::string section = page.substr(from, to == std::string::npos ? std::string::npos : to - from);
        std::vector<std::string> lines;
        // Each row ends in a newline; text after the last one is not taken as a row.
        for (size_t at = 0, end; (end = section.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(section.substr(at, end - at));
        // The loop below indexes the rows by play number, so a count that differs has to stop the
        // test.
        ASSERT_EQ(static_cast<int>(lines.size()), game.play_count) << "game " << g;

        std::vector<std::string> periods;
        std::string last_score;
        bool overtime = false;
        int untried[2] = {0, 0};  // regulation touchdowns without a conversion play after them
        for (int k = 0; k < game.play_count; ++k) {
            const GAME_PLAY& play = game.plays[k];
            // The heading stands only on the first play of a period and is empty on the others, so
            // the headings collected are the periods in order.
            std::string quarter = lines[k].substr(0, lines[k].find('|'));
            if (!quarter.empty())
                periods.push_back(quarter);
            // Later scoring rows replace earlier ones, which leaves the final running score.
            if (lines[k].find("<<<") != std::string::npos)
                last_score = lines[k];
            overtime = overtime || play.clock > 3600;
            int down = static_cast<int>(play.result_word & 0xFF);
            // A conversion at the end of a half or of regulation belongs to the period it ends.
            if (play.clock > 3600 || (play.clock == 3600 && down != CONVERSION_ATTEMPT))
                continue;
            // The record counts seconds played and the page shows seconds left in the quarter: 905
            // leaves 900 - 5 = 895, printed as 14:55.
            int left = 900 - play.clock % 900;
            // A conversion at exactly 1800 has a remainder of 0 and would read 15:00 of the next
            // quarter. It belongs to the one just ended, so 0:00 is expected.
            if (down == CONVERSION_ATTEMPT && left == 900)
                left = 0;
            char clock[16];
            std::snprintf(clock, sizeof clock, "%d:%02d", left / 60, left % 60);
            std::string time = lines[k].substr(lines[k].find('|') + 1);
            EXPECT_EQ(time.substr(0, time.find('|')), clock) << "game " << g << " play " << k;
            // Only the very next play can be the conversion of a touchdown, and the last play of a
            // game has none after it.
            bool converted = k + 1 < game.play_count && (game.plays[k + 1].result_word & 0xFF) == CONVERSION_ATTEMPT;
            if (Is_Touchdown(Get_Play_Result(play.result_word)) && !converted)
                ++untried[Touchdown_Side(play)];
        }
        ASSERT_GE(periods.size(), 4u) << "game " << g;
        EXPECT_EQ(std::vector<std::string>(periods.begin(), periods.begin() + 4),
                  (std::vector<std::string>{"First quarter", "Second quarter", "Third quarter", "Fourth quarter"}))
            << "game " << g;
        for (size_t i = 4; i < periods.size(); ++i)
            EXPECT_EQ(periods[i], "Overtime") << "game " << g;
        // Only a game played on past regulation heads an overtime (a try at 3,600 s does not).
        bool played_on = false;
        for (int k = 0; k < game.play_count; ++k)
            played_on = played_on || (game.plays[k].clock >= 3600 &&
                                      (game.plays[k].result_word & 0xFF) != CONVERSION_ATTEMPT);
        EXPECT_EQ(periods.size() > 4, played_on) << "game " << g;
        // The untried touchdowns were counted for regulation only, so the score of a game with
        // overtime plays is not compared.
        if (overtime)
            continue;
        ++regulation;
        std::smatch m;
        int visitor = 0, home = 0;
        if (std::regex_search(last_score, m, score_row)) {
            visitor = std::stoi(m[1]);
            home = std::stoi(m[2]);
        }
        // The scoring rows leave out the six points of a touchdown that no conversion follows,
        // while the record has them. A side with 24 points and one such touchdown shows 18.
        // Without any scoring row both sides are expected at 0.
        EXPECT_EQ(visitor, game.score[0] - 6 * untried[0]) << "game " << g;
        EXPECT_EQ(home, game.score[1] - 6 * untried[1]) << "game " << g;
    }
    EXPECT_EQ(games, 267);
    // Keeps the score check from passing merely because too many games were skipped.
    EXPECT_GT(regulation, 200);
}
