// The stand-in main window of the drawing tests.
#include "tests/support/shell_window.h"

#include <cstddef>
#include <initializer_list>

#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "league/preferences.h"
#include "shell/main_window_geometry.h"
#include "shell/news_page.h"
#include "shell/status_bars.h"

namespace {
constexpr int FRAME = 8;
constexpr int CAPTION_AND_MENU = 51;

void Report(int w, int h) {
    // The outer window starts at 100, 100. A client area of 800 x 600 gives a right edge of 916
    // and a bottom edge of 759.
    RECT outer{100, 100, 100 + w + 2 * FRAME, 100 + h + CAPTION_AND_MENU + FRAME};
    Set_Main_Window_Geometry(outer, w, h);
}
}  // namespace

Scoped_Main_Window::Scoped_Main_Window(int client_width, int client_height, bool with_back_buffer) {
    // Preferences, skin and bar height are global, so values left by an earlier test are replaced
    // here.
    for (int p : {26, 33, 48, 201})
        Set_User_Preference(p, 0);
    Set_Skin_Name("ice");
    Set_Status_Bars_Height(0);
    Set_Page_Background_Name("");
    Report(client_width, client_height);
    Init_Image_Caches();
    if (with_back_buffer)
        Create_Main_Window_Back_Buffer();
}

Scoped_Main_Window::~Scoped_Main_Window() {
    // Called even when no back buffer was asked for. The geometry is cleared last, after
    // everything drawn for the window is gone.
    Destroy_Main_Window_Back_Buffer();
    Free_Image_Caches();
    Free_App_Fonts(1);
    Clear_Main_Window_Geometry();
}

// Only the geometry changes; the back buffer is not made again here.
void Scoped_Main_Window::Resize(int client_width, int client_height) { Report(client_width, client_height); }

COLORREF Pixel_At(DC_HANDLE dc, int x, int y) { return Get_Pixel(dc, x, y); }

COLORREF Pixel_At(BITMAP_HANDLE bitmap, int x, int y) {
    BITMAP_PIXELS p{};
    // The size is known only once the pixels have been fetched, so that test comes first. RGB
    // leaves the top byte zero, so no real colour equals 0xFFFFFFFF.
    if (!Get_Bitmap_Pixels(bitmap, &p) || x < 0 || y < 0 || x >= p.width || y >= p.height)
        return 0xFFFFFFFF;
    // Four bytes a pixel, blue first, hence the reversed order below.
    const uint8_t* px = p.bits + (size_t)y * (size_t)p.stride + (size_t)x * 4;
    return RGB(px[2], px[1], px[0]);
}

int Alpha_At(DC_HANDLE dc, int x, int y) {
    BITMAP_PIXELS p;
    // The -1 cannot be mistaken for an alpha value, which is 0 to 255.
    if (!Get_Bitmap_Pixels(Get_Selected_Bitmap(dc), &p) || x < 0 || y < 0 || x >= p.width || y >= p.height)
        return -1;
    return p.bits[(std::size_t)y * p.stride + (std::size_t)x * p.bytes_per_pixel + 3];
}
