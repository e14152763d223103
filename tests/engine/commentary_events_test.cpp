// Commentary events: one draw per call whether or not anything is recorded, events only
// in a watched game that is not being fast-forwarded, the lowest free slot, the eleventh
// event dropped.
#include <gtest/gtest.h>

#include <string>

#include "engine/commentary_events.h"
#include "engine/commentary_text.h"
#include "engine/game_driver.h"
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
