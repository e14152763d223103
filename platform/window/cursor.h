// Mouse cursors: the system's (arrow, wait, ...) and the game's own cursor pictures,
// numbered as the game asks for them. A cursor picture that cannot be loaded gives
// the arrow, so a missing file never leaves the pointer invisible.
#pragma once
#include "platform/window/window.h"

constexpr int IDC_ARROW = 32512;
constexpr int IDC_IBEAM = 32513;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_SIZEALL = 32646;
constexpr int IDC_NO = 32648;
constexpr int IDC_HAND = 32649;
constexpr int IDC_APPSTARTING = 32650;

// A system cursor (IDC_*) or the game's cursor number n, from "cursors/n.png" (hot spot
// at the top left); the arrow when the file is missing or unreadable. Never null; the
// handles live for the whole run.
CURSOR_HANDLE Load_Cursor(int id);
// True when the handle is the arrow that stands in for a cursor that did not load.
bool Is_Fallback_Cursor(CURSOR_HANDLE cursor);
// Shows the cursor over the program's windows now; returns the one shown before.
CURSOR_HANDLE Set_Cursor(CURSOR_HANDLE cursor);
CURSOR_HANDLE Get_Cursor();
// The mouse position on the screen.
POINT Get_Cursor_Pos();
