// Caption buttons (minimise, maximise, restore, close) drawn as frame controls on a page:
// the raised button of the push-button frame with the window glyph in the middle, sunken
// and the glyph one pixel down and right while pressed, the glyph grey when inactive.
// The glyph is drawn in whole pixels and scales with the button.
#include <QPainter>
#include <algorithm>

#include "platform/window/gdi_qt.h"

namespace {
constexpr QRgb LIGHT = qRgb(255, 255, 255), FACE = qRgb(240, 240, 240), SHADOW = qRgb(160, 160, 160),
               DARK = qRgb(105, 105, 105), GLYPH = qRgb(0, 0, 0), GREYED = qRgb(160, 160, 160);

// A small window outline: a frame of thickness t with a title bar of 2t, filled with the face.
void Window_Glyph(QPainter& painter, const QRect& r, int t, QColor ink) {
    painter.fillRect(r, QColor(FACE));
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 2 * t), ink);
    painter.fillRect(QRect(r.left(), r.top(), t, r.height()), ink);
    painter.fillRect(QRect(r.right() + 1 - t, r.top(), t, r.height()), ink);
    painter.fillRect(QRect(r.left(), r.bottom() + 1 - t, r.width(), t), ink);
}
}  // namespace

bool Draw_Caption_Frame_Control(DC_HANDLE dc, const RECT* rect, int state) {
    QPainter painter;
    if (!rect || !Begin_DC_Painter(dc, painter))
        return false;
    QRect r(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    if (r.width() < 4 || r.height() < 4)
        return true;
    bool pushed = state & DFCS_PUSHED;
    painter.fillRect(r, QColor(FACE));
    QColor outer_tl(pushed ? DARK : LIGHT), outer_br(pushed ? LIGHT : DARK), inner_br(pushed ? FACE : SHADOW);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), outer_tl);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), outer_tl);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), outer_br);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), outer_br);
    painter.fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), inner_br);
    painter.fillRect(QRect(r.right() - 1, r.top() + 1, 1, r.height() - 2), inner_br);

    // The glyph: a square of about 9/16 of the button, centred.
    int side = std::min(r.width(), r.height());
    int g = std::max(5, side * 9 / 16);
    int t = std::max(1, side / 16);
    int shift = pushed ? 1 : 0;
    QRect box(r.left() + (r.width() - g) / 2 + shift, r.top() + (r.height() - g) / 2 + shift, g, g);
    QColor ink((state & DFCS_INACTIVE) ? GREYED : GLYPH);
    switch (state & 0xFF) {
    case DFCS_CAPTIONMIN:
        painter.fillRect(QRect(box.left(), box.bottom() + 1 - 2 * t, g * 2 / 3, 2 * t), ink);
        break;
    case DFCS_CAPTIONMAX:
        Window_Glyph(painter, box, t, ink);
        break;
    case DFCS_CAPTIONRESTORE: {
        // Two windows: the one behind up and to the right, the one in front over it.
        int w = std::max(4, g * 3 / 4);
        Window_Glyph(painter, QRect(box.right() + 1 - w, box.top(), w, w), t, ink);
        Window_Glyph(painter, QRect(box.left(), box.bottom() + 1 - w, w, w), t, ink);
        break;
    }
    case DFCS_CAPTIONCLOSE: {
        QPen pen(ink);
        pen.setWidth(std::max(1, t + t / 2));
        painter.setPen(pen);
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        break;
    }
    default:
        break;
    }
    return true;
}
