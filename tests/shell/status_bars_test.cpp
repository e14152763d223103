// The status bar and the news bar on a real (offscreen) main window: their heights and
// docking, the reported height, the timeline's page-unit clicks, the score columns and
// the ticker's stop when the news bar goes.
#include "shell/status_bars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "league/preferences.h"
#include "league/universe.h"
#include "platform/window/app.h"
#include "season/score_ticker.h"
#include "season/season_driver.h"
#include "shell/main_window_geometry.h"
#include "shell/news_ticker.h"
#include "platform/window/timer.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/log_lines.h"

namespace {
// Keeps the procedure that Counting_Bar_Proc replaces, so messages can still be handed to it. It
// is null until the redraw test swaps the two, so the counter must not be installed without
// filling this.
WINDOW_PROC bar_procedure = nullptr;
int bar_paints = 0;
// Passes on every message, the counted paints included, so the bar draws and behaves as it does
// without the counter.
LRESULT Counting_Bar_Proc(WINDOW_HANDLE w, unsigned m, WPARAM wp, LPARAM lp) {
    if (m == WM_PAINT)
        ++bar_paints;
    return Call_Window_Proc(bar_procedure, w, m, wp, lp);
}

LRESULT Plain_Frame_Proc(WINDOW_HANDLE w, unsigned m, WPARAM wp, LPARAM lp) { return Def_Window_Proc(w, m, wp, lp); }

class Status_Bars : public Window_Test {
protected:
    // Leaves creating the bars to each test, because some first turn the news bar off or resize
    // the frame. The frame must already be the main window by then, since Place_Of measures
    // against it.
    void SetUp() override {
        Window_Test::SetUp();
        // Static, so the class is registered once per process and later tests reuse the result;
        // registering the same name twice would fail.
        static bool registered = Register_Window_Class({"Bars Frame", 0, Plain_Frame_Proc, 0, nullptr});
        ASSERT_TRUE(registered);
        Set_User_Preference(PREFERENCE_NEWS_BAR, 1);
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
        frame_ = Create_Window("Bars Frame", "bars", WS_OVERLAPPEDWINDOW, 50, 50, 1024, 700, nullptr, 0, nullptr);
        ASSERT_TRUE(frame_);
        Show_Window(frame_, SW_SHOW);
        Set_Main_Window(frame_);
    }
    // The bar goes first, while its frame still exists and is still the main window. One test has
    // already destroyed the bar itself, so this runs with none left too.
    void TearDown() override {
        Destroy_Status_Bar();
        Destroy_Window(frame_);
        Set_Main_Window(nullptr);
        Window_Test::TearDown();
    }
    int Client_Height() {
        RECT r;
        Get_Client_Rect(frame_, &r);
        return r.bottom;
    }
    // Only the top left corner is converted to client coordinates; the size is carried over. With
    // a client origin at 50, 80 on the screen, a bar from 50, 700 to 1074, 736 becomes 0, 620 to
    // 1024, 656.
    static RECT Place_Of(WINDOW_HANDLE bar) {
        RECT r;
        Get_Window_Rect(bar, &r);
        POINT p{r.left, r.top};
        Screen_To_Client(Get_Main_Window(), &p);
        return RECT{p.x, p.y, p.x + r.right - r.left, p.y + r.bottom - r.top};
    }
    Logged_Lines log_;
    WINDOW_HANDLE frame_ = nullptr;
};

TEST_F(Status_Bars, BarsDockAtTheBottomAfterMovesAndResizes) {
    Create_Status_Bar();
    ASSERT_TRUE(Get_Status_Bar_Window());
    ASSERT_TRUE(Get_News_Bar_Window());
    RECT status = Place_Of(Get_Status_Bar_Window());
    RECT news = Place_Of(Get_News_Bar_Window());
    EXPECT_EQ(status.bottom - status.top, 36);
    EXPECT_EQ(news.bottom - news.top, 24);
    // The status bar lies above the news bar, so its top is 36 + 24 = 60 pixels above the client
    // bottom.
    EXPECT_EQ(status.top, Client_Height() - 60);
    EXPECT_EQ(news.top, Client_Height() - 24);
    EXPECT_EQ(Get_Status_Bars_Height(), 60);

    // Moved away, each bar goes back to its place.
    Move_Window(Get_Status_Bar_Window(), 10, 10, 300, 36, true);
    Move_Window(Get_News_Bar_Window(), 10, 100, 300, 24, true);
    Process_Pending_Messages();
    EXPECT_EQ(Place_Of(Get_Status_Bar_Window()).top, Client_Height() - 60);
    EXPECT_EQ(Place_Of(Get_News_Bar_Window()).top, Client_Height() - 24);

    Move_Window(frame_, 50, 50, 1200, 800, true);
    Process_Pending_Messages();
    // The frame's procedure leaves everything to the default one, so the test asks for the new
    // layout itself.
    Resize_Status_Bars();
    status = Place_Of(Get_Status_Bar_Window());
    EXPECT_EQ(status.top, Client_Height() - 60);
    RECT client;
    Get_Client_Rect(frame_, &client);
    EXPECT_EQ(status.right - status.left, client.right);
}

TEST_F(Status_Bars, HeightWithTheNewsBarOffAndWithBothHidden) {
    // Must come before the bars are created, as SetUp has turned the news bar on.
    Set_User_Preference(PREFERENCE_NEWS_BAR, 0);
    Create_Status_Bar();
    EXPECT_FALSE(Get_News_Bar_Window());
    EXPECT_EQ(Get_Status_Bars_Height(), 36);
    EXPECT_EQ(Place_Of(Get_Status_Bar_Window()).top, Client_Height() - 36);
    EXPECT_EQ(Show_Status_Bars(SW_HIDE), 1);
    // A hidden bar counts as no height although its window still exists.
    EXPECT_EQ(Get_Status_Bars_Height(), 0);
    Show_Status_Bars(SW_SHOW);
    EXPECT_EQ(Get_Status_Bars_Height(), 36);
    Destroy_Status_Bar();
    EXPECT_EQ(Show_Status_Bars(SW_SHOW), 0);
}

TEST_F(Status_Bars, ClickReachesTheTimelineInPageUnits) {
    RECT frame, client;
    Get_Window_Rect(frame_, &frame);
    Get_Client_Rect(frame_, &client);
    // Adds the frame's borders, outer width less client width, so that the client area comes out
    // at exactly 1536.
    Move_Window(frame_, 0, 0, 1536 + (frame.right - frame.left) - client.right, 900, true);
    Process_Pending_Messages();
    Get_Client_Rect(frame_, &client);
    ASSERT_EQ(client.right, 1536);
    Create_Status_Bar();
    log_.Clear();
    Send_Message(Get_Status_Bar_Window(), WM_LBUTTONDOWN, MK_LBUTTON, Make_LParam(300, 12));
    auto lines = log_.Messages();
    // Across a bar 1536 wide, pixel 300 becomes 300 * 768 / 1536 = 150 in page units; the height
    // of 12 is not scaled.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Timeline click at 150, 12"), lines.end());
}

TEST_F(Status_Bars, NewsBarShowsSimulatingWhileTheFirstGameOfASpanRuns) {
    Create_Status_Bar();
    // A span stops the ticker as it starts; the scores then have the bar.
    Stop_News_Ticker();
    Clear_Ticker_Scores();
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    Set_Universe_Short(SHORT_TARGET_WEEK, 1);
    WINDOW_HANDLE bar = Get_News_Bar_Window();
    // The preferences were changed behind the bar's back, so it is redrawn before the capture.
    Redraw_Whole_Window(bar);
    BITMAP_HANDLE shot = Capture_Window(bar);
    ASSERT_TRUE(shot);
    BITMAP_PIXELS p;
    ASSERT_TRUE(Get_Bitmap_Pixels(shot, &p));
    int column = p.width / 9;
    // Yellow text only in the second column ("Simulating..."); the others are empty.
    auto yellow_in = [&](int left, int right) {
        for (int y = 0; y < p.height; ++y)
            for (int x = std::max(0, left); x < std::min(p.width, right); ++x) {
                // Pixels are stored blue, green, red: yellow is high in the last two and low in
                // the first.
                const uint8_t* px = p.bits + y * p.stride + x * p.bytes_per_pixel;
                if (px[2] > 200 && px[1] > 200 && px[0] < 80)
                    return true;
            }
        return false;
    };
    // Columns start half a column in. On a bar 1024 wide a column is 113 pixels, so this searches
    // 169 to 281 and the next check everything from 282 on.
    EXPECT_TRUE(yellow_in(column / 2 + column, column / 2 + 2 * column));
    EXPECT_FALSE(yellow_in(column / 2 + 2 * column, p.width));
    Delete_Bitmap(shot);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
    Set_Universe_Short(SHORT_TARGET_WEEK, 0);
}

// A game or a week played redraws the main window: the timeline bar, a window of its own,
// is drawn again with it, or it would show the week and record of before.
TEST_F(Status_Bars, TimelineIsDrawnAgainWithTheMainWindow) {
    Create_Status_Bar();
    WINDOW_HANDLE bar = Get_Status_Bar_Window();
    ASSERT_TRUE(bar);
    bar_procedure = (WINDOW_PROC)Set_Window_Long(bar, GWLP_WNDPROC, (intptr_t)Counting_Bar_Proc);
    Redraw_Main_Window();
    Process_Pending_Messages();
    // The first redraw and the pump use up paints left from creating the bar, so only the second
    // redraw is counted.
    bar_paints = 0;
    Redraw_Main_Window();
    // No messages are pumped in between, so the paint has to happen inside Redraw_Main_Window.
    EXPECT_GE(bar_paints, 1);
    Set_Window_Long(bar, GWLP_WNDPROC, (intptr_t)bar_procedure);
}

TEST_F(Status_Bars, RemovingTheNewsBarStopsTheTicker) {
    Create_Status_Bar();
    WINDOW_HANDLE bar = Get_News_Bar_Window();
    ASSERT_NE(Get_News_Ticker_State().message, nullptr);
    // A delay of 0 means the timer is set, -1 that there is none.
    EXPECT_EQ(Get_Timer_Delay(bar, TICKER_STEP_TIMER), 0);
    Destroy_News_Bar();
    EXPECT_EQ(Get_News_Ticker_State().message, nullptr);
    // The old handle serves only to look up the timer; the window is already gone.
    EXPECT_EQ(Get_Timer_Delay(bar, TICKER_STEP_TIMER), -1);
    EXPECT_FALSE(Get_News_Bar_Window());
    EXPECT_EQ(Get_News_Bar_Height(), 0);
    // With the news bar gone the status bar moves down 24 pixels, from 60 to 36 above the bottom.
    EXPECT_EQ(Place_Of(Get_Status_Bar_Window()).top, Client_Height() - 36);
}
}  // namespace
