// Device contexts and the objects selected in them: bitmaps, pens and brushes, saved
// states, origins and clipping. Objects are counted references so that a context never
// points at freed memory, whatever order the game deletes things in.
#include <QApplication>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <cstring>

#include "platform/window/gdi_qt.h"

namespace {
// Keeps device contexts, bitmaps, pens and brushes alive by reference count and tracks how many
// exist. Creation functions hand the caller one reference, Select_* and Save_DC take more for the
// context, and the Delete_* calls only drop one, so an object is freed when its last holder lets
// go. Drawing reaches pixels through the current state: Begin_DC_Painter opens a painter on the
// selected bitmap with that state's clip and origin. The tally below changes only on real creation
// and freeing, which is why stock pens and brushes stay out of it.
GDI_OBJECT_COUNTS live_counts{};

// Stock objects are function statics with the stock flag set. Retain and release skip them, so
// selecting or deleting one changes nothing and their storage is not passed to delete.
Gdi_Pen* Stock_Null_Pen() {
    static Gdi_Pen pen{1, true, PS_NULL, 0, 0};
    return &pen;
}
Gdi_Pen* Stock_Black_Pen() {
    static Gdi_Pen pen{1, true, PS_SOLID, 1, 0};
    return &pen;
}
Gdi_Brush* Stock_Null_Brush() {
    static Gdi_Brush brush{1, true, true, 0, QImage()};
    return &brush;
}
Gdi_Brush* Stock_White_Brush() {
    static Gdi_Brush brush{1, true, false, RGB(255, 255, 255), QImage()};
    return &brush;
}

void Retain_Pen(Gdi_Pen* p) {
    if (p && !p->stock)
        ++p->refs;
}
void Release_Pen(Gdi_Pen* p) {
    if (p && !p->stock && --p->refs == 0) {
        delete p;
        --live_counts.pens;
    }
}
void Retain_Brush(Gdi_Brush* b) {
    if (b && !b->stock)
        ++b->refs;
}
void Release_Brush(Gdi_Brush* b) {
    if (b && !b->stock && --b->refs == 0) {
        delete b;
        --live_counts.brushes;
    }
}

// A state holds one reference on each of its four objects. Every copy of a DC_STATE that is kept
// needs its own Retain_State, matched later by one Release_State.
void Retain_State(const DC_STATE& s) {
    Retain_Bitmap(s.bitmap);
    Retain_Font(s.font);
    Retain_Pen(s.pen);
    Retain_Brush(s.brush);
}
void Release_State(const DC_STATE& s) {
    Release_Bitmap(s.bitmap);
    Release_Font(s.font);
    Release_Pen(s.pen);
    Release_Brush(s.brush);
}

// Returns null for a side outside 1..32767, a pixel size other than 3 or 4, or a failed
// allocation. The live count rises only after the image exists, so failures leave it untouched.
Gdi_Bitmap* New_Bitmap(int width, int height, int bytes_per_pixel) {
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return nullptr;
    if (bytes_per_pixel != 3 && bytes_per_pixel != 4)
        return nullptr;
    auto* b = new Gdi_Bitmap;
    b->bytes_per_pixel = bytes_per_pixel;
    // Both formats put blue first in memory on a little-endian machine, which the byte copies in
    // Set_Bitmap_Rows_Bottom_Up depend on.
    b->image = QImage(width, height, bytes_per_pixel == 4 ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_BGR888);
    if (b->image.isNull()) {
        delete b;
        return nullptr;
    }
    // QImage leaves new pixels uninitialised. sizeInBytes covers the row padding too.
    std::memset(b->image.bits(), 0, (size_t)b->image.sizeInBytes());
    ++live_counts.bitmaps;
    return b;
}

// The context owns its first bitmap for its whole life, so that the handle a caller got
// back from selecting another bitmap in stays good until the context is deleted.
DC_HANDLE New_DC(Gdi_Bitmap* bitmap) {
    auto* dc = new Device_Context;
    // Takes over the creator's reference instead of adding one; the retain below is the separate
    // reference of the selected slot. The first bitmap therefore has two holders, and selecting it
    // out drops only one.
    dc->own_bitmap = bitmap;
    Retain_Bitmap(bitmap);
    dc->state.bitmap = bitmap;
    dc->state.font = Get_Default_Font();
    // The stock pen and brush need no retain, unlike the font below.
    dc->state.pen = Stock_Black_Pen();
    dc->state.brush = Stock_White_Brush();
    Retain_Font(dc->state.font);
    ++live_counts.dcs;
    return dc;
}
}  // namespace

void Retain_Bitmap(Gdi_Bitmap* b) {
    if (b)
        ++b->refs;
}
void Release_Bitmap(Gdi_Bitmap* b) {
    if (b && --b->refs == 0) {
        delete b;
        --live_counts.bitmaps;
    }
}

// ---- Bitmaps ----------------------------------------------------------------------

BITMAP_HANDLE Create_Bitmap(int width, int height) {
    // New_Bitmap leaves alpha at 0, so the fill is what makes the black opaque.
    Gdi_Bitmap* b = New_Bitmap(width, height, 4);
    if (b)
        b->image.fill(0xFF000000u);
    return b;
}

// On failure *bits is set to null as well, so the caller can test either result. The pointer is
// into the bitmap's own buffer and is good only while the bitmap lives.
BITMAP_HANDLE Create_DIB_Section(int width, int height, int bytes_per_pixel, uint8_t** bits) {
    Gdi_Bitmap* b = New_Bitmap(width, height, bytes_per_pixel);
    if (bits)
        *bits = b ? b->image.bits() : nullptr;
    return b;
}

// Gives up the caller's reference, so call it once per handle: a second call would take away the
// reference a context still relies on.
bool Delete_Bitmap(BITMAP_HANDLE bitmap) {
    if (!bitmap)
        return false;
    Release_Bitmap(bitmap);
    return true;
}

bool Get_Bitmap_Pixels(BITMAP_HANDLE bitmap, BITMAP_PIXELS* out) {
    if (!bitmap || !out)
        return false;
    out->bits = bitmap->image.bits();
    out->width = bitmap->image.width();
    out->height = bitmap->image.height();
    // Step rows by this, not by width times pixel size: 5 pixels of 3 bytes are 15 bytes, but the
    // stride is 16.
    out->stride = (int)bitmap->image.bytesPerLine();
    out->bytes_per_pixel = bitmap->bytes_per_pixel;
    return true;
}

SIZE Get_Bitmap_Size(BITMAP_HANDLE bitmap) {
    if (!bitmap)
        return {0, 0};
    return {bitmap->image.width(), bitmap->image.height()};
}

// Copies the overlap of source and bitmap, anchored at the top left, converting between 3 and 4
// bytes per pixel where they differ. Returns 0 for bad arguments, otherwise the rows copied, which
// is fewer than height when the bitmap is shorter.
int Set_Bitmap_Rows_Bottom_Up(BITMAP_HANDLE bitmap, const uint8_t* rows, int width, int height,
                              int stride, int bytes_per_pixel) {
    if (!bitmap || !rows || width <= 0 || height <= 0)
        return 0;
    if (bytes_per_pixel != 3 && bytes_per_pixel != 4)
        return 0;
    QImage& img = bitmap->image;
    int w = std::min(width, img.width());
    int h = std::min(height, img.height());
    for (int y = 0; y < h; ++y) {
        // Counts from the full source height, not the clipped h, so the top of the picture is
        // kept. With height 10 and a bitmap 4 rows high, y 0..3 read source rows 9..6.
        const uint8_t* src = rows + (size_t)(height - 1 - y) * stride;
        uint8_t* dst = img.scanLine(y);
        if (bitmap->bytes_per_pixel == bytes_per_pixel) {
            std::memcpy(dst, src, (size_t)w * bytes_per_pixel);
        } else if (bitmap->bytes_per_pixel == 4) {
            for (int x = 0; x < w; ++x) {
                dst[4 * x] = src[3 * x];
                dst[4 * x + 1] = src[3 * x + 1];
                dst[4 * x + 2] = src[3 * x + 2];
                // Source pixels without alpha become opaque; at 255 premultiplied and straight
                // colours are the same.
                dst[4 * x + 3] = 255;
            }
        } else {
            // Alpha is dropped and the premultiplied colours are taken as they are, which looks
            // like the source laid over black.
            for (int x = 0; x < w; ++x) {
                dst[3 * x] = src[4 * x];
                dst[3 * x + 1] = src[4 * x + 1];
                dst[3 * x + 2] = src[4 * x + 2];
            }
        }
    }
    return h;
}

// ---- Pens and brushes ------------------------------------------------------------

PEN_HANDLE Create_Pen(int style, int width, COLORREF colour) {
    // The shared pen is returned whatever the width and colour, and it is not counted. Delete_Pen
    // on it returns true and does nothing.
    if (style == PS_NULL)
        return Stock_Null_Pen();
    auto* p = new Gdi_Pen;
    p->style = style;
    p->width = width < 1 ? 1 : width;
    p->colour = colour & 0xFFFFFF;
    ++live_counts.pens;
    return p;
}

bool Delete_Pen(PEN_HANDLE pen) {
    if (!pen)
        return false;
    Release_Pen(pen);
    return true;
}

BRUSH_HANDLE Create_Solid_Brush(COLORREF colour) {
    auto* b = new Gdi_Brush;
    b->colour = colour & 0xFFFFFF;
    ++live_counts.brushes;
    return b;
}

BRUSH_HANDLE Create_Pattern_Brush(BITMAP_HANDLE pattern) {
    if (!pattern)
        return nullptr;
    auto* b = new Gdi_Brush;
    // Only the image is kept, with no reference to the bitmap, so the caller may delete the
    // pattern straight away.
    b->pattern = pattern->image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ++live_counts.brushes;
    return b;
}

bool Delete_Brush(BRUSH_HANDLE brush) {
    if (!brush)
        return false;
    Release_Brush(brush);
    return true;
}

PEN_HANDLE Get_Null_Pen() { return Stock_Null_Pen(); }
BRUSH_HANDLE Get_Null_Brush() { return Stock_Null_Brush(); }

// ---- Device contexts --------------------------------------------------------------

DC_HANDLE Create_Memory_DC(DC_HANDLE reference) {
    return New_DC(Create_Bitmap(1, 1));
}

// The wrapping QImage does not own the pixels, so the caller must keep the image and its buffer in
// place until this context is deleted. Other pixel formats are refused with null.
DC_HANDLE Create_Image_DC(QImage* image) {
    if (!image || image->isNull() || image->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    auto* b = new Gdi_Bitmap;
    // Shares the image's buffer: drawing lands in the window's store directly.
    b->image = QImage(image->bits(), image->width(), image->height(), image->bytesPerLine(),
                      QImage::Format_ARGB32_Premultiplied);
    ++live_counts.bitmaps;
    return New_DC(b);
}

bool Delete_DC(DC_HANDLE dc) {
    if (!dc)
        return false;
    // Each saved level holds its own references, so levels never restored must be released here
    // too.
    for (const DC_STATE& s : dc->saved)
        Release_State(s);
    Release_State(dc->state);
    Release_Bitmap(dc->own_bitmap);
    delete dc;
    --live_counts.dcs;
    return true;
}

DC_HANDLE Get_Screen_DC() {
    // Built on the first call only, so the count corrections run once. Do not pass this context to
    // Delete_DC: the static would go on returning the freed pointer.
    static DC_HANDLE screen = [] {
        DC_HANDLE dc = Create_Memory_DC(nullptr);
        --live_counts.dcs;      // lives for the whole run; not a leak
        --live_counts.bitmaps;
        return dc;
    }();
    return screen;
}

// Selecting in takes a reference for the context and selecting out drops it; the
// caller's own handle keeps the object alive.
namespace {
template <typename T>
T* Swap_Selected(T*& slot, T* object, void (*retain)(T*), void (*release)(T*)) {
    T* old = slot;
    // Retain comes before release so that selecting the object already in the slot cannot free it:
    // a count of 1 goes to 2 and back to 1. The old handle returned carries no reference, so it is
    // usable only while another holder remains.
    retain(object);
    slot = object;
    release(old);
    return old;
}
}  // namespace

BITMAP_HANDLE Select_Bitmap(DC_HANDLE dc, BITMAP_HANDLE bitmap) {
    return dc && bitmap ? Swap_Selected(dc->state.bitmap, bitmap, Retain_Bitmap, Release_Bitmap) : nullptr;
}

FONT_HANDLE Select_Font(DC_HANDLE dc, FONT_HANDLE font) {
    return dc && font ? Swap_Selected(dc->state.font, font, Retain_Font, Release_Font) : nullptr;
}

PEN_HANDLE Select_Pen(DC_HANDLE dc, PEN_HANDLE pen) {
    return dc && pen ? Swap_Selected(dc->state.pen, pen, Retain_Pen, Release_Pen) : nullptr;
}

BRUSH_HANDLE Select_Brush(DC_HANDLE dc, BRUSH_HANDLE brush) {
    return dc && brush ? Swap_Selected(dc->state.brush, brush, Retain_Brush, Release_Brush) : nullptr;
}

BITMAP_HANDLE Get_Selected_Bitmap(DC_HANDLE dc) { return dc ? dc->state.bitmap : nullptr; }
FONT_HANDLE Get_Selected_Font(DC_HANDLE dc) { return dc ? dc->state.font : nullptr; }

int Save_DC(DC_HANDLE dc) {
    if (!dc)
        return 0;
    Retain_State(dc->state);
    // The copy duplicates the pointers, covered by the retain above. The returned level is the new
    // stack size, so the first save gives 1.
    dc->saved.push_back(dc->state);
    return (int)dc->saved.size();
}

bool Restore_DC(DC_HANDLE dc, int level) {
    if (!dc || dc->saved.empty())
        return false;
    int n = (int)dc->saved.size();
    // Negative levels count back from the newest: with 3 saved, -1 becomes 3 and -3 becomes 1.
    // Level 0 is rejected below.
    if (level < 0)
        level = n + 1 + level;
    if (level < 1 || level > n)
        return false;
    // Levels above the one restored are dropped, as nested saves are.
    while ((int)dc->saved.size() > level) {
        Release_State(dc->saved.back());
        dc->saved.pop_back();
    }
    Release_State(dc->state);
    // The saved entry's references move into the current state, so the entry is popped with
    // neither a retain nor a release. Restoring level 1 of 3 thus leaves the stack empty.
    dc->state = dc->saved.back();
    dc->saved.pop_back();
    return true;
}

// Stored colours are masked to 24 bits, so the failure value 0xFFFFFFFF cannot be mistaken for a
// colour set here.
COLORREF Set_Text_Colour(DC_HANDLE dc, COLORREF colour) {
    if (!dc)
        return 0xFFFFFFFF;
    COLORREF old = dc->state.text_colour;
    dc->state.text_colour = colour & 0xFFFFFF;
    return old;
}

COLORREF Get_Text_Colour(DC_HANDLE dc) { return dc ? dc->state.text_colour : 0; }

COLORREF Set_Background_Colour(DC_HANDLE dc, COLORREF colour) {
    if (!dc)
        return 0xFFFFFFFF;
    COLORREF old = dc->state.background_colour;
    dc->state.background_colour = colour & 0xFFFFFF;
    return old;
}

int Set_Background_Mode(DC_HANDLE dc, int mode) {
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    int old = dc->state.background_mode;
    dc->state.background_mode = mode;
    return old;
}

int Set_Stretch_Mode(DC_HANDLE dc, int mode) {
    if (!dc)
        return 0;
    int old = dc->state.stretch_mode;
    dc->state.stretch_mode = mode;
    return old;
}

POINT Set_Brush_Origin(DC_HANDLE dc, int x, int y) {
    if (!dc)
        return {0, 0};
    POINT old = dc->state.brush_origin;
    dc->state.brush_origin = {x, y};
    return old;
}

POINT Set_DC_Origin(DC_HANDLE dc, int x, int y) {
    if (!dc)
        return {0, 0};
    POINT old = dc->state.origin;
    dc->state.origin = {x, y};
    return old;
}

void Set_DC_Clip_Rect(DC_HANDLE dc, const RECT* clip) {
    if (!dc)
        return;
    // A null clip only clears the flag; the old rectangle stays in the state but is ignored.
    dc->state.has_clip = clip != nullptr;
    if (clip)
        dc->state.clip = *clip;
}

QImage* Get_DC_Image(DC_HANDLE dc) {
    return dc && dc->state.bitmap ? &dc->state.bitmap->image : nullptr;
}

QImage* Get_Bitmap_Image(BITMAP_HANDLE bitmap) { return bitmap ? &bitmap->image : nullptr; }

QRect Get_DC_Bounds(DC_HANDLE dc) {
    QImage* img = Get_DC_Image(dc);
    if (!img)
        return {};
    QRect r = img->rect();
    if (dc->state.has_clip) {
        const RECT& c = dc->state.clip;
        // QRect built from two points includes both corners, while RECT leaves out right and
        // bottom: a clip from 10 to 20 covers pixels 10..19. Intersecting with the image keeps the
        // bounds valid after a smaller bitmap is selected.
        r &= QRect(QPoint(c.left, c.top), QPoint(c.right - 1, c.bottom - 1));
    }
    return r;
}

// On success the painter is left active for the caller to end. Qt allows one active painter per
// image, so a second one on the same bitmap fails until the first has ended.
bool Begin_DC_Painter(DC_HANDLE dc, QPainter& painter) {
    QImage* img = Get_DC_Image(dc);
    if (!img || !painter.begin(img))
        return false;
    // The clip is in bitmap pixels, so it must be set before the translate; afterwards the origin
    // would shift it as well.
    if (dc->state.has_clip)
        painter.setClipRect(Get_DC_Bounds(dc));
    painter.translate(dc->state.origin.x, dc->state.origin.y);
    return true;
}

GDI_OBJECT_COUNTS Get_Gdi_Object_Counts() { return live_counts; }

// Fonts are counted in gdi_text.cpp through these.
void Count_Font_Created() { ++live_counts.fonts; }
void Count_Font_Freed() { --live_counts.fonts; }

namespace {
// Set only when Start_Headless_Drawing made the application itself, so Stop_Headless_Drawing
// leaves one created elsewhere alone.
QApplication* headless_app = nullptr;
}

void Start_Headless_Drawing() {
    if (QCoreApplication::instance())
        return;
    // Qt reads the environment while the application is constructed, so these variables must be
    // set first. Values already present are respected.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder and warns without one.
        std::string dir = "/tmp/reviz-runtime-" + std::to_string(getuid());
        mkdir(dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    // QApplication keeps references to argc and argv, so they must outlive this function; hence
    // the statics.
    static int argc = 1;
    static char name[] = "reviz";
    static char* argv[] = {name, nullptr};
    headless_app = new QApplication(argc, argv);
}

void Stop_Headless_Drawing() {
    delete headless_app;
    // Makes a second stop harmless and leaves no stale pointer behind.
    headless_app = nullptr;
}

bool Save_Bitmap_As_JPEG(BITMAP_HANDLE bitmap, const char* path, int quality) {
    if (!bitmap || !path)
        return false;
    return bitmap->image.convertToFormat(QImage::Format_RGB32).save(QString::fromLocal8Bit(path), "JPEG", quality);
}

bool Save_Bitmap_As_PNG(BITMAP_HANDLE bitmap, const char* path) {
    if (!bitmap || !path)
        return false;
    // PNG stores straight alpha, so the conversion divides colour by alpha: a premultiplied 64 at
    // alpha 128 is written as about 128. False also means the file could not be written.
    return bitmap->image.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(path), "PNG");
}
