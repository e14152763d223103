// Device contexts on the offscreen platform: fonts that really render, the text rules
// the layouts depend on, shapes with their edge conventions, blits, stretching, alpha
// blending, saved states and object lifetimes. Checked on the bitmaps' pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/gdi.h"

namespace {
// A memory context over a w x h bitmap filled with one colour.
struct Canvas {
    DC_HANDLE dc;
    BITMAP_HANDLE bitmap;
    BITMAP_HANDLE first;
    Canvas(int w, int h, COLORREF fill = RGB(255, 255, 255)) {
        dc = Create_Memory_DC(nullptr);
        bitmap = Create_Bitmap(w, h);
        first = Select_Bitmap(dc, bitmap);
        RECT all{0, 0, w, h};
        BRUSH_HANDLE brush = Create_Solid_Brush(fill);
        Fill_Rect_With_Brush(dc, &all, brush);
        Delete_Brush(brush);
    }
    ~Canvas() {
        Select_Bitmap(dc, first);
        Delete_DC(dc);
        Delete_Bitmap(bitmap);
    }
    COLORREF At(int x, int y) const { return Get_Pixel(dc, x, y); }
    int Alpha(int x, int y) const {
        BITMAP_PIXELS p;
        Get_Bitmap_Pixels(bitmap, &p);
        return p.bits[y * p.stride + 4 * x + 3];
    }
    // Pixels that differ from the colour, in the rectangle.
    int Count_Not(COLORREF c, RECT r) const {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += At(x, y) != c;
        return n;
    }
};

FONT_HANDLE Make_Font(const char* face, int height, int weight = FW_NORMAL) {
    FONT_REQUEST r;
    r.height = height;
    r.weight = weight;
    r.quality = ANTIALIASED_QUALITY;
    std::strncpy(r.face, face, sizeof r.face - 1);
    return Create_Font(r);
}

// Ink of a text drawn alone on a fresh canvas, as a string of row/column marks.
std::string Ink_Signature(const char* face, const char* text) {
    Canvas c(200, 60);
    FONT_HANDLE f = Make_Font(face, 30);
    Select_Font(c.dc, f);
    Set_Background_Mode(c.dc, TRANSPARENT);
    Text_Out(c.dc, 5, 5, text, -1);
    std::string sig;
    for (int x = 0; x < 200; ++x) {
        bool ink = false;
        for (int y = 0; y < 60 && !ink; ++y)
            ink = c.At(x, y) != RGB(255, 255, 255);
        sig += ink ? '#' : '.';
    }
    Select_Font(c.dc, Get_Default_Font());
    Delete_Font(f);
    return sig;
}
}  // namespace

TEST(Fonts, EveryGameFaceRendersRealGlyphsInItsSubstitute) {
    // A missing font draws every glyph as the same box: narrow and wide letters differ
    // only when a real face is found.
    struct Case {
        const char* requested;
        const char* installed;
    } cases[] = {
        {"Arial", "Liberation Sans"},        {"Ariel", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},  {"Times New Roman", "Liberation Serif"},
        {"Stone_Sans-Bold", "DejaVu Sans"},  {"Stone Sans", "DejaVu Sans"},
        {"StoneSansSemiITC TT", "DejaVu Sans"}, {"Eurostile", "URW Gothic"},
        {"Stencil Std", "URW Bookman"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        EXPECT_STREQ(Get_Substitute_Face(c.requested), c.installed);
        FONT_HANDLE f = Make_Font(c.requested, 20);
        EXPECT_STREQ(Get_Font_Face_Used(f), c.installed);
        Delete_Font(f);
        std::string narrow = Ink_Signature(c.requested, "iiii");
        std::string wide = Ink_Signature(c.requested, "WWWW");
        EXPECT_NE(narrow, wide);
        if (std::strcmp(c.installed, "Liberation Mono"))
            EXPECT_LT(narrow.rfind('#'), wide.rfind('#'));
    }
}

TEST(Fonts, PositiveHeightIsTheCellHeight) {
    Canvas c(10, 10);
    for (int h : {10, 17, 28, 72}) {
        FONT_HANDLE f = Make_Font("Arial", h, FW_BOLD);
        Select_Font(c.dc, f);
        TEXT_METRICS m;
        ASSERT_TRUE(Get_Text_Metrics(c.dc, &m));
        EXPECT_NEAR(m.height, h, 1) << h;
        EXPECT_EQ(m.height, m.ascent + m.descent);
        Select_Font(c.dc, Get_Default_Font());
        Delete_Font(f);
    }
}

TEST(Text, CalcRectMeasuresLinesAndWraps) {
    Canvas c(400, 200);
    FONT_HANDLE f = Make_Font("Arial", 20);
    Select_Font(c.dc, f);
    TEXT_METRICS m;
    Get_Text_Metrics(c.dc, &m);
    SIZE word;
    Get_Text_Extent(c.dc, "alpha", -1, &word);

    RECT r{10, 10, 400, 100};
    int h = Draw_Text(c.dc, "alpha", -1, &r, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(h, m.height);
    EXPECT_EQ(r.right, 10 + word.cx);
    EXPECT_EQ(r.bottom, 10 + m.height);

    // Three words into a box that holds one: three lines, the box narrowed to the widest.
    RECT narrow{0, 0, word.cx + 5, 10};
    h = Draw_Text(c.dc, "alpha alpha alpha", -1, &narrow, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(h, 3 * m.height);
    EXPECT_EQ(narrow.right, word.cx);

    // A word wider than the box stands alone and widens the measured box.
    RECT tiny{0, 0, 5, 10};
    h = Draw_Text(c.dc, "alpha", -1, &tiny, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(h, m.height);
    EXPECT_EQ(tiny.right, word.cx);

    // Line breaks count without DT_WORDBREAK; DT_SINGLELINE ignores them.
    RECT two{0, 0, 400, 10};
    EXPECT_EQ(Draw_Text(c.dc, "a\r\nb", -1, &two, DT_CALCRECT), 2 * m.height);
    RECT one{0, 0, 400, 10};
    EXPECT_EQ(Draw_Text(c.dc, "a\nb", -1, &one, DT_CALCRECT | DT_SINGLELINE), m.height);

    // "&&" is one ampersand, "&x" is x; with DT_NOPREFIX both stay.
    SIZE amp;
    Get_Text_Extent(c.dc, "a&b", -1, &amp);
    RECT prefixed{0, 0, 400, 10};
    Draw_Text(c.dc, "a&&b", -1, &prefixed, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(prefixed.right, amp.cx);
    RECT raw{0, 0, 400, 10};
    Draw_Text(c.dc, "a&&b", -1, &raw, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_GT(raw.right, amp.cx);
    Select_Font(c.dc, Get_Default_Font());
    Delete_Font(f);
}

TEST(Text, AlignmentPlacesInkAndClipsToTheBox) {
    struct Case {
        unsigned format;
        int expect_left_min, expect_left_max;  // first ink column
        int expect_top_min, expect_top_max;    // first ink row
    } cases[] = {
        {DT_SINGLELINE, 20, 24, 20, 30},
        {DT_SINGLELINE | DT_RIGHT, 180, 215, 20, 30},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 80, 120, 40, 60},
        {DT_SINGLELINE | DT_BOTTOM, 20, 24, 76, 90},
    };
    for (const Case& k : cases) {
        Canvas c(240, 120);
        FONT_HANDLE f = Make_Font("Arial", 20);
        Select_Font(c.dc, f);
        Set_Background_Mode(c.dc, TRANSPARENT);
        Set_Text_Colour(c.dc, RGB(0, 0, 0));
        RECT box{20, 20, 220, 100};
        Draw_Text(c.dc, "Hi", -1, &box, k.format);
        int left = -1, top = -1;
        for (int x = 0; x < 240 && left < 0; ++x)
            for (int y = 0; y < 120; ++y)
                if (c.At(x, y) != RGB(255, 255, 255)) {
                    left = x;
                    break;
                }
        for (int y = 0; y < 120 && top < 0; ++y)
            for (int x = 0; x < 240; ++x)
                if (c.At(x, y) != RGB(255, 255, 255)) {
                    top = y;
                    break;
                }
        EXPECT_GE(left, k.expect_left_min) << k.format;
        EXPECT_LE(left, k.expect_left_max) << k.format;
        EXPECT_GE(top, k.expect_top_min) << k.format;
        EXPECT_LE(top, k.expect_top_max) << k.format;
        Select_Font(c.dc, Get_Default_Font());
        Delete_Font(f);
    }
    // Without DT_NOCLIP nothing lands outside the rectangle.
    Canvas c(200, 60);
    FONT_HANDLE f = Make_Font("Arial", 40);
    Select_Font(c.dc, f);
    RECT box{10, 10, 40, 30};
    Draw_Text(c.dc, "WWWWWW", -1, &box, DT_SINGLELINE);
    EXPECT_EQ(c.Count_Not(RGB(255, 255, 255), {40, 0, 200, 60}), 0);
    EXPECT_GT(c.Count_Not(RGB(255, 255, 255), box), 0);
    Select_Font(c.dc, Get_Default_Font());
    Delete_Font(f);
}

TEST(Text, TabsGoToTheirStops) {
    Canvas c(300, 40);
    FONT_HANDLE f = Make_Font("Arial", 16);
    Select_Font(c.dc, f);
    Set_Background_Mode(c.dc, TRANSPARENT);
    TEXT_METRICS m;
    Get_Text_Metrics(c.dc, &m);
    SIZE b;
    Get_Text_Extent(c.dc, "b", -1, &b);
    RECT r{0, 0, 300, 40};
    Draw_Text(c.dc, "a\tb", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    EXPECT_EQ(r.right, 8 * m.average_char_width + b.cx);
    // Explicit stops: the text after the tab starts at the stop, measured from the origin.
    int stops[] = {150};
    Tabbed_Text_Out(c.dc, 10, 5, "a\tb", -1, 1, stops, 10);
    int first_after_a = -1;
    for (int x = 30; x < 300 && first_after_a < 0; ++x)
        for (int y = 0; y < 40; ++y)
            if (c.At(x, y) != RGB(255, 255, 255)) {
                first_after_a = x;
                break;
            }
    EXPECT_GE(first_after_a, 160);
    EXPECT_LE(first_after_a, 163);
    Select_Font(c.dc, Get_Default_Font());
    Delete_Font(f);
}

TEST(Text, GameBytesAreCp1252) {
    // 0x80 is the euro sign, 0xE9 e-acute: both draw as real glyphs, unlike a raw control byte.
    Canvas c(100, 40);
    FONT_HANDLE f = Make_Font("Arial", 24);
    Select_Font(c.dc, f);
    SIZE euro, e_acute, e;
    Get_Text_Extent(c.dc, "\x80", 1, &euro);
    Get_Text_Extent(c.dc, "\xE9", 1, &e_acute);
    Get_Text_Extent(c.dc, "e", 1, &e);
    EXPECT_GT(euro.cx, 5);
    EXPECT_EQ(e_acute.cx, e.cx);
    Select_Font(c.dc, Get_Default_Font());
    Delete_Font(f);
}

TEST(Shapes, RectanglesFollowThePenConventions) {
    // A rectangle covers left..right-1 and top..bottom-1, outlined or not.
    Canvas c(20, 20);
    BRUSH_HANDLE red = Create_Solid_Brush(RGB(255, 0, 0));
    Select_Brush(c.dc, red);
    Select_Pen(c.dc, Get_Null_Pen());
    Draw_Rectangle(c.dc, 2, 2, 6, 6);
    EXPECT_EQ(c.At(2, 2), RGB(255, 0, 0));
    EXPECT_EQ(c.At(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(c.At(6, 6), RGB(255, 255, 255));
    EXPECT_EQ(c.Count_Not(RGB(255, 255, 255), {0, 0, 20, 20}), 16);

    PEN_HANDLE blue = Create_Pen(PS_SOLID, 1, RGB(0, 0, 255));
    Select_Pen(c.dc, blue);
    Draw_Rectangle(c.dc, 10, 10, 15, 15);
    EXPECT_EQ(c.At(10, 10), RGB(0, 0, 255));
    EXPECT_EQ(c.At(14, 14), RGB(0, 0, 255));
    EXPECT_EQ(c.At(12, 12), RGB(255, 0, 0));
    EXPECT_EQ(c.At(15, 15), RGB(255, 255, 255));

    // A line leaves out its end pixel.
    Move_To(c.dc, 0, 19, nullptr);
    Line_To(c.dc, 5, 19);
    EXPECT_EQ(c.At(4, 19), RGB(0, 0, 255));
    EXPECT_EQ(c.At(5, 19), RGB(255, 255, 255));
    Select_Pen(c.dc, Get_Null_Pen());
    Select_Brush(c.dc, Get_Null_Brush());
    Delete_Pen(blue);
    Delete_Brush(red);
}

TEST(Blits, CopiesOrsStretchesAndBlends) {
    Canvas src(4, 4, RGB(0, 0, 200));
    Set_Pixel(src.dc, 0, 0, RGB(200, 0, 0));

    Canvas copy(8, 8, RGB(0, 100, 0));
    Bit_Blt(copy.dc, 2, 2, 4, 4, src.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(copy.At(2, 2), RGB(200, 0, 0));
    EXPECT_EQ(copy.At(5, 5), RGB(0, 0, 200));
    EXPECT_EQ(copy.At(6, 6), RGB(0, 100, 0));
    Bit_Blt(copy.dc, 0, 0, 1, 1, src.dc, 3, 3, SRCPAINT);
    EXPECT_EQ(copy.At(0, 0), RGB(0, 100, 200));
    // A blit partly outside the target is cut, not refused.
    EXPECT_TRUE(Bit_Blt(copy.dc, -2, 6, 4, 4, src.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(copy.At(1, 7), RGB(0, 0, 200));

    // Enlarging: halftone blends neighbours, colour-on-colour repeats pixels.
    Canvas two(2, 1, RGB(0, 0, 0));
    Set_Pixel(two.dc, 1, 0, RGB(255, 255, 255));
    Canvas nearest(8, 1), smooth(8, 1);
    Set_Stretch_Mode(nearest.dc, COLORONCOLOR);
    Stretch_Blt(nearest.dc, 0, 0, 8, 1, two.dc, 0, 0, 2, 1, SRCCOPY);
    Set_Stretch_Mode(smooth.dc, HALFTONE);
    Stretch_Blt(smooth.dc, 0, 0, 8, 1, two.dc, 0, 0, 2, 1, SRCCOPY);
    for (int x = 0; x < 8; ++x) {
        int v = Get_Red_Value(nearest.At(x, 0));
        EXPECT_TRUE(v == 0 || v == 255) << x;
    }
    int middle = Get_Red_Value(smooth.At(4, 0));
    EXPECT_GT(middle, 40);
    EXPECT_LT(middle, 215);

    // Constant alpha over an opaque source; per-pixel alpha from a premultiplied source.
    Canvas under(2, 1, RGB(0, 0, 0));
    Canvas white(2, 1, RGB(255, 255, 255));
    Alpha_Blend(under.dc, 0, 0, 2, 1, white.dc, 0, 0, 2, 1, 128, 0);
    EXPECT_NEAR(Get_Red_Value(under.At(0, 0)), 128, 1);
    EXPECT_EQ(under.Alpha(0, 0), 255);

    uint8_t* bits = nullptr;
    BITMAP_HANDLE half = Create_DIB_Section(2, 1, 4, &bits);
    bits[0] = bits[1] = bits[2] = 100;  // white at alpha 100, premultiplied
    bits[3] = 100;
    DC_HANDLE half_dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE old = Select_Bitmap(half_dc, half);
    Canvas over(2, 1, RGB(0, 0, 255));
    Alpha_Blend(over.dc, 0, 0, 2, 1, half_dc, 0, 0, 2, 1, 255, AC_SRC_ALPHA);
    EXPECT_NEAR(Get_Red_Value(over.At(0, 0)), 100, 1);
    EXPECT_NEAR(Get_Blue_Value(over.At(0, 0)), 100 + 255 * 155 / 255, 1);
    EXPECT_EQ(over.At(1, 0), RGB(0, 0, 255));  // fully transparent pixel leaves the target
    Select_Bitmap(half_dc, old);
    Delete_DC(half_dc);
    Delete_Bitmap(half);

    // A 3-byte bitmap copied into a 32-bit target comes out opaque, its bytes in order,
    // cut at the target's edge.
    BITMAP_HANDLE rgb = Create_DIB_Section(3, 1, 3, &bits);
    const uint8_t bgr[9] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    std::memcpy(bits, bgr, sizeof bgr);
    DC_HANDLE rgb_dc = Create_Memory_DC(nullptr);
    old = Select_Bitmap(rgb_dc, rgb);
    Canvas target(2, 1, RGB(1, 2, 3));
    EXPECT_TRUE(Bit_Blt(target.dc, -1, 0, 3, 1, rgb_dc, 0, 0, SRCCOPY));
    EXPECT_EQ(target.At(0, 0), RGB(60, 50, 40));
    EXPECT_EQ(target.At(1, 0), RGB(90, 80, 70));
    EXPECT_EQ(target.Alpha(1, 0), 255);
    Select_Bitmap(rgb_dc, old);
    Delete_DC(rgb_dc);
    Delete_Bitmap(rgb);
}

// A colour through a mask: each byte becomes colour x mask + byte x (255 - mask), both
// rounded to the nearest 255th, alpha taking 255 for the colour; a zero mask keeps the
// pixel. Widths that leave odd pixels after groups of four, and a mask row cut at the
// target's left edge.
TEST(Blits, ColourThroughMaskMixesEachByte) {
    auto mix = [](int colour, int a, int under) {
        return std::min(255, (colour * a * 2 + 255) / 510 + (under * (255 - a) * 2 + 255) / 510);
    };
    const COLORREF colours[] = {RGB(0, 0, 0), RGB(255, 128, 3)};
    uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16 & 255; };
    for (COLORREF colour : colours)
        for (int width : {1, 4, 11}) {
            uint8_t* bits = nullptr;
            BITMAP_HANDLE image = Create_DIB_Section(width + 2, 2, 4, &bits);
            DC_HANDLE dc = Create_Memory_DC(nullptr);
            BITMAP_HANDLE old = Select_Bitmap(dc, image);
            BITMAP_PIXELS p;
            Get_Bitmap_Pixels(image, &p);
            for (int i = 0; i < p.stride * 2; ++i)
                p.bits[i] = (uint8_t)next();
            std::vector<uint8_t> before(p.bits, p.bits + p.stride * 2);
            std::vector<uint8_t> mask((size_t)(width + 1) * 2);
            for (size_t i = 0; i < mask.size(); ++i)
                mask[i] = i % 5 == 0 ? 0 : i % 7 == 0 ? 255 : (uint8_t)next();
            // One column hangs off the left edge: mask column 0 is not used.
            ASSERT_TRUE(Blend_Colour_Through_Mask(dc, -1, 0, width + 1, 2, mask.data(), width + 1, colour));
            const int c[4] = {Get_Blue_Value(colour), Get_Green_Value(colour), Get_Red_Value(colour), 255};
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < width + 2; ++x)
                    for (int k = 0; k < 4; ++k) {
                        int under = before[(size_t)y * p.stride + 4 * x + k];
                        int a = x < width ? mask[(size_t)y * (width + 1) + x + 1] : 0;
                        EXPECT_EQ(p.bits[y * p.stride + 4 * x + k], mix(c[k], a, under))
                            << "width " << width << " at " << x << "," << y << " byte " << k;
                    }
            Select_Bitmap(dc, old);
            Delete_DC(dc);
            Delete_Bitmap(image);
        }
}

TEST(DeviceContexts, SavedStatesAndDeletedSelectedObjects) {
    GDI_OBJECT_COUNTS before = Get_Gdi_Object_Counts();
    {
        Canvas c(4, 4);
        Set_Text_Colour(c.dc, RGB(1, 2, 3));
        int level = Save_DC(c.dc);
        FONT_HANDLE f = Make_Font("Arial", 12);
        Select_Font(c.dc, f);
        Set_Text_Colour(c.dc, RGB(9, 9, 9));
        Save_DC(c.dc);
        // Deleting a selected object keeps it usable until it is selected out.
        EXPECT_TRUE(Delete_Font(f));
        SIZE s;
        EXPECT_TRUE(Get_Text_Extent(c.dc, "abc", -1, &s));
        EXPECT_TRUE(Restore_DC(c.dc, level));
        EXPECT_EQ(Get_Text_Colour(c.dc), RGB(1, 2, 3));
        EXPECT_EQ(Get_Selected_Font(c.dc), Get_Default_Font());
        EXPECT_FALSE(Restore_DC(c.dc, -1));
    }
    GDI_OBJECT_COUNTS after = Get_Gdi_Object_Counts();
    EXPECT_EQ(after.dcs, before.dcs);
    EXPECT_EQ(after.bitmaps, before.bitmaps);
    EXPECT_EQ(after.fonts, before.fonts);
    EXPECT_EQ(after.brushes, before.brushes);
    EXPECT_EQ(after.pens, before.pens);
}

// The caption buttons: a raised (or, pressed, sunken) face with its window glyph in the
// middle; maximise is one hollow window, restore two, and pressing moves the glyph a pixel
// down and right.
TEST(Shapes, CaptionFrameControlsDrawTheirGlyphs) {
    constexpr COLORREF BLACK = RGB(0, 0, 0), FACE = RGB(240, 240, 240);
    constexpr int SIZE = 32;
    // The glyph's black pixels as a picture, one character a pixel.
    auto draw = [&](int state) {
        Canvas c(SIZE, SIZE, RGB(1, 2, 3));
        RECT r{0, 0, SIZE, SIZE};
        EXPECT_TRUE(Draw_Frame_Control(c.dc, &r, DFC_CAPTION, state));
        struct Result {
            std::string ink;
            COLORREF corner, centre;
            int unpainted;
        } out{"", c.At(0, 0), c.At(SIZE / 2, SIZE / 2), SIZE * SIZE - c.Count_Not(RGB(1, 2, 3), r)};
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
                out.ink += c.At(x, y) == BLACK ? '#' : '.';
        return out;
    };
    auto max = draw(DFCS_CAPTIONMAX), restore = draw(DFCS_CAPTIONRESTORE);
    auto pushed = draw(DFCS_CAPTIONMAX | DFCS_PUSHED);
    EXPECT_EQ(max.unpainted, 0) << "the whole button is painted";
    EXPECT_EQ(max.corner, RGB(255, 255, 255));
    EXPECT_EQ(pushed.corner, RGB(105, 105, 105));
    EXPECT_EQ(max.centre, FACE) << "a hollow window";
    // The maximise glyph's title bar: a full black row across the glyph's width (18 of 32).
    EXPECT_NE(max.ink.find(std::string(18, '#')), std::string::npos);
    EXPECT_NE(restore.ink, max.ink);
    EXPECT_NE(restore.ink.find('#'), std::string::npos);
    // Pressed: the same glyph one pixel down and right.
    std::string moved(SIZE * SIZE, '.');
    for (int y = 0; y + 1 < SIZE; ++y)
        for (int x = 0; x + 1 < SIZE; ++x)
            moved[(y + 1) * SIZE + x + 1] = max.ink[y * SIZE + x];
    EXPECT_EQ(pushed.ink, moved);
}
