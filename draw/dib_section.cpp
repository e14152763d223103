// Making, releasing and blurring memory bitmaps.
#include "draw/dib_section.h"

#include <cstring>

#include "draw/stack_blur.h"
#include "league/log.h"

// Makes memory bitmaps with directly writable pixels, each described by a record that holds its
// context, bitmap and row layout. Creation fills the record and undoes its own steps on failure,
// leaving a null context that deletion recognises. After drawing and an optional blur, the caller
// hands the record to Simple_Delete_DIB_Section_DC.
int SimpleCreateDIBSectionDC(DC_HANDLE reference, DIB_SECTION_DC* record, int bytes_per_pixel, int width,
                             int height) {
    if (!record)
        return 0;
    std::memset(record, 0, sizeof *record);
    if (!reference)
        return 0;
    record->width = width;
    record->height = height;
    record->bits_per_pixel = 8 * bytes_per_pixel;
    record->bytes_per_pixel = bytes_per_pixel;
    // Rows are padded to a multiple of four bytes: 5 pixels of 3 bytes are 15, so the filler is 1
    // and the stride 16. The outer remainder turns a filler of 4 into 0.
    record->filler = (4 - (width * bytes_per_pixel) % 4) % 4;
    record->stride = width * bytes_per_pixel + record->filler;
    record->dc = Create_Memory_DC(reference);
    if (!record->dc) {
        Log_Error("Unable to create DC in SimpleCreateDIBSectionDC(%d,%d,%d)", width, height, bytes_per_pixel);
        return 0;
    }
    record->bitmap = Create_DIB_Section(width, height, bytes_per_pixel, &record->bits);
    if (!record->bitmap) {
        Log_Error("Unable to create bitmap in SimpleCreateDIBSectionDC(%d,%d)", width, height);
        Delete_DC(record->dc);
        std::memset(record, 0, sizeof *record);
        return 0;
    }
    BITMAP_PIXELS pixels;
    // The bitmap's actual stride replaces the computed one, so row addresses must be taken from
    // stride.
    if (Get_Bitmap_Pixels(record->bitmap, &pixels))
        record->stride = pixels.stride;
    record->previous = Select_Bitmap(record->dc, record->bitmap);
    if (!record->previous) {
        Log_Error("Unable to select HBITMAP SimpleCreateDIBSectionDC(%d,%d)", width, height);
        Delete_Bitmap(record->bitmap);
        Delete_DC(record->dc);
        std::memset(record, 0, sizeof *record);
        return 0;
    }
    return 1;
}

int Simple_Delete_DIB_Section_DC(DIB_SECTION_DC* record) {
    if (!record || !record->dc)
        return 0;
    int ok = 1;
    // A bitmap still selected into a context cannot be deleted, so the earlier one goes back
    // first.
    Select_Bitmap(record->dc, record->previous);
    if (!Delete_Bitmap(record->bitmap)) {
        Log_Error("Unable to delete bitmap in Draw_Button_Noise()");
        ok = 0;
    }
    if (!Delete_DC(record->dc)) {
        Log_Error("Unable to delete DC in Draw_Button_Noise()");
        ok = 0;
    }
    // Clearing the record makes a second delete return 0 instead of freeing twice.
    std::memset(record, 0, sizeof *record);
    return ok;
}

void Blur_DIB_Section(DIB_SECTION_DC* record, double radius_x, double radius_y) {
    if (!record || !record->bits)
        return;
    // Radii below 1, negative ones included, become 0; 3.9 becomes 3 and 300 becomes 254.
    auto whole = [](double r) { return r >= 254 ? 254u : r >= 1 ? (unsigned)r : 0u; };
    Stack_Blur(record->bits, record->width, record->height, record->stride, record->bytes_per_pixel == 3 ? 3 : 4,
               whole(radius_x), whole(radius_y));
}
