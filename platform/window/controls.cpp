// The built-in control classes: which class name means which control, making its
// widget, and the class procedure that hands each message to the control's own file.
// Messages every control shares (fonts, text of plain windows, enabling) end here.
#include <QImage>
#include <QPainter>
#include <cstring>

#include "platform/window/gdi_qt.h"
#include "platform/window/window_record.h"
#include "platform/window/window_widgets.h"

namespace {
// One row of a table read both ways: Find_Control_Kind goes from name to kind,
// Canonical_Control_Class from kind to name.
struct Class_Entry {
    const char* name;
    Window_Kind kind;
};
// Every control class the game creates; names compare without regard to case.
const Class_Entry CONTROL_CLASSES[] = {
    {"Button", Window_Kind::Button},
    {"Static", Window_Kind::Static},
    {"Edit", Window_Kind::Edit},
    {"ListBox", Window_Kind::List_Box},
    {"ComboBox", Window_Kind::Combo_Box},
    {"SysListView32", Window_Kind::List_View},
    {"SysHeader32", Window_Kind::Header},
    {"msctls_progress32", Window_Kind::Progress},
    {"msctls_statusbar32", Window_Kind::Status_Bar},
    {"msctls_updown32", Window_Kind::Up_Down},
    {"msctls_trackbar32", Window_Kind::Trackbar},
    {"ScrollBar", Window_Kind::Scroll_Bar},
};
}  // namespace

// On false, for a null or unknown name, *kind is left as it was.
bool Find_Control_Kind(const char* class_name, Window_Kind* kind) {
    if (!class_name)
        return false;
    for (const Class_Entry& e : CONTROL_CLASSES) {
        if (strcasecmp(e.name, class_name) == 0) {
            *kind = e.kind;
            return true;
        }
    }
    return false;
}

const char* Canonical_Control_Class(Window_Kind kind) {
    // A picture is a Static of its own kind with no row in the table, so its name is given here.
    if (kind == Window_Kind::Picture)
        return "Static";
    for (const Class_Entry& e : CONTROL_CLASSES)
        if (e.kind == kind)
            return e.name;
    return "";
}

// Makes the widget through the control's own file, then ties it to the record. A Header has no
// case here and gives false, although Control_Window_Proc does route its messages.
bool Create_Control_Widget(Window_Record* r, QWidget* parent, const char* title) {
    QString text = Qt_Text(title ? title : "");
    // Set before the creators run, so they find the title in the record as the game's bytes.
    r->text = title ? title : "";
    QWidget* w = nullptr;
    switch (r->kind) {
    case Window_Kind::Button:
        w = Create_Button_Widget(r, parent, text);
        break;
    case Window_Kind::Static:
    case Window_Kind::Picture:
    case Window_Kind::Edit:
        w = Create_Text_Control_Widget(r, parent, text);
        break;
    case Window_Kind::List_Box:
    case Window_Kind::Combo_Box:
        w = Create_List_Widget(r, parent);
        break;
    case Window_Kind::List_View:
        w = Create_List_View_Widget(r, parent);
        break;
    case Window_Kind::Progress:
    case Window_Kind::Status_Bar:
    case Window_Kind::Up_Down:
    case Window_Kind::Trackbar:
    case Window_Kind::Scroll_Bar:
        w = Create_Bar_Widget(r, parent, text);
        break;
    default:
        return false;
    }
    if (!w)
        return false;
    // Some creators, such as those of the status bar and the up-down, have set this already
    // because they need it while building; here it is set for all kinds.
    r->widget = w;
    Bind_Widget(w, r->handle);
    w->setVisible(false);
    return true;
}

// The control's own file gets the message first. Its result counts only when handled is true, so a
// handled message may well answer 0; the rest falls through to the font case and then to
// Def_Window_Proc.
LRESULT Control_Window_Proc(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    Window_Record* r = Find_Window_Record(window);
    if (!r)
        return 0;
    bool handled = false;
    LRESULT result = 0;
    switch (r->kind) {
    case Window_Kind::Button:
        result = Button_Message(r, message, wparam, lparam, &handled);
        break;
    case Window_Kind::Static:
    case Window_Kind::Picture:
    case Window_Kind::Edit:
        result = Text_Control_Message(r, message, wparam, lparam, &handled);
        break;
    case Window_Kind::List_Box:
    case Window_Kind::Combo_Box:
        result = List_Message(r, message, wparam, lparam, &handled);
        break;
    case Window_Kind::List_View:
    case Window_Kind::Header:
        result = List_View_Message(r, message, wparam, lparam, &handled);
        break;
    default:
        // Besides the five bar kinds, a kind with no case above comes here too; Bar_Message
        // reports it as not handled.
        result = Bar_Message(r, message, wparam, lparam, &handled);
        break;
    }
    if (handled)
        return result;
    // Reached only when the control's file left the message alone; the status bar, for one,
    // answers it itself. The handle is also kept for Draw_Owner_Item.
    if (message == WM_SETFONT) {
        r->font = (FONT_HANDLE)wparam;
        if (r->widget)
            r->widget->setFont(Get_Font_QFont(r->font));
        return 0;
    }
    return Def_Window_Proc(window, message, wparam, lparam);
}

// Turns a toolkit paint into a WM_DRAWITEM to the parent. The record and its DC live only for the
// length of the send, so the parent must draw before it returns.
void Draw_Owner_Item(Window_Record* control, QPainter& painter, const QRect& rect, unsigned control_type,
                     int item, unsigned state, uintptr_t item_data) {
    if (!control || rect.isEmpty())
        return;
    // The parent draws into an image of the item's size, which is then put in place.
    QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels; cleared to transparent, whatever the parent leaves
    // unpainted shows what lies beneath.
    image.fill(Qt::transparent);
    DC_HANDLE dc = Create_Image_DC(&image);
    // The control's own font comes first, then its parent's; with neither, the DC keeps the font
    // it was made with.
    if (control->font)
        Select_Font(dc, control->font);
    else if (Window_Record* parent = Find_Window_Record(control->parent); parent && parent->font)
        Select_Font(dc, parent->font);
    DRAW_ITEM_RECORD record{};
    record.control_type = control_type;
    record.control_id = (unsigned)control->id;
    record.item = (unsigned)item;
    record.action = ODA_DRAWENTIRE;
    record.state = state;
    record.control = control->handle;
    record.dc = dc;
    // The parent draws from 0,0: an item of 100 by 16 at 5,40 gets the rectangle 0,0,100,16, and
    // the image is placed back at 5,40.
    record.rect = RECT{0, 0, rect.width(), rect.height()};
    record.item_data = item_data;
    Send_To_Window(control->parent, WM_DRAWITEM, (WPARAM)control->id, (LPARAM)&record);
    // Released before the image is read and while the image it was made on still exists.
    Delete_DC(dc);
    painter.drawImage(rect.topLeft(), image);
}
