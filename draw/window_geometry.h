// The main window as the drawing code sees it: its outer rectangle (frame, caption and
// menu included) and its client size, read at every call from the window the platform
// knows as the main window. Without one (tools, tests) sizes may be reported by hand
// instead; with neither there is no main window and the page space is used unscaled.
#pragma once
#include "platform/window/app.h"
#include "platform/window/gdi.h"
#include "platform/window/window.h"
void Set_Main_Window_Geometry(const RECT& outer, int client_width, int client_height);
void Clear_Main_Window_Geometry();
bool Main_Window_Exists();
RECT Get_Main_Window_Outer_Rect();
void Get_Main_Window_Client_Size(int* width, int* height);
