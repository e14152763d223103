// Memory bitmaps whose pixels the program writes directly (the noise fill, the vector
// renderer) and their blur. Rows are stored top-down here; code that walks "memory
// order" of the old bottom-up bitmaps walks rows from the bottom.
#pragma once
#include <cstdint>

#include "platform/window/gdi.h"

struct DIB_SECTION_DC {
    uint8_t* bits;            // top row
    int width;
    int height;
    int bits_per_pixel;
    DC_HANDLE dc;
    BITMAP_HANDLE previous;   // selected in the context before the section
    BITMAP_HANDLE bitmap;
    int bytes_per_pixel;      // 3 or 4
    int filler;               // padding bytes at the end of each row
    int stride;
};

int SimpleCreateDIBSectionDC(DC_HANDLE reference, DIB_SECTION_DC* record, int bytes_per_pixel, int width,
                             int height);
int Simple_Delete_DIB_Section_DC(DIB_SECTION_DC* record);
// Stack blur in place; radii truncated to whole pixels and limited to 254.
void Blur_DIB_Section(DIB_SECTION_DC* record, double radius_x, double radius_y);
