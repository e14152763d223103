// Device contexts, bitmaps, pens, brushes and fonts: the drawing half of the platform.
// A bitmap is 32-bit premultiplied blue-green-red-alpha memory (or, for the memory
// bitmaps the noise fill writes, 24-bit blue-green-red); a device context draws into
// the bitmap selected in it. Text is CP-1252 bytes, as the game's data holds it.
// Flag values (DT_*, raster operations, qualities) are the ones the game's code passes.
#pragma once
#include <cstdint>

// ---- Geometry and colour ---------------------------------------------------------

struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};

struct POINT {
    int x;
    int y;
};

struct SIZE {
    int cx;
    int cy;
};

// Red in the low byte, then green, then blue; the high byte is unused.
using COLORREF = uint32_t;
constexpr COLORREF RGB(int red, int green, int blue) {
    return (COLORREF)(red & 255) | ((COLORREF)(green & 255) << 8) | ((COLORREF)(blue & 255) << 16);
}
constexpr int Get_Red_Value(COLORREF c) { return (int)(c & 255); }
constexpr int Get_Green_Value(COLORREF c) { return (int)((c >> 8) & 255); }
constexpr int Get_Blue_Value(COLORREF c) { return (int)((c >> 16) & 255); }

// ---- Handles -----------------------------------------------------------------------
// Objects are reference counted inside the layer: deleting an object that is still
// selected in a device context keeps it alive until it is selected out.

struct Device_Context;
struct Gdi_Bitmap;
struct Gdi_Font;
struct Gdi_Pen;
struct Gdi_Brush;
using DC_HANDLE = Device_Context*;
using BITMAP_HANDLE = Gdi_Bitmap*;
using FONT_HANDLE = Gdi_Font*;
using PEN_HANDLE = Gdi_Pen*;
using BRUSH_HANDLE = Gdi_Brush*;

// ---- Constants -------------------------------------------------------------------

// Text drawing formats.
constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_EXPANDTABS = 0x40;
constexpr unsigned DT_TABSTOP = 0x80;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_EXTERNALLEADING = 0x200;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;
constexpr unsigned DT_END_ELLIPSIS = 0x8000;
constexpr unsigned DT_HIDEPREFIX = 0x100000;

// Background modes for text.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Stretch modes: colour-on-colour takes the nearest pixel, halftone averages.
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// Raster operations of the blits.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCPAINT = 0x00EE0086;
constexpr uint32_t SRCAND = 0x008800C6;
constexpr uint32_t BLACKNESS = 0x00000042;
constexpr uint32_t WHITENESS = 0x00FF0062;

// Alpha blending: source over, with the source's own alpha when AC_SRC_ALPHA is given.
constexpr int AC_SRC_OVER = 0x00;
constexpr int AC_SRC_ALPHA = 0x01;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;

// Font weights and qualities.
constexpr int FW_NORMAL = 400;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr int DEFAULT_QUALITY = 0;
constexpr int NONANTIALIASED_QUALITY = 3;
constexpr int ANTIALIASED_QUALITY = 4;
constexpr int CLEARTYPE_QUALITY = 5;
constexpr int DEFAULT_CHARSET = 1;
constexpr int OUT_TT_PRECIS = 4;

// Frame controls drawn on pages: the push-button frame, and the caption buttons (the
// state's low byte names the glyph).
constexpr int DFC_CAPTION = 1;
constexpr int DFC_BUTTON = 4;
constexpr int DFCS_CAPTIONCLOSE = 0x0;
constexpr int DFCS_CAPTIONMIN = 0x1;
constexpr int DFCS_CAPTIONMAX = 0x2;
constexpr int DFCS_CAPTIONRESTORE = 0x3;
constexpr int DFCS_BUTTONPUSH = 0x10;
constexpr int DFCS_INACTIVE = 0x100;
constexpr int DFCS_PUSHED = 0x200;

// ---- Fonts -----------------------------------------------------------------------

// A font as asked for. height > 0 is the cell height (ascent + descent) in pixels,
// height < 0 the character height, 0 a default size. Escapement is in tenths of a
// degree counter-clockwise (900: text reads upward).
struct FONT_REQUEST {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
    int charset = DEFAULT_CHARSET;
    int out_precision = OUT_TT_PRECIS;
    int quality = DEFAULT_QUALITY;
    char face[32] = {};
};

struct TEXT_METRICS {
    int height;            // ascent + descent
    int ascent;
    int descent;
    int internal_leading;
    int external_leading;
    int average_char_width;
    int max_char_width;
    int weight;
};

FONT_HANDLE Create_Font(const FONT_REQUEST& request);
bool Delete_Font(FONT_HANDLE font);
// The installed face that serves a requested one ("Arial" -> "Liberation Sans").
const char* Get_Substitute_Face(const char* requested_face);
// The family the font system actually chose for this font.
const char* Get_Font_Face_Used(FONT_HANDLE font);
// The layer's default font (what a fresh device context has selected).
FONT_HANDLE Get_Default_Font();

// ---- Pens and brushes ----------------------------------------------------------

PEN_HANDLE Create_Pen(int style, int width, COLORREF colour);
bool Delete_Pen(PEN_HANDLE pen);
BRUSH_HANDLE Create_Solid_Brush(COLORREF colour);
// A brush that tiles the bitmap (copied at creation).
BRUSH_HANDLE Create_Pattern_Brush(BITMAP_HANDLE pattern);
bool Delete_Brush(BRUSH_HANDLE brush);
// Shared objects that must not be deleted.
PEN_HANDLE Get_Null_Pen();
BRUSH_HANDLE Get_Null_Brush();

// ---- Bitmaps --------------------------------------------------------------------

// A 32-bit bitmap like the screen's: opaque black.
BITMAP_HANDLE Create_Bitmap(int width, int height);
// A bitmap whose pixels the caller writes: bytes_per_pixel 3 (blue, green, red) or 4
// (premultiplied blue, green, red, alpha); rows top-down, each padded to 4 bytes; all
// bytes 0 (so a 4-byte one starts fully transparent). bits receives the first row.
BITMAP_HANDLE Create_DIB_Section(int width, int height, int bytes_per_pixel, uint8_t** bits);
bool Delete_Bitmap(BITMAP_HANDLE bitmap);

struct BITMAP_PIXELS {
    uint8_t* bits;          // first (top) row
    int width;
    int height;
    int stride;             // bytes from one row to the next
    int bytes_per_pixel;    // 3 or 4
};
bool Get_Bitmap_Pixels(BITMAP_HANDLE bitmap, BITMAP_PIXELS* out);
SIZE Get_Bitmap_Size(BITMAP_HANDLE bitmap);
// Copies rows given bottom-up (the BMP order) with 3 or 4 bytes per pixel and the given
// stride into the bitmap, which must be at least that large; 4-byte rows are taken as
// premultiplied. Returns the rows copied.
int Set_Bitmap_Rows_Bottom_Up(BITMAP_HANDLE bitmap, const uint8_t* rows, int width, int height,
                              int stride, int bytes_per_pixel);

// ---- Device contexts -------------------------------------------------------------

// A memory context like the reference one (which may be null); it draws into the bitmap
// selected in it, a 1x1 one at first.
DC_HANDLE Create_Memory_DC(DC_HANDLE reference);
bool Delete_DC(DC_HANDLE dc);
// A context for measuring text (it has a 1x1 bitmap); the same one for the whole run.
DC_HANDLE Get_Screen_DC();

// Selection returns the object selected before (null for a null dc or object).
BITMAP_HANDLE Select_Bitmap(DC_HANDLE dc, BITMAP_HANDLE bitmap);
FONT_HANDLE Select_Font(DC_HANDLE dc, FONT_HANDLE font);
PEN_HANDLE Select_Pen(DC_HANDLE dc, PEN_HANDLE pen);
BRUSH_HANDLE Select_Brush(DC_HANDLE dc, BRUSH_HANDLE brush);
BITMAP_HANDLE Get_Selected_Bitmap(DC_HANDLE dc);
FONT_HANDLE Get_Selected_Font(DC_HANDLE dc);

// Save returns the new level (1, 2, ...), 0 on failure; Restore takes a level, or -1
// for the last saved state.
int Save_DC(DC_HANDLE dc);
bool Restore_DC(DC_HANDLE dc, int level);

COLORREF Set_Text_Colour(DC_HANDLE dc, COLORREF colour);
COLORREF Get_Text_Colour(DC_HANDLE dc);
COLORREF Set_Background_Colour(DC_HANDLE dc, COLORREF colour);
int Set_Background_Mode(DC_HANDLE dc, int mode);
int Set_Stretch_Mode(DC_HANDLE dc, int mode);
POINT Set_Brush_Origin(DC_HANDLE dc, int x, int y);
// Drawing offset (the context's origin in the bitmap) and clip rectangle in bitmap
// pixels (null: no clipping beyond the bitmap).
POINT Set_DC_Origin(DC_HANDLE dc, int x, int y);
void Set_DC_Clip_Rect(DC_HANDLE dc, const RECT* clip);

// ---- Text ------------------------------------------------------------------------

// Draws or measures (DT_CALCRECT) text in the rectangle; count -1 for a terminated
// string. Returns the height of the text (with DT_VCENTER or DT_BOTTOM, the offset of
// its bottom from the rectangle's top); 0 on failure.
int Draw_Text(DC_HANDLE dc, const char* text, int count, RECT* rect, unsigned format);
bool Text_Out(DC_HANDLE dc, int x, int y, const char* text, int count);
// Like Text_Out, expanding tabs to the given stops (none: every 8 average characters).
bool Tabbed_Text_Out(DC_HANDLE dc, int x, int y, const char* text, int count, int tab_count,
                     const int* tab_stops, int tab_origin);
bool Get_Text_Extent(DC_HANDLE dc, const char* text, int count, SIZE* size);
bool Get_Text_Metrics(DC_HANDLE dc, TEXT_METRICS* metrics);
// The face of the selected font as the font system chose it; returns its length.
int Get_Text_Face(DC_HANDLE dc, char* buffer, int size);

// ---- Shapes ----------------------------------------------------------------------

// Outline with the pen, inside with the brush, covering left..right-1 and top..bottom-1.
bool Draw_Rectangle(DC_HANDLE dc, int left, int top, int right, int bottom);
bool Draw_Ellipse(DC_HANDLE dc, int left, int top, int right, int bottom);
// A rectangle with corners rounded by an ellipse of the given size, pen and brush as above.
bool Draw_Round_Rectangle(DC_HANDLE dc, int left, int top, int right, int bottom, int corner_width,
                          int corner_height);
bool Fill_Rect_With_Brush(DC_HANDLE dc, const RECT* rect, BRUSH_HANDLE brush);
// A line from the current position; the end pixel is not drawn.
bool Move_To(DC_HANDLE dc, int x, int y, POINT* previous);
bool Line_To(DC_HANDLE dc, int x, int y);
bool Draw_Polygon(DC_HANDLE dc, const POINT* points, int count);
bool Set_Pixel(DC_HANDLE dc, int x, int y, COLORREF colour);
COLORREF Get_Pixel(DC_HANDLE dc, int x, int y);  // 0xFFFFFFFF outside the bitmap
bool Draw_Frame_Control(DC_HANDLE dc, const RECT* rect, int type, int state);

// ---- Blits -----------------------------------------------------------------------

bool Bit_Blt(DC_HANDLE dest, int x, int y, int width, int height, DC_HANDLE source, int source_x,
             int source_y, uint32_t raster_op);
// Stretches with the destination's stretch mode: HALFTONE smooth, COLORONCOLOR nearest.
bool Stretch_Blt(DC_HANDLE dest, int x, int y, int width, int height, DC_HANDLE source, int source_x,
                 int source_y, int source_width, int source_height, uint32_t raster_op);
// Source over: constant_alpha scales the whole source; with AC_SRC_ALPHA in alpha_format
// the source's own premultiplied alpha is used, otherwise the source counts as opaque.
bool Alpha_Blend(DC_HANDLE dest, int x, int y, int width, int height, DC_HANDLE source, int source_x,
                 int source_y, int source_width, int source_height, int constant_alpha,
                 int alpha_format);

// A solid colour blended source-over through an 8-bit coverage mask (one byte a pixel,
// top row first): the drop shadows of vector figures.
bool Blend_Colour_Through_Mask(DC_HANDLE dest, int x, int y, int width, int height, const uint8_t* mask,
                               int mask_stride, COLORREF colour);

// ---- Sessions and files ----------------------------------------------------------

// Brings the toolkit up for drawing when nothing has yet (tools, benchmarks): on the
// offscreen platform unless another is set. Does nothing when it is already up.
void Start_Headless_Drawing();
// Takes down what Start_Headless_Drawing brought up (call before leaving main).
void Stop_Headless_Drawing();
// Writes the bitmap as a PNG (straight alpha, as viewers expect).
bool Save_Bitmap_As_PNG(BITMAP_HANDLE bitmap, const char* path);
// Writes the bitmap as a baseline JPEG (quality 0..100; alpha is dropped).
bool Save_Bitmap_As_JPEG(BITMAP_HANDLE bitmap, const char* path, int quality);

// ---- Checks ----------------------------------------------------------------------

// Live object counts, for tests that look for leaks.
struct GDI_OBJECT_COUNTS {
    int dcs;
    int bitmaps;
    int fonts;
    int pens;
    int brushes;
};
GDI_OBJECT_COUNTS Get_Gdi_Object_Counts();
