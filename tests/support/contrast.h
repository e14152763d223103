// How the readability tests measure a text against what lies under it: the relative
// luminance of sRGB colours and the contrast ratio of two luminances (1:1 to 21:1).
#pragma once
#include "platform/window/gdi.h"

double Relative_Luminance(double red, double green, double blue);
double Colour_Luminance(COLORREF colour);
double Contrast_Ratio(double a, double b);
// The median luminance of a pixel rectangle of a drawn bitmap, clipped to it (the thin
// strokes of the text hardly count); -1 when nothing of it is inside.
double Median_Luminance(BITMAP_HANDLE bitmap, const RECT& pixels);
