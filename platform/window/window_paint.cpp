// Painting. A window its procedure paints keeps a back store; Qt's paint events become
// WM_ERASEBKGND and WM_PAINT for what needs painting, and the store then goes to the
// screen. What is drawn through Get_DC outside painting is only shown, not repainted.
#include <QPainter>

#include "platform/window/gdi_qt.h"
#include "platform/window/window_record.h"

namespace {
QWidget* Paint_Widget(Window_Record* r) { return r->client ? r->client.data() : r->widget.data(); }

// Empty when the widget is gone, so an area cut to it becomes empty as well.
QRect Client_Rect_Of(Window_Record* r) {
    QWidget* c = Paint_Widget(r);
    return c ? c->rect() : QRect();
}
}  // namespace

// Only notes the area and schedules a paint event; nothing is drawn before this returns.
// Update_Window is what forces the painting at once.
bool Invalidate_Rect(WINDOW_HANDLE window, const RECT* rect, bool erase) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget)
        return false;
    QWidget* c = Paint_Widget(r);
    // A RECT leaves out its right and bottom edges while a QRect built from two points includes
    // its second one, hence the minus one: left 10 and right 20 give columns 10 to 19, a width of
    // 10.
    QRect area = rect ? QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1))
                      : Client_Rect_Of(r);
    area &= Client_Rect_Of(r);
    if (area.isEmpty())
        return true;
    if (r->paints_by_procedure) {
        r->invalid += area;
        // Requests add up: a later call without erase does not cancel an erase still owed.
        r->erase_pending = r->erase_pending || erase;
    }
    c->update(area);
    return true;
}

bool Update_Window(WINDOW_HANDLE window) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget)
        return false;
    QWidget* c = Paint_Widget(r);
    // A window asked to update from inside its own painting has nothing more to paint.
    if (r->in_paint || !c->isVisible())
        return true;
    // Only procedure-painted windows record what is invalid, so only they can skip the repaint
    // when nothing is. A hidden window returned above and keeps its invalid area.
    if (r->paints_by_procedure) {
        if (!r->invalid.isEmpty())
            c->repaint(r->invalid);
    } else {
        c->repaint();
    }
    return true;
}

bool Redraw_Whole_Window(WINDOW_HANDLE window) {
    return Invalidate_Rect(window, nullptr, false) && Update_Window(window);
}

// Makes a store of the new size with the old picture at its top left. Growing from 100 to 120
// columns leaves 20 columns of plain background until the procedure has painted, which the invalid
// area and pending erase set at the end bring about.
void Resize_Back_Store(Window_Record* r, QSize size) {
    if (r->back_store.size() == size)
        return;
    // At least one pixel each way, because a QImage without area is null and cannot be painted on.
    QImage fresh(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    fresh.fill(Qt_Colour(Get_System_Colour(r->kind == Window_Kind::Dialog ? COLOR_BTNFACE : COLOR_WINDOW)));
    if (!r->back_store.isNull()) {
        // The painter ends with this block, before the image it draws on is assigned to the
        // record.
        QPainter p(&fresh);
        p.drawImage(0, 0, r->back_store);
    }
    r->back_store = fresh;
    r->invalid += QRect(QPoint(0, 0), size);
    r->erase_pending = true;
}

void Paint_Procedure_Window(Window_Record* r, QWidget* widget, const QRegion& region) {
    // Kept apart from the record, because the procedure may destroy the window while it handles a
    // message.
    WINDOW_HANDLE h = r->handle;
    if (r->in_paint)
        return;
    if (r->back_store.size() != widget->size())
        Resize_Back_Store(r, widget->size());
    // Parts drawn through Get_DC only need showing; everything else Qt asks for, and
    // everything invalidated, goes through the procedure.
    QRegion show_only = r->present_only - r->invalid;
    QRegion needs_paint = region - show_only;
    if (!needs_paint.isEmpty()) {
        // Whatever Qt asks for that nobody invalidated is erased too, as no caller has said its
        // background may stay.
        bool erase = r->erase_pending || !(needs_paint - r->invalid).isEmpty();
        // While this is set, a nested Update_Window or paint event returns at once, so WM_PAINT
        // does not recurse.
        r->in_paint = true;
        r->paint_rect = needs_paint.boundingRect() & QRect(QPoint(0, 0), r->back_store.size());
        // Taken off before the messages go out, so that what the procedure invalidates while
        // painting stays recorded for the next paint.
        r->invalid -= r->paint_rect;
        if (r->invalid.isEmpty())
            r->erase_pending = false;
        if (erase) {
            DC_HANDLE dc = Create_Image_DC(&r->back_store);
            RECT clip = Rect_From_Qt(r->paint_rect);
            Set_DC_Clip_Rect(dc, &clip);
            Send_To_Window(h, WM_ERASEBKGND, (WPARAM)dc, 0);
            Delete_DC(dc);
        }
        Send_To_Window(h, WM_PAINT, 0, 0);
        // The record may have died with the window, so the handle is looked up again before r is
        // touched.
        if (!Find_Window_Record(h))
            return;
        r->in_paint = false;
    }
    // What is about to be copied no longer waits to be shown; the rest of present_only stays for
    // later events.
    r->present_only -= region;
    QPainter painter(widget);
    painter.setClipRegion(region);
    painter.drawImage(0, 0, r->back_store);
}

// Gives a context on the back store, not on the screen, clipped to the rectangle
// Paint_Procedure_Window is painting. Each successful call needs an End_Paint to delete the
// context.
DC_HANDLE Begin_Paint(WINDOW_HANDLE window, PAINT_RECORD* paint) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->paints_by_procedure || r->back_store.isNull())
        return nullptr;
    DC_HANDLE dc = Create_Image_DC(&r->back_store);
    QRect area = r->in_paint ? r->paint_rect : QRect();
    RECT clip = Rect_From_Qt(area);
    // A fresh context has the default font, whatever the window was given with
    // WM_SETFONT; the procedure selects what it draws with.
    Set_DC_Clip_Rect(dc, &clip);
    if (paint) {
        paint->dc = dc;
        // The background was already erased, where needed, before WM_PAINT was sent.
        paint->erase = false;
        paint->paint = clip;
    }
    return dc;
}

// Only deletes the context; Paint_Procedure_Window copies the store to the screen after WM_PAINT
// returns.
bool End_Paint(WINDOW_HANDLE window, const PAINT_RECORD* paint) {
    if (!paint || !paint->dc)
        return false;
    Delete_DC(paint->dc);
    return true;
}

namespace {
// The nearest window up the parent chain with a back store, and where the given window
// lies in its client area.
Window_Record* Find_Store_Owner(Window_Record* r, QRect* place) {
    QWidget* start = Paint_Widget(r);
    for (Window_Record* w = r; w; w = Find_Window_Record(w->parent)) {
        if (w->paints_by_procedure) {
            QWidget* owner = Paint_Widget(w);
            *place = QRect(start->mapTo(owner, QPoint(0, 0)), start->size());
            if (w == r)
                *place = owner->rect();
            return w;
        }
        // A top-level window's parent is its owner, not a window it lies in, so the search ends
        // here.
        if (w->top_level)
            break;
    }
    return nullptr;
}
}  // namespace

DC_HANDLE Get_DC(WINDOW_HANDLE window) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget)
        return nullptr;
    QRect place;
    Window_Record* owner = Find_Store_Owner(r, &place);
    if (!owner)
        return nullptr;
    // Drawing may come before the resize event has fitted the store.
    if (owner->back_store.size() != Paint_Widget(owner)->size())
        Resize_Back_Store(owner, Paint_Widget(owner)->size());
    DC_HANDLE dc = Create_Image_DC(&owner->back_store);
    // For a control at (30, 40) in the owner, the origin makes its own (0, 0) fall on (30, 40) of
    // the store, and the clip keeps the drawing inside the control.
    Set_DC_Origin(dc, place.left(), place.top());
    RECT clip = Rect_From_Qt(place);
    Set_DC_Clip_Rect(dc, &clip);
    return dc;
}

// The context is deleted even when the window has gone. Otherwise the window's whole place, not
// just what was drawn, is marked as to be shown, and the scheduled paint event copies it from the
// store.
int Release_DC(WINDOW_HANDLE window, DC_HANDLE dc) {
    if (!dc)
        return 0;
    Delete_DC(dc);
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget)
        return 1;
    QRect place;
    if (Window_Record* owner = Find_Store_Owner(r, &place)) {
        owner->present_only += place;
        Paint_Widget(owner)->update(place);
    }
    return 1;
}

BITMAP_HANDLE Capture_Window(WINDOW_HANDLE window) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget || !r->widget->isVisible())
        return nullptr;
    // A frame is captured without its menu bar: only its client is grabbed.
    QWidget* c = r->kind == Window_Kind::Frame ? Paint_Widget(r) : r->widget.data();
    QImage shot = c->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    BITMAP_HANDLE bitmap = Create_Bitmap(shot.width(), shot.height());
    QImage* target = Get_Bitmap_Image(bitmap);
    if (!target)
        return nullptr;
    QPainter p(target);
    // Source mode replaces the target's pixels, alpha included, instead of blending with what the
    // new bitmap holds.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, shot);
    return bitmap;
}
