// Dialogs and small routines that nothing in the game opens or calls any more: the
// "Did You Know?" hints (156), the vector-drawing tester (184), the reserved-settings
// editor of eight league-header shorts (190), and three helpers for year edits, moving
// controls and the matchup bar picture. They stay working so their templates keep a
// procedure; the render tool and the tests reach them.
#pragma once
#include "platform/window/gdi.h"
#include "platform/window/window.h"

constexpr int DID_YOU_KNOW_DIALOG_ID = 156;
constexpr int VECTOR_TESTER_DIALOG_ID = 184;
constexpr int EIGHT_VALUES_DIALOG_ID = 190;

constexpr int HINT_LIST_ID = 1274;
constexpr int NEXT_HINT_ID = 1273;
constexpr int SHOW_HINT_BOX_ID = 1022;

constexpr int TESTER_PICTURE_ID = 41001;
constexpr int TESTER_TRACKBAR_FIRST = 41002;   // three trackbars, then their three labels
constexpr int TESTER_LABEL_FIRST = 41005;
constexpr int TESTER_DRAW_LEFT = 10;           // the drawing's square on the dialog, in pixels
constexpr int TESTER_DRAW_TOP = 10;
constexpr int TESTER_DRAW_SIZE = 400;

constexpr int EIGHT_VALUES_FIRST_EDIT = 41016;
constexpr int EIGHT_VALUES_FIRST_SHORT = 10;   // league-header shorts 10..17
constexpr int EIGHT_VALUES_COUNT = 8;

constexpr int YEAR_EDIT_ID = 1078;
constexpr int YEAR_UP_DOWN_ID = 1138;
constexpr int MATCHUP_BAR_ID = 1407;
constexpr const char* MATCHUP_BAR_IMAGE = "Dialogs\\Matchup\\matchupbar.png";

constexpr int DID_YOU_KNOW_HINT_COUNT = 4;
// Copies hint k (0..3) into out (size bytes); any other k gives "".
void Get_Did_You_Know_Hint(char* out, int size, int k);

// Reads a year from edit 1078 (no number reads 0): below 1900 becomes 1900, otherwise it
// is held to the current year. Writes it back, sets up-down 1138 to it and returns it.
int Clamp_Year_Edit(WINDOW_HANDLE dialog);

// Moves the control by (dx, dy) in the dialog's client space and grows it by (dw, dh),
// without repainting. False when the dialog has no such control.
bool Move_Dialog_Control(WINDOW_HANDLE dialog, int control_id, int dx, int dy, int dw, int dh);

// Stretches the skin's matchup bar picture over control 1407 of the dialog; 0 when the
// control or the picture is missing.
int Draw_Matchup_Bar(WINDOW_HANDLE dialog, DC_HANDLE dc);
