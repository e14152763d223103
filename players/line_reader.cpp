// Line reading with a limit. The files are opened in text mode, where a line ends in one
// newline; a carriage return before it (a file written on another system) is part of the
// line ending, not of the text.
#include "players/line_reader.h"

#include <cerrno>
#include <cstdlib>

#include "league/services.h"

namespace {
bool warned_this_run = false;
}  // namespace

int Read_Line_Limit(const char* label, char* buffer, FILE* file, int limit) {
    int length = 0;
    bool too_long = false;
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        if (c == '\n')
            break;
        if (c == '\r') {
            // The carriage return of a line end is no character of the line, even on a
            // line that fills the buffer.
            int next = std::fgetc(file);
            if (next == '\n' || next == EOF) {
                c = next;
                break;
            }
            std::ungetc(next, file);
        }
        if (length < limit - 1)
            buffer[length++] = static_cast<char>(c);
        else
            too_long = true;
    }
    buffer[length] = '\0';
    if (too_long && !warned_this_run) {
        warned_this_run = true;
        Message_Box_Printf("Read_Line_Limit", "Line too long in %s.\n\nLimit = %d characters.\n\nExtra character(s) ignored.",
                           label, limit);
    }
    return c == EOF ? 1 : 0;
}

int Read_Bounded_Number(const char* field, int low, int high, int* out_of_range) {
    errno = 0;
    long value = std::strtol(field, nullptr, 10);
    if (errno == ERANGE || value < low || value > high) {
        ++*out_of_range;
        return value < low ? low : high;
    }
    return static_cast<int>(value);
}
