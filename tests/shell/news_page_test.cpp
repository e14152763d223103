// The news-page framework's start page and its painting through the back buffer, and
// the timeline bar's layout over its two pictures.
#include "shell/news_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "platform/window/gdi.h"
#include "players/draft_class.h"
#include "shell/timeline.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/log_lines.h"
#include "tests/support/shell_window.h"
#include "tools/fixture_league.h"

namespace {
// A flat picture of the skin "ice".
void Write_Picture(const std::string& name, int width, int height, COLORREF colour, bool jpeg) {
    // The path is relative to the working directory. The name may carry a folder such as news/,
    // which is created before saving.
    std::filesystem::path path = std::filesystem::path("skins/ice") / name;
    std::filesystem::create_directories(path.parent_path());
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bitmap = Create_Bitmap(width, height);
    BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);
    RECT all{0, 0, width, height};
    BRUSH_HANDLE brush = Create_Solid_Brush(colour);
    Fill_Rect_With_Brush(dc, &all, brush);
    Delete_Brush(brush);
    // The original bitmap goes back into the DC first, since GDI does not let a bitmap be deleted
    // while it is selected.
    Select_Bitmap(dc, first);
    Delete_DC(dc);
    // JPEG is lossy even at quality 95, so its colours may come back slightly changed; PNG keeps
    // them exact.
    if (jpeg)
        Save_Bitmap_As_JPEG(bitmap, path.c_str(), 95);
    else
        Save_Bitmap_As_PNG(bitmap, path.c_str());
    Delete_Bitmap(bitmap);
}

// Compares red, green and blue separately, each allowed to differ by 12. A red of 200 matches 188
// but not 187.
bool Near(COLORREF a, COLORREF b) {
    auto d = [](int x, int y) { return std::abs(x - y) <= 12; };
    return d(a & 0xFF, b & 0xFF) && d((a >> 8) & 0xFF, (b >> 8) & 0xFF) && d((a >> 16) & 0xFF, (b >> 16) & 0xFF);
}

// Writes the two start pictures in different flat colours, red for the normal one and green for
// the widescreen one, so a single pixel tells which was drawn.
class News_Pages : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Write_Picture("news/Startup.jpg", 64, 40, RGB(200, 0, 0), true);
        Write_Picture("news/Startup_Widescreen.jpg", 64, 36, RGB(0, 160, 0), true);
    }
    Logged_Lines log_;
};

TEST_F(News_Pages, StartPageTakesTheWidescreenPictureOnlyWhenWider) {
    struct Case {
        int width, height;
        COLORREF expected;
    };
    // At 1000x600 the window is exactly 5:3 and gets the green picture. One pixel narrower gets
    // the red one, as does 1024x676, which is wider in pixels but about 1.51 in shape.
    for (Case c : {Case{1000, 600, RGB(0, 160, 0)}, Case{999, 600, RGB(200, 0, 0)}, Case{1024, 676, RGB(200, 0, 0)}}) {
        Scoped_Main_Window window(c.width, c.height);
        Set_User_Preference(PREFERENCE_NEWS_PAGE, 0);
        DC_HANDLE dc = Get_Main_Window_DC();
        Draw_Startup_Page(dc);
        EXPECT_TRUE(Near(Pixel_At(dc, c.width / 2, c.height / 2), c.expected)) << c.width << "x" << c.height;
        Release_Main_Window_DC();
    }
}

TEST_F(News_Pages, PaintingTwiceDrawsOnceAndCopiesTheBuffer) {
    Scoped_Main_Window window(1000, 600);
    Set_User_Preference(PREFERENCE_NEWS_PAGE, 0);
    DC_HANDLE screen = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bitmap = Create_Bitmap(1000, 600);
    BITMAP_HANDLE first = Select_Bitmap(screen, bitmap);
    RECT all{0, 0, 1000, 600};
    // No page has the number -1, so the first paint has to draw rather than copy.
    Set_Last_Drawn_Page(-1);
    Draw_News_Page(screen, &all);
    EXPECT_EQ(Get_Last_Drawn_Page(), 0);
    EXPECT_TRUE(Near(Pixel_At(screen, 10, 10), RGB(0, 160, 0)));
    // A mark in the buffer survives the second paint, which only copies.
    DC_HANDLE back = Get_Main_Window_DC();
    // Pure blue is in neither picture, so finding it after the next paint proves the buffer was
    // copied and not redrawn. The pixel never passes through JPEG, which is why the check is
    // exact.
    Set_Pixel(back, 10, 10, RGB(0, 0, 255));
    Release_Main_Window_DC();
    Draw_News_Page(screen, &all);
    EXPECT_EQ(Pixel_At(screen, 10, 10), RGB(0, 0, 255));
    // Showing a page again makes the next paint draw.
    Set_Last_Drawn_Page(-1);
    Draw_News_Page(screen, &all);
    EXPECT_TRUE(Near(Pixel_At(screen, 10, 10), RGB(0, 160, 0)));
    Select_Bitmap(screen, first);
    Delete_Bitmap(bitmap);
    Delete_DC(screen);
}

TEST_F(News_Pages, DraftPageOpensOnTheRunningRoundAndTheClassYear) {
    Fixture_Options options;
    options.rosters = false;
    Build_Fixture_League(options);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    // Starts from 0, a value neither check expects, so a page that failed to store its round would
    // be noticed.
    Set_User_Preference(38, 0);
    Display_News_Page(NEWS_PAGE_DRAFT);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), NEWS_PAGE_DRAFT);
    EXPECT_EQ(Get_User_Preference(38), 1);
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    // A pool of more than 100 prospects moves the page to the next year's class. With a start year
    // of 2019 in season 0, a pool of 250 gives 2020 and a pool of 100 gives 2019.
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR), year + (Get_Draft_Pool_Size() > 100 ? 1 : 0));
    if (Get_Draft_Pool_Size() > 0) {
        Set_User_Preference(PREFERENCE_DRAFT_ROUND, 2);
        Display_News_Page(NEWS_PAGE_DRAFT);
        // The page counts rounds from 1 while the draft counts from 0, so round 2 opens as 3.
        // Round 7 above opened on 1 instead.
        EXPECT_EQ(Get_User_Preference(38), 3);
        Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    }
}

LRESULT Plain_Proc(WINDOW_HANDLE w, unsigned m, WPARAM wp, LPARAM lp) { return Def_Window_Proc(w, m, wp, lp); }

TEST_F(News_Pages, TimelineSlotsShareTheBarRightOfItsLeftPicture) {
    static bool registered = Register_Window_Class({"Timeline Bar", 0, Plain_Proc, 0, nullptr});
    ASSERT_TRUE(registered);
    Init_Image_Caches();
    WINDOW_HANDLE bar = Create_Window("Timeline Bar", "", WS_OVERLAPPEDWINDOW, 0, 0, 1200, 36, nullptr, 0, nullptr);
    Show_Window(bar, SW_SHOW);
    RECT client;
    // The layout is checked against the client width, which a window frame can make smaller than
    // the 1200 asked for.
    Get_Client_Rect(bar, &client);
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bitmap = Create_Bitmap(client.right, 36);
    BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);

    // This layout runs before either bar picture exists, and the log must name the missing left
    // one. The layout after the files are written must then pick them up, despite the earlier
    // miss.
    Layout_Timeline_Slots(dc, bar);
    auto errors = log_.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "Missing File: skins\\ice\\news\\bottombarleft.png (required by Timeline.cpp for text "
                        "placement)"),
              errors.end());

    Write_Picture("news/bottombarleft.png", 380, 36, RGB(40, 40, 40), false);
    Write_Picture("news/bottombarright.png", 64, 36, RGB(90, 90, 90), false);
    Layout_Timeline_Slots(dc, bar);
    // The space right of the 380-pixel picture is cut into five equal shares, with a box centred
    // in each. For a client width of 1200 a share is 164, so slot 0 starts at 380 + 15 = 395 and
    // slot 1 at 559.
    int share = (client.right - 380) / 5;
    EXPECT_EQ(Get_Timeline_Slot_X(0), 380 + (share - 134) / 2);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Get_Timeline_Slot_X(i), Get_Timeline_Slot_X(0) + i * share);
    EXPECT_TRUE(Near(Pixel_At(dc, 10, 10), RGB(40, 40, 40)));
    EXPECT_TRUE(Near(Pixel_At(dc, client.right - 5, 10), RGB(90, 90, 90)));
    EXPECT_EQ(Get_Timeline_Slot_Width(), TIMELINE_SLOT_WIDTH);

    // A 1024-pixel bar leaves each slot 128 pixels: the boxes narrow to stand apart in
    // their shares instead of overlapping, and the last ends inside the bar.
    Layout_Timeline_Slots_In(dc, RECT{0, 0, 1024, 36});
    share = (1024 - 380) / 5;
    int width = Get_Timeline_Slot_Width();
    // With a share of 128 the width must lie between 120 and 127: narrow enough to leave a gap,
    // but giving up no more than 8 pixels.
    EXPECT_LT(width, share);
    EXPECT_GE(width, share - 8);
    EXPECT_GE(Get_Timeline_Slot_X(0), 380);
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(Get_Timeline_Slot_X(i), Get_Timeline_Slot_X(0) + i * share);
        EXPECT_LT(Get_Timeline_Slot_X(i - 1) + width, Get_Timeline_Slot_X(i)) << i;
    }
    EXPECT_LE(Get_Timeline_Slot_X(4) + width, 1024);
    // The slot getters take no bar, so they report the latest layout. Laying out the real bar
    // again replaces the narrow measurements.
    Layout_Timeline_Slots(dc, bar);

    Select_Bitmap(dc, first);
    Delete_Bitmap(bitmap);
    Delete_DC(dc);
    Destroy_Window(bar);
    Free_Image_Caches();
}
}  // namespace
