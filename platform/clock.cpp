/*
 * Reads the steady clock, which changes to the system time do not move.
 */
#include "platform/clock.h"

#include <chrono>

uint32_t Get_Tick_Count() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return (uint32_t)std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}
