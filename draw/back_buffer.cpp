// The back buffer's bitmap, context and use count.
#include "draw/back_buffer.h"

#include "draw/page_space.h"
#include "league/log.h"

namespace {
// Keeps one memory context with a bitmap selected into it, which callers borrow and give back.
// Creation saves the context's starting state; each borrowing saves another level and each return
// restores it, so borrowings nest like a stack. Destruction unwinds to the starting state before
// freeing anything.
DC_HANDLE back_dc = nullptr;
BITMAP_HANDLE back_bitmap = nullptr;
// The bitmap the context was born with. It must be selected back before back_bitmap can be
// deleted.
BITMAP_HANDLE first_bitmap = nullptr;
int saved_level = 0;
int back_width = 0;
int back_height = 0;
int use_count = 0;
int last_drawn_page = -1;
}  // namespace

int Create_Main_Window_Back_Buffer() {
    if (back_dc)
        Destroy_Main_Window_Back_Buffer();
    RECT area = Get_Page_Area();
    // A minimised or not yet sized window still gets a drawable buffer.
    int width = area.right > 0 ? area.right : 1;
    int height = area.bottom > 0 ? area.bottom : 1;
    BITMAP_HANDLE bitmap = Create_Bitmap(width, height);
    if (!bitmap)
        return 0;
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    if (!dc) {
        Delete_Bitmap(bitmap);
        return 0;
    }
    // The shared variables are set from here on, once both objects exist.
    first_bitmap = Select_Bitmap(dc, bitmap);
    back_dc = dc;
    back_bitmap = bitmap;
    back_width = width;
    back_height = height;
    // Saved after the selection, so restoring to this level leaves our bitmap in place.
    saved_level = Save_DC(dc);
    use_count = 0;
    return 1;
}

void Destroy_Main_Window_Back_Buffer() {
    if (use_count != 0)
        Log_Error("Destroying MainWindow but Count is %d!", use_count);
    if (back_dc) {
        // Restoring by level also drops any states left by borrowers that never released.
        Restore_DC(back_dc, saved_level);
        Select_Bitmap(back_dc, first_bitmap);
        Delete_DC(back_dc);
        Delete_Bitmap(back_bitmap);
    }
    back_dc = nullptr;
    back_bitmap = first_bitmap = nullptr;
    back_width = back_height = 0;
    use_count = 0;
    Set_Last_Drawn_Page(-1);
}

bool Main_Window_Back_Buffer_Exists() { return back_dc != nullptr; }

// Without a buffer the page area is reported instead, along with an error in the log.
void Get_Main_Window_Dimensions(RECT* rect) {
    if (!rect)
        return;
    if (!back_dc) {
        Log_Error("Trying to get MainWindow dimensions before MainWindow creation!");
        *rect = Get_Page_Area();
        return;
    }
    *rect = {0, 0, back_width, back_height};
}

// Null means nothing was counted or saved, so no release may follow.
DC_HANDLE Get_Main_Window_DC() {
    if (!back_dc)
        return nullptr;
    ++use_count;
    Save_DC(back_dc);
    return back_dc;
}

void Release_Main_Window_DC() {
    if (use_count-- <= 0) {
        Log_Error("Trying to release MainWindow DC too many times!\n\nCount is at: %d", use_count);
        return;
    }
    // Minus one restores the latest saved state, undoing the borrower's changes to pen, font or
    // colours.
    Restore_DC(back_dc, -1);
}

int Get_Main_Window_DC_Count() { return use_count; }

int Get_Last_Drawn_Page() { return last_drawn_page; }
void Set_Last_Drawn_Page(int page) { last_drawn_page = page; }
