// Styled vector paths: a PATH_RECORD collects paths (one vertex store, one style per
// path) for one figure; a finished line can be turned into a row of dots or a wave
// along it; Render_Paths draws the record once, then it is freed.
#pragma once
#include <agg_path_storage.h>
#include <cstdint>

// Colours: red, green, blue, alpha bytes in memory order; alpha 255 is opaque.
constexpr uint32_t Path_Colour(int red, int green, int blue, int alpha = 255) {
    return (uint32_t)(red & 255) | ((uint32_t)(green & 255) << 8) | ((uint32_t)(blue & 255) << 16) |
           ((uint32_t)(alpha & 255) << 24);
}

constexpr int PATH_FILLED = 1;
constexpr int PATH_STROKED = 2;
constexpr int PATH_GRADIENT = 4;
constexpr int PATH_APPENDED_SHAPE = 8;
constexpr int PATH_REPLACED = 0x1000;
constexpr int PATH_GROWTH = 32;
constexpr int PATH_SOURCE_OVER = 3;

struct PATH_ENTRY {
    uint32_t stroke_colour;
    uint32_t fill_colour;
    uint32_t gradient_colour;    // at the gradient's centre; the fill colour is at its rim
    uint32_t unused_colour;
    double gradient_x;
    double gradient_y;
    double gradient_radius;
    double width;                // negative strokes to one side
    int flags;
    int line_cap;                // 0 butt, 1 square, 2 round
    int line_join;               // 0 miter, 1 miter revert, 2 round, 3 bevel, 4 miter round
    int inner_join;              // 0 bevel, 1 miter, 2 jag, 3 round
    int unused;
    int compositing;             // the vector library's codes; 3 source over
    uint16_t path_id;
};

struct PATH_RECORD {
    int path_counter = 0;
    int capacity = 0;
    int slot_count = 0;
    agg::path_storage vertices;
    int* path_starts = nullptr;
    agg::path_storage pending;   // an extra shape built while a line is drawn
    PATH_ENTRY pending_style{};
    double width_scale = 0;      // 0 means 1
    uint32_t override_colour = 0;
    int left = 0, top = 0, right = 0, bottom = 0;   // all 0: taken from the points
    int flip = 0;                // y grows upward
    int scale_mode = 0;          // 0 stretch, 1 fit width, 2 fit height, else none
    int shadow_radius = 0;
    PATH_ENTRY* entries = nullptr;
};

// Clears the record whole and opens its first path.
void Start_Path_Record(PATH_RECORD* record);
int start_new_path(PATH_RECORD* record, int copy_from);
PATH_ENTRY* Get_Current_Path(PATH_RECORD* record);

void Set_Path_Stroke_Colour(PATH_RECORD* record, uint32_t colour);
void Set_Path_Fill_Colour(PATH_RECORD* record, uint32_t colour);
void Set_Path_Width(PATH_RECORD* record, double width);
void Set_Path_Flags(PATH_RECORD* record, int flags);
void Set_Path_Gradient(PATH_RECORD* record, uint32_t centre_colour, double x, double y, double radius);

void Add_Path_Circle(agg::path_storage& store, double x, double y, double rx, double ry);
void Dot_Path(PATH_RECORD* record, double dot_size, double spacing);
void Squiggle_Path(PATH_RECORD* record, double wavelength, double amplitude, double control_inset);

int Free_Path_Record(PATH_RECORD* record);
// The vertex stores' memory, released by the record's owner when done.
void Release_Path_Vertices(PATH_RECORD* record);
