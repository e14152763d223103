// Progress bars, status bars with parts, up-down controls, trackbars and scroll bars.
// The status bar is painted by its procedure (so the game can take the painting over by
// subclassing it); the others are the toolkit's own widgets. An up-down click asks the
// parent with UDN_DELTAPOS, moves, writes its buddy edit and reports WM_VSCROLL; with
// UDS_ARROWKEYS the Up and Down keys in its buddy click it too.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <qdrawutil.h>

#include "platform/window/gdi_qt.h"
#include "platform/window/window_record.h"
#include "platform/window/window_widgets.h"

namespace {
// ---- Progress bar --------------------------------------------------------------------------
struct Progress_Data : Control_Data {
    // The position is kept here and only copied to the widget. These defaults agree with the 0 to
    // 100 that Create_Bar_Widget gives the new bar.
    int low = 0;
    int high = 100;
    int position = 0;
    int step = 10;
};

// Copies the record's numbers to the widget, and must follow each change to them. A high end below
// the low one is treated as equal to it, since std::clamp needs ordered bounds: 50 to 20 shows as
// 50 to 50.
void Show_Progress(Window_Record* r) {
    auto* d = static_cast<Progress_Data*>(r->control.get());
    if (auto* bar = qobject_cast<QProgressBar*>(r->widget.data())) {
        bar->setRange(d->low, std::max(d->low, d->high));
        bar->setValue(std::clamp(d->position, d->low, std::max(d->low, d->high)));
    }
}

LRESULT Progress_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled) {
    auto* d = static_cast<Progress_Data*>(r->control.get());
    LRESULT before;
    switch (message) {
    case PBM_SETRANGE:
        // The range travels as two unsigned 16-bit halves, so totals above 65535 wrap.
        before = Make_LParam(d->low, d->high);
        // For example, a high end of 70000 arrives as 70000 - 65536 = 4464. PBM_SETRANGE32 takes
        // each end in a parameter of its own and has no such limit.
        d->low = (int)Low_Word((uintptr_t)lparam);
        d->high = (int)High_Word((uintptr_t)lparam);
        // A new range pulls the position along: 80 in a range changed to 0 to 50 becomes 50.
        d->position = std::clamp(d->position, d->low, std::max(d->low, d->high));
        Show_Progress(r);
        return before;
    case PBM_SETRANGE32:
        before = Make_LParam(d->low, d->high);
        d->low = (int)(intptr_t)wparam;
        d->high = (int)lparam;
        d->position = std::clamp(d->position, d->low, std::max(d->low, d->high));
        Show_Progress(r);
        return before;
    case PBM_SETPOS:
        before = d->position;
        d->position = std::clamp((int)(intptr_t)wparam, d->low, std::max(d->low, d->high));
        Show_Progress(r);
        return before;
    case PBM_DELTAPOS:
        // The answer is the position before the move, as with PBM_SETPOS and PBM_STEPIT.
        before = d->position;
        d->position = std::clamp(d->position + (int)(intptr_t)wparam, d->low, std::max(d->low, d->high));
        Show_Progress(r);
        return before;
    case PBM_SETSTEP:
        before = d->step;
        d->step = (int)(intptr_t)wparam;
        return before;
    case PBM_STEPIT:
        // A bar stepped past its end stays at the end.
        before = d->position;
        // With the default step, 95 goes to 100 rather than 105, and the answer is 95.
        d->position = std::clamp(d->position + d->step, d->low, std::max(d->low, d->high));
        Show_Progress(r);
        return before;
    case PBM_GETPOS:
        return d->position;
    }
    *handled = false;
    return 0;
}

// ---- Status bar ----------------------------------------------------------------------------
struct Status_Part {
    // The x of the part's right edge within the bar; -1 means it reaches the bar's right end.
    int right = -1;
    std::string text;
    unsigned flags = 0;
    // An owner-drawn part's value from the game, handed back in item_data when the parent is asked
    // to draw.
    uintptr_t data = 0;
};

struct Status_Data : Control_Data {
    // Holds at least one part from the start; SB_SETPARTS keeps it so by clamping the count.
    std::vector<Status_Part> parts{Status_Part{}};
    int min_height = 0;
};

Status_Data* Status_Of(Window_Record* r) { return static_cast<Status_Data*>(r->control.get()); }

// A part begins where the one before it ends. In a bar 300 wide with right edges 100, 200 and -1,
// part 1 covers 100 to 200 and part 2 covers 200 to 300. The index must be valid: the callers
// check it first.
QRect Part_Rect(Window_Record* r, int part) {
    Status_Data* d = Status_Of(r);
    int width = r->widget ? r->widget->width() : 0;
    int height = r->widget ? r->widget->height() : 0;
    int left = part > 0 ? d->parts[(size_t)part - 1].right : 0;
    int right = d->parts[(size_t)part].right;
    if (right < 0 || right > width)
        right = width;
    left = std::clamp(left, 0, width);
    // A part beyond the edge of a narrow bar gets no width: at a width of 80, a part from 100 to
    // 200 has both edges cut to 80.
    return QRect(left, 0, std::max(0, right - left), height);
}

int Status_Height(Window_Record* r) {
    // The minimum height, when set, is the bar's whole height (as tall as its text needs).
    int text = QFontMetrics(Get_Font_QFont(r->font)).height() + 6 + 2;
    // A font 13 high needs 13 + 8 = 21. A minimum of 30 raises that to 30, while one of 10 changes
    // nothing.
    return std::max(Status_Of(r)->min_height, text);
}

// Paints in two passes over the DC's image: first the background and the sunken panels with a
// QPainter, then each part's text or the parent's own drawing through the DC.
void Paint_Status_Bar(Window_Record* r) {
    PAINT_RECORD paint;
    DC_HANDLE dc = Begin_Paint(r->handle, &paint);
    if (!dc)
        return;
    if (r->font)
        Select_Font(dc, r->font);
    QImage* image = Get_DC_Image(dc);
    Status_Data* d = Status_Of(r);
    {
        // The braces end this painter before the DC is drawn on again, because an image can have
        // only one active painter at a time.
        QPainter p(image);
        p.fillRect(image->rect(), Qt_Colour(Get_System_Colour(COLOR_BTNFACE)));
        for (int i = 0; i < (int)d->parts.size(); ++i) {
            if (d->parts[(size_t)i].flags & SBT_NOBORDERS)
                continue;
            qDrawShadePanel(&p, Part_Rect(r, i).adjusted(1, 1, -1, -1), QApplication::palette(), true, 1);
        }
    }
    for (int i = 0; i < (int)d->parts.size(); ++i) {
        const Status_Part& part = d->parts[(size_t)i];
        QRect q = Part_Rect(r, i);
        RECT area{q.left() + 4, q.top() + 1, q.left() + q.width() - 4, q.top() + q.height() - 1};
        // The parent draws into the bar's own DC and gets the whole part, without the text
        // margins. The rectangle is in the bar's coordinates, not counted from the part's corner.
        if (part.flags & SBT_OWNERDRAW) {
            DRAW_ITEM_RECORD record{};
            record.control_id = (unsigned)r->id;
            record.item = (unsigned)i;
            record.action = ODA_DRAWENTIRE;
            record.control = r->handle;
            record.dc = dc;
            record.rect = RECT{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
            record.item_data = part.data;
            Send_To_Window(r->parent, WM_DRAWITEM, (WPARAM)r->id, (LPARAM)&record);
            continue;
        }
        // Set again for each text part, as a parent drawing an earlier part may have changed the
        // DC's mode or colour.
        Set_Background_Mode(dc, TRANSPARENT);
        Set_Text_Colour(dc, Get_System_Colour(COLOR_BTNTEXT));
        Draw_Text(dc, part.text.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    }
    End_Paint(r->handle, &paint);
}

LRESULT Status_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled) {
    Status_Data* d = Status_Of(r);
    // The low byte is the part and the next byte its flags: 0x0102 means part 2 with flag 0x0100.
    // This holds for the text and rectangle messages; the others read wparam in their own way.
    int part = (int)(wparam & 0xFF);
    switch (message) {
    case WM_PAINT:
        Paint_Status_Bar(r);
        return 0;
    case WM_SIZE: {
        // A status bar keeps itself along the bottom of its parent at its own height.
        RECT parent;
        // The size sent with the message is ignored; the parent's client area decides. In a parent
        // 400 by 300, a bar 21 high goes to y 279 with width 400.
        if (!Get_Client_Rect(r->parent, &parent))
            return 0;
        int height = Status_Height(r);
        Move_Window(r->handle, 0, parent.bottom - height, parent.right, height, true);
        return 0;
    }
    case SB_SETPARTS: {
        // The upper limit matches the 256 parts that the one-byte index of the text messages can
        // name.
        int count = std::clamp((int)wparam, 1, 256);
        auto* rights = (const int*)lparam;
        // Parts that remain keep their text and flags, and added ones start empty. Without an
        // array each right edge becomes -1.
        d->parts.resize((size_t)count);
        for (int i = 0; i < count; ++i)
            d->parts[(size_t)i].right = rights ? rights[i] : -1;
        Invalidate_Rect(r->handle, nullptr, true);
        return 1;
    }
    case SB_GETPARTS: {
        auto* rights = (int*)lparam;
        // Copies no more than the caller has room for, yet the answer is the full count, so a null
        // array can be used to ask for it.
        for (int i = 0; rights && i < (int)wparam && i < (int)d->parts.size(); ++i)
            rights[i] = d->parts[(size_t)i].right;
        return (LRESULT)d->parts.size();
    }
    case SB_SETTEXT: {
        if (part >= (int)d->parts.size())
            return 0;
        Status_Part& p = d->parts[(size_t)part];
        p.flags = (unsigned)(wparam & 0xFF00);
        // An owner-drawn part stores the caller's value and leaves the earlier text in place; a
        // text part copies the characters, so the caller's buffer may go afterwards. A null text
        // empties the part.
        if (p.flags & SBT_OWNERDRAW)
            p.data = (uintptr_t)lparam;
        else
            p.text = lparam ? (const char*)lparam : "";
        // Only this part's area is repainted, which keeps frequent text changes from redrawing the
        // whole bar.
        QRect q = Part_Rect(r, part);
        RECT area{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
        Invalidate_Rect(r->handle, &area, true);
        return 1;
    }
    case SB_GETTEXT:
    case SB_GETTEXTLENGTH: {
        if (part >= (int)d->parts.size())
            return 0;
        const Status_Part& p = d->parts[(size_t)part];
        if (message == SB_GETTEXT && lparam)
            std::strcpy((char*)lparam, p.text.c_str());
        // The length is in the low half and the part's flags in the high half: "Ready" without
        // flags gives 5.
        return Make_LParam((int)p.text.size(), (int)p.flags);
    }
    case SB_SETMINHEIGHT:
        // This neither moves nor repaints the bar; the new minimum counts the next time
        // Status_Height is asked, as on WM_SIZE.
        d->min_height = (int)wparam;
        return 0;
    case SB_GETRECT: {
        if (part >= (int)d->parts.size() || !lparam)
            return 0;
        QRect q = Part_Rect(r, part);
        *(RECT*)lparam = RECT{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
        return 1;
    }
    case WM_SETFONT:
        // Answered here rather than by the shared font case, because the bar's text is drawn by
        // Paint_Status_Bar: it needs the handle and a repaint, not a widget font.
        r->font = (FONT_HANDLE)wparam;
        Invalidate_Rect(r->handle, nullptr, true);
        return 0;
    }
    *handled = false;
    return 0;
}

// ---- Up-down -------------------------------------------------------------------------------
struct Up_Down_Data : Control_Data {
    int low = 100;     // as the platform had it: until a range is set, up counts down
    int high = 0;
    // With UDS_SETBUDDYINT the buddy's text can be newer than this, so Read_Buddy refreshes it
    // before a click or a position query.
    int position = 0;
    // Kept as a handle, since the buddy may be destroyed first; its text is touched only after
    // Is_Window.
    WINDOW_HANDLE buddy = nullptr;
    QPointer<QObject> arrow_keys;  // the buddy's key filter, with UDS_ARROWKEYS
};

Up_Down_Data* Up_Down_Of(Window_Record* r) { return static_cast<Up_Down_Data*>(r->control.get()); }

// Shows the position in the buddy, for UDS_SETBUDDYINT only. From 1000 up the digits are grouped
// unless UDS_NOTHOUSANDS is set.
void Write_Buddy(Window_Record* r) {
    Up_Down_Data* d = Up_Down_Of(r);
    if (!(r->style & UDS_SETBUDDYINT) || !Is_Window(d->buddy))
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%d", d->position);
    if (!(r->style & UDS_NOTHOUSANDS) && std::abs(d->position) >= 1000) {
        std::string digits = std::to_string(std::abs(d->position));
        std::string grouped;
        for (size_t i = 0; i < digits.size(); ++i) {
            // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one
            // before the 2 and one before the 5, giving 1,234,567. The sign is added afterwards so
            // it is not counted as a digit.
            if (i > 0 && (digits.size() - i) % 3 == 0)
                grouped += ',';
            grouped += digits[i];
        }
        std::snprintf(text, sizeof text, "%s%s", d->position < 0 ? "-" : "", grouped.c_str());
    }
    Set_Window_Text(d->buddy, text);
}

// Takes over a number typed into the buddy. It is not brought into the range here; a click does
// that after its step.
void Read_Buddy(Window_Record* r) {
    Up_Down_Data* d = Up_Down_Of(r);
    if (!(r->style & UDS_SETBUDDYINT) || !Is_Window(d->buddy))
        return;
    char text[64];
    Get_Window_Text(d->buddy, text, sizeof text);
    std::string digits;
    // Commas are dropped so that the grouping of Write_Buddy reads back: "1,250" becomes 1250.
    for (const char* c = text; *c; ++c)
        if (*c != ',')
            digits += *c;
    char* end = nullptr;
    long value = std::strtol(digits.c_str(), &end, 10);
    // The whole text must be a number. An empty field or "12a" leaves the position as it was.
    if (!digits.empty() && end && *end == 0)
        d->position = (int)value;
}

// One step of the arrows, by mouse or by key. The order matters: read the buddy, ask the parent,
// move, write the buddy, then report, so a parent handling the scroll message finds the new text
// already there.
void Click_Up_Down(WINDOW_HANDLE h, bool up) {
    Window_Record* r = Find_Window_Record(h);
    if (!r)
        return;
    Up_Down_Data* d = Up_Down_Of(r);
    Read_Buddy(r);
    // The range may run backwards, as the starting one does, so the limits are sorted before they
    // are compared.
    int lowest = std::min(d->low, d->high);
    int highest = std::max(d->low, d->high);
    UP_DOWN_NOTIFY notify{};
    notify.position = d->position;
    // Up moves toward the high end. With a range of 0 to 10 it gives +1; with the starting range
    // of 100 to 0 it gives -1, and down gives +1.
    notify.delta = (up == (d->high >= d->low)) ? 1 : -1;
    // A nonzero answer refuses the step. The parent gets the record itself, so it may also change
    // delta, and the changed value is the one applied below.
    if (Notify_Parent(h, &notify.header, UDN_DELTAPOS))
        return;
    // The parent's handler may have destroyed the control, and its data with it, so the record is
    // looked up again before d is used.
    if (!(r = Find_Window_Record(h)))
        return;
    int next = d->position + notify.delta;
    // In a range of 0 to 10, a step up from 10 gives 11, which becomes 10, or 0 with UDS_WRAP.
    if (next > highest)
        next = (r->style & UDS_WRAP) ? lowest : highest;
    if (next < lowest)
        next = (r->style & UDS_WRAP) ? highest : lowest;
    d->position = next;
    Write_Buddy(r);
    unsigned scroll = (r->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    // The position has only 16 bits here: -1 travels as 65535, so a parent that needs the sign or
    // a larger value must ask for the position.
    WPARAM where = Make_WParam(SB_THUMBPOSITION, (unsigned)(uint16_t)d->position);
    Send_To_Window(r->parent, scroll, where, (LPARAM)h);
    // The first report may have ended the control as well; then no closing report is sent.
    if (Find_Window_Record(h))
        Send_To_Window(r->parent, scroll, Make_WParam(SB_ENDSCROLL, (unsigned)(uint16_t)d->position), (LPARAM)h);
}

// The Up and Down keys pressed in an up-down's buddy, taken as clicks of its arrows. It
// belongs to the up-down's widget, so it goes with it.
class Arrow_Keys : public QObject {
public:
    Arrow_Keys(WINDOW_HANDLE up_down, QObject* owner) : QObject(owner), up_down(up_down) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                Click_Up_Down(up_down, key == Qt::Key_Up);
                // The key is used up, so the edit does not also move its caret. A held key sends
                // further presses, and each is a click.
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    WINDOW_HANDLE up_down;
};

// Serves both UDM_SETBUDDY and the automatic buddy. The handle is stored first, so it is
// remembered even when a missing record or widget ends the work here.
void Attach_Buddy(Window_Record* r, WINDOW_HANDLE buddy) {
    Up_Down_Data* d = Up_Down_Of(r);
    d->buddy = buddy;
    Window_Record* b = Find_Window_Record(buddy);
    if (!b || !b->widget || !r->widget)
        return;
    if (r->style & UDS_ARROWKEYS) {
        // Without this a second call for the same buddy would leave two filters, and one key press
        // would step twice. If the filter has already gone, the QPointer is null and the delete
        // does nothing.
        delete d->arrow_keys;
        d->arrow_keys = new Arrow_Keys(r->handle, r->widget);
        b->widget->installEventFilter(d->arrow_keys);
    }
    if (r->style & UDS_ALIGNRIGHT) {
        // The up-down takes its room from the buddy's right end: a buddy at x 10 and 60 wide with
        // a 16 wide up-down shrinks to 44, and the up-down goes to x 54. Both need their final
        // geometry before this.
        QRect g = b->widget->geometry();
        int width = std::max(12, r->widget->width());
        b->widget->setGeometry(g.x(), g.y(), std::max(1, g.width() - width), g.height());
        r->widget->setGeometry(g.x() + g.width() - width, g.y(), width, g.height());
    }
    Write_Buddy(r);
}

LRESULT Up_Down_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled) {
    Up_Down_Data* d = Up_Down_Of(r);
    LRESULT before;
    switch (message) {
    case UDM_SETRANGE:
        // The high half is the lower end, the low half the upper end, both signed.
        d->high = (int)(int16_t)Low_Word((uintptr_t)lparam);
        d->low = (int)(int16_t)High_Word((uintptr_t)lparam);
        return 0;
    case UDM_GETRANGE:
        // The same packing as UDM_SETRANGE, so ends outside 16 bits come back whole only through
        // UDM_GETRANGE32.
        return Make_LParam(d->high, d->low);
    case UDM_SETRANGE32:
        d->low = (int)(intptr_t)wparam;
        d->high = (int)lparam;
        return 0;
    case UDM_GETRANGE32:
        if (wparam)
            *(int*)wparam = d->low;
        if (lparam)
            *(int*)lparam = d->high;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        before = d->position;
        // UDM_SETPOS carries a signed 16-bit value in the low half, UDM_SETPOS32 the whole number.
        int value = message == UDM_SETPOS ? (int)(int16_t)Low_Word((uintptr_t)lparam) : (int)lparam;
        // The ends are sorted first because the range may be reversed: in the starting range of
        // 100 to 0, a request for 150 gives 100.
        d->position = std::clamp(value, std::min(d->low, d->high), std::max(d->low, d->high));
        Write_Buddy(r);
        return before;
    }
    case UDM_GETPOS:
        // Reading the buddy first lets the game see what the user typed without any arrow being
        // clicked.
        Read_Buddy(r);
        return Make_LParam(d->position, 0);
    case UDM_GETPOS32:
        Read_Buddy(r);
        if (lparam)
            *(int*)lparam = 0;
        return d->position;
    case UDM_SETBUDDY:
        before = (LRESULT)d->buddy;
        Attach_Buddy(r, (WINDOW_HANDLE)wparam);
        return before;
    case UDM_GETBUDDY:
        return (LRESULT)d->buddy;
    }
    *handled = false;
    return 0;
}

// Builds the control from two tool buttons in a plain box, side by side with UDS_HORZ and stacked
// otherwise.
QWidget* Create_Up_Down(Window_Record* r, QWidget* parent) {
    r->control = std::make_unique<Up_Down_Data>();
    // The button handlers keep the handle rather than the record, so a click after the record is
    // gone finds nothing and does nothing.
    WINDOW_HANDLE h = r->handle;
    auto* box = new QWidget(parent);
    auto* layout = (r->style & UDS_HORZ) ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                         : static_cast<QBoxLayout*>(new QVBoxLayout(box));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bool horizontal = r->style & UDS_HORZ;
    auto* first = new QToolButton(box);
    auto* second = new QToolButton(box);
    first->setArrowType(horizontal ? Qt::LeftArrow : Qt::UpArrow);
    second->setArrowType(horizontal ? Qt::RightArrow : Qt::DownArrow);
    for (QToolButton* b : {first, second}) {
        // Holding a button down emits clicked again and again, and each one goes through the full
        // Click_Up_Down, parent's consent included.
        b->setAutoRepeat(true);
        // The keyboard focus stays where it was, such as in the buddy edit, while the arrows are
        // clicked.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    // Left and up both mean "up" to the game.
    QObject::connect(first, &QToolButton::clicked, [h] { Click_Up_Down(h, true); });
    QObject::connect(second, &QToolButton::clicked, [h] { Click_Up_Down(h, false); });
    first->setObjectName(QStringLiteral("up"));
    second->setObjectName(QStringLiteral("down"));
    return box;
}

// ---- Trackbar ---------------------------------------------------------------------------
struct Slider_Data : Control_Data {
    // Above zero while Slider_Message is at work; value changes are then not reported to the
    // parent. It is a count, so a message sent within another does not end the silence early.
    int quiet = 0;
};

class Trackbar : public QSlider {
public:
    Trackbar(Qt::Orientation o, QWidget* parent) : QSlider(o, parent) {}
    WINDOW_HANDLE handle = nullptr;

protected:
    // The background goes down first and QSlider draws its groove and handle over it. Without a
    // brush the toolkit's own look is left alone.
    void paintEvent(QPaintEvent* e) override {
        Control_Colours colours = Ask_Control_Colours(handle, WM_CTLCOLORSTATIC);
        if (colours.has_brush) {
            QPainter p(this);
            p.fillRect(rect(), Qt_Colour(colours.brush_colour));
        }
        QSlider::paintEvent(e);
    }
};

class Scroll_Bar : public QScrollBar {
public:
    Scroll_Bar(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent) {}
    WINDOW_HANDLE handle = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override {
        Control_Colours colours = Ask_Control_Colours(handle, WM_CTLCOLORSCROLLBAR);
        if (colours.has_brush) {
            QPainter p(this);
            p.fillRect(rect(), Qt_Colour(colours.brush_colour));
        }
        QScrollBar::paintEvent(e);
    }
};

// Names a toolkit step as a scroll code. The line and page codes have the same values for both
// directions, so horizontal bars use them too. An action without a case counts as
// SB_THUMBPOSITION.
unsigned Scroll_Code(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return 6;
    case QAbstractSlider::SliderToMaximum: return 7;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    }
    return SB_THUMBPOSITION;
}

// Reports the user's moves to the parent from three signals: a changed value, a named step and the
// release of the handle. Each looks the record up by handle, since the control may be gone by
// then.
void Connect_Slider(QAbstractSlider* slider, WINDOW_HANDLE h, bool vertical) {
    unsigned scroll = vertical ? WM_VSCROLL : WM_HSCROLL;
    QObject::connect(slider, &QAbstractSlider::valueChanged, [h, scroll, slider](int value) {
        Window_Record* r = Find_Window_Record(h);
        if (!r || static_cast<Slider_Data*>(r->control.get())->quiet)
            return;
        // During a drag the value is reported as SB_THUMBTRACK, and any other change as
        // SB_THUMBPOSITION. The value is cut to 16 bits.
        unsigned code = slider->isSliderDown() ? SB_THUMBTRACK : SB_THUMBPOSITION;
        Send_To_Window(r->parent, scroll, Make_WParam(code, (unsigned)(uint16_t)value), (LPARAM)h);
    });
    QObject::connect(slider, &QAbstractSlider::actionTriggered, [h, scroll, slider](int action) {
        Window_Record* r = Find_Window_Record(h);
        // Drags are left out because the value change above already reports them. A step at the
        // end of the range changes no value, so its name is then the one message sent.
        if (!r || action == QAbstractSlider::SliderMove || action == QAbstractSlider::SliderNoAction)
            return;
        // The step itself is reported when the value changes; this names the step.
        Send_To_Window(r->parent, scroll, Make_WParam(Scroll_Code(action), 0), (LPARAM)h);
        (void)slider;
    });
    QObject::connect(slider, &QAbstractSlider::sliderReleased, [h, scroll, slider] {
        Window_Record* r = Find_Window_Record(h);
        if (r)
            Send_To_Window(r->parent, scroll, Make_WParam(TB_ENDTRACK, (unsigned)(uint16_t)slider->value()),
                           (LPARAM)h);
    });
}

// Holds the reports back for as long as it lives; the destructor restores the count on each return
// path of Slider_Message. The record's data must outlive it.
struct Quiet_Slider {
    explicit Quiet_Slider(Window_Record* r) : data(static_cast<Slider_Data*>(r->control.get())) { ++data->quiet; }
    ~Quiet_Slider() { --data->quiet; }
    Slider_Data* data;
};

LRESULT Slider_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled) {
    auto* slider = qobject_cast<QAbstractSlider*>(r->widget.data());
    if (!slider) {
        *handled = false;
        return 0;
    }
    // Covers the range messages as well as the position ones, since a narrower range can also move
    // the value. Only the user's own moves then reach the parent.
    Quiet_Slider quiet(r);
    if (r->kind == Window_Kind::Trackbar) {
        switch (message) {
        case TBM_GETPOS: return slider->value();
        case TBM_GETRANGEMIN: return slider->minimum();
        case TBM_GETRANGEMAX: return slider->maximum();
        case TBM_SETPOS: slider->setValue((int)lparam); return 0;
        case TBM_SETRANGE:
            // The low half is the minimum and the high half the maximum, both signed; UDM_SETRANGE
            // has them the other way round.
            slider->setRange((int)(int16_t)Low_Word((uintptr_t)lparam), (int)(int16_t)High_Word((uintptr_t)lparam));
            return 0;
        case TBM_SETRANGEMIN: slider->setMinimum((int)lparam); return 0;
        case TBM_SETRANGEMAX: slider->setMaximum((int)lparam); return 0;
        case TBM_SETTICFREQ:
            if (auto* s = qobject_cast<QSlider*>(slider))
                s->setTickInterval((int)wparam);
            return 0;
        case TBM_SETPAGESIZE: {
            int before = slider->pageStep();
            slider->setPageStep((int)lparam);
            return before;
        }
        case TBM_SETLINESIZE: {
            int before = slider->singleStep();
            slider->setSingleStep((int)lparam);
            return before;
        }
        }
    } else {
        switch (message) {
        case SBM_SETPOS: {
            // A scroll bar's new position comes in wparam and the old one is the answer, whereas
            // TBM_SETPOS takes lparam and answers 0.
            int before = slider->value();
            slider->setValue((int)(intptr_t)wparam);
            return before;
        }
        case SBM_GETPOS: return slider->value();
        case SBM_SETRANGE: slider->setRange((int)(intptr_t)wparam, (int)lparam); return 0;
        }
    }
    *handled = false;
    return 0;
}
}  // namespace

// Each kind gets the data type that its message function casts to without a check, so a new kind
// needs its data here and its case in Bar_Message to agree.
QWidget* Create_Bar_Widget(Window_Record* r, QWidget* parent, const QString& title) {
    switch (r->kind) {
    case Window_Kind::Progress: {
        r->control = std::make_unique<Progress_Data>();
        auto* bar = new QProgressBar(parent);
        bar->setTextVisible(false);
        bar->setRange(0, 100);
        bar->setValue(0);
        return bar;
    }
    case Window_Kind::Status_Bar: {
        r->control = std::make_unique<Status_Data>();
        // Painting goes through the window procedure, which ends in Paint_Status_Bar unless the
        // game has put its own in front.
        r->paints_by_procedure = true;
        r->text = Game_Text(title);
        Make_Child_Widget(r, parent);
        QWidget* w = r->widget;
        // Placed along the bottom at once, without waiting for a WM_SIZE. Status_Height reads the
        // data made above, and a parent shorter than the bar gives y 0.
        if (parent)
            w->setGeometry(0, std::max(0, parent->height() - Status_Height(r)), parent->width(), Status_Height(r));
        return w;
    }
    case Window_Kind::Up_Down: {
        QWidget* w = Create_Up_Down(r, parent);
        r->widget = w;
        if (r->style & UDS_AUTOBUDDY) {
            // The buddy is the control made just before this one.
            Window_Record* p = Find_Window_Record(r->parent);
            // This up-down must already be last in the parent's list: with a label, an edit and
            // this one, size 3 - 2 = 1 picks the edit. Only the handle is kept for now;
            // Settle_Up_Down does the lining up.
            if (p && p->children.size() >= 2)
                Up_Down_Of(r)->buddy = p->children[p->children.size() - 2];
        }
        return w;
    }
    case Window_Kind::Trackbar: {
        r->control = std::make_unique<Slider_Data>();
        bool vertical = r->style & TBS_VERT;
        auto* slider = new Trackbar(vertical ? Qt::Vertical : Qt::Horizontal, parent);
        slider->handle = r->handle;
        slider->setRange(0, 100);
        slider->setTickPosition((r->style & TBS_AUTOTICKS) ? QSlider::TicksBelow : QSlider::NoTicks);
        Connect_Slider(slider, r->handle, vertical);
        return slider;
    }
    case Window_Kind::Scroll_Bar: {
        r->control = std::make_unique<Slider_Data>();
        bool vertical = r->style & SBS_VERT;
        auto* bar = new Scroll_Bar(vertical ? Qt::Vertical : Qt::Horizontal, parent);
        bar->handle = r->handle;
        Connect_Slider(bar, r->handle, vertical);
        return bar;
    }
    default:
        return nullptr;
    }
}

// Called once the up-down has its place, so an automatic buddy can be lined up.
void Settle_Up_Down(Window_Record* r) {
    // The kind is tested first because Up_Down_Of casts without a check.
    if (r->kind == Window_Kind::Up_Down && Up_Down_Of(r)->buddy)
        Attach_Buddy(r, Up_Down_Of(r)->buddy);
}

// Assumes the message is handled and lets the control's function clear the flag when it has no
// case for it. A new case there that returns directly therefore counts as handled.
LRESULT Bar_Message(Window_Record* r, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled) {
    *handled = true;
    switch (r->kind) {
    case Window_Kind::Progress: return Progress_Message(r, message, wparam, lparam, handled);
    case Window_Kind::Status_Bar: return Status_Message(r, message, wparam, lparam, handled);
    case Window_Kind::Up_Down: return Up_Down_Message(r, message, wparam, lparam, handled);
    case Window_Kind::Trackbar:
    case Window_Kind::Scroll_Bar: return Slider_Message(r, message, wparam, lparam, handled);
    default: break;
    }
    *handled = false;
    return 0;
}
