// Drawing a finished PATH_RECORD: its bounds fitted to a target rectangle, every path
// rasterised anti-aliased into a transparent memory bitmap, an optional blurred drop
// shadow, and the result blended onto the target.
#pragma once
#include "draw/vector_paths.h"
#include "platform/window/gdi.h"

// A null dc draws into the main window's back buffer. The record's points are moved to
// pixel coordinates and its bounds filled in: render a record once. Returns 0.
int Render_Paths(DC_HANDLE dc, PATH_RECORD* record, int x, int y, int width, int height, double angle);
