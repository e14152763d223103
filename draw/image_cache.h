// The image caches: 40 general entries replaced least recently used first (an entry
// whose name begins with "!" is taken before any), two slots for page backgrounds
// stretched once to the window, and one slot for a full-window dialog background.
// An image is named by its file name and optional flag letters after a colon:
//   B background, stretched to the back buffer once     L keep the decoded rows
//   D keep the rows (PNG)      O no bitmap, rows only (PNG)    I read the size only (PNG)
//   X tint toward RGB(102,102,153) (BMP, JPEG)    A per-pixel alpha (set for 4-byte PNGs)
//   N do not cut to the back buffer    P OR onto the target    H always stretch smoothly
#pragma once
#include <cstdint>

#include "platform/window/gdi.h"
#include "platform/window/window.h"

constexpr int IMAGE_CACHE_SIZE = 40;
constexpr int BACKGROUND_SLOT_COUNT = 2;
constexpr int IMAGE_NAME_SIZE = 128;
constexpr int IMAGE_FLAGS_SIZE = 64;
constexpr const char* LOGO_PATTERN_IMAGE = "ValtennaLogoPattern.jpg";

struct BITMAP_INFO_HEADER {
    uint32_t size;
    int32_t width;
    int32_t height;
    uint16_t planes;
    uint16_t bits_per_pixel;
    uint32_t compression;
    uint32_t image_size;
    int32_t x_pixels_per_metre;
    int32_t y_pixels_per_metre;
    uint32_t colours_used;
    uint32_t colours_important;
};

struct IMAGE_CACHE_ENTRY {
    int slot;
    char name[IMAGE_NAME_SIZE];
    BITMAP_HANDLE bitmap;
    BITMAP_INFO_HEADER header;
    uint32_t colour_entry;
    uint8_t* pixels;          // kept rows, bottom-up, padded to 4 bytes (flags L, D, O)
    int width;
    int height;
    int last_use;
    char flags[IMAGE_FLAGS_SIZE];
};

extern IMAGE_CACHE_ENTRY IMAGE_CACHE[IMAGE_CACHE_SIZE];
extern IMAGE_CACHE_ENTRY BACKGROUND_SLOTS[BACKGROUND_SLOT_COUNT];
extern IMAGE_CACHE_ENTRY WINDOW_SLOT;

void Init_Image_Caches();
void Free_Image_Caches();
// Lets the single full-window background go, so the next window loads its own anew.
void Release_Window_Background();
IMAGE_CACHE_ENTRY* Find_Cache_Entry(IMAGE_CACHE_ENTRY* entries, int count, const char* image_name);
IMAGE_CACHE_ENTRY* Find_Image_Cache_Entry(const char* image_name);
int Load_File_Into_Bitmap_Cache(DC_HANDLE dc, const char* image_name, IMAGE_CACHE_ENTRY* entry);
// buffer null: size only; *buffer null: rows allocated (padded to 4 bytes, free with
// std::free); otherwise unpadded rows written there. 4-byte pixels are premultiplied
// unless the name holds ".png-cached.png".
int Load_PNG_File(uint8_t** buffer, const char* file_name, int* width, int* height, int* bytes_per_pixel);
// Width or height -1: the image's own.
int Blit_Cache_Entry(DC_HANDLE dc, IMAGE_CACHE_ENTRY* entry, int alpha, int x, int y, int width, int height,
                     int source_x, int source_y, int source_width, int source_height);

// Drawing in pixels through the general cache.
int Draw_Cached_Image(const char* image_name, DC_HANDLE dc, int x, int y, int width, int height);
// Stretched over a dialog control's client-relative rectangle, or at the image's own size
// centred on it; 0 when the dialog, context or control is missing.
int Draw_Image_In_Control(WINDOW_HANDLE dialog, DC_HANDLE dc, int control_id, const char* image_name);
int Draw_Image_At_Control_Center(WINDOW_HANDLE dialog, DC_HANDLE dc, int control_id, const char* image_name);
// Drawing in page space: returns the height in pixels, or the page-space height used.
int Draw_Centered_Cached_Image(DC_HANDLE dc, const char* image_name, int x, int y);
int Draw_Cached_Image_Fit(DC_HANDLE dc, const char* image_name, int x, int y, int width, int height,
                          int keep_aspect);

// Backgrounds. The page background is the picture named last (a skin file's path).
const char* Get_Page_Background_Name();
void Set_Page_Background_Name(const char* name);
int Draw_Page_Background(DC_HANDLE dc);
int Draw_Background_Image(DC_HANDLE dc, const char* name, int alpha, int left, int top, int right, int bottom);
// A full-window background stretched over a dialog's or child window's client area.
int Draw_Window_Background(WINDOW_HANDLE window, DC_HANDLE dc, const char* image_name);

// The built-in logo pattern picture.
extern const uint8_t LOGO_PATTERN_JPEG[];
extern const int LOGO_PATTERN_JPEG_SIZE;

// The use stamp every blit takes.
int Get_Image_Use_Counter();
