// Fitted and shadowed text, filled shapes and outlines, and the noise texture.
#include "draw/draw_primitives.h"

#include <vector>

#include "draw/app_fonts.h"
#include "draw/dib_section.h"
#include "draw/page_space.h"
#include "league/log.h"
#include "league/random.h"

// Draws text and shapes for pages and dialogs, leaving pens, brushes and fonts as they were found.
// Text fitting walks this list of application font numbers, whose nominal heights fall from 72 to
// 12, until the text fits its box. Filled shapes share one helper that owns the brush and pen. The
// noise texture is computed in a temporary bitmap, blurred there and then copied to the target.
const int FITTING_FONTS[FITTING_FONT_COUNT] = {15, 11, 9, 7, 6, 5, 4, 3, 2, 1};

int Draw_Fitted_Text(DC_HANDLE dc, const RECT* rect, const char* text, unsigned format, int first_font) {
    if (!dc || !rect || !text)
        return 0;
    // A first font not in the list, such as the -1 from Draw_Text_Over_Control, starts at index 1,
    // font 11. Font 15 is therefore used only on request.
    int start = 1;
    for (int i = 0; i < FITTING_FONT_COUNT; ++i)
        if (FITTING_FONTS[i] == first_font)
            start = i;
    int font_number = FITTING_FONTS[FITTING_FONT_COUNT - 1];
    FONT_HANDLE font = nullptr;
    RECT measured = *rect;
    // Each trial saves the context and takes a font. A failed trial undoes both, while the chosen
    // one breaks out with both still open, to be closed after the drawing.
    for (int i = start; i < FITTING_FONT_COUNT; ++i) {
        font_number = FITTING_FONTS[i];
        Save_DC(dc);
        font = Get_App_Font(font_number);
        Select_Font(dc, font);
        measured = *rect;
        // Measuring may widen or lengthen the box, so it starts again from the caller's rectangle
        // for each font.
        Draw_Text(dc, text, -1, &measured, format | DT_CALCRECT);
        bool fits = measured.right <= rect->right && measured.bottom <= rect->bottom;
        // The smallest font is accepted even when the text is too big for it.
        if (fits || i == FITTING_FONT_COUNT - 1)
            break;
        Restore_DC(dc, -1);
        Release_App_Font(font);
    }
    // Centres the measured block: text 60 wide in a box of 100 moves right by 20. Text larger than
    // the box gives a negative shift and stays at the left or top edge.
    int dx = ((rect->right - rect->left) - (measured.right - measured.left)) / 2;
    int dy = ((rect->bottom - rect->top) - (measured.bottom - measured.top)) / 2;
    if (dx > 0) {
        measured.left += dx;
        measured.right += dx;
    }
    if (dy > 0) {
        measured.top += dy;
        measured.bottom += dy;
    }
    Draw_Text(dc, text, -1, &measured, format);
    Restore_DC(dc, -1);
    Release_App_Font(font);
    return font_number;
}

int Draw_Scaled_Fitted_Text(DC_HANDLE dc, RECT* page_rect, const char* text, int ignored, int first_font) {
    if (!page_rect)
        return 0;
    Enlarge_Rectangle(page_rect);
    // Taken after enlarging, so it is in window pixels: a box 200 wide loses 10 at each side.
    int margin = (page_rect->right - page_rect->left) / 20;
    page_rect->left += margin;
    page_rect->right -= margin;
    return Draw_Fitted_Text(dc, page_rect, text, DT_WORDBREAK | DT_CENTER, first_font);
}

void Screen_To_Client_Rect(WINDOW_HANDLE window, RECT* rect) {
    if (!rect)
        return;
    POINT top_left{rect->left, rect->top}, bottom_right{rect->right, rect->bottom};
    Screen_To_Client(window, &top_left);
    Screen_To_Client(window, &bottom_right);
    *rect = {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

int Draw_Text_Over_Control(WINDOW_HANDLE dialog, DC_HANDLE dc, const char* text, unsigned format,
                           WINDOW_HANDLE control) {
    RECT rect;
    if (!dialog || !control || !Get_Window_Rect(control, &rect))
        return 0;
    Screen_To_Client_Rect(dialog, &rect);
    return Draw_Fitted_Text(dc, &rect, text, format, -1);
}

// The shadow is shifted by one unit of the page rectangle, before Draw_Scaled_Text gets it. The
// context is left with the given text colour.
int Draw_Shadowed_Text(DC_HANDLE dc, const char* text, COLORREF colour, const RECT* page_rect, unsigned format) {
    if (!dc || !page_rect)
        return 0;
    RECT shadow = *page_rect;
    shadow.left += 1;
    shadow.right += 1;
    shadow.top += 1;
    shadow.bottom += 1;
    Set_Text_Colour(dc, RGB(0, 0, 0));
    Draw_Scaled_Text(dc, text, &shadow, format, 1);
    Set_Text_Colour(dc, colour);
    return Draw_Scaled_Text(dc, text, page_rect, format, 1);
}

// Here the shadow is shifted after enlarging, so it is one pixel at any window size. The text uses
// the colour already set in the context, which is read back when black is set for the shadow.
int Draw_Shadowed_Scaled_Text(DC_HANDLE dc, const char* text, const RECT* page_rect, unsigned format) {
    if (!dc || !page_rect || !text)
        return 0;
    RECT rect = *page_rect;
    Enlarge_Rectangle(&rect);
    RECT shadow = {rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
    COLORREF colour = Set_Text_Colour(dc, RGB(0, 0, 0));
    Draw_Text(dc, text, -1, &shadow, format);
    Set_Text_Colour(dc, colour);
    return Draw_Text(dc, text, -1, &rect, format);
}

namespace {
// A shape in a solid brush with no outline, inside a saved state.
template <typename Draw>
void Fill_Shape(DC_HANDLE dc, COLORREF colour, Draw draw) {
    if (!dc)
        return;
    BRUSH_HANDLE brush = Create_Solid_Brush(colour);
    // A null pen keeps the shape from being outlined in whatever pen the context held.
    PEN_HANDLE pen = Create_Pen(PS_NULL, 0, 0);
    int level = Save_DC(dc);
    Select_Brush(dc, brush);
    Select_Pen(dc, pen);
    draw();
    // The brush and pen must be out of the context before they can be deleted, so the state is
    // restored first.
    Restore_DC(dc, level);
    if (!Delete_Brush(brush))
        Log_Error("Couldn't delete hBrush in Fill_Rectangle()");
    if (!Delete_Pen(pen))
        Log_Error("Couldn't delete hPen in Fill_Rectangle()");
}
}  // namespace

void Fill_Rectangle(DC_HANDLE dc, int left, int top, int right, int bottom, COLORREF colour) {
    Fill_Shape(dc, colour, [&] { Draw_Rectangle(dc, left, top, right + 1, bottom + 1); });
}

void Fill_Solid_Rect(const RECT* rect, DC_HANDLE dc, COLORREF colour) {
    if (!rect)
        return;
    // The box grows by one on all four sides: 10 to 20 is passed on as 9 to 21.
    Fill_Shape(dc, colour, [&] { Draw_Rectangle(dc, rect->left - 1, rect->top - 1, rect->right + 1, rect->bottom + 1); });
}

void Fill_Ellipse(DC_HANDLE dc, const RECT* rect, COLORREF colour) {
    if (!rect)
        return;
    Fill_Shape(dc, colour, [&] { Draw_Ellipse(dc, rect->left, rect->top, rect->right, rect->bottom); });
}

void Draw_Rectangle_Outline(const RECT* rect, DC_HANDLE dc, COLORREF colour) {
    if (!dc || !rect)
        return;
    PEN_HANDLE pen = Create_Pen(PS_SOLID, 1, colour);
    int level = Save_DC(dc);
    Select_Pen(dc, pen);
    // The path goes down the left side, along the bottom, up the right and back to its start. The
    // lines run on the right and bottom coordinates themselves, not one pixel inside.
    Move_To(dc, rect->left, rect->top, nullptr);
    Line_To(dc, rect->left, rect->bottom);
    Line_To(dc, rect->right, rect->bottom);
    Line_To(dc, rect->right, rect->top);
    Line_To(dc, rect->left, rect->top);
    Restore_DC(dc, level);
    if (!Delete_Pen(pen))
        Log_Error("Couldn't delete hPen in Draw_Absolute_Line()");
}

void Draw_Scaled_Frame(DC_HANDLE dc, const RECT* page_rect) {
    RECT rect;
    Copy_Enlarged_Rectangle(&rect, page_rect);
    if (page_rect)
        Draw_Rectangle_Outline(&rect, dc, RGB(0, 0, 0));
}

// An empty rectangle, or a bitmap that cannot be made, draws nothing. The ends of each channel
// should lie within 0 to 255, because the mixed values are stored as bytes.
void Draw_Button_Noise(const RECT* rect, DC_HANDLE dc, int red1, int red2, int green1, int green2, int blue1,
                       int blue2, double blur_x, double blur_y) {
    if (!rect || !dc)
        return;
    int width = rect->right - rect->left;
    int height = rect->bottom - rect->top;
    if (width <= 0 || height <= 0)
        return;
    DIB_SECTION_DC noise;
    if (!SimpleCreateDIBSectionDC(dc, &noise, 3, width, height))
        return;
    // Each channel's value for a draw's top byte.
    uint8_t blue[256], green[256], red[256];
    // The tables spare a division per pixel. With ends 100 and 70, a draw of 0 gives 100, 128
    // gives 85 and 255 gives 70.
    for (int v = 0; v < 256; ++v) {
        blue[v] = (uint8_t)(blue1 + (blue2 - blue1) * v / 255);
        green[v] = (uint8_t)(green1 + (green2 - green1) * v / 255);
        red[v] = (uint8_t)(red1 + (red2 - red1) * v / 255);
    }
    // One draw per pixel in the old bitmap's memory order: bottom row first.
    thread_local std::vector<uint32_t> draws;
    // The row buffer is kept between calls, one per thread, and only ever grows.
    if (draws.size() < (size_t)width)
        draws.resize((size_t)width);
    // Row order decides which draw lands on which pixel, so reversing it would change the texture
    // produced by a given random sequence.
    for (int y = height - 1; y >= 0; --y) {
        Get_Random_Numbers(draws.data(), width);
        uint8_t* p = noise.bits + (size_t)y * noise.stride;
        for (int x = 0; x < width; ++x, p += 3) {
            // One draw indexes all three tables, so the channels move together and each pixel lies
            // on the line between the two colours.
            uint32_t v = draws[(size_t)x] >> 24;
            // Pixels are stored as blue, green, red.
            p[0] = blue[v];
            p[1] = green[v];
            p[2] = red[v];
        }
    }
    Blur_DIB_Section(&noise, blur_x, blur_y);
    Bit_Blt(dc, rect->left, rect->top, width, height, noise.dc, 0, 0, SRCCOPY);
    Simple_Delete_DIB_Section_DC(&noise);
}

// The noise runs from 15 above the colour to 15 below it in each channel, clamped: 250 gives 255
// and 235, and 10 gives 25 and 0.
void Draw_Noise_Around_Colour(const RECT* rect, DC_HANDLE dc, COLORREF colour, double blur_x, double blur_y) {
    auto up = [](int c) { return c <= 240 ? c + 15 : 255; };
    auto down = [](int c) { return c >= 15 ? c - 15 : 0; };
    int r = Get_Red_Value(colour), g = Get_Green_Value(colour), b = Get_Blue_Value(colour);
    Draw_Button_Noise(rect, dc, up(r), down(r), up(g), down(g), up(b), down(b), blur_x, blur_y);
}
