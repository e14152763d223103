// The news pages of the main window: which page is current (USER_PREFERENCE 26, the
// page's menu command), painting it through the back buffer, and the start page. The
// other pages draw only their background until their own drawing is written.
#pragma once
#include "platform/window/gdi.h"
// The last drawn page is kept with the back buffer.
#include "draw/back_buffer.h"

constexpr int NEWS_PAGE_STANDINGS = 40030;
constexpr int NEWS_PAGE_LEADERS = 40032;
constexpr int NEWS_PAGE_FINANCES = 40034;
constexpr int NEWS_PAGE_CALENDAR = 40036;
constexpr int NEWS_PAGE_FAME = 40037;
constexpr int NEWS_PAGE_PLAYOFFS = 40069;
constexpr int NEWS_PAGE_DRAFT = 40070;
constexpr int NEWS_PAGE_CHAMPIONS = 40074;
constexpr int NEWS_PAGE_GAMES = 40086;

int Is_News_Page_Active();
int Is_News_Page_Command(int id);

// Makes the page current and repaints everything (the league's Show_News_Page).
void Display_News_Page(int page);
// The main window's paint: draws the page into the back buffer when it changed, then
// copies the painted part to the window.
void Draw_News_Page(DC_HANDLE dc, const RECT* paint_rect);
// Draws a page into a context (the back buffer's, or a tool's bitmap).
void Draw_Page_Contents(DC_HANDLE dc, int page);
void Draw_Startup_Page(DC_HANDLE dc);
// The skin's background picture of a page ("" for the start page).
const char* Get_News_Page_Picture(int page);
