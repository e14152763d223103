// A news page drawn offscreen exactly as the main window paints it (the page, then the
// season caption box), on the league in memory with the preferences as they stand: the
// proof that render-page writes out and the art tests measure.
#pragma once
#include <functional>

#include "platform/window/gdi.h"

// Draws `page` on skin `skin` into a back buffer for a client of width x height (the news
// page leaves the status bars' height, as the window does) and hands the buffer's bitmap
// to `use`, whose answer is returned; false when nothing could be drawn. Needs the toolkit
// up (Start_Headless_Drawing) and the game folder as the working directory.
bool Draw_News_Page_Proof(int page, const char* skin, int width, int height,
                          const std::function<bool(BITMAP_HANDLE)>& use);
