// The path renderer on Anti-Grain Geometry: scanline rasteriser, solid and radial
// gradient spans, strokes with caps and joins, per-path compositing on premultiplied
// blue-green-red-alpha pixels, and the stack-blurred shadow.
#include "draw/path_rendering.h"

#include <agg_conv_curve.h>
#include <agg_conv_stroke.h>
#include <agg_path_length.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>
#include <agg_span_allocator.h>
#include <agg_span_gradient.h>
#include <agg_span_interpolator_linear.h>
#include <agg_trans_affine.h>
#include <cmath>
#include <cstring>
#include <vector>

#include "draw/back_buffer.h"
#include "draw/dib_section.h"
#include "draw/log_debug.h"
#include "draw/stack_blur.h"
#include "league/log.h"
#include "league/services.h"

namespace {
using Blender = agg::comp_op_adaptor_rgba_pre<agg::rgba8, agg::order_bgra>;
using Pixels = agg::pixfmt_custom_blend_rgba<Blender, agg::rendering_buffer>;
using Base = agg::renderer_base<Pixels>;
using Curves = agg::conv_curve<agg::path_storage>;

// Render_Slot compares this with a path's length in pixels, measured after the points are
// transformed and the curves flattened.
constexpr double MAX_RENDERED_LENGTH = 100000;

// The packed colour holds red in its lowest byte, then green, blue and alpha. The blender works on
// colours already multiplied by their alpha, so red 200 at alpha 128 goes in as about 100.
agg::rgba8 Premultiplied(uint32_t colour) {
    agg::rgba8 c((unsigned)(colour & 255), (unsigned)((colour >> 8) & 255), (unsigned)((colour >> 16) & 255),
                 (unsigned)(colour >> 24));
    return c.premultiply();
}

// Fills in all-zero bounds from the points: left and top down, right and bottom up.
void Compute_Bounds(PATH_RECORD* r) {
    // One non-zero bound means the caller chose all four, and they stay as given, even with top
    // above bottom as the play diagrams set them.
    if (r->left || r->top || r->right || r->bottom)
        return;
    // The first point seeds the box, so that the origin isn't counted as a point. Control points
    // of curves count too, so the box may be larger than the curve itself.
    bool any = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (unsigned i = 0; i < r->vertices.total_vertices(); ++i) {
        double x, y;
        if (!agg::is_vertex(r->vertices.vertex(i, &x, &y)))
            continue;
        if (!any) {
            x0 = x1 = x;
            y0 = y1 = y;
            any = true;
        }
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    // Rounding goes outward: points from 1.2 to 3.4 give bounds 1 to 4.
    r->left = (int)std::floor(x0);
    r->top = (int)std::floor(y0);
    r->right = (int)std::ceil(x1);
    r->bottom = (int)std::ceil(y1);
}

// Scales by the record's mode. An axis of zero extent cannot be divided by: stretch
// takes 1 on it, the fitting modes take the other axis's scale; with nothing to go on
// the record is not drawn.
bool Compute_Scale(const PATH_RECORD* r, int width, int height, double* sx, double* sy) {
    // The extents are signed. With top 14 and bottom -9, h is -23, and a height of 230 gives a
    // scale of -10: y = 14 lands on row 0 and y = -9 on row 230, which turns +y upward.
    int w = r->right - r->left;
    int h = r->bottom - r->top;
    if (w == 0 && h == 0)
        return false;
    // Mode 0 scales each axis on its own, 1 follows the width, 2 follows the height, and other
    // values keep the record's units as pixels. The return above guarantees that the fallback
    // divisor in modes 1 and 2 is not zero.
    switch (r->scale_mode) {
    case 0:
        *sx = w ? (double)width / w : 1.0;
        *sy = h ? (double)height / h : 1.0;
        break;
    case 1:
        *sx = *sy = w ? (double)width / w : (double)height / h;
        break;
    case 2:
        *sx = *sy = h ? (double)height / h : (double)width / w;
        break;
    default:
        *sx = *sy = 1.0;
        break;
    }
    return true;
}

// Each *= appends a step: the bounds' corner moves to the origin, then the scale applies, then the
// rotation. Rotating last turns the picture about that corner without skewing it when the two
// scales differ. The angle is in degrees. The flip maps y to bottom - y.
agg::trans_affine Point_Transform(const PATH_RECORD* r, double sx, double sy, double angle) {
    agg::trans_affine m;
    if (r->flip)
        m = agg::trans_affine(1, 0, 0, -1, -r->left, r->bottom);
    else
        m = agg::trans_affine_translation(-r->left, -r->top);
    m *= agg::trans_affine_scaling(sx, sy);
    m *= agg::trans_affine_rotation(angle * agg::pi / 180.0);
    return m;
}

// Rewrites the points in place and keeps their commands. Moving a curve's control points moves the
// curve with them, as the transform is affine.
void Transform_Points(PATH_RECORD* r, const agg::trans_affine& m) {
    for (unsigned i = 0; i < r->vertices.total_vertices(); ++i) {
        double x, y;
        if (!agg::is_vertex(r->vertices.vertex(i, &x, &y)))
            continue;
        m.transform(&x, &y);
        r->vertices.modify_vertex(i, x, y);
    }
}

// The colour lookup that agg::span_gradient asks for: a size and an index operator. Index 0 is the
// colour at the centre and 255 the one at the radius and beyond.
struct GRADIENT_TABLE {
    agg::rgba8 colours[256];
    static unsigned size() { return 256; }
    const agg::rgba8& operator[](unsigned i) const { return colours[i]; }
};

// Paints the outline already held by the rasteriser, through the compositing operator the caller
// has set on the pixel format.
void Fill_Path(Base& base, agg::rasterizer_scanline_aa<>& ras, agg::scanline_u8& sl, const PATH_ENTRY& e,
               const agg::trans_affine& m, double sx) {
    if (!(e.flags & PATH_GRADIENT)) {
        agg::render_scanlines_aa_solid(ras, sl, base, Premultiplied(e.fill_colour));
        return;
    }
    GRADIENT_TABLE table;
    int fill[3] = {(int)(e.fill_colour & 255), (int)((e.fill_colour >> 8) & 255), (int)((e.fill_colour >> 16) & 255)};
    int centre[3] = {(int)(e.gradient_colour & 255), (int)((e.gradient_colour >> 8) & 255),
                     (int)((e.gradient_colour >> 16) & 255)};
    // Runs from the centre colour at j = 0 to the fill colour at j = 255. With fill 100 and centre
    // 200, j = 128 gives 100 + 100 * 127 / 255 = 149.
    for (int j = 0; j < 256; ++j) {
        int c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = fill[k] + (centre[k] - fill[k]) * (255 - j) / 255;
        // Gradient colours are opaque whatever alpha the two inputs carry, so they need no
        // premultiplying.
        table.colours[j] = agg::rgba8((unsigned)c[0], (unsigned)c[1], (unsigned)c[2], 255);
    }
    // The gradient's centre is in record coordinates and must take the same transform as the
    // points did.
    double cx = e.gradient_x, cy = e.gradient_y;
    m.transform(&cx, &cy);
    // The radial shape measures distance from the origin, so the inverted translation carries each
    // pixel to a space with the centre at (0, 0).
    agg::trans_affine to_gradient = agg::trans_affine_translation(cx, cy);
    to_gradient.invert();
    agg::span_interpolator_linear<> interpolator(to_gradient);
    agg::gradient_radial shape;
    using Span = agg::span_gradient<agg::rgba8, agg::span_interpolator_linear<>, agg::gradient_radial,
                                    GRADIENT_TABLE>;
    Span span(interpolator, shape, table, 0, e.gradient_radius * sx);
    agg::span_allocator<agg::rgba8> allocator;
    agg::render_scanlines_aa(ras, sl, base, allocator, span);
}

// Draws one path, fill first so that the stroke lies over it. The points must already be in
// pixels; m and sx serve only the gradient and the stroke width.
void Render_Slot(Base& base, Pixels& pixels, PATH_RECORD* r, int slot, const agg::trans_affine& m, double sx) {
    const PATH_ENTRY& e = r->entries[slot];
    unsigned start = (unsigned)r->path_starts[slot];
    Curves curves(r->vertices);
    double length = agg::path_length(curves, start);
    if (length > MAX_RENDERED_LENGTH) {
        Log_Error("Path length is insane: %f", length);
        return;
    }
    agg::rasterizer_scanline_aa<> ras;
    agg::scanline_u8 sl;
    // The pixel format keeps its operator between slots, so it is set for each one. Fill and
    // stroke share it.
    pixels.comp_op((unsigned)e.compositing);
    if (e.flags & PATH_FILLED) {
        curves.approximation_scale(1.0);
        ras.filling_rule(agg::fill_non_zero);
        ras.add_path(curves, start);
        Fill_Path(base, ras, sl, e, m, sx);
    }
    if (e.flags & PATH_STROKED) {
        // Clears the fill's outline so that the stroke is rasterised alone.
        ras.reset();
        agg::conv_stroke<Curves> stroke(curves);
        // Widths are in record units and follow the horizontal scale only: 0.3 at a scale of 10 is
        // 3 pixels in every direction.
        stroke.width(e.width * sx);
        stroke.line_cap((agg::line_cap_e)e.line_cap);
        stroke.line_join((agg::line_join_e)e.line_join);
        stroke.inner_join((agg::inner_join_e)e.inner_join);
        // Measuring the stroke generates its whole outline once more, so the test keeps that work
        // out of normal drawing.
        if (COMMAND_LINE_FLAGS & DTXT_AGG)
            Log_Debug(DTXT_AGG, "Stroking #%d with %d,%d,%d %f", slot, (int)(e.stroke_colour & 255),
                      (int)((e.stroke_colour >> 8) & 255), (int)((e.stroke_colour >> 16) & 255),
                      agg::path_length(stroke, start));
        ras.add_path(stroke, start);
        agg::render_scanlines_aa_solid(ras, sl, base, Premultiplied(e.stroke_colour));
    }
}

// The rectangle holding every pixel the rendering touched; the rest of the image is
// still the section's zeros, which blending leaves out.
struct Drawn_Area {
    int left, top, right, bottom;   // inclusive; right < left when nothing was drawn
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// The starting values are an empty area, which an image with no drawn pixel returns unchanged.
Drawn_Area Find_Drawn_Area(const DIB_SECTION_DC& image) {
    Drawn_Area area{image.width, image.height, -1, -1};
    for (int row = 0; row < image.height; ++row) {
        const uint32_t* p = reinterpret_cast<const uint32_t*>(image.bits + (size_t)row * image.stride);
        uint32_t any = 0;
        for (int col = 0; col < image.width; ++col)
            any |= p[col];
        if (!any)
            continue;
        // The row has a non-zero pixel, so both scans stop inside it.
        int first = 0, last = image.width - 1;
        while (!p[first])
            ++first;
        while (!p[last])
            --last;
        area.left = std::min(area.left, first);
        area.right = std::max(area.right, last);
        area.top = std::min(area.top, row);
        area.bottom = row;
    }
    return area;
}

// A black silhouette of the rendering, blurred and blended down and to the right. Only
// its alpha carries anything, so the blur runs on one channel, and only over the drawn
// area and the radius around it (within the image, whose edges the blur repeats): the
// blur of empty pixels is empty.
void Draw_Shadow(DC_HANDLE dc, const DIB_SECTION_DC& image, const Drawn_Area& drawn, int radius, int x, int y) {
    // The blur and its margin are held to 254, while the offset below uses the full radius.
    int r = radius > 254 ? 254 : radius;
    Drawn_Area area{std::max(0, drawn.left - r), std::max(0, drawn.top - r), std::min(image.width - 1, drawn.right + r),
                    std::min(image.height - 1, drawn.bottom + r)};
    int w = area.Width(), h = area.Height();
    // The buffer is kept per thread and only grows. It still holds the last shadow, so the loop
    // below writes every byte it uses, margins included.
    thread_local std::vector<uint8_t> plane;
    if (plane.size() < (size_t)w * h)
        plane.resize((size_t)w * h);
    uint8_t* alpha = plane.data();
    for (int row = area.top; row <= area.bottom; ++row) {
        uint8_t* d = alpha + (size_t)(row - area.top) * w;
        if (row < drawn.top || row > drawn.bottom) {
            std::memset(d, 0, (size_t)w);
            continue;
        }
        const uint8_t* s = image.bits + (size_t)row * image.stride;
        for (int col = area.left; col <= area.right; ++col)
            d[col - area.left] = col < drawn.left || col > drawn.right ? 0 : s[4 * col + 3];
    }
    Stack_Blur(alpha, w, h, w, 1, (unsigned)r, (unsigned)r);
    // A radius of 3 shifts the shadow by 2 pixels. The shifted blend is cut at the image's edge:
    // in an image 100 wide, only columns 0 to 97 are blended.
    int offset = 2 * radius / 3;
    int blend_w = std::min(image.width - offset, area.right + 1) - area.left;
    int blend_h = std::min(image.height - offset, area.bottom + 1) - area.top;
    if (blend_w > 0 && blend_h > 0)
        Blend_Colour_Through_Mask(dc, x + offset + area.left, y + offset + area.top, blend_w, blend_h, alpha, w,
                                  RGB(0, 0, 0));
}
}  // namespace

int Render_Paths(DC_HANDLE dc, PATH_RECORD* r, int x, int y, int width, int height, double angle) {
    if (!r || r->slot_count == 0 || r->vertices.total_vertices() == 0)
        return 0;
    bool took_back_buffer = false;
    if (!dc) {
        dc = Get_Main_Window_DC();
        if (!dc)
            return 0;
        took_back_buffer = true;
    }
    Compute_Bounds(r);
    double sx = 1, sy = 1;
    // The image is one pixel smaller than the target each way, so a width or height of 1 would
    // leave it empty.
    bool drawable = Compute_Scale(r, width, height, &sx, &sy) && width > 1 && height > 1;
    agg::trans_affine m = Point_Transform(r, sx, sy, angle);
    if (drawable)
        Transform_Points(r, m);
    if (drawable && Main_Window_Back_Buffer_Exists()) {
        RECT back;
        Get_Main_Window_Dimensions(&back);
        // With back.right at 800, a width of 801 still passes and 802 is not drawn.
        if (width - 1 > back.right || height - 1 > back.bottom)
            drawable = false;
    }
    DIB_SECTION_DC image;
    if (drawable && SimpleCreateDIBSectionDC(dc, &image, 4, width - 1, height - 1)) {
        agg::rendering_buffer buffer(image.bits, (unsigned)image.width, (unsigned)image.height, image.stride);
        Pixels pixels(buffer);
        Base base(pixels);
        // Slots are drawn in order, so later paths composite over earlier ones.
        for (int slot = 0; slot < r->slot_count; ++slot)
            if (!(r->entries[slot].flags & PATH_REPLACED))
                Render_Slot(base, pixels, r, slot, m, sx);
        Drawn_Area drawn = Find_Drawn_Area(image);
        if (drawn.right >= drawn.left) {
            // The shadow goes onto the target before the image, which then covers it.
            if (r->shadow_radius > 0)
                Draw_Shadow(dc, image, drawn, r->shadow_radius, x, y);
            Alpha_Blend(dc, x + drawn.left, y + drawn.top, drawn.Width(), drawn.Height(), image.dc, drawn.left,
                        drawn.top, drawn.Width(), drawn.Height(), 255, AC_SRC_ALPHA);
        }
        Simple_Delete_DIB_Section_DC(&image);
    }
    // Only a device context taken here is released; the caller's own is left alone.
    if (took_back_buffer)
        Release_Main_Window_DC();
    return 0;
}
