// Play texts: the summary sentence of every result, the clock text in and out of
// overtime, and the down and ball-position columns.
#include <gtest/gtest.h>

#include <string>

#include "engine/game_driver.h"
#include "engine/play_texts.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/standings.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
// These serve both as team numbers in the league and as side indexes in the game record, which
// works because the league set up here has just teams 0 and 1.
constexpr int VISITOR = 0;
constexpr int HOME = 1;

// Players 11 and 21 are the only ones put on the teams, and the sentences show them as L11 and
// L21. Tests that need an absent player use another number or -1.
GAME_STRUCTURE Set_Up_Game() {
    Set_Up_Player_League(2);
    Set_Team_String("Ridgeport", VISITOR, TEAM_LOCATION);
    Set_Team_String("Herons", VISITOR, TEAM_NICKNAME);
    Set_Team_String("RIH", VISITOR, TEAM_ABBREVIATION);
    Set_Team_String("Saltmarsh", HOME, TEAM_LOCATION);
    Set_Team_String("Otters", HOME, TEAM_NICKNAME);
    // Two letters on purpose: the yard-line column pads the abbreviation to three, which the other
    // team's RIH could not show.
    Set_Team_String("SA", HOME, TEAM_ABBREVIATION);
    Put_Player(VISITOR, 0, 11, POS_QB);
    Put_Player(HOME, 0, 21, POS_LB);
    // Clock texts compare the game's week with this value, so week 17 gets playoff overtime and
    // week 3 the regular-season length.
    Set_Season_Calendar_Value(0, 17);  // the first playoff week
    GAME_STRUCTURE game{};
    game.visitor = VISITOR;
    game.home = HOME;
    game.offense = VISITOR;
    return game;
}

// Builds a one-play record and returns its sentence. Possession at the time of the play travels in
// bit 24 of the result word, apart from game.offense, so a test can make the two disagree.
std::string Sentence(const GAME_STRUCTURE& game, int home_had_ball, int result, int p1, int p2, int y, int y2) {
    GAME_PLAY play{};
    play.player1 = p1;
    play.player2 = p2;
    // Yards are stored in eight signed bits, so a row can go no further than -128 to 127.
    play.yards1 = static_cast<int8_t>(y);
    play.yards2 = static_cast<int8_t>(y2);
    play.result_word = With_Play_Result(home_had_ball ? 1u << 24 : 0u, result);
    char out[TEXT_BUFFER_SIZE];
    Write_Play_Summary_Sentence(&game, &play, out);
    return out;
}
}  // namespace

TEST(PlayTexts, SentenceOfEachResult) {
    GAME_STRUCTURE game = Set_Up_Game();
    // The home team holds the ball in the game while most rows say the visitor had it during the
    // play. Only a sentence that reads game.offense, such as the onside kick's, then names the
    // Otters.
    game.offense = HOME;
    struct Case {
        // The roles of p1 and p2 depend on the result: a completed pass has the receiver first and
        // the passer second, a sack has the quarterback first. y2 changes meaning too: return
        // yards on a punt, where 0 means a fair catch, the kind of foul on a penalty, and the
        // yards left to the goal on a kickoff return, so that 70 reads as "his 30" and 30 as
        // "opponent's 30!".
        int home_had_ball, result, p1, p2, y, y2;
        const char* sentence;
    } cases[] = {
        {0, 0, 11, 11, 0, 0, "L11 incomplete to L11"},
        {0, 1, 21, 11, 14, 0, "L11 14-yard pass to L21"},
        {0, 2, 21, 11, 0, 0, "Pass to L11 intercepted by L21"},
        {0, 3, 11, 21, -7, 0, "L11 sacked by L21 for 7-yard loss"},
        {0, 4, 21, 11, 0, 0, "Pass to L11 knocked down by L21"},
        {0, 5, 21, 11, 0, 0, "L11 fumble recovered by L21"},
        {0, 6, 21, 11, 33, 0, "L11 33-yard TD pass to L21"},
        {0, 7, 21, 11, 0, 0, "L21 returns interception for a TD!"},
        {0, 8, 11, 21, 0, 0, "L11 tackled by L21 for a safety"},
        {0, 9, 11, -1, -3, 0, "L11 rushes left for a 3-yard loss"},
        {0, 10, 11, -1, 0, 0, "L11 rushes up the middle for no gain"},
        {0, 11, 11, -1, 1, 0, "L11 rushes right for 1 yard"},
        {0, 11, 11, -1, 12, 0, "L11 rushes right for 12 yards"},
        {0, 12, 11, -1, 4, 0, "L11 4-yard TD run!"},
        {0, 13, 21, 11, 0, 0, "L11 fumble recovered by L21"},
        {0, 14, 21, 11, 0, 0, "L11 fumble recovered by L21 for TD"},
        {0, 15, 11, -1, 45, 0, "L11 kicks 45-yard FG"},
        {0, 16, 11, -1, 52, 0, "L11 misses 52-yard FG"},
        {0, 17, 21, -1, 44, 9, "44-yard punt returned 9 yards by L21"},
        {0, 17, 21, -1, 44, 0, "44-yard punt - Fair catch by L21"},
        {0, 18, -1, -1, 50, 0, "Punt went into endzone for a touchback"},
        {0, 19, 21, -1, 70, 0, "Punt returned by L21 for a TD!"},
        {0, 20, 21, 11, 0, 0, "L21 fumbles punt - L11 recovers"},
        {0, 21, 21, -1, 40, 30, "L21 returns kickoff to opponent's 30!"},
        {0, 21, 21, -1, 25, 70, "L21 returns kickoff 25 yards to his 30"},
        {0, 22, -1, -1, 0, 0, "Kickoff downed in endzone for a touchback"},
        {0, 23, 21, -1, 0, 0, "L21 returned kickoff for a TD!"},
        {0, 24, 21, 11, 0, 0, "Kickoff return fumbled by L21 -- L11 recovers"},
        // Onside kicks name the team holding the ball when the sentence is written.
        {0, 25, -1, -1, 0, 0, "Onside kick recovered by Otters!"},
        {0, 26, -1, -1, 0, 0, "Onside kick recovered by Otters"},
        {0, 27, 11, -1, 0, 0, "L11 kicked the extra point"},
        {0, 28, 11, -1, 0, 0, "L11 missed the extra point"},
        {0, 29, 11, -1, 0, 0, "2-pt conversion successful (L11)"},
        {0, 30, 11, -1, 0, 0, "2-pt conversion failed (L11)"},
        {0, 31, 11, -1, 5, 8, "False Start (L11): 5 yards"},
        {0, 31, 11, -1, 15, 5, "Unnecessary Roughness (L11): 15 yards"},
        {0, 31, 11, -1, 15, 15, "Unnecessary Roughness (L11): 15 yards"},
        {0, 32, 11, -1, 0, 0, "UNHANDLED nResult (32) in PLAY"},
        // Missing players are told as the city of the side with the ball...
        {1, 12, -1, -1, 2, 0, "Saltmarsh 2-yard TD run!"},
        {0, 1, 0, 99, 8, 0, "Ridgeport 8-yard pass to Ridgeport"},
        // ...or, for a safety, of the side that scored it.
        {0, 8, -1, -1, 0, 0, "Saltmarsh tackled by Saltmarsh for a safety"},
        {1, 8, -1, 0, 0, 0, "Ridgeport tackled by Ridgeport for a safety"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sentence(game, c.home_had_ball, c.result, c.p1, c.p2, c.y, c.y2), c.sentence) << c.sentence;
}

// A player who has left the league since the game (retired, or his club erased after the
// final) is named by the side whose lineup held him, never by the side with the ball: the
// defender, the returner and the defence's foul stay the defence's, and a club erased since
// has no name to give. Players 31 (home) and 41 (visitor) are in the lineups and nowhere else.
TEST(PlayTexts, APlayerWhoHasLeftIsNamedByHisOwnSide) {
    GAME_STRUCTURE game = Set_Up_Game();
    // The first index is the side, 1 for home and 0 for the visitor, not the team number, so the
    // lineup still tells whose player this was after game.home is changed further down.
    game.player_ids[1][5] = 31;
    game.player_ids[0][7] = 41;
    // Each row is told twice, and only the home club's name may differ between the two sentences.
    // Player 11 is still in the league and keeps his own name in both; the return that ends 83
    // yards from the goal reads as "his 17", from 100 - 83.
    struct Case {
        int home_had_ball, result, p1, p2, y, y2;
        const char* sentence;
        const char* home_erased;  // the same play once the home club is erased
    } cases[] = {
        {0, 4, 31, 11, 0, 0, "Pass to L11 knocked down by Saltmarsh", "Pass to L11 knocked down by "},
        {0, 2, 31, 41, 0, 0, "Pass to Ridgeport intercepted by Saltmarsh", "Pass to Ridgeport intercepted by "},
        {0, 3, 41, 31, -6, 0, "Ridgeport sacked by Saltmarsh for 6-yard loss", "Ridgeport sacked by  for 6-yard loss"},
        {0, 5, 31, 41, 0, 0, "Ridgeport fumble recovered by Saltmarsh", "Ridgeport fumble recovered by "},
        {0, 21, 31, -1, 15, 83, "Saltmarsh returns kickoff 15 yards to his 17", " returns kickoff 15 yards to his 17"},
        {0, 17, 31, -1, 51, 4, "51-yard punt returned 4 yards by Saltmarsh", "51-yard punt returned 4 yards by "},
        {0, 31, 31, -1, 5, 1, "Illegal Contact (Saltmarsh): 5 yards", "Illegal Contact (): 5 yards"},
        {1, 8, 31, 41, 0, 0, "Saltmarsh tackled by Ridgeport for a safety", " tackled by Ridgeport for a safety"},
        // The side with the ball names its own players as before.
        {1, 9, 31, -1, 3, 0, "Saltmarsh rushes left for 3 yards", " rushes left for 3 yards"},
        {0, 1, 41, 11, 9, 0, "L11 9-yard pass to Ridgeport", "L11 9-yard pass to Ridgeport"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sentence(game, c.home_had_ball, c.result, c.p1, c.p2, c.y, c.y2), c.sentence) << c.sentence;
    // Only the club number changes and the lineups stay. Player 31 is therefore still found on the
    // home side, and the sentence leaves his place blank instead of falling back to the city of
    // the side with the ball.
    game.home = ERASED_TEAM;
    for (const Case& c : cases)
        EXPECT_EQ(Sentence(game, c.home_had_ball, c.result, c.p1, c.p2, c.y, c.y2), c.home_erased) << c.sentence;
}

TEST(PlayTexts, TeamNamesOfPseudoTeamsAndTheLeagueAverage) {
    GAME_STRUCTURE game = Set_Up_Game();
    game.visitor = -1;
    EXPECT_EQ(Sentence(game, 0, 27, -1, -1, 0, 0), "NFL Average kicked the extra point");
    game.visitor = 37;
    EXPECT_EQ(Sentence(game, 0, 27, -1, -1, 0, 0), " kicked the extra point");
    game.visitor = NO_TEAM;
    EXPECT_EQ(Sentence(game, 0, 27, -1, -1, 0, 0), " kicked the extra point");
}

// The yardage check only reports and never stops the sentence. The 110-yard field goal adds no
// line although the 120-yard pass does, so the limit depends on the result; the check also runs
// for a result that has no sentence, as the -101 row shows.
TEST(PlayTexts, OutOfRangeYardsAreLoggedAndStillTold) {
    // Created before the first sentence so that it collects the error lines that follow.
    Logged_Lines log;
    GAME_STRUCTURE game = Set_Up_Game();
    EXPECT_EQ(Sentence(game, 0, 1, 11, 11, 120, 0), "L11 120-yard pass to L11");
    EXPECT_EQ(Sentence(game, 0, 16, 11, -1, 110, 0), "L11 misses 110-yard FG");
    EXPECT_EQ(Sentence(game, 0, 40, 11, -1, -101, 0), "UNHANDLED nResult (40) in PLAY");
    std::vector<std::string> errors = log.Errors();
    // An assertion rather than an expectation, because the next lines index into the vector.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Write_Play_Summary_Sentence: pPlay->nYard1 = 120");
    EXPECT_EQ(errors[1], "Write_Play_Summary_Sentence: pPlay->nYard1 = -101");
}

// The buffer is shared by all rows, and -1 comes straight after "Unnecessary Roughness": the empty
// result proves that a kind outside 0 to 15 clears the text instead of leaving the old one.
TEST(PlayTexts, PenaltyNames) {
    char out[TEXT_BUFFER_SIZE];
    struct Case {
        int kind;
        const char* name;
    } cases[] = {{0, "Encroachment"}, {6, "Pass Interference"}, {10, "Offensive Pass Interference"},
                 {14, "Block In The Back"}, {15, "Unnecessary Roughness"}, {-1, ""}, {16, ""}};
    for (const Case& c : cases) {
        Get_Penalty_Name(c.kind, out);
        EXPECT_STREQ(out, c.name) << c.kind;
    }
}

// Elapsed time counts up from the kickoff in periods of 900 seconds, and the text shows what is
// left of the current one: 901 is one second into the second quarter, so 14:59. At 3725 overtime
// is 125 seconds old, and 600 - 125 = 475 seconds gives 7:55.
TEST(PlayTexts, ClockText) {
    GAME_STRUCTURE game = Set_Up_Game();
    Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, 10);
    struct Case {
        // The extra_point flag matters only on a period boundary, where the touchdown used up the
        // clock and the try belongs to the period just ended; at 901 it changes nothing.
        int elapsed, week, extra_point;
        const char* text;
    } cases[] = {
        {0, 3, 0, "15:00"},
        {0, 3, 1, "0:00"},      // a conversion kick lined up with the whole period left
        {901, 3, 1, "14:59"},
        {3599, 3, 0, "0:01"},
        {3600, 3, 0, "10:00"},  // regular-season overtime of ten minutes
        {3600, 3, 1, "0:00"},
        {3600, 17, 0, "15:00"}, // playoff overtime
        {3725, 3, 0, "7:55"},
    };
    for (const Case& c : cases) {
        game.elapsed = static_cast<int16_t>(c.elapsed);
        game.week = static_cast<int16_t>(c.week);
        char out[TEXT_BUFFER_SIZE];
        Get_Game_Clock_String(&game, c.extra_point, out);
        EXPECT_STREQ(out, c.text) << c.elapsed << " week " << c.week;
    }
}

// Downs count from zero, so 0 prints as "1-", and the values from 8 up stand for kicks and tries.
// "G" replaces the distance once to_go reaches to_goal, as with 7 and 7. The yard line names the
// offense's own side above 50 and shows 100 - to_goal: 80 gives RIH 20, 105 gives RIH -5. At
// exactly 50 neither team is named.
TEST(PlayTexts, DownAndYardLineColumns) {
    GAME_STRUCTURE game = Set_Up_Game();
    struct Case {
        int down, to_go, to_goal, offense;
        const char* short_down;
        const char* long_down;
        const char* yard_line;
    } cases[] = {
        {0, 7, 7, VISITOR, "1-G", "1-G", "(SA   7)"},
        {0, 10, 80, VISITOR, "1-10", "1-10", "(RIH 20)"},
        {2, 3, 50, HOME, "3-3", "3-3", "(--  50)"},
        {3, 1, 51, HOME, "4-1", "4-1", "(SA  49)"},
        {1, 4, 49, HOME, "2-4", "2-4", "(RIH 49)"},
        {8, 0, 65, HOME, "KICK", "Kickoff", "(SA  35)"},
        {9, 0, 80, VISITOR, "KICK", "Free Kick", "(RIH 20)"},
        {11, 0, 2, VISITOR, "CONV", "Conversion", "(SA   2)"},
        {10, 0, 60, VISITOR, "----", "----", "(RIH 40)"},
        // Out-of-range values a broken record may hold are printed as printf prints them.
        {0, -3, 7, VISITOR, "1--3", "1--3", "(SA   7)"},
        {0, 10, 0, VISITOR, "1-G", "1-G", "(SA   0)"},
        {1, 12, 105, VISITOR, "2-12", "2-12", "(RIH -5)"},
        {2, 100, 127, VISITOR, "3-100", "3-100", "(RIH -27)"},
    };
    for (const Case& c : cases) {
        game.situation = c.down;
        game.to_go = static_cast<int8_t>(c.to_go);
        game.to_goal = static_cast<int8_t>(c.to_goal);
        game.offense = static_cast<TNUM>(c.offense);
        char out[TEXT_BUFFER_SIZE];
        // The last argument picks the column, 0 for the short form and 1 for the long one; they
        // differ only for kickoffs, free kicks and conversions.
        Get_Down_Column(&game, out, 0);
        EXPECT_STREQ(out, c.short_down) << c.down << "/" << c.to_go;
        Get_Down_Column(&game, out, 1);
        EXPECT_STREQ(out, c.long_down) << c.down << "/" << c.to_go;
        Get_Yard_Line_Column(&game, out);
        EXPECT_STREQ(out, c.yard_line) << c.to_goal;
    }
}
