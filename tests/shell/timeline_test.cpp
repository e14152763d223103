// The timeline bar: its texts late in the season, in the playoffs and in the off-season,
// the questions its slots ask, its refusals while a span runs, and the slot hit test in
// the page units the bar's mouse handling passes, on narrow and wide windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/game_driver.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/team.h"
#include "league/universe.h"
#include "platform/message_codes.h"
#include "platform/dialog.h"
#include "platform/responder.h"
#include "season/season_driver.h"
#include "shell/page_space.h"
#include "shell/timeline.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/game_league.h"
#include "tests/support/log_lines.h"
#include "tests/support/shell_window.h"

namespace {
constexpr int W = 17;

class Timeline : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Set_Up_Game_League(9, 15);
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
        Set_Universe_Short(SHORT_SPAN_GUARD, 0);
        for (int i = 0; i < 6; ++i)
            Set_Season_Calendar_Value(i, W + i);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        for (int s = 0; s < 31; ++s)
            Set_Playoff_Team(s, NO_TEAM);
    }
    std::string Slot(int i, int* done = nullptr) {
        char text[TIMELINE_TEXT_SIZE];
        Format_Timeline_Slot_Text(i, text, done);
        return text;
    }
    std::string Current() {
        char text[TIMELINE_TEXT_SIZE];
        Format_Current_Week_Text(text);
        return text;
    }
};
}  // namespace

TEST_F(Timeline, LateSeasonSlotsRunToTheOffSeason) {
    std::string first = Slot(0);
    EXPECT_TRUE(first == "Bye week" || first.rfind("Week 17 ", 0) == 0) << first;
    EXPECT_EQ(Slot(1), "Playoffs");
    EXPECT_EQ(Slot(2), "Super Bowl");
    EXPECT_EQ(Slot(3), "Off-Season");
    EXPECT_EQ(Slot(4), "");
}

TEST_F(Timeline, SlotThreeAsksForTheWeeksThroughTheFinal) {
    Clear_Headless_Messages();
    Queue_Message_Box_Answer(IDNO);
    Confirm_Advance_Season(15, 15 + 3 + 1);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Simulate the next 6 weeks?");
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 15);
    // Yes plays into the playoffs: two weeks to the first playoff week, then on.
    Queue_Message_Box_Answer(IDYES);
    Confirm_Advance_Season(15, 15 + 3 + 1);
    EXPECT_GT(Get_User_Preference(PREFERENCE_WEEK_INDEX), W);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES), 0);
    Clear_Headless_Messages();
}

TEST_F(Timeline, PlayoffTexts) {
    Set_User_Preference(PREFERENCE_WEEK_INDEX, W);
    char name[TIMELINE_TEXT_SIZE];
    Get_Playoff_Round_Name(name, W + 2);
    EXPECT_STREQ(name, "Conference");
    // Out of the playoffs: the round name alone, and no question for one week.
    EXPECT_EQ(Current(), "Wildcard");
    EXPECT_EQ(Confirm_Simulate_Weeks(1), IDYES);
    // A bye: no partner in the first round.
    Set_Playoff_Team(2, 0);
    EXPECT_EQ(Current(), "1st Round Bye");
    Set_Playoff_Team(3, 1);
    std::string text = Current();
    EXPECT_TRUE(text.rfind("Wildcard vs. ", 0) == 0 || text.rfind("Wildcard @ ", 0) == 0) << text;
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1965);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Get_Playoff_Round_Name(name, W + 2);
    EXPECT_STREQ(name, "Title Game");
}

TEST_F(Timeline, OffSeasonStepsAndTheFreeAgentsMark) {
    Set_User_Preference(PREFERENCE_WEEK_INDEX, W + 4);
    for (int i = 0; i < 4; ++i)
        Set_User_Preference(PREFERENCE_TIMELINE + i, i >= 2);
    EXPECT_EQ(Current(), "Off-Season");
    EXPECT_EQ(Slot(1), "Free Agents");
    EXPECT_EQ(Slot(3), "Begin Season");
    int done = -1;
    EXPECT_EQ(Slot(4, &done), "");
    Slot(1, &done);
    EXPECT_EQ(done, 0);
    int listed = -1;
    Script_Dialog(114, [&listed](WINDOW_HANDLE d) {
        char title[64] = "";
        Get_Window_Text(d, title, sizeof title);
        listed = std::string(title) == "Free Agents";
        End_Dialog(d, 1);
    });
    Confirm_Advance_Season(W + 4, W + 4 + 2);
    EXPECT_EQ(listed, 1) << "the free-agent list opened";
    Slot(1, &done);
    EXPECT_EQ(done, 1);
}

TEST_F(Timeline, NoReactionWhileASpanRuns) {
    Scoped_Main_Window window(1024, 676, false);
    Set_Timeline_Slot_X(0, 400);
    int middle = Round_Mul_Div(400 + TIMELINE_SLOT_WIDTH / 2, DESIGN_WIDTH, 1024);
    EXPECT_EQ(Is_Timeline_Hot_Spot(middle, 20), 1);
    EXPECT_EQ(Is_Timeline_Hot_Spot(30, 20), 1);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_Universe_Short(SHORT_TARGET_WEEK, 16);
    EXPECT_EQ(Is_Timeline_Hot_Spot(middle, 20), 0);
    EXPECT_EQ(Is_Timeline_Hot_Spot(30, 20), 0);
    Logged_Lines log;
    Handle_Timeline_Click(middle, 20);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 15);
}

TEST_F(Timeline, SlotMiddlesHitTheirSlots) {
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    for (int width : {1024, 1536}) {
        Scoped_Main_Window window(width, 676, false);
        int share = (width - 380) / 5;
        for (int i = 0; i < TIMELINE_SLOT_COUNT; ++i)
            Set_Timeline_Slot_X(i, 380 + (share - TIMELINE_SLOT_WIDTH) / 2 + i * share);
        for (int i = 0; i < 3; ++i) {
            int pixel = Get_Timeline_Slot_X(i) + TIMELINE_SLOT_WIDTH / 2;
            int x = Round_Mul_Div(pixel, DESIGN_WIDTH, width);
            EXPECT_EQ(Is_Timeline_Hot_Spot(x, 30), 1) << width << " slot " << i;
        }
        // Right of the last slot nothing is hit.
        EXPECT_EQ(Is_Timeline_Hot_Spot(DESIGN_WIDTH, 30), 0) << width;
    }
}
