// Buttons: push buttons, check boxes, radio buttons and group boxes, by the style's
// button type. A click is BN_CLICKED to the parent; checking from code notifies no one.
// Check boxes, radio buttons and group boxes take their colours from WM_CTLCOLORSTATIC.
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QStylePainter>
#include <algorithm>

#include "platform/window/window_record.h"

namespace {
// The type is a number in the low style bits, not a set of flags, so callers compare it with ==.
unsigned Button_Type(const Window_Record* r) { return r->style & BS_TYPEMASK; }

bool Is_Check_Type(unsigned type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}
bool Is_Radio_Type(unsigned type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

// Radio buttons group from the nearest WS_GROUP control before them to the next one.
void Clear_Radio_Group(Window_Record* r) {
    // Siblings are reached through the parent's child list, so a button without a parent record
    // has no group to clear.
    Window_Record* parent = Find_Window_Record(r->parent);
    if (!parent)
        return;
    const auto& list = parent->children;
    auto here = std::find(list.begin(), list.end(), r->handle);
    if (here == list.end())
        return;
    auto first = here;
    // The walk starts at the button itself, so one that carries WS_GROUP begins its own group.
    // With children A (WS_GROUP), B, C, D (WS_GROUP) and C clicked, it goes back to A; the loop
    // below then clears A and B, skips C and stops at D.
    while (first != list.begin()) {
        Window_Record* c = Find_Window_Record(*first);
        if (c && (c->style & WS_GROUP))
            break;
        --first;
    }
    for (auto it = first; it != list.end(); ++it) {
        Window_Record* c = Find_Window_Record(*it);
        if (!c)
            continue;
        // The first control usually carries WS_GROUP itself, so the flag ends the group only on a
        // later one.
        if (it != first && (c->style & WS_GROUP))
            break;
        // The button itself is skipped, so it never flickers off; the caller checks it. setChecked
        // does not emit clicked, so the parent hears nothing about the buttons cleared here.
        if (c != r && c->kind == Window_Kind::Button && Is_Radio_Type(Button_Type(c)))
            if (auto* radio = qobject_cast<QAbstractButton*>(c->widget.data()))
                radio->setChecked(false);
    }
}

// A check box or radio button over the colours its dialog asks for (WM_CTLCOLORSTATIC): the
// background filled, then the control drawn with the asked text colour.
void Paint_Button_Control(QWidget* w, WINDOW_HANDLE handle, QStyleOptionButton& option,
                          QStyle::ControlElement element) {
    Control_Colours colours = Ask_Control_Colours(handle, WM_CTLCOLORSTATIC);
    QPainter p(w);
    // Without a brush from the parent, the widget's own window colour is the background.
    p.fillRect(w->rect(), colours.has_brush ? Qt_Colour(colours.brush_colour) : w->palette().color(QPalette::Window));
    if (colours.text_set)
        option.palette.setColor(QPalette::WindowText, Qt_Colour(colours.text_colour));
    // The text colour was set on the option, not on the widget, so it lasts for this one paint.
    w->style()->drawControl(element, &option, &p, w);
}

// Keeps the window handle rather than the record, and looks the record up at each click, so a
// record that has gone is found missing instead of being used.
class Check_Box : public QCheckBox {
public:
    Check_Box(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}
    WINDOW_HANDLE handle = nullptr;

protected:
    // Qt calls this during a click, before it emits clicked. BS_CHECKBOX and BS_3STATE stay as
    // they are, and their parent changes them with BM_SETCHECK. The style is read afresh each
    // time, so a BM_SETSTYLE counts from the next click.
    void nextCheckState() override {
        Window_Record* r = Find_Window_Record(handle);
        unsigned type = r ? Button_Type(r) : BS_AUTOCHECKBOX;
        if (type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE)
            QCheckBox::nextCheckState();
    }
    void paintEvent(QPaintEvent*) override {
        QStyleOptionButton option;
        initStyleOption(&option);
        Paint_Button_Control(this, handle, option, QStyle::CE_CheckBox);
    }
};

class Radio_Button : public QRadioButton {
public:
    // Qt's own exclusivity would cover all sibling radio buttons, whatever their WS_GROUP, and
    // would refuse to uncheck the checked one, which Clear_Radio_Group has to do.
    Radio_Button(const QString& text, QWidget* parent) : QRadioButton(text, parent) { setAutoExclusive(false); }
    WINDOW_HANDLE handle = nullptr;

protected:
    void nextCheckState() override {
        Window_Record* r = Find_Window_Record(handle);
        // A plain BS_RADIOBUTTON does not change on a click; its parent sets it with BM_SETCHECK.
        if (!r || Button_Type(r) != BS_AUTORADIOBUTTON)
            return;
        Clear_Radio_Group(r);
        setChecked(true);
    }
    void paintEvent(QPaintEvent*) override {
        QStyleOptionButton option;
        initStyleOption(&option);
        Paint_Button_Control(this, handle, option, QStyle::CE_RadioButton);
    }
};

// A group box is a frame with a title; what lies inside belongs to the dialog, so only
// the title takes the text colour and nothing is filled.
class Group_Box : public QGroupBox {
public:
    Group_Box(const QString& text, QWidget* parent) : QGroupBox(text, parent) {
        // The frame's rectangle covers the controls it surrounds, which are its siblings, so mouse
        // events must pass through it to them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    WINDOW_HANDLE handle = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        Control_Colours colours = Ask_Control_Colours(handle, WM_CTLCOLORSTATIC);
        QStylePainter p(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        if (colours.text_set) {
            // The colour goes to both places from which a style may take the title's colour.
            option.textColor = Qt_Colour(colours.text_colour);
            option.palette.setColor(QPalette::WindowText, option.textColor);
        }
        p.drawComplexControl(QStyle::CC_GroupBox, option);
    }
};

// Null for a group box, because QGroupBox is not a QAbstractButton; callers must test the result.
QAbstractButton* As_Button(Window_Record* r) { return qobject_cast<QAbstractButton*>(r->widget.data()); }
}  // namespace

QWidget* Create_Button_Widget(Window_Record* r, QWidget* parent, const QString& title) {
    unsigned type = Button_Type(r);
    WINDOW_HANDLE h = r->handle;
    // A group box returns early: it has no clicked signal to connect and takes no focus policy
    // here.
    if (type == BS_GROUPBOX) {
        auto* box = new Group_Box(title, parent);
        box->handle = h;
        return box;
    }
    QAbstractButton* button;
    if (Is_Check_Type(type)) {
        auto* box = new Check_Box(title, parent);
        box->handle = h;
        // BM_GETCHECK and BM_SETCHECK use the third state only where this flag is set.
        box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        button = box;
    } else if (Is_Radio_Type(type)) {
        auto* radio = new Radio_Button(title, parent);
        radio->handle = h;
        button = radio;
    } else {
        auto* push = new QPushButton(title, parent);
        // In a QDialog, Qt would let the focused push button become the default; here the style
        // alone decides.
        push->setAutoDefault(false);
        push->setDefault(type == BS_DEFPUSHBUTTON);
        button = push;
    }
    // ClickFocus takes the control out of the Tab order. Radio buttons are exempt, since usually
    // one member of a group carries WS_TABSTOP for all.
    if (!(r->style & WS_TABSTOP) && !Is_Radio_Type(type))
        button->setFocusPolicy(Qt::ClickFocus);
    // clicked comes after nextCheckState, so a parent that asks BM_GETCHECK in its handler gets
    // the new state.
    QObject::connect(button, &QAbstractButton::clicked, [h] { Notify_Parent_Command(h, BN_CLICKED); });
    return button;
}

LRESULT Button_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled) {
    *handled = true;
    QAbstractButton* button = As_Button(r);
    auto* group = qobject_cast<QGroupBox*>(r->widget.data());
    switch (message) {
    case BM_GETCHECK: {
        auto* box = qobject_cast<QCheckBox*>(button);
        if (box && box->isTristate())
            return box->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                   : box->isChecked()                       ? BST_CHECKED : BST_UNCHECKED;
        return button && button->isCheckable() && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    }
    case BM_SETCHECK: {
        if (!button || !button->isCheckable())
            return 0;
        // Any value but BST_CHECKED that reaches the last branch unchecks the button. Checking a
        // radio button here leaves the rest of its group alone.
        if (auto* box = qobject_cast<QCheckBox*>(button); box && box->isTristate() && wparam == BST_INDETERMINATE)
            box->setCheckState(Qt::PartiallyChecked);
        else
            button->setChecked(wparam == BST_CHECKED);
        return 0;
    }
    case BM_GETSTATE:
        return button && button->isDown() ? 0x4 : 0;
    case BM_CLICK:
        // click() takes the same path as the mouse, with nextCheckState and then BN_CLICKED; a
        // disabled button ignores it.
        if (button && button->isEnabled())
            button->click();
        return 0;
    case BM_SETSTYLE: {
        // Only the low 16 bits are replaced, so WS_GROUP, WS_TABSTOP and the other window bits
        // survive: 0x50010000 with wparam 1 becomes 0x50010001.
        r->style = (r->style & ~0xFFFFu) | (unsigned)(wparam & 0xFFFF);
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setDefault((r->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        return 0;
    }
    case WM_SETTEXT:
        // The record keeps the bytes as given and the widget shows a converted copy. WM_GETTEXT
        // and WM_GETTEXTLENGTH answer from the bytes, so the length counts bytes, not characters.
        r->text = lparam ? (const char*)lparam : "";
        if (button)
            button->setText(Qt_Text(r->text.c_str()));
        if (group)
            group->setTitle(Qt_Text(r->text.c_str()));
        return 1;
    case WM_GETTEXT:
        return Copy_Text_Out(r->text, (char*)lparam, (int)wparam);
    case WM_GETTEXTLENGTH:
        return (LRESULT)r->text.size();
    }
    *handled = false;
    return 0;
}
