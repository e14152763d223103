// The season timeline in the status bar: the selected team's record, a page button, the
// current week with an advance button, and five slots of what comes next (the next
// weeks, the playoff rounds, or the off-season steps). Clicking a slot plays up to it
// after a confirmation. The texts are worked out apart from the drawing so that tools and
// tests read them.
#pragma once
#include "platform/window/gdi.h"
#include "platform/window/window.h"

constexpr int TIMELINE_SLOT_COUNT = 5;
constexpr int TIMELINE_SLOT_WIDTH = 134;
constexpr int TIMELINE_TEXT_SIZE = 96;

// The bar's left picture is drawn at its own size on a bar of any width, so its two
// buttons are hit where the picture draws them, in bar pixels (the art is drawn from these
// figures): the page button round the record label, and the advance button holding its
// arrow and, right of the arrow, the current-week text.
constexpr int TIMELINE_PAGE_BUTTON_LEFT = 0;
constexpr int TIMELINE_PAGE_BUTTON_RIGHT = 77;
constexpr int TIMELINE_ADVANCE_BUTTON_LEFT = 86;
constexpr int TIMELINE_ADVANCE_BUTTON_RIGHT = 376;
constexpr int TIMELINE_BUTTON_TOP = 8;
constexpr int TIMELINE_BUTTON_BOTTOM = 33;
constexpr RECT TIMELINE_WEEK_TEXT{125, 8, 370, 31};

// Draws the bar's two background pictures and sets the slots' left edges (bar pixels).
void Layout_Timeline_Slots(DC_HANDLE dc, WINDOW_HANDLE bar);
// The same for a bar of the given client rectangle (a tool's picture of the bar).
void Layout_Timeline_Slots_In(DC_HANDLE dc, RECT client);
// The slots' drawn width in bar pixels (narrower than TIMELINE_SLOT_WIDTH on a narrow bar).
int Get_Timeline_Slot_Width();
int Get_Timeline_Slot_X(int slot);
void Set_Timeline_Slot_X(int slot, int x);
void Draw_Timeline(DC_HANDLE dc);
void Draw_Timeline_Team_Label(DC_HANDLE dc);
// x in page units (as the bar's mouse handling converts it), y in bar pixels.
int Is_Timeline_Hot_Spot(int x, int y);
void Handle_Timeline_Click(int x, int y);
// Asks and plays from week a up to week b.
void Confirm_Advance_Season(int a, int b);
// IDYES or IDNO.
int Confirm_Simulate_Weeks(int n);
// out: TIMELINE_TEXT_SIZE bytes.
void Get_Playoff_Simulation_Message(char* out);
void Get_Playoff_Round_Name(char* out, int week);

// The texts the bar draws. done receives whether an off-season step is marked done.
void Format_Timeline_Label(char* out);
void Format_Current_Week_Text(char* out);
void Format_Timeline_Slot_Text(int slot, char* out, int* done);
// The encyclopedia export turns the bar off while it runs.
void Set_Timeline_Switch(int on);
