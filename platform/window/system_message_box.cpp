// The system message box on QMessageBox. Escape answers with the box's cancel-like
// button (Cancel, No on a Yes/No box, OK on an OK box); the responder answers it in tests.
#include "platform/window/system_message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "platform/window/window_record.h"
#include "platform/window/window_widgets.h"

namespace {
struct Box_Button {
    QMessageBox::StandardButton button;
    int answer;
};

// The order of each list is the order in which the default-button flags count; on screen
// QMessageBox arranges the buttons in its platform's own order. An unknown type gets a single OK,
// so the list is never empty and index 0 is valid.
std::vector<Box_Button> Buttons_For(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon Icon_For(unsigned flags) {
    switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

int Get_Default_Message_Box_Answer(unsigned flags) {
    std::vector<Box_Button> buttons = Buttons_For(flags);
    // MB_DEFBUTTON2 (0x100) gives 1, which is No on a Yes/No box. MB_DEFBUTTON3 (0x200) gives 2,
    // past the end of that list, and falls back to the first button, Yes.
    size_t which = (flags & MB_DEFMASK) >> 8;
    return buttons[which < buttons.size() ? which : 0].answer;
}

int Show_System_Message_Box(WINDOW_HANDLE owner, const char* text, const char* caption, unsigned flags) {
    int answer = 0;
    // When the responder answers, the function returns before any widget is made or the owner is
    // disabled.
    if (Responder_Answer_Message_Box(text, caption, flags, Get_Default_Message_Box_Answer(flags), &answer))
        return answer;
    Window_Record* o = Find_Window_Record(owner);
    QWidget* parent = Modal_Parent(o ? o->widget.data() : nullptr);
    QMessageBox box(Icon_For(flags), Qt_Text(caption ? caption : ""), Qt_Text(text ? text : ""),
                    QMessageBox::NoButton, parent);
    std::vector<Box_Button> buttons = Buttons_For(flags);
    QMessageBox::StandardButtons all;
    for (const Box_Button& b : buttons)
        all |= b.button;
    box.setStandardButtons(all);
    size_t which = (flags & MB_DEFMASK) >> 8;
    box.setDefaultButton(buttons[which < buttons.size() ? which : 0].button);
    if ((flags & MB_TYPEMASK) == MB_YESNO)
        box.setEscapeButton(QMessageBox::No);
    if (flags & MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // A count and not a flag, so a second modal box over the same owner does not enable it again
    // when it closes first.
    if (o)
        ++o->modal_disable_count;
    Enter_Modal_Loop();
    {
        // The braces end the life of focus_return before Leave_Modal_Loop runs.
        Modal_Focus_Return focus_return(parent);
        focus_return.Take_Keyboard(&box);
        box.exec();
    }
    Leave_Modal_Loop();
    // The owner may have been destroyed while the box was open, which would leave o dangling, so
    // the handle is looked up again.
    if (Window_Record* again = Find_Window_Record(owner))
        --again->modal_disable_count;
    QAbstractButton* clicked = box.clickedButton();
    for (const Box_Button& b : buttons)
        if (clicked && clicked == box.button(b.button))
            answer = b.answer;
    // Still 0 when no listed button was clicked: an OK box then answers IDOK, the other types
    // IDCANCEL.
    if (!answer)
        answer = ((flags & MB_TYPEMASK) == MB_OK) ? IDOK : IDCANCEL;
    return answer;
}
