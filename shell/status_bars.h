// The two bars along the bottom of the main window: the status bar (36 pixels) with the
// season timeline, and under it, while the news-bar preference is on, the news bar (24
// pixels) with the ticker or the scores of the games just simulated. Both are status-bar
// controls of the main window, subclassed so that the game draws them and they stay
// docked at the bottom whatever moves them.
#pragma once
#include "platform/window/window.h"

// Made when a game is started or resumed and when a season is set up; a bar already
// there is replaced. Nothing without a main window.
void Create_Status_Bar();
void Create_News_Bar(WINDOW_HANDLE main_window);
void Destroy_News_Bar();
void Destroy_Status_Bar();
// 0 without a status bar, else 1.
int Show_Status_Bars(int show_command);
void Repaint_Status_Bars();
// Each bar fitted to the window again, redrawn and shown (before a page or dialog opens).
void Refresh_Status_Bars();
void Resize_Status_Bars();
// The client heights of the visible bars (0 when neither is visible). Without bar
// windows, a height reported by hand (tests and tools that draw without a window).
int Get_Status_Bars_Height();
void Set_Status_Bars_Height(int height);
int Get_News_Bar_Height();

// Null while they do not exist.
WINDOW_HANDLE Get_Status_Bar_Window();
WINDOW_HANDLE Get_News_Bar_Window();

LRESULT Status_Bar_Proc(WINDOW_HANDLE bar, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT News_Bar_Proc(WINDOW_HANDLE bar, unsigned message, WPARAM wparam, LPARAM lparam);
