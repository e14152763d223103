// Where windows are: frame and client rectangles, moving and sizing (a top-level window
// in screen coordinates, a child in its parent's client area), the work area, and the
// system's metrics and colours as the toolkit's style and palette give them.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "platform/window/window_record.h"

RECT Rect_From_Qt(const QRect& q) { return RECT{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()}; }

namespace {
// A window manager puts its frame (edges and caption) around a top-level window only once
// the window is shown, and the toolkit knows that frame only then. Until it does, a
// window's frame is reckoned with the frame the manager put around the windows before it
// (sizable and fixed-size windows apart: a fixed one may have no sizing edge), so that a
// rectangle read back is the rectangle placed, and a frame stored and placed again is the
// same frame.
QMargins learnt_margins[2];

bool Is_Fixed_Size(const QWidget* w) { return w->minimumSize() == w->maximumSize(); }

bool Has_Frame(const QWidget* w) { return w->frameGeometry() != w->geometry(); }

QMargins Margins_Of(const QWidget* w) {
    QRect f = w->frameGeometry(), g = w->geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

QMargins Frame_Margins(const QWidget* w) { return Has_Frame(w) ? Margins_Of(w) : learnt_margins[Is_Fixed_Size(w)]; }

// A frame seen is the guess for the windows to come (a maximized window's has no edges).
void Learn_Margins(const QWidget* w) {
    if (Has_Frame(w) && !(w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        learnt_margins[Is_Fixed_Size(w)] = Margins_Of(w);
}

QRect Screen_Rect_Of(Window_Record* r) {
    QWidget* w = r->widget;
    if (r->top_level) {
        Learn_Margins(w);
        return Has_Frame(w) ? w->frameGeometry() : w->geometry().marginsAdded(Frame_Margins(w));
    }
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QRect Qt_Rect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

bool Same_Rect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
}  // namespace

bool Get_Window_Rect(WINDOW_HANDLE window, RECT* rect) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget || !rect)
        return false;
    *rect = Rect_From_Qt(Screen_Rect_Of(r));
    return true;
}

bool Get_Client_Rect(WINDOW_HANDLE window, RECT* rect) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget || !rect)
        return false;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(r->widget.data()); area && r->kind == Window_Kind::List_View) {
        // A list view's client area lies inside its frame and beside its scroll bars.
        QWidget* viewport = area->viewport();
        int bottom = viewport->geometry().bottom() + 1;
        *rect = RECT{0, 0, viewport->width(), bottom};
        return true;
    }
    QWidget* c = r->client ? r->client.data() : r->widget.data();
    *rect = RECT{0, 0, c->width(), c->height()};
    return true;
}

bool Get_Window_Placement(WINDOW_HANDLE window, WINDOW_PLACEMENT* placement) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget || !placement)
        return false;
    QWidget* w = r->widget;
    placement->show_command = w->isMinimized() ? SW_SHOWMINIMIZED
                              : w->isMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    // The normal position is a frame, like every top-level rectangle.
    QRect normal = Screen_Rect_Of(r);
    if ((w->isMinimized() || w->isMaximized()) && w->normalGeometry().isValid())
        normal = w->normalGeometry().marginsAdded(Frame_Margins(w));
    placement->normal = Rect_From_Qt(normal);
    return true;
}

bool Move_Window(WINDOW_HANDLE window, int x, int y, int width, int height, bool repaint) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget)
        return false;
    QWidget* w = r->widget;
    width = std::max(0, width);
    height = std::max(0, height);
    if (r->top_level) {
        // The rectangle is the frame; the widget is what lies inside the frame.
        QMargins m = Frame_Margins(w);
        QRect inside(x + m.left(), y + m.top(), std::max(1, width - m.left() - m.right()),
                     std::max(1, height - m.top() - m.bottom()));
        // A dialog without a sizing frame keeps a fixed size, which only the program moves.
        if (Is_Fixed_Size(w))
            w->setFixedSize(inside.size());
        // Where the corner stays, only the size is asked for: while the user drags an
        // edge the window manager may have moved the window before the toolkit hears of it.
        QRect frame = w->frameGeometry();
        if (Has_Frame(w) && w->isVisible() && frame.topLeft() == QPoint(x, y))
            w->resize(inside.size());
        else
            w->setGeometry(inside);
        r->settled_frame = RECT{x, y, x + width, y + height};
        r->frame_pending = !Has_Frame(w);
        r->normal_frame = RECT{0, 0, 0, 0};
    } else {
        w->setGeometry(x, y, width, height);
    }
    if (repaint)
        w->update();
    return true;
}

bool Window_Frame_Ready(const Window_Record* r) {
    return r && r->top_level && r->widget && r->frame_pending && Has_Frame(r->widget);
}

bool Settle_Window_Frame(Window_Record* r) {
    if (!r || !r->top_level || !r->widget || !r->frame_pending)
        return false;
    QWidget* w = r->widget;
    if (!Has_Frame(w))
        return false;
    r->frame_pending = false;
    if (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return false;
    Learn_Margins(w);
    RECT placed = r->settled_frame, now = Rect_From_Qt(w->frameGeometry());
    if (Same_Rect(placed, now))
        return false;
    if (r->kind == Window_Kind::Dialog && Is_Fixed_Size(w)) {
        // A fixed-size dialog keeps the client area its controls were laid out in; its
        // frame goes where it was placed. A sizable one is sized to its frame, as a frame
        // window is, and lays its controls out again (it was placed to fit the screen).
        QMargins m = Margins_Of(w);
        w->setGeometry(QRect(QPoint(placed.left + m.left(), placed.top + m.top()), w->size()));
        r->settled_frame = Rect_From_Qt(w->frameGeometry());
    } else {
        Move_Window(r->handle, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                    true);
        // The client area changed inside the frame placed: a dialog hears it as the end of
        // a resize, to lay its controls out again.
        if (r->kind == Window_Kind::Dialog)
            Send_To_Window(r->handle, WM_EXITSIZEMOVE, 0, 0);
    }
    return true;
}

void Keep_Restored_Frame_On_Work_Area(Window_Record* r) {
    if (!r || !r->top_level || !r->widget)
        return;
    QWidget* w = r->widget;
    if (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    // Only the restore's own placement: a window the program has placed since keeps that.
    QRect before = Qt_Rect(r->normal_frame);
    r->normal_frame = RECT{0, 0, 0, 0};
    QRect work = Qt_Rect(Get_Work_Area());
    QRect frame = Screen_Rect_Of(r);
    if (before.isEmpty() || work.isEmpty() || work.contains(frame))
        return;
    QRect target = work.contains(before) ? before : frame;
    target.setSize(target.size().boundedTo(work.size()));
    target.moveLeft(std::clamp(target.left(), work.left(), work.right() + 1 - target.width()));
    target.moveTop(std::clamp(target.top(), work.top(), work.bottom() + 1 - target.height()));
    Move_Window(r->handle, target.left(), target.top(), target.width(), target.height(), true);
}

int Dragged_Edge(const RECT& before, const RECT& after) {
    bool left = after.left != before.left && after.right == before.right;
    bool right = after.right != before.right;
    bool top = after.top != before.top && after.bottom == before.bottom;
    bool bottom = after.bottom != before.bottom;
    if (left)
        return top ? WMSZ_TOPLEFT : bottom ? WMSZ_BOTTOMLEFT : WMSZ_LEFT;
    if (right)
        return top ? WMSZ_TOPRIGHT : bottom ? WMSZ_BOTTOMRIGHT : WMSZ_RIGHT;
    if (top)
        return WMSZ_TOP;
    if (bottom)
        return WMSZ_BOTTOM;
    return WMSZ_BOTTOMRIGHT;
}

bool Set_Window_Pos(WINDOW_HANDLE window, int x, int y, int width, int height, unsigned flags) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget)
        return false;
    RECT now;
    Get_Window_Rect(window, &now);
    if (!r->top_level) {
        POINT p{now.left, now.top};
        if (Window_Record* parent = Find_Window_Record(r->parent))
            Screen_To_Client(parent->handle, &p);
        now = RECT{p.x, p.y, p.x + (now.right - now.left), p.y + (now.bottom - now.top)};
    }
    if (flags & SWP_NOMOVE) {
        x = now.left;
        y = now.top;
    }
    if (flags & SWP_NOSIZE) {
        width = now.right - now.left;
        height = now.bottom - now.top;
    }
    if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
        Move_Window(window, x, y, width, height, !(flags & SWP_NOREDRAW));
    if (flags & SWP_SHOWWINDOW)
        Show_Window(window, SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        Show_Window(window, SW_HIDE);
    return true;
}

bool Screen_To_Client(WINDOW_HANDLE window, POINT* point) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget || !point)
        return false;
    QWidget* c = r->client ? r->client.data() : r->widget.data();
    QPoint p = c->mapFromGlobal(QPoint(point->x, point->y));
    *point = POINT{p.x(), p.y()};
    return true;
}

bool Client_To_Screen(WINDOW_HANDLE window, POINT* point) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget || !point)
        return false;
    QWidget* c = r->client ? r->client.data() : r->widget.data();
    QPoint p = c->mapToGlobal(QPoint(point->x, point->y));
    *point = POINT{p.x(), p.y()};
    return true;
}

RECT Get_Work_Area() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return RECT{0, 0, 1024, 768};
    return Rect_From_Qt(screen->availableGeometry());
}

int Get_System_Metrics(int index) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QStyle* style = QApplication::style();
    switch (index) {
    case SM_CXSCREEN: return screen ? screen->geometry().width() : 1024;
    case SM_CYSCREEN: return screen ? screen->geometry().height() : 768;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVSCROLL: return style ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 16;
    case SM_CYCAPTION: return style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 22;
    case SM_CYMENU: {
        QMenuBar probe;
        probe.addMenu(QStringLiteral("&Game"));
        return probe.sizeHint().height();
    }
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    }
    return 0;
}

COLORREF Get_System_Colour(int index) {
    QPalette p = QApplication::palette();
    switch (index) {
    case COLOR_WINDOW: return Colour_From_Qt(p.color(QPalette::Base));
    case COLOR_WINDOWTEXT: return Colour_From_Qt(p.color(QPalette::Text));
    case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return Colour_From_Qt(p.color(QPalette::Highlight));
    case COLOR_HIGHLIGHTTEXT: return Colour_From_Qt(p.color(QPalette::HighlightedText));
    case COLOR_BTNFACE: return Colour_From_Qt(p.color(QPalette::Button));
    case COLOR_BTNTEXT: return Colour_From_Qt(p.color(QPalette::ButtonText));
    case COLOR_GRAYTEXT: return Colour_From_Qt(p.color(QPalette::Disabled, QPalette::Text));
    case COLOR_SCROLLBAR: return Colour_From_Qt(p.color(QPalette::Mid));
    case COLOR_BACKGROUND: return Colour_From_Qt(p.color(QPalette::Dark));
    }
    return Colour_From_Qt(p.color(QPalette::Window));
}

uintptr_t Get_Native_Window_Id(WINDOW_HANDLE window) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget || !r->top_level)
        return 0;
    return (uintptr_t)r->widget->winId();
}
