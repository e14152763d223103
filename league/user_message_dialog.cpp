// The three-button question, headless form: the buttons map onto the nearest message box
// (OK/Cancel, Yes/No or Yes/No/Cancel) and its answer maps back to the button pressed.
#include "league/user_message_dialog.h"

#include <cstring>

#include "league/services.h"
#include "platform/message_codes.h"

namespace {
User_Message_Handler installed = nullptr;

bool Is_Shown(const char* caption) {
    return caption && caption[0];
}

bool Is_Cancel(const char* caption) {
    return Is_Shown(caption) && std::strcmp(caption, "Cancel") == 0;
}
}  // namespace

void Install_User_Message_Dialog(User_Message_Handler handler) {
    installed = handler;
}

int User_Message_Dialog(const char* title, const char* text, unsigned icon, const char* first,
                        const char* second, const char* third) {
    if (installed)
        return installed(title, text, icon, first, second, third);
    unsigned type = MB_OK;
    if (Is_Shown(third))
        type = MB_YESNOCANCEL;
    else if (Is_Shown(second))
        type = Is_Cancel(second) ? MB_OKCANCEL : MB_YESNO;
    int answer = Message_Box(text, title, type | (icon & MB_ICONMASK) | MB_TASKMODAL);
    switch (answer) {
    case IDOK:
    case IDYES:
        return Is_Cancel(first) ? USER_MESSAGE_CANCEL : USER_MESSAGE_FIRST;
    case IDNO:
        return Is_Cancel(second) ? USER_MESSAGE_CANCEL : USER_MESSAGE_SECOND;
    default:
        return USER_MESSAGE_CANCEL;
    }
}
