// The main window's procedure: every menu command and accelerator goes to the part that
// serves it, with the guards that keep a running span of play undisturbed; painting goes
// to the news pages; moves and resizes keep fonts, back buffer and bars in step; the mouse
// goes to Main_Window_Mouse (page space, cursor, tab strip, the pages' click areas).
#pragma once
#include "platform/window/window.h"

LRESULT Main_Window_Proc(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam);
// x and y in client pixels.
void Main_Window_Mouse(WINDOW_HANDLE window, unsigned message, int x, int y);
// Page-space points.
int Hit_Page_Tab(int x, int y);
int Hit_Page_Tab_Strip(int x, int y);
int Hit_Corner_Logo(int x, int y);
// A client point to page space (unscaled while the page area is within 768 x 507).
POINT Client_To_Page_Point(int x, int y);
// After a finances column's statistic was chosen in General Manager Mode: the note that
// statistic 15 (cash), 18 (medical staff) or 19 (scouting staff) brings; 1 when shown.
int Show_General_Manager_Note(int statistic);
// The exit procedure of command 40007 and WM_CLOSE.
void Exit_Game(WINDOW_HANDLE window);
bool Is_In_Sizing();
