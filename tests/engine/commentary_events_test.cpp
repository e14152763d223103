// Commentary events: one draw per call whether or not anything is recorded, events only
// in a watched game that is not being fast-forwarded, the lowest free slot, the eleventh
// event dropped unless it is a score's call or the end of a period; the line that ends a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/commentary_events.h"
#include "engine/commentary_text.h"
#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/game_over.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/team.h"
#include "tests/support/planted_draws.h"
#include "tests/support/test_players.h"

namespace {
constexpr int WEEK = 2;

GAME_STRUCTURE Set_Up_Game() {
    Set_Up_Player_League(2);
    Set_Team_String("Ridgeport", 0, TEAM_LOCATION);
    Put_Player(0, 0, 11, 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, WEEK);
    EXPECT_TRUE(Schedule_Game(1, 0, WEEK, 0));
    GAME_STRUCTURE game{};
    game.visitor = 0;
    game.home = 1;
    game.offense = 0;
    game.current_play.result_word = With_Play_Result(0, NO_RESULT);
    for (GAME_EVENT& event : game.current_play.events)
        event.type = FREE_PBP_EVENT;
    return game;
}

int Draws_Taken() {
    RANDOM_STATE state;
    Get_Random_State(&state);
    return state.index;
}

int Events_Recorded(const GAME_STRUCTURE& game) {
    int n = 0;
    for (const GAME_EVENT& event : game.current_play.events)
        n += event.type != FREE_PBP_EVENT;
    return n;
}
}  // namespace

TEST(CommentaryEvents, OneDrawAndNothingKeptUnlessWatched) {
    GAME_STRUCTURE game = Set_Up_Game();
    struct Case {
        const char* what;
        int running, flag, fast_forward;
    } cases[] = {
        {"no span running", 0, 1, 0},
        {"nobody watches", 1, 0, 0},
        {"watched but fast-forwarded", 1, 1, 3},
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, c.running);
        Set_Calendar_PBP_Flag(1, WEEK, c.flag);
        Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, c.fast_forward);
        Plant_Draws({});
        // Types with rules that would draw more in a watched game.
        Add_PBP_Comment(&game, 0, 0, 0, 0, 0, 0);
        Add_PBP_Comment(&game, 52, 0, 0, 0, 0, 0);
        Add_PBP_Comment(&game, 22, 0, 0, 0, 11, 0);
        EXPECT_EQ(Draws_Taken(), 3) << c.what;
        EXPECT_EQ(Events_Recorded(game), 0) << c.what;
    }
    Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, 0);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}

TEST(CommentaryEvents, WatchedEventsFillSlotsInOrderAndAreTold) {
    GAME_STRUCTURE game = Set_Up_Game();
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_Calendar_PBP_Flag(0, WEEK, 1);
    // An interception (no rule: the drawn variant, the top draw reading as 19), then a
    // kickoff returner line whose rule draws once more.
    Plant_Draws({TOP_DRAW, Draw_For(4, 20), Draw_For(3, 10)});
    Add_PBP_Comment(&game, 22, -5, 7, 9, 11, 0);
    game.current_play.offensive_play = -1;
    Add_PBP_Comment(&game, 38, 0, 0, 0, 11, 0);
    EXPECT_EQ(Draws_Taken(), 3);
    const GAME_EVENT& first = game.current_play.events[0];
    EXPECT_EQ(first.type, 22);
    EXPECT_EQ(first.variant, 19);
    EXPECT_EQ(first.number1, -5);
    EXPECT_EQ(first.number2, 7);
    EXPECT_EQ(first.number3, 9);
    EXPECT_EQ(first.player1, 11);
    EXPECT_EQ(first.player2, 0);
    std::string line = Get_PBP_Text_Line(0);
    EXPECT_NE(line.find("L11"), std::string::npos) << line;
    EXPECT_EQ(line.find('$'), std::string::npos) << line;
    EXPECT_EQ(game.current_play.events[1].type, 38);
    EXPECT_EQ(game.current_play.events[1].variant, 13);  // a kick returner: 10 + 3
    // Ten slots fill up; the eleventh event is dropped after its draw.
    for (int n = 2; n < 10; ++n)
        Add_PBP_Comment(&game, 30, 0, 0, 0, 0, 0);
    EXPECT_EQ(Events_Recorded(game), 10);
    Plant_Draws({});
    Add_PBP_Comment(&game, 30, 0, 0, 0, 0, 0);
    EXPECT_EQ(Draws_Taken(), 1);
    EXPECT_EQ(Events_Recorded(game), 10);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}

namespace {
// The Owls of Ridgeport visit the Lakeview Hawks; the play-by-play is told.
GAME_STRUCTURE Set_Up_Told_Game() {
    GAME_STRUCTURE game = Set_Up_Game();
    Set_Team_String("Owls", 0, TEAM_NICKNAME);
    Set_Team_String("Lakeview", 1, TEAM_LOCATION);
    Set_Team_String("Hawks", 1, TEAM_NICKNAME);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_Calendar_PBP_Flag(0, WEEK, 1);
    Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, 10);
    return game;
}

// The line of the end-of-period event in the current play.
std::string End_Line(const GAME_STRUCTURE& game) {
    for (int slot = 0; slot < PBP_EVENT_SLOTS; ++slot)
        if (game.current_play.events[slot].type == 52)
            return std::string(Get_PBP_Text_Line(slot));
    return std::string("(no line)");
}

void Clear_Events(GAME_STRUCTURE& game) {
    for (GAME_EVENT& event : game.current_play.events)
        event.type = FREE_PBP_EVENT;
}

// The try after a touchdown, snapped on the second the period ended, as the engine has it
// when the try's lines are said: a kicked try's point is already on the board, a try run or
// thrown is judged only afterwards (a good one recorded as result 29, a failed one as the
// run or the pass it was).
void Snap_Try(GAME_STRUCTURE& game, int result, int gain) {
    Set_Down_Byte(&game, CONVERSION_ATTEMPT);
    game.runoff = 0;
    game.to_goal = 2;
    game.gain = static_cast<int8_t>(gain);
    Clear_Events(game);
    int side = Get_Offense_Side(&game);
    game.score[side] += result == RESULT_EXTRA_POINT_GOOD ? 1 : 0;
    game.current_play.result_word = With_Play_Result(side == 1 ? 1u << 24 : 0u, result);
}
}  // namespace

// The last play of a game and the line that closes it: the line reads the score the play
// leaves, a touchdown's line waits for its try, and an overtime ends with an end-of-game
// phrase. The home side (Lakeview Hawks) has the ball unless said.
TEST(CommentaryEvents, TheFinalLineReadsTheFinalScore) {
    GAME_STRUCTURE fixture = Set_Up_Told_Game();
    int overtime_end = REGULATION_SECONDS + Get_Overtime_Period_Length(&fixture);
    constexpr int NO_TRY = -1;
    struct Case {
        const char* what;
        int elapsed, visitor, home, result, to_goal, gain, home_ball;
        int try_result, try_gain;  // the try after a touchdown, as the engine records it
        std::vector<uint32_t> draws;
        const char* line;
    } cases[] = {
        {"a field goal that adds to the lead: its points counted once", 3595, 17, 23, RESULT_FIELD_GOAL_GOOD, 20, 0, 1,
         NO_TRY, 0, {Draw_For(0, 20), Draw_For(2, 3)}, "Final: the Hawks with twenty-three points."},
        {"a field goal that wins it", 3595, 20, 23, RESULT_FIELD_GOAL_GOOD, 20, 0, 1, NO_TRY, 0,
         {Draw_For(0, 20), Draw_For(0, 2)}, "Lakeview wins on the final play. I don't believe it!"},
        {"a touchdown whose kick ties it: tied, not over", 3590, 24, 17, RESULT_TOUCHDOWN_RUN, 3, 3, 1,
         RESULT_EXTRA_POINT_GOOD, 0, {Draw_For(0, 20), Draw_For(0, 2)}, "We're tied at the end of regulation."},
        {"a touchdown and a missed kick: the game is over after the try", 3590, 10, 17, RESULT_TOUCHDOWN_PASS, 12,
         12, 1, RESULT_EXTRA_POINT_MISSED, 0, {Draw_For(0, 20), Draw_For(1, 3)},
         "The game is over. The Hawks win by thirteen."},
        {"a two-point run that wins it", 3590, 24, 17, RESULT_TOUCHDOWN_RUN, 5, 5, 1, RESULT_TWO_POINT_GOOD, 2,
         {Draw_For(0, 20), Draw_For(1, 2)}, "They win it on the last play of the game! What a finish!"},
        {"a two-point pass that ties it: tied, not over", 3590, 25, 17, RESULT_TOUCHDOWN_PASS, 9, 9, 1,
         RESULT_TWO_POINT_GOOD, 2, {Draw_For(0, 20), Draw_For(0, 2)}, "We're tied at the end of regulation."},
        {"a two-point run stopped short: the game is over", 3590, 24, 17, RESULT_TOUCHDOWN_RUN, 5, 5, 1,
         RESULT_RUN_MIDDLE, 1, {Draw_For(0, 20), Draw_For(1, 3)}, "The game is over. The Owls win by one."},
        {"a two-point pass that levels it at the half", 1790, 14, 6, RESULT_TOUCHDOWN_PASS, 9, 9, 1,
         RESULT_TWO_POINT_GOOD, 2, {Draw_For(0, 20), Draw_For(3, 6)}, "It's all tied up at the half."},
        {"a two-point pass thrown away at the half", 1790, 14, 6, RESULT_TOUCHDOWN_PASS, 9, 9, 1, RESULT_INCOMPLETE,
         0, {Draw_For(0, 20), Draw_For(3, 6)}, "At the half, Ridgeport leads by two."},
        {"a safety by the home defense", 3590, 10, 9, RESULT_SAFETY, 98, -3, 0, NO_TRY, 0,
         {Draw_For(0, 20), Draw_For(0, 2)}, "Lakeview wins on the final play. I don't believe it!"},
        {"level at the end of regulation", 3590, 17, 17, RESULT_RUN_MIDDLE, 40, 4, 1, NO_TRY, 0,
         {Draw_For(0, 20), Draw_For(1, 2)}, "Time runs out, and it's all even."},
        {"an overtime that ends level: no draw of its own", overtime_end - 10, 20, 20, RESULT_RUN_MIDDLE, 40, 4, 1,
         NO_TRY, 0, {Draw_For(14, 20)}, "Time runs out, and it's all even."},
        {"an overtime won by a field goal on its last play", overtime_end - 5, 20, 23, RESULT_FIELD_GOAL_GOOD, 20, 0,
         1, NO_TRY, 0, {Draw_For(14, 20)}, "Lakeview wins on the final play. I don't believe it!"},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE game = fixture;
        game.elapsed = static_cast<int16_t>(c.elapsed);
        game.runoff = 32;
        game.score[0] = c.visitor;
        game.score[1] = c.home;
        game.offense = c.home_ball ? game.home : game.visitor;
        game.to_goal = static_cast<int8_t>(c.to_goal);
        game.gain = static_cast<int8_t>(c.gain);
        game.current_play.result_word = With_Play_Result(c.home_ball ? 1u << 24 : 0u, c.result);
        Plant_Draws(c.draws);
        Comment_End_Of_Period(&game);
        EXPECT_EQ(Draws_Taken(), static_cast<int>(c.draws.size())) << c.what;
        if (c.try_result != NO_TRY) {
            EXPECT_EQ(End_Line(game), "(no line)") << c.what << ": nothing said before the try";
            EXPECT_EQ(Get_Held_End_Line_Room(&game), 1) << c.what << ": the injury check still counts the line here";
            // The situation update: the touchdown scores, the try is snapped at the period's end.
            game.score[1] += 6;
            game.elapsed = static_cast<int16_t>(c.elapsed + Get_Time_Left_In_Period(&game));
            Snap_Try(game, c.try_result, c.try_gain);
            Plant_Draws({});
            Comment_End_Of_Period(&game);
            EXPECT_EQ(Draws_Taken(), 0) << c.what << ": the try's line was drawn at the touchdown";
            EXPECT_EQ(Get_Held_End_Line_Room(&game), -1) << c.what << ": and does not count it here";
        }
        EXPECT_EQ(End_Line(game), c.line) << c.what;
    }
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}

// Under the six-point threshold an overtime period can end with a side ahead by less than
// six and the other side's turn with the ball still to come. Play goes on, and nothing is
// said then (the event's draw is still taken); a period that ends the game, or ends level,
// keeps its line. The period's last play is snapped 5 seconds before its end.
TEST(CommentaryEvents, AnOvertimePeriodWithPlayToComeEndsWithoutALine) {
    GAME_STRUCTURE fixture = Set_Up_Told_Game();
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, 1);
    int overtime_end = REGULATION_SECONDS + Get_Overtime_Period_Length(&fixture);
    constexpr int VISITOR_HAD_BALL = 1, HOME_HAD_BALL = 2;
    struct Case {
        const char* what;
        int rule, visitor, home, possession_bits, home_ball, down, to_go, result, gain;
        const char* line;
    } cases[] = {
        {"a field goal puts the home side three ahead before the visitor's turn", OVERTIME_SIX_POINT_THRESHOLD_NO_TIES,
         20, 20, 0, 1, 3, 10, RESULT_FIELD_GOAL_GOOD, 0, "(no line)"},
        {"the same field goal after the visitor's turn wins it", OVERTIME_SIX_POINT_THRESHOLD_NO_TIES, 20, 20,
         VISITOR_HAD_BALL, 1, 3, 10, RESULT_FIELD_GOAL_GOOD, 0,
         "They win it on the last play of the game! What a finish!"},
        {"the same field goal as a timed overtime runs out wins it", OVERTIME_SIX_POINT_THRESHOLD, 20, 20, 0, 1, 3,
         10, RESULT_FIELD_GOAL_GOOD, 0, "They win it on the last play of the game! What a finish!"},
        {"the visitor, three behind, still has the ball", OVERTIME_SIX_POINT_THRESHOLD_NO_TIES, 20, 23, HOME_HAD_BALL,
         0, 1, 10, RESULT_RUN_MIDDLE, 4, "(no line)"},
        {"the visitor, three behind, turns it over on downs", OVERTIME_SIX_POINT_THRESHOLD_NO_TIES, 20, 23,
         HOME_HAD_BALL, 0, 3, 10, RESULT_RUN_MIDDLE, 4, "The game is over. The Hawks win by three."},
        {"a period that ends level", OVERTIME_SIX_POINT_THRESHOLD_NO_TIES, 23, 23, HOME_HAD_BALL, 0, 1, 10,
         RESULT_RUN_MIDDLE, 4, "Time runs out, and it's all even."},
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_OVERTIME_RULES, c.rule);
        Set_User_Preference(PREFERENCE_PLAYOFF_OVERTIME, c.rule);
        GAME_STRUCTURE game = fixture;
        game.elapsed = static_cast<int16_t>(overtime_end - 5);
        game.runoff = 32;
        game.score[0] = c.visitor;
        game.score[1] = c.home + (c.result == RESULT_FIELD_GOAL_GOOD ? 3 : 0);  // a good kick is on the board
        game.overtime_possession = static_cast<int16_t>(c.possession_bits);
        game.offense = c.home_ball ? game.home : game.visitor;
        Set_Down_Byte(&game, c.down);
        game.to_go = static_cast<int8_t>(c.to_go);
        game.to_goal = 40;
        game.gain = static_cast<int8_t>(c.gain);
        game.current_play.result_word = With_Play_Result(c.home_ball ? 1u << 24 : 0u, c.result);
        Plant_Draws({Draw_For(13, 20)});
        Comment_End_Of_Period(&game);
        EXPECT_EQ(Draws_Taken(), 1) << c.what;
        EXPECT_EQ(End_Line(game), c.line) << c.what;
    }
    Set_User_Preference(PREFERENCE_OVERTIME_RULES, 0);
    Set_User_Preference(PREFERENCE_PLAYOFF_OVERTIME, 0);
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, 0);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}

// A game saved between a touchdown on the half's last play and its try keeps no line from
// the touchdown: resumed, the try draws the line itself and judges it on the score before
// the touchdown (the score less the trying side's six) against the score after the try.
// The touchdown's snap is the last recorded play.
TEST(CommentaryEvents, ATryResumedFromASaveTellsTheEndOfTheHalf) {
    GAME_STRUCTURE fixture = Set_Up_Told_Game();
    struct Case {
        const char* what;
        bool told;
        int touchdown_snap, elapsed, visitor, home;  // the score with the touchdown's six
        int try_result, try_gain;
        std::vector<uint32_t> draws;
        const char* line;
    } cases[] = {
        {"a two-point pass that ties it at the end of regulation", true, 3590, 3600, 25, 23, RESULT_TWO_POINT_GOOD, 2,
         {Draw_For(0, 20), Draw_For(0, 2)}, "We're tied at the end of regulation."},
        {"a kick that wins it at the end of regulation", true, 3590, 3600, 23, 23, RESULT_EXTRA_POINT_GOOD, 0,
         {Draw_For(0, 20), Draw_For(1, 2)}, "They win it on the last play of the game! What a finish!"},
        {"a missed kick at the half", true, 1790, 1800, 14, 13, RESULT_EXTRA_POINT_MISSED, 0,
         {Draw_For(0, 20), Draw_For(3, 6)}, "At the half, Ridgeport leads by one."},
        {"not watched: the event's draw alone", false, 3590, 3600, 25, 23, RESULT_TWO_POINT_GOOD, 2,
         {Draw_For(0, 20)}, "(no line)"},
        {"a kickoff returned at the start of the second half ended no half", true, 1800, 1800, 14, 13,
         RESULT_EXTRA_POINT_MISSED, 0, {}, "(no line)"},
    };
    for (const Case& c : cases) {
        Set_Calendar_PBP_Flag(0, WEEK, c.told ? 1 : 0);
        Set_Calendar_PBP_Flag(1, WEEK, c.told ? 1 : 0);
        GAME_STRUCTURE game = fixture;
        // Some other snap clears whatever line this process still held.
        Comment_End_Of_Period(&game);
        game.play_count = 40;
        game.plays[39].clock = static_cast<int16_t>(c.touchdown_snap);
        game.plays[40].clock = static_cast<int16_t>(c.elapsed);
        game.elapsed = static_cast<int16_t>(c.elapsed);
        game.score[0] = c.visitor;
        game.score[1] = c.home;
        game.offense = game.home;
        Snap_Try(game, c.try_result, c.try_gain);
        Plant_Draws(c.draws);
        Comment_End_Of_Period(&game);
        EXPECT_EQ(Draws_Taken(), static_cast<int>(c.draws.size())) << c.what;
        EXPECT_EQ(End_Line(game), c.line) << c.what;
        EXPECT_EQ(Get_Held_End_Line_Room(&game), c.line[0] == '(' ? 0 : -1) << c.what;
    }
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}

namespace {
std::vector<std::string> lines_heard;
void Hear_Line(int slot, const char* text) {
    lines_heard.push_back(std::to_string(slot) + ":" + text);
}

std::vector<int> Event_Types(const GAME_STRUCTURE& game) {
    std::vector<int> types;
    for (const GAME_EVENT& event : game.current_play.events)
        types.push_back(event.type);
    return types;
}

std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int n = 0; n < PBP_EVENT_SLOTS; ++n)
        lines.emplace_back(Get_PBP_Text_Line(n));
    return lines;
}

void Say(GAME_STRUCTURE& game, const std::vector<int>& types) {
    for (int type : types)
        Add_PBP_Comment(&game, type, 0, 0, 0, 11, 0);
}
}  // namespace

// A play that has used its ten slots still tells a score's call and the end of a period:
// the last line of another type gives way, the later lines move up with their events and
// the new one comes last. Any other event is dropped, as is a kept one when every slot is
// kept; a dropped event takes its one draw and nothing else.
TEST(CommentaryEvents, AScoreOrThePeriodsEndTakesThePlaceOfTheLastOtherLine) {
    GAME_STRUCTURE fixture = Set_Up_Told_Game();
    fixture.to_goal = 30;
    constexpr int NONE = -1;
    struct Case {
        const char* what;
        std::vector<int> said;
        int type;
        int gives_way;  // the slot whose line is lost, NONE when the event is dropped
    } cases[] = {
        {"a touchdown after ten lines of the run", {0, 1, 23, 3, 27, 18, 19, 17, 28, 20}, 34, 9},
        {"a safety", {0, 1, 2, 4, 6, 8, 16, 17, 30, 36}, 37, 9},
        {"a field goal's result", {0, 42, 43, 44, 30, 30, 30, 30, 30, 30}, 45, 9},
        {"the end of the half after the field goal's call", {42, 43, 44, 30, 30, 30, 30, 30, 30, 45}, 52, 8},
        {"the end of the period after a touchdown and a kept line", {0, 1, 23, 3, 27, 18, 19, 20, 34, 52}, 52, 7},
        {"a first down is dropped", {0, 1, 23, 3, 27, 18, 19, 17, 28, 20}, 35, NONE},
        {"every slot kept: the touchdown is dropped", {34, 52, 34, 52, 45, 45, 37, 37, 34, 52}, 34, NONE},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE game = fixture;
        Say(game, c.said);
        std::vector<int> types = Event_Types(game);
        std::vector<std::string> lines = Lines();
        lines_heard.clear();
        Set_PBP_Line_Listener(Hear_Line);
        Plant_Draws({});
        Say(game, {c.type});
        int draws = Draws_Taken();
        Set_PBP_Line_Listener(nullptr);
        EXPECT_EQ(Events_Recorded(game), PBP_EVENT_SLOTS) << c.what;
        if (c.gives_way == NONE) {
            EXPECT_EQ(draws, 1) << c.what;
            EXPECT_EQ(Event_Types(game), types) << c.what;
            EXPECT_EQ(Lines(), lines) << c.what;
            EXPECT_TRUE(lines_heard.empty()) << c.what;
            continue;
        }
        std::vector<std::string> heard;
        types.erase(types.begin() + c.gives_way);
        lines.erase(lines.begin() + c.gives_way);
        for (int n = c.gives_way; n < PBP_EVENT_SLOTS - 1; ++n)
            heard.push_back(std::to_string(n) + ":" + lines[n]);
        types.push_back(c.type);
        EXPECT_EQ(Event_Types(game), types) << c.what;
        std::vector<std::string> now = Lines();
        EXPECT_EQ(std::vector<std::string>(now.begin(), now.end() - 1), lines) << c.what;
        EXPECT_FALSE(now.back().empty()) << c.what;
        EXPECT_EQ(now.back().find('$'), std::string::npos) << c.what;
        heard.push_back("9:" + now.back());
        EXPECT_EQ(lines_heard, heard) << c.what << ": the listener hears the lines in their new slots";
    }
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}

// A touchdown that ends the half on a play with all ten slots used holds its end line all
// the same (its draws taken there) and the try tells it; a try whose own ten slots are used
// tells it in place of its last line. The injury check's count of either play is the count
// of events it would have without the line.
TEST(CommentaryEvents, AFullPlayDoesNotLoseTheHeldEndOfTheHalf) {
    GAME_STRUCTURE fixture = Set_Up_Told_Game();
    const std::vector<int> full = {0, 1, 23, 3, 27, 18, 19, 17, 28, 20};
    struct Case {
        const char* what;
        bool touchdown_full, try_full;
        int touchdown_room, try_room;
    } cases[] = {
        {"the touchdown's play full, the try's with room", true, false, 0, -1},
        {"the touchdown's play with room, the try's full", false, true, 1, 0},
        {"both plays full", true, true, 0, 0},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE game = fixture;
        game.elapsed = 1790;
        game.runoff = 32;
        game.score[0] = 14;
        game.score[1] = 6;
        game.offense = game.home;
        game.to_goal = 9;
        game.gain = 9;
        game.current_play.result_word = With_Play_Result(1u << 24, RESULT_TOUCHDOWN_PASS);
        if (c.touchdown_full)
            Say(game, full);
        Plant_Draws({Draw_For(0, 20), Draw_For(3, 6)});
        Comment_End_Of_Period(&game);
        EXPECT_EQ(Draws_Taken(), 2) << c.what << ": the line's draws are taken at the touchdown";
        EXPECT_EQ(Get_Held_End_Line_Room(&game), c.touchdown_room) << c.what;
        game.score[1] += 6;
        game.elapsed = static_cast<int16_t>(1800);
        Snap_Try(game, RESULT_INCOMPLETE, 0);
        if (c.try_full)
            Say(game, full);
        Plant_Draws({});
        Comment_End_Of_Period(&game);
        EXPECT_EQ(Draws_Taken(), 0) << c.what;
        EXPECT_EQ(End_Line(game), "At the half, Ridgeport leads by two.") << c.what;
        EXPECT_EQ(Get_Held_End_Line_Room(&game), c.try_room) << c.what;
        EXPECT_EQ(game.current_play.events[c.try_full ? PBP_EVENT_SLOTS - 1 : 0].type, 52) << c.what;
    }
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}
