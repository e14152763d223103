// The main window's last reported sizes.
#include "shell/main_window_geometry.h"

namespace {
bool window_exists = false;
RECT outer_rect{0, 0, 0, 0};
int client_width = 0;
int client_height = 0;
}  // namespace

void Set_Main_Window_Geometry(const RECT& outer, int width, int height) {
    window_exists = true;
    outer_rect = outer;
    client_width = width;
    client_height = height;
}

void Clear_Main_Window_Geometry() {
    window_exists = false;
    outer_rect = {0, 0, 0, 0};
    client_width = client_height = 0;
}

bool Main_Window_Exists() { return window_exists; }

RECT Get_Main_Window_Outer_Rect() { return outer_rect; }

void Get_Main_Window_Client_Size(int* width, int* height) {
    if (width)
        *width = client_width;
    if (height)
        *height = client_height;
}
