// The main window's sizes as the drawing code reads them: its outer rectangle (frame,
// caption and menu included) and its client size. The main window reports them on every
// size change; with no main window (tools, tests) there is none and the page space is
// used unscaled.
#pragma once
#include "platform/gdi.h"

void Set_Main_Window_Geometry(const RECT& outer, int client_width, int client_height);
void Clear_Main_Window_Geometry();
bool Main_Window_Exists();
RECT Get_Main_Window_Outer_Rect();
void Get_Main_Window_Client_Size(int* width, int* height);
