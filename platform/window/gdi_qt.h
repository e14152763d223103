// The Qt side of the drawing objects, for the rest of platform/ only: the window code
// paints a window's back store through a device context made over its image, and the
// drawing files share the object records defined here.
#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/window/gdi.h"

struct Gdi_Bitmap {
    int refs = 1;
    QImage image;             // ARGB32_Premultiplied, or BGR888 for 3-byte memory bitmaps
    int bytes_per_pixel = 4;
};

struct Gdi_Font {
    int refs = 1;
    bool stock = false;
    FONT_REQUEST request;
    QFont qfont;
    std::string face_used;
    TEXT_METRICS metrics{};
};

struct Gdi_Pen {
    int refs = 1;
    bool stock = false;
    int style = PS_SOLID;
    int width = 1;
    COLORREF colour = 0;
};

struct Gdi_Brush {
    int refs = 1;
    bool stock = false;
    bool null = false;
    COLORREF colour = 0;
    QImage pattern;           // non-null for a pattern brush
};

struct DC_STATE {
    Gdi_Bitmap* bitmap = nullptr;
    Gdi_Font* font = nullptr;
    Gdi_Pen* pen = nullptr;
    Gdi_Brush* brush = nullptr;
    COLORREF text_colour = 0;
    COLORREF background_colour = RGB(255, 255, 255);
    int background_mode = OPAQUE;
    int stretch_mode = COLORONCOLOR;
    POINT brush_origin{0, 0};
    POINT origin{0, 0};
    POINT position{0, 0};
    bool has_clip = false;
    RECT clip{0, 0, 0, 0};
};

struct Device_Context {
    Gdi_Bitmap* own_bitmap = nullptr;
    DC_STATE state;
    std::vector<DC_STATE> saved;
};

// A context that draws straight into an image owned elsewhere (a window's back store).
// The image must stay alive and keep its buffer while the context exists; it must be
// ARGB32_Premultiplied.
DC_HANDLE Create_Image_DC(QImage* image);
// The image a context draws into (the selected bitmap's); null for a null context.
QImage* Get_DC_Image(DC_HANDLE dc);
QImage* Get_Bitmap_Image(BITMAP_HANDLE bitmap);
const QFont& Get_Font_QFont(FONT_HANDLE font);

// Converts game text (CP-1252 bytes) to Qt's text.
QString Convert_Game_Text(const char* text, int count);

// A painter on the context's image with its origin and clip applied.
bool Begin_DC_Painter(DC_HANDLE dc, QPainter& painter);

// The context's drawable area in image pixels (image bounds cut by the clip).
QRect Get_DC_Bounds(DC_HANDLE dc);

// Draw_Frame_Control's caption buttons (gdi_frame_controls.cpp).
bool Draw_Caption_Frame_Control(DC_HANDLE dc, const RECT* rect, int state);

// Object lifetime inside the layer.
void Retain_Bitmap(Gdi_Bitmap* b);
void Release_Bitmap(Gdi_Bitmap* b);
void Retain_Font(Gdi_Font* f);
void Release_Font(Gdi_Font* f);
