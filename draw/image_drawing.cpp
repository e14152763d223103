// Drawing cached images in pixels and in page space, and the page and window
// backgrounds.
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "draw/back_buffer.h"
#include "draw/draw_primitives.h"
#include "draw/draw_services.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "league/log.h"
#include "league/random.h"
#include "league/text_utils.h"
#include "platform/window/dialog.h"

// Turns an image name and a position into a blit. The drawing functions get an entry from the
// general cache, the background slots or the window slot, load the file when the entry does not
// hold it, work out a pixel rectangle and pass both to Blit_Cache_Entry. Positions come in pixels,
// from a dialog control, or in page units that are enlarged first. A result of 0 generally means
// that the image was not drawn. The page background name is kept here between calls.
void Empty_Cache_Entry(IMAGE_CACHE_ENTRY* entry);

namespace {
// Fills the place of a background that has kept rows but no bitmap; with neither, the callers
// return before filling.
constexpr COLORREF MISSING_BACKGROUND = RGB(128, 0, 0);
char background_name[IMAGE_NAME_SIZE] = "";

// The general cache's entry for an image, read from its file again when it is not held:
// another name, a name beginning with "0", or no kept rows (so an image cached without
// L or D is read at every draw, into the same entry).
IMAGE_CACHE_ENTRY* Get_Drawable_Entry(const char* image_name, DC_HANDLE dc) {
    // An empty name would match an unused entry, whose name is empty too, so it is turned away
    // before the search.
    if (!image_name || !*image_name)
        return nullptr;
    IMAGE_CACHE_ENTRY* e = Find_Cache_Entry(IMAGE_CACHE, IMAGE_CACHE_SIZE, image_name);
    // The search cannot give null here, since the array and its count are fixed. Reloading clears
    // the entry's use stamp, and the blit that follows sets it again.
    if (strcasecmp(e->name, image_name) || e->name[0] == '0' || !e->pixels)
        if (!Load_File_Into_Bitmap_Cache(dc, image_name, e))
            return nullptr;
    return e;
}

// Background slots load only when the image is not there at all.
IMAGE_CACHE_ENTRY* Get_Background_Entry(const char* image_name, DC_HANDLE dc) {
    // The result of the load is not looked at: a failed load leaves the entry empty, so callers
    // test bitmap and pixels instead.
    IMAGE_CACHE_ENTRY* e = Find_Cache_Entry(BACKGROUND_SLOTS, BACKGROUND_SLOT_COUNT, image_name);
    if (e->name[0] == '0' || (!e->bitmap && !e->pixels) || strcasecmp(e->name, image_name))
        Load_File_Into_Bitmap_Cache(dc, image_name, e);
    return e;
}

// With no back buffer all edges are 0, and a blit to that size draws nothing and returns 0.
RECT Back_Buffer_Rect() {
    RECT back{0, 0, 0, 0};
    if (Main_Window_Back_Buffer_Exists())
        Get_Main_Window_Dimensions(&back);
    return back;
}
}  // namespace

// The entry is fetched before the context is tested, so a call with a null context can still load
// the image.
int Draw_Cached_Image(const char* image_name, DC_HANDLE dc, int x, int y, int width, int height) {
    IMAGE_CACHE_ENTRY* e = Get_Drawable_Entry(image_name, dc);
    if (!e || !dc)
        return 0;
    return Blit_Cache_Entry(dc, e, 255, x, y, width, height, 0, 0, -1, -1);
}

namespace {
// The window rectangle comes in screen coordinates and is turned into the dialog's client
// coordinates, in which the callers draw. After a false result the rectangle must not be used.
bool Control_Rect(WINDOW_HANDLE dialog, int control_id, RECT* rect) {
    WINDOW_HANDLE control = dialog ? Get_Dlg_Item(dialog, control_id) : nullptr;
    if (!control || !Get_Window_Rect(control, rect))
        return false;
    Screen_To_Client_Rect(dialog, rect);
    return true;
}
}  // namespace

int Draw_Image_In_Control(WINDOW_HANDLE dialog, DC_HANDLE dc, int control_id, const char* image_name) {
    RECT r;
    if (!dc || !Control_Rect(dialog, control_id, &r))
        return 0;
    return Draw_Cached_Image(image_name, dc, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

int Draw_Image_At_Control_Center(WINDOW_HANDLE dialog, DC_HANDLE dc, int control_id, const char* image_name) {
    RECT r;
    if (!dc || !Control_Rect(dialog, control_id, &r))
        return 0;
    IMAGE_CACHE_ENTRY* e = Get_Drawable_Entry(image_name, dc);
    if (!e)
        return 0;
    // A control from 10 to 110 has its middle at 60; an image 40 wide then starts at 40 and ends
    // at 80.
    int x = (r.left + r.right) / 2 - e->width / 2;
    int y = (r.top + r.bottom) / 2 - e->height / 2;
    return Blit_Cache_Entry(dc, e, 255, x, y, -1, -1, 0, 0, -1, -1);
}

int Draw_Centered_Cached_Image(DC_HANDLE dc, const char* image_name, int x, int y) {
    IMAGE_CACHE_ENTRY* e = Get_Drawable_Entry(image_name, dc);
    if (!e || !dc)
        return 0;
    RECT area = Get_Page_Area();
    // The centre point is enlarged but the image is not: in a page area 1536 wide, x 384 becomes
    // pixel 768, and an image 100 wide starts at 718.
    int px = Enlarge_X_Coordinate(&area, x);
    int py = Enlarge_Y_Coordinate(&area, y);
    if (!Blit_Cache_Entry(dc, e, 255, px - e->width / 2, py - e->height / 2, -1, -1, 0, 0, -1, -1))
        return 0;
    return e->height;
}

int Draw_Cached_Image_Fit(DC_HANDLE dc, const char* image_name, int x, int y, int width, int height,
                          int keep_aspect) {
    IMAGE_CACHE_ENTRY* e = Get_Drawable_Entry(image_name, dc);
    if (!e || !dc)
        return 0;
    RECT box = {x, y, x + width, y + height};
    Enlarge_Rectangle(&box);
    int dw = box.right - box.left;
    int dh = box.bottom - box.top;
    if (keep_aspect) {
        // Ratios are width as a percentage of height, so 200 by 100 gives 200. A zero height gives
        // 0, which keeps the division out.
        int image_ratio = e->height ? Round_Mul_Div(e->width, 100, e->height) : 0;
        int box_ratio = dh ? Round_Mul_Div(dw, 100, dh) : 0;
        // A box too tall gets a lower image; one too wide keeps its width, so the image
        // is stretched sideways.
        if (box_ratio < image_ratio) {
            // An image of ratio 200 in a box 100 by 100 has dh cut to 50. The page-space height is
            // cut by the same ratio, because it is what the caller gets back.
            dh = Round_Mul_Div(dh, box_ratio, image_ratio);
            height = Round_Mul_Div(height, box_ratio, image_ratio);
        }
    }
    if (!Blit_Cache_Entry(dc, e, 255, box.left, box.top, dw, dh, 0, 0, -1, -1))
        return 0;
    return height;
}

const char* Get_Page_Background_Name() { return background_name; }
void Set_Page_Background_Name(const char* name) {
    safe_strncpy(background_name, name ? name : "", (int)sizeof background_name);
}

int Draw_Page_Background(DC_HANDLE dc) {
    char image_name[IMAGE_NAME_SIZE];
    // The suffix is part of the name the slot is searched by. The buffer has room for 125
    // characters of name besides it and the closing zero.
    std::snprintf(image_name, sizeof image_name, "%s:B", Get_Page_Background_Name());
    IMAGE_CACHE_ENTRY* e = Get_Background_Entry(image_name, dc);
    if (!e->bitmap && !e->pixels)
        return 0;
    int result = 1;
    // With a null context the image has still been loaded, and the result is 1 even if it has rows
    // alone.
    if (dc) {
        RECT back = Back_Buffer_Rect();
        if (e->bitmap) {
            Blit_Cache_Entry(dc, e, 255, 0, 0, back.right, back.bottom, 0, 0, -1, -1);
        } else {
            Fill_Rectangle(dc, 0, 0, back.right - 1, back.bottom - 1, MISSING_BACKGROUND);
            result = 0;
        }
    }
    Draw_Over_Page_Background(dc);
    return result;
}

int Draw_Background_Image(DC_HANDLE dc, const char* name, int alpha, int left, int top, int right, int bottom) {
    IMAGE_CACHE_ENTRY* e;
    if (name) {
        char image_name[IMAGE_NAME_SIZE];
        std::snprintf(image_name, sizeof image_name, "%s:B", name);
        e = Get_Background_Entry(image_name, dc);
    } else {
        // A null name means whatever the first slot holds now, without a search or a load.
        e = &BACKGROUND_SLOTS[0];
    }
    if (!e->bitmap && !e->pixels)
        return 0;
    // A null context makes the call a load and a test: 1 says that the image is held.
    if (!dc)
        return 1;
    // Either all four edges are -1, for the whole window, or none is; a mixture is logged and
    // refused.
    bool whole = left == -1 && top == -1 && right == -1 && bottom == -1;
    bool part = left != -1 && top != -1 && right != -1 && bottom != -1;
    if (!whole && !part) {
        Log_Error("Whaaaaa?");
        return 0;
    }
    RECT back = Back_Buffer_Rect();
    if (!e->bitmap) {
        if (whole)
            Fill_Rectangle(dc, 0, 0, back.right - 1, back.bottom - 1, MISSING_BACKGROUND);
        else
            Fill_Rectangle(dc, left, top, right, bottom, MISSING_BACKGROUND);
        return 0;
    }
    if (whole)
        return Blit_Cache_Entry(dc, e, alpha, 0, 0, back.right, back.bottom, 0, 0, -1, -1);
    // The image already has the window's size: the part goes to the same place.
    int w = right - left + 1, h = bottom - top + 1;
    // Right and bottom are the last pixels inside: left 100 and right 199 give a width of 100.
    return Blit_Cache_Entry(dc, e, alpha, left, top, w, h, left, top, w, h);
}

int Draw_Window_Background(WINDOW_HANDLE window, DC_HANDLE dc, const char* image_name) {
    RECT client;
    if (!dc || !image_name || !window || !Get_Client_Rect(window, &client))
        return 0;
    int client_width = client.right - client.left;
    int client_height = client.bottom - client.top;
    // After a failed load the slot's name is empty, so the next draw tries the file again and
    // meanwhile the skin colour is shown.
    if (strcasecmp(WINDOW_SLOT.name, image_name)) {
        Empty_Cache_Entry(&WINDOW_SLOT);
        Load_File_Into_Bitmap_Cache(dc, image_name, &WINDOW_SLOT);
    }
    if (!WINDOW_SLOT.bitmap) {
        Fill_Rectangle(dc, 0, 0, client_width - 1, client_height - 1, Get_Skin_Background_Colour());
        return 0;
    }
    return Blit_Cache_Entry(dc, &WINDOW_SLOT, 255, 0, 0, client_width, client_height, 0, 0, -1, -1);
}
