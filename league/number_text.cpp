// Numbers as the pages show them: commas, dollars, the short money forms ($1.5M),
// thousandths, ordinals, numbers in words, and month-and-day dates. Every result is a
// short text written into a work buffer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "league/text_tables.h"
#include "league/text_utils.h"

namespace {
// Magnitudes are taken in 64 bits so the most negative int formats like any other.
int64_t Magnitude(int n) {
    return n < 0 ? -static_cast<int64_t>(n) : static_cast<int64_t>(n);
}

const char* Cardinal_Word(int64_t n) {
    return Get_String_Table_Text(STRING_CARDINAL_WORDS + static_cast<int>(n));
}

const char* Cardinal_Tens(int64_t n) {
    return Get_String_Table_Text(STRING_CARDINAL_TENS + static_cast<int>(n / 10) - 2);
}

// Words of a non-negative number; groups recurse on the quotient and remainder.
void Write_Cardinal(char* out, int64_t n) {
    char high[TEXT_BUFFER_SIZE];
    char low[TEXT_BUFFER_SIZE];
    if (n < 20) {
        safe_strncpy(out, Cardinal_Word(n), TEXT_BUFFER_SIZE);
        return;
    }
    struct Group {
        int64_t size;
        const char* name;
    };
    static const Group GROUPS[] = {{1000000000, "billion"}, {1000000, "million"}};
    for (const Group& group : GROUPS) {
        if (n < group.size)
            continue;
        Write_Cardinal(high, n / group.size);
        if (n % group.size == 0) {
            Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s %s", high, group.name);
        } else {
            Write_Cardinal(low, n % group.size);
            Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s %s %s", high, group.name, low);
        }
        return;
    }
    if (n >= 1000) {
        Write_Cardinal(high, n / 1000);
        int64_t rest = n % 1000;
        if (rest == 0) {
            Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s thousand", high);
        } else {
            Write_Cardinal(low, rest);
            Format_String_Bounded(out, TEXT_BUFFER_SIZE, rest >= 100 ? "%s thousand %s" : "%s thousand and %s",
                                  high, low);
        }
        return;
    }
    if (n >= 100) {
        Write_Cardinal(high, n / 100);
        if (n % 100 == 0) {
            Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s hundred", high);
        } else {
            Write_Cardinal(low, n % 100);
            Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s hundred and %s", high, low);
        }
        return;
    }
    if (n % 10 == 0)
        safe_strncpy(out, Cardinal_Tens(n), TEXT_BUFFER_SIZE);
    else
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s-%s", Cardinal_Tens(n), Cardinal_Word(n % 10));
}

// Ordinal words of 1..999,999.
void Write_Ordinal(char* out, int n) {
    char high[TEXT_BUFFER_SIZE];
    char low[TEXT_BUFFER_SIZE];
    if (n >= 1000) {
        Write_Cardinal(high, n / 1000);
        int rest = n % 1000;
        if (rest == 0) {
            Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s thousandth", high);
        } else {
            Write_Ordinal(low, rest);
            Format_String_Bounded(out, TEXT_BUFFER_SIZE, rest >= 100 ? "%s thousand %s" : "%s thousand and %s",
                                  high, low);
        }
        return;
    }
    if (n >= 100) {
        Write_Cardinal(high, n / 100);
        if (n % 100 == 0) {
            Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s hundredth", high);
        } else {
            Write_Ordinal(low, n % 100);
            Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s hundred and %s", high, low);
        }
        return;
    }
    if (n < 20) {
        safe_strncpy(out, Get_String_Table_Text(STRING_ORDINAL_WORDS + n - 1), TEXT_BUFFER_SIZE);
        return;
    }
    const char* stem = Get_String_Table_Text(STRING_ORDINAL_TEN_STEMS + n / 10 - 2);
    if (n % 10 == 0)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%sieth", stem);
    else
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%sy-%s", stem,
                              Get_String_Table_Text(STRING_ORDINAL_WORDS + n % 10 - 1));
}
}  // namespace

void Format_Number_With_Commas(int n, char* out) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(Magnitude(n)));
    int length = static_cast<int>(std::strlen(digits));
    char* o = out;
    if (n < 0)
        *o++ = '-';
    for (int i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0)
            *o++ = ',';
        *o++ = digits[i];
    }
    *o = '\0';
}

void Format_Dollars_With_Commas(int n, char* out) {
    char number[32];
    Format_Number_With_Commas(n, number);
    Format_String_Bounded(out, TEXT_BUFFER_SIZE, "$%s", number);
}

void Format_Money_Short(int thousands, char* out) {
    int64_t m = Magnitude(thousands);
    const char* sign = thousands < 0 ? "-" : "";
    if (m >= 1000000)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s$%d.%02dB", sign, static_cast<int>(m / 1000000),
                              static_cast<int>(m % 1000000 / 10000));
    else if (m >= 100000)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s$%dM", sign, static_cast<int>(m / 1000));
    else if (m >= 1000)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s$%d.%dM", sign, static_cast<int>(m / 1000),
                              static_cast<int>(m % 1000 / 100));
    else
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s$%dK", sign, static_cast<int>(m));
}

void Format_Money_Short_Thousands(int dollars, char* out) {
    Format_Money_Short(dollars / 1000, out);
}

int Parse_Money(char* text) {
    Remove_Char(text, '$');
    Remove_Char(text, ',');
    // A figure beyond the int range saturates instead of wrapping.
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(value);
}

void Format_Thousandths(int n, char* out) {
    if (n < 1000)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, ".%03d", n);
    else
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%d.%03d", n / 1000, n % 1000);
}

void Format_Ordinal_Number(char* out, int n) {
    int64_t m = Magnitude(n);
    int last_two = static_cast<int>(m % 100);
    int last = static_cast<int>(m % 10);
    int suffix = (last_two >= 11 && last_two <= 13) ? 0 : (last >= 1 && last <= 3 ? last : 4);
    Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%d%s", n, Get_String_Table_Text(STRING_ORDINAL_SUFFIXES + suffix));
}

void Number_To_Words(char* out, int n) {
    if (n < 0) {
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "Cardinal error: %d", n);
        return;
    }
    Write_Cardinal(out, n);
}

void Number_To_Ordinal_Words(char* out, int n) {
    if (n < 1 || n > 999999) {
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "Ordinal error: %d", n);
        return;
    }
    Write_Ordinal(out, n);
}

void Format_Month_Day(int day_of_year, char* out) {
    static const int MONTH_LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Days before the first of January count back from the end of the year.
    int day = ((day_of_year % 365) + 365) % 365;
    int month = 0;
    while (day >= MONTH_LENGTHS[month]) {
        day -= MONTH_LENGTHS[month];
        ++month;
    }
    Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s %d", Get_String_Table_Text(STRING_MONTH_NAMES + month), day + 1);
}
