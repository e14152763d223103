// The program's entry and outermost flow: start-up in its fixed order, the built-in
// league, the welcome loop, the message loop and shutdown; the main window's class, its
// first placement, the rule that keeps its frame at the 1024:676 proportion while the
// user drags it, its placement saved in the career file, and the install record.
#pragma once
#include <string>
#include <vector>

#include "platform/window/window.h"

constexpr const char* MAIN_WINDOW_CLASS = "Ruzoveri Reviz";
constexpr const char* INSTALL_RECORD_KEY = "SOFTWARE\\Valtenna\\RuzoveriReviz\\2019";
constexpr const char* COMMAND_LINE_FILE = "CommandLine.txt";

// The frame's minimum and proportion: the smallest frame whose client area is 1024 x 676,
// with the frame the main window has (edges, caption, menu bar).
int Get_Min_Frame_Width();
int Get_Min_Frame_Height();
float Get_Frame_Ratio();

// WM_SIZING: the frame being dragged by one of the eight edges (WMSZ_*); 1 when changed.
int Limit_Window_Sizing(RECT* rect, int edge);
// After creation: at least the minimum height, the width following the proportion, the
// top-left corner kept; 1 when changed.
int Fit_Created_Window_Rect(RECT* rect);

int Register_Main_Window_Class();
// 1 when the window was made and shown.
int Create_Main_Window();
void Save_Window_Placement(WINDOW_HANDLE window);
void Record_Install_In_Registry();
// 1 when a game is in place, 0 when the user left (a quit request is then waiting).
int Do_Splash_Screen();
void Shutdown_Application();

// Start-up's middle: the window class, cursors, image caches, career file, install
// record, the main window with its services, accelerators and brushes; 0 on failure.
int Start_Window_Session();
// The developers' look at one page: the real window on a league file with both bars and
// no welcome dialog; the command, when given, is sent once the window is up, and shown
// (when given) runs with its context once the page is shown, before the message loop.
int Show_Page_Main(const char* file, int page, int command, void (*shown)(void*) = nullptr, void* context = nullptr);

// The program: start-up, the loop, shutdown; the exit code.
int Game_Main(const char* command_line);
// The steps start-up went through, in order (for the tests).
const std::vector<std::string>& Get_Startup_Trace();
