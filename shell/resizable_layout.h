// The layout of a resizable list dialog: bottom buttons that follow the height, buttons on
// the right that follow the width, lists that grow, and the size and place kept for the
// rest of the run. The table lives as long as the program; the dialog fills its lists.
#pragma once
#include "platform/window/window.h"

constexpr int RESIZABLE_LAYOUT_SIZE = 226;
constexpr int LAYOUT_MOVING_COUNT = 0;
constexpr int LAYOUT_MOVING_RECTS = 1;      // 16 rectangles
constexpr int LAYOUT_MOVING_IDS = 65;       // resolved identifiers
constexpr int LAYOUT_DOWN_FULL = 81;        // moves down with the height change
constexpr int LAYOUT_DOWN_HALF = 97;        // moves down with half of it
constexpr int LAYOUT_RIGHT = 113;           // moves right with the width change
constexpr int LAYOUT_STRETCH_COUNT = 129;
constexpr int LAYOUT_STRETCH_IDS = 130;     // 8, 0 ends
constexpr int LAYOUT_STRETCH_RECTS = 138;
constexpr int LAYOUT_COLUMN_COUNT = 170;
constexpr int LAYOUT_COLUMN_IDS = 171;      // 8, 0 ends
constexpr int LAYOUT_COLUMN_RECTS = 179;
constexpr int LAYOUT_SAVED_RECT = 211;
constexpr int LAYOUT_INITIAL_RECT = 215;
constexpr int LAYOUT_UNIT_RECT = 219;
constexpr int LAYOUT_HAS_SAVED = 223;
constexpr int LAYOUT_FRAME_EXTRA = 224;     // window minus client size at capture: width << 16 | height
constexpr int LAYOUT_LAID_OUT = 225;        // the client size last laid out for: width << 16 | height
constexpr int LAYOUT_MAX_MOVING = 16;
constexpr int LAYOUT_MAX_STRETCH = 8;

// Modes: 7 set up the table, 1 capture (WM_INITDIALOG), 2 restore, 4 lay out, 5 lay out
// after a resize, 6 save (WM_DESTROY).
void Layout_Resizable_Dialog(WINDOW_HANDLE dialog, int* table, int mode);

// A list dialog's layout, the table set up (mode 7) on the first call only: every control of
// `moving` from `right_from` on follows the width, the first `down_count` follow the height,
// and `stretch` grows. Then the controls are captured and the kept size restored (modes 1, 2).
void Set_Up_Resizable_Layout(WINDOW_HANDLE dialog, int* table, bool* set_up, const int* moving, int count,
                             int down_count, int right_from, int stretch);

// The messages every resizable dialog answers the same way: the size grip painted, a drag
// never making the dialog smaller than it was made, and the layout after a resize. True
// when the message was one of them (the dialog procedure then returns 1).
bool Handle_Resizable_Dialog_Message(WINDOW_HANDLE dialog, int* table, unsigned message, WPARAM wparam, LPARAM lparam);
