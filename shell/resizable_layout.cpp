// Moving, stretching and right-column controls of the resizable list dialogs.
#include "shell/resizable_layout.h"

#include <algorithm>
#include <cstring>

#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/messages.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"

namespace {
// Lays out resizable dialogs from one flat int table, owned by the caller, that holds control ids,
// their starting rectangles, counts and frame sizes. Set_Up_Resizable_Layout clears and fills the
// table once (mode 7), then records the controls (mode 1) and sizes the dialog (mode 2); the end
// of a drag lays it out again (mode 5). Lay_Out works from the recorded rectangles plus the growth
// since then, not from current positions, so repeated resizing adds up no error. Mode 1 must
// therefore run before any layout.
RECT Rect_At(const int* table, int at) { return RECT{table[at], table[at + 1], table[at + 2], table[at + 3]}; }
void Store_Rect(int* table, int at, const RECT& r) {
    table[at] = r.left;
    table[at + 1] = r.top;
    table[at + 2] = r.right;
    table[at + 3] = r.bottom;
}
int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// The right, down and half-down lists run parallel to the moving controls: a nonzero entry at i
// puts moving control i in that list.
bool Listed(const int* table, int list, int i) { return table[list + i] != 0; }

// Reads ids up to the first 0 or the limit, and stores each rectangle as four ints at the same
// index. The count returned is what Lay_Out loops over.
int Capture_List(WINDOW_HANDLE dialog, int* table, int ids, int rects) {
    int count = 0;
    for (; count < LAYOUT_MAX_STRETCH && table[ids + count] != 0; ++count) {
        RECT r{};
        Get_Dialog_Item_Rect(dialog, table[ids + count], &r);
        Store_Rect(table, rects + 4 * count, r);
    }
    return count;
}

void Move_Control(WINDOW_HANDLE dialog, int id, const RECT& r) {
    if (WINDOW_HANDLE control = Get_Dlg_Item(dialog, id))
        Move_Window(control, r.left, r.top, Width(r), Height(r), true);
}

void Lay_Out(WINDOW_HANDLE dialog, int* table) {
    // Measured on the client area: the frame around it may change once the dialog shows.
    RECT client{};
    Get_Client_Rect(dialog, &client);
    RECT initial = Rect_At(table, LAYOUT_INITIAL_RECT);
    // Growth of the client area since mode 1. A first window of 416 by 338 with a client area of
    // 400 by 300 packs a frame extra of 16 (high half) and 38 (low half); a client area of 500 by
    // 360 then gives dw = 100 and dh = 60.
    int dh = Height(client) - (Height(initial) - (table[LAYOUT_FRAME_EXTRA] & 0xFFFF));
    int dw = Width(client) - (Width(initial) - (table[LAYOUT_FRAME_EXTRA] >> 16));
    for (int i = 0; i < std::min(table[LAYOUT_MOVING_COUNT], LAYOUT_MAX_MOVING); ++i) {
        RECT r = Rect_At(table, LAYOUT_MOVING_RECTS + 4 * i);
        int dx = Listed(table, LAYOUT_RIGHT, i) ? dw : 0;
        // The full list wins when a control is in both down lists.
        int dy = Listed(table, LAYOUT_DOWN_FULL, i) ? dh : Listed(table, LAYOUT_DOWN_HALF, i) ? dh / 2 : 0;
        Move_Control(dialog, table[LAYOUT_MOVING_IDS + i], RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy});
    }
    // Stacked controls share the added height and all take the full added width. With three
    // controls and dh = 100, each grows by 33 and they shift by 0, 33 and 66; the odd pixel stays
    // unused. With n = 0 the loop body, and so the division, is not reached.
    int n = table[LAYOUT_STRETCH_COUNT];
    for (int k = 0; k < n; ++k) {
        RECT r = Rect_At(table, LAYOUT_STRETCH_RECTS + 4 * k);
        int dy = k * dh / n;
        Move_Control(dialog, table[LAYOUT_STRETCH_IDS + k],
                     RECT{r.left, r.top + dy, r.right + dw, r.bottom + dy + dh / n});
    }
    // Shares the height in the same way but shifts by dw instead of widening, which keeps the
    // column to the right of the stretched controls.
    n = table[LAYOUT_COLUMN_COUNT];
    for (int k = 0; k < n; ++k) {
        RECT r = Rect_At(table, LAYOUT_COLUMN_RECTS + 4 * k);
        int dy = k * dh / n;
        Move_Control(dialog, table[LAYOUT_COLUMN_IDS + k],
                     RECT{r.left + dw, r.top + dy, r.right + dw, r.bottom + dy + dh / n});
    }
    table[LAYOUT_LAID_OUT] = (Width(client) << 16) | Height(client);
}
}  // namespace

void Layout_Resizable_Dialog(WINDOW_HANDLE dialog, int* table, int mode) {
    RECT work = Get_Work_Area();
    switch (mode) {
    case 7: {
        memset(table, 0, sizeof(int) * RESIZABLE_LAYOUT_SIZE);
        // 4 by 8 dialog units is one base unit each way, so the mapped rectangle holds the base
        // unit's size in pixels.
        RECT units{0, 0, 4, 8};
        Map_Dialog_Rect(dialog, &units);
        Store_Rect(table, LAYOUT_UNIT_RECT, units);
        table[LAYOUT_HAS_SAVED] = 0;
        return;
    }
    case 1: {
        int count = std::min(table[LAYOUT_MOVING_COUNT], LAYOUT_MAX_MOVING);
        for (int i = 0; i < count; ++i) {
            // A control may stand in several lists under the same id, so the first nonzero entry
            // names it.
            int id = table[LAYOUT_DOWN_FULL + i] ? table[LAYOUT_DOWN_FULL + i]
                     : table[LAYOUT_DOWN_HALF + i] ? table[LAYOUT_DOWN_HALF + i]
                                                   : table[LAYOUT_RIGHT + i];
            table[LAYOUT_MOVING_IDS + i] = id;
            RECT r{};
            Get_Dialog_Item_Rect(dialog, id, &r);
            Store_Rect(table, LAYOUT_MOVING_RECTS + 4 * i, r);
        }
        table[LAYOUT_STRETCH_COUNT] = Capture_List(dialog, table, LAYOUT_STRETCH_IDS, LAYOUT_STRETCH_RECTS);
        table[LAYOUT_COLUMN_COUNT] = Capture_List(dialog, table, LAYOUT_COLUMN_IDS, LAYOUT_COLUMN_RECTS);
        RECT window{}, client{};
        Get_Window_Rect(dialog, &window);
        Get_Client_Rect(dialog, &client);
        Store_Rect(table, LAYOUT_INITIAL_RECT, window);
        table[LAYOUT_FRAME_EXTRA] = ((Width(window) - Width(client)) << 16) | (Height(window) - Height(client));
        // Moves the window without resizing it, so the rectangles just recorded still match. The
        // frame was stored before the move, and mode 2 takes its left edge from there.
        Move_Window(dialog, work.left, work.top, Width(window), Height(window), true);
        return;
    }
    case 2: {
        // Once mode 6 has kept a frame, the dialog reopens at that place and size.
        if (table[LAYOUT_HAS_SAVED]) {
            RECT saved = Rect_At(table, LAYOUT_SAVED_RECT);
            Move_Window(dialog, saved.left, saved.top, Width(saved), Height(saved), true);
            Lay_Out(dialog, table);
            return;
        }
        RECT initial = Rect_At(table, LAYOUT_INITIAL_RECT);
        RECT main{};
        WINDOW_HANDLE main_window = Get_Main_Window();
        // A dialog shorter than the main window grows to its height, but no taller than the work
        // area: with a main window of 900 and a work area of 860 it becomes 860.
        if (main_window && Get_Window_Rect(main_window, &main) && Height(initial) < Height(main)) {
            int height = std::min(Height(main), Height(work));
            Move_Window(dialog, initial.left, main.top, Width(initial), height, true);
        }
        Lay_Out(dialog, table);
        RECT now{};
        Get_Window_Rect(dialog, &now);
        Store_Rect(table, LAYOUT_SAVED_RECT, now);
        return;
    }
    case 4:
        Lay_Out(dialog, table);
        return;
    case 5: {
        // Skipped when the size is the one laid out: the frame as saved, and the client area
        // inside it (a window manager's frame, known only once the dialog shows, may take
        // more of the same frame than was reckoned).
        RECT now{}, client{};
        Get_Window_Rect(dialog, &now);
        Get_Client_Rect(dialog, &client);
        RECT saved = Rect_At(table, LAYOUT_SAVED_RECT);
        if (Width(now) == Width(saved) && Height(now) == Height(saved) &&
            table[LAYOUT_LAID_OUT] == ((Width(client) << 16) | Height(client)))
            return;
        Lay_Out(dialog, table);
        Store_Rect(table, LAYOUT_SAVED_RECT, now);
        // Controls have moved, so the whole dialog is erased and repainted at once.
        Invalidate_Rect(dialog, nullptr, true);
        Update_Window(dialog);
        return;
    }
    case 6: {
        RECT now{};
        Get_Window_Rect(dialog, &now);
        Store_Rect(table, LAYOUT_SAVED_RECT, now);
        table[LAYOUT_HAS_SAVED] = 1;
        return;
    }
    default: return;
    }
}

// Moving controls before down_count go down and those from right_from on go right; the ranges may
// overlap. With four controls, down_count 3 and right_from 2, the third does both. The table is
// filled only on the first call, which preserves a kept frame, while modes 1 and 2 run on each
// call to measure and size the dialog given.
void Set_Up_Resizable_Layout(WINDOW_HANDLE dialog, int* table, bool* set_up, const int* moving, int count,
                             int down_count, int right_from, int stretch) {
    if (!*set_up) {
        Layout_Resizable_Dialog(dialog, table, 7);
        count = count < LAYOUT_MAX_MOVING ? count : LAYOUT_MAX_MOVING;
        table[LAYOUT_MOVING_COUNT] = count;
        for (int i = 0; i < count; ++i) {
            if (i < down_count)
                table[LAYOUT_DOWN_FULL + i] = moving[i];
            if (i >= right_from)
                table[LAYOUT_RIGHT + i] = moving[i];
        }
        // Mode 7 zeroed the slot after this one, which ends the list after a single id.
        table[LAYOUT_STRETCH_IDS] = stretch;
        *set_up = true;
    }
    Layout_Resizable_Dialog(dialog, table, 1);
    Layout_Resizable_Dialog(dialog, table, 2);
}

bool Handle_Resizable_Dialog_Message(WINDOW_HANDLE dialog, int* table, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_PAINT: {
        PAINT_RECORD paint;
        DC_HANDLE dc = Begin_Paint(dialog, &paint);
        Draw_Size_Grip(dialog, dc);
        End_Paint(dialog, &paint);
        return true;
    }
    case WM_SIZING: {
        auto* frame = reinterpret_cast<RECT*>(lparam);
        RECT initial{table[LAYOUT_INITIAL_RECT], table[LAYOUT_INITIAL_RECT + 1], table[LAYOUT_INITIAL_RECT + 2],
                     table[LAYOUT_INITIAL_RECT + 3]};
        Redraw_Window(dialog);
        if (frame)
            Anchor_Control_Rect(frame, &initial, static_cast<int>(wparam), 3);
        return true;
    }
    // Controls are laid out once, when the drag ends, not at each WM_SIZING.
    case WM_EXITSIZEMOVE:
        Layout_Resizable_Dialog(dialog, table, 5);
        return true;
    }
    return false;
}
