// The mouse cursors of the main window and the bars, by hover code: 0 the arrow, 1..3 the
// game's cursors 130..132, 4 the wait cursor.
#pragma once

// 1 when the three game cursors loaded (a missing picture gives the arrow in its place).
int Load_App_Cursors();
// Codes outside 0..4 change nothing.
void Set_Mouse_Cursor(int code);
