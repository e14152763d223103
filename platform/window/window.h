// Windows and their procedures: a handle per window or control, messages with two
// arguments sent straight to the procedure or posted for later, painting through a
// device context over the window's back store, and the window's place on the screen.
// Controls (dialog items) are windows of the built-in classes "Button", "Static",
// "Edit", "ListBox", "ComboBox", "SysListView32", "msctls_progress32",
// "msctls_statusbar32", "msctls_updown32", "msctls_trackbar32" and "ScrollBar".
#pragma once
#include <cstdint>

#include "platform/window/gdi.h"
#include "platform/window/messages.h"

struct CURSOR_RECORD;
using CURSOR_HANDLE = CURSOR_RECORD*;

struct WINDOW_CLASS {
    const char* name;
    unsigned style;             // CS_HREDRAW, CS_VREDRAW
    WINDOW_PROC procedure;
    int background;             // a system colour index + 1, or 0 for none
    CURSOR_HANDLE cursor;       // null: the window sets its own
};

// WM_CREATE's lParam points to this.
struct CREATE_RECORD {
    void* param;
    WINDOW_HANDLE parent;
    int x, y, width, height;
    unsigned style;
    const char* title;
};

struct WINDOW_PLACEMENT {
    int show_command;           // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED
    RECT normal;                // the restored frame, screen coordinates
};

bool Register_Window_Class(const WINDOW_CLASS& window_class);

// A top-level window (no parent, or WS_POPUP) or a child window of parent; id is the
// child's control identifier. CW_USEDEFAULT is taken for position and size. The
// procedure gets WM_CREATE before the call returns; null when the class is unknown or
// WM_CREATE answered -1.
WINDOW_HANDLE Create_Window(const char* class_name, const char* title, unsigned style, int x, int y,
                            int width, int height, WINDOW_HANDLE parent, int id, void* param);
// Sends WM_DESTROY to the window and then to its children; the handles are dead at once.
bool Destroy_Window(WINDOW_HANDLE window);
bool Is_Window(WINDOW_HANDLE window);

LRESULT Send_Message(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam);
// Queued: delivered by the message loop, a modal dialog's loop or Pump_Messages, in order.
bool Post_Message(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam);
// What an unhandled message gets: WM_CLOSE destroys, WM_SETTEXT/WM_GETTEXT keep the text.
LRESULT Def_Window_Proc(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Call_Window_Proc(WINDOW_PROC procedure, WINDOW_HANDLE window, unsigned message, WPARAM wparam,
                         LPARAM lparam);

// Data slots: GWLP_WNDPROC (replacing it subclasses the window), GWLP_ID, GWL_STYLE,
// GWLP_USERDATA, and for dialogs DWLP_MSGRESULT and DWLP_USER.
intptr_t Get_Window_Long(WINDOW_HANDLE window, int index);
intptr_t Set_Window_Long(WINDOW_HANDLE window, int index, intptr_t value);

WINDOW_HANDLE Get_Parent(WINDOW_HANDLE window);
int Get_Control_Id(WINDOW_HANDLE window);
int Get_Class_Name(WINDOW_HANDLE window, char* buffer, int size);
// Children in creation order, grandchildren after their parent; stops when the callback
// returns false. Returns false when it was stopped.
bool Enum_Child_Windows(WINDOW_HANDLE parent, bool (*callback)(WINDOW_HANDLE child, LPARAM param),
                        LPARAM param);

bool Set_Window_Text(WINDOW_HANDLE window, const char* text);
int Get_Window_Text(WINDOW_HANDLE window, char* buffer, int size);
int Get_Window_Text_Length(WINDOW_HANDLE window);
// false when the text typed into an edit holds a character the game's texts (CP-1252) have
// no byte for: reading it would give "?" in its place.
bool Edit_Text_Fits_Game_Text(WINDOW_HANDLE edit);

bool Show_Window(WINDOW_HANDLE window, int command);   // true when it was visible before
bool Is_Window_Visible(WINDOW_HANDLE window);
bool Enable_Window(WINDOW_HANDLE window, bool enable); // true when it was disabled before
// False also while a modal dialog owned by the window is open.
bool Is_Window_Enabled(WINDOW_HANDLE window);
bool Is_Iconic(WINDOW_HANDLE window);
bool Is_Zoomed(WINDOW_HANDLE window);
WINDOW_HANDLE Set_Focus(WINDOW_HANDLE window);
WINDOW_HANDLE Get_Focus();
WINDOW_HANDLE Get_Active_Window();

// Rectangles: a window's frame in screen coordinates; its client area from (0, 0).
bool Get_Window_Rect(WINDOW_HANDLE window, RECT* rect);
bool Get_Client_Rect(WINDOW_HANDLE window, RECT* rect);
bool Get_Window_Placement(WINDOW_HANDLE window, WINDOW_PLACEMENT* placement);
// Top-level windows are placed in screen coordinates, children in their parent's client.
// A top-level window's frame is what the window manager draws around it (edges, caption)
// together with the window; until the manager has drawn it, its size is the one the
// manager used before. A frame read back is the frame placed, before and after.
// A top-level window resized by the user: WM_ENTERSIZEMOVE, WM_SIZING with the frame as
// dragged and the edge dragged (the toolkit does not tell it: the edges that moved from
// the frame the window had), the frame the procedure left in the rectangle applied,
// WM_EXITSIZEMOVE. Tests call it as a drag would; the size alone is a drag of the
// right and bottom edges.
void Resize_As_User(WINDOW_HANDLE window, const RECT& dragged);
void Resize_As_User(WINDOW_HANDLE window, int width, int height);
// The window system's own identifier of a top-level window (an X window under xcb); 0 when
// it has none.
uintptr_t Get_Native_Window_Id(WINDOW_HANDLE window);
bool Move_Window(WINDOW_HANDLE window, int x, int y, int width, int height, bool repaint);
bool Set_Window_Pos(WINDOW_HANDLE window, int x, int y, int width, int height, unsigned flags);
bool Screen_To_Client(WINDOW_HANDLE window, POINT* point);
bool Client_To_Screen(WINDOW_HANDLE window, POINT* point);
// The desktop's work area (the screen less its panels).
RECT Get_Work_Area();
int Get_System_Metrics(int index);
COLORREF Get_System_Colour(int index);

// Painting. Invalidating marks part of the client area (null: all of it); the window
// is painted later, or at once by Update_Window. Begin_Paint inside WM_PAINT gives a
// context drawing into the window's back store, clipped to what is being painted.
bool Invalidate_Rect(WINDOW_HANDLE window, const RECT* rect, bool erase);
bool Update_Window(WINDOW_HANDLE window);
bool Redraw_Whole_Window(WINDOW_HANDLE window);  // invalidate all, no erase, update
DC_HANDLE Begin_Paint(WINDOW_HANDLE window, PAINT_RECORD* paint);
bool End_Paint(WINDOW_HANDLE window, const PAINT_RECORD* paint);
// A context onto the window (outside painting): a control without a back store of its
// own draws into its parent's at its place. Release shows what was drawn.
DC_HANDLE Get_DC(WINDOW_HANDLE window);
int Release_DC(WINDOW_HANDLE window, DC_HANDLE dc);

// Deletes the font when the window is destroyed (fonts made for one dialog's opening).
bool Delete_Font_With_Window(WINDOW_HANDLE window, FONT_HANDLE font);

// The window as it is on screen, its children included, as a new 32-bit bitmap (the
// caller deletes it); null for a dead or hidden window.
BITMAP_HANDLE Capture_Window(WINDOW_HANDLE window);
