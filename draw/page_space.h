// The page space: every page is laid out in 768 by 507 units and drawn into the page
// area (the main window's client area less the status bars while a news page shows),
// enlarged when the page area is larger and never shrunk, so a small window clips.
#pragma once
#include "platform/window/gdi.h"

constexpr int DESIGN_WIDTH = 768;
constexpr int DESIGN_HEIGHT = 507;
constexpr int MIN_CLIENT_WIDTH = 1024;
constexpr int MIN_CLIENT_HEIGHT = 676;
constexpr int STATUS_BAR_HEIGHT = 36;
constexpr int NEWS_BAR_HEIGHT = 24;

// (0, 0, W, H): the page area read from the main window now; all 0 with no window.
RECT Get_Page_Area();

// Page-space value to pixels of the page area given (right and bottom are W and H);
// a null area gives the value back.
int Enlarge_X_Coordinate(const RECT* page_area, int x);
int Enlarge_Y_Coordinate(const RECT* page_area, int y);
// In place, edge by edge, with the current page area; null does nothing.
void Enlarge_Rectangle(RECT* rect);
void Copy_Enlarged_Rectangle(RECT* destination, const RECT* source);
void Shrink_Rectangle(RECT* rect);

// Text in a page-space rectangle (the caller's rectangle is not changed); returns the
// text height in page units, in pixels when scale is 0.
int Draw_Scaled_Text(DC_HANDLE dc, const char* text, const RECT* page_rect, unsigned flags, int scale);
