// The progress window: its percentages, one window at a time, steps past the total, the
// bar's range, placement over the main window, and a window the user closed.
#include <gtest/gtest.h>

#include <string>

#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/window.h"
#include "shell/dialog_look.h"
#include "shell/progress_window.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"

namespace {
// Each test drives one shared progress window through calls such as Show, Advance and Destroy,
// then reads the result back from the real controls. The brushes are created before any test body
// opens a window.
class Progress : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Create_Dialog_Brushes();
    }
    // Runs in the reverse order of SetUp. It closes a window that a failed ASSERT left open, so
    // the next test's Show is not refused, and does so before the brushes go.
    void TearDown() override {
        Destroy_Progress_Window();
        Delete_Dialog_Brushes();
        Window_Test::TearDown();
    }
    // As a member it is built before SetUp runs and outlives TearDown, so the main window is there
    // for the whole life of a progress window.
    Scoped_Main_Window window{1280, 900};
};

std::string Shown_Text() {
    char text[64] = "";
    Get_Dlg_Item_Text(Get_Progress_Window(), PROGRESS_TEXT_ID, text, sizeof text);
    return text;
}

// Searches by class name and returns null if no child matches. The variable is static because a
// lambda passed as a plain callback cannot capture; it is cleared on each call so an earlier
// test's handle is not returned. Returning false from the lambda ends the enumeration at the first
// match.
WINDOW_HANDLE Find_Bar() {
    static WINDOW_HANDLE bar;
    bar = nullptr;
    Enum_Child_Windows(Get_Progress_Window(), [](WINDOW_HANDLE child, LPARAM) {
        char name[32];
        Get_Class_Name(child, name, sizeof name);
        if (std::string(name) == "msctls_progress32")
            bar = child;
        return bar == nullptr;
    }, 0);
    return bar;
}
}  // namespace

// Halves round up: 1 of 8 is 12.5 and shows 13%, 1 of 200 is 0.5 and shows 1%. Steps past the
// total stop at 100%, and a total of 0 shows 0% instead of dividing by it.
TEST_F(Progress, PercentagesFollowTheSteps) {
    struct Case {
        int total;
        int steps;
        const char* shown;
    } cases[] = {
        {3, 1, "33%"}, {3, 2, "67%"}, {3, 5, "100%"}, {0, 0, "0%"}, {0, 4, "0%"}, {200, 1, "1%"}, {8, 1, "13%"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Show_Progress_Window("Loading", c.total), 1);
        Advance_Progress_Window(c.steps);
        EXPECT_EQ(Shown_Text(), c.shown) << c.total << " " << c.steps;
        EXPECT_LE(Get_Progress_Done(), c.total);
        char formatted[16];
        Format_Progress_Percent(formatted);
        EXPECT_STREQ(formatted, c.shown);
        // Show returns 0 while a window is open, so without this the ASSERT would stop the test at
        // the second case.
        Destroy_Progress_Window();
    }
}

// The refused second Show must leave the first caption and total alone. Five steps on a total of 3
// leave the bar at 3, which also shows that the bar counts in steps and not in percent.
TEST_F(Progress, OneWindowAtATimeAndTheBarStaysAtItsEnd) {
    ASSERT_EQ(Show_Progress_Window("Saving League", 3), 1);
    EXPECT_EQ(Show_Progress_Window("Nested", 50), 0);
    char caption[64];
    Get_Window_Text(Get_Progress_Window(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Saving League");
    EXPECT_EQ(Get_Progress_Total(), 3);
    Advance_Progress_Window(5);
    EXPECT_EQ(Send_Message(Find_Bar(), PBM_GETPOS, 0, 0), 3);
    EXPECT_EQ(Set_Progress_Text("Writing players"), 1);
    EXPECT_EQ(Shown_Text(), "Writing players");
    Destroy_Progress_Window();
    EXPECT_FALSE(Get_Progress_Window());
    EXPECT_EQ(Advance_Progress_Window(1), 0) << "steps with no window do nothing";
}

TEST_F(Progress, TheTextFitsAboveTheBarInItsOwnFont) {
    ASSERT_EQ(Show_Progress_Window("Downloading", 10), 1);
    WINDOW_HANDLE text = Get_Dlg_Item(Get_Progress_Window(), PROGRESS_TEXT_ID);
    DC_HANDLE dc = Get_DC(text);
    // A fresh device context does not carry the control's font, so that font is selected before
    // measuring. The old one is put back before the context is released.
    FONT_HANDLE old = Select_Font(dc, (FONT_HANDLE)Send_Message(text, WM_GETFONT, 0, 0));
    TEXT_METRICS metrics{};
    ASSERT_TRUE(Get_Text_Metrics(dc, &metrics));
    Select_Font(dc, old);
    Release_DC(text, dc);
    RECT box, bar;
    Get_Window_Rect(text, &box);
    Get_Window_Rect(Find_Bar(), &bar);
    EXPECT_GE(box.bottom - box.top, metrics.height) << "a step's text is cut at the bottom";
    EXPECT_LE(box.bottom, bar.top) << "the text runs under the bar";
}

// Closing must clear the stored handle: later steps then return 0, a further Destroy does no harm,
// and a new window can open.
TEST_F(Progress, AWindowClosedByTheUserTakesNoMoreSteps) {
    ASSERT_EQ(Show_Progress_Window("Draft", 10), 1);
    Send_Message(Get_Progress_Window(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(Get_Progress_Window());
    EXPECT_EQ(Advance_Progress_Window(2), 0);
    Destroy_Progress_Window();
    EXPECT_EQ(Show_Progress_Window("Again", 10), 1);
}

// The window is centred, pushed onto the work area, then held inside the main window, the last
// rule winning. With the main window from -900 to 124, centring gives -900 + (1024 - 400) / 2 =
// -588, the work area raises that to 0, and the right edge pulls it back to 124 - 400 = -276. When
// the main window is too small, the right and bottom edges line up: 300 - 400 = -100 and 150 - 100
// = 50.
TEST(ProgressPlacement, CentredPushedOntoTheWorkAreaKeptInTheMainWindow) {
    struct Case {
        RECT main_window;
        SIZE size;
        RECT work;
        POINT expected;
    } cases[] = {
        {{0, 0, 1000, 700}, {400, 100}, {0, 0, 1280, 1000}, {300, 300}},
        // Partly off the work area's left edge: the window goes to that edge...
        {{-300, 0, 724, 700}, {400, 100}, {0, 0, 1280, 1000}, {12, 300}},
        {{-500, 0, 524, 700}, {400, 100}, {0, 0, 1280, 1000}, {0, 300}},
        // ...unless that would leave the main window; then it stays at the main window's right.
        {{-900, 0, 124, 700}, {400, 100}, {0, 0, 1280, 1000}, {-276, 300}},
        // A main window below the work area's bottom.
        {{0, 800, 1000, 1500}, {400, 100}, {0, 0, 1280, 1000}, {300, 900}},
        // A main window smaller than the progress window.
        {{100, 100, 300, 150}, {400, 100}, {0, 0, 1280, 1000}, {-100, 50}},
    };
    for (const Case& c : cases) {
        POINT p = Place_Progress_Window(c.main_window, c.size, c.work);
        EXPECT_EQ(p.x, c.expected.x) << c.main_window.left;
        EXPECT_EQ(p.y, c.expected.y) << c.main_window.top;
    }
}
