// The shared drawing kit on the back buffer: which fonts the fitting tries and in what
// order, filled shapes and their edges, the noise texture's colours and its draws from
// the shared random sequence, and the back buffer's use count.
#include <gtest/gtest.h>

#include <string>

#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/draw_primitives.h"
#include "league/random.h"
#include "tests/support/log_lines.h"
#include "tests/support/shell_window.h"

namespace {
// Paints the area white, so that the tests can take any other colour as ink. The brush is deleted
// again because the shapes test expects no brush to be left over.
void Clear(DC_HANDLE dc, int w, int h) {
    RECT all{0, 0, w, h};
    BRUSH_HANDLE white = Create_Solid_Brush(RGB(255, 255, 255));
    Fill_Rect_With_Brush(dc, &all, white);
    Delete_Brush(white);
}

// The measured size of a text in an application font.
SIZE Text_Size(DC_HANDLE dc, int font_number, const char* text) {
    FONT_HANDLE f = Get_App_Font(font_number);
    FONT_HANDLE old = Select_Font(dc, f);
    RECT r{0, 0, 10000, 10000};
    // With DT_CALCRECT nothing is drawn and the rectangle is set to the text's extent. It starts
    // at 0, 0, so right and bottom are the width and height.
    Draw_Text(dc, text, -1, &r, DT_SINGLELINE | DT_CALCRECT);
    // The old font is selected back before the release, so the device context does not hold on to
    // a font whose use has been given up. The release keeps the counts at zero for the check in
    // the next test.
    Select_Font(dc, old);
    Release_App_Font(f);
    return {r.right, r.bottom};
}
}  // namespace

TEST(FittedText, TriesTheFittingListFromTheFirstFontDown) {
    Scoped_Main_Window window(1024, 676);
    DC_HANDLE dc = Get_Main_Window_DC();
    const char* text = "Fitting";
    SIZE s15 = Text_Size(dc, 15, text), s11 = Text_Size(dc, 11, text), s5 = Text_Size(dc, 5, text),
         s4 = Text_Size(dc, 4, text), s1 = Text_Size(dc, 1, text);
    RECT huge{0, 0, 1000, 600};
    RECT fits_5{0, 0, s5.cx, s5.cy};        // 5 fits, 6 and up do not
    RECT fits_4{0, 0, s4.cx, s4.cy};
    // One pixel narrower than the text in font 1, so not even the last font of the list fits.
    RECT fits_none{0, 0, s1.cx - 1, s1.cy};
    // The rectangles are exactly as large as the measured text, so a text that just touches the
    // edges counts as fitting. Asking for font 5 in the rectangle of font 4 steps one down the
    // list and returns 4.
    struct Case {
        const RECT* rect;
        int first, used;
    } cases[] = {
        {&huge, -1, 11},     // -1 starts at 11, never at 15
        {&huge, 15, 15},
        {&huge, 8, 11},      // not in the list: as -1
        {&huge, 3, 3},       // only 3, 2 and 1 are tried
        {&fits_5, -1, 5},
        {&fits_4, 5, 4},
        {&fits_5, 3, 3},
        {&fits_none, -1, 1}, // nothing fits: the last font
    };
    for (const Case& c : cases)
        EXPECT_EQ(Draw_Fitted_Text(dc, c.rect, text, DT_SINGLELINE, c.first), c.used)
            << c.first << " in " << c.rect->right << "x" << c.rect->bottom;
    // Font 15 really is wider than 11, so the -1 case returning 11 in the huge rectangle comes
    // from where the list starts and not from equal sizes.
    EXPECT_GT(s15.cx, s11.cx);
    for (int n = 0; n < APP_FONT_COUNT; ++n)
        EXPECT_EQ(Get_App_Font_Reference_Count(n), 0) << n;
    Release_Main_Window_DC();
}

TEST(FittedText, CentresWhatFitsAndPinsWhatDoesNotToTheTopLeft) {
    Scoped_Main_Window window(1024, 676);
    DC_HANDLE dc = Get_Main_Window_DC();
    Set_Background_Mode(dc, TRANSPARENT);
    Clear(dc, 400, 200);
    RECT box{100, 50, 300, 150};
    Draw_Fitted_Text(dc, &box, "Mid", DT_SINGLELINE, 5);
    SIZE s = Text_Size(dc, 5, "Mid");
    int left = -1;
    // Goes through the columns from the left; the break leaves only the inner loop, and the test
    // on left then ends the outer one.
    for (int x = 0; x < 400 && left < 0; ++x)
        for (int y = 0; y < 200; ++y)
            if (Pixel_At(dc, x, y) != RGB(255, 255, 255)) {
                left = x;
                break;
            }
    // The box is 200 wide, so a text 40 wide would start at 180. The slack of 3 allows for the
    // blank space before the first letter's ink.
    EXPECT_NEAR(left, 100 + (200 - s.cx) / 2, 3);

    Clear(dc, 400, 200);
    RECT tight{100, 50, 104, 52};
    // DT_NOCLIP lets the text run out of the tiny box, so its position can be seen. Font 1 is
    // returned although it does not fit either.
    EXPECT_EQ(Draw_Fitted_Text(dc, &tight, "Much too long", DT_SINGLELINE | DT_NOCLIP, -1), 1);
    bool ink_at_corner = false;
    for (int y = 50; y < 60; ++y)
        for (int x = 100; x < 106; ++x)
            ink_at_corner |= Pixel_At(dc, x, y) != RGB(255, 255, 255);
    EXPECT_TRUE(ink_at_corner);
    // Centring an oversized text would push it out on the left as well, so the column just left of
    // the box must stay white.
    for (int y = 0; y < 200; ++y)
        EXPECT_EQ(Pixel_At(dc, 98, y), RGB(255, 255, 255));
    Release_Main_Window_DC();
}

TEST(Shapes, FilledRectanglesIncludeTheirRightAndBottom) {
    Scoped_Main_Window window(100, 100);
    DC_HANDLE dc = Get_Main_Window_DC();
    Clear(dc, 100, 100);
    // From 10 to 12 with both ends included, three pixels each way.
    Fill_Rectangle(dc, 10, 10, 12, 12, RGB(255, 0, 0));
    EXPECT_EQ(Pixel_At(dc, 12, 12), RGB(255, 0, 0));
    EXPECT_EQ(Pixel_At(dc, 13, 12), RGB(255, 255, 255));
    EXPECT_EQ(Pixel_At(dc, 9, 10), RGB(255, 255, 255));
    // This helper reaches one pixel further on the left and top as well: 30 to 32 colours 29 to
    // 32.
    RECT r{30, 30, 32, 32};
    Fill_Solid_Rect(&r, dc, RGB(0, 255, 0));
    EXPECT_EQ(Pixel_At(dc, 29, 29), RGB(0, 255, 0));
    EXPECT_EQ(Pixel_At(dc, 32, 32), RGB(0, 255, 0));
    EXPECT_EQ(Pixel_At(dc, 33, 33), RGB(255, 255, 255));
    RECT outline{50, 50, 60, 55};
    Draw_Rectangle_Outline(&outline, dc, RGB(0, 0, 255));
    for (auto [x, y] : {std::pair{50, 50}, {60, 50}, {50, 55}, {60, 55}, {55, 50}, {50, 52}})
        EXPECT_EQ(Pixel_At(dc, x, y), RGB(0, 0, 255)) << x << "," << y;
    EXPECT_EQ(Pixel_At(dc, 55, 52), RGB(255, 255, 255));
    RECT ellipse{70, 70, 90, 90};
    Fill_Ellipse(dc, &ellipse, RGB(0, 0, 0));
    EXPECT_EQ(Pixel_At(dc, 80, 80), RGB(0, 0, 0));
    // The corner of the bounding rectangle lies outside the curve and keeps the background.
    EXPECT_EQ(Pixel_At(dc, 70, 70), RGB(255, 255, 255));
    // The counts must be back at zero, which shows that the brushes and pens made for the shapes
    // were deleted.
    GDI_OBJECT_COUNTS counts = Get_Gdi_Object_Counts();
    EXPECT_EQ(counts.brushes, 0);
    EXPECT_EQ(counts.pens, 0);
    Release_Main_Window_DC();
}

TEST(Noise, StaysBetweenTheColoursAndDrawsOneNumberPerPixel) {
    Scoped_Main_Window window(100, 100);
    DC_HANDLE dc = Get_Main_Window_DC();
    Seed_Random_Number(4242);
    RECT r{5, 5, 15, 12};  // 10 x 7
    Draw_Noise_Around_Colour(&r, dc, RGB(250, 5, 128), 0, 0);
    // Started at the opposite ends, so the first pixel sets both. They must differ in the end, or
    // the area would be one flat colour.
    int lowest_red = 255, highest_red = 0;
    for (int y = 5; y < 12; ++y)
        for (int x = 5; x < 15; ++x) {
            COLORREF c = Pixel_At(dc, x, y);
            int red = Get_Red_Value(c), green = Get_Green_Value(c), blue = Get_Blue_Value(c);
            // Each channel spreads 15 either side of its colour, cut to 0 to 255: red 250 gives
            // 235 to 255, green 5 gives 0 to 20, blue 128 gives 113 to 143.
            EXPECT_GE(red, 235);
            EXPECT_LE(green, 20);
            EXPECT_GE(blue, 113);
            EXPECT_LE(blue, 143);
            // The channels move together: one draw sets all three.
            EXPECT_EQ(red - 235, green);
            lowest_red = std::min(lowest_red, red);
            highest_red = std::max(highest_red, red);
        }
    EXPECT_LT(lowest_red, highest_red);
    // The first draw lands on the bottom-left pixel, and 70 numbers were taken.
    Seed_Random_Number(4242);
    // The top eight bits of the number, 0 to 255, set the shade from the high end down: 0 gives
    // green 20, 51 gives 16 and 255 gives 0.
    int v = (int)(Get_Random_Number() >> 24);
    EXPECT_EQ(Get_Green_Value(Pixel_At(dc, 5, 11)), 20 - 20 * v / 255);
    // One number was taken above, so the loop starts at 1 and brings the total to 70; the next one
    // is the 71st.
    for (int i = 1; i < 70; ++i)
        Get_Random_Number();
    uint32_t next_after_texture = Get_Random_Number();
    Seed_Random_Number(4242);
    // Other last arguments must still use up exactly 70 numbers, or whatever draws from the shared
    // sequence afterwards would change.
    Draw_Noise_Around_Colour(&r, dc, RGB(250, 5, 128), 2, 2);
    EXPECT_EQ(Get_Random_Number(), next_after_texture);
    Release_Main_Window_DC();
}

TEST(BackBuffer, UseCountImbalanceIsReported) {
    Logged_Lines log;
    Scoped_Main_Window window(300, 200);
    RECT dims;
    Get_Main_Window_Dimensions(&dims);
    EXPECT_EQ(dims.right, 300);
    EXPECT_EQ(dims.bottom, 200);
    DC_HANDLE dc = Get_Main_Window_DC();
    Set_Text_Colour(dc, RGB(1, 2, 3));
    Release_Main_Window_DC();
    EXPECT_EQ(Get_Text_Colour(dc), RGB(0, 0, 0));  // the state taken with the DC is given back
    // One release more than was taken. Unlike the font counts, this one does go below zero, to -1,
    // and the error is logged once.
    Release_Main_Window_DC();
    EXPECT_EQ(Get_Main_Window_DC_Count(), -1);
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Trying to release MainWindow DC too many times!");
    Destroy_Main_Window_Back_Buffer();
    EXPECT_EQ(Get_Main_Window_DC(), nullptr);
    // Cleared so that the single error counted below comes from asking for the dimensions without
    // a back buffer.
    log.Clear();
    Get_Main_Window_Dimensions(&dims);
    EXPECT_EQ(log.Errors().size(), 1u);
}
