// Rendering path records onto the back buffer: bounds, the scale modes and their
// zero-extent rules, flipping, the size limit, fill then stroke, gradients and the
// drop shadow's offset.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/back_buffer.h"
#include "draw/path_rendering.h"
#include "tests/support/path_record.h"
#include "tests/support/shell_window.h"

namespace {
constexpr COLORREF WHITE = RGB(255, 255, 255);

using Record = Test_Path_Record;

void Clear(DC_HANDLE dc) {
    RECT all;
    Get_Main_Window_Dimensions(&all);
    BRUSH_HANDLE b = Create_Solid_Brush(WHITE);
    Fill_Rect_With_Brush(dc, &all, b);
    Delete_Brush(b);
}

void Filled_Box(PATH_RECORD* r, double x0, double y0, double x1, double y1, uint32_t colour) {
    Set_Path_Flags(r, PATH_FILLED);
    Set_Path_Fill_Colour(r, colour);
    r->vertices.move_to(x0, y0);
    r->vertices.line_to(x1, y0);
    r->vertices.line_to(x1, y1);
    r->vertices.line_to(x0, y1);
    r->vertices.close_polygon();
    start_new_path(r, 0);
}

struct Window_DC {
    Scoped_Main_Window window;
    DC_HANDLE dc;
    Window_DC(int w, int h) : window(w, h), dc(Get_Main_Window_DC()) { Clear(dc); }
    ~Window_DC() { Release_Main_Window_DC(); }
};
}  // namespace

TEST(RenderPaths, ScaleModesFitTheBoundsToTheTarget) {
    Window_DC w(400, 400);
    struct Case {
        int mode;
        COLORREF at_150_50, at_50_150, at_50_250;
    } cases[] = {
        // Bounds 0..100 x 0..50 into 200 x 300 at (0,0).
        {0, RGB(0, 0, 255), RGB(0, 0, 255), RGB(0, 0, 255)},  // stretched: x2 across, x6 down
        {1, RGB(0, 0, 255), WHITE, WHITE},   // fit the width: x2 both ways, lower part empty
        {2, RGB(0, 0, 255), RGB(0, 0, 255), RGB(0, 0, 255)},  // fit the height: x6, cut at 200
        {7, WHITE, WHITE, WHITE},            // no scaling
    };
    for (const Case& c : cases) {
        Clear(w.dc);
        Record rec;
        Filled_Box(&rec.r, 0, 0, 100, 50, Path_Colour(0, 0, 255));
        rec.r.scale_mode = c.mode;
        Render_Paths(w.dc, &rec.r, 0, 0, 200, 300, 0);
        EXPECT_EQ(Pixel_At(w.dc, 150, 50), c.at_150_50) << c.mode;
        EXPECT_EQ(Pixel_At(w.dc, 50, 150), c.at_50_150) << c.mode;
        EXPECT_EQ(Pixel_At(w.dc, 50, 250), c.at_50_250) << c.mode;
        EXPECT_EQ(Pixel_At(w.dc, 250, 50), WHITE) << c.mode;  // nothing beyond the target
        EXPECT_EQ(rec.r.right, 100);  // all-zero bounds were taken from the points
        EXPECT_EQ(rec.r.bottom, 50);
    }
    // Bounds given by the caller are kept: a figure in 0..200 drawn into 100 pixels.
    Clear(w.dc);
    Record rec;
    Filled_Box(&rec.r, 0, 0, 100, 100, Path_Colour(0, 0, 255));
    rec.r.right = rec.r.bottom = 200;
    Render_Paths(w.dc, &rec.r, 0, 0, 101, 101, 0);
    EXPECT_EQ(Pixel_At(w.dc, 45, 45), RGB(0, 0, 255));
    EXPECT_EQ(Pixel_At(w.dc, 55, 55), WHITE);
    EXPECT_EQ(rec.r.right, 200);
}

TEST(RenderPaths, ZeroExtentsAndTinyTargets) {
    Window_DC w(300, 300);
    struct Case {
        const char* what;
        int mode;
        double x0, y0, x1, y1;   // a stroked line
        int target_w, target_h;
        bool drawn;
        int probe_x, probe_y;
    } cases[] = {
        {"flat line, stretch: y scale 1", 0, 0, 10, 100, 10, 201, 201, true, 100, 0},
        {"upright line, fit width: uses the height's scale", 1, 10, 0, 10, 100, 201, 201, true, 0, 150},
        {"flat line, fit height: uses the width's scale", 2, 0, 10, 100, 10, 201, 201, true, 150, 0},
        {"a point: both extents zero", 0, 5, 5, 5, 5, 201, 201, false, 0, 0},
        {"target one pixel wide", 0, 0, 0, 100, 100, 1, 201, false, 0, 0},
    };
    for (const Case& c : cases) {
        Clear(w.dc);
        Record rec;
        PATH_RECORD* r = &rec.r;
        Set_Path_Flags(r, PATH_STROKED);
        Set_Path_Stroke_Colour(r, Path_Colour(0, 0, 0));
        Set_Path_Width(r, 4);
        r->vertices.move_to(c.x0, c.y0);
        r->vertices.line_to(c.x1, c.y1);
        r->scale_mode = c.mode;
        Render_Paths(w.dc, r, 0, 0, c.target_w, c.target_h, 0);
        int ink = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                ink += Pixel_At(w.dc, x, y) != WHITE;
        EXPECT_EQ(ink > 0, c.drawn) << c.what;
        if (c.drawn)
            EXPECT_NE(Pixel_At(w.dc, c.probe_x, c.probe_y), WHITE) << c.what;
    }
    Record empty;
    EXPECT_EQ(Render_Paths(w.dc, &empty.r, 0, 0, 100, 100, 0), 0);
}

TEST(RenderPaths, FlipPutsTheBottomEdgeOnTheFirstRow) {
    Window_DC w(200, 200);
    Record rec;
    Filled_Box(&rec.r, 0, 90, 100, 100, Path_Colour(255, 0, 0));
    Filled_Box(&rec.r, 0, 0, 1, 1, Path_Colour(255, 255, 255, 0));  // sets the bounds' top to 0
    rec.r.flip = 1;
    rec.r.scale_mode = 9;
    Render_Paths(w.dc, &rec.r, 0, 0, 150, 150, 0);
    EXPECT_EQ(Pixel_At(w.dc, 50, 0), RGB(255, 0, 0));
    EXPECT_EQ(Pixel_At(w.dc, 50, 9), RGB(255, 0, 0));
    EXPECT_EQ(Pixel_At(w.dc, 50, 11), WHITE);
}

TEST(RenderPaths, TargetsWiderThanTheBackBufferDrawNothing) {
    Window_DC w(1024, 300);
    Record rec;
    Filled_Box(&rec.r, 0, 0, 100, 100, Path_Colour(0, 0, 0));
    Render_Paths(w.dc, &rec.r, 0, 0, 2000, 100, 0);
    EXPECT_EQ(Pixel_At(w.dc, 10, 10), WHITE);
    // A null context draws into the back buffer and gives it back.
    Record again;
    Filled_Box(&again.r, 0, 0, 100, 100, Path_Colour(0, 0, 0));
    int count = Get_Main_Window_DC_Count();
    Render_Paths(nullptr, &again.r, 0, 0, 101, 101, 0);
    EXPECT_EQ(Get_Main_Window_DC_Count(), count);
    EXPECT_EQ(Pixel_At(w.dc, 10, 10), RGB(0, 0, 0));
}

TEST(RenderPaths, FillThenStrokeAndRadialGradient) {
    Window_DC w(300, 300);
    Record rec;
    PATH_RECORD* r = &rec.r;
    Set_Path_Flags(r, PATH_FILLED | PATH_STROKED);
    Set_Path_Fill_Colour(r, Path_Colour(255, 0, 0));
    Set_Path_Stroke_Colour(r, Path_Colour(0, 0, 0));
    Set_Path_Width(r, 6);
    r->vertices.move_to(20, 20);
    r->vertices.line_to(80, 20);
    r->vertices.line_to(80, 80);
    r->vertices.line_to(20, 80);
    r->vertices.close_polygon();
    start_new_path(r, 0);
    // A disc of radius 30 around (200,50): red at the centre, blue from 10 units out.
    Set_Path_Flags(r, PATH_FILLED | PATH_GRADIENT);
    Set_Path_Fill_Colour(r, Path_Colour(0, 0, 255));
    Set_Path_Gradient(r, Path_Colour(255, 0, 0), 200, 50, 10);
    Add_Path_Circle(r->vertices, 200, 50, 30, 30);
    r->right = 300;
    r->bottom = 300;
    r->scale_mode = 9;
    Render_Paths(w.dc, r, 0, 0, 301, 301, 0);
    EXPECT_EQ(Pixel_At(w.dc, 50, 50), RGB(255, 0, 0));
    EXPECT_EQ(Pixel_At(w.dc, 21, 50), RGB(0, 0, 0));   // the outline lies over the fill
    EXPECT_EQ(Pixel_At(w.dc, 50, 82), RGB(0, 0, 0));
    COLORREF centre = Pixel_At(w.dc, 200, 50);
    EXPECT_GT(Get_Red_Value(centre), 230);  // the pixel's middle is 0.7 units from the centre
    EXPECT_LT(Get_Blue_Value(centre), 25);
    EXPECT_EQ(Pixel_At(w.dc, 212, 50), RGB(0, 0, 255));
    EXPECT_EQ(Pixel_At(w.dc, 200, 75), RGB(0, 0, 255));
    COLORREF between = Pixel_At(w.dc, 205, 50);
    EXPECT_NEAR(Get_Red_Value(between), 128, 16);
}

TEST(RenderPaths, ShadowFallsTwoThirdsOfItsRadiusDownAndRight) {
    Window_DC w(200, 200);
    auto render = [&](int shadow) {
        Clear(w.dc);
        Record rec;
        // Half-transparent white: the shadow shows through the figure as well.
        Filled_Box(&rec.r, 40, 40, 60, 60, Path_Colour(128, 128, 128, 128));
        rec.r.right = 100;
        rec.r.bottom = 100;
        rec.r.scale_mode = 9;
        rec.r.shadow_radius = shadow;
        Render_Paths(w.dc, &rec.r, 0, 0, 101, 101, 0);
    };
    render(0);
    std::vector<int> plain(100 * 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            plain[y * 100 + x] = Get_Red_Value(Pixel_At(w.dc, x, y));
    render(6);
    double weight = 0, sx = 0, sy = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // Under the half-transparent figure only half of the shadow shows.
            double seen = plain[y * 100 + x] == 255 ? 255 : 127;
            double dark = (plain[y * 100 + x] - Get_Red_Value(Pixel_At(w.dc, x, y))) / seen;
            weight += dark;
            sx += dark * x;
            sy += dark * y;
        }
    ASSERT_GT(weight, 0);
    // The figure's centre is (49.5, 49.5); the shadow's lies 4 pixels further on.
    EXPECT_NEAR(sx / weight, 53.5, 0.6);
    EXPECT_NEAR(sy / weight, 53.5, 0.6);
}
