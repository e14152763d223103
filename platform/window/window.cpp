// Windows: the table of live handles, window classes, creation and destruction, the
// message entry points, window data, text, showing, enabling and focus. A handle is a number
// that is never reused, so a stale handle from a destroyed dialog finds nothing
// instead of someone else's window.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDialog>
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/window/gdi_qt.h"
#include "platform/window/menu.h"
#include "platform/window/timer.h"
#include "platform/window/window_record.h"
#include "platform/window/window_widgets.h"

namespace {
// Never torn down: windows still open at exit stay reachable through it.
std::unordered_map<uintptr_t, Window_Record*>& Live_Windows() {
    static auto* live = new std::unordered_map<uintptr_t, Window_Record*>;
    return *live;
}
// Handles go up in steps of 16 (0x10000, 0x10010, 0x10020), and 0 is left to mean no window.
uintptr_t next_handle = 0x10000;

// Class names compare without regard to case, so "Button" and "BUTTON" are one key in both maps
// below.
struct Class_Name_Less {
    bool operator()(const std::string& a, const std::string& b) const {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    }
};
std::map<std::string, WINDOW_CLASS, Class_Name_Less>& Window_Classes() {
    static std::map<std::string, WINDOW_CLASS, Class_Name_Less> classes;
    return classes;
}
// The class names kept alive for WINDOW_CLASS::name pointers given by callers.
std::map<std::string, std::string, Class_Name_Less>& Class_Name_Store() {
    static std::map<std::string, std::string, Class_Name_Less> names;
    return names;
}

// The tag on a widget is the handle's number and not a record pointer, so a widget that outlives
// its window leads to a failed lookup and not to freed memory.
const char* QT_HANDLE_PROPERTY = "reviz_window_handle";

// Children are placed inside the client area when the parent has one, otherwise directly in its
// outer widget.
QWidget* Parent_Client(Window_Record* parent) {
    if (!parent)
        return nullptr;
    return parent->client ? parent->client.data() : parent->widget.data();
}

// Takes down a window and its children. The order matters: WM_DESTROY goes out while the handle
// and the children still resolve, the handle leaves the table before the widget goes, and the
// record is freed last. delete_widget is true only for the top of the tree, as Qt deletes child
// widgets along with their parent.
void Destroy_Record(Window_Record* r, bool delete_widget) {
    WINDOW_HANDLE h = r->handle;
    // A modal dialog destroyed from outside (its owner went) ends its loop with 0.
    if (r->kind == Window_Kind::Dialog && r->modal && !r->dialog_ended) {
        // Set before done(0), so code that runs from that call already sees the dialog as ended.
        r->dialog_ended = true;
        if (auto* dialog = qobject_cast<QDialog*>(r->widget.data()))
            dialog->done(0);
    }
    Send_To_Window(h, WM_DESTROY, 0, 0);
    // The procedure may have destroyed the window itself.
    if (!Find_Window_Record(h))
        return;
    // A copy, since each child takes itself out of r->children as it goes. Each handle is looked
    // up again because one child's WM_DESTROY may have destroyed another.
    std::vector<WINDOW_HANDLE> children = r->children;
    for (WINDOW_HANDLE c : children)
        if (Window_Record* cr = Find_Window_Record(c))
            Destroy_Record(cr, false);
    Kill_Window_Timers(h);
    // A window's menu goes with it.
    if (r->menu)
        Destroy_Menu(r->menu);
    if (Window_Record* p = Find_Window_Record(r->parent)) {
        auto& list = p->children;
        list.erase(std::remove(list.begin(), list.end(), h), list.end());
    }
    // From here on the handle finds nothing, so events that still reach the widget before Qt
    // deletes it get to no procedure.
    Live_Windows().erase((uintptr_t)h);
    if (delete_widget && r->widget) {
        QWidget* w = r->widget;
        w->hide();
        // Later: the window may be going away from inside one of its own events.
        w->setProperty(QT_HANDLE_PROPERTY, QVariant());
        w->deleteLater();
    }
    // Only these fonts belong to the record. A font given with WM_SETFONT is borrowed, and its
    // owner has to delete it.
    if (r->owned_font)
        Delete_Font(r->owned_font);
    for (FONT_HANDLE f : r->attached_fonts)
        Delete_Font(f);
    delete r;
}
}  // namespace

Window_Record* Find_Window_Record(WINDOW_HANDLE window) {
    if (!window)
        return nullptr;
    auto it = Live_Windows().find((uintptr_t)window);
    return it == Live_Windows().end() ? nullptr : it->second;
}

// Enters the record in the table and in the parent's child list, but sets no widget, style or
// procedure; the caller fills those in. A parent handle that is not live is still stored, though
// no list then holds the child.
Window_Record* New_Window_Record(Window_Kind kind, const char* class_name, WINDOW_HANDLE parent) {
    auto* r = new Window_Record;
    r->handle = (WINDOW_HANDLE)next_handle;
    next_handle += 16;
    r->kind = kind;
    r->class_name = class_name ? class_name : "";
    r->parent = parent;
    Live_Windows()[(uintptr_t)r->handle] = r;
    if (Window_Record* p = Find_Window_Record(parent))
        p->children.push_back(r->handle);
    return r;
}

void Bind_Widget(QWidget* widget, WINDOW_HANDLE window) {
    if (widget)
        widget->setProperty(QT_HANDLE_PROPERTY, QVariant::fromValue<qulonglong>((uintptr_t)window));
}

// Climbs from the object through its parents to the first tagged one, so an untagged inner widget
// answers with the window it lies in.
WINDOW_HANDLE Find_Widget_Handle(const QObject* widget) {
    for (const QObject* o = widget; o; o = o->parent()) {
        QVariant v = o->property(QT_HANDLE_PROPERTY);
        if (v.isValid()) {
            auto h = (WINDOW_HANDLE)(uintptr_t)v.toULongLong();
            // A tag whose window is gone ends the search with null. It does not go on to the
            // parent, which would hand a dead child's events to the window around it.
            return Find_Window_Record(h) ? h : nullptr;
        }
    }
    return nullptr;
}

Window_Record* Find_Widget_Record(const QObject* widget) {
    return Find_Window_Record(Find_Widget_Handle(widget));
}

bool Register_Window_Class(const WINDOW_CLASS& window_class) {
    if (!window_class.name || !window_class.procedure)
        return false;
    // The stored class points at its name, so the name is copied into a map whose entries stay in
    // place as others are added. Registering a name again, in whatever case, replaces the earlier
    // class.
    std::string& name = Class_Name_Store()[window_class.name];
    name = window_class.name;
    WINDOW_CLASS stored = window_class;
    stored.name = name.c_str();
    Window_Classes()[name] = stored;
    return true;
}

WINDOW_HANDLE Create_Window(const char* class_name, const char* title, unsigned style, int x, int y,
                            int width, int height, WINDOW_HANDLE parent, int id, void* param) {
    if (!class_name)
        return nullptr;
    Window_Record* parent_record = Find_Window_Record(parent);
    // WS_CHILD alone does not make a child. Without a live parent the window becomes a frame with
    // id 0, and since control classes are then not tried, its class has to be registered.
    bool child = (style & WS_CHILD) && parent_record;
    Window_Record* r = nullptr;
    Window_Kind control_kind;
    if (child && Find_Control_Kind(class_name, &control_kind)) {
        r = New_Window_Record(control_kind, Canonical_Control_Class(control_kind), parent);
        r->style = style;
        r->id = id;
        r->procedure = Control_Window_Proc;
        if (!Create_Control_Widget(r, Parent_Client(parent_record), title)) {
            // Also takes the new handle out of the table and out of the parent's list.
            Destroy_Record(r, true);
            return nullptr;
        }
        r->widget->setGeometry(x, y, std::max(0, width), std::max(0, height));
        // A status bar places itself along its parent's bottom, whatever it was given.
        if (control_kind == Window_Kind::Status_Bar)
            Send_To_Window(r->handle, WM_SIZE, 0, 0);
    } else {
        auto it = Window_Classes().find(class_name);
        if (it == Window_Classes().end())
            return nullptr;
        const WINDOW_CLASS& wc = it->second;
        r = New_Window_Record(child ? Window_Kind::Child : Window_Kind::Frame, wc.name, parent);
        r->style = style;
        r->id = child ? id : 0;
        r->procedure = wc.procedure;
        r->class_style = wc.style;
        r->class_background = wc.background;
        r->class_cursor = wc.cursor;
        r->paints_by_procedure = true;
        r->text = title ? title : "";
        if (child) {
            Make_Child_Widget(r, Parent_Client(parent_record));
            r->widget->setGeometry(x, y, std::max(0, width), std::max(0, height));
        } else {
            Make_Frame_Widgets(r, parent_record ? parent_record->widget.data() : nullptr);
            r->top_level = true;
            RECT work = Get_Work_Area();
            // A default in either one replaces all four values. A work area of 1920 by 1080 at the
            // origin gives position 40, 40 and size 1440 by 810. WM_CREATE then carries the
            // replaced values.
            if (x == CW_USEDEFAULT || width == CW_USEDEFAULT) {
                x = work.left + 40;
                y = work.top + 40;
                width = std::max(320, (work.right - work.left) * 3 / 4);
                height = std::max(240, (work.bottom - work.top) * 3 / 4);
            }
            r->widget->setWindowTitle(Qt_Text(r->text.c_str()));
            Move_Window(r->handle, x, y, width, height, false);
        }
        if (r->class_cursor)
            Apply_Class_Cursor(r);
    }
    if (style & WS_DISABLED)
        Enable_Window(r->handle, false);
    // Kept apart from r, because the procedure may destroy the window during WM_CREATE and r is
    // then freed.
    WINDOW_HANDLE h = r->handle;
    CREATE_RECORD create{param, parent, x, y, width, height, style, title};
    if (r->kind == Window_Kind::Frame || r->kind == Window_Kind::Child) {
        // An answer of -1 refuses the window: it is destroyed again, with a WM_DESTROY to the same
        // procedure, and the caller gets null.
        if (Send_To_Window(h, WM_CREATE, 0, (LPARAM)&create) == -1) {
            Destroy_Window(h);
            return nullptr;
        }
    }
    if (!Find_Window_Record(h))
        return nullptr;
    // Shown last, so the procedure has handled WM_CREATE before the window appears.
    if (style & WS_VISIBLE)
        Show_Window(h, SW_SHOW);
    return h;
}

bool Destroy_Window(WINDOW_HANDLE window) {
    Window_Record* r = Find_Window_Record(window);
    if (!r)
        return false;
    Destroy_Record(r, true);
    return true;
}

bool Is_Window(WINDOW_HANDLE window) { return Find_Window_Record(window) != nullptr; }

// Calls the procedure directly and returns its answer, with no queue between. The record is not
// touched after the call, since the procedure may have destroyed the window.
LRESULT Send_To_Window(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    Window_Record* r = Find_Window_Record(window);
    if (!r)
        return 0;
    if (!r->procedure)
        return Def_Window_Proc(window, message, wparam, lparam);
    return r->procedure(window, message, wparam, lparam);
}

LRESULT Send_Message(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    return Send_To_Window(window, message, wparam, lparam);
}

// Lets a procedure set through Set_Window_Long pass a message on to the one it replaced. Unlike
// Send_To_Window it does not look the handle up before calling.
LRESULT Call_Window_Proc(WINDOW_PROC procedure, WINDOW_HANDLE window, unsigned message, WPARAM wparam,
                         LPARAM lparam) {
    if (!procedure)
        return Def_Window_Proc(window, message, wparam, lparam);
    return procedure(window, message, wparam, lparam);
}

void Notify_Parent_Command(WINDOW_HANDLE control, unsigned code) {
    Window_Record* r = Find_Window_Record(control);
    if (!r || !r->parent)
        return;
    Send_To_Window(r->parent, WM_COMMAND, Make_WParam((unsigned)r->id, code), (LPARAM)control);
}

// Fills in the sender's fields of the caller's header. The parent is called before this returns,
// so the header may live on the caller's stack. The result is the parent's answer, or 0 without a
// parent.
LRESULT Notify_Parent(WINDOW_HANDLE control, NOTIFY_HEADER* header, int code) {
    Window_Record* r = Find_Window_Record(control);
    if (!r || !r->parent)
        return 0;
    header->from = control;
    header->id_from = (uintptr_t)r->id;
    header->code = code;
    return Send_To_Window(r->parent, WM_NOTIFY, (WPARAM)r->id, (LPARAM)header);
}

LRESULT Def_Window_Proc(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    Window_Record* r = Find_Window_Record(window);
    if (!r)
        return 0;
    switch (message) {
    case WM_CLOSE:
        Destroy_Window(window);
        return 0;
    case WM_SETTEXT: {
        r->text = lparam ? (const char*)lparam : "";
        if (r->top_level && r->widget)
            r->widget->setWindowTitle(Qt_Text(r->text.c_str()));
        return 1;
    }
    case WM_GETTEXT:
        return Copy_Text_Out(r->text, (char*)lparam, (int)wparam);
    case WM_GETTEXTLENGTH:
        return (LRESULT)r->text.size();
    case WM_SETFONT:
        r->font = (FONT_HANDLE)wparam;
        if (r->widget)
            r->widget->setFont(Get_Font_QFont(r->font));
        if (lparam && r->widget)
            r->widget->update();
        return 0;
    case WM_GETFONT:
        return (LRESULT)r->font;
    case WM_ERASEBKGND: {
        // The class background is a system colour index plus one, so that 0 can mean none: a value
        // of 6 paints with colour 5. The result tells the sender whether anything was erased.
        if (!r->class_background)
            return 0;
        auto dc = (DC_HANDLE)wparam;
        BRUSH_HANDLE brush = Create_Solid_Brush(Get_System_Colour(r->class_background - 1));
        RECT all{0, 0, r->back_store.width(), r->back_store.height()};
        Fill_Rect_With_Brush(dc, &all, brush);
        Delete_Brush(brush);
        return 1;
    }
    case WM_NCHITTEST:
        return HTCLIENT;
    default:
        return 0;
    }
}

intptr_t Get_Window_Long(WINDOW_HANDLE window, int index) {
    Window_Record* r = Find_Window_Record(window);
    if (!r)
        return 0;
    switch (index) {
    case GWLP_WNDPROC: return (intptr_t)r->procedure;
    case GWLP_ID: return r->id;
    case GWL_STYLE: return (intptr_t)r->style;
    case GWLP_USERDATA: return r->user_data;
    }
    // The fields below belong to dialogs. Other windows give 0, the same answer as for a dead
    // handle or an unknown index.
    if (r->kind != Window_Kind::Dialog)
        return 0;
    switch (index) {
    case DWLP_MSGRESULT: return r->message_result;
    case DWLP_DLGPROC: return (intptr_t)r->dialog_procedure;
    case DWLP_USER: return r->dialog_user;
    }
    return 0;
}

// Returns the previous value, so a caller that replaces the procedure can keep the old one to
// call. Only the record changes: a new GWL_STYLE does not restyle the widget.
intptr_t Set_Window_Long(WINDOW_HANDLE window, int index, intptr_t value) {
    Window_Record* r = Find_Window_Record(window);
    if (!r)
        return 0;
    intptr_t old = Get_Window_Long(window, index);
    switch (index) {
    case GWLP_WNDPROC: r->procedure = (WINDOW_PROC)value; break;
    case GWLP_ID: r->id = (int)value; break;
    case GWL_STYLE: r->style = (unsigned)value; break;
    case GWLP_USERDATA: r->user_data = value; break;
    case DWLP_MSGRESULT: if (r->kind == Window_Kind::Dialog) r->message_result = value; break;
    case DWLP_DLGPROC: if (r->kind == Window_Kind::Dialog) r->dialog_procedure = (WINDOW_PROC)value; break;
    case DWLP_USER: if (r->kind == Window_Kind::Dialog) r->dialog_user = value; break;
    }
    return old;
}

WINDOW_HANDLE Get_Parent(WINDOW_HANDLE window) {
    Window_Record* r = Find_Window_Record(window);
    return r ? r->parent : nullptr;
}

int Get_Control_Id(WINDOW_HANDLE window) {
    Window_Record* r = Find_Window_Record(window);
    return r ? r->id : 0;
}

int Get_Class_Name(WINDOW_HANDLE window, char* buffer, int size) {
    Window_Record* r = Find_Window_Record(window);
    if (!r)
        return 0;
    return Copy_Text_Out(r->class_name, buffer, size);
}

namespace {
// Walks depth first, each child before its own children, and skips top-level windows with all
// below them. The list is copied and each handle looked up again after the callback, because the
// callback may destroy windows. A false from the callback ends the walk at every level.
bool Enum_Children(Window_Record* r, bool (*callback)(WINDOW_HANDLE, LPARAM), LPARAM param) {
    std::vector<WINDOW_HANDLE> children = r->children;
    for (WINDOW_HANDLE c : children) {
        Window_Record* cr = Find_Window_Record(c);
        if (!cr || cr->top_level)
            continue;
        if (!callback(c, param))
            return false;
        if (Window_Record* again = Find_Window_Record(c))
            if (!Enum_Children(again, callback, param))
                return false;
    }
    return true;
}
}  // namespace

bool Enum_Child_Windows(WINDOW_HANDLE parent, bool (*callback)(WINDOW_HANDLE child, LPARAM param),
                        LPARAM param) {
    Window_Record* r = Find_Window_Record(parent);
    if (!r || !callback)
        return false;
    return Enum_Children(r, callback, param);
}

bool Set_Window_Text(WINDOW_HANDLE window, const char* text) {
    if (!Is_Window(window))
        return false;
    return Send_To_Window(window, WM_SETTEXT, 0, (LPARAM)(text ? text : "")) != 0;
}

int Get_Window_Text(WINDOW_HANDLE window, char* buffer, int size) {
    // Emptied first, so a dead handle or a procedure that ignores WM_GETTEXT leaves an empty
    // string and not the buffer's old contents.
    if (buffer && size > 0)
        buffer[0] = 0;
    if (!Is_Window(window))
        return 0;
    return (int)Send_To_Window(window, WM_GETTEXT, (WPARAM)size, (LPARAM)buffer);
}

int Get_Window_Text_Length(WINDOW_HANDLE window) {
    return (int)Send_To_Window(window, WM_GETTEXTLENGTH, 0, 0);
}

bool Show_Window(WINDOW_HANDLE window, int command) {
    Window_Record* r = Find_Window_Record(window);
    if (!r || !r->widget)
        return false;
    QWidget* w = r->widget;
    // Qt calls a child invisible while its parent is hidden. Here such a child still counts as
    // shown unless it was hidden itself.
    bool was_visible = w->isVisible() || (!r->top_level && !w->isHidden());
    switch (command) {
    case SW_HIDE: w->hide(); break;
    case SW_SHOWMAXIMIZED:
        // Without a window manager nothing would enlarge it: it takes the work area itself.
        // The frame it had is where a restore brings it back (a window manager would bring
        // back the work area as its client area, the caption above the screen).
        if (r->top_level && !w->isMaximized()) {
            Get_Window_Rect(window, &r->normal_frame);
            if (QScreen* screen = QGuiApplication::primaryScreen())
                w->setGeometry(screen->availableGeometry());
        }
        w->showMaximized();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: w->showMinimized(); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: w->showNormal(); break;
    default: w->show(); break;
    }
    return was_visible;
}

bool Is_Window_Visible(WINDOW_HANDLE window) {
    Window_Record* r = Find_Window_Record(window);
    // Stricter than the result of Show_Window: a child in a hidden parent is not visible here.
    return r && r->widget && r->widget->isVisible();
}

bool Enable_Window(WINDOW_HANDLE window, bool enable) {
    Window_Record* r = Find_Window_Record(window);
    if (!r)
        return false;
    bool was_disabled = r->user_disabled;
    r->user_disabled = !enable;
    // A top-level window keeps its look when disabled (as the owner of a dialog does);
    // only its input is refused.
    if (r->widget && !r->top_level)
        r->widget->setEnabled(enable);
    // The two flags have opposite senses, so equal values mean a real change: enabling a disabled
    // window (true, true) sends WM_ENABLE with 1, while enabling an enabled one (false, true)
    // sends nothing.
    if (was_disabled == enable)
        Send_To_Window(window, WM_ENABLE, enable ? 1 : 0, 0);
    return was_disabled;
}

bool Is_Window_Enabled(WINDOW_HANDLE window) {
    Window_Record* r = Find_Window_Record(window);
    // The program's own disabling and that of modal loops are kept apart, so closing a box does
    // not enable a window the program had disabled. With two boxes open over one owner the count
    // is 2, and both must close first.
    return r && !r->user_disabled && r->modal_disable_count == 0;
}

bool Is_Iconic(WINDOW_HANDLE window) {
    Window_Record* r = Find_Window_Record(window);
    return r && r->widget && r->widget->isMinimized();
}

bool Is_Zoomed(WINDOW_HANDLE window) {
    Window_Record* r = Find_Window_Record(window);
    return r && r->widget && r->widget->isMaximized();
}

// The focus goes to the client area where there is one. A null or dead handle leaves it where it
// is; the result is the window that had the focus before.
WINDOW_HANDLE Set_Focus(WINDOW_HANDLE window) {
    WINDOW_HANDLE before = Get_Focus();
    Window_Record* r = Find_Window_Record(window);
    if (r && r->widget) {
        QWidget* target = r->client ? r->client.data() : r->widget.data();
        target->setFocus(Qt::OtherFocusReason);
    }
    return before;
}

// Null when no widget has the focus or when the focused one lies in no live window of the table.
WINDOW_HANDLE Get_Focus() { return Find_Widget_Handle(QApplication::focusWidget()); }

WINDOW_HANDLE Get_Active_Window() { return Find_Widget_Handle(QApplication::activeWindow()); }
