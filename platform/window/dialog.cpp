// Dialogs: built from a template (font, size in dialog units, controls), initialised
// with WM_INITDIALOG, then run in their own loop (modal) or left open (modeless). The
// layer's dialog procedure wraps the game's: what the game's procedure leaves alone gets
// the platform's defaults (Escape and the close box send IDCANCEL, the background is the
// brush WM_CTLCOLORDLG answers, unhandled colour messages keep the system colours, Alt with a
// letter is the access key a caption marks with '&').
#include "platform/window/dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/message_codes.h"
#include "platform/window/gdi_qt.h"
#include "platform/window/responder.h"
#include "platform/window/window_record.h"
#include "platform/window/window_widgets.h"

namespace {
// Builds dialogs from templates, runs the modal ones in a loop and turns Qt events into window
// messages for the game's procedure. Build_Dialog makes the record, font, widget and controls, in
// that order, then sends WM_INITDIALOG; Dialog_Box_Param runs the loop until End_Dialog stores a
// result, and then destroys the window. Messages go through Dialog_Window_Proc, which asks the
// game's procedure first. That procedure may destroy the dialog during a message, so records are
// looked up again by handle afterwards. modal_depth counts running loops and must be raised and
// lowered in pairs.
int modal_depth = 0;
// The modal dialogs whose loop runs and that have not been ended yet. An ended dialog's
// loop stops counting at once: a procedure that goes on working after End_Dialog (the
// Resume dialog playing the interrupted week) leaves the windows it freed their keys.
std::vector<WINDOW_HANDLE> running_dialogs;

// Both End_Dialog and the return from the loop call this. The first call finds the dialog in the
// list and lowers the depth; a later one finds nothing and changes nothing, so each loop is
// uncounted once.
bool Stop_Counting_Loop(WINDOW_HANDLE dialog) {
    auto it = std::find(running_dialogs.begin(), running_dialogs.end(), dialog);
    if (it == running_dialogs.end())
        return false;
    running_dialogs.erase(it);
    --modal_depth;
    return true;
}

// Rounds to the nearest whole number, halves away from zero, for a positive divisor. 768 / 72
// gives (768 + 36) / 72 = 11, and -6 / 4 gives -((6 + 2) / 4) = -2. The sign is taken out first
// because C++ division cuts towards zero.
int Round_Div(long long value, long long divisor) {
    long long half = divisor / 2;
    return (int)(value >= 0 ? (value + half) / divisor : -((-value + half) / divisor));
}

WINDOW_HANDLE Cancel_Control(WINDOW_HANDLE dialog) { return Get_Dlg_Item(dialog, IDCANCEL); }

// The handle is set after construction, so an event that comes earlier finds no record. The
// opaque-paint attribute tells Qt not to clear the widget first, which makes
// Paint_Procedure_Window responsible for the background.
class Proc_Dialog : public QDialog {
public:
    explicit Proc_Dialog(QWidget* owner) : QDialog(owner), drag(this) {
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    WINDOW_HANDLE handle = nullptr;

    void reject() override {
        // Escape: the game's procedure decides, as if its Cancel button were pressed.
        Send_To_Window(handle, WM_COMMAND, Make_WParam(IDCANCEL, BN_CLICKED), (LPARAM)Cancel_Control(handle));
    }
    // Qt's own accept would close the dialog. Here, as in reject, the key only becomes a command,
    // and the dialog stays open until the procedure calls End_Dialog.
    void accept() override { Press_Enter(); }

protected:
    bool event(QEvent* e) override {
        // The event may end the widget (a deferred delete, a close that destroys it):
        // nothing of it is read once it is gone.
        QPointer<QDialog> alive(this);
        bool handled = QDialog::event(e);
        if (!alive)
            return handled;
        // Placed again after a paint rather than inside it.
        if (!settle_queued && Window_Frame_Ready(Find_Window_Record(handle))) {
            if (e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest) {
                settle_queued = true;
                // The dialog is the timer's context object, so a pending call is dropped if the
                // dialog is deleted first.
                QTimer::singleShot(0, this, [this] {
                    settle_queued = false;
                    Settle_Window_Frame(Find_Window_Record(handle));
                });
            } else {
                Settle_Window_Frame(Find_Window_Record(handle));
            }
        }
        return handled;
    }
    void paintEvent(QPaintEvent* event) override {
        if (Window_Record* r = Find_Window_Record(handle))
            Paint_Procedure_Window(r, this, event->region());
    }
    void resizeEvent(QResizeEvent* e) override {
        Window_Record* r = Find_Window_Record(handle);
        if (!r)
            return;
        // The back store gets its new size before WM_SIZE goes out, so a procedure that draws in
        // its answer has the full area to draw on.
        Resize_Back_Store(r, size());
        Send_To_Window(handle, WM_SIZE, isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED,
                       Make_LParam(width(), height()));
        // A sizing frame dragged by the user goes through the sizing messages, as a
        // frame window's does: the dialog lays its controls out at the drag's end.
        if (e->spontaneous() && (r->style & WS_THICKFRAME))
            drag.Resized();
    }
    void moveEvent(QMoveEvent* e) override {
        QDialog::moveEvent(e);
        drag.Moved();
    }
    // Ignoring the event stops Qt from hiding the dialog. WM_CLOSE then becomes an IDCANCEL
    // command unless the procedure handles it.
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        Send_To_Window(handle, WM_CLOSE, 0, 0);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            Press_Enter();
            return;
        }
        if (e->key() == Qt::Key_Escape) {
            reject();
            return;
        }
        // A letter or digit that the focused control left alone (a button, say) is offered
        // to the procedure as WM_CHAR, so that a dialog can answer its buttons' access keys.
        bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        int key = e->key();
        // For these ranges Qt's key codes equal the ASCII capitals and digits, so the N key
        // arrives as 'N' (78) with or without Shift.
        if (plain && ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))) {
            Send_To_Window(handle, WM_CHAR, (WPARAM)key, 0);
            // The answer to WM_CHAR may have been to destroy the dialog; the base class must not
            // then be called on it.
            if (!Find_Window_Record(handle))
                return;
        }
        QDialog::keyPressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override { Send_Mouse_Message(handle, WM_MOUSEMOVE, e); }
    void mousePressEvent(QMouseEvent* e) override {
        Send_Mouse_Message(handle, e->button() == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        Send_Mouse_Message(handle, e->button() == Qt::RightButton ? WM_RBUTTONUP : WM_LBUTTONUP, e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        Send_Mouse_Message(handle, e->button() == Qt::RightButton ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK, e);
    }

private:
    User_Drag drag;
    // True from the moment a settle is queued until it runs.
    bool settle_queued = false;

    // Enter presses the focused push button, else the default one; with neither the
    // dialog gets IDOK.
    void Press_Enter() {
        Window_Record* r = Find_Window_Record(handle);
        if (!r)
            return;
        // A disabled focused button is passed over, and Enter goes on to the default one.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled()) {
            focused->click();
            return;
        }
        // Sent as a message so that the game's procedure can name the default itself. If it does
        // not, Dialog_Window_Proc looks for a default push button; an answer without DC_HASDEFID
        // in its high word leads to IDOK.
        LRESULT def = Send_To_Window(handle, DM_GETDEFID, 0, 0);
        int id = High_Word((uintptr_t)def) == DC_HASDEFID ? (int)Low_Word((uintptr_t)def) : IDOK;
        WINDOW_HANDLE button = Get_Dlg_Item(handle, id);
        // A disabled default button swallows the key. If no control has this id the command is
        // still sent, with a null control handle.
        if (Window_Record* b = Find_Window_Record(button); b && b->widget && !b->widget->isEnabled())
            return;
        Send_To_Window(handle, WM_COMMAND, Make_WParam((unsigned)id, BN_CLICKED), (LPARAM)button);
    }
};

// ---- Access keys ---------------------------------------------------------------------------
// Alt with a letter or digit in a dialog is never text for the focused control (an edit would
// take it as a character, a list as a search): it goes to the control whose caption marks that
// character with '&', as a desktop dialog does. A push button is pressed; a check box or radio
// button takes the focus and is clicked; a label or group box hands the focus to the next
// control after it that takes the keyboard. When several captions mark the key, each press
// moves the focus to the next of them after the focused control and presses nothing. A key no
// caption marks does nothing.

// The character a caption marks with '&' ("&&" is an ampersand), lower-cased; 0 for none.
char Access_Key_Of(const std::string& caption) {
    // Stopping one short keeps a final '&', which marks nothing, from being read past. In "Save &&
    // &Quit" the doubled pair is skipped as a unit and the result is 'q'.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return (char)std::tolower((unsigned char)caption[i + 1]);
    }
    return 0;
}

// The access key of a key event: Alt (with or without Shift) and a letter or digit; else 0.
char Access_Key_Pressed(const QKeyEvent* e) {
    Qt::KeyboardModifiers modifiers = e->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    // Ctrl together with Alt is refused, since Windows reports AltGr that way and it types
    // characters.
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return 0;
    int key = e->key();
    // Lower case, to compare directly with Access_Key_Of: Alt+S and Alt+Shift+S both give 's'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return (char)('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (char)('0' + (key - Qt::Key_0));
    return 0;
}

// A group box is created from the Button class, so it is recognised by its widget and not by its
// kind.
bool Is_Label(const Window_Record* c) {
    return c->kind == Window_Kind::Static || qobject_cast<QGroupBox*>(c->widget.data()) != nullptr;
}

void Press_Access_Key(WINDOW_HANDLE dialog, char key) {
    Window_Record* r = Find_Window_Record(dialog);
    if (!r)
        return;
    std::vector<Window_Record*> controls;
    for (WINDOW_HANDLE c : r->children)
        if (Window_Record* cr = Find_Window_Record(c); cr && cr->widget)
            controls.push_back(cr);
    auto usable = [](const Window_Record* c) { return c->widget->isVisible() && c->widget->isEnabled(); };
    auto names_key = [&](const Window_Record* c) {
        // A static with SS_NOPREFIX has no access key: its '&' is ordinary text. Hidden and
        // disabled controls do not take part.
        bool captioned = c->kind == Window_Kind::Button || (c->kind == Window_Kind::Static && !(c->style & SS_NOPREFIX));
        return captioned && usable(c) && Access_Key_Of(c->text) == key;
    };
    // The search starts after the control that holds the focus.
    size_t count = controls.size(), start = 0;
    QWidget* focused = QApplication::focusWidget();
    for (size_t i = 0; i < count && focused; ++i) {
        QWidget* w = controls[i]->widget;
        // The focus may sit on an inner widget of a control, so ancestors count too. start may
        // become equal to count here; the remainder below brings it back to 0.
        if (w == focused || w->isAncestorOf(focused)) {
            start = i + 1;
            break;
        }
    }
    std::vector<size_t> matches;
    // Walks once round all the controls. With five of them and the focus on index 3 the order is
    // 4, 0, 1, 2, 3, so the focused control is considered last. With no controls the loop does not
    // run, and the remainder is never taken by zero.
    for (size_t k = 0; k < count; ++k)
        if (names_key(controls[(start + k) % count]))
            matches.push_back((start + k) % count);
    if (matches.empty())
        return;
    Window_Record* named = controls[matches[0]];
    if (Is_Label(named)) {
        // Looks forward from the label in child order and does not wrap round, so the template's
        // order decides which control a label belongs to.
        for (size_t i = matches[0] + 1; i < count; ++i) {
            QWidget* w = controls[i]->widget;
            if (!Is_Label(controls[i]) && usable(controls[i]) && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::ShortcutFocusReason);
                break;
            }
        }
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(named->widget.data());
    if (!button)
        return;
    if (matches.size() > 1) {
        button->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // click() does not move the focus by itself, so a check box or radio button is given it first.
    if (button->isCheckable())
        button->setFocus(Qt::ShortcutFocusReason);
    // Comes last because the click may run a handler that ends the dialog; no record is read after
    // it.
    button->click();
}

class Access_Key_Filter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends ShortcutOverride ahead of the key press. Accepting both keeps the key from its
        // shortcut system, while acting on the press alone makes the control respond once. Objects
        // that are not widgets pass the key on untouched.
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) ||
            !watched->isWidgetType())
            return false;
        char key = Access_Key_Pressed(static_cast<QKeyEvent*>(event));
        if (!key)
            return false;
        // The class has no meta-object of its own, so qobject_cast could not tell it from other
        // dialogs.
        auto* dialog = dynamic_cast<Proc_Dialog*>(static_cast<QWidget*>(watched)->window());
        if (!dialog)
            return false;
        // Taken before the toolkit's own shortcuts see it, so that this is the one route.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            Press_Access_Key(dialog->handle, key);
        return true;
    }
};

void Install_Access_Keys() {
    // Build_Dialog calls this for each dialog, but the static's initialiser runs once, so a single
    // filter is installed. The application object must already exist.
    static Access_Key_Filter* filter = [] {
        auto* f = new Access_Key_Filter;
        qApp->installEventFilter(f);
        return f;
    }();
    (void)filter;
}

bool Is_Colour_Message(unsigned message) {
    return message >= WM_CTLCOLOREDIT - 1 && message <= WM_CTLCOLORSTATIC;
}

// The game's procedure answers non-zero for a message it has handled; on zero the defaults below
// apply.
LRESULT Dialog_Window_Proc(WINDOW_HANDLE h, unsigned message, WPARAM wparam, LPARAM lparam) {
    Window_Record* r = Find_Window_Record(h);
    if (!r)
        return 0;
    WINDOW_PROC procedure = r->dialog_procedure;
    LRESULT answer = procedure ? procedure(h, message, wparam, lparam) : 0;
    // Looked up again because the procedure may have destroyed the window, which would leave the
    // old pointer dangling.
    r = Find_Window_Record(h);
    if (!r)
        return answer;
    if (answer) {
        // For these messages the answer is itself the result, such as a brush. For others it only
        // says "handled", and the real result is what the procedure left in message_result.
        if (Is_Colour_Message(message) || message == WM_INITDIALOG)
            return answer;
        return r->message_result;
    }
    switch (message) {
    case WM_CLOSE:
        Send_To_Window(h, WM_COMMAND, Make_WParam(IDCANCEL, BN_CLICKED), (LPARAM)Cancel_Control(h));
        return 0;
    case WM_ERASEBKGND: {
        Control_Colours colours = Ask_Control_Colours(h, WM_CTLCOLORDLG);
        COLORREF fill = colours.has_brush ? colours.brush_colour : Get_System_Colour(COLOR_BTNFACE);
        BRUSH_HANDLE brush = Create_Solid_Brush(fill);
        // The fill covers the whole back store. The brush is made for this one fill and deleted
        // straight after.
        RECT all{0, 0, r->back_store.width(), r->back_store.height()};
        Fill_Rect_With_Brush((DC_HANDLE)wparam, &all, brush);
        Delete_Brush(brush);
        return 1;
    }
    case DM_GETDEFID:
        // The first default push button among the children wins. Zero lacks the DC_HASDEFID mark,
        // so Press_Enter then uses IDOK.
        for (WINDOW_HANDLE c : r->children) {
            Window_Record* cr = Find_Window_Record(c);
            if (cr && cr->kind == Window_Kind::Button && (cr->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                return Make_LParam(cr->id, (int)DC_HASDEFID);
        }
        return 0;
    case WM_INITDIALOG:
        return 0;
    }
    // Zero tells the asker that no colour was chosen; the message goes no further.
    if (Is_Colour_Message(message))
        return 0;
    return Def_Window_Proc(h, message, wparam, lparam);
}

struct Control_Class {
    const char* class_name;
    unsigned style;
};

// Gives the window class and the style bits a control starts with; Build_Dialog adds the template
// item's own bits on top. A type outside the list becomes a plain static.
Control_Class Class_Of(Dialog_Control_Type type) {
    switch (type) {
    case CONTROL_PUSH_BUTTON: return {"Button", BS_PUSHBUTTON | WS_TABSTOP};
    case CONTROL_DEFAULT_BUTTON: return {"Button", BS_DEFPUSHBUTTON | WS_TABSTOP};
    case CONTROL_CHECK_BOX: return {"Button", BS_AUTOCHECKBOX | WS_TABSTOP};
    case CONTROL_RADIO_BUTTON: return {"Button", BS_AUTORADIOBUTTON};
    case CONTROL_GROUP_BOX: return {"Button", BS_GROUPBOX};
    case CONTROL_STATIC_TEXT: return {"Static", SS_LEFT};
    case CONTROL_PICTURE: return {"Static", 0};
    case CONTROL_EDIT: return {"Edit", WS_TABSTOP | ES_AUTOHSCROLL};
    case CONTROL_LIST_BOX: return {"ListBox", LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP};
    case CONTROL_COMBO_BOX: return {"ComboBox", WS_TABSTOP};
    case CONTROL_LIST_VIEW: return {"SysListView32", LVS_REPORT | WS_TABSTOP};
    case CONTROL_PROGRESS_BAR: return {"msctls_progress32", 0};
    case CONTROL_STATUS_BAR: return {"msctls_statusbar32", 0};
    case CONTROL_UP_DOWN: return {"msctls_updown32", 0};
    case CONTROL_TRACKBAR: return {"msctls_trackbar32", WS_TABSTOP};
    case CONTROL_SCROLL_BAR: return {"ScrollBar", 0};
    }
    return {"Static", 0};
}

// Returns the handle, or null when the procedure destroyed the dialog while it was being
// initialised. The dialog itself is not shown here: its callers do that.
WINDOW_HANDLE Build_Dialog(const DIALOG_TEMPLATE* t, WINDOW_HANDLE owner, WINDOW_PROC procedure, LPARAM param,
                           bool modal) {
    Install_Access_Keys();
    Window_Record* owner_record = Find_Window_Record(owner);
    Window_Record* r = New_Window_Record(Window_Kind::Dialog, "#32770", owner);
    WINDOW_HANDLE h = r->handle;
    r->top_level = true;
    r->modal = modal;
    r->template_id = t->id;
    r->dialog_procedure = procedure;
    r->procedure = Dialog_Window_Proc;
    r->style = t->style;
    r->paints_by_procedure = true;
    r->text = t->caption ? t->caption : "";

    FONT_REQUEST request;
    int points = t->font_points > 0 ? t->font_points : 8;
    // Turns points into pixels at 96 to the inch: 8 points give 768 / 72, rounded to 11. The minus
    // sign asks for a character height, not a cell height, as in a Windows font request.
    request.height = -Round_Div((long long)points * 96, 72);
    std::snprintf(request.face, sizeof request.face, "%s", t->font_face ? t->font_face : "Arial");
    r->owned_font = Create_Font(request);
    r->font = r->owned_font;
    // These units stand in case the dialog's own font cannot be measured; otherwise they are
    // replaced below.
    long units = Get_Dialog_Base_Units();
    r->base_x = (int)Low_Word((uintptr_t)units);
    r->base_y = (int)High_Word((uintptr_t)units);
    if (r->font) {
        DC_HANDLE dc = Get_Screen_DC();
        // The screen's drawing context is saved and restored round the measuring, so the dialog's
        // font does not stay selected in it.
        Save_DC(dc);
        Select_Font(dc, r->font);
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        SIZE extent{};
        TEXT_METRICS metrics{};
        if (Get_Text_Extent(dc, letters, 52, &extent) && Get_Text_Metrics(dc, &metrics)) {
            // The average width of the 52 letters, rounded: an extent of 312 gives 312 / 26 = 12,
            // then (12 + 1) / 2 = 6. It must be known before the dialog's size and its controls'
            // places are converted.
            r->base_x = (extent.cx / 26 + 1) / 2;
            r->base_y = metrics.height;
        }
        Restore_DC(dc, -1);
    }

    QWidget* parent = owner_record ? owner_record->widget.data() : nullptr;
    auto* dialog = new Proc_Dialog(modal ? Modal_Parent(parent) : parent);
    dialog->handle = h;
    // Record and widget are tied together before the title, font and size are set, so that events
    // these cause can find the record.
    r->widget = dialog;
    Bind_Widget(dialog, h);
    dialog->setWindowTitle(Qt_Text(r->text.c_str()));
    dialog->setFont(Get_Font_QFont(r->font));
    QRect client = Dialog_Units_To_Pixels(r, 0, 0, t->cx, t->cy);
    if (t->style & WS_THICKFRAME)
        dialog->resize(client.size());
    else
        dialog->setFixedSize(client.size());
    // Qt holds back the resize event of a widget not yet shown, so the back store gets its size
    // here and is ready before WM_INITDIALOG.
    Resize_Back_Store(r, dialog->size());

    for (int i = 0; i < t->item_count; ++i) {
        const DIALOG_ITEM& item = t->items[i];
        Control_Class cls = Class_Of(item.type);
        // CONTROL_HIDDEN is a mark for this loop and is kept out of the window style. Controls are
        // created without WS_VISIBLE and shown after their font is set.
        unsigned style = cls.style | (item.style & ~CONTROL_HIDDEN) | WS_CHILD;
        // A combo box whose two low style bits are both clear names no type, and becomes a
        // drop-down list.
        if (item.type == CONTROL_COMBO_BOX && !(style & 0x3))
            style |= CBS_DROPDOWNLIST;
        if (item.type == CONTROL_PICTURE && !(item.style & SS_TYPEMASK))
            style |= SS_PICTURE_AREA;
        // A multi-line edit wraps its lines unless it asks to scroll sideways.
        if (item.type == CONTROL_EDIT && (item.style & ES_MULTILINE))
            style = (style & ~ES_AUTOHSCROLL) | (item.style & ES_AUTOHSCROLL);
        QRect place = Dialog_Units_To_Pixels(r, item.x, item.y, item.cx, item.cy);
        WINDOW_HANDLE c = Create_Window(cls.class_name, item.caption, style & ~WS_VISIBLE, place.x(), place.y(),
                                        place.width(), place.height(), h, item.id, nullptr);
        Window_Record* cr = Find_Window_Record(c);
        if (!cr)
            continue;
        Send_To_Window(c, WM_SETFONT, (WPARAM)r->font, 0);
        if (!(item.style & CONTROL_HIDDEN))
            cr->widget->show();
    }
    // A separate pass, run when all the template's controls have been created.
    for (WINDOW_HANDLE c : r->children)
        if (Window_Record* cr = Find_Window_Record(c))
            Settle_Up_Down(cr);

    Send_To_Window(h, WM_SETFONT, (WPARAM)r->font, 0);
    WINDOW_HANDLE first = nullptr;
    for (WINDOW_HANDLE c : r->children) {
        Window_Record* cr = Find_Window_Record(c);
        // isHidden is asked, not isVisible: the dialog is not on the screen yet, so no child would
        // count as visible.
        if (cr && (cr->style & WS_TABSTOP) && !(cr->style & WS_DISABLED) && cr->widget && !cr->widget->isHidden()) {
            first = c;
            break;
        }
    }
    // A non-zero answer asks for the focus to go to the first usable tab stop. Zero means the
    // procedure has placed the focus itself, and it is left alone.
    LRESULT focus = Send_To_Window(h, WM_INITDIALOG, (WPARAM)first, param);
    if (!Find_Window_Record(h))
        return nullptr;
    if (focus && first)
        Set_Focus(first);
    return h;
}
}  // namespace

// A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
// height. With a base of 6 by 13, a button of 50 by 14 units becomes 75 by 23 pixels. A null
// dialog or a base of zero uses that same 6 by 13.
QRect Dialog_Units_To_Pixels(const Window_Record* dialog, int x, int y, int cx, int cy) {
    int bx = dialog && dialog->base_x ? dialog->base_x : 6;
    int by = dialog && dialog->base_y ? dialog->base_y : 13;
    int left = Round_Div((long long)x * bx, 4);
    int top = Round_Div((long long)y * by, 8);
    int width = Round_Div((long long)cx * bx, 4);
    int height = Round_Div((long long)cy * by, 8);
    return QRect(left, top, width, height);
}

LRESULT Dialog_Box_Param(const DIALOG_TEMPLATE* dialog_template, WINDOW_HANDLE owner, WINDOW_PROC procedure,
                         LPARAM param) {
    if (!dialog_template)
        return -1;
    Window_Record* owner_record = Find_Window_Record(owner);
    // A count and not a flag, so that with nested dialogs the owner is released by the last one to
    // close. The owner is looked up again at the end, since it may be gone by then.
    if (owner_record)
        ++owner_record->modal_disable_count;
    // Made before the dialog is built, while the focus is still where it was.
    Modal_Focus_Return focus_return(Modal_Parent(owner_record ? owner_record->widget.data() : nullptr));
    WINDOW_HANDLE h = Build_Dialog(dialog_template, owner, procedure, param, true);
    Window_Record* r = Find_Window_Record(h);
    LRESULT result = -1;
    if (r) {
        auto* dialog = static_cast<QDialog*>(r->widget.data());
        dialog->setWindowModality(owner_record ? Qt::WindowModal : Qt::ApplicationModal);
        if (!r->dialog_ended && Is_Responder_Active())
            Responder_Dialog_Opening(h, dialog_template->id);
        // The dialog may have been ended or destroyed while the responder was told of it, so the
        // record is fetched again. One ended during WM_INITDIALOG skips the loop too, but its
        // result is still returned below.
        r = Find_Window_Record(h);
        if (r && !r->dialog_ended) {
            Enter_Modal_Loop();
            // Listed together with the raised depth; Stop_Counting_Loop undoes both.
            running_dialogs.push_back(h);
            focus_return.Take_Keyboard(dialog);
            // Returns once End_Dialog has called done. exec's own return value is ignored, because
            // the result is kept in the record.
            dialog->exec();
            Stop_Counting_Loop(h);
        }
        r = Find_Window_Record(h);
        // A dialog destroyed inside its loop has no record left and gives 0, while one that could
        // not be built gives -1.
        result = r ? r->dialog_result : 0;
        if (r)
            Destroy_Window(h);
    }
    if (Window_Record* o = Find_Window_Record(owner))
        --o->modal_disable_count;
    return result;
}

// Returns at once, and the game's usual message handling serves the dialog. It is shown here only
// if the template has WS_VISIBLE; otherwise the caller shows it.
WINDOW_HANDLE Create_Dialog_Param(const DIALOG_TEMPLATE* dialog_template, WINDOW_HANDLE owner,
                                  WINDOW_PROC procedure, LPARAM param) {
    if (!dialog_template)
        return nullptr;
    WINDOW_HANDLE h = Build_Dialog(dialog_template, owner, procedure, param, false);
    if (h && (dialog_template->style & WS_VISIBLE))
        Show_Window(h, SW_SHOW);
    return h;
}

// Ends the dialog but does not destroy it, so the procedure may go on using its controls until it
// returns. A modal dialog is destroyed by Dialog_Box_Param; a modeless one is just hidden and
// keeps its record.
bool End_Dialog(WINDOW_HANDLE dialog, LRESULT result) {
    Window_Record* r = Find_Window_Record(dialog);
    if (!r || r->kind != Window_Kind::Dialog)
        return false;
    r->dialog_ended = true;
    // Kept in the record because an LRESULT can be wider than the int that done accepts.
    r->dialog_result = result;
    Stop_Counting_Loop(dialog);
    if (auto* d = static_cast<QDialog*>(r->widget.data())) {
        if (r->modal)
            d->done(0);
        else
            d->hide();
    }
    return true;
}

int Get_Dialog_Template_Id(WINDOW_HANDLE dialog) {
    Window_Record* r = Find_Window_Record(dialog);
    return r && r->kind == Window_Kind::Dialog ? r->template_id : 0;
}

int Get_Modal_Depth() { return modal_depth; }
// A plain count for a loop that has no entry in running_dialogs. Such a loop must call
// Leave_Modal_Loop itself, whereas Stop_Counting_Loop lowers the depth for a dialog.
void Enter_Modal_Loop() { ++modal_depth; }
void Leave_Modal_Loop() { --modal_depth; }

WINDOW_HANDLE Get_Dlg_Item(WINDOW_HANDLE dialog, int id) {
    Window_Record* c = Find_Child_By_Id(Find_Window_Record(dialog), id);
    return c ? c->handle : nullptr;
}

// Zero may be the control's answer or mean that there is no such control.
LRESULT Send_Dlg_Item_Message(WINDOW_HANDLE dialog, int id, unsigned message, WPARAM wparam, LPARAM lparam) {
    WINDOW_HANDLE c = Get_Dlg_Item(dialog, id);
    return c ? Send_Message(c, message, wparam, lparam) : 0;
}

bool Set_Dlg_Item_Text(WINDOW_HANDLE dialog, int id, const char* text) {
    WINDOW_HANDLE c = Get_Dlg_Item(dialog, id);
    return c && Set_Window_Text(c, text);
}

int Get_Dlg_Item_Text(WINDOW_HANDLE dialog, int id, char* buffer, int size) {
    // Emptied first, so a caller that ignores the return value reads an empty string when the
    // control is missing.
    if (buffer && size > 0)
        buffer[0] = 0;
    WINDOW_HANDLE c = Get_Dlg_Item(dialog, id);
    return c ? Get_Window_Text(c, buffer, size) : 0;
}

bool Set_Dlg_Item_Int(WINDOW_HANDLE dialog, int id, int value, bool is_signed) {
    // Room enough for the longest value, "-2147483648" with its terminator. Unsigned, -1 is
    // written as "4294967295".
    char text[24];
    if (is_signed)
        std::snprintf(text, sizeof text, "%d", value);
    else
        std::snprintf(text, sizeof text, "%u", (unsigned)value);
    return Set_Dlg_Item_Text(dialog, id, text);
}

// Accepts a decimal number with spaces round it and nothing else: " 12 " gives 12, while "12a" and
// an empty text give 0 with ok false. Since 0 is also a valid number, ok is what tells the two
// apart.
int Get_Dlg_Item_Int(WINDOW_HANDLE dialog, int id, bool* ok, bool is_signed) {
    char text[64];
    if (ok)
        *ok = false;
    if (!Get_Dlg_Item(dialog, id))
        return 0;
    Get_Dlg_Item_Text(dialog, id, text, sizeof text);
    const char* p = text;
    while (*p == ' ')
        ++p;
    if (!is_signed && *p == '-')
        return 0;
    char* end = nullptr;
    // Parsed as long long so that the whole unsigned range fits. "4294967295" is returned as -1,
    // the same 32 bits, and the caller converts it back to unsigned.
    long long value = std::strtoll(p, &end, 10);
    if (end == p)
        return 0;
    while (*end == ' ')
        ++end;
    if (*end)
        return 0;
    if (ok)
        *ok = true;
    return (int)value;
}

bool Check_Dlg_Button(WINDOW_HANDLE dialog, int id, int state) {
    WINDOW_HANDLE c = Get_Dlg_Item(dialog, id);
    if (!c)
        return false;
    Send_Message(c, BM_SETCHECK, (WPARAM)state, 0);
    return true;
}

int Is_Dlg_Button_Checked(WINDOW_HANDLE dialog, int id) {
    return (int)Send_Dlg_Item_Message(dialog, id, BM_GETCHECK, 0, 0);
}

// Walks every id from first to last, so the group's ids must follow one another. Ids without a
// control are passed over, and a check outside the range clears the whole group.
bool Check_Radio_Button(WINDOW_HANDLE dialog, int first, int last, int check) {
    for (int id = first; id <= last; ++id)
        Check_Dlg_Button(dialog, id, id == check ? BST_CHECKED : BST_UNCHECKED);
    return true;
}

bool Map_Dialog_Rect(WINDOW_HANDLE dialog, RECT* rect) {
    Window_Record* r = Find_Window_Record(dialog);
    if (!r || r->kind != Window_Kind::Dialog || !rect)
        return false;
    QRect q = Dialog_Units_To_Pixels(r, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    // The far corner is converted from its own coordinates, not from left plus width, so
    // rectangles that share an edge still share it in pixels. With a base width of 6, units 1 to 2
    // give pixels 2 to 3; the rounded width of 2 added to 2 would give 4.
    QRect corner = Dialog_Units_To_Pixels(r, rect->right, rect->bottom, 0, 0);
    *rect = RECT{q.left(), q.top(), corner.left(), corner.top()};
    return true;
}

long Get_Dialog_Base_Units() {
    // Measured on the first call and kept for the run. The width is in the low word and the height
    // in the high one, as Build_Dialog takes them apart; 6 and 13 stand if the measuring fails.
    static long units = [] {
        FONT_REQUEST request;
        request.height = -11;
        std::snprintf(request.face, sizeof request.face, "%s", "Arial");
        FONT_HANDLE font = Create_Font(request);
        DC_HANDLE dc = Get_Screen_DC();
        Save_DC(dc);
        Select_Font(dc, font);
        SIZE extent{};
        TEXT_METRICS metrics{};
        int x = 6, y = 13;
        if (Get_Text_Extent(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &extent) &&
            Get_Text_Metrics(dc, &metrics)) {
            x = (extent.cx / 26 + 1) / 2;
            y = metrics.height;
        }
        // Restoring takes the font out of the drawing context, so it can be deleted on the next
        // line.
        Restore_DC(dc, -1);
        Delete_Font(font);
        return (long)Make_LParam(x, y);
    }();
    return units;
}
