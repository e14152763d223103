// Switch-guarded debug lines.
#include "draw/log_debug.h"

#include <cstdarg>
#include <cstdio>

#include "league/services.h"

// Drops the line when no bit of the mask is switched on; otherwise formats it, cut at 2047
// characters, and outputs it.
void Log_Debug(uint32_t mask, const char* format, ...) {
    if (!(COMMAND_LINE_FLAGS & mask))
        return;
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log_Debug_Output("%s", text);
}
