// The reported height of the status bars.
#include "shell/status_bars.h"

namespace {
int bars_height = 0;
}

int Get_Status_Bars_Height() { return bars_height; }
void Set_Status_Bars_Height(int height) { bars_height = height < 0 ? 0 : height; }

// Not built yet: creates the status bar window at the bottom of the main window.
void Create_Status_Bar() {}
