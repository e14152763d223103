// Commentary variables: expansion order and its guard against names that read like
// variables, the field-position, countdown, location and score phrases.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/commentary_variables.h"
#include "engine/default_playbooks.h"
#include "engine/game_driver.h"
#include "engine/playbooks.h"
#include "league/player_names.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "tests/support/test_players.h"

namespace {
constexpr int VISITOR = 0;
constexpr int HOME = 1;
constexpr int PASS_PLAY = 20;     // default playbook "Pro 262 Hover": routes 14, 39, 2, 6, 2
constexpr int RUN_PLAY = 0;       // "Pro 21 Dive", hole 1
constexpr int REVERSE_PLAY = 52;  // "Pro 48 End Around"
constexpr int QUICK_OUT_PLAY = 24;  // "Gun 101 Play Action": receiver 1 runs route 1, "Quick Out"

// The visitor has the ball: 11 QB, 12 RB, 13 WR, 14 TE on the field in slots 0..3;
// the home side's 21 LB and 22 CB defend.
GAME_STRUCTURE Set_Up_Game() {
    Set_Up_Player_League(2);
    Set_Team_String("Ridgeport", VISITOR, TEAM_LOCATION);
    Set_Team_String("Herons", VISITOR, TEAM_NICKNAME);
    Set_Team_String("Saltmarsh", HOME, TEAM_LOCATION);
    Set_Team_String("Otters", HOME, TEAM_NICKNAME);
    Put_Player(VISITOR, 0, 11, POS_QB);
    Put_Player(VISITOR, 1, 12, POS_RB);
    Put_Player(VISITOR, 2, 13, POS_WR);
    Put_Player(VISITOR, 3, 14, POS_TE);
    Put_Player(HOME, 0, 21, POS_LB);
    Put_Player(HOME, 1, 22, POS_CB);
    Reset_Team_Playbooks(VISITOR);
    GAME_STRUCTURE game{};
    game.visitor = VISITOR;
    game.home = HOME;
    game.offense = VISITOR;
    std::memset(game.on_field, NO_PLAYER, sizeof game.on_field);
    for (int k = 0; k < 4; ++k)
        game.on_field[0][k] = static_cast<INDEX>(k);
    game.on_field[1][0] = 0;
    game.on_field[1][1] = 1;
    game.to_goal = 50;
    game.current_play.offensive_play = PASS_PLAY;
    game.current_play.result_word = With_Play_Result(0, NO_RESULT);
    for (GAME_EVENT& event : game.current_play.events)
        event.type = 255;
    return game;
}

void Set_Snap(GAME_STRUCTURE& game, int down, int to_go, int to_goal) {
    uint32_t word = game.current_play.result_word & ~0xFFFFFFu;
    word |= static_cast<uint32_t>(down & 0xFF) | static_cast<uint32_t>(to_go & 0xFF) << 8 |
            static_cast<uint32_t>(to_goal & 0xFF) << 16;
    game.current_play.result_word = word;
}

void Set_Event(GAME_STRUCTURE& game, int type, int variant, int num1, int num2, int num3, int p1, int p2) {
    GAME_EVENT& e = game.current_play.events[0];
    e.type = static_cast<uint8_t>(type);
    e.variant = static_cast<uint8_t>(variant);
    e.number1 = static_cast<int8_t>(num1);
    e.number2 = static_cast<uint8_t>(num2);
    e.number3 = static_cast<uint8_t>(num3);
    e.player1 = p1;
    e.player2 = p2;
}

std::string Expand(GAME_STRUCTURE& game, const char* text_template) {
    char text[PBP_TEXT_SIZE];
    safe_strncpy(text, text_template, PBP_TEXT_SIZE);
    Expand_PBP_Variables(&game, 0, text);
    return text;
}

std::string Variable(GAME_STRUCTURE& game, int variable) {
    char out[PBP_TEXT_SIZE];
    EXPECT_EQ(Get_PBP_Variable_Text(&game, 0, variable, out), 1) << variable;
    return out;
}

constexpr int VAR_YARDLINE = 13;
constexpr int VAR_LOCATION = 14;
constexpr int VAR_YARDSTOGO = 17;
constexpr int VAR_LONGRUN = 18;
}  // namespace

TEST(CommentaryVariables, ExpansionOfNamesTeamsAndFailures) {
    GAME_STRUCTURE game = Set_Up_Game();
    game.score[0] = 17;
    game.score[1] = 10;
    Set_Snap(game, 2, 4, 30);
    struct Case {
        int type, p1, p2, num2;
        const char* text_template;
        const char* expected;
    } cases[] = {
        {22, 21, 0, 0, "$PLAYER0 picks it off!", "L21 picks it off!"},
        {36, 0, 21, 0, "$PLAYER1 sacks $QB.", "L21 sacks L11."},
        {46, 13, 0, 0, "$FULLNAME0 is slow getting up.", "F13 L13 is slow getting up."},
        {34, 13, 0, 0, "Touchdown $CITY0! The $TEAM0 lead.", "Touchdown Ridgeport! The Herons lead."},
        {41, 0, 0, HOME, "Flag on $CITY0.", "Flag on Saltmarsh."},
        {17, 12, 22, 0, "$PLAYER1 of $CITY1 misses him.", "L22 of Saltmarsh misses him."},
        // The defense named by a player's own team, or by the side without the ball.
        {25, 22, 0, 0, "The $DEFENSIVETEAM bite.", "The Otters bite."},
        {25, 0, 0, 0, "The $DEFENSIVETEAM bite, $OFFENSIVECITY scores.", "The Otters bite, Ridgeport scores."},
        {0, 0, 0, 0, "$DOWN and $TOGO, $YARDSTOGO in the $QUARTER.", "Third and four, four yards in the first."},
        {52, 0, 0, 0, "$WINNERCITY ($WINNERTEAM) leads $WINNERSCORE, by $DIFFERENCE.",
         "Ridgeport (Herons) leads seventeen, by seven."},
        // A name the event cannot supply ends the line.
        {22, 0, 0, 0, "$PLAYER0 picks it off!", "..."},
        {22, 999, 0, 0, "$PLAYER0 picks it off!", "..."},
        {16, -1, 12, 0, "$PLAYER0 hits $PLAYER1.", "Hit hard."},
        {41, 0, 0, 77, "Flag on $CITY0.", "..."},
        {0, 0, 0, 0, "no variables here", "No variables here"},
    };
    for (const Case& c : cases) {
        Set_Event(game, c.type, 0, 0, c.num2, 0, c.p1, c.p2);
        EXPECT_EQ(Expand(game, c.text_template), c.expected) << c.text_template;
    }
    char out[PBP_TEXT_SIZE];
    EXPECT_EQ(Get_PBP_Variable_Text(&game, 0, NUMBER_OF_PBP_VARIABLES, out), 1);
    EXPECT_STREQ(out, "<ERROR>");
}

// A missed field goal gives the ball to the other side before the kick's lines are written
// (the visitor kicked; the home side now holds the ball): the lines still name the kickers.
TEST(CommentaryVariables, AMissedFieldGoalsLinesNameTheKickingSide) {
    struct Case {
        const char* what;
        int result, type, holder;
        const char* expected;
    } cases[] = {
        {"made, the ball still the kickers'", RESULT_FIELD_GOAL_GOOD, 42, VISITOR, "Ridgeport kicks; Saltmarsh defends."},
        {"missed, the ball handed over", RESULT_FIELD_GOAL_MISSED, 42, HOME, "Ridgeport kicks; Saltmarsh defends."},
        {"missed, the result's line too", RESULT_FIELD_GOAL_MISSED, 45, HOME, "Ridgeport kicks; Saltmarsh defends."},
        {"the next snap after the miss", RESULT_FIELD_GOAL_MISSED, 0, HOME, "Saltmarsh kicks; Ridgeport defends."},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE game = Set_Up_Game();
        game.offense = static_cast<TNUM>(c.holder);
        game.current_play.result_word = With_Play_Result(game.current_play.result_word, c.result);
        Set_Event(game, c.type, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(Expand(game, "$OFFENSIVECITY kicks; $DEFENSIVECITY defends."), c.expected) << c.what;
    }
}

TEST(CommentaryVariables, InsertedTextIsNeverSearchedAgain) {
    GAME_STRUCTURE game = Set_Up_Game();
    Set_Player_Last_Name(VISITOR, 0, "X$QB");  // the quarterback's own name holds his variable
    Set_Event(game, 2, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Expand(game, "$QB drops back."), "X$QB drops back.");
    Set_Player_Last_Name(VISITOR, 0, "L11");
    Set_Player_Last_Name(VISITOR, 2, "$QB$QB");
    Set_Event(game, 11, 0, 0, 0, 0, 13, 11);
    EXPECT_EQ(Expand(game, "Pass to $PLAYER0 from $QB."), "Pass to $QB$QB from L11.");
    Set_Player_Last_Name(HOME, 0, "$PLAYER1");
    Set_Event(game, 19, 0, 0, 0, 0, 21, 12);
    EXPECT_EQ(Expand(game, "$PLAYER0 stiff arms $PLAYER1."), "$PLAYER1 stiff arms L12.");
}

TEST(CommentaryVariables, VariablesFilledInTableOrderFirstPlaceFirst) {
    // The first pass location of the play that reaches the end zone gets the corner: the
    // two $LOCATIONs are filled from the left, though $PLAYER0 between them comes first.
    GAME_STRUCTURE game = Set_Up_Game();
    game.to_goal = 3;
    game.current_play.offensive_play = QUICK_OUT_PLAY;
    Set_Event(game, 11, 0, 10, 0, 0, 13, 11);
    Reset_End_Zone_Phrases();
    EXPECT_EQ(Expand(game, "$LOCATION, then $PLAYER0 $LOCATION"), "In the corner, then L13 in the end zone");
    // A line that fails on $PLAYER1 never reaches $LOCATION, so the corner is still unused.
    Reset_End_Zone_Phrases();
    Set_Event(game, 11, 0, 10, 0, 0, 13, 0);
    EXPECT_EQ(Expand(game, "$PLAYER1 $LOCATION"), "...");
    Set_Event(game, 11, 0, 10, 0, 0, 13, 11);
    EXPECT_EQ(Expand(game, "$LOCATION"), "In the corner");
}

TEST(CommentaryVariables, TextStopsAtTheBufferLength) {
    GAME_STRUCTURE game = Set_Up_Game();
    Set_Player_Last_Name(VISITOR, 0, "Featherstonehaughs");
    Set_Event(game, 1, 0, 0, 0, 0, 11, 0);
    std::string many;
    for (int n = 0; n < 600; ++n)
        many += "$QB ";
    std::string text = Expand(game, many.c_str());
    ASSERT_EQ(text.size(), static_cast<size_t>(PBP_TEXT_SIZE - 1));
    EXPECT_EQ(text.substr(0, 38), "Featherstonehaughs Featherstonehaughs ");
}

TEST(CommentaryVariables, FirstVariableInTableOrder) {
    int offset = -1;
    EXPECT_EQ(Find_PBP_Variable("$QB throws to $PLAYER0", &offset), 0);
    EXPECT_EQ(offset, 14);
    EXPECT_EQ(Find_PBP_Variable("$YARDSTOGO", &offset), 17);  // not read as $TOGO
    EXPECT_EQ(Find_PBP_Variable("nothing", &offset), -1);
}

TEST(CommentaryVariables, YardLinePhrases) {
    GAME_STRUCTURE game = Set_Up_Game();
    struct Case {
        int snap_down, to_goal, num1, p1, variant, result;
        bool turnover;
        const char* expected;
    } cases[] = {
        {0, 50, 0, 3, 0, NO_RESULT, false, "at midfield"},
        {0, 50, 0, 4, 0, NO_RESULT, false, "on the 50-yard line"},
        {0, 50, 0, 5, 0, NO_RESULT, false, "at the 50"},
        {0, 50, 0, -1, 0, NO_RESULT, false, "at midfield"},  // no player: the first wording
        {0, 10, 12, 1, 0, NO_RESULT, false, "in the end zone"},
        {0, 49, 0, 8, 0, NO_RESULT, false, "near midfield"},
        {0, 49, 0, 5, 0, NO_RESULT, false, "on the Saltmarsh 49-yard line"},
        {0, 45, 0, 16, 7, NO_RESULT, false, "near the Otters 45-yard line"},
        {0, 33, 0, 3, 0, NO_RESULT, false, "at the Saltmarsh 33-yard line"},
        {0, 33, 0, 1, 0, NO_RESULT, false, "at the Otters 33-yard line"},
        {0, 33, 0, 2, 0, NO_RESULT, false, "on the Otters 33-yard line"},
        {0, 33, 0, 2, 0, RESULT_KICKOFF_RETURNED, false, "on the 33-yard line"},
        {0, 1, 0, 5, 0, NO_RESULT, false, "near the end zone"},
        {0, 14, 0, 12, 3, NO_RESULT, false, "near the 15-yard line"},
        {0, 14, 0, 6, 0, NO_RESULT, false, "on the 14-yard line"},
        {0, 14, 0, 4, 0, NO_RESULT, false, "at the 14-yard line"},
        {0, 99, 0, 10, 0, NO_RESULT, false, "near the end zone"},
        {0, 86, 0, 4, 0, NO_RESULT, false, "at the 14-yard line"},
        {0, 70, 0, 5, 0, NO_RESULT, false, "on the 30-yard line"},
        {0, 69, 0, 7, 0, NO_RESULT, false, "near the 30-yard line"},
        {0, 63, 0, 4, 0, NO_RESULT, false, "on the 37-yard line"},
        {0, 63, 0, 1, 0, NO_RESULT, false, "at the 37-yard line"},
        // After a turnover or on a kickoff the ball is seen from the other side.
        {0, 70, 0, 5, 0, NO_RESULT, true, "on the Saltmarsh 30-yard line"},
        {8, 65, 60, 4, 0, RESULT_KICKOFF_RETURNED, false, "at the 5-yard line"},
    };
    for (const Case& c : cases) {
        Set_Snap(game, c.snap_down, 10, c.to_goal);
        game.current_play.result_word = With_Play_Result(game.current_play.result_word, c.result);
        game.situation = c.turnover ? SITUATION_TURNOVER : 0;
        Set_Event(game, 21, c.variant, c.num1, 0, 0, c.p1, 0);
        EXPECT_EQ(Variable(game, VAR_YARDLINE), c.expected)
            << "to goal " << c.to_goal << " num1 " << c.num1 << " p1 " << c.p1 << " variant " << c.variant;
    }
}

TEST(CommentaryVariables, LongRunCountdownAndDistanceWords) {
    GAME_STRUCTURE game = Set_Up_Game();
    struct Case {
        int to_goal, length;
        const char* expected;
    } runs[] = {
        {62, 30, "to the 40 ... 45 ... 50 ... 45 ... 40 ... 35"},
        {62, 4, "to the 40"},
        {30, 12, "to the 30 ... 25 ... 20"},
    };
    for (const Case& c : runs) {
        Set_Snap(game, 0, 10, c.to_goal);
        Set_Event(game, 28, 0, 0, c.length, 0, 12, 0);
        EXPECT_EQ(Variable(game, VAR_LONGRUN), c.expected) << c.to_goal << "/" << c.length;
    }
    struct Distance {
        int to_go;
        const char* expected;
    } distances[] = {{1, "one yard"}, {0, "zero yard"}, {7, "seven yards"}};
    for (const Distance& d : distances) {
        Set_Snap(game, 1, d.to_go, 40);
        EXPECT_EQ(Variable(game, VAR_YARDSTOGO), d.expected) << d.to_go;
    }
    game.score[0] = game.score[1] = 14;
    Set_Event(game, 52, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Expand(game, "[$WINNERTEAM][$WINNERCITY] $WINNERSCORE $DIFFERENCE"), "[][] fourteen zero");
    // The end-of-period line is said before a touchdown's or a safety's points reach the
    // scores and after a field goal's: it names the leader the play leaves, a defender's
    // return touchdown as well, and counts a kick's points once.
    struct Last_Play {
        int visitor_score, home_had_ball, result;
        const char* expected;
    } last_plays[] = {
        {17, 0, 15, "[Herons][Ridgeport] seventeen three"},  // the visitor's field goal, on the board
        {14, 0, 14, "[Otters][Saltmarsh] twenty six"},       // the home side's return touchdown
        {14, 1, 8, "[Herons][Ridgeport] sixteen two"},       // a safety against the home side
    };
    for (const Last_Play& p : last_plays) {
        game.score[0] = p.visitor_score;
        game.current_play.result_word = With_Play_Result(p.home_had_ball ? 1u << 24 : 0u, p.result);
        EXPECT_EQ(Expand(game, "[$WINNERTEAM][$WINNERCITY] $WINNERSCORE $DIFFERENCE"), p.expected) << p.result;
    }
}

TEST(CommentaryVariables, LocationOfRunsPassesAndReverses) {
    // On the field: slot 1 L12 (the pass play's route 14, "Over"), slot 2 L13 (route 39,
    // "Pass Block"), slot 3 L14 (route 2, "Slant"); the run play goes through hole 1.
    GAME_STRUCTURE game = Set_Up_Game();
    game.to_goal = 60;
    struct Case {
        int call, p1, num1, variant;
        const char* expected;
    } cases[] = {
        {RUN_PLAY, 12, 0, 0, "inside"},          // selector 12 mod 10: the hole's third wording
        {RUN_PLAY, 12, 0, 1, "up the middle"},   // 12 mod 11
        {REVERSE_PLAY, 12, 0, 0, "around the outside"},
        {PASS_PLAY, 14, 6, 0, "over the middle"},
        {PASS_PLAY, 14, 25, 0, "over the middle"},  // the depth is held to the route's 4..9
        {PASS_PLAY, 12, 0, 0, "over the middle"},   // held to 3..8
        {PASS_PLAY, 13, 3, 0, "underneath"},
        {PASS_PLAY, 11, 3, 0, "downfield"},  // the quarterback runs no route
        {PASS_PLAY, 22, 3, 0, "downfield"},  // a defender runs none of the offense's routes
        {PASS_PLAY, 0, 3, 0, "downfield"},
        {HARD_CODED_PUNT_PLAY, 7, 0, 0, "outside"},  // neither: hole 7 mod 9, wording 7 mod 2
    };
    for (const Case& c : cases) {
        game.current_play.offensive_play = static_cast<int8_t>(c.call);
        Set_Event(game, 11, c.variant, c.num1, 0, 0, c.p1, 0);
        EXPECT_EQ(Variable(game, VAR_LOCATION), c.expected) << c.call << " p1 " << c.p1 << " num1 " << c.num1;
    }
}

TEST(CommentaryVariables, PassLocationsAndTheEndZoneCorner) {
    GAME_STRUCTURE game = Set_Up_Game();
    game.to_goal = 50;
    struct Case {
        int route, depth;
        const char* expected;
    } cases[] = {
        {4, -3, "underneath"},  {1, 0, "in the flat"},          {4, 1, "over the middle"},
        {1, 10, "out wide"},    {4, 15, "downfield"},           {1, 20, "near the sideline"},
        {4, 45, "deep downfield"}, {9, 45, "down the sideline"}, {54, 5, "over the middle"},
    };
    char out[PBP_TEXT_SIZE];
    for (const Case& c : cases) {
        Get_Pass_Location_Phrase(&game, c.route, c.depth, out);
        EXPECT_STREQ(out, c.expected) << c.route << "/" << c.depth;
    }
    game.to_goal = 10;
    Reset_End_Zone_Phrases();
    Get_Pass_Location_Phrase(&game, 1, 15, out);
    EXPECT_STREQ(out, "in the corner");
    Get_Pass_Location_Phrase(&game, 1, 15, out);
    EXPECT_STREQ(out, "in the end zone");
    Reset_End_Zone_Phrases();
    Get_Pass_Location_Phrase(&game, 4, 15, out);  // an inside route uses up the corner
    EXPECT_STREQ(out, "in the end zone");
    Get_Pass_Location_Phrase(&game, 1, 15, out);
    EXPECT_STREQ(out, "in the end zone");
}

TEST(CommentaryVariables, OutsideRoutesAndRunDirections) {
    struct Route {
        int route, outside;
    } routes[] = {{1, 1}, {4, 0}, {9, 1}, {12, 1}, {33, 0}, {10, 0}, {27, 1}, {54, 0}, {-1, 0}, {99, 0}};
    for (const Route& r : routes)
        EXPECT_EQ(Is_Outside_Route(r.route), r.outside) << r.route;
    struct Direction {
        int hole, variant;
        const char* expected;
    } directions[] = {{0, 2, "inside"},    {3, 2, "to the left side"}, {4, 4, "to the right side"},
                      {9, 2, "around the left side"}, {8, -1, "to the right"}, {10, 0, ""}, {-1, 0, ""}};
    char out[PBP_TEXT_SIZE];
    for (const Direction& d : directions) {
        Get_Run_Direction_Phrase(d.hole, out, d.variant);
        EXPECT_STREQ(out, d.expected) << d.hole << "/" << d.variant;
    }
}

TEST(CommentaryVariables, QuarterbackAndBallCarrierNames) {
    GAME_STRUCTURE game = Set_Up_Game();
    constexpr int VAR_QB = 11;
    constexpr int VAR_RB = 12;
    game.current_play.offensive_play = RUN_PLAY;  // carrier field 2: formation slot 1
    Set_Event(game, 23, 0, 0, 0, 0, 11, 12);
    EXPECT_EQ(Variable(game, VAR_QB), "L11");
    EXPECT_EQ(Variable(game, VAR_RB), "L12");
    // After a kickoff the receiving side holds the ball; after a punt the other side's
    // slot 0 is the returner.
    game.current_play.result_word = With_Play_Result(game.current_play.result_word, RESULT_KICKOFF_RETURNED);
    EXPECT_EQ(Variable(game, VAR_RB), "L11");
    game.current_play.result_word = With_Play_Result(game.current_play.result_word, RESULT_PUNT_RETURNED);
    EXPECT_EQ(Variable(game, VAR_RB), "L21");
    game.on_field[0][0] = NO_PLAYER;
    EXPECT_EQ(Variable(game, VAR_QB), "");
}
