// Page space to pixels and back, and text placed in page space.
#include "draw/page_space.h"

#include "draw/draw_services.h"
#include "draw/window_geometry.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/random.h"

// Converts between page units and pixels and draws text with those conversions. The page area is
// read from the main window at each call, so results follow a resize at once. Width and height
// scale separately, each only when the area is larger than the design size. Enlarge_Rectangle goes
// to pixels, Shrink_Rectangle comes back, and Draw_Scaled_Text does both: the rectangle out, the
// text height back.
RECT Get_Page_Area() {
    int width = 0, height = 0;
    if (Main_Window_Exists())
        Get_Main_Window_Client_Size(&width, &height);
    // A client height of 676 leaves 640 under the status bar alone, or 616 when the news bar shows
    // too.
    if (Draw_News_Page_Active())
        height -= Get_User_Preference(PREFERENCE_NEWS_BAR) ? STATUS_BAR_HEIGHT + NEWS_BAR_HEIGHT
                                                            : STATUS_BAR_HEIGHT;
    return {0, 0, width, height < 0 ? 0 : height};
}

// In an area 1024 wide, 384 becomes 512; at 768 or less the value comes back unchanged.
int Enlarge_X_Coordinate(const RECT* page_area, int x) {
    if (!page_area || page_area->right <= DESIGN_WIDTH)
        return x;
    return Round_Mul_Div(x, page_area->right, DESIGN_WIDTH);
}

int Enlarge_Y_Coordinate(const RECT* page_area, int y) {
    if (!page_area || page_area->bottom <= DESIGN_HEIGHT)
        return y;
    return Round_Mul_Div(y, page_area->bottom, DESIGN_HEIGHT);
}

// Edges are scaled rather than sizes, so two rectangles sharing an edge still share it after
// rounding.
void Enlarge_Rectangle(RECT* rect) {
    if (!rect)
        return;
    RECT area = Get_Page_Area();
    rect->left = Enlarge_X_Coordinate(&area, rect->left);
    rect->right = Enlarge_X_Coordinate(&area, rect->right);
    rect->top = Enlarge_Y_Coordinate(&area, rect->top);
    rect->bottom = Enlarge_Y_Coordinate(&area, rect->bottom);
}

void Copy_Enlarged_Rectangle(RECT* destination, const RECT* source) {
    if (!destination || !source)
        return;
    *destination = *source;
    Enlarge_Rectangle(destination);
    // An inverted rectangle is logged, yet the destination keeps it.
    if (destination->right < destination->left || destination->bottom < destination->top)
        Log_Error("Invalid rectangle generated in Copy_Enlarged_Rectangle(%d,%d,%d,%d -> %d,%d,%d,%d)",
                  destination->top, destination->bottom, destination->left, destination->right, source->top,
                  source->bottom, source->left, source->right);
}

void Shrink_Rectangle(RECT* rect) {
    if (!rect)
        return;
    RECT area = Get_Page_Area();
    // The same limits as for enlarging, so an area that was not enlarged is not shrunk; they also
    // keep the divisor above zero. At 1024 wide, 512 goes back to 384.
    if (area.right > DESIGN_WIDTH) {
        rect->left = Round_Mul_Div(rect->left, DESIGN_WIDTH, area.right);
        rect->right = Round_Mul_Div(rect->right, DESIGN_WIDTH, area.right);
    }
    if (area.bottom > DESIGN_HEIGHT) {
        rect->top = Round_Mul_Div(rect->top, DESIGN_HEIGHT, area.bottom);
        rect->bottom = Round_Mul_Div(rect->bottom, DESIGN_HEIGHT, area.bottom);
    }
}

int Draw_Scaled_Text(DC_HANDLE dc, const char* text, const RECT* page_rect, unsigned flags, int scale) {
    if (!dc || !text || !page_rect)
        return 0;
    RECT rect = *page_rect;
    if (scale)
        Enlarge_Rectangle(&rect);
    // Word-wrapped text is centred vertically by hand: DT_VCENTER acts on single lines only.
    if ((flags & DT_VCENTER) && !(flags & DT_SINGLELINE)) {
        // DT_CALCRECT changes the rectangle it is given and draws nothing, so a copy is measured.
        RECT measured = rect;
        int text_height = Draw_Text(dc, text, -1, &measured, (flags | DT_CALCRECT | DT_NOPREFIX));
        // Text 40 high in a rectangle 100 high starts 30 lower. Text taller than the rectangle
        // gives a negative shift and runs over equally above and below.
        rect.top += ((rect.bottom - rect.top) - text_height) / 2;
    }
    int height = Draw_Text(dc, text, -1, &rect, flags | DT_NOPREFIX);
    RECT area = Get_Page_Area();
    // Text 40 pixels high in an area 676 high is reported as 30 units.
    if (scale && area.bottom > DESIGN_HEIGHT)
        height = Round_Mul_Div(height, DESIGN_HEIGHT, area.bottom);
    return height;
}
