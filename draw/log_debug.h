// Debug lines behind the start-up switches: written to the debugger output only when a
// bit of the mask is among COMMAND_LINE_FLAGS.
#pragma once
#include <cstdint>

void Log_Debug(uint32_t mask, const char* format, ...) __attribute__((format(printf, 2, 3)));
