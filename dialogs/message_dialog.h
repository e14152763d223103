// The program's message dialog (41008): up to three buttons, sized to the text, drawn in
// application font 17. Before the main window's back buffer exists the system's box shows
// the same text.
#pragma once
#include "platform/window/window.h"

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

// 6 for the first button, 7 for the second, 2 for the third or for closing.
int User_Message_Dialog(const char* caption, const char* text, const char* reserved, const char* first,
                        const char* second, const char* third);
