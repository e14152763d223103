// The 36 application fonts: one table of nominal heights, weights and faces; the
// scalable ones follow the main window's outer size (from 1024 by 676 up) and are built
// again when it changes. Get_App_Font / Release_App_Font count uses only to report an
// extra release; a font is never freed by its count.
#pragma once
#include "platform/window/gdi.h"

constexpr int APP_FONT_COUNT = 36;

struct APP_FONT_ROW {
    int height;      // cell height in pixels at 1024 by 676
    int weight;
    const char* face;
    bool scalable;
};
extern const APP_FONT_ROW APP_FONT_TABLE[APP_FONT_COUNT];

int Load_App_Fonts();
int Create_App_Font(int n);
FONT_HANDLE Get_App_Font(int n);
void Release_App_Font(FONT_HANDLE font);
// The largest of the application fonts largest, largest - 1, ..., 0 in which every one of the
// texts, on one line, is at most room pixels wide; 0 when none is.
int Get_Fitting_App_Font(DC_HANDLE dc, int largest, int room, const char* const* texts, int count);
int Free_App_Fonts(int all);
void Rebuild_Fonts_On_Resize();

bool App_Fonts_Loaded();
int Get_App_Font_Reference_Count(int n);
const FONT_REQUEST& Get_App_Font_Request(int n);
