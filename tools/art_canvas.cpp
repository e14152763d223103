// The art generator's drawing surface.
#include "tools/art_canvas.h"

#include <agg_conv_stroke.h>
#include <agg_ellipse.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_rounded_rect.h>
#include <agg_scanline_u.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/images.h"

// Each channel, alpha included, moves from a to b and is rounded to the nearest whole number.
// White toward {38, 82, 160} by 0.12 gives {229, 234, 244}. t isn't clamped, so a caller must keep
// it within 0..1.
ART_COLOUR Mix(ART_COLOUR a, ART_COLOUR b, double t) {
    auto m = [t](int x, int y) { return (int)std::lround(x + (y - x) * t); };
    return ART_COLOUR{m(a.red, b.red), m(a.green, b.green), m(a.blue, b.blue), m(a.alpha, b.alpha)};
}

// Up to 1 the factor scales a channel toward 0; above 1 it moves the channel that far toward 255,
// so 2 is white. 200 at 0.7 gives 140, and 46 at 1.1 gives 46 + 209 * 0.1, rounded to 67. Alpha is
// kept.
ART_COLOUR Shade(ART_COLOUR c, double factor) {
    auto s = [factor](int x) {
        double v = factor <= 1 ? x * factor : x + (255 - x) * (factor - 1);
        return std::clamp((int)std::lround(v), 0, 255);
    };
    return ART_COLOUR{s(c.red), s(c.green), s(c.blue), c.alpha};
}

// A COLORREF has no room for alpha, so it is dropped here; the alpha of a colour given to Text has
// no effect for that reason.
COLORREF To_Colorref(ART_COLOUR c) { return RGB(c.red, c.green, c.blue); }

double Art_Luminance(ART_COLOUR c) {
    // The weights below hold for linear light only, so the gamma coding of each channel is undone
    // first.
    auto channel = [](int v) {
        double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}

// Finds the tone by halving a range: t runs 0..1 from black to the hue and 1..2 from the hue to
// white. Luminance never falls along that path, so each comparison tells which half to keep. A
// luminance of 0 or less ends at black.
ART_COLOUR Art_Tone(ART_COLOUR hue, double luminance) {
    const ART_COLOUR BLACK{0, 0, 0}, WHITE{255, 255, 255};
    auto at = [&](double t) { return t <= 1 ? Mix(BLACK, hue, t) : Mix(hue, WHITE, t - 1); };
    double low = 0, high = 2;
    // Forty halvings shrink the range of 2 to about 2e-12, far finer than one step of a channel.
    for (int step = 0; step < 40; ++step) {
        double middle = (low + high) / 2;
        (Art_Luminance(at(middle)) < luminance ? low : high) = middle;
    }
    ART_COLOUR tone = at((low + high) / 2);
    // Mix blends alpha too, so a translucent hue would otherwise give a translucent tone.
    tone.alpha = 255;
    return tone;
}

Art_Canvas::Art_Canvas(int w, int h) : width(w), height(h) {
    // Shapes write through bits and text goes through dc, both into this one bitmap, so they can
    // be mixed in any order.
    bitmap = Create_DIB_Section(w, h, 4, &bits);
    BITMAP_PIXELS pixels{};
    Get_Bitmap_Pixels(bitmap, &pixels);
    stride = pixels.stride;
    dc = Create_Memory_DC(nullptr);
    // The bitmap that the DC came with is kept, because the destructor has to put it back.
    first = Select_Bitmap(dc, bitmap);
    // Without this, text would paint a filled box behind its letters.
    Set_Background_Mode(dc, TRANSPARENT);
}

Art_Canvas::~Art_Canvas() {
    // A bitmap must not be deleted while it is selected in a DC, so the first one goes back before
    // anything is freed.
    Select_Bitmap(dc, first);
    Delete_DC(dc);
    Delete_Bitmap(bitmap);
}

// With a different size nothing is copied and the canvas keeps its own pixels, without a message.
void Art_Canvas::Copy_From(const Art_Canvas& other) {
    if (other.width == width && other.height == height)
        std::memcpy(bits, other.bits, (size_t)stride * height);
}

namespace {
using PIXEL_FORMAT = agg::pixfmt_bgra32_pre;
// The pixel format stores colours already multiplied by alpha: white with alpha 150 becomes 150 in
// every channel.
agg::rgba8 Agg_Colour(ART_COLOUR c) {
    agg::rgba8 colour((unsigned)c.red, (unsigned)c.green, (unsigned)c.blue, (unsigned)c.alpha);
    return colour.premultiply();
}
}  // namespace

// All shapes end here. The buffer only wraps bits, so the pixels change in place, and the renderer
// base clips to the canvas, so a shape may cross its edges.
template <class SOURCE> void Art_Canvas::Draw(SOURCE& source, ART_COLOUR colour) {
    agg::rendering_buffer buffer(bits, (unsigned)width, (unsigned)height, stride);
    PIXEL_FORMAT format(buffer);
    agg::renderer_base<PIXEL_FORMAT> base(format);
    agg::rasterizer_scanline_aa<> rasteriser;
    agg::scanline_u8 scanline;
    rasteriser.add_path(source);
    agg::render_scanlines_aa_solid(rasteriser, scanline, base, Agg_Colour(colour));
}

// The colour is blended like any other shape: an opaque one replaces everything, a translucent one
// lets the old pixels show through.
void Art_Canvas::Fill(ART_COLOUR colour) { Rect(0, 0, width, height, colour); }

void Art_Canvas::Vertical_Gradient(double left, double top, double right, double bottom, ART_COLOUR from,
                                   ART_COLOUR to) {
    // One band per row: a row of one colour is a rectangle.
    int first_row = std::max(0, (int)std::floor(top)), last_row = std::min(height, (int)std::ceil(bottom));
    for (int y = first_row; y < last_row; ++y) {
        // t is taken at the middle of the row and over the whole rectangle, even where the canvas
        // cuts it off. Over 0..100, row 0 gets 0.005 and row 99 gets 0.995. A height of 1 or less
        // takes the first colour.
        double t = bottom - top > 1 ? (y + 0.5 - top) / (bottom - top) : 0;
        // The first and last bands are trimmed to a fractional top and bottom. With a top of 10.8
        // the middle of row 10 lies above it, so t would be negative without the clamp.
        Rect(left, std::max<double>(y, top), right, std::min<double>(y + 1, bottom), Mix(from, to, std::clamp(t, 0.0, 1.0)));
    }
}

void Art_Canvas::Rect(double left, double top, double right, double bottom, ART_COLOUR colour) {
    agg::path_storage path;
    path.move_to(left, top);
    path.line_to(right, top);
    path.line_to(right, bottom);
    path.line_to(left, bottom);
    path.close_polygon();
    Draw(path, colour);
}

void Art_Canvas::Rounded_Rect(double left, double top, double right, double bottom, double radius,
                              ART_COLOUR colour) {
    agg::rounded_rect shape(left, top, right, bottom, radius);
    // Reduces a radius too large for the sides, so that the corners can't overlap.
    shape.normalize_radius();
    Draw(shape, colour);
}

void Art_Canvas::Rounded_Frame(double left, double top, double right, double bottom, double radius, double w,
                               ART_COLOUR colour) {
    // A stroke is centred on its path, so the path moves in by half the width. For 0..300 with
    // radius 24 and width 4 it runs 2..298 with radius 22, and the rim covers 0..4.
    agg::rounded_rect shape(left + w / 2, top + w / 2, right - w / 2, bottom - w / 2, std::max(0.0, radius - w / 2));
    shape.normalize_radius();
    agg::conv_stroke<agg::rounded_rect> stroke(shape);
    stroke.width(w);
    Draw(stroke, colour);
}

void Art_Canvas::Ellipse(double cx, double cy, double rx, double ry, ART_COLOUR colour) {
    agg::ellipse shape(cx, cy, rx, ry, 64);
    Draw(shape, colour);
}

// Unlike Rounded_Frame, the ring is centred on the outline and reaches w / 2 beyond the radii.
void Art_Canvas::Ellipse_Ring(double cx, double cy, double rx, double ry, double w, ART_COLOUR colour) {
    agg::ellipse shape(cx, cy, rx, ry, 64);
    agg::conv_stroke<agg::ellipse> stroke(shape);
    stroke.width(w);
    Draw(stroke, colour);
}

void Art_Canvas::Polygon(const std::vector<ART_POINT>& points, ART_COLOUR colour) {
    if (points.size() < 3)
        return;
    agg::path_storage path;
    path.move_to(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        path.line_to(points[i].x, points[i].y);
    path.close_polygon();
    Draw(path, colour);
}

void Art_Canvas::Line(double x0, double y0, double x1, double y1, double w, ART_COLOUR colour) {
    Polyline({{x0, y0}, {x1, y1}}, w, colour);
}

void Art_Canvas::Polyline(const std::vector<ART_POINT>& points, double w, ART_COLOUR colour) {
    if (points.size() < 2)
        return;
    agg::path_storage path;
    path.move_to(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        path.line_to(points[i].x, points[i].y);
    agg::conv_stroke<agg::path_storage> stroke(path);
    stroke.width(w);
    stroke.line_cap(agg::round_cap);
    stroke.line_join(agg::round_join);
    Draw(stroke, colour);
}

void Art_Canvas::Text(const std::string& text, double left, double top, double right, double bottom, int h,
                      int weight, ART_COLOUR colour, unsigned format, const char* face, bool italic) {
    FONT_REQUEST request;
    // A negative height asks for the height of the characters rather than of the whole line cell.
    request.height = -h;
    request.weight = weight;
    request.italic = italic;
    request.quality = ANTIALIASED_QUALITY;
    std::snprintf(request.face, sizeof request.face, "%s", face);
    FONT_HANDLE font = Create_Font(request);
    FONT_HANDLE previous = Select_Font(dc, font);
    Set_Text_Colour(dc, To_Colorref(colour));
    RECT area{(int)std::lround(left), (int)std::lround(top), (int)std::lround(right), (int)std::lround(bottom)};
    Draw_Text(dc, text.c_str(), -1, &area, format | DT_NOPREFIX);
    // The font has to leave the DC before it is deleted.
    Select_Font(dc, previous);
    Delete_Font(font);
}

// Bytes lie as blue, green, red, alpha, with the colour still multiplied by alpha. x and y aren't
// checked and must be inside the canvas.
ART_COLOUR Art_Canvas::Pixel(int x, int y) const {
    const uint8_t* p = bits + (size_t)y * stride + (size_t)x * 4;
    return ART_COLOUR{p[2], p[1], p[0], p[3]};
}

// right and bottom are exclusive and the rectangle is clipped to the canvas; if nothing is left
// the answer is opaque black. The division drops fractions.
ART_COLOUR Art_Canvas::Mean(int left, int top, int right, int bottom) const {
    long long sum[3] = {0, 0, 0}, count = 0;
    for (int y = std::max(0, top); y < std::min(height, bottom); ++y)
        for (int x = std::max(0, left); x < std::min(width, right); ++x) {
            ART_COLOUR c = Pixel(x, y);
            sum[0] += c.red, sum[1] += c.green, sum[2] += c.blue, ++count;
        }
    if (!count)
        return ART_COLOUR{0, 0, 0};
    return ART_COLOUR{(int)(sum[0] / count), (int)(sum[1] / count), (int)(sum[2] / count)};
}

namespace {
// The canvas as the platform's writers take pictures: rows bottom-up, blue, green, red
// (and straight alpha), each padded to 4 bytes.
std::vector<uint8_t> Bottom_Up_Rows(const uint8_t* bits, int stride, int width, int height, int bytes_per_pixel) {
    int row_size = Padded_Row_Size(width, bytes_per_pixel);
    // Zero filling also settles the padding bytes, which the loop never writes.
    std::vector<uint8_t> rows((size_t)row_size * height, 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = bits + (size_t)y * stride;
        uint8_t* to = rows.data() + (size_t)(height - 1 - y) * row_size;
        for (int x = 0; x < width; ++x, from += 4, to += bytes_per_pixel) {
            // Division by alpha brings back the straight colour: 59 stored with alpha 150 gives
            // (59 * 255 + 75) / 150 = 100. Alpha 0 is taken apart to avoid dividing by zero and
            // gives black.
            int alpha = from[3];
            for (int k = 0; k < 3; ++k)
                to[k] = (uint8_t)(alpha == 255 || alpha == 0 ? (alpha ? from[k] : 0)
                                                             : std::min(255, (from[k] * 255 + alpha / 2) / alpha));
            if (bytes_per_pixel == 4)
                to[3] = (uint8_t)alpha;
        }
    }
    return rows;
}

bool Report(bool ok, const std::filesystem::path& file) {
    if (!ok)
        std::fprintf(stderr, "make-art: cannot write %s\n", file.c_str());
    return ok;
}
}  // namespace

bool Art_Canvas::Save_PNG(const std::filesystem::path& file) const {
    std::error_code error;
    // An error here is ignored, since a folder that couldn't be made shows up as a failed write
    // below.
    std::filesystem::create_directories(file.parent_path(), error);
    std::vector<uint8_t> rows = Bottom_Up_Rows(bits, stride, width, height, 4);
    return Report(Write_PNG_File(file.c_str(), rows.data(), width, height, Padded_Row_Size(width, 4), 4), file);
}

bool Art_Canvas::Save_JPEG(const std::filesystem::path& file, int quality) const {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Three bytes per pixel leave alpha out, so a translucent pixel is written in its full
    // straight colour, not blended with a background.
    std::vector<uint8_t> rows = Bottom_Up_Rows(bits, stride, width, height, 3);
    return Report(Write_JPEG_File(file.c_str(), rows.data(), width, height, Padded_Row_Size(width, 3), quality, false),
                  file);
}
