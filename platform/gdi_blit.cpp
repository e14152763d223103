// Blits between device contexts: straight copies with the few raster operations the
// game uses, stretched copies (smooth under HALFTONE, nearest pixel otherwise) and
// source-over alpha blending with constant and per-pixel alpha on premultiplied pixels.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi_qt.h"

namespace {
// Rounds to the nearest step, and 255 acts as exactly one: Mul_255(255, b) gives back b, while
// Mul_255(128, 128) is 16511 / 255 = 64.
inline int Mul_255(int a, int b) { return (a * b + 127) / 255; }

// Pixel access that treats a 3-byte image as opaque.
inline void Read_Pixel(const uint8_t* row, int x, int bpp, uint8_t out[4]) {
    const uint8_t* p = row + x * bpp;
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
    out[3] = bpp == 4 ? p[3] : 255;
}

// Destination corner, source corner and the one size they share. The row loops index memory with
// it directly, so it has to go through Clip_Blit first.
struct BLIT_AREA {
    int dx, dy, sx, sy, w, h;
};

// Cuts a copy of (w,h) from source (sx,sy) to dest (dx,dy), both in image pixels, to the
// destination's drawable area and the source image.
bool Clip_Blit(const QRect& dest_bounds, const QImage& source, BLIT_AREA& a) {
    if (a.w <= 0 || a.h <= 0)
        return false;
    // Works on one axis at a time. With lo = 0, d = -5, s = 0 and len = 20, the first five pixels
    // are dropped: s = 5, len = 15, d = 0.
    auto cut = [](int& d, int& s, int& len, int lo, int hi_d, int hi_s) {
        if (d < lo) {
            s += lo - d;
            len -= lo - d;
            d = lo;
        }
        // A source start left of the image pushes the destination the other way: s = -3, len = 10
        // becomes s = 0, len = 7, with d three further on. This only raises d, so the lower bound
        // set above still holds.
        if (s < 0) {
            d -= s;
            len += s;
            s = 0;
        }
        // The length may end up negative here when the two areas do not meet; the final test turns
        // that into false.
        len = std::min(len, hi_d - d);
        len = std::min(len, hi_s - s);
    };
    // QRect::right() and bottom() name the last pixel inside, hence the + 1 for an exclusive
    // limit.
    cut(a.dx, a.sx, a.w, dest_bounds.left(), dest_bounds.right() + 1, source.width());
    cut(a.dy, a.sy, a.h, dest_bounds.top(), dest_bounds.bottom() + 1, source.height());
    return a.w > 0 && a.h > 0;
}

// Does no bounds checks of its own. A raster_op other than SRCPAINT and SRCAND ends up as a plain
// copy.
void Combine_Rows(QImage& dest, const QImage& source, const BLIT_AREA& a, uint32_t raster_op) {
    int dbpp = dest.format() == QImage::Format_BGR888 ? 3 : 4;
    int sbpp = source.format() == QImage::Format_BGR888 ? 3 : 4;
    for (int y = 0; y < a.h; ++y) {
        const uint8_t* s = source.constScanLine(a.sy + y);
        uint8_t* d = dest.scanLine(a.dy + y) + a.dx * dbpp;
        // Equal pixel sizes let a whole row go at once. memcpy must not be given overlapping
        // memory, which is why Bit_Blt copies the source part first when both sides share pixels.
        if (raster_op == SRCCOPY && dbpp == sbpp) {
            std::memcpy(d, s + a.sx * sbpp, (size_t)a.w * dbpp);
            continue;
        }
        for (int x = 0; x < a.w; ++x, d += dbpp) {
            uint8_t px[4];
            Read_Pixel(s, a.sx + x, sbpp, px);
            // A 3-byte destination drops the source alpha. A 3-byte source going into 4 bytes
            // brings alpha 255, so copying or OR makes the pixel opaque and AND leaves its alpha
            // alone.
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
    // Used without a null check: the callers have already made sure that the destination has an
    // image.
    QImage* d = Get_DC_Image(dest);
    // Only the destination origin is added here; sx and sy must already be image pixels.
    BLIT_AREA a{x + dest->state.origin.x, y + dest->state.origin.y, sx, sy, w, h};
    // A copy that falls wholly outside is a success with nothing to draw, not a failure.
    if (!Clip_Blit(Get_DC_Bounds(dest), source, a))
        return true;
    Combine_Rows(*d, source, a, raster_op);
    return true;
}

// The part of the source context's image, as its own premultiplied 32-bit image.
QImage Source_Part(DC_HANDLE source, int sx, int sy, int sw, int sh) {
    QImage* s = Get_DC_Image(source);
    QRect r(sx + source->state.origin.x, sy + source->state.origin.y, sw, sh);
    // QImage::copy fills whatever lies beyond the image with zero pixels, so a rectangle hanging
    // over the edge keeps its size and the scaling ratio stays right.
    QImage part = s->copy(r);
    if (part.format() != QImage::Format_ARGB32_Premultiplied)
        part = part.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return part;
}

void Blend_Rows(QImage& dest, const QImage& source, const BLIT_AREA& a, int constant_alpha,
                bool per_pixel) {
    int dbpp = dest.format() == QImage::Format_BGR888 ? 3 : 4;
    int sbpp = source.format() == QImage::Format_BGR888 ? 3 : 4;
    for (int y = 0; y < a.h; ++y) {
        const uint8_t* s = source.constScanLine(a.sy + y);
        uint8_t* d = dest.scanLine(a.dy + y) + a.dx * dbpp;
        for (int x = 0; x < a.w; ++x, d += dbpp) {
            uint8_t px[4];
            Read_Pixel(s, a.sx + x, sbpp, px);
            // Source pixels are premultiplied, so px[3] only decides how much of the destination
            // is kept and is not multiplied into the colour again. Without per_pixel it is
            // ignored.
            int sa = per_pixel ? Mul_255(px[3], constant_alpha) : constant_alpha;
            // Only empty pixels are skipped. One with alpha 0 but some colour is still added to
            // the destination.
            if (sa == 0 && per_pixel && px[0] == 0 && px[1] == 0 && px[2] == 0)
                continue;
            int keep = 255 - sa;
            // Colour 100 with alpha 128 at constant alpha 255 over 200: sa = 128, keep = 127, so
            // 100 + 100 = 200. The min stops a sum above 255 from wrapping round in the byte.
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
    // The two fills need no source, so they are handled before the source context is looked at.
    if (raster_op == BLACKNESS || raster_op == WHITENESS) {
        QPainter painter;
        if (!Begin_DC_Painter(dest, painter))
            return false;
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(x, y, width, height), raster_op == BLACKNESS ? Qt::black : Qt::white);
        return true;
    }
    QImage* s = Get_DC_Image(source);
    if (!s)
        return false;
    // Two QImage objects can share one pixel buffer, so comparing the objects alone would not find
    // every overlap.
    if (s == d || s->constBits() == d->constBits()) {
        // Same pixels on both sides: copy the source part first so overlapping rows
        // are not read after being written.
        QImage part = Source_Part(source, source_x, source_y, width, height);
        return Put_Image(dest, x, y, part, 0, 0, part.width(), part.height(), raster_op);
    }
    // Put_Image applies only the destination origin, so the source origin is added here.
    return Put_Image(dest, x, y, *s, source_x + source->state.origin.x, source_y + source->state.origin.y,
                     width, height, raster_op);
}

bool Stretch_Blt(DC_HANDLE dest, int x, int y, int width, int height, DC_HANDLE source, int source_x,
                 int source_y, int source_width, int source_height, uint32_t raster_op) {
    // Must come before the image checks: Bit_Blt makes its own, and its fills work without a
    // source.
    if (width == source_width && height == source_height)
        return Bit_Blt(dest, x, y, width, height, source, source_x, source_y, raster_op);
    if (!Get_DC_Image(dest) || !Get_DC_Image(source))
        return false;
    if (width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0)
        return false;
    // Scaling from a separate copy also makes it harmless for source and destination to be the
    // same context.
    QImage part = Source_Part(source, source_x, source_y, source_width, source_height);
    Qt::TransformationMode mode =
        dest->state.stretch_mode == HALFTONE ? Qt::SmoothTransformation : Qt::FastTransformation;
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
    constant_alpha = std::clamp(constant_alpha, 0, 255);
    bool per_pixel = (alpha_format & AC_SRC_ALPHA) != 0;
    BLIT_AREA a{x + dest->state.origin.x, y + dest->state.origin.y, 0, 0, width, height};
    // At equal size from another image the blend reads the source in place, with no temporary
    // copy. Otherwise a copied part is used, so pixels already blended are not read again.
    if (width == source_width && height == source_height && s != d) {
        a.sx = source_x + source->state.origin.x;
        a.sy = source_y + source->state.origin.y;
        if (Clip_Blit(Get_DC_Bounds(dest), *s, a))
            Blend_Rows(*d, *s, a, constant_alpha, per_pixel);
        return true;
    }
    QImage part = Source_Part(source, source_x, source_y, source_width, source_height);
    if (width != source_width || height != source_height) {
        // Smooth only if neither side shrinks: 10x10 to 20x20 is smoothed, 10x10 to 20x5 takes the
        // nearest pixel.
        bool enlarging = width >= source_width && height >= source_height;
        part = part.scaled(width, height, Qt::IgnoreAspectRatio,
                           enlarging ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
    if (Clip_Blit(Get_DC_Bounds(dest), part, a))
        Blend_Rows(*d, part, a, constant_alpha, per_pixel);
    return true;
}
