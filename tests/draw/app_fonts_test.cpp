// The application fonts: heights that follow the window's outer size, fixed fonts that
// do not, rebuilds only on a real size change, the use counts and the faces reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "draw/app_fonts.h"
#include "draw/window_geometry.h"
#include "tests/support/log_lines.h"
#include "tests/support/shell_window.h"

namespace {
// Counts the lines that contain the text anywhere, so a fixed beginning is enough where the rest
// of a line varies.
int Count_Lines(const std::vector<std::string>& lines, const std::string& text) {
    return (int)std::count_if(lines.begin(), lines.end(),
                              [&](const std::string& l) { return l.find(text) != std::string::npos; });
}
}  // namespace

TEST(AppFonts, HeightsFollowTheWindowsOuterSize) {
    Logged_Lines log;
    // The smaller side of the window sets the scale: its height against 676 when it is wider than
    // high, else its width against 1024. Results are cut to whole numbers, so 37.3 gives 37.
    struct Case {
        int w, h, font, height;
    } cases[] = {
        {1300, 900, 11, 37},   // wider than high: 28 x 900 / 676
        {700, 1000, 11, 19},   // higher than wide: 28 x 700 / 1024
        {1024, 676, 11, 28},
        {1300, 900, 16, 32},   // fixed size
        {1300, 900, 0, 13},    // 10 x 900 / 676 = 13.3, truncated
    };
    Scoped_Main_Window window(800, 600, false);
    for (const Case& c : cases) {
        // The client area is passed 16 by 60 smaller than the outer size. At 900 high, scaling by
        // the client's 840 would give 34 for font 11 and not 37, so a mix-up of the two shows.
        Set_Main_Window_Geometry({0, 0, c.w, c.h}, c.w - 16, c.h - 60);
        Free_App_Fonts(1);
        Load_App_Fonts();
        EXPECT_EQ(Get_App_Font_Request(c.font).height, c.height) << c.w << "x" << c.h << " font " << c.font;
    }
    // Escapement is in tenths of a degree, so this font runs vertically.
    EXPECT_EQ(Get_App_Font_Request(33).escapement, 900);
    // The fonts are numbered 0 to 35; the first number past the end and a negative one both give
    // null.
    EXPECT_EQ(Get_App_Font(36), nullptr);
    EXPECT_EQ(Get_App_Font(-1), nullptr);
}

TEST(AppFonts, ResizeRebuildsOnceAndOnlyFromTheMinimumSize) {
    Logged_Lines log;
    Scoped_Main_Window window(1100, 700);
    Set_Main_Window_Geometry({0, 0, 1200, 800}, 1184, 740);
    // Asking for a font makes sure the set is built at 1200 by 800. It is released at once so that
    // no use is outstanding when the set is rebuilt.
    FONT_HANDLE before = Get_App_Font(11);
    Release_App_Font(before);
    log.Clear();
    Rebuild_Fonts_On_Resize();  // same size as the build: nothing
    EXPECT_EQ(Count_Lines(log.Messages(), "Load_App_Fonts() calculated"), 0);
    Set_Main_Window_Geometry({0, 0, 1300, 900}, 1284, 840);
    Rebuild_Fonts_On_Resize();
    Rebuild_Fonts_On_Resize();
    EXPECT_EQ(Count_Lines(log.Messages(), "Load_App_Fonts() calculated"), 1);
    EXPECT_EQ(Get_App_Font_Request(11).height, 37);
    // One pixel under the minimum width of 1024; the height case below is one under 676.
    Set_Main_Window_Geometry({0, 0, 1023, 900}, 1007, 840);  // too narrow: the last build stays
    Rebuild_Fonts_On_Resize();
    Set_Main_Window_Geometry({0, 0, 1300, 675}, 1284, 615);  // too low
    Rebuild_Fonts_On_Resize();
    EXPECT_EQ(Count_Lines(log.Messages(), "Load_App_Fonts() calculated"), 1);
    EXPECT_EQ(Get_App_Font_Request(11).height, 37);
}

TEST(AppFonts, ExtraReleaseIsReportedOnceAndCountsStayAtZero) {
    Logged_Lines log;
    Scoped_Main_Window window(1024, 676, false);
    FONT_HANDLE f = Get_App_Font(5);
    EXPECT_EQ(Get_App_Font_Reference_Count(5), 1);
    Release_App_Font(f);
    // The second release finds the count at zero: it is reported and the count is not taken to -1.
    // Releasing null further down adds no error.
    Release_App_Font(f);
    EXPECT_EQ(Get_App_Font_Reference_Count(5), 0);
    EXPECT_EQ(Count_Lines(log.Errors(), "Trying to free a font more times than it has been allocated."), 1);
    Release_App_Font(nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(AppFonts, ReportsTheFaceActuallyUsed) {
    Logged_Lines log;
    Scoped_Main_Window window(1024, 676, false);
    Load_App_Fonts();
    auto lines = log.Messages();
    EXPECT_EQ(Count_Lines(lines, "MIN_CLIENT_WIDTH, MIN_CLIENT_HEIGHT: {1024,676}"), 1);
    EXPECT_EQ(Count_Lines(lines, "Creating font #"), 36);
    EXPECT_EQ(Count_Lines(lines, "Creating font #14 \"Courier New\""), 1);
    // Courier New is asked for in the line above, but the log names the substitute the system
    // really selected.
    EXPECT_EQ(Count_Lines(lines, "used font \"Liberation Mono\""), 1);
    EXPECT_EQ(Count_Lines(lines, "\"Eurostile\" returned"), 1);
    EXPECT_EQ(Free_App_Fonts(1), 1);
    // The first call freed the set, so there is nothing left to free.
    EXPECT_EQ(Free_App_Fonts(1), 0);
}
