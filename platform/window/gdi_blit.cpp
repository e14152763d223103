// Blits between device contexts: straight copies with the few raster operations the
// game uses, stretched copies (smooth under HALFTONE, nearest pixel otherwise) and
// source-over alpha blending with constant and per-pixel alpha on premultiplied pixels.
#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/window/gdi_qt.h"

namespace {
// Copies and blends rectangles of pixels from one device context to another. Coordinates get the
// context origins added, and Clip_Blit cuts the resulting BLIT_AREA before Combine_Rows or
// Blend_Rows runs, so those row loops do no bounds checks of their own. Bit_Blt and Stretch_Blt
// copy through Put_Image, while Alpha_Blend clips and calls Blend_Rows itself. When the source
// must be scaled or is also the target, Source_Part first takes a separate copy.
// Blend_Colour_Through_Mask has no source context and clips its own ranges. Pixels are 3 or 4
// bytes with blue first.
inline int Mul_255(int a, int b) { return (a * b + 127) / 255; }

// Pixel access that treats a 3-byte image as opaque.
inline void Read_Pixel(const uint8_t* row, int x, int bpp, uint8_t out[4]) {
    const uint8_t* p = row + x * bpp;
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
    // With alpha 255 a 3-byte source needs no case of its own in Blend_Rows: Mul_255(255, k) gives
    // back k, the constant alpha.
    out[3] = bpp == 4 ? p[3] : 255;
}

// Both corners share one size, so an area never describes scaling. The corners are image pixels,
// with the context origins already added.
struct BLIT_AREA {
    int dx, dy, sx, sy, w, h;
};

// Cuts a copy of (w,h) from source (sx,sy) to dest (dx,dy), both in image pixels, to the
// destination's drawable area and the source image.
bool Clip_Blit(const QRect& dest_bounds, const QImage& source, BLIT_AREA& a) {
    if (a.w <= 0 || a.h <= 0)
        return false;
    // Handles one axis. Moving either start forward moves the other by the same amount, which
    // keeps source and destination pixels paired, and d only grows in the second step, so it stays
    // at or above lo. With d=-3, s=0, len=10, lo=0, hi_d=5 and hi_s=20 the result is d=0, s=3,
    // len=5. A length of zero or less means nothing is left.
    auto cut = [](int& d, int& s, int& len, int lo, int hi_d, int hi_s) {
        if (d < lo) {
            s += lo - d;
            len -= lo - d;
            d = lo;
        }
        if (s < 0) {
            d -= s;
            len += s;
            s = 0;
        }
        len = std::min(len, hi_d - d);
        len = std::min(len, hi_s - s);
    };
    // QRect's right() and bottom() name the last pixel inside, so 1 is added to get the exclusive
    // limit that cut expects.
    cut(a.dx, a.sx, a.w, dest_bounds.left(), dest_bounds.right() + 1, source.width());
    cut(a.dy, a.sy, a.h, dest_bounds.top(), dest_bounds.bottom() + 1, source.height());
    return a.w > 0 && a.h > 0;
}

// The area must already be clipped. A raster operation other than SRCPAINT and SRCAND ends up as a
// plain copy.
void Combine_Rows(QImage& dest, const QImage& source, const BLIT_AREA& a, uint32_t raster_op) {
    int dbpp = dest.format() == QImage::Format_BGR888 ? 3 : 4;
    int sbpp = source.format() == QImage::Format_BGR888 ? 3 : 4;
    for (int y = 0; y < a.h; ++y) {
        const uint8_t* s = source.constScanLine(a.sy + y);
        uint8_t* d = dest.scanLine(a.dy + y) + a.dx * dbpp;
        // Equal pixel sizes let a whole row go at once, alpha byte included. memcpy needs rows
        // that don't overlap, which is why Bit_Blt copies the source part first when both sides
        // are the same pixels.
        if (raster_op == SRCCOPY && dbpp == sbpp) {
            std::memcpy(d, s + a.sx * sbpp, (size_t)a.w * dbpp);
            continue;
        }
        if (raster_op == SRCCOPY && sbpp == 3) {
            // A 3-byte bitmap into a 32-bit target: opaque.
            const uint8_t* p = s + a.sx * 3;
            for (int x = 0; x < a.w; ++x, p += 3, d += 4) {
                // Blue lands in the low byte, so the bytes 10 20 30 (hex) become 0xFF302010.
                uint32_t v = p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | 0xFF000000u;
                std::memcpy(d, &v, 4);
            }
            continue;
        }
        // Reached for OR, for AND and for 4-byte to 3-byte copies. In a 4-byte target the alpha
        // byte is combined as well: a 3-byte source counts as 255 there, so AND keeps the target's
        // alpha and OR makes it opaque.
        for (int x = 0; x < a.w; ++x, d += dbpp) {
            uint8_t px[4];
            Read_Pixel(s, a.sx + x, sbpp, px);
            for (int c = 0; c < dbpp; ++c) {
                if (raster_op == SRCPAINT)
                    d[c] |= px[c];
                else if (raster_op == SRCAND)
                    d[c] &= px[c];
                else
                    d[c] = px[c];
            }
        }
    }
}

// Copies src_rect of an image (already at the destination size) into the context.
bool Put_Image(DC_HANDLE dest, int x, int y, const QImage& source, int sx, int sy, int w, int h,
               uint32_t raster_op) {
    QImage* d = Get_DC_Image(dest);
    // The destination origin is added here, but sx and sy must arrive as image pixels, so a caller
    // reading straight from a context adds the source origin itself.
    BLIT_AREA a{x + dest->state.origin.x, y + dest->state.origin.y, sx, sy, w, h};
    // A copy that is clipped away entirely counts as success.
    if (!Clip_Blit(Get_DC_Bounds(dest), source, a))
        return true;
    Combine_Rows(*d, source, a, raster_op);
    return true;
}

// The part of the source context's image, as its own premultiplied 32-bit image.
QImage Source_Part(DC_HANDLE source, int sx, int sy, int sw, int sh) {
    QImage* s = Get_DC_Image(source);
    QRect r(sx + source->state.origin.x, sy + source->state.origin.y, sw, sh);
    // QImage::copy returns an image of the requested size and sets pixels beyond the source to 0.
    // Keeping the full size matters to the callers that scale the part, since a trimmed one would
    // change the ratio.
    QImage part = s->copy(r);
    if (part.format() != QImage::Format_ARGB32_Premultiplied)
        part = part.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return part;
}

// x * y / 255 rounded, without a division.
inline uint32_t Mul_255_Fast(uint32_t x, uint32_t y) {
    // For inputs up to 255 the sum stays within 16 bits, which Blend_Colour_Run_32 depends on. 255
    // * 255 + 128 is 65153; adding 65153 >> 8 = 254 gives 65407, and the last shift yields 255.
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Premultiplied 32-bit source over a 32-bit target: the common case of every page, so
// it skips transparent pixels and copies opaque ones.
void Blend_Rows_32(QImage& dest, const QImage& source, const BLIT_AREA& a, uint32_t constant_alpha,
                   bool per_pixel) {
    for (int y = 0; y < a.h; ++y) {
        const uint32_t* s = reinterpret_cast<const uint32_t*>(source.constScanLine(a.sy + y)) + a.sx;
        uint32_t* d = reinterpret_cast<uint32_t*>(dest.scanLine(a.dy + y)) + a.dx;
        for (int x = 0; x < a.w; ++x) {
            uint32_t p = s[x];
            // Without per-pixel alpha the source's alpha byte is ignored and the pixel counts as
            // opaque before the constant alpha is applied.
            if (!per_pixel)
                p |= 0xFF000000u;
            if (constant_alpha != 255) {
                // Alpha is scaled along with the colours so the pixel stays premultiplied: opaque
                // white at constant alpha 128 becomes 0x80808080.
                p = Mul_255_Fast(p & 255, constant_alpha) | (Mul_255_Fast((p >> 8) & 255, constant_alpha) << 8) |
                    (Mul_255_Fast((p >> 16) & 255, constant_alpha) << 16) |
                    (Mul_255_Fast(p >> 24, constant_alpha) << 24);
            }
            uint32_t sa = p >> 24;
            if (sa == 0) {
                // Only an all-zero pixel can be skipped. One with zero alpha but some colour still
                // adds that colour to the target.
                if (p == 0)
                    continue;
            } else if (sa == 255) {
                d[x] = p;
                continue;
            }
            uint32_t keep = 255 - sa, q = d[x];
            uint32_t b = (p & 255) + Mul_255_Fast(q & 255, keep);
            uint32_t g = ((p >> 8) & 255) + Mul_255_Fast((q >> 8) & 255, keep);
            uint32_t r = ((p >> 16) & 255) + Mul_255_Fast((q >> 16) & 255, keep);
            uint32_t al = sa + Mul_255_Fast(q >> 24, keep);
            // A colour larger than its alpha can push a sum past 255; colour 10 with alpha 0 over
            // 250 gives 260. The clamp stops the excess from carrying into the next channel.
            d[x] = std::min(b, 255u) | (std::min(g, 255u) << 8) | (std::min(r, 255u) << 16) | (std::min(al, 255u) << 24);
        }
    }
}

void Blend_Rows(QImage& dest, const QImage& source, const BLIT_AREA& a, int constant_alpha,
                bool per_pixel) {
    int dbpp = dest.format() == QImage::Format_BGR888 ? 3 : 4;
    int sbpp = source.format() == QImage::Format_BGR888 ? 3 : 4;
    // The byte loop below is therefore left with the pairs where at least one image has 3-byte
    // pixels.
    if (dbpp == 4 && sbpp == 4) {
        Blend_Rows_32(dest, source, a, (uint32_t)constant_alpha, per_pixel);
        return;
    }
    for (int y = 0; y < a.h; ++y) {
        const uint8_t* s = source.constScanLine(a.sy + y);
        uint8_t* d = dest.scanLine(a.dy + y) + a.dx * dbpp;
        for (int x = 0; x < a.w; ++x, d += dbpp) {
            uint8_t px[4];
            Read_Pixel(s, a.sx + x, sbpp, px);
            int sa = per_pixel ? Mul_255(px[3], constant_alpha) : constant_alpha;
            int keep = 255 - sa;
            // Colours are multiplied by the constant alpha alone, because premultiplied pixels
            // already contain their own alpha. Using sa here would apply it twice.
            for (int c = 0; c < 3; ++c)
                d[c] = (uint8_t)std::min(255, Mul_255(px[c], constant_alpha) + Mul_255(d[c], keep));
            if (dbpp == 4)
                d[3] = (uint8_t)std::min(255, sa + Mul_255(d[3], keep));
        }
    }
}
}  // namespace

bool Bit_Blt(DC_HANDLE dest, int x, int y, int width, int height, DC_HANDLE source, int source_x,
             int source_y, uint32_t raster_op) {
    QImage* d = Get_DC_Image(dest);
    if (!d || width < 0 || height < 0)
        return false;
    // These two operations need no source, so they are handled before the source context is looked
    // up.
    if (raster_op == BLACKNESS || raster_op == WHITENESS) {
        QPainter painter;
        if (!Begin_DC_Painter(dest, painter))
            return false;
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Begin_DC_Painter has already applied the context's origin, so x and y are passed
        // unshifted.
        painter.fillRect(QRect(x, y, width, height), raster_op == BLACKNESS ? Qt::black : Qt::white);
        return true;
    }
    QImage* s = Get_DC_Image(source);
    if (!s)
        return false;
    // Buffers are compared as well as image objects, since two QImages can refer to the same
    // memory. constBits is used because it doesn't detach a shared image.
    if (s == d || s->constBits() == d->constBits()) {
        // Same pixels on both sides: copy the source part first so overlapping rows
        // are not read after being written.
        QImage part = Source_Part(source, source_x, source_y, width, height);
        return Put_Image(dest, x, y, part, 0, 0, part.width(), part.height(), raster_op);
    }
    return Put_Image(dest, x, y, *s, source_x + source->state.origin.x, source_y + source->state.origin.y,
                     width, height, raster_op);
}

bool Stretch_Blt(DC_HANDLE dest, int x, int y, int width, int height, DC_HANDLE source, int source_x,
                 int source_y, int source_width, int source_height, uint32_t raster_op) {
    // Equal sizes need no scaling, and Bit_Blt can usually read the source without an intermediate
    // copy.
    if (width == source_width && height == source_height)
        return Bit_Blt(dest, x, y, width, height, source, source_x, source_y, raster_op);
    if (!Get_DC_Image(dest) || !Get_DC_Image(source))
        return false;
    // Negative sizes are refused; there is no mirroring.
    if (width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0)
        return false;
    QImage part = Source_Part(source, source_x, source_y, source_width, source_height);
    Qt::TransformationMode mode =
        dest->state.stretch_mode == HALFTONE ? Qt::SmoothTransformation : Qt::FastTransformation;
    // The part is scaled to the full destination size and clipped afterwards, so the work grows
    // with the requested size, not the visible one. Being a separate image, it also lets a context
    // be stretched onto itself.
    QImage scaled = part.scaled(width, height, Qt::IgnoreAspectRatio, mode);
    return Put_Image(dest, x, y, scaled, 0, 0, width, height, raster_op);
}

bool Alpha_Blend(DC_HANDLE dest, int x, int y, int width, int height, DC_HANDLE source, int source_x,
                 int source_y, int source_width, int source_height, int constant_alpha,
                 int alpha_format) {
    QImage* d = Get_DC_Image(dest);
    QImage* s = Get_DC_Image(source);
    if (!d || !s || width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0)
        return false;
    // The blend loops compute 255 minus alpha, which would go negative for larger values.
    constant_alpha = std::clamp(constant_alpha, 0, 255);
    bool per_pixel = (alpha_format & AC_SRC_ALPHA) != 0;
    // The source corner starts at 0,0 to suit an image from Source_Part. The direct path below
    // replaces it with the real source position.
    BLIT_AREA a{x + dest->state.origin.x, y + dest->state.origin.y, 0, 0, width, height};
    if (width == source_width && height == source_height && s != d) {
        a.sx = source_x + source->state.origin.x;
        a.sy = source_y + source->state.origin.y;
        if (Clip_Blit(Get_DC_Bounds(dest), *s, a))
            Blend_Rows(*d, *s, a, constant_alpha, per_pixel);
        return true;
    }
    QImage part = Source_Part(source, source_x, source_y, source_width, source_height);
    if (width != source_width || height != source_height) {
        // Smooth scaling is chosen only if neither side shrinks: 10x10 to 20x20 is smooth, 10x10
        // to 20x5 takes the nearest pixel. The context's stretch_mode plays no part here.
        bool enlarging = width >= source_width && height >= source_height;
        part = part.scaled(width, height, Qt::IgnoreAspectRatio,
                           enlarging ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
    if (Clip_Blit(Get_DC_Bounds(dest), part, a))
        Blend_Rows(*d, part, a, constant_alpha, per_pixel);
    return true;
}

namespace {
// Four pixels of a 32-bit row at a time, from x0 as far as whole groups of four go; returns
// where it stopped. Per byte, the colour (255 for alpha) times the mask plus the byte times
// the rest, each product rounded by Mul_255_Fast; a zero mask keeps the byte, as the
// one-pixel loop's skip does.
int Blend_Colour_Run_32(uint8_t* row, const uint8_t* m, int x0, int x1, const uint32_t c[3]) {
    // Without SSE2 this is returned unchanged, and the caller's one-pixel loop does the whole row.
    int px = x0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), round = _mm_set1_epi16(128), full = _mm_set1_epi16(255);
    // Two pixels' worth of 16-bit lanes in memory order: blue, green, red, alpha.
    const __m128i colour = _mm_setr_epi16((short)c[0], (short)c[1], (short)c[2], 255, (short)c[0], (short)c[1],
                                          (short)c[2], 255);
    // Mul_255_Fast on eight lanes. Intermediate values reach 65407, so the shifts must be logical;
    // arithmetic ones would treat lanes above 32767 as negative.
    auto mul_255 = [&](__m128i x, __m128i y) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), round);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    auto blend = [&](__m128i p, __m128i a) {
        __m128i sum = _mm_add_epi16(mul_255(colour, a), mul_255(p, _mm_sub_epi16(full, a)));
        return _mm_min_epi16(sum, full);
    };
    // The bound keeps both the 4 mask bytes and the 16 pixel bytes inside the run.
    for (; px + 4 <= x1; px += 4) {
        uint32_t four;
        std::memcpy(&four, m + px, 4);
        if (!four)
            continue;
        __m128i a = _mm_cvtsi32_si128((int)four);
        // Mask bytes 1 2 3 4 become 1 1 2 2 3 3 4 4 here, and four of each after the next step.
        a = _mm_unpacklo_epi8(a, a);
        a = _mm_unpacklo_epi16(a, a);   // each mask byte under its pixel's four bytes
        uint8_t* p = row + px * 4;
        __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Interleaving with zero widens bytes to 16 bits, two pixels per half, to leave room for
        // the products.
        __m128i low = blend(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(a, zero));
        __m128i high = blend(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(a, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(low, high));
    }
#endif
    return px;
}
}  // namespace

// The mask holds one byte per pixel, 0 for untouched and 255 for the full colour, with rows
// mask_stride bytes apart.
bool Blend_Colour_Through_Mask(DC_HANDLE dest, int x, int y, int width, int height, const uint8_t* mask,
                               int mask_stride, COLORREF colour) {
    QImage* d = Get_DC_Image(dest);
    if (!d || !mask || width <= 0 || height <= 0)
        return false;
    QRect bounds = Get_DC_Bounds(dest);
    int dx0 = x + dest->state.origin.x, dy0 = y + dest->state.origin.y;
    int x0 = std::max(dx0, bounds.left()), y0 = std::max(dy0, bounds.top());
    int x1 = std::min(dx0 + width, bounds.right() + 1), y1 = std::min(dy0 + height, bounds.bottom() + 1);
    int dbpp = d->format() == QImage::Format_BGR888 ? 3 : 4;
    uint32_t c[3] = {(uint32_t)Get_Blue_Value(colour), (uint32_t)Get_Green_Value(colour),
                     (uint32_t)Get_Red_Value(colour)};
    for (int py = y0; py < y1; ++py) {
        // Subtracting dx0 lets m be indexed by image column. With dx0 = -3 the first visible
        // column, 0, reads mask byte 3 of its row.
        const uint8_t* m = mask + (size_t)(py - dy0) * mask_stride - dx0;
        uint8_t* row = d->scanLine(py);
        int px = x0;
        if (dbpp == 4)
            px = Blend_Colour_Run_32(row, m, x0, x1, c);
        // After the four-pixel run at most three pixels remain: of 11, eight are done there and
        // three here. 3-byte targets do the whole row in this loop.
        for (; px < x1; ++px) {
            uint32_t a = m[px];
            if (!a)
                continue;
            uint8_t* p = row + px * dbpp;
            uint32_t keep = 255 - a;
            for (int k = 0; k < 3; ++k)
                p[k] = (uint8_t)std::min(255u, Mul_255_Fast(c[k], a) + Mul_255_Fast(p[k], keep));
            if (dbpp == 4)
                p[3] = (uint8_t)std::min(255u, a + Mul_255_Fast(p[3], keep));
        }
    }
    return true;
}
