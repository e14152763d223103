// The two operations on the main window that the page space owns.
#include "shell/main_window_geometry.h"

#include "draw/back_buffer.h"
#include "draw/page_space.h"
#include "shell/status_bars.h"

// The timeline bar is a window of its own: it is drawn again with the page, so it shows
// the week and the record a game or a week has just changed. (The news bar keeps its own
// pace: its ticker draws on timers.)
void Redraw_Main_Window() {
    Set_Last_Drawn_Page(-1);
    if (!Get_Main_Window())
        return;
    Redraw_Whole_Window(Get_Main_Window());
    if (WINDOW_HANDLE bar = Get_Status_Bar_Window())
        Redraw_Whole_Window(bar);
}

void Resize_Window_Scaled(WINDOW_HANDLE window) {
    RECT r;
    if (!window || !Get_Window_Rect(window, &r))
        return;
    RECT area = Get_Page_Area();
    int width = Enlarge_X_Coordinate(&area, r.right - r.left);
    int height = Enlarge_Y_Coordinate(&area, r.bottom - r.top);
    Set_Window_Pos(window, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}
