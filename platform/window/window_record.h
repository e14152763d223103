// The Qt side of windows, for platform/ only: what a handle stands for, how a widget
// finds its handle, and the pieces the window, dialog and control files share (painting
// through the procedure, colour messages, notifications, text conversion).
#pragma once
#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/window.h"

enum class Window_Kind {
    Frame,        // a top-level window of a registered class, with a client widget
    Child,        // a child window of a registered class
    Dialog,
    Button,
    Static,
    Picture,
    Edit,
    List_Box,
    Combo_Box,
    List_View,
    Header,
    Progress,
    Status_Bar,
    Up_Down,
    Trackbar,
    Scroll_Bar,
};

// What a control kind keeps beyond its widget; each control file derives its own.
struct Control_Data {
    virtual ~Control_Data() = default;
};

struct Window_Record {
    WINDOW_HANDLE handle = nullptr;
    Window_Kind kind = Window_Kind::Child;
    std::string class_name;
    unsigned style = 0;
    int id = 0;
    WINDOW_PROC procedure = nullptr;      // the window procedure (a dialog's is the layer's own)
    WINDOW_PROC dialog_procedure = nullptr;
    unsigned class_style = 0;
    WINDOW_HANDLE parent = nullptr;      // a child's parent, a top-level window's owner
    bool top_level = false;
    bool in_user_sizing = false;          // inside Resize_As_User
    // A top-level window's frame as the program last placed it or a sizing left it: a
    // later drag is told by the edges that moved from it.
    RECT settled_frame{0, 0, 0, 0};
    // Placed before the window manager put its frame around the window, so placed with
    // the frame's size guessed: made good once the frame is known.
    bool frame_pending = false;
    // The frame a top-level window had when it was maximised: where it goes back to when a
    // restore would put it off the work area.
    RECT normal_frame{0, 0, 0, 0};
    std::vector<WINDOW_HANDLE> children;

    QPointer<QWidget> widget;            // the frame of a top-level window, or the control
    QPointer<QWidget> client;            // where painting, mouse input and children go

    std::string text;                    // for windows whose text no Qt widget keeps
    intptr_t user_data = 0;
    intptr_t dialog_user = 0;
    intptr_t message_result = 0;
    FONT_HANDLE font = nullptr;
    FONT_HANDLE owned_font = nullptr;    // made for a dialog from its template; deleted with it
    std::vector<FONT_HANDLE> attached_fonts;
    int class_background = 0;
    CURSOR_HANDLE class_cursor = nullptr;
    MENU_HANDLE menu = nullptr;
    bool user_disabled = false;
    int modal_disable_count = 0;

    // Windows painted by their procedure keep what was drawn in a back store.
    bool paints_by_procedure = false;
    QImage back_store;
    QRegion invalid;
    QRegion present_only;                // drawn outside WM_PAINT: only to be shown
    bool erase_pending = false;
    bool in_paint = false;
    QRect paint_rect;

    // Dialogs.
    int template_id = 0;
    int base_x = 0;
    int base_y = 0;
    bool modal = false;
    bool dialog_ended = false;
    LRESULT dialog_result = 0;

    std::unique_ptr<Control_Data> control;
};

Window_Record* Find_Window_Record(WINDOW_HANDLE window);
// A new record with a fresh handle, registered as live; the caller attaches widgets.
Window_Record* New_Window_Record(Window_Kind kind, const char* class_name, WINDOW_HANDLE parent);
Window_Record* Find_Widget_Record(const QObject* widget);
WINDOW_HANDLE Find_Widget_Handle(const QObject* widget);
void Bind_Widget(QWidget* widget, WINDOW_HANDLE window);

// Sends to the procedure only while the window lives.
LRESULT Send_To_Window(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam);
// WM_COMMAND to the control's parent with the control's id and the notification code.
void Notify_Parent_Command(WINDOW_HANDLE control, unsigned code);
// WM_NOTIFY to the control's parent; header filled from the control.
LRESULT Notify_Parent(WINDOW_HANDLE control, NOTIFY_HEADER* header, int code);

// Painting of windows whose procedure paints: erase (dialogs ask WM_CTLCOLORDLG), then
// WM_PAINT, then the back store goes to the screen.
void Paint_Procedure_Window(Window_Record* record, QWidget* widget, const QRegion& region);
void Resize_Back_Store(Window_Record* record, QSize size);

// The answer of a colour message for a control: a brush colour when the procedure gave
// a brush, the text colour the procedure set in the context, and its background mode.
struct Control_Colours {
    bool has_brush = false;
    COLORREF brush_colour = 0;
    bool text_set = false;
    COLORREF text_colour = 0;
    bool transparent = false;
};
Control_Colours Ask_Control_Colours(WINDOW_HANDLE control, unsigned message);
RECT Rect_From_Qt(const QRect& rect);

// A top-level window's widget calls this at its events: once the window manager has put
// its frame around the window, a frame placed while its size was guessed is placed again
// (the frame learnt is the guess for the next windows). True when it was placed again.
bool Settle_Window_Frame(Window_Record* record);
// After a top-level window came back from maximised: a frame not lying on the work area
// (restored to the client rectangle the maximised window had, its caption above the
// screen) is placed where the window was before, or else fitted into the work area.
void Keep_Restored_Frame_On_Work_Area(Window_Record* record);
// True when a placed frame waits to be made good and the manager's frame is now known.
// The widget settles it after the event at hand (never inside a paint).
bool Window_Frame_Ready(const Window_Record* record);
// The edge a user dragged (WMSZ_ code) from the frame before and the frame after: the
// sides that moved; a side whose both edges moved counts as its right or bottom edge.
int Dragged_Edge(const RECT& before, const RECT& after);
QColor Qt_Colour(COLORREF colour);
QCursor Get_Qt_Cursor(CURSOR_HANDLE cursor);
COLORREF Colour_From_Qt(const QColor& colour);

// Game text (CP-1252 bytes) to Qt and back; characters CP-1252 has not become '?'.
QString Qt_Text(const char* text, int count = -1);
std::string Game_Text(const QString& text);
// Copies text into a caller's buffer of size bytes (terminated); returns the length copied.
int Copy_Text_Out(const std::string& text, char* buffer, int size);

// The control of a dialog with this id, or null.
Window_Record* Find_Child_By_Id(Window_Record* parent, int id);
// Converts dialog units of the dialog's font to pixels.
QRect Dialog_Units_To_Pixels(const Window_Record* dialog, int x, int y, int cx, int cy);

// The built-in control classes: the kind a class name (any case) stands for, and the
// name Get_Class_Name reports for a kind.
bool Find_Control_Kind(const char* class_name, Window_Kind* kind);
const char* Canonical_Control_Class(Window_Kind kind);
// Creates the widget of a built-in control class; false when the class is not one.
bool Create_Control_Widget(Window_Record* record, QWidget* parent_widget, const char* title);
LRESULT Control_Window_Proc(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam);
// Per-kind message handlers of the control files; each answers handled = false for
// messages that are not its own.
LRESULT Button_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled);
LRESULT Text_Control_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled);
LRESULT List_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled);
LRESULT List_View_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled);
LRESULT Bar_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled);
QWidget* Create_Button_Widget(Window_Record* r, QWidget* parent, const QString& title);
QWidget* Create_Text_Control_Widget(Window_Record* r, QWidget* parent, const QString& title);
QWidget* Create_List_Widget(Window_Record* r, QWidget* parent);
QWidget* Create_List_View_Widget(Window_Record* r, QWidget* parent);
QWidget* Create_Bar_Widget(Window_Record* r, QWidget* parent, const QString& title);

// Lines an up-down up with its automatic buddy once both have their places.
void Settle_Up_Down(Window_Record* r);

// Runs an owner-drawn item through WM_DRAWITEM of the control's parent into a painter.
void Draw_Owner_Item(Window_Record* control, QPainter& painter, const QRect& rect, unsigned control_type,
                     int item, unsigned state, uintptr_t item_data);
