// The scripted responder. A dialog's script runs from a zero-delay timer inside the
// dialog's own loop, so the dialog is fully up (initialised, shown, painting) when the
// script looks at it; a dialog the script leaves open is a failure and is closed.
#include "platform/window/responder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <map>

#include "platform/window/dialog.h"
#include "platform/window/window_record.h"

namespace {
// Counted from the return of the script, not from the opening: a script that ends the dialog
// through a timer of its own leaves that timer three seconds to do it.
constexpr int STUCK_AFTER_MS = 3000;
bool started = false;
// One queue per template id. A used-up queue stays in the map empty, so a lookup must allow for
// both a missing id and an empty queue.
std::map<int, std::deque<Dialog_Script>> dialog_scripts;
std::deque<Message_Box_Script> box_scripts;
std::deque<int> popup_scripts;
std::vector<Shown_Message_Box> shown_boxes;
std::vector<int> opened_dialogs;
std::function<void(const char*)> failure_handler;
int failure_count = 0;

// False for a handle that is gone, for a window of another kind and for a dialog that has ended
// while its record still exists, so it can be asked after a script has done anything to the
// dialog.
bool Is_Open_Dialog(WINDOW_HANDLE dialog) {
    Window_Record* r = Find_Window_Record(dialog);
    return r && r->kind == Window_Kind::Dialog && !r->dialog_ended;
}

// Letters and digits map by offset, as both sides number them in a row: 'C' is 'A' + 2 and gives
// Qt::Key_C. Lower-case characters must not be passed, since their codes belong to other virtual
// keys (VK_F1 has the value of 'p'). A key with no mapping gives 0.
int Qt_Key_From_Virtual(int vk) {
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + (vk - '0');
    switch (vk) {
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_RETURN: return Qt::Key_Return;
    case VK_TAB: return Qt::Key_Tab;
    case VK_SPACE: return Qt::Key_Space;
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    case VK_LEFT: return Qt::Key_Left;
    case VK_RIGHT: return Qt::Key_Right;
    }
    if (vk >= (int)VK_F1 && vk <= (int)VK_F12)
        return Qt::Key_F1 + (vk - (int)VK_F1);
    return 0;
}
}  // namespace

void Script_Dialog(int dialog_id, Dialog_Script script) { dialog_scripts[dialog_id].push_back(std::move(script)); }

void Script_Message_Box(int answer) {
    // The fixed answer is wrapped as a script that ignores its arguments, so both overloads share
    // one queue and keep their order.
    box_scripts.push_back([answer](const char*, const char*, unsigned) { return answer; });
}

void Script_Message_Box(Message_Box_Script script) { box_scripts.push_back(std::move(script)); }

void Script_Popup_Menu(int command) { popup_scripts.push_back(command); }

// The failure count, the failure handler and the started flag stay as they are, so failures add up
// across clears.
void Clear_Responder() {
    dialog_scripts.clear();
    box_scripts.clear();
    popup_scripts.clear();
    shown_boxes.clear();
    opened_dialogs.clear();
}

int Count_Unused_Scripts() {
    size_t n = box_scripts.size() + popup_scripts.size();
    for (const auto& [id, queue] : dialog_scripts)
        n += queue.size();
    return (int)n;
}

void Start_Responder() { started = true; }
void Stop_Responder() { started = false; }

bool Is_Responder_Active() {
    return started || QGuiApplication::platformName() == QStringLiteral("offscreen");
}

void Set_Responder_Failure_Handler(std::function<void(const char*)> handler) { failure_handler = std::move(handler); }

int Get_Responder_Failure_Count() { return failure_count; }

void Report_Responder_Failure(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    // Text beyond 511 characters is cut off; vsnprintf still ends it with a zero.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    ++failure_count;
    if (failure_handler)
        failure_handler(text);
    else
        std::fprintf(stderr, "responder: %s\n", text);
}

const std::vector<Shown_Message_Box>& Get_Shown_Message_Boxes() { return shown_boxes; }
const std::vector<int>& Get_Opened_Dialogs() { return opened_dialogs; }

void Responder_Dialog_Opening(WINDOW_HANDLE dialog, int dialog_id) {
    // Recorded before the lookup, so an unscripted opening is listed too.
    opened_dialogs.push_back(dialog_id);
    auto it = dialog_scripts.find(dialog_id);
    if (it == dialog_scripts.end() || it->second.empty()) {
        Report_Responder_Failure("dialog %d opened with nothing scripted", dialog_id);
        End_Dialog(dialog, 0);
        return;
    }
    // Taken out of the queue before it runs, so a script that opens the same dialog again gets the
    // next script in line and not itself.
    Dialog_Script script = std::move(it->second.front());
    it->second.pop_front();
    Window_Record* r = Find_Window_Record(dialog);
    // The widget is the timer's context object: if it is deleted first, Qt drops the call. The
    // lambda holds the handle and no record pointer, as the record may be gone by then.
    QTimer::singleShot(0, r->widget.data(), [dialog, dialog_id, script] {
        if (!Is_Open_Dialog(dialog))
            return;
        script(dialog);
        // The script may have ended or destroyed the dialog, and the lookup below needs a live
        // record.
        if (!Is_Open_Dialog(dialog))
            return;
        // The script may end the dialog through something it started (a posted message,
        // a timer); past this grace the dialog counts as stuck and is closed.
        QTimer::singleShot(STUCK_AFTER_MS, Find_Window_Record(dialog)->widget.data(), [dialog, dialog_id] {
            if (!Is_Open_Dialog(dialog))
                return;
            Report_Responder_Failure("dialog %d was left open by its script", dialog_id);
            End_Dialog(dialog, 0);
        });
    });
}

bool Responder_Answer_Message_Box(const char* text, const char* caption, unsigned flags, int default_answer,
                                  int* answer) {
    if (!Is_Responder_Active())
        return false;
    *answer = default_answer;
    // The default answer is already in place for an unscripted box. The result is still true, as
    // false would tell the caller that the responder did not answer.
    if (box_scripts.empty()) {
        Report_Responder_Failure("message box \"%s\" (%s) opened with nothing scripted", caption ? caption : "",
                                 text ? text : "");
    } else {
        Message_Box_Script script = std::move(box_scripts.front());
        box_scripts.pop_front();
        *answer = script(text ? text : "", caption ? caption : "", flags);
    }
    shown_boxes.push_back({text ? text : "", caption ? caption : "", flags, *answer});
    return true;
}

bool Responder_Choose_Popup(int* command) {
    if (!Is_Responder_Active())
        return false;
    *command = 0;
    // Nothing scripted counts as choosing nothing: command stays 0 and the menu is still reported
    // as answered.
    if (popup_scripts.empty()) {
        Report_Responder_Failure("popup menu opened with nothing scripted");
        return true;
    }
    *command = popup_scripts.front();
    popup_scripts.pop_front();
    return true;
}

void Press_Dialog_Key(WINDOW_HANDLE dialog, int virtual_key) {
    Window_Record* r = Find_Window_Record(dialog);
    if (!r || !r->widget)
        return;
    // The focus widget is used only when it lies inside this dialog; otherwise the key goes to the
    // dialog's own widget.
    QWidget* target = QApplication::focusWidget();
    if (!target || !r->widget->isAncestorOf(target))
        target = r->widget;
    int key = Qt_Key_From_Virtual(virtual_key);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (Find_Window_Record(dialog) && target) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
}
