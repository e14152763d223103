// Test support for drawing: a stand-in main window of a chosen size (its geometry as the
// window would report it), the image caches set up, the back buffer made, and the
// page-related preferences at their defaults; everything is taken down afterwards.
#pragma once
#include "platform/window/gdi.h"

class Scoped_Main_Window {
public:
    // client_width x client_height client area; the outer rectangle adds a frame of
    // 8 pixels at the sides and bottom and 31 + 20 at the top (caption and menu).
    Scoped_Main_Window(int client_width, int client_height, bool with_back_buffer = true);
    ~Scoped_Main_Window();
    Scoped_Main_Window(const Scoped_Main_Window&) = delete;
    Scoped_Main_Window& operator=(const Scoped_Main_Window&) = delete;

    // Reports a new size (as a resize of the window would).
    void Resize(int client_width, int client_height);
};

// Reads a pixel of a bitmap selected in a context.
COLORREF Pixel_At(DC_HANDLE dc, int x, int y);
// Reads a pixel of a bitmap (a window's capture); 0xFFFFFFFF outside it.
COLORREF Pixel_At(BITMAP_HANDLE bitmap, int x, int y);
int Alpha_At(DC_HANDLE dc, int x, int y);
