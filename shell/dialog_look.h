// The look every dialog shares: the skin's plain colour behind the dialog and its static
// controls (text drawn transparently over it; edits and combo boxes keep the system's
// white), owner-drawn team lists with the user's helmet, the layout of dialogs whose
// list grows with the window, and the question asked before a player is released.
#pragma once
#include "platform/window/window.h"

struct DIALOG_BRUSH {
    BRUSH_HANDLE brush;
    int width;   // pattern size; 0 for a plain brush
    int height;
};
// 0: the skin's background colour; 1: the logo pattern (made, never handed out).
extern DIALOG_BRUSH DIALOG_BRUSHES[2];

// 1 when the solid brush exists. Made at start-up, when a game is started or resumed (its
// skin comes with it) and again when the skin changes.
int Create_Dialog_Brushes();
void Delete_Dialog_Brushes();
// The answer to WM_CTLCOLORDLG, WM_CTLCOLORSCROLLBAR and WM_CTLCOLORSTATIC: the brush to
// paint with, or null for the system's colours.
BRUSH_HANDLE Handle_Dialog_Ctl_Color(unsigned message, WINDOW_HANDLE dialog, WINDOW_HANDLE control, DC_HANDLE dc);

// WM_DRAWITEM answers for owner-drawn team combos and lists; both return 1.
int Draw_Team_Combo_Item(const DRAW_ITEM_RECORD* item);
int Draw_Team_List_Item(const DRAW_ITEM_RECORD* item);
// WM_MEASUREITEM answer: the dialog font's height + external leading + 2. Returns 1.
int Measure_List_Item(WINDOW_HANDLE dialog, MEASURE_ITEM_RECORD* measure);
// The control's rectangle in the dialog's client coordinates.
bool Get_Dialog_Item_Rect(WINDOW_HANDLE dialog, int id, RECT* rect);

// Gives a moved rectangle back the reference's size, keeping the edge the anchor names
// (3, 4, 5 keep the bottom; 1, 4, 7 keep the right). Flag 1: restore the height only of
// a rectangle lower than the reference; flag 2: leave a width at least the reference's.
int Anchor_Control_Rect(RECT* rect, const RECT* reference, int anchor, int flags);

// The layout record of a dialog whose list grows with it (99 ints, filled by the
// dialog with the count, the control ids and the list id before set-up).
constexpr int LAYOUT_RECORD_SIZE = 99;
constexpr int LAYOUT_COUNT = 0;
constexpr int LAYOUT_RECTS = 1;        // 15 rectangles, 4 ints each
constexpr int LAYOUT_IDS = 65;         // 15 ids
constexpr int LAYOUT_LIST_ID = 81;
constexpr int LAYOUT_LIST_RECT = 82;
constexpr int LAYOUT_REMEMBERED = 86;
constexpr int LAYOUT_SETUP_WINDOW = 90;
constexpr int LAYOUT_ROW_UNITS = 94;   // 4 x 8 dialog units in pixels; 97 is a row's height
constexpr int LAYOUT_HAS_REMEMBERED = 98;
constexpr int LAYOUT_MAX_CONTROLS = 15;
// Modes: 7 initialise, 1 set up, 6 remember, 2 place, 3 fit to the list, 4 and 5 relayout.
void Layout_Dialog_Controls(WINDOW_HANDLE dialog, int* record, int mode);

// Asks before releasing the player to the free agents; 1 when he was released.
int Confirm_Release_Player(int team, int slot);
