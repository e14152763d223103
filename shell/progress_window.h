// The progress window of long work: a small modeless window with a caption, a percentage
// and a bar, stepped while the work pumps messages. Only one exists at a time; asking
// for a second while one is shown is ignored, so nested work shares the outer window.
// Open_Progress_Window and its fellows in league/services.h are switched to these.
#pragma once
#include "platform/window/window.h"

constexpr int PROGRESS_DIALOG_ID = 189;
constexpr int PROGRESS_TEXT_ID = 1435;
constexpr int PROGRESS_FONT = 16;

// 1 when the window was made; 0 when one is already shown or it could not be made.
int Show_Progress_Window(const char* caption, int total_steps);
// n steps (done never passes the total); the last repaint's result, 0 when none.
int Advance_Progress_Window(int steps);
// One step showing the text instead of the percentage (null: the percentage).
int Set_Progress_Text(const char* text);
void Destroy_Progress_Window();
WINDOW_HANDLE Get_Progress_Window();

// "%d%%" of done over total, rounded; "0%" for a total of 0.
void Format_Progress_Percent(char* buffer);
int Get_Progress_Done();
int Get_Progress_Total();

// Where the window goes, given the main window's rectangle, the window's size and the
// work area: centred over the main window, pushed onto the work area, then kept inside
// the main window.
POINT Place_Progress_Window(const RECT& main_window, SIZE size, const RECT& work_area);

LRESULT Progress_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
