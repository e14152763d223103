// The main window's back buffer: one memory bitmap the size of the page area into which
// pages are drawn and from which the window is painted in one blit. Its size is fixed
// between creation and destruction, whatever the window does meanwhile.
#pragma once
#include "platform/window/gdi.h"

// 1, or 0 when the bitmap or the context cannot be made (nothing is left half made).
int Create_Main_Window_Back_Buffer();
void Destroy_Main_Window_Back_Buffer();
bool Main_Window_Back_Buffer_Exists();
void Get_Main_Window_Dimensions(RECT* rect);
// Each Get is balanced by one Release; the count only serves to report imbalance.
DC_HANDLE Get_Main_Window_DC();
void Release_Main_Window_DC();
int Get_Main_Window_DC_Count();

// The page whose picture is in the back buffer; -1 draws the next paint whole.
int Get_Last_Drawn_Page();
void Set_Last_Drawn_Page(int page);
