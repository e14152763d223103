// Static text, pictures and edits. A static paints the colour its dialog answers to
// WM_CTLCOLORSTATIC behind its text; a picture is a place the dialog draws on and paints
// nothing itself (an owner-drawn one asks its parent with WM_DRAWITEM); an edit notifies
// EN_CHANGE whenever its text changes, from the user or from code.
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTextBlock>
#include <algorithm>
#include <cstdlib>
#include <qdrawutil.h>

#include "platform/window/window_record.h"

namespace {
// Builds the Qt widgets for static text, pictures and edits, and answers the text, selection and
// limit messages sent to them. Create_Text_Control_Widget picks the widget from the record's kind
// and style and gives it the window handle; from then on the widget asks for colours and notifies
// its parent through that handle. Text_Control_Message splits on the kind: a static or picture
// keeps its text in the record, while an edit's text lives in its widget and is read back from
// there. Text crosses between the game's bytes and Qt strings on the way, and multi-line edits
// also swap their line ends.
bool Is_Picture_Style(unsigned style) {
    unsigned type = style & SS_TYPEMASK;
    return type == SS_OWNERDRAW || (type >= 0x4 && type <= 0x9) || type == SS_ETCHEDFRAME || type == 0x0E ||
           type == SS_PICTURE_AREA;
}

// Replaces QLabel's painting but keeps its text storage. The colours are asked for at each paint,
// so a parent that answers differently later needs only a repaint to show it.
class Static_Label : public QLabel {
public:
    Static_Label(const QString& text, QWidget* parent) : QLabel(text, parent) {}
    WINDOW_HANDLE handle = nullptr;
    unsigned style = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        Control_Colours colours = Ask_Control_Colours(handle, WM_CTLCOLORSTATIC);
        QPainter p(this);
        // The whole rectangle is filled before any text is drawn, so a shorter new text leaves
        // nothing of the old one behind. Without a brush the palette's window colour is used.
        p.fillRect(rect(), colours.has_brush ? Qt_Colour(colours.brush_colour)
                                             : palette().color(QPalette::Window));
        QPalette pal = palette();
        if (colours.text_set)
            pal.setColor(QPalette::WindowText, Qt_Colour(colours.text_colour));
        int flags = Qt::AlignTop;
        unsigned type = style & SS_TYPEMASK;
        if (type == SS_CENTER)
            flags |= Qt::AlignHCenter;
        else if (type == SS_RIGHT)
            flags |= Qt::AlignRight;
        else
            flags |= Qt::AlignLeft;
        // Text wraps at the label's width unless the type is one of these two, which keep each
        // line unbroken.
        if (type != SS_LEFTNOWORDWRAP && type != 0xB)
            flags |= Qt::TextWordWrap;
        // The top bit is removed before the centre bit goes in, since both are vertical alignments
        // and must not be set together. The horizontal choice made above stays.
        if (style & SS_CENTERIMAGE)
            flags = (flags & ~Qt::AlignTop) | Qt::AlignVCenter;
        flags |= (style & SS_NOPREFIX) ? Qt::TextHideMnemonic : Qt::TextShowMnemonic;
        QRect area = rect();
        if (style & SS_SUNKEN) {
            qDrawShadePanel(&p, area, pal, true, 1);
            // Keeps the text off the one-pixel panel, with a further pixel of air at each side: a
            // label 100 wide and 20 high leaves an area of 96 by 18 for its text.
            area.adjust(2, 1, -2, -1);
        }
        style_painter_text(p, area, flags, pal);
    }
    // Reached only with SS_NOTIFY: without it Create_Text_Control_Widget makes the label
    // transparent to the mouse.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            Notify_Parent_Command(handle, STN_CLICKED);
    }
    // Qt delivers the second press of a double click here and not to mousePressEvent, so the
    // parent hears STN_CLICKED for the first press and STN_DBLCLK for the second.
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            Notify_Parent_Command(handle, STN_DBLCLK);
    }

private:
    // The text is drawn in the WindowText role, which is why paintEvent puts the parent's text
    // colour into that role of its palette copy.
    void style_painter_text(QPainter& p, const QRect& area, int flags, const QPalette& pal) {
        QWidget::style()->drawItemText(&p, area, flags, pal, isEnabled(), text(), QPalette::WindowText);
    }
};

// Stands for the picture styles. Types not named in paintEvent draw nothing, so what the parent
// painted beneath stays visible.
class Picture_Area : public QWidget {
public:
    explicit Picture_Area(QWidget* parent) : QWidget(parent) {}
    WINDOW_HANDLE handle = nullptr;
    unsigned style = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        unsigned type = style & SS_TYPEMASK;
        QPainter p(this);
        if (type == SS_OWNERDRAW) {
            Draw_Owner_Item(Find_Window_Record(handle), p, rect(), ODT_STATIC, 0, 0, 0);
        } else if (type == SS_BLACKFRAME) {
            p.setPen(Qt::black);
            // A one-pixel outline drawn by drawRect reaches one pixel past the given width and
            // height. In an area 10 wide the reduced rectangle puts the right edge on column 9;
            // without it the edge would fall on column 10 and be clipped.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        } else if (type == SS_ETCHEDFRAME) {
            qDrawShadeRect(&p, rect(), palette(), true, 1);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            Notify_Parent_Command(handle, STN_CLICKED);
    }
};

// Adds focus notices and colour handling to either Qt edit class. It has no meta-object of its
// own, so the rest of the code finds these widgets by casting to QLineEdit or QPlainTextEdit.
template <class Base>
class Edit_Focus : public Base {
public:
    using Base::Base;
    WINDOW_HANDLE handle = nullptr;

protected:
    // The base class goes first, so that the widget has finished its own focus change when the
    // parent's handler runs and perhaps calls back into it.
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        Notify_Parent_Command(handle, EN_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* e) override {
        Base::focusOutEvent(e);
        Notify_Parent_Command(handle, EN_KILLFOCUS);
    }
    void paintEvent(QPaintEvent* e) override {
        // Read-only and disabled edits ask like statics; "none" keeps the system's white for
        // a read-only edit and the face colour for a disabled one, whose text is always grey.
        if (this->isReadOnly() || !this->isEnabled()) {
            bool disabled = !this->isEnabled();
            // Defaults come from the style's palette and not the widget's own, because an earlier
            // paint may already have overwritten the widget's base and text colours below.
            const QPalette& standard = this->style()->standardPalette();
            Control_Colours colours = Ask_Control_Colours(handle, WM_CTLCOLORSTATIC);
            QColor base = colours.has_brush ? Qt_Colour(colours.brush_colour)
                                            : standard.color(disabled ? QPalette::Button : QPalette::Base);
            QColor text = disabled             ? standard.color(QPalette::Disabled, QPalette::Text)
                          : colours.text_set ? Qt_Colour(colours.text_colour)
                                             : standard.color(QPalette::Text);
            QPalette pal = this->palette();
            // Setting a palette asks for another repaint. Doing it without this comparison would
            // make each paint cause the next; with it the colours settle after one change.
            if (pal.color(QPalette::Base) != base || pal.color(QPalette::Text) != text) {
                pal.setColor(QPalette::Base, base);
                pal.setColor(QPalette::Text, text);
                this->setPalette(pal);
            }
        }
        Base::paintEvent(e);
    }
};
using Line_Edit = Edit_Focus<QLineEdit>;
using Multi_Line_Edit = Edit_Focus<QPlainTextEdit>;

// Gives null when the widget is gone or is of another class, so callers can use it as the test for
// a single-line edit. The record itself must not be null.
QLineEdit* Line_Of(Window_Record* r) { return qobject_cast<QLineEdit*>(r->widget.data()); }
QPlainTextEdit* Multi_Of(Window_Record* r) { return qobject_cast<QPlainTextEdit*>(r->widget.data()); }

// Multi-line edits hold lines ended by "\r\n" as the game reads and writes them.
QString Edit_Text_From_Game(const char* text, bool multi_line) {
    QString s = Qt_Text(text);
    // Qt's editor counts a line break as one character, so "a\r\nb" goes in as three characters.
    // Text for a single-line edit is passed on with its line ends as they are.
    if (multi_line)
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// Reads the widget and not the record, since typing changes the widget alone. The result has the
// game's line ends: a two-line "a\nb" comes back as "a\r\nb", four bytes long.
std::string Edit_Text(Window_Record* r) {
    if (QLineEdit* line = Line_Of(r))
        return Game_Text(line->text());
    if (QPlainTextEdit* multi = Multi_Of(r)) {
        QString s = multi->toPlainText();
        s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        return Game_Text(s);
    }
    // Used when the record has neither kind of edit widget, for example once the widget has been
    // destroyed.
    return r->text;
}

// Setting the text always tells the parent, even when the text stays the same (the
// multi-line editor tells on every setting by itself).
void Set_Edit_Text(Window_Record* r, const char* text) {
    // Must be compared before the text is set. QLineEdit signals textChanged only for a real
    // change, so setting "5" over "5" needs the notice sent by hand, while "6" over "5" is
    // reported by the signal; the parent hears once either way.
    bool same = Edit_Text(r) == (text ? text : "");
    if (QLineEdit* line = Line_Of(r)) {
        line->setText(Edit_Text_From_Game(text, false));
        if (same)
            Notify_Parent_Command(r->handle, EN_CHANGE);
    } else if (QPlainTextEdit* multi = Multi_Of(r)) {
        multi->setPlainText(Edit_Text_From_Game(text, true));
    }
}

// Each signal is connected after the initial text is in place, so creating the edit sends no
// EN_CHANGE to a parent that may still be building its controls.
QWidget* Create_Edit(Window_Record* r, QWidget* parent, const QString& title) {
    WINDOW_HANDLE h = r->handle;
    bool read_only = r->style & ES_READONLY;
    if (r->style & ES_MULTILINE) {
        auto* edit = new Multi_Line_Edit(parent);
        edit->handle = h;
        edit->setPlainText(QString(title).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        edit->setReadOnly(read_only);
        if (!(r->style & WS_VSCROLL))
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode((r->style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        // The lambda holds the handle and not the record pointer, so a notice looks the window up
        // afresh.
        QObject::connect(edit, &QPlainTextEdit::textChanged, [h] { Notify_Parent_Command(h, EN_CHANGE); });
        return edit;
    }
    auto* edit = new Line_Edit(title, parent);
    edit->handle = h;
    edit->setReadOnly(read_only);
    if (r->style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    // The pattern also accepts an empty edit. It restrains what the user types; text set from code
    // does not pass through the validator. The edit is the validator's parent and so deletes it.
    if (r->style & ES_NUMBER)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    if (r->style & ES_CENTER)
        edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    else if (r->style & ES_RIGHT)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The setText call below signals textChanged again before it returns. Typing "aB" sets "AB",
    // the nested call finds nothing to raise and notifies, and the outer call returns without a
    // second notice.
    bool upper = r->style & ES_UPPERCASE;
    QObject::connect(edit, &QLineEdit::textChanged, [h, edit, upper](const QString& text) {
        if (upper && text != text.toUpper()) {
            edit->setText(text.toUpper());
            return;
        }
        Notify_Parent_Command(h, EN_CHANGE);
    });
    return edit;
}
}  // namespace

// The caller gets a new widget, owned by its Qt parent when there is one. This function does not
// store it in the record, so binding the two is left to the caller.
QWidget* Create_Text_Control_Widget(Window_Record* r, QWidget* parent, const QString& title) {
    if (r->kind == Window_Kind::Edit)
        return Create_Edit(r, parent, title);
    if (r->kind == Window_Kind::Picture || Is_Picture_Style(r->style)) {
        // A static created with a picture style changes its kind here, so that later tests of the
        // kind see a picture.
        r->kind = Window_Kind::Picture;
        auto* area = new Picture_Area(parent);
        area->handle = r->handle;
        area->style = r->style;
        // Without SS_NOTIFY the mouse passes through to the widget underneath, so a dialog still
        // gets the clicks made over its picture.
        if (!(r->style & SS_NOTIFY))
            area->setAttribute(Qt::WA_TransparentForMouseEvents);
        return area;
    }
    auto* label = new Static_Label(title, parent);
    label->handle = r->handle;
    label->style = r->style;
    if (!(r->style & SS_NOTIFY))
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// handled starts as true and is cleared only where a switch falls through; a new case must
// therefore return from inside the switch. A false result leaves the message to the caller.
LRESULT Text_Control_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled) {
    *handled = true;
    if (r->kind != Window_Kind::Edit) {
        switch (message) {
        case WM_SETTEXT:
            // The record holds the text for statics and pictures alike, so WM_GETTEXT works for a
            // picture too. A null pointer sets an empty text.
            r->text = lparam ? (const char*)lparam : "";
            if (auto* label = qobject_cast<QLabel*>(r->widget.data()))
                label->setText(Qt_Text(r->text.c_str()));
            else if (r->widget)
                r->widget->update();
            return 1;
        case WM_GETTEXT:
            return Copy_Text_Out(r->text, (char*)lparam, (int)wparam);
        // Counts bytes in the game's encoding, without a terminator. For an edit the same message
        // counts a line break as two, because Edit_Text has put "\r\n" back.
        case WM_GETTEXTLENGTH:
            return (LRESULT)r->text.size();
        }
        *handled = false;
        return 0;
    }
    QLineEdit* line = Line_Of(r);
    QPlainTextEdit* multi = Multi_Of(r);
    switch (message) {
    case WM_SETTEXT:
        Set_Edit_Text(r, lparam ? (const char*)lparam : "");
        return 1;
    case WM_GETTEXT:
        return Copy_Text_Out(Edit_Text(r), (char*)lparam, (int)wparam);
    case WM_GETTEXTLENGTH:
        return (LRESULT)Edit_Text(r).size();
    case EM_LIMITTEXT:
        // Zero lifts a smaller limit by going back to 32767, the length a QLineEdit allows by
        // default.
        if (line)
            line->setMaxLength(wparam ? (int)wparam : 32767);
        return 0;
    case EM_SETREADONLY:
        if (line)
            line->setReadOnly(wparam != 0);
        if (multi)
            multi->setReadOnly(wparam != 0);
        // The style bit follows the widget, so code that reads the style sees the present state
        // and not the one at creation.
        r->style = wparam ? (r->style | ES_READONLY) : (r->style & ~ES_READONLY);
        return 1;
    case EM_SETSEL: {
        // A game passing -1 as wparam arrives here as a huge unsigned value; the casts bring it
        // back to -1, which removes the selection. A negative end means the end of the text: in a
        // text of 5, start 0 and end -1 select all five characters.
        int start = (int)(intptr_t)wparam;
        int end = (int)lparam;
        if (line) {
            int length = (int)line->text().size();
            if (start < 0) {
                line->deselect();
                return 0;
            }
            if (end < 0 || end > length)
                end = length;
            start = std::min(start, length);
            // setSelection wants a start and a length, so a reversed pair is put in order: 4 and 1
            // become start 1, length 3.
            line->setSelection(std::min(start, end), std::abs(end - start));
        } else if (multi) {
            QTextCursor cursor = multi->textCursor();
            int length = (int)multi->toPlainText().size();
            if (start < 0) {
                cursor.clearSelection();
            } else {
                if (end < 0 || end > length)
                    end = length;
                cursor.setPosition(std::min(start, length));
                // The first position sets the anchor and this one moves the caret. Both are
                // clamped first, because QTextCursor refuses a position outside the document.
                cursor.setPosition(end, QTextCursor::KeepAnchor);
            }
            // textCursor gave a copy, so nothing shows in the editor until it is handed back.
            multi->setTextCursor(cursor);
        }
        return 0;
    }
    case EM_GETSEL: {
        int start = 0, end = 0;
        if (line) {
            // selectionStart is -1 when nothing is selected, so the caret stands for both ends of
            // an empty selection.
            start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
            end = line->hasSelectedText() ? start + (int)line->selectedText().size() : start;
        } else if (multi) {
            start = multi->textCursor().selectionStart();
            end = multi->textCursor().selectionEnd();
        }
        // Either pointer may be null; the pair is also packed into the return value.
        if (wparam)
            *(uint32_t*)wparam = (uint32_t)start;
        if (lparam)
            *(uint32_t*)lparam = (uint32_t)end;
        return Make_LParam(start, end);
    }
    // Inserting replaces the selected text, or adds at the caret when nothing is selected. The
    // parent learns of it through the widget's own textChanged signal.
    case EM_REPLACESEL: {
        QString text = Edit_Text_From_Game(lparam ? (const char*)lparam : "", multi != nullptr);
        if (line)
            line->insert(text);
        else if (multi)
            multi->insertPlainText(text);
        return 0;
    }
    case EM_GETLINECOUNT:
        // An empty document still has one block, so the count does not fall below 1.
        return multi ? multi->document()->blockCount() : 1;
    }
    *handled = false;
    return 0;
}

bool Edit_Text_Fits_Game_Text(WINDOW_HANDLE edit) {
    Window_Record* r = Find_Window_Record(edit);
    if (!r)
        return true;
    QString text;
    if (QLineEdit* line = Line_Of(r))
        text = line->text();
    else if (QPlainTextEdit* multi = Multi_Of(r))
        text = multi->toPlainText();
    else
        return true;
    // Converts to the game's encoding and back; a character that encoding cannot hold returns as
    // something else and the comparison fails. Both sides use Qt's line ends, so no "\r\n" step is
    // needed. A missing window or one that is no edit counts as fitting.
    return Qt_Text(Game_Text(text).c_str()) == text;
}
