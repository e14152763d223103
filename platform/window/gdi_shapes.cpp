// Rectangles, ellipses, lines, polygons and pixels on a device context, aliased as the
// pages expect them: a shape covers left..right-1 and top..bottom-1 (with or without an
// outline; the pages' Fill_Rectangle passes right + 1 to include its right edge), and a
// line leaves out its end pixel.
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>

#include "platform/window/gdi_qt.h"

namespace {
// Draws shapes in one of two ways. Solid fills, solid rectangle outlines and one-pixel solid lines
// are written straight into the image rows by Fill_Solid, while curves, polygons, patterns and
// other pens go through a QPainter from Begin_DC_Painter. Fill_Solid adds the context's origin and
// clips, and the painter comes with both applied, so callers give context coordinates either way.
// Pen_Of and Brush_Of read the selected objects without checking them, so Has_Pen or Has_Brush
// must be asked first.
QColor To_QColor(COLORREF c) {
    return QColor(Get_Red_Value(c), Get_Green_Value(c), Get_Blue_Value(c));
}

bool Has_Pen(DC_HANDLE dc) { return dc->state.pen && dc->state.pen->style != PS_NULL; }
bool Has_Brush(DC_HANDLE dc) { return dc->state.brush && !dc->state.brush->null; }

// Opaque solid fill of image pixels [x0,x1) x [y0,y1) in the context's coordinates.
void Fill_Solid(DC_HANDLE dc, int x0, int y0, int x1, int y1, COLORREF colour) {
    // The image is used unchecked, so callers make sure the context has one.
    QImage* img = Get_DC_Image(dc);
    QRect bounds = Get_DC_Bounds(dc);
    x0 += dc->state.origin.x;
    x1 += dc->state.origin.x;
    y0 += dc->state.origin.y;
    y1 += dc->state.origin.y;
    // Clipping comes after the origin is added because the bounds are in image pixels. The upper
    // limits are exclusive, hence the + 1 on QRect's inclusive edges.
    x0 = std::max(x0, bounds.left());
    y0 = std::max(y0, bounds.top());
    x1 = std::min(x1, bounds.right() + 1);
    y1 = std::min(y1, bounds.bottom() + 1);
    if (x0 >= x1 || y0 >= y1)
        return;
    uint8_t b = (uint8_t)Get_Blue_Value(colour), g = (uint8_t)Get_Green_Value(colour),
            r = (uint8_t)Get_Red_Value(colour);
    if (img->format() == QImage::Format_BGR888) {
        for (int y = y0; y < y1; ++y) {
            uint8_t* p = img->scanLine(y) + 3 * x0;
            for (int x = x0; x < x1; ++x, p += 3) {
                p[0] = b;
                p[1] = g;
                p[2] = r;
            }
        }
        return;
    }
    // At alpha 255 premultiplied and plain colours are the same, so the channels need no scaling:
    // RGB(255, 0, 0) is stored as 0xFFFF0000.
    uint32_t pixel = 0xFF000000u | ((uint32_t)r << 16) | ((uint32_t)g << 8) | b;
    for (int y = y0; y < y1; ++y) {
        uint32_t* p = reinterpret_cast<uint32_t*>(img->scanLine(y));
        std::fill(p + x0, p + x1, pixel);
    }
}

QBrush Brush_Of(DC_HANDLE dc) {
    const Gdi_Brush* b = dc->state.brush;
    if (!b->pattern.isNull()) {
        QBrush brush(b->pattern);
        // The painter shifts by the context's origin, so that origin is subtracted to anchor the
        // pattern at brush_origin in image pixels. With origin 10 and brush_origin 0, the -10 here
        // and the painter's +10 cancel out.
        brush.setTransform(QTransform::fromTranslate(dc->state.brush_origin.x - dc->state.origin.x,
                                                     dc->state.brush_origin.y - dc->state.origin.y));
        return brush;
    }
    return QBrush(To_QColor(b->colour));
}

QPen Pen_Of(DC_HANDLE dc) {
    const Gdi_Pen* p = dc->state.pen;
    QPen pen(To_QColor(p->colour));
    pen.setWidth(p->width);
    // Styles other than dash and dot come out solid, PS_NULL included, which is another reason to
    // ask Has_Pen first.
    pen.setStyle(p->style == PS_DASH ? Qt::DashLine : p->style == PS_DOT ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void Fill_With_Brush(DC_HANDLE dc, int x0, int y0, int x1, int y1) {
    // Empty and inverted areas are normal input: Draw_Rectangle passes one when its pen leaves no
    // interior.
    if (x0 >= x1 || y0 >= y1 || !Has_Brush(dc))
        return;
    if (dc->state.brush->pattern.isNull()) {
        Fill_Solid(dc, x0, y0, x1, y1, dc->state.brush->colour);
        return;
    }
    QPainter painter;
    if (Begin_DC_Painter(dc, painter))
        painter.fillRect(QRect(x0, y0, x1 - x0, y1 - y0), Brush_Of(dc));
}

// One-pixel line from (x0,y0) to (x1,y1), end pixel left out.
void Plot_Line(DC_HANDLE dc, int x0, int y0, int x1, int y1, COLORREF colour) {
    // Bresenham's line: dx is kept positive and dy negative, and err tracks the distance from the
    // ideal line. From (0,0) to (3,1) it plots (0,0), (1,0) and (2,1), then stops on reaching
    // (3,1). A line of no length plots nothing.
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        Fill_Solid(dc, x0, y0, x0 + 1, y0 + 1, colour);
        // Both tests need the error from before this step, so it is saved first. When both pass,
        // the step is diagonal.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}
}  // namespace

bool Draw_Rectangle(DC_HANDLE dc, int left, int top, int right, int bottom) {
    if (!Get_DC_Image(dc))
        return false;
    // Corners may come in either order; the band arithmetic below relies on left <= right and top
    // <= bottom.
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (!Has_Pen(dc)) {
        Fill_With_Brush(dc, left, top, right, bottom);
        return true;
    }
    const Gdi_Pen* pen = dc->state.pen;
    int w = pen->width;
    // The brush fills just the interior, inset by the pen width on each side.
    Fill_With_Brush(dc, left + w, top + w, right - w, bottom - w);
    if (pen->style == PS_SOLID) {
        COLORREF c = pen->colour;
        // The four bands are limited to the rectangle, so a pen thicker than the shape cannot
        // spill out. With top 0, bottom 4 and width 10, the top and bottom bands both cover rows 0
        // to 3.
        Fill_Solid(dc, left, top, right, std::min(top + w, bottom), c);
        Fill_Solid(dc, left, std::max(bottom - w, top), right, bottom, c);
        Fill_Solid(dc, left, top, std::min(left + w, right), bottom, c);
        Fill_Solid(dc, std::max(right - w, left), top, right, bottom, c);
        return true;
    }
    QPainter painter;
    if (!Begin_DC_Painter(dc, painter))
        return false;
    painter.setPen(Pen_Of(dc));
    painter.setBrush(Qt::NoBrush);
    // Qt's one-pixel outline reaches one pixel beyond the given size, so 1 is taken off: left 0
    // and right 10 give width 9 and cover columns 0 to 9.
    painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    return true;
}

bool Draw_Ellipse(DC_HANDLE dc, int left, int top, int right, int bottom) {
    QPainter painter;
    if (!Begin_DC_Painter(dc, painter))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, false);
    bool pen = Has_Pen(dc);
    QRectF box(left, top, right - left, bottom - top);
    // The fill goes first so the outline lies over its edge.
    if (Has_Brush(dc)) {
        QPainterPath path;
        path.addEllipse(box);
        painter.fillPath(path, Brush_Of(dc));
    }
    if (pen) {
        QPen p = Pen_Of(dc);
        painter.setPen(p);
        painter.setBrush(Qt::NoBrush);
        // Qt centres a stroke on its path, so moving the path in by half the pen width keeps the
        // outline inside the box. A 2-pixel pen in a box from 0 to 10 follows 1 to 9.
        double half = p.width() / 2.0;
        painter.drawEllipse(box.adjusted(half, half, -half, -half));
    }
    return true;
}

bool Draw_Round_Rectangle(DC_HANDLE dc, int left, int top, int right, int bottom, int corner_width,
                          int corner_height) {
    QPainter painter;
    if (!Begin_DC_Painter(dc, painter))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, false);
    QRectF box(left, top, right - left, bottom - top);
    // The corner sizes are whole ellipse diameters, while Qt takes radii.
    double rx = corner_width / 2.0, ry = corner_height / 2.0;
    if (Has_Brush(dc)) {
        QPainterPath path;
        path.addRoundedRect(box, rx, ry);
        painter.fillPath(path, Brush_Of(dc));
    }
    if (Has_Pen(dc)) {
        QPen p = Pen_Of(dc);
        painter.setPen(p);
        painter.setBrush(Qt::NoBrush);
        double half = p.width() / 2.0;
        painter.drawRoundedRect(box.adjusted(half, half, -half, -half), rx, ry);
    }
    return true;
}

bool Fill_Rect_With_Brush(DC_HANDLE dc, const RECT* rect, BRUSH_HANDLE brush) {
    if (!dc || !rect || !brush)
        return false;
    // Fill_With_Brush uses the context's selected brush, so the given one is selected for the call
    // and the old one must be put back afterwards.
    BRUSH_HANDLE old = Select_Brush(dc, brush);
    Fill_With_Brush(dc, rect->left, rect->top, rect->right, rect->bottom);
    Select_Brush(dc, old);
    return true;
}

bool Move_To(DC_HANDLE dc, int x, int y, POINT* previous) {
    if (!dc)
        return false;
    // The old position is handed out before it is overwritten. Positions are context coordinates,
    // without the origin.
    if (previous)
        *previous = dc->state.position;
    dc->state.position = {x, y};
    return true;
}

bool Line_To(DC_HANDLE dc, int x, int y) {
    if (!Get_DC_Image(dc))
        return false;
    POINT from = dc->state.position;
    // The position moves even when there is no pen to draw with, so a following Line_To continues
    // from the right point.
    dc->state.position = {x, y};
    if (!Has_Pen(dc))
        return true;
    const Gdi_Pen* pen = dc->state.pen;
    if (pen->width == 1 && pen->style == PS_SOLID) {
        Plot_Line(dc, from.x, from.y, x, y, pen->colour);
        return true;
    }
    QPainter painter;
    if (!Begin_DC_Painter(dc, painter))
        return false;
    QPen p = Pen_Of(dc);
    // Replaces the flat cap from Pen_Of, so wide lines get rounded ends.
    p.setCapStyle(Qt::RoundCap);
    painter.setPen(p);
    painter.drawLine(QPoint(from.x, from.y), QPoint(x, y));
    return true;
}

bool Draw_Polygon(DC_HANDLE dc, const POINT* points, int count) {
    if (!points || count < 2)
        return false;
    QPainter painter;
    if (!Begin_DC_Painter(dc, painter))
        return false;
    QPolygon poly;
    for (int i = 0; i < count; ++i)
        poly << QPoint(points[i].x, points[i].y);
    // The missing pen has to be set explicitly, because a new QPainter starts with a solid black
    // one.
    painter.setPen(Has_Pen(dc) ? Pen_Of(dc) : QPen(Qt::NoPen));
    painter.setBrush(Has_Brush(dc) ? Brush_Of(dc) : QBrush(Qt::NoBrush));
    // The polygon is closed automatically. Under the odd-even rule, an area enclosed twice by the
    // outline stays unfilled.
    painter.drawPolygon(poly, Qt::OddEvenFill);
    return true;
}

bool Set_Pixel(DC_HANDLE dc, int x, int y, COLORREF colour) {
    if (!Get_DC_Image(dc))
        return false;
    // As a one-pixel fill it is clipped like the others, so a point outside the drawable area
    // changes nothing and still returns true.
    Fill_Solid(dc, x, y, x + 1, y + 1, colour);
    return true;
}

COLORREF Get_Pixel(DC_HANDLE dc, int x, int y) {
    QImage* img = Get_DC_Image(dc);
    if (!img)
        return 0xFFFFFFFF;
    x += dc->state.origin.x;
    y += dc->state.origin.y;
    // The test is against the whole image and not the clip, so pixels outside the clip can still
    // be read.
    if (x < 0 || y < 0 || x >= img->width() || y >= img->height())
        return 0xFFFFFFFF;
    const uint8_t* p = img->constScanLine(y) + x * (img->format() == QImage::Format_BGR888 ? 3 : 4);
    // Bytes are stored blue first, so they are given to RGB in reverse; alpha is dropped.
    return RGB(p[2], p[1], p[0]);
}

bool Draw_Frame_Control(DC_HANDLE dc, const RECT* rect, int type, int state) {
    // Caption buttons are passed on before rect is tested, as their function does that check
    // itself.
    if (type == DFC_CAPTION && Get_DC_Image(dc))
        return Draw_Caption_Frame_Control(dc, rect, state);
    if (!Get_DC_Image(dc) || !rect || type != DFC_BUTTON)
        return false;
    const RECT& r = *rect;
    bool pushed = state & DFCS_PUSHED;
    COLORREF light = RGB(255, 255, 255), face = RGB(240, 240, 240), shadow = RGB(160, 160, 160),
             dark = RGB(105, 105, 105);
    // Order matters: the face goes down first and the edges over it. The bottom and right edges
    // follow the top and left ones, so they own the two shared corners.
    Fill_Solid(dc, r.left, r.top, r.right, r.bottom, face);
    COLORREF outer_tl = pushed ? dark : light, outer_br = pushed ? light : dark;
    // While pushed, the inner edge takes the face colour and so disappears into it.
    COLORREF inner_br = pushed ? face : shadow;
    Fill_Solid(dc, r.left, r.top, r.right, r.top + 1, outer_tl);
    Fill_Solid(dc, r.left, r.top, r.left + 1, r.bottom, outer_tl);
    Fill_Solid(dc, r.left, r.bottom - 1, r.right, r.bottom, outer_br);
    Fill_Solid(dc, r.right - 1, r.top, r.right, r.bottom, outer_br);
    Fill_Solid(dc, r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1, inner_br);
    Fill_Solid(dc, r.right - 2, r.top + 1, r.right - 1, r.bottom - 1, inner_br);
    return true;
}
