// Messages to the user. Once the main window's back buffer exists they appear in the
// program's own message dialog (dialogs/message_dialog.h); before that, and while one is
// already open, the system's box shows the same text. Message_Box itself is the one in
// league/services.h; this is the window side it is switched to.
#pragma once
#include "platform/window/window.h"

// Message_Box on a window: IDOK, IDCANCEL, IDYES or IDNO as the flags' button set allows.
// Button sets other than OK, OK/Cancel, Yes/No/Cancel and Yes/No show the text with OK.
int Program_Message_Box(const char* text, const char* caption, unsigned flags);
// The league's three-button question (league/user_message_dialog.h) on a window: the
// buttons keep their own texts; 6, 7 or 2 as that header says.
int Program_User_Message_Dialog(const char* title, const char* text, unsigned icon, const char* first,
                                const char* second, const char* third);
int Quick_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// True while the program's message dialog is shown by Program_Message_Box.
bool Is_Message_Dialog_Open();
