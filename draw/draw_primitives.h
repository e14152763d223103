// The small drawing kit that pages and dialogs share: text fitted to a box in the
// largest application font that fits, shadowed text, filled rectangles and ellipses,
// outlines, and the blurred random noise texture under play diagrams and buttons.
#pragma once
#include "platform/window/gdi.h"
#include "platform/window/window.h"

// Application fonts tried by the fitting, largest first.
constexpr int FITTING_FONT_COUNT = 10;
extern const int FITTING_FONTS[FITTING_FONT_COUNT];

// Returns the application font number used.
int Draw_Fitted_Text(DC_HANDLE dc, const RECT* rect, const char* text, unsigned format, int first_font);
// The page rectangle is enlarged in place, then narrowed by a twentieth at each side.
int Draw_Scaled_Fitted_Text(DC_HANDLE dc, RECT* page_rect, const char* text, int ignored, int first_font);
// Fitted text over a control's rectangle (in the dialog's client coordinates).
int Draw_Text_Over_Control(WINDOW_HANDLE dialog, DC_HANDLE dc, const char* text, unsigned format,
                           WINDOW_HANDLE control);
// Both corners from screen to the window's client coordinates.
void Screen_To_Client_Rect(WINDOW_HANDLE window, RECT* rect);
int Draw_Shadowed_Text(DC_HANDLE dc, const char* text, COLORREF colour, const RECT* page_rect, unsigned format);
int Draw_Shadowed_Scaled_Text(DC_HANDLE dc, const char* text, const RECT* page_rect, unsigned format);

// Right and bottom count as part of the rectangle.
void Fill_Rectangle(DC_HANDLE dc, int left, int top, int right, int bottom, COLORREF colour);
// One pixel beyond the rectangle on the left and top as well.
void Fill_Solid_Rect(const RECT* rect, DC_HANDLE dc, COLORREF colour);
void Fill_Ellipse(DC_HANDLE dc, const RECT* rect, COLORREF colour);
void Draw_Rectangle_Outline(const RECT* rect, DC_HANDLE dc, COLORREF colour);
void Draw_Scaled_Frame(DC_HANDLE dc, const RECT* page_rect);

// Fills the rectangle with noise between two colours, one random draw per pixel, then
// blurs it. Colour 1 is where the draw is 0.
void Draw_Button_Noise(const RECT* rect, DC_HANDLE dc, int red1, int red2, int green1, int green2, int blue1,
                       int blue2, double blur_x, double blur_y);
void Draw_Noise_Around_Colour(const RECT* rect, DC_HANDLE dc, COLORREF colour, double blur_x, double blur_y);
