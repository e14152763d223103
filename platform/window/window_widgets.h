// The Qt widgets behind windows of registered classes: a top-level frame with its menu
// bar and client area, and child windows; both hand painting, mouse, keys and size
// changes to the window procedure as messages.
#pragma once
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/window/window_record.h"

void Make_Frame_Widgets(Window_Record* record, QWidget* owner);
void Make_Child_Widget(Window_Record* record, QWidget* parent);
void Apply_Class_Cursor(Window_Record* record);

// Mouse and key input as messages to the window's procedure; shared with dialogs.
void Send_Mouse_Message(WINDOW_HANDLE window, unsigned message, QMouseEvent* event);
void Send_Wheel_Message(WINDOW_HANDLE window, QWheelEvent* event);
void Send_Key_Messages(WINDOW_HANDLE window, QKeyEvent* event, bool press);
// The virtual-key code of a Qt key (0 when there is none).
unsigned Virtual_Key_From_Qt(int qt_key);

// A user's drag of a top-level window's frame, told to its procedure through the sizing
// messages. A window manager resizes the window at every step of a drag and may end it at
// a size reckoned from where the drag started rather than from what the messages gave at
// a pause: the messages go once the drag rests, and the drag is told from whichever of
// the frame it started at and the frame last settled shares more edges with where it rests.
class User_Drag {
public:
    explicit User_Drag(QWidget* window);
    void Resized();                   // the window system resized the window
    void Moved();                     // ... or moved it
    void Placed(const RECT& frame);   // the program placed it
    bool Active() const { return rest_.isActive(); }

private:
    void Rests();
    static constexpr int DRAG_REST_MS = 250;
    QWidget* window_;
    QTimer rest_;
    RECT start_{0, 0, 0, 0};
};

// The toolkit parent of a modal window the game opens over `owner`: the modal window that is
// up now when there is one (a message box a dialog asks), so that the window manager
// stacks the new one over it and hands it the keyboard back when the new one closes, and
// it stays blocked meanwhile; otherwise the owner.
QWidget* Modal_Parent(QWidget* owner);

// The keyboard across a modal loop (a dialog, a message box): the window that had it when
// the loop began (a dialog that asked a question, say) has it back with its focused
// control when the loop ends, rather than the owner the window manager falls back on;
// a control of that window the program gives the focus to right after the loop keeps it.
// Nothing is asked when that window is the main window the loop was opened over, or once
// another modal window has come up: a request then would take the keyboard from the
// window that should have it. While any modal window is up, a window it blocks never
// keeps the keyboard: whenever one has it (a click on it, the window manager's choice
// after another window closed, a box opened over it), the modal window on top takes it.
class Modal_Focus_Return {
public:
    explicit Modal_Focus_Return(QWidget* owner);
    // Called as the loop starts: the modal window asks for the keyboard once it is shown,
    // whatever window had it before (one of another program, or none).
    void Take_Keyboard(QWidget* modal);
    ~Modal_Focus_Return();
    Modal_Focus_Return(const Modal_Focus_Return&) = delete;
    Modal_Focus_Return& operator=(const Modal_Focus_Return&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};
