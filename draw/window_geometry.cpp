// The main window's handle and sizes.
#include "draw/window_geometry.h"

namespace {
// Set while sizes given by hand stand in for a window; Main_Window_Exists then answers true
// without a handle.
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
    // The reported rectangle is the starting value, used when no window is up.
    RECT r = outer_rect;
    if (Window_Is_Up())
        Get_Window_Rect(Get_Main_Window(), &r);
    return r;
}

void Get_Main_Window_Client_Size(int* width, int* height) {
    int w = client_width, h = client_height;
    RECT client;
    // The live size replaces the reported one only if the window exists and the query succeeds.
    // Either output pointer may be null.
    if (Window_Is_Up() && Get_Client_Rect(Get_Main_Window(), &client)) {
        w = client.right - client.left;
        h = client.bottom - client.top;
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
}
