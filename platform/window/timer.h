// Window timers: every elapse a WM_TIMER goes to the window's procedure (or the timer's
// own callback is called). They keep running while a modal dialog is open, and a
// destroyed window's timers stop with it.
#pragma once
#include <cstdint>

#include "platform/clock.h"
#include "platform/window/window.h"

using TIMER_PROC = void (*)(WINDOW_HANDLE window, unsigned message, uintptr_t id, uint32_t tick);

// Starts or restarts timer id of the window; a null window gets a fresh id. Returns the
// id, or 0 when neither a window nor a callback is given.
uintptr_t Set_Timer(WINDOW_HANDLE window, uintptr_t id, unsigned elapse_ms, TIMER_PROC callback);
bool Kill_Timer(WINDOW_HANDLE window, uintptr_t id);
void Kill_Window_Timers(WINDOW_HANDLE window);
// The delay timer id of the window runs with, in milliseconds; -1 when it is not set.
int Get_Timer_Delay(WINDOW_HANDLE window, uintptr_t id);
