// Reading the game's text input files one line at a time with a length limit, as the
// draft talent and strategy files and the importers read them.
#pragma once
#include <cstdio>

constexpr int LINE_LIMIT = 2048;

// Reads the next line into buffer (at most limit - 1 characters; the rest of a longer
// line is dropped, and the first such line of the run is reported naming label).
// Returns 1 when the end of the file was reached during this read, else 0.
int Read_Line_Limit(const char* label, char* buffer, FILE* file, int limit);
