// The season timeline in the status bar: the selected team's record, a page button, the
// current week and five slots of what comes next. The bar's background and the slots'
// places are laid out here; the texts, hot spots and clicks come with the season screen.
#pragma once
#include "platform/gdi.h"
#include "platform/window.h"

constexpr int TIMELINE_SLOT_COUNT = 5;
constexpr int TIMELINE_SLOT_WIDTH = 134;

// Draws the bar's two background pictures and sets the slots' left edges (bar pixels).
void Layout_Timeline_Slots(DC_HANDLE dc, WINDOW_HANDLE bar);
int Get_Timeline_Slot_X(int slot);
void Draw_Timeline(DC_HANDLE dc);
void Draw_Timeline_Team_Label(DC_HANDLE dc);
// x in page units, y in bar pixels.
int Is_Timeline_Hot_Spot(int x, int y);
void Handle_Timeline_Click(int x, int y);
