// The About dialog (103), opened from the Help menu.
#pragma once
#include "platform/window/window.h"

constexpr int ABOUT_DIALOG_ID = 103;

// Fills control 1480 of the About dialog with the program file's date.
void Show_Program_File_Date(WINDOW_HANDLE dialog);
