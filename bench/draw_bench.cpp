// A full page drawn into the back buffer of a 1920 x 1080 main window, as a news page
// paints: the pre-stretched background, 40 texts fitted and scaled in page space, a
// figure of 20 vector paths with a blurred shadow, and the 1:1 blit to the window.
// Goal: under 8 ms a frame on one core.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/path_rendering.h"
#include "draw/window_geometry.h"
#include "league/preferences.h"
#include "platform/images.h"
#include "platform/window/gdi.h"
#include "shell/game_services.h"
#include "shell/news_page.h"

namespace {
// Times one repeated frame: page content is drawn into the main window's back buffer, then copied
// to a separate memory bitmap that plays the window. Page_Setup must exist before any drawing,
// because it writes the background picture and prepares the image caches, back buffer and fonts
// that Draw_Page relies on. Build_Figure supplies the vector paths anew for each frame, so
// building and freeing them is part of the measured time.
constexpr int OUTER_WIDTH = 1920;
constexpr int OUTER_HEIGHT = 1080;
// The client area is smaller than the outer window: 1920 - 16 = 1904 wide and 1080 - 59 = 1021
// high.
constexpr int CLIENT_WIDTH = OUTER_WIDTH - 16;
constexpr int CLIENT_HEIGHT = OUTER_HEIGHT - 59;

const char* const TEXTS[] = {"Standings", "New England", "Miami", "Buffalo", "12-4", "Pct .750",
                             "Division Leaders", "Week 17, 2021", "Points For", "Points Against",
                             "Conference Title Games", "Wild Card"};

// A scratch folder with the page's background picture, the main window stand-in, its
// back buffer and fonts.
struct Page_Setup {
    std::string folder;
    Page_Setup() {
        Install_Game_Services();
        Start_Headless_Drawing();
        // The process id in the name keeps benchmarks running at the same time out of each other's
        // folder.
        folder = (std::filesystem::temp_directory_path() / ("reviz-bench-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(folder);
        // The picture is written and later named by a bare file name, so the working folder has to
        // change first.
        if (chdir(folder.c_str()) != 0)
            std::perror("chdir");
        const int w = 1024, h = 676, stride = Padded_Row_Size(w, 3);
        std::vector<uint8_t> rows((size_t)stride * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &rows[(size_t)y * stride + 3 * x];
                // A smooth gradient whose channels stay within a byte: at the last pixel (x 1023,
                // y 675) they are 144, 103 and 114, so no cast wraps.
                p[0] = (uint8_t)(60 + y / 8);
                p[1] = (uint8_t)(40 + x / 16);
                p[2] = (uint8_t)(30 + (x + y) / 20);
            }
        Write_JPEG_File("standings.jpg", rows.data(), w, h, stride, 90, false);
        Set_Skin_Name("ice");
        Set_User_Preference(PREFERENCE_NEWS_PAGE, 40030);
        Set_User_Preference(PREFERENCE_NEWS_BAR, 1);
        Set_Main_Window_Geometry({0, 0, OUTER_WIDTH, OUTER_HEIGHT}, CLIENT_WIDTH, CLIENT_HEIGHT);
        Init_Image_Caches();
        Create_Main_Window_Back_Buffer();
        Load_App_Fonts();
        Set_Page_Background_Name("standings.jpg");
    }
    ~Page_Setup() {
        Destroy_Main_Window_Back_Buffer();
        Free_Image_Caches();
        Free_App_Fonts(1);
        Clear_Main_Window_Geometry();
        std::filesystem::remove_all(folder);
    }
};

// Twenty routes of a play diagram: lines, curves, dots and squiggles, in yards.
void Build_Figure(PATH_RECORD* r) {
    Start_Path_Record(r);
    for (int i = 0; i < 20; ++i) {
        // Routes start 2 apart, from x = -20 to x = 18.
        double x = -20 + 2 * i;
        Set_Path_Flags(r, PATH_STROKED);
        Set_Path_Stroke_Colour(r, Path_Colour(255, 255 - 10 * i, 40 + 10 * i));
        Set_Path_Width(r, 0.5);
        r->vertices.move_to(x, 0);
        r->vertices.line_to(x, 5 + i % 4);
        // The end point leans by i % 3: 6 to the left, straight up, or 6 to the right of the
        // start.
        r->vertices.curve3(x + 3, 12, x + 6 * ((i % 3) - 1), 18);
        // Routes 1, 6, 11 and 16 are dotted and 3, 8, 13 and 18 squiggled; the other twelve stay
        // plain.
        if (i % 5 == 1)
            Dot_Path(r, 1, 2.5);
        else if (i % 5 == 3)
            Squiggle_Path(r, 1.5, 0.4, 0.25);
        start_new_path(r, 0);
    }
    r->flip = 1;
    r->scale_mode = 1;
    r->shadow_radius = 4;
}

void Draw_Page(DC_HANDLE dc) {
    Draw_Page_Background(dc);
    Set_Background_Mode(dc, TRANSPARENT);
    Set_Text_Colour(dc, RGB(255, 255, 255));
    for (int i = 0; i < 20; ++i) {
        // Four columns by five rows of 160 x 36 boxes. For i = 7, column 3 and row 1 give left
        // 560, top 80, right 720, bottom 116.
        RECT box{20 + (i % 4) * 180, 40 + (i / 4) * 40, 180 + (i % 4) * 180, 76 + (i / 4) * 40};
        // The 12 must match the number of entries in TEXTS; later draws wrap round to the first
        // ones.
        Draw_Scaled_Fitted_Text(dc, &box, TEXTS[i % 12], 0, 11);
    }
    FONT_HANDLE font = Get_App_Font(5);
    int level = Save_DC(dc);
    Select_Font(dc, font);
    for (int i = 0; i < 20; ++i) {
        RECT row{20, 250 + 12 * i, 360, 262 + 12 * i};
        Draw_Shadowed_Text(dc, TEXTS[i % 12], RGB(255, 249, 69), &row, DT_SINGLELINE | DT_VCENTER);
    }
    // Restoring the saved state takes the font out of the DC before it is released.
    Restore_DC(dc, level);
    Release_App_Font(font);
    PATH_RECORD figure;
    Build_Figure(&figure);
    RECT target{400, 250, 750, 490};
    Enlarge_Rectangle(&target);
    // Takes a position and a size, so the enlarged edges are turned into width and height.
    Render_Paths(dc, &figure, target.left, target.top, target.right - target.left, target.bottom - target.top, 0);
    Free_Path_Record(&figure);
    Release_Path_Vertices(&figure);
}

void BM_Draw_Full_Page(benchmark::State& state) {
    // Declared first, so it is destroyed last, after the DC and bitmap below are gone.
    Page_Setup setup;
    // The window's own store, painted from the back buffer in one blit.
    DC_HANDLE window = Create_Memory_DC(nullptr);
    BITMAP_HANDLE store = Create_Bitmap(CLIENT_WIDTH, CLIENT_HEIGHT);
    BITMAP_HANDLE first = Select_Bitmap(window, store);
    RECT page;
    Get_Main_Window_Dimensions(&page);
    for (auto _ : state) {
        DC_HANDLE dc = Get_Main_Window_DC();
        Draw_Page(dc);
        Bit_Blt(window, 0, 0, page.right, page.bottom, dc, 0, 0, SRCCOPY);
        Release_Main_Window_DC();
        // Makes the compiler treat the frame's memory writes as observed, so they are not
        // optimised away.
        benchmark::ClobberMemory();
    }
    state.counters["page_width"] = page.right;
    state.counters["page_height"] = page.bottom;
    // A bitmap should not be deleted while selected into a DC, so the original one goes back
    // first.
    Select_Bitmap(window, first);
    Delete_DC(window);
    Delete_Bitmap(store);
}
BENCHMARK(BM_Draw_Full_Page)->Unit(benchmark::kMillisecond);
}  // namespace
