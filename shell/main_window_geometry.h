// The main window's sizes (draw/window_geometry.h) and the two operations on the window
// that the page space owns.
#pragma once
#include "draw/window_geometry.h"
#include "platform/window/app.h"
#include "platform/window/gdi.h"
#include "platform/window/window.h"

// Marks the page as not drawn and repaints the main window whole at once.
void Redraw_Main_Window();
// Takes the window's present outer size as a page-space size and resizes the window to
// its enlargement, without moving it.
void Resize_Window_Scaled(WINDOW_HANDLE window);
