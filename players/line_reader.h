// Reading the game's text input files one line at a time with a length limit, as the
// draft talent and strategy files and the importers read them.
#pragma once
#include <cstdio>

constexpr int LINE_LIMIT = 2048;
// The draft strategy file's values are a few dozen points; anything past this is held
// here, well inside the 16-bit settings they are kept in. (The draft talent file's are held
// tighter, where a league load holds them.)
constexpr int MAX_DRAFT_FILE_VALUE = 1000;

// Reads the next line into buffer (at most limit - 1 characters; the rest of a longer
// line is dropped, and the first such line of the run is reported naming label).
// Returns 1 when the end of the file was reached during this read, else 0.
int Read_Line_Limit(const char* label, char* buffer, FILE* file, int limit);

// A whole number field as atoi reads it (leading digits; none reads as 0), held within
// low..high; a value outside is held at the nearer bound and counted in out_of_range.
int Read_Bounded_Number(const char* field, int low, int high, int* out_of_range);
