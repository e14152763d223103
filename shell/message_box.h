// Messages to the user. Once the main window's back buffer exists they appear in the
// program's own message dialog (41008: up to three buttons, sized to the text, drawn in
// application font 17); before that, and while one is already open, the system's box
// shows the same text. Message_Box itself is the one in league/services.h; this is the
// window side it is switched to.
#pragma once
#include "platform/window.h"

constexpr int MESSAGE_DIALOG_ID = 41008;
constexpr int MESSAGE_BUTTON_1 = 41009;
constexpr int MESSAGE_BUTTON_2 = 41010;
constexpr int MESSAGE_BUTTON_3 = 41011;
constexpr int MESSAGE_TEXT = 41012;
constexpr int MESSAGE_FONT = 17;

// The parameter of dialog 41008; a null text counts as empty.
struct MESSAGE_RECORD {
    const char* caption;
    const char* text;
    const char* empty;
    const char* button[3];
};

// Message_Box on a window: IDOK, IDCANCEL, IDYES or IDNO as the flags' button set allows.
// Button sets other than OK, OK/Cancel, Yes/No/Cancel and Yes/No show the text with OK.
int Program_Message_Box(const char* text, const char* caption, unsigned flags);
// 6 for the first button, 7 for the second, 2 for the third or for closing.
int User_Message_Dialog(const char* caption, const char* text, const char* reserved, const char* first,
                        const char* second, const char* third);
int Quick_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// True while the program's message dialog is shown by Program_Message_Box.
bool Is_Message_Dialog_Open();
