// Building, handing out and rebuilding the application fonts.
#include "draw/app_fonts.h"

#include <cstdint>
#include <cstring>
#include <strings.h>

#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/window_geometry.h"
#include "league/log.h"

// Builds the application fonts from this table, whose row index is the font number used throughout
// the program. Handles, requests and use counts sit in parallel arrays under the same index. The
// first Get_App_Font loads everything, and a change of window size frees and rebuilds the scalable
// rows while fixed ones keep their handles. A scalable handle must therefore not be held across a
// resize. Inserting or reordering rows changes the meaning of font numbers elsewhere.
const APP_FONT_ROW APP_FONT_TABLE[APP_FONT_COUNT] = {
    {10, 700, "Arial", true},
    {12, 700, "Arial", true},
    {14, 700, "Arial", true},
    {15, 700, "Arial", true},
    {16, 700, "Arial", true},
    {17, 700, "Arial", true},
    {18, 700, "Arial", true},
    {19, 700, "Arial", true},
    {20, 400, "Arial", true},
    {20, 700, "Arial", true},
    {22, 700, "Arial", true},
    {28, 700, "Arial", true},
    {36, 700, "Arial", true},
    {40, 700, "Arial", true},
    {28, 700, "Courier New", true},
    {72, 700, "Arial", true},
    {32, 700, "Arial", false},
    {17, 700, "Arial", false},
    {21, 700, "Arial", false},
    {16, 700, "Arial", false},
    {20, 400, "Times New Roman", true},
    {52, 400, "Stone_Sans-Bold", false},
    {46, 400, "Stone Sans", false},
    {55, 400, "Stone_Sans-Bold", false},
    {75, 400, "StoneSansSemiITC TT", false},
    {90, 700, "Eurostile", false},
    {46, 400, "Stone Sans", false},
    {46, 400, "Stone_Sans-Bold", false},
    {50, 400, "StoneSansSemiITC TT", false},
    {42, 400, "Stone_Sans-Bold", false},
    {48, 400, "Stencil Std", false},
    {32, 400, "Stencil Std", false},
    {38, 700, "StoneSansSemiITC TT", false},
    {90, 400, "Stone_Sans-Bold", false},
    {44, 400, "Stone_Sans-Bold", false},
    {40, 400, "Stone Sans", false},
};

namespace {
FONT_REQUEST font_requests[APP_FONT_COUNT];
FONT_HANDLE font_handles[APP_FONT_COUNT];
int reference_counts[APP_FONT_COUNT];
bool fonts_loaded = false;
// Window rectangle at the latest font creation. Rebuild_Fonts_On_Resize compares its size, so
// moving the window does not trigger a rebuild.
RECT last_build_rect{0, 0, 0, 0};

// Outer size for font heights: the main window's, or the smallest size when there is none
// (heights then stay nominal).
RECT Font_Window_Rect() {
    if (Main_Window_Exists())
        return Get_Main_Window_Outer_Rect();
    return {0, 0, MIN_CLIENT_WIDTH, MIN_CLIENT_HEIGHT};
}
}  // namespace

// Overwrites the stored handle without deleting the old one; Load_App_Fonts deletes it first. A
// number outside the table gives 0.
int Create_App_Font(int n) {
    if (n < 0 || n >= APP_FONT_COUNT)
        return 0;
    const APP_FONT_ROW& row = APP_FONT_TABLE[n];
    RECT window = Font_Window_Rect();
    int width = window.right - window.left;
    int height = window.bottom - window.top;
    int h = row.height;
    // The shorter side of the window sets the scale. At 1100 by 1014 the height counts, and a
    // nominal 20 becomes 20 * 1014 / 676 = 30. Multiplying before dividing keeps the fraction
    // until the end.
    if (row.scalable)
        h = width < height ? h * width / MIN_CLIENT_WIDTH : h * height / MIN_CLIENT_HEIGHT;
    FONT_REQUEST& r = font_requests[n];
    // Clearing the request drops values from an earlier build, such as the rotation, and supplies
    // the terminator that the shortened copy of the face name relies on.
    r = FONT_REQUEST{};
    r.height = h;
    r.weight = row.weight;
    r.charset = DEFAULT_CHARSET;
    r.out_precision = OUT_TT_PRECIS;
    r.quality = ANTIALIASED_QUALITY;
    std::strncpy(r.face, row.face, sizeof r.face - 1);
    // Font 33 is drawn turned: angles are in tenths of a degree, so 900 makes its text run
    // upwards.
    if (n == 33)
        r.escapement = r.orientation = 900;
    font_handles[n] = Create_Font(r);
    last_build_rect = window;
    const char* used = Get_Font_Face_Used(font_handles[n]);
    // The system may substitute another face for one that is not installed. The substitute is kept
    // and merely logged.
    if (strcasecmp(used, row.face))
        Log_Message("Creating font #%d \"%s\" returned 0x%08x and used font \"%s\"", n, row.face,
                    (unsigned)(uintptr_t)font_handles[n], used);
    return 1;
}

int Load_App_Fonts() {
    RECT window = Font_Window_Rect();
    RECT area = Get_Page_Area();
    Log_Message("Load_App_Fonts() calculated window coordinates:");
    Log_Message("Window: {%d,%d} {%d,%d}", window.left, window.top, window.right, window.bottom);
    Log_Message("Client: {%d,%d} {%d,%d}", area.left, area.top, area.right, area.bottom);
    Log_Message("MIN_CLIENT_WIDTH, MIN_CLIENT_HEIGHT: {%d,%d}", MIN_CLIENT_WIDTH, MIN_CLIENT_HEIGHT);
    for (int n = 0; n < APP_FONT_COUNT; ++n)
        reference_counts[n] = 0;
    // Fixed-size fonts that already exist are left alone; scalable ones are replaced because their
    // height depends on the present window.
    for (int n = 0; n < APP_FONT_COUNT; ++n)
        if (!font_handles[n] || APP_FONT_TABLE[n].scalable) {
            if (font_handles[n])
                Delete_Font(font_handles[n]);
            Create_App_Font(n);
        }
    fonts_loaded = true;
    return 1;
}

// Each successful call adds a use, to be matched by Release_App_Font. A number outside the table
// gives null and counts nothing.
FONT_HANDLE Get_App_Font(int n) {
    if (n < 0 || n >= APP_FONT_COUNT)
        return nullptr;
    if (!fonts_loaded)
        Load_App_Fonts();
    ++reference_counts[n];
    return font_handles[n];
}

// Tries font numbers downwards and stops at the first that holds all the texts. Font 0 is returned
// without being measured, so its text may still be too wide. The result is a number, not a counted
// use: the caller must still get the font.
int Get_Fitting_App_Font(DC_HANDLE dc, int largest, int room, const char* const* texts, int count) {
    for (int n = largest; n > 0; --n) {
        FONT_HANDLE font = Get_App_Font(n);
        FONT_HANDLE previous = Select_Font(dc, font);
        bool fits = true;
        for (int t = 0; t < count && fits; ++t) {
            // DT_CALCRECT overwrites the box with the text's own size, so each text starts from a
            // fresh one.
            RECT measured{0, 0, room, 40};
            Draw_Text(dc, texts[t], -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
            fits = measured.right - measured.left <= room;
        }
        // The context gets its earlier font back before the trial font is released, whether or not
        // it fitted.
        Select_Font(dc, previous);
        Release_App_Font(font);
        if (fits)
            return n;
    }
    return 0;
}

// Finds the row by its handle. Null, a handle no longer in the table, or a release while fonts are
// unloaded is ignored.
void Release_App_Font(FONT_HANDLE font) {
    if (!font || !fonts_loaded)
        return;
    for (int n = 0; n < APP_FONT_COUNT; ++n) {
        if (font_handles[n] != font)
            continue;
        // After an extra release the count goes back to 0, so later uses are counted correctly.
        if (--reference_counts[n] < 0) {
            Log_Error("Font Error: Trying to free a font more times than it has been allocated.");
            reference_counts[n] = 0;
        }
        return;
    }
}

// Zero frees just the scalable fonts, and the fixed handles stay for the next load. Both ways mark
// the fonts as unloaded, so the next Get_App_Font loads them again.
int Free_App_Fonts(int all) {
    if (!fonts_loaded)
        return 0;
    for (int n = 0; n < APP_FONT_COUNT; ++n) {
        if (!all && !APP_FONT_TABLE[n].scalable)
            continue;
        if (font_handles[n])
            Delete_Font(font_handles[n]);
        font_handles[n] = nullptr;
        reference_counts[n] = 0;
    }
    fonts_loaded = false;
    return 1;
}

void Rebuild_Fonts_On_Resize() {
    RECT window = Get_Main_Window_Outer_Rect();
    int width = window.right - window.left;
    int height = window.bottom - window.top;
    // A minimised or undersized window keeps its present fonts and buffer.
    if (height <= MIN_CLIENT_HEIGHT - 1 || width < MIN_CLIENT_WIDTH)
        return;
    if (width == last_build_rect.right - last_build_rect.left &&
        height == last_build_rect.bottom - last_build_rect.top)
        return;
    // Cached backgrounds are stretched to the window, so they go first.
    Free_Image_Caches();
    Free_App_Fonts(0);
    // The buffer's size is fixed at creation, so it is made anew. Destroying it also forgets the
    // last drawn page, which forces a whole redraw.
    Destroy_Main_Window_Back_Buffer();
    Create_Main_Window_Back_Buffer();
    Load_App_Fonts();
}

bool App_Fonts_Loaded() { return fonts_loaded; }

int Get_App_Font_Reference_Count(int n) {
    return n >= 0 && n < APP_FONT_COUNT ? reference_counts[n] : 0;
}

// A number outside the table gives the request of font 0, so the reference is valid for any
// argument.
const FONT_REQUEST& Get_App_Font_Request(int n) { return font_requests[n < 0 || n >= APP_FONT_COUNT ? 0 : n]; }
