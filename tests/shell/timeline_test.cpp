// The timeline bar: its texts late in the season, in the playoffs and in the off-season,
// the questions its slots ask, its refusals while a span runs or the college draft is
// under way (when the bars themselves are gone), the buttons and slots hit where the bar
// draws them though the mouse comes in page units, on narrow and wide windows, and the
// current-week text in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/page_space.h"
#include "engine/game_driver.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/universe.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/draft_picks.h"
#include "season/season_driver.h"
#include "shell/news_ticker.h"
#include "shell/status_bars.h"
#include "shell/timeline.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/game_league.h"
#include "tests/support/log_lines.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
constexpr int W = 17;

class Timeline : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Set_Up_League();
    }
    static void Set_Up_League() {
        Set_Up_Game_League(9, 15);
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
        Set_Universe_Short(SHORT_SPAN_GUARD, 0);
        for (int i = 0; i < 6; ++i)
            Set_Season_Calendar_Value(i, W + i);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        for (int s = 0; s < 31; ++s)
            Set_Playoff_Team(s, NO_TEAM);
    }
    // The off-season with a small pool of prospects, the draft in the given round (7:
    // none under way).
    static void Set_Up_Draft_Pool(int round) {
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);  // the off-season has moved on a year
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
        Set_User_Preference(PREFERENCE_DRAFT_ROUND, round);
        Set_User_Preference(PREFERENCE_DRAFT_PICK, 0);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        Set_User_Preference(PREFERENCE_AUTO_SAVE, 0);
        Clear_Draft_Pool();
        for (int s = 0; s < 3; ++s)
            Put_Player(FIRST_DRAFT_POOL_TEAM, s, 9900 + s, POS_WR);
    }
    static bool Pool_Kept() { return Get_Draft_Pool_Size() == 3 && Get_Player_ID(FIRST_DRAFT_POOL_TEAM, 0) == 9900; }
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

// A season that ends with the conference title game (a league of one conference, as in the
// 1950s, or two conferences without a title game between them) has no final: the week after
// that game is the off-season's, in the regular season's slots as in the playoffs', and the
// slot past it is empty and plays nothing.
TEST_F(Timeline, ASeasonEndingWithTheTitleGameGoesOnToTheOffSeason) {
    for (bool one_conference : {true, false}) {
        SCOPED_TRACE(one_conference ? "one conference" : "no title game");
        if (one_conference) {
            for (int team = 0; team < Get_Number_Of_Teams(); ++team)
                if (Get_Team_Stat(team, TEAM_DIVISION) >= 4)
                    Set_Team_Stat(team, TEAM_DIVISION, Get_Team_Stat(team, TEAM_DIVISION) - 3);
            Rebuild_Division_Standings();
            ASSERT_EQ(Get_Number_Of_Leagues(), 1);
        } else {
            ASSERT_EQ(Get_Number_Of_Leagues(), 2);
            Set_Universe_Short(SHORT_TITLE_GAME, 0);
        }
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 15);
        EXPECT_EQ(Slot(1), "Playoffs");
        EXPECT_EQ(Slot(2), "Off-Season");
        EXPECT_EQ(Slot(3), "");
        Clear_Headless_Messages();
        Confirm_Advance_Season(15, 15 + 3 + 1);
        EXPECT_TRUE(Get_Headless_Messages().empty());
        EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 15);
        // The off-season's slot plays through the title game: to the first playoff week and
        // the three rounds after it.
        Queue_Message_Box_Answer(IDNO);
        Confirm_Advance_Season(15, 15 + 2 + 1);
        ASSERT_EQ(Get_Headless_Messages().size(), 1u);
        EXPECT_EQ(Get_Headless_Messages()[0].text, "Simulate the next 5 weeks?");
        Clear_Headless_Messages();
        // The title game's week: the off-season follows it.
        Set_User_Preference(PREFERENCE_WEEK_INDEX, W + 2);
        EXPECT_EQ(Slot(0), "Off-Season");
        EXPECT_EQ(Slot(1), "");
        Confirm_Advance_Season(W + 2, W + 2 + 2);
        EXPECT_TRUE(Get_Headless_Messages().empty());
        EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), W + 2);
        Set_Up_League();
    }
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

// The bar's left picture is drawn at its own size, so its buttons keep their bar pixels on
// any window while the mouse reaches the timeline in page units. At each width a click on
// what shows of each slot asks for the weeks up to that slot, one on the left end of the
// advance button plays a week, and the page button lights up; between the two buttons
// nothing does. (The page-unit buttons of before lay under the first slot on a wide
// window, and under the left end of the drawn advance button.)
TEST_F(Timeline, ClicksReachWhatTheBarDrawsThere) {
    int week = 3;
    Set_User_Preference(PREFERENCE_WEEK_INDEX, week);
    for (int width : {768, 1024, 1536, 1920}) {
        Scoped_Main_Window window(width, 676, false);
        int share = (width - 380) / 5;
        for (int i = 0; i < TIMELINE_SLOT_COUNT; ++i)
            Set_Timeline_Slot_X(i, 380 + (share - TIMELINE_SLOT_WIDTH) / 2 + i * share);
        // A bar pixel as the bar's mouse handling hands it on.
        auto page = [width](int pixel) { return width > DESIGN_WIDTH ? Round_Mul_Div(pixel, DESIGN_WIDTH, width) : pixel; };
        for (int i = 0; i < TIMELINE_SLOT_COUNT; ++i) {
            // On a narrow bar the next slot is drawn over this one's right part.
            int left = Get_Timeline_Slot_X(i), right = left + TIMELINE_SLOT_WIDTH;
            if (i + 1 < TIMELINE_SLOT_COUNT)
                right = std::min(right, Get_Timeline_Slot_X(i + 1));
            Clear_Headless_Messages();
            Queue_Message_Box_Answer(IDNO);
            Handle_Timeline_Click(page((left + right) / 2), 20);
            ASSERT_EQ(Get_Headless_Messages().size(), 1u) << width << " slot " << i;
            EXPECT_EQ(Get_Headless_Messages()[0].text,
                      i == 0 ? "Simulate every game in week " + std::to_string(week + 1) + "?"
                             : "Simulate the next " + std::to_string(i + 1) + " weeks?")
                << width << " slot " << i;
        }
        Clear_Headless_Messages();
        EXPECT_EQ(Is_Timeline_Hot_Spot(page(40), 20), 1) << width;
        EXPECT_EQ(Is_Timeline_Hot_Spot(page((TIMELINE_PAGE_BUTTON_RIGHT + TIMELINE_ADVANCE_BUTTON_LEFT) / 2), 20), 0)
            << width;
        EXPECT_EQ(Is_Timeline_Hot_Spot(page(TIMELINE_ADVANCE_BUTTON_RIGHT - 3), 20), 1) << width;
        Handle_Timeline_Click(page(TIMELINE_ADVANCE_BUTTON_LEFT + 4), 20);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), ++week) << width;
        for (const Headless_Message& m : Get_Headless_Messages())
            EXPECT_NE(m.caption, "Confirm") << width << ": " << m.text;
        Clear_Headless_Messages();
    }
}

// The current-week text is centred in its rectangle inside the advance button, right of the
// button's arrow.
TEST_F(Timeline, CurrentWeekTextIsCentredInItsRectangle) {
    Scoped_Main_Window window(1536, 900, false);
    Load_App_Fonts();
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bitmap = Create_Bitmap(1536, 36);
    BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);
    Fill_Rectangle(dc, 0, 0, 1535, 35, RGB(0, 0, 0));
    for (int i = 0; i < TIMELINE_SLOT_COUNT; ++i)
        Set_Timeline_Slot_X(i, 600 + i * 180);
    for (const char* text : {"week", "off-season"}) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, text[0] == 'w' ? 3 : W + 4);
        Fill_Rectangle(dc, 0, 0, 1535, 35, RGB(0, 0, 0));
        Draw_Timeline(dc);
        int low = 1536, high = -1;
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 600; ++x) {
                COLORREF c = Pixel_At(dc, x, y);  // the text is yellow
                if ((c & 0xFF) > 150 && (c >> 8 & 0xFF) > 150 && (c >> 16 & 0xFF) < 60) {
                    low = std::min(low, x);
                    high = std::max(high, x);
                }
            }
        ASSERT_LE(low, high) << text;
        EXPECT_GE(low, TIMELINE_WEEK_TEXT.left) << text;
        EXPECT_LE(high, TIMELINE_WEEK_TEXT.right) << text;
        EXPECT_NEAR((low + high) / 2.0, (TIMELINE_WEEK_TEXT.left + TIMELINE_WEEK_TEXT.right) / 2.0, 3) << text;
    }
    Select_Bitmap(dc, first);
    Delete_Bitmap(bitmap);
    Delete_DC(dc);
}

// While the draft is under way "College Draft" and "Begin Season" neither light up nor
// play: a span now would set up a new class over the prospects still waiting. Before the
// draft begins they play as ever; "Free Agents" stays open throughout.
TEST_F(Timeline, DraftStepsWaitWhileTheDraftRuns) {
    Scoped_Work_Dir dir;
    Scoped_Main_Window window(1024, 676, false);
    for (int i = 0; i < TIMELINE_SLOT_COUNT; ++i)
        Set_Timeline_Slot_X(i, 380 + i * 128);
    auto middle = [](int slot) { return Round_Mul_Div(Get_Timeline_Slot_X(slot) + TIMELINE_SLOT_WIDTH / 2, DESIGN_WIDTH, 1024); };
    Logged_Lines log;
    Set_Up_Draft_Pool(3);
    for (int i = 0; i < 4; ++i)
        Set_User_Preference(PREFERENCE_TIMELINE + i, 0);
    EXPECT_EQ(Is_Timeline_Hot_Spot(middle(1), 20), 1);
    for (int slot : {2, 3}) {
        EXPECT_EQ(Is_Timeline_Hot_Spot(middle(slot), 20), 0) << slot;
        Handle_Timeline_Click(middle(slot), 20);
        EXPECT_TRUE(Pool_Kept()) << slot;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_TIMELINE + slot), 0) << slot << ": no step is marked done";
    }
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), 3);
    // No draft under way: "College Draft" plays its span, which sets up the class.
    Set_Up_Draft_Pool(DRAFT_ROUNDS);
    EXPECT_EQ(Is_Timeline_Hot_Spot(middle(2), 20), 1);
    Handle_Timeline_Click(middle(2), 20);
    EXPECT_FALSE(Pool_Kept());
    Clear_Headless_Messages();
}

// The draft takes both bars away, so the ticker stays still through the picks even when
// a span ends meanwhile, and that span leaves the prospects alone.
TEST_F(Timeline, TheDraftTakesTheBarsAway) {
    Scoped_Work_Dir dir;
    Logged_Lines log;
    static bool registered = Register_Window_Class({"Draft Frame", 0, Def_Window_Proc, 0, nullptr});
    ASSERT_TRUE(registered);
    WINDOW_HANDLE frame = Create_Window("Draft Frame", "draft", WS_OVERLAPPEDWINDOW, 50, 50, 1024, 700, nullptr, 0, nullptr);
    ASSERT_TRUE(frame);
    Show_Window(frame, SW_SHOW);
    Set_Main_Window(frame);
    Set_User_Preference(PREFERENCE_NEWS_BAR, 1);
    Create_Status_Bar();
    ASSERT_TRUE(Get_News_Bar_Window());
    ASSERT_TRUE(Get_News_Ticker_State().message);
    Set_Up_Draft_Pool(DRAFT_ROUNDS);
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
    Clear_Headless_Messages();
    Start_College_Draft();
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), 0) << "a human club is on the clock";
    EXPECT_EQ(Get_Status_Bar_Window(), nullptr);
    EXPECT_EQ(Get_News_Bar_Window(), nullptr);
    EXPECT_EQ(Get_News_Ticker_State().message, nullptr);
    // A span at this moment plays nothing; its end neither restarts the ticker nor sets
    // up a new class.
    Play_Weeks(1);
    EXPECT_EQ(Get_News_Ticker_State().message, nullptr);
    EXPECT_TRUE(Pool_Kept());
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), 0);
    Clear_Headless_Messages();
    Destroy_Status_Bar();
    Set_Main_Window(nullptr);
    Destroy_Window(frame);
}

// The slots' texts share one font. At 1920 x 1080 the fonts grow while the boxes keep
// their width: "Renew Contracts" no longer fits the slot font and took a smaller one while
// "Free Agents" kept the large one, so the texts alternated in size. Drawn in one font,
// their capitals start on one row.
TEST_F(Timeline, SlotTextsShareOneFont) {
    Scoped_Main_Window window(1920, 1000, false);
    Load_App_Fonts();
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bitmap = Create_Bitmap(1920, 36);
    BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);
    for (int i = 0; i < TIMELINE_SLOT_COUNT; ++i)
        Set_Timeline_Slot_X(i, 460 + i * 290);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, W + 4);
    Fill_Rectangle(dc, 0, 0, 1919, 35, RGB(0, 0, 0));
    Draw_Timeline(dc);
    std::vector<int> tops;
    for (int i = 0; i < 4; ++i) {
        int top = 36;
        for (int y = 0; y < 36 && top == 36; ++y)
            for (int x = Get_Timeline_Slot_X(i) + 4; x < Get_Timeline_Slot_X(i) + TIMELINE_SLOT_WIDTH - 4; ++x) {
                COLORREF c = Pixel_At(dc, x, y);  // yellow, or the darker yellow of a step done
                if ((c & 0xFF) > 120 && (c >> 8 & 0xFF) > 120 && (c >> 16 & 0xFF) < 60) {
                    top = y;
                    break;
                }
            }
        ASSERT_LT(top, 36) << "slot " << i;
        tops.push_back(top);
    }
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(tops[i], tops[0]) << "slot " << i;
    Select_Bitmap(dc, first);
    Delete_Bitmap(bitmap);
    Delete_DC(dc);
}
