// Bounded copies, appends and formats into the fixed buffers every page and log line is
// built in, and the small in-place operations on texts (field splitting for the text
// importers, character removal, case-blind search, padding).
#include "league/text_utils.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "league/log.h"

namespace {
// Addresses are logged as 32-bit values so the log reads the same on every build.
unsigned Address_For_Log(const void* p) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p));
}

// Folds only A to Z, whatever the locale; other bytes compare as they are.
char Fold_To_Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Shifts the text right in place and fills the gap with blanks. A text already at or over the
// width stays as it is.
void Prefix_Blanks(char* text, int width, int blanks_per_missing) {
    int length = static_cast<int>(std::strlen(text));
    if (length >= width)
        return;
    // Widened to 64 bits so that a huge width cannot overflow before the clamp below.
    int64_t blanks = static_cast<int64_t>(width - length) * blanks_per_missing;
    // The text lives in a work buffer; padding never runs past its end.
    if (blanks > TEXT_BUFFER_SIZE - 1 - length)
        blanks = TEXT_BUFFER_SIZE - 1 - length;
    if (blanks <= 0)
        return;
    // The ranges overlap, hence memmove; the extra byte carries the terminator along.
    std::memmove(text + blanks, text, static_cast<size_t>(length) + 1);
    std::memset(text, ' ', static_cast<size_t>(blanks));
}
}  // namespace

// Digits come out lowest first, so they are written backwards from the end of the array. The view
// points into the caller's digits, has no terminator and is valid only while that array is. Twelve
// bytes hold the longest value, -2147483648, at 11 characters.
std::string_view Decimal_Text(int value, char (&digits)[12]) {
    char* end = digits + sizeof digits;
    char* p = end;
    // Negating as unsigned keeps the lowest int defined, whose magnitude does not fit in an int.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--p = '-';
    return {p, static_cast<size_t>(end - p)};
}

// Returns the copied length, or -1 when the text was cut: "abcd" into size 4 stores "abc" and
// gives -1. Null pointers are logged and give 0. Source and destination may overlap.
int safe_strncpy(char* destination, const char* source, int size) {
    if (!destination || !source) {
        Log_Message("Null pointer in safe_strncpy(0x%08X,0x%08X,%d)", Address_For_Log(destination),
                    Address_For_Log(source), size);
        return 0;
    }
    // A buffer without room for the terminator gets nothing written into it.
    if (size < 1)
        return source[0] ? -1 : 0;
    // The source is read no further than the byte after the last one that fits.
    size_t length = strnlen(source, static_cast<size_t>(size));
    size_t copied = length < static_cast<size_t>(size) ? length : static_cast<size_t>(size) - 1;
    std::memmove(destination, source, copied);
    destination[copied] = '\0';
    return length == copied ? static_cast<int>(copied) : -1;
}

// Returns the length of the joined text, which does not tell whether something was cut. The source
// must not lie inside the destination, as the first byte appended overwrites the terminator.
int safe_strncat(char* destination, const char* source, int size) {
    if (!destination || !source) {
        Log_Message("Null pointer in safe_strncat(0x%08X,0x%08X,%d)", Address_For_Log(destination),
                    Address_For_Log(source), size);
        return 0;
    }
    if (size < 1)
        return 0;
    int length = 0;
    // Stops at the last byte even if the destination has no terminator; one is then written there.
    while (length < size - 1 && destination[length])
        ++length;
    for (const char* s = source; *s && length < size - 1; ++s)
        destination[length++] = *s;
    destination[length] = '\0';
    // Reported from one short of full on, so a log shows buffers about to overflow too.
    if (length >= size - 2)
        Log_Error("Buffer filled in safe_strncat.  Str len %d", size - 1);
    return length;
}

namespace {
// The text being written: length counts what would be written, as vsnprintf returns it.
struct Text_Out {
    char* buffer;
    size_t size;
    size_t length = 0;

    // Stores only while a byte remains for the terminator but counts regardless, so size 0 never
    // touches the buffer, which may then be null.
    void Put(char c) {
        if (length + 1 < size)
            buffer[length] = c;
        ++length;
    }
    void Put(const char* text, size_t n) {
        if (length + 1 < size) {
            size_t room = size - 1 - length;
            std::memcpy(buffer + length, text, n < room ? n : room);
        }
        length += n;
    }
    void Pad(char c, size_t n) {
        for (size_t k = 0; k < n; ++k)
            Put(c);
    }
};

// One conversion of the plain kind; false for anything else.
bool Put_Conversion(Text_Out* out, const char** cursor, va_list* args) {
    // The caller's cursor moves only on success. A false return can leave arguments consumed and
    // text written, so the caller has to start the whole format again.
    const char* f = *cursor;
    bool left = false, zeros = false;
    for (;; ++f) {
        if (*f == '-')
            left = true;
        else if (*f == '0')
            zeros = true;
        else
            break;
    }
    size_t width = 0;
    // Takes up to four digits: 12345 stops at 1234 and the leftover 5 sends the format to the
    // library.
    while (*f >= '1' && *f <= '9' && width < 1000) {
        width = width * 10 + static_cast<size_t>(*f - '0');
        ++f;
        while (*f >= '0' && *f <= '9' && width < 1000) {
            width = width * 10 + static_cast<size_t>(*f - '0');
            ++f;
        }
    }
    if (*f >= '0' && *f <= '9')
        return false;
    if (*f == '%') {
        if (left || zeros || width)
            return false;
        out->Put('%');
    } else if (*f == 'd' || *f == 'i') {
        int value = va_arg(*args, int);
        char digits[16];
        size_t n = 0;
        uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
        do {
            digits[n++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        size_t length = n + (value < 0 ? 1 : 0);
        size_t pad = width > length ? width - length : 0;
        // Blanks go before the sign and zeros after it: -42 gives "  -42" with %5d and "-0042"
        // with %05d. With both flags, - wins and blanks follow the number.
        if (!left && !zeros)
            out->Pad(' ', pad);
        if (value < 0)
            out->Put('-');
        if (!left && zeros)
            out->Pad('0', pad);
        while (n)
            out->Put(digits[--n]);
        if (left)
            out->Pad(' ', pad);
    } else if (*f == 's') {
        if (zeros)
            return false;
        const char* text = va_arg(*args, const char*);
        // The text for a null string is left to the library.
        if (!text)
            return false;
        size_t length = std::strlen(text);
        size_t pad = width > length ? width - length : 0;
        if (!left)
            out->Pad(' ', pad);
        out->Put(text, length);
        if (left)
            out->Pad(' ', pad);
    } else {
        return false;
    }
    *cursor = f + 1;
    return true;
}
}  // namespace

int Format_Text_V(char* buffer, size_t size, const char* format, va_list args) {
    // Two copies of the arguments are needed: Put_Conversion uses up one, and the fallback must
    // read from the first argument again.
    va_list library_args;
    va_copy(library_args, args);
    va_list own_args;
    va_copy(own_args, args);
    Text_Out out{buffer, size};
    bool plain = true;
    for (const char* f = format; *f && plain;) {
        const char* percent = std::strchr(f, '%');
        size_t n = percent ? static_cast<size_t>(percent - f) : std::strlen(f);
        out.Put(f, n);
        f += n;
        if (percent) {
            f = percent + 1;
            plain = Put_Conversion(&out, &f, &own_args);
        }
    }
    va_end(own_args);
    int result;
    if (plain) {
        if (size > 0)
            buffer[out.length < size ? out.length : size - 1] = '\0';
        result = static_cast<int>(out.length);
    } else {
        // Rewrites the buffer from its start, over whatever the plain path had put there.
        result = std::vsnprintf(buffer, size, format, library_args);
    }
    va_end(library_args);
    return result;
}

// Returns the uncut length, so a result of size or more means the text was cut. With size below 1
// nothing is written and only the length is worked out.
int Format_String_Bounded(char* buffer, int size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int result = Format_Text_V(size >= 1 ? buffer : nullptr, size >= 1 ? static_cast<size_t>(size) : 0, format, args);
    va_end(args);
    if (size >= 1)
        buffer[size - 1] = '\0';
    return result;
}

// Returns the uncut length of the added part, not of the whole: adding "12345" to "abcdefg" in 10
// bytes stores "abcdefg12" and gives 5. A buffer with no terminator within size is left alone and
// gives 0.
int Append_Format(char* buffer, int size, const char* format, ...) {
    if (size < 1)
        return 0;
    const char* end = static_cast<const char*>(std::memchr(buffer, '\0', static_cast<size_t>(size)));
    if (!end)
        return 0;
    size_t used = static_cast<size_t>(end - buffer);
    va_list args;
    va_start(args, format);
    int result = Format_Text_V(buffer + used, static_cast<size_t>(size) - used, format, args);
    va_end(args);
    buffer[size - 1] = '\0';
    return result;
}

// Moves the first field out of line and returns 1 when no delimiter was left. "a,b" gives "a" with
// 0, then "b" with 1; "a," gives "a" with 0, then an empty field with 1, so loop on the result,
// not on an empty line.
int Split_Field(char* field, char* line, char delimiter) {
    const char* cut = std::strchr(line, delimiter);
    size_t field_length = cut ? static_cast<size_t>(cut - line) : std::strlen(line);
    // An over-long field is cut at the work buffer's size; the line still loses all of it.
    size_t kept = field_length < TEXT_BUFFER_SIZE - 1 ? field_length : TEXT_BUFFER_SIZE - 1;
    std::memmove(field, line, kept);
    field[kept] = '\0';
    if (!cut) {
        line[0] = '\0';
        return 1;
    }
    std::memmove(line, cut + 1, std::strlen(cut + 1) + 1);
    return 0;
}

// Compacts in one pass, since the write position never passes the read position. Returns the new
// length: "1,234" without commas gives 4.
int Remove_Char(char* text, char character) {
    char* out = text;
    for (const char* in = text; *in; ++in)
        if (*in != character)
            *out++ = *in;
    *out = '\0';
    return static_cast<int>(out - text);
}

int Find_Text_No_Case(const char* text, const char* pattern) {
    for (int start = 0;; ++start) {
        int i = 0;
        while (pattern[i] && text[start + i] && Fold_To_Lower(text[start + i]) == Fold_To_Lower(pattern[i]))
            ++i;
        // Tested before the end of the text, so a match touching the end counts and an empty
        // pattern matches at 0.
        if (!pattern[i])
            return start;
        if (!text[start])
            return -1;
    }
}

void Make_Uppercase(char* text) {
    for (; *text; ++text)
        if (*text >= 'a' && *text <= 'z')
            *text = static_cast<char>(*text - 'a' + 'A');
}

void Pad_Left(char* text, int width) {
    Prefix_Blanks(text, width, 1);
}

// Adds two blanks per missing character: "123" at width 6 gets 6 blanks and ends 9 long.
void Pad_Left_Double(char* text, int width) {
    Prefix_Blanks(text, width, 2);
}
