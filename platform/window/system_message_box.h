// The system's own message box (the toolkit's): text, caption, the MB_ button set, icon
// and default button; the answer is IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES or
// IDNO. The game's own message dialog stands in for it once the main window is up.
#pragma once
#include "platform/window/window.h"

int Show_System_Message_Box(WINDOW_HANDLE owner, const char* text, const char* caption, unsigned flags);

// The answer the box gives when its default button is taken.
int Get_Default_Message_Box_Answer(unsigned flags);
