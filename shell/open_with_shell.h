// The little of the set-up tools' shell helper that the help and About dialogs need
// until those tools are written: opening a file or address with the desktop.
// Not built yet: the rest of the set-up tools' shell helper.
#pragma once
#include "platform/window.h"

// 1 when the desktop accepted it.
int Open_With_Shell(WINDOW_HANDLE window, const char* target);
