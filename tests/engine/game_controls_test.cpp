// Game controls: who may call a timeout and what calling one does, the fast-forward
// target and the game the game window shows.
#include <gtest/gtest.h>

#include "engine/game_controls.h"
#include "engine/game_driver.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/team.h"
#include "platform/message_codes.h"
#include "tests/support/test_players.h"

namespace {
GAME_STRUCTURE* Set_Up_Shown_Game(int visitor_control, int home_control) {
    Set_Up_Player_League(2);
    Set_Team_Stat(0, TEAM_CONTROL, visitor_control);
    Set_Team_Stat(1, TEAM_CONTROL, home_control);
    Set_Team_String("Herons", 0, TEAM_NICKNAME);
    Set_Team_String("Otters", 1, TEAM_NICKNAME);
    Set_Current_Game(nullptr);
    Set_User_Preference(34, 7);
    GAME_STRUCTURE* game = Get_Game_Record(7);
    game->visitor = 0;
    game->home = 1;
    game->timeouts[0] = game->timeouts[1] = 3;
    Clear_Headless_Messages();
    return game;
}
}  // namespace

TEST(GameControls, WhoCallsTheTimeout) {
    struct Case {
        int visitor_control, home_control, all_computer, answer, side, questions;
    } cases[] = {
        {CONTROL_HUMAN, CONTROL_HUMAN, 0, IDYES, 0, 1},
        {CONTROL_HUMAN, CONTROL_HUMAN, 0, IDNO, 1, 1},
        {CONTROL_COMPUTER, CONTROL_HUMAN, 0, 0, 1, 0},
        {CONTROL_HUMAN, CONTROL_COMPUTER, 0, 0, 0, 0},
        {CONTROL_COMPUTER, CONTROL_COMPUTER, 0, 0, -1, 0},
        {CONTROL_HUMAN, CONTROL_HUMAN, 1, 0, -1, 0},  // every team run by the computer
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Shown_Game(c.visitor_control, c.home_control);
        Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, c.all_computer);
        if (c.answer)
            Queue_Message_Box_Answer(c.answer);
        EXPECT_EQ(Ask_Timeout_Team(game), c.side) << c.visitor_control << "/" << c.home_control;
        ASSERT_EQ(Get_Headless_Messages().size(), static_cast<size_t>(c.questions));
        if (c.questions) {
            EXPECT_EQ(Get_Headless_Messages()[0].caption, "Which team?");
            EXPECT_EQ(Get_Headless_Messages()[0].text, "Which team calls the timeout?");
        }
    }
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
}

TEST(GameControls, CallingATimeoutStopsTheClock) {
    GAME_STRUCTURE* game = Set_Up_Shown_Game(CONTROL_COMPUTER, CONTROL_HUMAN);
    int side, left;
    game->situation = 2 | SITUATION_CLOCK_RESERVED;
    EXPECT_EQ(Call_Game_Timeout(&side, &left), TIMEOUT_CLOCK_STOPPED);
    EXPECT_EQ(game->timeouts[1], 3);
    game->situation = 2 | SITUATION_PUSHED_OUT;
    EXPECT_EQ(Call_Game_Timeout(&side, &left), TIMEOUT_CALLED);
    EXPECT_EQ(side, 1);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(game->situation, 2 | SITUATION_PUSHED_OUT | SITUATION_CLOCK_STOPPED);
    game->situation = 2;
    game->timeouts[1] = 0;
    EXPECT_EQ(Call_Game_Timeout(&side, &left), TIMEOUT_NONE_LEFT);
    EXPECT_EQ(game->situation, 2);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_COMPUTER);
    EXPECT_EQ(Call_Game_Timeout(&side, &left), TIMEOUT_NO_TEAM);
    Set_User_Preference(34, -1);
    EXPECT_EQ(Call_Game_Timeout(&side, &left), TIMEOUT_NO_GAME);
}

TEST(GameControls, ShownGameAndFastForward) {
    GAME_STRUCTURE* shown = Set_Up_Shown_Game(CONTROL_HUMAN, CONTROL_COMPUTER);
    GAME_STRUCTURE* running = Get_Game_Record(3);
    running->visitor = 0;
    running->home = 1;
    running->elapsed = 1000;  // the second quarter
    Set_User_Preference(PREFERENCE_WEEK, 2);
    ASSERT_TRUE(Schedule_Game(1, 0, 2, 0));
    Set_Current_Game(running);
    Set_User_Preference(PREFERENCE_SIMULATION_RUNNING, 1);
    EXPECT_EQ(Get_Shown_Game(), shown);  // not watched: the games page's choice
    Set_Calendar_PBP_Flag(1, 2, 1);
    EXPECT_EQ(Get_Shown_Game(), running);
    Set_Simulate_To_Period(1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_FAST_FORWARD_PERIOD), 3);
    Set_Simulate_To_Period(10);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_FAST_FORWARD_PERIOD), 12);
    Set_Simulate_To_Period(0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_FAST_FORWARD_PERIOD), 0);
    Set_User_Preference(PREFERENCE_SIMULATION_RUNNING, 0);
    Set_User_Preference(34, -1);
    EXPECT_EQ(Get_Shown_Game(), nullptr);
    Set_Current_Game(nullptr);
}
