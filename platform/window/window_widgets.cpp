// The widgets of registered-class windows. The frame is a QMainWindow so a menu bar can
// sit above the client area; the client (and every child window) paints through the
// procedure into its back store and reports input as mouse and key messages.
#include "platform/window/window_widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QWindowStateChangeEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "platform/window/cursor.h"

namespace {
unsigned Mouse_Key_State(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    unsigned state = 0;
    if (buttons & Qt::LeftButton)
        state |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        state |= MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier)
        state |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        state |= MK_CONTROL;
    return state;
}

class Proc_Widget : public QWidget {
public:
    explicit Proc_Widget(QWidget* parent) : QWidget(parent) {
        setMouseTracking(true);
        setFocusPolicy(Qt::ClickFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    WINDOW_HANDLE handle = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (Window_Record* r = Find_Window_Record(handle))
            Paint_Procedure_Window(r, this, event->region());
    }
    void resizeEvent(QResizeEvent*) override {
        Window_Record* r = Find_Window_Record(handle);
        if (!r)
            return;
        Resize_Back_Store(r, size());
        if (r->class_style & (CS_HREDRAW | CS_VREDRAW)) {
            r->invalid += rect();
            r->erase_pending = true;
        }
        // A status bar is told to size itself by its parent; its own moves are not news.
        if (r->kind == Window_Kind::Status_Bar)
            return;
        unsigned kind = SIZE_RESTORED;
        if (QWidget* top = window(); top && top->isMaximized())
            kind = SIZE_MAXIMIZED;
        Send_To_Window(handle, WM_SIZE, kind, Make_LParam(width(), height()));
    }
    void mouseMoveEvent(QMouseEvent* e) override { Send_Mouse_Message(handle, WM_MOUSEMOVE, e); }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            Send_Mouse_Message(handle, WM_LBUTTONDOWN, e);
        else if (e->button() == Qt::RightButton)
            Send_Mouse_Message(handle, WM_RBUTTONDOWN, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            Send_Mouse_Message(handle, WM_LBUTTONUP, e);
        else if (e->button() == Qt::RightButton)
            Send_Mouse_Message(handle, WM_RBUTTONUP, e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // Without CS_DBLCLKS the second click of a pair is an ordinary press.
        Window_Record* r = Find_Window_Record(handle);
        bool double_clicks = r && (r->class_style & CS_DBLCLKS);
        if (e->button() == Qt::LeftButton)
            Send_Mouse_Message(handle, double_clicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, e);
        else if (e->button() == Qt::RightButton)
            Send_Mouse_Message(handle, double_clicks ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN, e);
    }
    void wheelEvent(QWheelEvent* e) override { Send_Wheel_Message(handle, e); }
    void keyPressEvent(QKeyEvent* e) override { Send_Key_Messages(handle, e, true); }
    void keyReleaseEvent(QKeyEvent* e) override { Send_Key_Messages(handle, e, false); }
    void moveEvent(QMoveEvent*) override {
        // A child window hears of its moves (a frame's client area does not move in it).
        Window_Record* r = Find_Window_Record(handle);
        if (r && !r->top_level && r->widget == this)
            Send_To_Window(handle, WM_MOVE, 0, Make_LParam(x(), y()));
    }
    void focusInEvent(QFocusEvent*) override { Send_To_Window(handle, WM_SETFOCUS, 0, 0); }
    void focusOutEvent(QFocusEvent*) override { Send_To_Window(handle, WM_KILLFOCUS, 0, 0); }
};

// The sizing messages for a frame dragged from `before` to `dragged`; the frame the
// procedure left is applied and returned.
RECT Apply_User_Sizing(WINDOW_HANDLE window, const RECT& before, const RECT& dragged_to) {
    Window_Record* r = Find_Window_Record(window);
    RECT dragged = dragged_to;
    if (!r || !r->top_level || !r->widget || r->in_user_sizing)
        return dragged;
    r->in_user_sizing = true;
    RECT frame;
    Get_Window_Rect(window, &frame);
    bool known = before.right > before.left && before.bottom > before.top;
    Send_To_Window(window, WM_ENTERSIZEMOVE, 0, 0);
    Send_To_Window(window, WM_SIZING, (WPARAM)Dragged_Edge(known ? before : frame, dragged), (LPARAM)&dragged);
    if (dragged.left != frame.left || dragged.top != frame.top || dragged.right != frame.right ||
        dragged.bottom != frame.bottom)
        Move_Window(window, dragged.left, dragged.top, dragged.right - dragged.left, dragged.bottom - dragged.top,
                    true);
    if (Find_Window_Record(window)) {
        Get_Window_Rect(window, &r->settled_frame);
        Send_To_Window(window, WM_EXITSIZEMOVE, 0, 0);
    }
    if (Find_Window_Record(window))
        r->in_user_sizing = false;
    return dragged;
}

bool Same_Size(const RECT& a, const RECT& b) {
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

// The window is not placed again inside a paint: the sizing messages repaint it.
bool Is_Paint_Event(const QEvent* e) {
    return e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest || e->type() == QEvent::UpdateLater;
}

int Edges_In_Common(const RECT& a, const RECT& b) {
    return (a.left == b.left) + (a.top == b.top) + (a.right == b.right) + (a.bottom == b.bottom);
}
}  // namespace

User_Drag::User_Drag(QWidget* window) : window_(window) {
    rest_.setSingleShot(true);
    rest_.setInterval(DRAG_REST_MS);
    QObject::connect(&rest_, &QTimer::timeout, window, [this] { Rests(); });
}

void User_Drag::Resized() {
    if (!(window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        rest_.start();
}

void User_Drag::Placed(const RECT& frame) { start_ = frame; }

void User_Drag::Moved() {
    // A move that keeps the size (the caption dragged), or the first placement of a window
    // the program did not place, is where a later drag starts from; a move with a new
    // size is a left or top edge dragged, told once it rests.
    Window_Record* r = Find_Widget_Record(window_);
    if (!r || r->in_user_sizing || Active())
        return;
    RECT frame = Rect_From_Qt(window_->frameGeometry());
    const RECT& settled = r->settled_frame;
    if (Same_Size(frame, settled) || settled.right <= settled.left)
        r->settled_frame = frame;
}

void User_Drag::Rests() {
    WINDOW_HANDLE handle = Find_Widget_Handle(window_);
    Window_Record* r = Find_Window_Record(handle);
    if (!r || (window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    RECT frame = Rect_From_Qt(window_->frameGeometry());
    RECT before = r->settled_frame;
    if (Edges_In_Common(start_, frame) > Edges_In_Common(before, frame))
        before = start_;
    start_ = before;
    Apply_User_Sizing(handle, before, frame);
}

namespace {
// How long a restored window's frame is given to arrive from the window manager.
constexpr int RESTORE_SETTLE_MS = 100;

class Frame_Window : public QMainWindow {
public:
    explicit Frame_Window(QWidget* owner) : QMainWindow(owner, owner ? Qt::Window : Qt::WindowFlags()), drag(this) {}
    WINDOW_HANDLE handle = nullptr;

protected:
    bool event(QEvent* e) override {
        // The event may end the widget (a deferred delete, a close that destroys it):
        // nothing of it is read once it is gone.
        QPointer<QMainWindow> alive(this);
        bool handled = QMainWindow::event(e);
        if (!alive)
            return handled;
        // Placed again once the window manager's frame is known, the frame goes through
        // the sizing messages too: the procedure's limits may depend on that frame.
        if (!settle_queued && Window_Frame_Ready(Find_Window_Record(handle))) {
            if (Is_Paint_Event(e)) {
                settle_queued = true;
                QTimer::singleShot(0, this, [this] {
                    settle_queued = false;
                    Settle();
                });
            } else {
                Settle();
            }
        }
        return handled;
    }
    void changeEvent(QEvent* e) override {
        QMainWindow::changeEvent(e);
        // Back from maximised: the restored frame is kept on the work area once the
        // window manager has placed it.
        if (e->type() == QEvent::WindowStateChange &&
            (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMaximized) &&
            !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
            QTimer::singleShot(RESTORE_SETTLE_MS, this,
                               [this] { Keep_Restored_Frame_On_Work_Area(Find_Window_Record(handle)); });
    }
    void closeEvent(QCloseEvent* e) override {
        // The procedure decides; its default destroys the window.
        e->ignore();
        Send_To_Window(handle, WM_CLOSE, 0, 0);
    }
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        // A size the user dragged to (the window system's news) goes through the sizing
        // messages; the program's own resizes do not. A window manager resizes the window
        // at every step of a drag, so the messages go once the drag rests.
        if (e->spontaneous())
            drag.Resized();
    }
    void moveEvent(QMoveEvent*) override {
        Window_Record* r = Find_Window_Record(handle);
        if (!r || !r->client)
            return;
        drag.Moved();
        QPoint p = r->client->mapToGlobal(QPoint(0, 0));
        Send_To_Window(handle, WM_MOVE, 0, Make_LParam(p.x(), p.y()));
    }

private:
    void Settle() {
        Window_Record* r = Find_Window_Record(handle);
        if (r && Settle_Window_Frame(r)) {
            RECT placed = r->settled_frame;
            Resize_As_User(handle, placed);
            drag.Placed(r->settled_frame);
        }
    }
    User_Drag drag;
    bool settle_queued = false;
};
}  // namespace

void Resize_As_User(WINDOW_HANDLE window, const RECT& dragged) {
    Window_Record* r = Find_Window_Record(window);
    if (r)
        Apply_User_Sizing(window, r->settled_frame, dragged);
}

void Resize_As_User(WINDOW_HANDLE window, int width, int height) {
    RECT frame;
    if (!Get_Window_Rect(window, &frame))
        return;
    Resize_As_User(window, RECT{frame.left, frame.top, frame.left + width, frame.top + height});
}

void Make_Frame_Widgets(Window_Record* r, QWidget* owner) {
    auto* frame = new Frame_Window(owner);
    frame->handle = r->handle;
    auto* client = new Proc_Widget(frame);
    client->handle = r->handle;
    frame->setCentralWidget(client);
    r->widget = frame;
    r->client = client;
    Bind_Widget(frame, r->handle);
    Bind_Widget(client, r->handle);
}

void Make_Child_Widget(Window_Record* r, QWidget* parent) {
    auto* w = new Proc_Widget(parent);
    w->handle = r->handle;
    w->hide();
    r->widget = w;
    Bind_Widget(w, r->handle);
}

void Apply_Class_Cursor(Window_Record* r) {
    QWidget* target = r->client ? r->client.data() : r->widget.data();
    if (target && r->class_cursor)
        target->setCursor(Get_Qt_Cursor(r->class_cursor));
}

void Send_Mouse_Message(WINDOW_HANDLE window, unsigned message, QMouseEvent* event) {
    QPoint p = event->position().toPoint();
    Send_To_Window(window, message, Mouse_Key_State(event->buttons(), event->modifiers()),
                   Make_LParam(p.x(), p.y()));
}

void Send_Wheel_Message(WINDOW_HANDLE window, QWheelEvent* event) {
    QPoint p = event->globalPosition().toPoint();
    int delta = event->angleDelta().y();
    Send_To_Window(window, WM_MOUSEWHEEL,
                   Make_WParam(Mouse_Key_State(event->buttons(), event->modifiers()), (unsigned)(int16_t)delta),
                   Make_LParam(p.x(), p.y()));
}

void Send_Key_Messages(WINDOW_HANDLE window, QKeyEvent* event, bool press) {
    unsigned vk = Virtual_Key_From_Qt(event->key());
    if (vk)
        Send_To_Window(window, press ? WM_KEYDOWN : WM_KEYUP, vk, event->isAutoRepeat() ? 1 : 0);
    if (press && !event->text().isEmpty()) {
        std::string text = Game_Text(event->text());
        for (char c : text)
            Send_To_Window(window, WM_CHAR, (unsigned char)c, 0);
    }
}

unsigned Virtual_Key_From_Qt(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Slash:
    case Qt::Key_Question: return VK_OEM_2;
    }
    return 0;
}

namespace {
// A window that a modal window blocks takes no key, yet the toolkit and the window manager
// may still make it the active one: a click on it asks for it, and a manager falls back on
// it when another window closes. Whenever a blocked window has the keyboard, whether it is
// handed the keyboard or a modal window comes up over it, the modal window on top takes
// the keyboard instead, as a desktop's modal boxes do; a click on the owner so brings its
// box forward. The toolkit tells each window when it becomes blocked and unblocked.
const char* const BLOCKED_PROPERTY = "reviz_blocked_by_modal";

void Pass_Keyboard_To_Modal(QWindow* window) {
    QWindow* modal = QGuiApplication::modalWindow();
    if (!window || !modal || modal == window || !modal->isVisible() || !window->property(BLOCKED_PROPERTY).toBool())
        return;
    modal->requestActivate();
}

class Blocked_Window_Watch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QEvent::Type type = event->type();
        if ((type != QEvent::WindowBlocked && type != QEvent::WindowUnblocked) || !watched->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        window->setProperty(BLOCKED_PROPERTY, type == QEvent::WindowBlocked);
        if (window == QGuiApplication::focusWindow())
            Pass_Keyboard_To_Modal(window);
        return false;
    }
};

void Watch_Blocked_Windows() {
    static Blocked_Window_Watch* watch = [] {
        auto* w = new Blocked_Window_Watch;
        qApp->installEventFilter(w);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, w, &Pass_Keyboard_To_Modal);
        return w;
    }();
    (void)watch;
}
}  // namespace

QWidget* Modal_Parent(QWidget* owner) {
    QWidget* modal = QApplication::activeModalWidget();
    if (owner && modal && modal->isVisible() && modal != owner->window())
        return modal;
    return owner;
}

Modal_Focus_Return::Modal_Focus_Return(QWidget* owner)
    : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {
    Watch_Blocked_Windows();
    // The main window the loop was opened over is what the window manager falls back on.
    if (window_ && owner && window_ == owner->window() && !window_->isModal())
        window_ = nullptr;
}

void Modal_Focus_Return::Take_Keyboard(QWidget* modal) {
    QTimer::singleShot(0, modal, [modal] {
        if (modal->isVisible() && !modal->isActiveWindow() && QApplication::activeModalWidget() == modal)
            modal->activateWindow();
    });
}

Modal_Focus_Return::~Modal_Focus_Return() {
    if (!window_)
        return;
    // Where the focus stands in the window as the loop ends: a control the program puts it
    // on after this (a dialog sending the user back to the field a box complained of) keeps it.
    QPointer<QWidget> at_close(window_->focusWidget());
    // Once the closed window is gone: the loop's end may start another modal window first.
    QTimer::singleShot(0, window_, [window = window_, focus = focus_, at_close] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || (modal && modal != window))
            return;
        QPointer<QWidget> target = focus;
        if (QWidget* moved = window->focusWidget(); moved && moved != at_close.data())
            target = moved;
        if (!window->isActiveWindow())
            window->activateWindow();
        if (target && target->window() == window && target->isVisible() && target->isEnabled())
            target->setFocus(Qt::ActiveWindowFocusReason);
    });
}
