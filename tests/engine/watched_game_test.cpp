// Watched-game queries: watched or not, the play-call state of the running game,
// overtime length, the runoff that ends a half, receiving routes and the shown game's
// file names.
#include <gtest/gtest.h>

#include "engine/game_driver.h"
#include "engine/game_view.h"
#include "engine/watched_game.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

// Table-driven checks of queries whose answers depend on global state as well as on their
// arguments. Where a query needs settings, the test first writes the preferences, calendar values,
// team flags or current-game pointer it reads, then calls it and compares the result. Game records
// are zeroed locals with only the relevant fields filled in. Since settings persist from one case
// to the next, a loop has to rewrite whatever its cases vary.
TEST(WatchedGame, WatchedWhileASpanRunsWithEitherTeamsFlag) {
    Set_Up_Player_League(4);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 2);
    ASSERT_TRUE(Schedule_Game(1, 0, 2, 0));
    ASSERT_TRUE(Schedule_Game(3, 2, 2, 0));
    GAME_STRUCTURE game{};
    game.visitor = 0;
    game.home = 1;
    struct Case {
        int running, flag_team, watched;
    } cases[] = {{1, -1, 0}, {1, 0, 1}, {1, 1, 1}, {0, 0, 0}, {1, 3, 0}};
    for (const Case& c : cases) {
        // Clearing the week's flag for all four teams keeps the previous case's flag from making
        // this game look watched. In the last case only team 3 is flagged, which plays in the
        // week's other game, so the result is 0.
        for (int team = 0; team < 4; ++team)
            Set_Calendar_PBP_Flag(team, 2, 0);
        if (c.flag_team >= 0)
            Set_Calendar_PBP_Flag(c.flag_team, 2, 1);
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, c.running);
        EXPECT_EQ(Is_Watched_Game(&game), c.watched) << c.running << " flag " << c.flag_team;
    }
    // A null game is answered with 0, even with a span still marked as running by the last case.
    EXPECT_EQ(Is_Watched_Game(nullptr), 0);
    Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, 3);
    EXPECT_EQ(Is_Fast_Forward(), 1);
    Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, 0);
    EXPECT_EQ(Is_Fast_Forward(), 0);
}

TEST(WatchedGame, PlayCallState) {
    GAME_STRUCTURE game{};
    Set_Current_Game(nullptr);
    EXPECT_EQ(Get_Play_Call_State(), CALL_STATE_NO_GAME);
    // A call of -1 means no play has been chosen. Situations 8 and 9 wait for the kickoff;
    // otherwise a missing offensive call is reported first, even when the defense has already
    // called play 4.
    struct Case {
        int down, offense_call, defense_call, state;
    } cases[] = {
        {8, -1, -1, CALL_STATE_WAITING_FOR_KICKOFF},  {9, -1, -1, CALL_STATE_WAITING_FOR_KICKOFF},
        {11, -1, -1, CALL_STATE_WAITING_FOR_OFFENSE}, {0, -1, 4, CALL_STATE_WAITING_FOR_OFFENSE},
        {2, 12, -1, CALL_STATE_WAITING_FOR_DEFENSE},  {2, 12, 4, CALL_STATE_CALLED},
    };
    Set_Current_Game(&game);
    for (const Case& c : cases) {
        game.situation = c.down;
        game.current_play.offensive_play = static_cast<int8_t>(c.offense_call);
        game.current_play.defensive_play = static_cast<int8_t>(c.defense_call);
        EXPECT_EQ(Get_Play_Call_State(), c.state) << c.down << " " << c.offense_call << " " << c.defense_call;
    }
    // The current game points at a local, so it must be cleared before the test returns or later
    // queries would follow a dangling pointer.
    Set_Current_Game(nullptr);
}

TEST(WatchedGame, OvertimeLengthAndTheRunoffThatEndsAHalf) {
    Set_Up_Player_League(2);
    // Week 17 becomes the boundary: week 5 uses the preference, 10 minutes times 60 = 600 seconds,
    // while week 17 gets 900 whatever the preference says.
    Set_Season_Calendar_Value(0, 17);
    Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, 10);
    GAME_STRUCTURE game{};
    game.week = 5;
    EXPECT_EQ(Get_Overtime_Length(&game), 600);
    game.week = 17;
    EXPECT_EQ(Get_Overtime_Length(&game), 900);
    game.week = 5;
    // Halves end at 1800 and 3600 elapsed seconds, and reaching the mark exactly counts: 1790 + 10
    // = 1800 ends the half, 1790 + 9 = 1799 does not, and 3580 + 32 = 3612 passes the second mark.
    struct Case {
        int elapsed, runoff, ends;
    } cases[] = {{1790, 10, 1}, {1790, 9, 0}, {1700, 32, 0}, {3580, 32, 1}, {2000, 32, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        game.elapsed = static_cast<int16_t>(c.elapsed);
        game.runoff = static_cast<int8_t>(c.runoff);
        EXPECT_EQ(Check_Runoff_Ends_Half(&game), c.ends) << c.elapsed << "+" << c.runoff;
    }
}

TEST(WatchedGame, ReceivingRoutes) {
    Logged_Lines log;
    struct Case {
        int route, receiving;
    } cases[] = {{0, 1}, {11, 1}, {36, 1}, {55, 1}, {37, 0}, {40, 0}, {51, 0}, {54, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Valid_Receiving_Route(c.route), c.receiving) << c.route;
    // Known routes that are not receiving routes return 0 silently; the unhandled values below
    // also return 0 but log one error each, in call order.
    EXPECT_TRUE(log.Errors().empty());
    for (int route : {52, 53, 56, -1, 57})
        EXPECT_EQ(Valid_Receiving_Route(route), 0) << route;
    std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "Unhandled nPassRoute in Valid_Receiving_Route([52])");
    EXPECT_EQ(errors[3], "Unhandled nPassRoute in Valid_Receiving_Route([-1])");
}

TEST(WatchedGame, ShownGameFileNames) {
    Set_Up_Player_League(2);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 5);
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 12);
    // The year is 2020 + 5 = 2025, giving 25 in week 3; week 100 steps back to 24. Record 12 is
    // padded to three digits.
    struct Case {
        int week;
        const char* box;
        const char* recap;
    } cases[] = {
        {100, "Output\\Box-24-012.htm", "Output\\Recap-24-012.htm"},  // the season just finished
        {3, "Output\\Box-25-012.htm", "Output\\Recap-25-012.htm"},
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        char name[GAME_FILE_NAME_SIZE];
        Get_Viewed_Box_Score_File_Name(name);
        EXPECT_STREQ(name, c.box);
        Get_Viewed_Recap_File_Name(name);
        EXPECT_STREQ(name, c.recap);
    }
}
