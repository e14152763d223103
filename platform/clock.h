// The steady clock the game times itself by.
#pragma once
#include <cstdint>

// Milliseconds on a steady clock, wrapping at 2^32.
uint32_t Get_Tick_Count();
