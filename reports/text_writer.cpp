// The buffered text writer. The buffer keeps its invariant on every path: a failed format
// or flush never leaves stray bytes after the used ones.
#include "reports/text_writer.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "league/player.h"
#include "league/player_names.h"

namespace {
// A full buffer is a valid case: from then equals the capacity and no byte is touched.
void Clear_From(TEXT_WRITER* w, int from) {
    std::memset(w->buffer + from, 0, static_cast<size_t>(w->capacity - from));
}

int Append_Bytes(TEXT_WRITER* w, const char* text, size_t n) {
    if (w->buffer == nullptr || n > static_cast<size_t>(w->capacity))
        return 0;
    // A flush sets used back to 0, so a text that passed the capacity test now fits. With 65,000
    // bytes used, a 1,000-byte text finds 536 free and goes to the start of the emptied buffer; if
    // the flush fails, nothing is copied.
    if (n > static_cast<size_t>(w->capacity - w->used) && !Text_Writer_Flush(w))
        return 0;
    std::memcpy(w->buffer + w->used, text, n);
    w->used += static_cast<int>(n);
    return 1;
}
}  // namespace

int Open_Text_Writer(TEXT_WRITER* w) {
    w->capacity = TEXT_WRITER_CAPACITY;
    w->used = 0;
    w->last_flush = 0;
    w->file = nullptr;
    w->buffer = static_cast<char*>(std::calloc(TEXT_WRITER_CAPACITY, 1));
    if (w->buffer == nullptr)
        return 0;
    w->file = std::fopen(w->path, "w");
    if (w->file == nullptr) {
        std::free(w->buffer);
        w->buffer = nullptr;
        return 0;
    }
    return 1;
}

int Text_Writer_Printf(TEXT_WRITER* w, const char* format, ...) {
    if (w->buffer == nullptr)
        return 0;
    va_list args;
    va_start(args, format);
    int room = w->capacity - w->used;
    int n = std::vsnprintf(w->buffer + w->used, static_cast<size_t>(room), format, args);
    va_end(args);
    // The terminating zero needs a byte too, so a text of exactly room bytes counts as cut off.
    if (n >= 0 && n < room) {
        w->used += n;
        return 1;
    }
    // The cut-off attempt left part of its text after the used bytes. It is wiped before the
    // flush, so that a failing flush still leaves only the earlier text.
    Clear_From(w, w->used);
    if (!Text_Writer_Flush(w))
        return 0;
    // The first pass used up the argument list, so it must be started again.
    va_start(args, format);
    n = std::vsnprintf(w->buffer, static_cast<size_t>(w->capacity), format, args);
    va_end(args);
    if (n < 0 || n >= w->capacity) {
        Clear_From(w, 0);
        w->used = 0;
        return 0;
    }
    w->used = n;
    return 1;
}

int Text_Writer_Append(TEXT_WRITER* w, const char* text) {
    return Append_Bytes(w, text, std::strlen(text));
}

int Text_Writer_Append_Line(TEXT_WRITER* w, const char* text) {
    // The line end counts towards the capacity, so the longest text that fits is 65,535 bytes.
    std::string line = std::string(text) + "\n";
    return Append_Bytes(w, line.data(), line.size());
}

int Text_Writer_Set(TEXT_WRITER* w, const char* text) {
    size_t n = std::strlen(text);
    if (w->buffer == nullptr || n > static_cast<size_t>(w->capacity))
        return 0;
    // The old content is dropped without being written to the file.
    Clear_From(w, 0);
    std::memcpy(w->buffer, text, n);
    w->used = static_cast<int>(n);
    return 1;
}

int Text_Writer_Flush(TEXT_WRITER* w) {
    if (w->file == nullptr)
        return 0;
    if (w->used > 0 && std::fwrite(w->buffer, 1, static_cast<size_t>(w->used), w->file) != static_cast<size_t>(w->used))
        return 0;
    // Must be read before used is reset; flushing an empty buffer records 0.
    w->last_flush = w->used;
    Clear_From(w, 0);
    w->used = 0;
    return 1;
}

int Close_Text_Writer(TEXT_WRITER* w) {
    int result = 0;
    if (w->file != nullptr) {
        result = Text_Writer_Flush(w);
        std::fclose(w->file);
    }
    // The buffer is released even when the flush failed. The null pointers set below make later
    // appends return 0 and let a second close free nothing.
    std::free(w->buffer);
    w->file = nullptr;
    w->buffer = nullptr;
    w->used = 0;
    w->capacity = 0;
    return result;
}

int Write_Player_Link(TNUM team, INDEX slot, TEXT_WRITER* w, int form) {
    // A result of 1 tells only that text was stored, since this placeholder line returns 1 as
    // well.
    if (!Is_Valid_Player(team, slot))
        return Text_Writer_Append_Line(w, "<a href=\"\">INVALID-PLAYER</a>");
    char first[FIRST_NAME_SIZE] = "";
    char last[LAST_NAME_SIZE] = "";
    Get_Player_First_Name_Adjusted(team, slot, first);
    Get_Player_Last_Name(team, slot, last);
    int id = Get_Player_ID(team, slot);
    if (form == 1)
        return Text_Writer_Printf(w, "<a href=\"ID/%d.html\">%s %s</a>", id, first, last);
    if (form == 2)
        return Text_Writer_Printf(w, "<a href=\"ID/%d.html\">%s, %s</a>", id, last, first);
    return Text_Writer_Append_Line(w, "<a href=\"\">UNKNOWN-FORMAT</a>");
}
