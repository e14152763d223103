// Small operations the dialog procedures share: the common bold face, centring over the
// owner, the viewed team in the caption, filling team, percentage, grade and statistic-
// period lists, list-box tab stops scaled to the dialog size measured at start-up, the
// owner-drawn size grip, and repainting a window or one child's part of it.
#pragma once
#include "platform/window/window.h"

// The dialog scale in per mille (0 until the welcome dialog measures it) and the
// number of teams the last team selector listed.
extern int DIALOG_SCALE;
extern int TEAM_SELECTOR_COUNT;

constexpr int TEAM_SELECTOR_ID = 1132;
constexpr int STAT_PERIOD_COMBO_ID = 1223;

// WM_INITDIALOG: every control of the dialog gets a bold "Ariel" face as tall as the
// dialog font's ascent. The font goes with the dialog.
bool Set_Dialog_Font(WINDOW_HANDLE dialog);
// Centres the window over the other, kept inside the desktop's work area.
void Center_Window(WINDOW_HANDLE window, WINDOW_HANDLE over);
// Centres a box of a by b pixels on the point (c, d) given in dialog units.
void Dialog_Units_To_Centered_Pixels(int a, int b, int c, int d, POINT* out);
// Appends " (<year> <viewed team's full name>)" to the caption.
void Set_Team_Window_Title(WINDOW_HANDLE window);

void Fill_Team_Selector(WINDOW_HANDLE dialog);
void Fill_Percent_Combo(WINDOW_HANDLE combo);
void Fill_Grade_Combo(WINDOW_HANDLE combo);
void Fill_Stat_Period_Combo(WINDOW_HANDLE dialog);
void Set_View_Radio_Buttons(WINDOW_HANDLE dialog);
// Every item loses its last dot and what follows (file names without extensions).
void Strip_List_Extensions(WINDOW_HANDLE list);
void Strip_Combo_Extensions(WINDOW_HANDLE combo);

int Measure_Dialog_Scale(WINDOW_HANDLE dialog);
void Scale_Column_Widths(int* widths, int count);

// The owner-drawn size grip of resizable dialogs.
void Get_Size_Grip_Rect(WINDOW_HANDLE window, RECT* rect);
// WM_NCHITTEST: 1 (with HTBOTTOMRIGHT as the dialog's message result) on the grip.
int Hit_Size_Grip(WINDOW_HANDLE window, LPARAM screen_point);
void Draw_Size_Grip(WINDOW_HANDLE window, DC_HANDLE dc);

void Redraw_Window(WINDOW_HANDLE window);
void Redraw_Child_Rect(WINDOW_HANDLE window, WINDOW_HANDLE child);

// The "ReportWindow" class of the player card windows.
bool Register_Report_Window_Class();
