// Path bookkeeping: slots and their styles, the pending shape, style copies, and the
// dot and squiggle constructions bent along a finished line.
#include "draw/vector_paths.h"

#include <agg_conv_curve.h>
#include <agg_conv_transform.h>
#include <agg_path_length.h>
#include <agg_trans_single_path.h>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "draw/log_debug.h"
#include "league/log.h"
#include "league/services.h"

namespace {
// Longest line, in the units of its points, that Can_Replace accepts for dots or a wave.
constexpr double MAX_BENT_LENGTH = 10000;
constexpr double BEND_APPROXIMATION_SCALE = 5.0;

// The braces zero the colours, width and flags. Flags of 0 matter: start_new_path passes over such
// slots when it looks for a style to copy.
PATH_ENTRY Default_Path_Entry() {
    PATH_ENTRY e{};
    e.line_cap = 2;
    e.line_join = 2;
    e.inner_join = 0;
    e.unused = 0;
    e.compositing = PATH_SOURCE_OVER;
    return e;
}

// Both arrays move to new memory, so a PATH_ENTRY pointer or reference taken before this call is
// dead after it. Added slots get start 0 and the default style.
void Grow_Path_Arrays(PATH_RECORD* r) {
    int capacity = r->capacity + PATH_GROWTH;
    Log_Debug(DTXT_AGG, "Increasing paths from %d to %d", r->capacity, capacity);
    int* starts = new int[capacity]();
    PATH_ENTRY* entries = new PATH_ENTRY[capacity];
    for (int i = 0; i < capacity; ++i)
        entries[i] = i < r->capacity ? r->entries[i] : Default_Path_Entry();
    // On the first growth there is no old array, and memcpy must not be given a null pointer.
    if (r->path_starts)
        std::memcpy(starts, r->path_starts, sizeof(int) * r->capacity);
    delete[] r->path_starts;
    delete[] r->entries;
    r->path_starts = starts;
    r->entries = entries;
    r->capacity = capacity;
}

// Opens a slot at the end of the points unless the last path is still empty.
void Open_Slot(PATH_RECORD* r) {
    int points = (int)r->vertices.total_vertices();
    // The last slot already starts here, so it has no points yet; it is used again with its id and
    // style unchanged.
    if (r->slot_count > 0 && r->path_starts[r->slot_count - 1] == points)
        return;
    if (r->slot_count >= r->capacity)
        Grow_Path_Arrays(r);
    r->path_starts[r->slot_count] = points;
    r->entries[r->slot_count].path_id = (uint16_t)r->path_counter;
    ++r->path_counter;
    ++r->slot_count;
}

// The id belongs to the slot, not to the style, so it is kept across the assignment of the whole
// entry.
void Copy_Style(PATH_ENTRY& to, const PATH_ENTRY& from) {
    uint16_t id = to.path_id;
    to = from;
    to.path_id = id;
}

// The points of the current path, copied aside.
void Copy_Current_Points(PATH_RECORD* r, agg::path_storage& out) {
    unsigned start = (unsigned)r->path_starts[r->slot_count - 1];
    for (unsigned i = start; i < r->vertices.total_vertices(); ++i) {
        double x, y;
        unsigned cmd = r->vertices.vertex(i, &x, &y);
        // A stop command ends the path and is not copied.
        if (agg::is_stop(cmd))
            break;
        out.vertices().add_vertex(x, y, cmd);
    }
}

double Current_Path_Length(PATH_RECORD* r) {
    return agg::path_length(r->vertices, (unsigned)r->path_starts[r->slot_count - 1]);
}

// Bends a figure laid along the x axis onto the line, flattening its curves, and adds it
// to the main store as the current path.
void Append_Bent(PATH_RECORD* r, agg::path_storage& figure, agg::path_storage& line, double base_length) {
    // The figure's x becomes distance along the line and its y the offset to the side. A positive
    // base_length is the figure length that is scaled to cover the whole line: 40 on a line of 50
    // stretches x by 1.25. With 0, x is used as it is.
    agg::trans_single_path bend;
    bend.add_path(line);
    if (base_length > 0)
        bend.base_length(base_length);
    // Curves are flattened before bending, so the points between their ends follow the line too,
    // not just the control points.
    agg::conv_curve<agg::path_storage> curves(figure);
    curves.approximation_scale(BEND_APPROXIMATION_SCALE);
    agg::conv_transform<agg::conv_curve<agg::path_storage>, agg::trans_single_path> bent(curves, bend);
    r->vertices.concat_path(bent);
}

// Shared gate of Dot_Path and Squiggle_Path. Refusals are logged, except when there is no path at
// all; length is written only once both flag tests have passed.
bool Can_Replace(PATH_RECORD* r, const char* modified_message, const char* filled_message,
                 const char* length_message, double* length) {
    if (!r || r->slot_count == 0)
        return false;
    const PATH_ENTRY& p = r->entries[r->slot_count - 1];
    if (p.flags & PATH_REPLACED) {
        Log_Error("%s", modified_message);
        return false;
    }
    if (p.flags & PATH_FILLED) {
        Log_Error("%s", filled_message);
        return false;
    }
    *length = Current_Path_Length(r);
    if (*length <= 0 || *length > MAX_BENT_LENGTH) {
        Log_Error(length_message, *length);
        return false;
    }
    return true;
}
}  // namespace

// The record must be a constructed one, since its old arrays are deleted first. The vertex stores
// are emptied but keep their memory for the next figure.
void Start_Path_Record(PATH_RECORD* record) {
    if (!record)
        return;
    Free_Path_Record(record);
    record->vertices.remove_all();
    record->pending.remove_all();
    record->path_counter = record->slot_count = 0;
    // Id and flags of 0 mean no pending shape; otherwise the start_new_path call below would
    // append one.
    record->pending_style = PATH_ENTRY{};
    record->width_scale = 0;
    record->override_colour = 0;
    record->left = record->top = record->right = record->bottom = 0;
    record->flip = record->scale_mode = record->shadow_radius = 0;
    start_new_path(record, 0);
}

// Returns the id of the slot now current. A negative copy_from picks an earlier style, -1 being
// the nearest; 0 or more copies none.
int start_new_path(PATH_RECORD* r, int copy_from) {
    if (!r)
        return -1;
    // One call may open two slots, one for the pending shape and one for the new path, so room for
    // both is made here.
    if (r->slot_count >= r->capacity - 1)
        Grow_Path_Arrays(r);
    // A stop between paths, so that they never join.
    r->vertices.start_new_path();
    Open_Slot(r);
    // The pending shape gets a slot of its own, flagged so that style searches skip it, and then
    // another slot is opened for the coming path.
    if (r->pending_style.path_id != 0 || r->pending_style.flags != 0) {
        r->vertices.concat_path(r->pending);
        PATH_ENTRY& slot = r->entries[r->slot_count - 1];
        Copy_Style(slot, r->pending_style);
        slot.flags |= PATH_APPENDED_SHAPE;
        r->vertices.start_new_path();
        Open_Slot(r);
    }
    r->pending_style = Default_Path_Entry();
    r->pending_style.compositing = PATH_SOURCE_OVER;
    r->pending.remove_all();
    int current = r->path_counter - 1;
    if (copy_from < 0 && r->slot_count > 0) {
        int old_index = r->slot_count - 1 + copy_from;
        Log_Debug(DTXT_AGG, "start_new_path(%d) THIS=%d OLD=%d", copy_from, current,
                  old_index >= 0 ? (int)r->entries[old_index].path_id : -1);
        int count = 0;
        // Walks back from the current slot, counting only slots with flags that are not appended
        // shapes. With flags 2, 2, 8, 0 and copy_from -2, slots 3 and 2 are skipped, slot 1 counts
        // as -1 and slot 0 as -2, so slot 0 is copied. Without a match the style stays as it was.
        for (int i = r->slot_count - 1; i >= 0; --i) {
            const PATH_ENTRY& e = r->entries[i];
            if (e.flags == 0 || (e.flags & PATH_APPENDED_SHAPE))
                continue;
            if (--count == copy_from) {
                Copy_Style(r->entries[r->slot_count - 1], e);
                break;
            }
        }
    } else {
        Log_Debug(DTXT_AGG, "start_new_path(%d) THIS=%d", copy_from, current);
    }
    return current;
}

// The pointer holds only until the arrays grow or are freed, so fetch it again after
// start_new_path.
PATH_ENTRY* Get_Current_Path(PATH_RECORD* r) {
    return r && r->slot_count > 0 ? &r->entries[r->slot_count - 1] : nullptr;
}

// An override colour with a nonzero alpha byte wins over the colour passed in.
void Set_Path_Stroke_Colour(PATH_RECORD* r, uint32_t colour) {
    if (PATH_ENTRY* p = Get_Current_Path(r))
        p->stroke_colour = (r->override_colour >> 24) ? r->override_colour : colour;
}

void Set_Path_Fill_Colour(PATH_RECORD* r, uint32_t colour) {
    if (PATH_ENTRY* p = Get_Current_Path(r))
        p->fill_colour = (r->override_colour >> 24) ? r->override_colour : colour;
}

// The scale is applied when the width is stored, so a style copied later carries the scaled width
// and is not scaled twice.
void Set_Path_Width(PATH_RECORD* r, double width) {
    if (PATH_ENTRY* p = Get_Current_Path(r))
        p->width = r->width_scale != 0 ? width * r->width_scale : width;
}

// Replaces the whole set of flags rather than adding to it.
void Set_Path_Flags(PATH_RECORD* r, int flags) {
    if (PATH_ENTRY* p = Get_Current_Path(r))
        p->flags = flags;
}

void Set_Path_Gradient(PATH_RECORD* r, uint32_t centre_colour, double x, double y, double radius) {
    if (PATH_ENTRY* p = Get_Current_Path(r)) {
        p->gradient_colour = centre_colour;
        p->gradient_x = x;
        p->gradient_y = y;
        p->gradient_radius = radius;
    }
}

// Two half arcs, because an arc whose end equals its start draws nothing.
void Add_Path_Circle(agg::path_storage& store, double x, double y, double rx, double ry) {
    store.move_to(x - rx, y);
    store.arc_to(rx, ry, 0, false, true, x + rx, y);
    store.arc_to(rx, ry, 0, false, true, x - rx, y);
}

void Dot_Path(PATH_RECORD* r, double dot_size, double spacing) {
    double length = 0;
    if (!Can_Replace(r, "Trying to dot an already modified path!", "Trying to dot a filled shape!",
                     "Invalid path length for dots: %f", &length))
        return;
    agg::path_storage line;
    // The points are taken before start_new_path, which makes another slot the current one.
    Copy_Current_Points(r, line);
    // An index, not a reference, since start_new_path may move the entries.
    int original = r->slot_count - 1;
    double width = r->entries[original].width;
    start_new_path(r, -1);
    PATH_ENTRY& dots = r->entries[r->slot_count - 1];
    r->entries[original].flags = PATH_REPLACED;
    dots.flags = PATH_FILLED;
    dots.fill_colour = dots.stroke_colour;
    // Distance between dot centres. Width 4, spacing 2 and length 50 give a step of 8 and n = 6:
    // seven dots, at 0 to 48. A step of 0 or less leaves one dot at the start.
    double step = width * spacing;
    agg::path_storage figure;
    int n = step > 0 ? (int)std::floor(length / step) : 0;
    for (int i = 0; i <= n; ++i)
        Add_Path_Circle(figure, step * i, 0, width * dot_size / 2, width * dot_size / 2);
    Append_Bent(r, figure, line, 0);
}

void Squiggle_Path(PATH_RECORD* r, double a, double h, double k) {
    double length = 0;
    if (!Can_Replace(r, "Trying to squiggle an already squiggled path!", "Trying to squiggle a filled shape!",
                     "Invalid path length for squiggle: %f", &length))
        return;
    agg::path_storage line;
    Copy_Current_Points(r, line);
    int original = r->slot_count - 1;
    // The style is copied to the wave before the original's width and colour are cleared below.
    start_new_path(r, -1);
    PATH_ENTRY& p = r->entries[original];
    p.flags = PATH_REPLACED;
    p.width = 0;
    p.stroke_colour = 0;
    int n = a > 0 ? (int)std::floor(length / a) : 0;
    agg::path_storage wave;
    wave.move_to(0, 0);
    // Each pass adds two half waves of length a, one to each side. With both control points at
    // height h, a half wave peaks at three quarters of h.
    for (int i = 0; i < n; i += 2) {
        wave.curve4(i * a + a * k, -h, (i + 1) * a - a * k, -h, (i + 1) * a, 0);
        wave.curve4((i + 1) * a + a * k, h, (i + 2) * a - a * k, h, (i + 2) * a, 0);
    }
    // The wave ends on a whole period, stretched or squeezed onto the line's length.
    int periods = n + (n & 1);
    // Counts half waves, rounded up to even. With a = 4 and length 45, n is 11, the loop draws 12
    // half waves, 48 long, and they are squeezed onto 45.
    Append_Bent(r, wave, line, periods * a);
    PATH_ENTRY& w = r->entries[r->slot_count - 1];
    w.line_cap = 2;
    w.inner_join = 3;
}

// Pointers and counts are reset, so a second call does no harm. The points stay until
// Release_Path_Vertices.
int Free_Path_Record(PATH_RECORD* record) {
    if (!record)
        return 0;
    delete[] record->path_starts;
    delete[] record->entries;
    record->path_starts = nullptr;
    record->entries = nullptr;
    record->capacity = 0;
    record->slot_count = 0;
    return 1;
}

void Release_Path_Vertices(PATH_RECORD* record) {
    if (!record)
        return;
    record->vertices.free_all();
    record->pending.free_all();
}
