// The main window's handle and sizes, and the two operations on it that the page space
// owns.
#include "shell/main_window_geometry.h"

#include "shell/news_page.h"
#include "shell/page_space.h"
#include "shell/status_bars.h"

namespace {
bool reported = false;
RECT outer_rect{0, 0, 0, 0};
int client_width = 0;
int client_height = 0;

bool Window_Is_Up() { return Get_Main_Window() != nullptr; }
}  // namespace

void Set_Main_Window_Geometry(const RECT& outer, int width, int height) {
    reported = true;
    outer_rect = outer;
    client_width = width;
    client_height = height;
}

void Clear_Main_Window_Geometry() {
    reported = false;
    outer_rect = {0, 0, 0, 0};
    client_width = client_height = 0;
}

bool Main_Window_Exists() { return Window_Is_Up() || reported; }

RECT Get_Main_Window_Outer_Rect() {
    RECT r = outer_rect;
    if (Window_Is_Up())
        Get_Window_Rect(Get_Main_Window(), &r);
    return r;
}

void Get_Main_Window_Client_Size(int* width, int* height) {
    int w = client_width, h = client_height;
    RECT client;
    if (Window_Is_Up() && Get_Client_Rect(Get_Main_Window(), &client)) {
        w = client.right - client.left;
        h = client.bottom - client.top;
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
}

// The timeline bar is a window of its own: it is drawn again with the page, so it shows
// the week and the record a game or a week has just changed. (The news bar keeps its own
// pace: its ticker draws on timers.)
void Redraw_Main_Window() {
    Set_Last_Drawn_Page(-1);
    if (!Window_Is_Up())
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
