// A real main window for the tools that draw through it (offscreen, so without a frame:
// the size given inside and out), with its back buffer and the dialogs' skin brushes.
#pragma once

bool Open_Offscreen_Main_Window(int width, int height);
void Close_Offscreen_Main_Window();
