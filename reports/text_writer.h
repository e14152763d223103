// A buffered writer for HTML text files: text gathers in a 64 KB buffer and goes to the file
// in one write each time the buffer fills, and a link to a player's page. Every operation
// returns 1 on success and 0 on failure and writes no message.
#pragma once
#include <cstdio>

#include "league/universe.h"

constexpr int TEXT_WRITER_CAPACITY = 65536;
constexpr int TEXT_WRITER_PATH_SIZE = 2048;

struct TEXT_WRITER {
    char path[TEXT_WRITER_PATH_SIZE];  // set by the caller before opening
    FILE* file;
    char* buffer;                      // zero-filled; the bytes from `used` on stay zero
    int capacity;
    int used;
    int last_flush;                    // bytes the last flush wrote
};

// Takes the buffer and opens the path for writing; 0 (no buffer kept) when either fails.
int Open_Text_Writer(TEXT_WRITER* writer);
// Formats into the free room; a text that does not fit flushes first, and one longer than
// the whole buffer fails and leaves it empty.
int Text_Writer_Printf(TEXT_WRITER* writer, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Appends the text, flushing first when it is longer than the free room; 0 for a text
// longer than the buffer.
int Text_Writer_Append(TEXT_WRITER* writer, const char* text);
// The text and a line end, appended as one piece (a text of any length is kept whole).
int Text_Writer_Append_Line(TEXT_WRITER* writer, const char* text);
// Replaces the buffer's content; 0 for a text longer than the buffer.
int Text_Writer_Set(TEXT_WRITER* writer, const char* text);
// Writes the used bytes to the file and empties the buffer; 0 without a file, or when the
// write fails (the buffer is then left as it was).
int Text_Writer_Flush(TEXT_WRITER* writer);
// Flushes and closes an open file (the flush's result), else returns 0; gives the buffer back.
int Close_Text_Writer(TEXT_WRITER* writer);

// Form 1 "<a href="ID/<id>.html">First Last</a>", form 2 "... Last, First</a>", without a
// line end; any other form the line "<a href="">UNKNOWN-FORMAT</a>"; a slot without a
// player the line "<a href="">INVALID-PLAYER</a>".
int Write_Player_Link(TNUM team, INDEX slot, TEXT_WRITER* writer, int form);
