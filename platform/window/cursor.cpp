// Cursors on Qt cursors. The current cursor is put on the window under the pointer (or
// the active one), as the game sets it on every mouse move.
#include "platform/window/cursor.h"

#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <cstdio>
#include <map>

#include "platform/files.h"
#include "platform/window/window_record.h"

// Keeps one record for each cursor number asked for, made on first use and handed out again
// afterwards, so equal numbers give equal handles. Load_Cursor fills the record from a system
// shape or a picture file, and Set_Cursor remembers the handle and puts its QCursor on a widget.
// The current handle and the table are shared by the whole program.
struct CURSOR_RECORD {
    int id;
    QCursor cursor;
    bool fallback;
};

namespace {
// Cursors live for the whole run; the table is never torn down with them.
std::map<int, CURSOR_RECORD*>& Cursors() {
    static auto* cursors = new std::map<int, CURSOR_RECORD*>;
    return *cursors;
}
CURSOR_HANDLE current = nullptr;

bool System_Cursor_Shape(int id, Qt::CursorShape* shape) {
    switch (id) {
    case IDC_ARROW: *shape = Qt::ArrowCursor; return true;
    case IDC_IBEAM: *shape = Qt::IBeamCursor; return true;
    case IDC_WAIT: *shape = Qt::WaitCursor; return true;
    case IDC_CROSS: *shape = Qt::CrossCursor; return true;
    case IDC_SIZEALL: *shape = Qt::SizeAllCursor; return true;
    case IDC_NO: *shape = Qt::ForbiddenCursor; return true;
    case IDC_HAND: *shape = Qt::PointingHandCursor; return true;
    case IDC_APPSTARTING: *shape = Qt::BusyCursor; return true;
    }
    // The shape is left unset here, so it may be read only after a true result.
    return false;
}
}  // namespace

CURSOR_HANDLE Load_Cursor(int id) {
    auto it = Cursors().find(id);
    if (it != Cursors().end())
        return it->second;
    // Starts as the arrow, so a failed load needs only the flag. The failure is cached as well:
    // the file is not looked for again.
    auto* c = new CURSOR_RECORD{id, QCursor(Qt::ArrowCursor), false};
    Qt::CursorShape shape;
    if (System_Cursor_Shape(id, &shape)) {
        c->cursor = QCursor(shape);
    } else {
        char name[64];
        std::snprintf(name, sizeof name, "cursors/%d.png", id);
        QPixmap picture;
        if (Game_File_Exists(name) && picture.load(QString::fromStdString(Resolve_Game_Path(name))) &&
            !picture.isNull())
            c->cursor = QCursor(picture, 0, 0);
        else
            c->fallback = true;
    }
    Cursors()[id] = c;
    return c;
}

bool Is_Fallback_Cursor(CURSOR_HANDLE cursor) { return cursor && cursor->fallback; }

CURSOR_HANDLE Set_Cursor(CURSOR_HANDLE cursor) {
    CURSOR_HANDLE before = current;
    current = cursor;
    // A null handle is remembered as current, but the pointer keeps the look it had.
    if (!cursor)
        return before;
    QWidget* target = QApplication::widgetAt(QCursor::pos());
    // A widget that has no window handle is not given the cursor; the active window takes it
    // instead.
    if (!target || !Find_Widget_Handle(target))
        target = QApplication::activeWindow();
    if (target)
        target->setCursor(cursor->cursor);
    return before;
}

CURSOR_HANDLE Get_Cursor() { return current; }

QCursor Get_Qt_Cursor(CURSOR_HANDLE cursor) { return cursor ? cursor->cursor : QCursor(Qt::ArrowCursor); }

POINT Get_Cursor_Pos() {
    QPoint p = QCursor::pos();
    return POINT{p.x(), p.y()};
}
