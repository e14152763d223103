// The cache records, entry choice and the blit that draws a cached image.
#include "draw/image_cache.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "draw/back_buffer.h"

// Holds decoded images between draws and puts them on a device context. Find_Cache_Entry picks the
// entry to load into: the one already holding the name, or one to reuse. Blit_Cache_Entry draws an
// entry and stamps last_use, by which the next search finds the oldest. Names compare without case
// and include the flag letters, so one file under two sets of flags takes two entries.
// Init_Image_Caches must run before any load.
IMAGE_CACHE_ENTRY IMAGE_CACHE[IMAGE_CACHE_SIZE];
IMAGE_CACHE_ENTRY BACKGROUND_SLOTS[BACKGROUND_SLOT_COUNT];
IMAGE_CACHE_ENTRY WINDOW_SLOT;

namespace {
// Starts above the 0 of empty entries, so that the first image drawn is not taken for the
// least recently used one while entries are still free.
int use_counter = 1;
// Until the caches are set up nothing is loaded and emptying frees no bitmap.
bool gdi_valid = false;

// The ranges cannot meet: general entries get 2000 to 2039, background slots 3000 and 3001.
void Number_Slots() {
    for (int i = 0; i < IMAGE_CACHE_SIZE; ++i)
        IMAGE_CACHE[i].slot = 2000 + i;
    for (int i = 0; i < BACKGROUND_SLOT_COUNT; ++i)
        BACKGROUND_SLOTS[i].slot = 3000 + i;
    WINDOW_SLOT.slot = 4000;
}
}  // namespace

// Load_File_Into_Bitmap_Cache asks this and loads nothing until Init_Image_Caches has run.
bool Image_Caches_Valid() { return gdi_valid; }

// Every field cleared but the slot number.
void Empty_Cache_Entry(IMAGE_CACHE_ENTRY* entry) {
    if (!entry)
        return;
    if (gdi_valid && entry->bitmap)
        Delete_Bitmap(entry->bitmap);
    std::free(entry->pixels);
    int slot = entry->slot;
    std::memset(entry, 0, sizeof *entry);
    entry->slot = slot;
}

void Release_Window_Background() { Empty_Cache_Entry(&WINDOW_SLOT); }

// Wipes the pointers without freeing them, so it belongs before the first load. Free_Image_Caches
// then finds nothing to free and just numbers the slots.
void Init_Image_Caches() {
    std::memset(IMAGE_CACHE, 0, sizeof IMAGE_CACHE);
    std::memset(BACKGROUND_SLOTS, 0, sizeof BACKGROUND_SLOTS);
    std::memset(&WINDOW_SLOT, 0, sizeof WINDOW_SLOT);
    gdi_valid = true;
    Free_Image_Caches();
}

void Free_Image_Caches() {
    for (IMAGE_CACHE_ENTRY& e : IMAGE_CACHE)
        Empty_Cache_Entry(&e);
    for (IMAGE_CACHE_ENTRY& e : BACKGROUND_SLOTS)
        Empty_Cache_Entry(&e);
    Empty_Cache_Entry(&WINDOW_SLOT);
    Number_Slots();
}

IMAGE_CACHE_ENTRY* Find_Cache_Entry(IMAGE_CACHE_ENTRY* entries, int count, const char* image_name) {
    if (!entries || count <= 0)
        return nullptr;
    IMAGE_CACHE_ENTRY* oldest = nullptr;
    IMAGE_CACHE_ENTRY* marked = nullptr;
    for (int i = 0; i < count; ++i) {
        IMAGE_CACHE_ENTRY* e = &entries[i];
        if (image_name && !strcasecmp(e->name, image_name))
            return e;
        // The strict comparison keeps the first of equals: with all stamps 0, entry 0 is chosen. A
        // loaded entry that was never blitted still has stamp 0 and goes as early as an empty one.
        if (!oldest || e->last_use < oldest->last_use)
            oldest = e;
        if (e->name[0] == '!')
            marked = e;
    }
    // Handed back with its old image still in it, unlike the oldest entry;
    // Load_File_Into_Bitmap_Cache empties it before loading.
    if (marked)
        return marked;
    Empty_Cache_Entry(oldest);
    return oldest;
}

IMAGE_CACHE_ENTRY* Find_Image_Cache_Entry(const char* image_name) {
    if (!image_name)
        return nullptr;
    if (!strcasecmp(WINDOW_SLOT.name, image_name))
        return &WINDOW_SLOT;
    for (IMAGE_CACHE_ENTRY& e : BACKGROUND_SLOTS)
        if (!strcasecmp(e.name, image_name))
            return &e;
    for (IMAGE_CACHE_ENTRY& e : IMAGE_CACHE)
        if (!strcasecmp(e.name, image_name))
            return &e;
    return nullptr;
}

int Blit_Cache_Entry(DC_HANDLE dc, IMAGE_CACHE_ENTRY* entry, int alpha, int x, int y, int width, int height,
                     int source_x, int source_y, int source_width, int source_height) {
    if (!dc || !entry)
        return 0;
    // Stamped before the bitmap test, so an entry holding rows alone also counts as used.
    entry->last_use = use_counter++;
    if (!entry->bitmap)
        return 0;
    if (width == -1)
        width = entry->width;
    if (height == -1)
        height = entry->height;
    if (source_width == -1)
        source_width = entry->width;
    if (source_height == -1)
        source_height = entry->height;
    // For an image 100 wide with source_x 30, a source_width of -1 becomes 100 and is then cut to
    // 70. The target width stays as it was.
    if (source_x + source_width > entry->width)
        source_width = entry->width - source_x;
    if (source_y + source_height > entry->height)
        source_height = entry->height - source_y;
    // The cut to the back buffer applies whatever is drawn on; with no back buffer yet
    // (tools, tests) there is nothing to cut to.
    if (!std::strchr(entry->flags, 'N') && Main_Window_Back_Buffer_Exists()) {
        RECT back;
        Get_Main_Window_Dimensions(&back);
        if (x + width > back.right)
            width = back.right - x;
        if (y + height > back.bottom)
            height = back.bottom - y;
    }
    if (width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0)
        return 0;
    DC_HANDLE source = Create_Memory_DC(dc);
    BITMAP_HANDLE previous = Select_Bitmap(source, entry->bitmap);
    // Equal size counts as enlarging. Shrinking in either direction uses COLORONCOLOR, which drops
    // pixels, unless H is set.
    bool enlarging = width >= source_width && height >= source_height;
    int old_mode = Set_Stretch_Mode(dc, enlarging || std::strchr(entry->flags, 'H') ? HALFTONE : COLORONCOLOR);
    bool result;
    // P acts on this opaque path; with A, or an alpha other than 255, it has no effect.
    if (!std::strchr(entry->flags, 'A') && alpha == 255) {
        uint32_t op = std::strchr(entry->flags, 'P') ? SRCPAINT : SRCCOPY;
        if (width == source_width && height == source_height)
            result = Bit_Blt(dc, x, y, width, height, source, source_x, source_y, op);
        else
            result = Stretch_Blt(dc, x, y, width, height, source, source_x, source_y, source_width, source_height,
                                 op);
    } else {
        result = Alpha_Blend(dc, x, y, width, height, source, source_x, source_y, source_width, source_height,
                             alpha, std::strchr(entry->flags, 'A') ? AC_SRC_ALPHA : 0);
    }
    Set_Stretch_Mode(dc, old_mode);
    // GDI does not delete a bitmap that is selected into a context, so the entry's bitmap is let
    // go here for a later Empty_Cache_Entry.
    Select_Bitmap(source, previous);
    Delete_DC(source);
    return result ? 1 : 0;
}

// This is the stamp the next blit will take, one above the last one given.
int Get_Image_Use_Counter() { return use_counter; }
