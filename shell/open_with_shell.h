// The shell's open action, shown normally, for the set-up tools (the encyclopedia settings,
// the Print dialog), the help and About dialogs and the main window's file commands:
// opening a file or address with the desktop.
#pragma once
#include "platform/window/window.h"

// 1 when the desktop accepted it (the shell's result above 32), else 0.
int Open_With_Shell(WINDOW_HANDLE window, const char* target);
