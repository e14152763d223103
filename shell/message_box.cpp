// The message boxes built on the program's message dialog: Message_Box on a window, with
// the system's box standing in before the back buffer exists and while one is open.
#include "shell/message_box.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "dialogs/message_dialog.h"
#include "draw/back_buffer.h"
#include "league/services.h"
#include "league/user_message_dialog.h"
#include "platform/message_codes.h"
#include "platform/window/system_message_box.h"

namespace {
bool message_dialog_open = false;
}  // namespace

int Program_Message_Box(const char* text, const char* caption, unsigned flags) {
    if (!Main_Window_Back_Buffer_Exists() || message_dialog_open)
        return Show_System_Message_Box(nullptr, text, caption, flags);
    message_dialog_open = true;
    int result;
    int answer;
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        answer = User_Message_Dialog(caption, text, "", "&OK", "&Cancel", "");
        result = answer == 6 ? IDOK : IDCANCEL;
        break;
    case MB_YESNOCANCEL:
        answer = User_Message_Dialog(caption, text, "", "&Yes", "&No", "&Cancel");
        result = answer == 6 ? IDYES : answer == 7 ? IDNO : IDCANCEL;
        break;
    case MB_YESNO:
        answer = User_Message_Dialog(caption, text, "", "&Yes", "&No", "");
        result = answer == 6 ? IDYES : IDNO;
        break;
    default:
        // MB_OK, and the button sets the dialog has no layout for: the text is shown all
        // the same, with OK, rather than answered without being seen.
        User_Message_Dialog(caption, text, "", "&OK", "", "");
        result = IDOK;
        break;
    }
    message_dialog_open = false;
    return result;
}

int Program_User_Message_Dialog(const char* title, const char* text, unsigned icon, const char* first,
                                const char* second, const char* third) {
    (void)icon;
    auto is_cancel = [](const char* caption) { return caption && std::strcmp(caption, "Cancel") == 0; };
    bool nested = message_dialog_open;
    message_dialog_open = true;
    int answer = User_Message_Dialog(title, text, "", first, second, third);
    message_dialog_open = nested;
    // A button captioned "Cancel" answers as closing does, wherever it stands.
    if ((answer == USER_MESSAGE_FIRST && is_cancel(first)) || (answer == USER_MESSAGE_SECOND && is_cancel(second)))
        return USER_MESSAGE_CANCEL;
    return answer;
}

int Quick_Message(const char* format, ...) {
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return Message_Box(text, "Quick Message", MB_ICONINFORMATION | MB_TASKMODAL);
}

bool Is_Message_Dialog_Open() { return message_dialog_open; }
