/*
 * Supplies the colours, background and text drawing that news pages share. The colours are worked
 * out from the dark-text preference and the skin on each call, so a changed option shows at the
 * next paint. Text takes one path: the fitted line picks a font, the line adds its format flags,
 * and Draw_News_Text does the drawing.
 */
#include "news/page_drawing.h"

#include "draw/app_fonts.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "league/preferences.h"
#include "league/text_utils.h"
#include "shell/news_page.h"

namespace {
bool Dark_Text() { return Get_User_Preference(PREFERENCE_DARK_TEXT) != 0; }
}  // namespace

COLORREF Get_News_Plain_Colour() { return Dark_Text() ? RGB(0, 0, 0) : RGB(255, 255, 255); }
COLORREF Get_News_Accent_Colour() { return Dark_Text() ? RGB(130, 30, 30) : RGB(255, 249, 69); }
COLORREF Get_News_Title_Colour() { return Is_Ice_Or_Fire_Skin() ? RGB(255, 255, 255) : Get_News_Accent_Colour(); }
COLORREF Get_News_Grey_Colour() { return Dark_Text() ? RGB(85, 85, 85) : RGB(170, 170, 170); }

void Draw_News_Background(DC_HANDLE dc, const char* picture) {
    char path[SKIN_PATH_SIZE];
    safe_strncpy(path, picture, (int)sizeof path);
    // The path is rewritten in place from a picture name to the skin's file; on failure an empty
    // name is set as the background.
    if (!Get_Skin_File_Path(path, (int)sizeof path))
        path[0] = 0;
    Set_Page_Background_Name(path);
    Draw_Page_Background(dc);
}

int Draw_News_Text(DC_HANDLE dc, int font, COLORREF colour, const RECT& rect, const char* text, unsigned flags) {
    if (!dc || !text)
        return 0;
    FONT_HANDLE handle = Get_App_Font(font);
    FONT_HANDLE previous = Select_Font(dc, handle);
    Set_Background_Mode(dc, TRANSPARENT);
    Set_Text_Colour(dc, colour);
    int height = Draw_Scaled_Text(dc, text, &rect, flags, 1);
    // The old font goes back before the handle is released, since a font must not be given up
    // while the context still has it selected.
    Select_Font(dc, previous);
    Release_App_Font(handle);
    return height;
}

COLORREF Pick_Game_View_Colour(COLORREF light, COLORREF dark) { return Dark_Text() ? dark : light; }

void Draw_News_Line(DC_HANDLE dc, int font, COLORREF colour, const RECT& rect, const char* text, unsigned align) {
    Draw_News_Text(dc, font, colour, rect, text, align | DT_VCENTER | DT_SINGLELINE);
}

bool Is_Inside_Rect(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void Draw_News_Line_Fitted(DC_HANDLE dc, int font, COLORREF colour, const RECT& rect, const char* text, unsigned align) {
    if (!dc || !text || !text[0])
        return;
    RECT pixels;
    // The fit is measured in pixels, but the line is drawn with the page rectangle, which
    // Draw_News_Text scales itself.
    Copy_Enlarged_Rectangle(&pixels, &rect);
    Draw_News_Line(dc, Get_Fitting_App_Font(dc, font, pixels.right - pixels.left, &text, 1), colour, rect, text, align);
}
