// The selected team's logo over the page background, as the shell has the page painter
// draw it: there while the status bars show, left out without them.
#include "shell/corner_logo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "league/preferences.h"
#include "league/team.h"
#include "platform/files.h"
#include "platform/images.h"
#include "shell/status_bars.h"
#include "tests/support/log_lines.h"
#include "tests/support/shell_window.h"

namespace {
void Write_Png(const char* path, int w, int h, COLORREF c) {
    int stride = Padded_Row_Size(w, 3);
    std::vector<uint8_t> rows((size_t)stride * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rows[(size_t)y * stride + 3 * x];
            p[0] = (uint8_t)Get_Blue_Value(c);
            p[1] = (uint8_t)Get_Green_Value(c);
            p[2] = (uint8_t)Get_Red_Value(c);
        }
    ASSERT_TRUE(Write_PNG_File(path, rows.data(), w, h, stride, 3));
}
}  // namespace

TEST(CornerLogo, DrawnOverThePageBackgroundOnlyWhileTheBarsShow) {
    Logged_Lines log;
    Scoped_Main_Window window(300, 200);
    Create_Game_Folder("logos");
    Write_Png("sky.png", 30, 20, RGB(40, 80, 200));
    Write_Png("logos/LOGO_filler.png", 10, 6, RGB(250, 0, 0));
    Set_Team_String("Denver", 0, 1);
    Set_Team_String("Broncos", 0, 2);
    Set_User_Preference(PREFERENCE_USER_TEAM, 0);
    Set_Page_Background_Name("sky.png");
    struct Case {
        int bars_height;
        COLORREF corner;
    } cases[] = {{36, RGB(250, 0, 0)}, {0, RGB(40, 80, 200)}};
    for (const Case& c : cases) {
        Set_Status_Bars_Height(c.bars_height);
        DC_HANDLE dc = Get_Main_Window_DC();
        ASSERT_EQ(Draw_Page_Background(dc), 1);
        // The logo's lower right pixel, 8 pixels in from the right, just above the bars.
        EXPECT_EQ(Pixel_At(dc, 300 - 8 - 1, 200 - c.bars_height - 1), c.corner) << c.bars_height;
        Release_Main_Window_DC();
    }
}

// The logo pictures are made at the art's scale: on a page drawn smaller (1024 x 676 here)
// the logo shrinks with it, no side past 48 page units, so it no longer covers the games
// page's last row of scores. Its lower right corner stays in place.
TEST(CornerLogo, ShrinksWithASmallPage) {
    Logged_Lines log;
    Scoped_Main_Window window(1024, 676);
    Create_Game_Folder("logos");
    Write_Png("sky.png", 30, 20, RGB(40, 80, 200));
    Write_Png("logos/LOGO_filler.png", 96, 96, RGB(250, 0, 0));
    Set_Team_String("Denver", 0, 1);
    Set_Team_String("Broncos", 0, 2);
    Set_User_Preference(PREFERENCE_USER_TEAM, 0);
    Set_Page_Background_Name("sky.png");
    Set_Status_Bars_Height(36);
    DC_HANDLE dc = Get_Main_Window_DC();
    ASSERT_EQ(Draw_Page_Background(dc), 1);
    int right = 1024 - 8, bottom = 676 - 36;
    EXPECT_EQ(Pixel_At(dc, right - 1, bottom - 1), RGB(250, 0, 0));
    RECT page{0, 0, 48, 48}, most;
    Copy_Enlarged_Rectangle(&most, &page);
    int limit = std::min(most.right - most.left, most.bottom - most.top);
    ASSERT_LT(limit, 96);
    RECT drawn;
    Get_Corner_Logo_Rect(&drawn);
    EXPECT_EQ(drawn.right, right);
    EXPECT_EQ(drawn.bottom, bottom);
    EXPECT_LE(drawn.right - drawn.left, limit);
    EXPECT_LE(drawn.bottom - drawn.top, limit);
    // Where the logo at its own size reached, the page shows.
    EXPECT_EQ(Pixel_At(dc, right - 90, bottom - 90), RGB(40, 80, 200));
    Release_Main_Window_DC();
}
