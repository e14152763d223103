// Commentary events: one draw per call whether or not anything is recorded, events only
// in a watched game that is not being fast-forwarded, the lowest free slot, the eleventh
// event dropped; the line that ends a game.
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

// The last play of a game and the line that closes it: the line reads the score the play
// leaves, a touchdown's line waits for its try, and an overtime ends with an end-of-game
// phrase. The home side (Lakeview Hawks) has the ball unless said.
TEST(CommentaryEvents, TheFinalLineReadsTheFinalScore) {
    GAME_STRUCTURE fixture = Set_Up_Game();
    Set_Team_String("Owls", 0, TEAM_NICKNAME);
    Set_Team_String("Lakeview", 1, TEAM_LOCATION);
    Set_Team_String("Hawks", 1, TEAM_NICKNAME);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_Calendar_PBP_Flag(0, WEEK, 1);
    Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, 10);
    int overtime_end = REGULATION_SECONDS + Get_Overtime_Period_Length(&fixture);
    constexpr int NO_TRY = -1;
    struct Case {
        const char* what;
        int elapsed, visitor, home, result, to_goal, gain, home_ball;
        int try_result;  // the try's result after a touchdown (its points added to the home side)
        std::vector<uint32_t> draws;
        const char* line;
    } cases[] = {
        {"a field goal that adds to the lead: its points counted once", 3595, 17, 23, RESULT_FIELD_GOAL_GOOD, 20, 0, 1,
         NO_TRY, {Draw_For(0, 20), Draw_For(2, 3)}, "Final: the Hawks with twenty-three points."},
        {"a field goal that wins it", 3595, 20, 23, RESULT_FIELD_GOAL_GOOD, 20, 0, 1, NO_TRY,
         {Draw_For(0, 20), Draw_For(0, 2)}, "Lakeview wins on the final play. I don't believe it!"},
        {"a touchdown whose kick ties it: tied, not over", 3590, 24, 17, RESULT_TOUCHDOWN_RUN, 3, 3, 1,
         RESULT_EXTRA_POINT_GOOD, {Draw_For(0, 20), Draw_For(0, 2)}, "We're tied at the end of regulation."},
        {"a touchdown and a missed kick: the game is over after the try", 3590, 10, 17, RESULT_TOUCHDOWN_PASS, 12,
         12, 1, RESULT_EXTRA_POINT_MISSED, {Draw_For(0, 20), Draw_For(1, 3)},
         "The game is over. The Hawks win by thirteen."},
        {"a two-point try that wins it", 3590, 24, 17, RESULT_TOUCHDOWN_RUN, 5, 5, 1, RESULT_TWO_POINT_GOOD,
         {Draw_For(0, 20), Draw_For(1, 2)}, "They win it on the last play of the game! What a finish!"},
        {"a safety by the home defense", 3590, 10, 9, RESULT_SAFETY, 98, -3, 0, NO_TRY,
         {Draw_For(0, 20), Draw_For(0, 2)}, "Lakeview wins on the final play. I don't believe it!"},
        {"level at the end of regulation", 3590, 17, 17, RESULT_RUN_MIDDLE, 40, 4, 1, NO_TRY,
         {Draw_For(0, 20), Draw_For(1, 2)}, "Time runs out, and it's all even."},
        {"an overtime that ends level: no draw of its own", overtime_end - 10, 20, 20, RESULT_RUN_MIDDLE, 40, 4, 1,
         NO_TRY, {Draw_For(14, 20)}, "Time runs out, and it's all even."},
        {"an overtime won by a field goal on its last play", overtime_end - 5, 20, 23, RESULT_FIELD_GOAL_GOOD, 20, 0,
         1, NO_TRY, {Draw_For(14, 20)}, "Lakeview wins on the final play. I don't believe it!"},
    };
    auto end_line = [](const GAME_STRUCTURE& game) {
        for (int slot = 0; slot < PBP_EVENT_SLOTS; ++slot)
            if (game.current_play.events[slot].type == 52)
                return std::string(Get_PBP_Text_Line(slot));
        return std::string("(no line)");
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
            EXPECT_EQ(end_line(game), "(no line)") << c.what << ": nothing said before the try";
            EXPECT_EQ(Get_Held_End_Line_Room(&game), 1) << c.what << ": the injury check still counts the line here";
            // The situation update: the touchdown scores, the try is snapped at the period's end.
            game.score[1] += 6;
            game.elapsed = static_cast<int16_t>(c.elapsed + Get_Time_Left_In_Period(&game));
            Set_Down_Byte(&game, CONVERSION_ATTEMPT);
            game.runoff = 0;
            game.to_goal = 2;
            game.gain = c.try_result == RESULT_TWO_POINT_GOOD ? 2 : 0;
            for (GAME_EVENT& event : game.current_play.events)
                event.type = FREE_PBP_EVENT;
            // A kicked try is on the board when it is judged; a two-point try is judged after its lines.
            game.score[1] += c.try_result == RESULT_EXTRA_POINT_GOOD ? 1 : 0;
            game.current_play.result_word =
                With_Play_Result(1u << 24, c.try_result == RESULT_TWO_POINT_GOOD ? RESULT_RUN_MIDDLE : c.try_result);
            Plant_Draws({});
            Comment_End_Of_Period(&game);
            EXPECT_EQ(Draws_Taken(), 0) << c.what << ": the try's line was drawn at the touchdown";
            EXPECT_EQ(Get_Held_End_Line_Room(&game), -1) << c.what << ": and does not count it here";
        }
        EXPECT_EQ(end_line(game), c.line) << c.what;
    }
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}
