// Game controls: who may call a timeout and what calling one does, the fast-forward
// target, the game the game window shows, and the calls made anew for the current snap.
#include <gtest/gtest.h>

#include "engine/game_controls.h"
#include "engine/game_driver.h"
#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/team.h"
#include "platform/message_codes.h"
#include "tests/support/game_snap.h"
#include "tests/support/test_players.h"

namespace {
// Checks who may call a timeout, how far a fast-forward runs, which game is shown and which plays
// the computer calls, each against a small hand-made record. Set_Up_Shown_Game puts team 0 as
// visitor and team 1 as home into record 7, gives both three timeouts and leaves no current game,
// so the shown-game preference alone picks the record. The last test builds its game with
// Set_Up_Snap instead. Preferences, team stats, the current game and the headless message list are
// shared by the tests, so each case sets what it depends on before it calls the engine.
GAME_STRUCTURE* Set_Up_Shown_Game(int visitor_control, int home_control) {
    Set_Up_Player_League(2);
    Set_Team_Stat(0, TEAM_CONTROL, visitor_control);
    Set_Team_Stat(1, TEAM_CONTROL, home_control);
    Set_Team_String("Herons", 0, TEAM_NICKNAME);
    Set_Team_String("Otters", 1, TEAM_NICKNAME);
    Set_Current_Game(nullptr);
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 7);
    GAME_STRUCTURE* game = Get_Game_Record(7);
    game->visitor = 0;
    game->home = 1;
    game->timeouts[0] = game->timeouts[1] = 3;
    Clear_Headless_Messages();
    return game;
}
}  // namespace

// A question is expected only when both sides are human and the all-computer preference is off.
// Yes then means the visitor, side 0, and No the home team, side 1. With one human side that side
// is taken without asking, and with none the answer is -1.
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
        // An answer is queued only where a question is due, so none is left over for a later case
        // to pick up.
        if (c.answer)
            Queue_Message_Box_Answer(c.answer);
        EXPECT_EQ(Ask_Timeout_Team(game), c.side) << c.visitor_control << "/" << c.home_control;
        // This has to be an ASSERT: the lines below read message 0, which does not exist if no
        // question was asked.
        ASSERT_EQ(Get_Headless_Messages().size(), static_cast<size_t>(c.questions));
        if (c.questions) {
            EXPECT_EQ(Get_Headless_Messages()[0].caption, "Which team?");
            EXPECT_EQ(Get_Headless_Messages()[0].text, "Which team calls the timeout?");
        }
    }
    // The last case left the preference at 1, which would make every team a computer team for
    // whatever runs next.
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
}

TEST(GameControls, CallingATimeoutStopsTheClock) {
    GAME_STRUCTURE* game = Set_Up_Shown_Game(CONTROL_COMPUTER, CONTROL_HUMAN);
    int side, left;
    // With the clock already held by this flag the call is refused and costs nothing: the home
    // team still has its 3 timeouts.
    game->situation = 2 | SITUATION_CLOCK_RESERVED;
    EXPECT_EQ(Call_Game_Timeout(&side, &left), TIMEOUT_CLOCK_STOPPED);
    EXPECT_EQ(game->timeouts[1], 3);
    // A runner pushed out does not block the timeout. The count goes from 3 to 2, and the stopped
    // flag is added to the situation without disturbing the down or the other flag.
    game->situation = 2 | SITUATION_PUSHED_OUT;
    EXPECT_EQ(Call_Game_Timeout(&side, &left), TIMEOUT_CALLED);
    EXPECT_EQ(side, 1);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(game->situation, 2 | SITUATION_PUSHED_OUT | SITUATION_CLOCK_STOPPED);
    // Drops the stopped flag that the successful call left, so the empty count is the only reason
    // for the next refusal.
    game->situation = 2;
    game->timeouts[1] = 0;
    EXPECT_EQ(Call_Game_Timeout(&side, &left), TIMEOUT_NONE_LEFT);
    EXPECT_EQ(game->situation, 2);
    // Now both sides are computer-run, so there is no side to charge. This result comes back
    // although the home count is still 0.
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_COMPUTER);
    EXPECT_EQ(Call_Game_Timeout(&side, &left), TIMEOUT_NO_TEAM);
    // With no current game and a shown record of -1 there is no game at all, which is reported
    // ahead of any question about teams.
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, -1);
    EXPECT_EQ(Call_Game_Timeout(&side, &left), TIMEOUT_NO_GAME);
}

TEST(GameControls, ShownGameAndFastForward) {
    GAME_STRUCTURE* shown = Set_Up_Shown_Game(CONTROL_HUMAN, CONTROL_COMPUTER);
    GAME_STRUCTURE* running = Get_Game_Record(3);
    running->visitor = 0;
    running->home = 1;
    // Quarters last 900 seconds, so 1000 / 900 = 1, counted from zero.
    running->elapsed = 1000;  // the second quarter
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 2);
    // The watched flag belongs to a team and a week, so the running game needs a place in the
    // schedule: home team 1 against team 0 in week 2, the week set above.
    ASSERT_TRUE(Schedule_Game(1, 0, 2, 0));
    Set_Current_Game(running);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    EXPECT_EQ(Get_Shown_Game(), shown);  // not watched: the games page's choice
    Set_Calendar_PBP_Flag(1, 2, 1);
    EXPECT_EQ(Get_Shown_Game(), running);
    // The target is relative to the running game's period, counted from 1: in period 2, one period
    // ahead is 2 + 1 = 3 and ten ahead is 12, well into overtime. Zero is no distance but switches
    // the target off, so it is stored as 0 and not as 2.
    Set_Simulate_To_Period(1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD), 3);
    Set_Simulate_To_Period(10);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD), 12);
    Set_Simulate_To_Period(0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD), 0);
    // Once the span stops, the running game no longer counts as shown, even though it is still
    // current and still flagged. Only the games page's choice is left, and that is -1.
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, -1);
    EXPECT_EQ(Get_Shown_Game(), nullptr);
    Set_Current_Game(nullptr);
}

// A side the computer calls for gets its call; a side called by hand keeps the call it has
// and is shown the group of the computer's call; the defense against a kick is always the
// computer's. The home team (SNAP_HOME) has the ball.
TEST(GameControls, AutoCallPlays) {
    // Planted in both group preferences before each call. Real groups are play numbers divided by
    // 10, so they cannot be negative, and a changed value proves that a group was shown.
    constexpr int NOT_SHOWN = -7;
    enum { AUTO = 0, BY_HAND = 1, HAND_OVER = 2 };  // computer-run, human, human letting the computer call
    struct Case {
        const char* what;
        int down, offense, defense;
        bool punt_called;  // the offense has already called a punt
        bool offense_called, defense_called;
    } cases[] = {
        {"computer against computer", 0, AUTO, AUTO, false, true, true},
        {"human offense", 0, BY_HAND, AUTO, false, false, true},
        {"human offense lets the computer call", 0, HAND_OVER, AUTO, false, true, true},
        {"human defense", 0, AUTO, BY_HAND, false, true, false},
        {"human defense lets the computer call", 0, AUTO, HAND_OVER, false, true, true},
        {"human defense on a kickoff", DOWN_KICKOFF, AUTO, BY_HAND, false, true, true},
        {"human defense on a free kick", DOWN_FREE_KICK, AUTO, BY_HAND, false, true, true},
        {"human defense against a punt called by hand", 3, BY_HAND, BY_HAND, true, false, true},
    };
    // The two start out different, so the comparison at the end fails if either case never fills
    // in its group.
    int shown_group = -1, computer_group = -2;
    for (const Case& c : cases) {
        Snap snap;
        snap.down = c.down;
        GAME_STRUCTURE* game = Set_Up_Snap(snap);
        // -1 stands for no call made yet, so a play number of 0 or more afterwards is a new call.
        game->current_play.offensive_play = -1;
        game->current_play.defensive_play = -1;
        if (c.punt_called) {
            // Takes the first punt in the home playbook instead of a fixed number, so the case
            // does not depend on how the book is ordered.
            for (int play = 0; play < OFFENSIVE_PLAYS && game->current_play.offensive_play < 0; ++play)
                if (Get_Offensive_Play_Type(SNAP_HOME, play) == PLAY_PUNT)
                    game->current_play.offensive_play = static_cast<int8_t>(play);
            ASSERT_GE(game->current_play.offensive_play, 0) << "the default playbook punts";
        }
        // Either -1 or the punt just planted; a side called by hand must come out with exactly
        // this value.
        int called_before = game->current_play.offensive_play;
        // BY_HAND and HAND_OVER both make a human team. They differ only in the two preferences
        // set below, which let the computer call for that human.
        Set_Team_Stat(SNAP_HOME, TEAM_CONTROL, c.offense == AUTO ? CONTROL_COMPUTER : CONTROL_HUMAN);
        Set_Team_Stat(SNAP_VISITOR, TEAM_CONTROL, c.defense == AUTO ? CONTROL_COMPUTER : CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
        Set_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE, c.offense == HAND_OVER);
        Set_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE, c.defense == HAND_OVER);
        Set_User_Preference(PREFERENCE_OFFENSE_GROUP, NOT_SHOWN);
        Set_User_Preference(PREFERENCE_DEFENSE_GROUP, NOT_SHOWN);
        Set_Current_Game(game);
        Auto_Call_Plays();
        Set_Current_Game(nullptr);
        const GAME_PLAY& play = game->current_play;
        if (c.offense_called) {
            EXPECT_GE(play.offensive_play, 0) << c.what;
            EXPECT_EQ(Get_User_Preference(PREFERENCE_OFFENSE_GROUP), NOT_SHOWN) << c.what;
        } else {
            EXPECT_EQ(play.offensive_play, called_before) << c.what << ": the hand's call stands";
            EXPECT_NE(Get_User_Preference(PREFERENCE_OFFENSE_GROUP), NOT_SHOWN) << c.what;
        }
        if (c.defense_called) {
            EXPECT_GE(play.defensive_play, 0) << c.what;
            EXPECT_EQ(Get_User_Preference(PREFERENCE_DEFENSE_GROUP), NOT_SHOWN) << c.what;
        } else {
            EXPECT_EQ(play.defensive_play, -1) << c.what;
            EXPECT_NE(Get_User_Preference(PREFERENCE_DEFENSE_GROUP), NOT_SHOWN) << c.what;
        }
        // The same snap and seed: the group shown by hand is that of the computer's call.
        if (c.down == 0 && c.offense == BY_HAND)
            shown_group = Get_User_Preference(PREFERENCE_OFFENSE_GROUP);
        // Ten plays make a group, so play 37 would be in group 3.
        if (c.down == 0 && c.offense == HAND_OVER)
            computer_group = play.offensive_play / 10;
    }
    EXPECT_EQ(shown_group, computer_group);
    Set_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE, 0);
    Set_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE, 0);
}
