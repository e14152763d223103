// Page space to pixels and back on page areas of several sizes, the status area taken
// from the client while a news page shows, and text placed in page space.
#include <gtest/gtest.h>

#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/page_space.h"
#include "league/preferences.h"
#include "tests/support/shell_window.h"

TEST(PageSpace, EnlargesOnlyAboveTheDesignSize) {
    struct Case {
        int w, h, x, y, px, py;
    } cases[] = {
        {768, 507, 100, 507, 100, 507},   // exactly the page space: identity
        {640, 400, 700, 500, 700, 500},   // smaller: never shrunk, the page clips
        {1536, 1014, 100, 507, 200, 1014},
        {1024, 676, 768, 507, 1024, 676},
        {1000, 600, 1, 1, 1, 1},          // 1.30 and 1.18 round back to 1
        {1000, 600, 3, 3, 4, 4},          // 3.91 and 3.55 round up
        {1000, 600, -3, -3, -4, -4},      // halves and signs as the rounding rule says
    };
    for (const Case& c : cases) {
        RECT area{0, 0, c.w, c.h};
        EXPECT_EQ(Enlarge_X_Coordinate(&area, c.x), c.px) << c.w;
        EXPECT_EQ(Enlarge_Y_Coordinate(&area, c.y), c.py) << c.h;
    }
    EXPECT_EQ(Enlarge_X_Coordinate(nullptr, 123), 123);
    EXPECT_EQ(Enlarge_Y_Coordinate(nullptr, -5), -5);
}

TEST(PageSpace, RectanglesConvertEdgeByEdgeAndShrinkBack) {
    Scoped_Main_Window window(1536, 1014, false);
    RECT r{100, 0, 768, 507};
    Enlarge_Rectangle(&r);
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.right, 1536);
    EXPECT_EQ(r.bottom, 1014);
    Shrink_Rectangle(&r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.right, 768);
    EXPECT_EQ(r.bottom, 507);
    // Adjoining rectangles stay adjoining at an awkward size.
    window.Resize(1111, 777);
    RECT a{0, 0, 333, 10}, b{333, 0, 500, 10};
    Enlarge_Rectangle(&a);
    Enlarge_Rectangle(&b);
    EXPECT_EQ(a.right, b.left);
    Enlarge_Rectangle(nullptr);
    Shrink_Rectangle(nullptr);
}

TEST(PageSpace, PageAreaLosesTheStatusAreaOnNewsPages) {
    Scoped_Main_Window window(1200, 900, false);
    struct Case {
        int page, news_bar, height;
    } cases[] = {
        {0, 0, 900},        // start page: the whole client
        {40030, 0, 864},    // standings: less the status bar
        {40086, 1, 840},    // games page with the news bar too
        {12345, 1, 900},
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_NEWS_PAGE, c.page);
        Set_User_Preference(PREFERENCE_NEWS_BAR, c.news_bar);
        RECT area = Get_Page_Area();
        EXPECT_EQ(area.right, 1200);
        EXPECT_EQ(area.bottom, c.height) << c.page;
    }
}

TEST(PageSpace, ScaledTextReturnsPageUnits) {
    Scoped_Main_Window window(1536, 1014);
    DC_HANDLE dc = Get_Main_Window_DC();
    FONT_HANDLE font = Get_App_Font(8);
    Select_Font(dc, font);
    TEXT_METRICS m;
    Get_Text_Metrics(dc, &m);
    RECT page{10, 10, 400, 200};
    int h = Draw_Scaled_Text(dc, "One line", &page, DT_SINGLELINE, 1);
    EXPECT_EQ(h, (m.height * 507 * 2 + 1014) / (2 * 1014));
    EXPECT_EQ(Draw_Scaled_Text(dc, "One line", &page, DT_SINGLELINE, 0), m.height);
    EXPECT_EQ(page.left, 10);  // the caller's rectangle is left alone
    Release_App_Font(font);
    Release_Main_Window_DC();
}

TEST(PageSpace, WrappedTextIsCentredVerticallyToo) {
    // DT_VCENTER without DT_SINGLELINE: the wrapped block is moved to the middle by hand.
    Scoped_Main_Window window(768, 507);
    DC_HANDLE dc = Get_Main_Window_DC();
    RECT clear{0, 0, 768, 507};
    BRUSH_HANDLE white = Create_Solid_Brush(RGB(255, 255, 255));
    Fill_Rect_With_Brush(dc, &clear, white);
    Delete_Brush(white);
    FONT_HANDLE font = Get_App_Font(8);
    Select_Font(dc, font);
    Set_Background_Mode(dc, TRANSPARENT);
    RECT page{0, 0, 200, 300};
    Draw_Scaled_Text(dc, "several words that wrap onto lines", &page, DT_WORDBREAK | DT_VCENTER, 1);
    int first = -1, last = -1;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 200; ++x)
            if (Pixel_At(dc, x, y) != RGB(255, 255, 255)) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    ASSERT_GE(first, 0);
    EXPECT_NEAR(first, 300 - 1 - last, 12);
    Release_App_Font(font);
    Release_Main_Window_DC();
}
