// What every news page draws with: the page palette (plain and accent colours, which
// the dark-text option turns dark), the skin's background picture, and text in an
// application font inside a rectangle of the 768 x 507 page space.
#pragma once
#include "platform/window/gdi.h"

// Black with dark text, else white.
COLORREF Get_News_Plain_Colour();
// RGB(130,30,30) with dark text, else RGB(255,249,69).
COLORREF Get_News_Accent_Colour();
// Page titles: white on the ice and fire skins, else the accent colour.
COLORREF Get_News_Title_Colour();
// Grey of greyed-out texts: RGB(85,85,85) with dark text, RGB(170,170,170) without.
COLORREF Get_News_Grey_Colour();

// The skin's picture as the page background (a missing one fills dark red).
void Draw_News_Background(DC_HANDLE dc, const char* picture);
// Transparent text in application font `font`; the rectangle is in page space. Returns the
// height of the text drawn.
int Draw_News_Text(DC_HANDLE dc, int font, COLORREF colour, const RECT& rect, const char* text, unsigned flags);
// The game views' texts given as a light colour "or" a dark one: the dark one with Dark
// Text, on every skin. Texts whose colours the ice and fire skins fix test the skin
// themselves and do not come here.
COLORREF Pick_Game_View_Colour(COLORREF light, COLORREF dark);
// One line, vertically centred, aligned by `align` (DT_LEFT, DT_CENTER or DT_RIGHT).
void Draw_News_Line(DC_HANDLE dc, int font, COLORREF colour, const RECT& rect, const char* text, unsigned align);

bool Is_Inside_Rect(const RECT& r, int x, int y);
// As Draw_News_Line, stepping down through the smaller application fonts (to font 0)
// while the text is wider than the rectangle, so a long name is never cut.
void Draw_News_Line_Fitted(DC_HANDLE dc, int font, COLORREF colour, const RECT& rect, const char* text, unsigned align);
