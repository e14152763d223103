// Numbers as the pages show them: commas, dollars, the short money forms ($1.5M),
// thousandths, ordinals, numbers in words, and month-and-day dates. Every result is a
// short text written into a work buffer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "league/text_tables.h"
#include "league/text_utils.h"

namespace {
// Magnitudes are taken in 64 bits so the most negative int formats like any other.
int64_t Magnitude(int n) {
    // The cast comes before the minus: negating -2147483648 as an int would overflow, while in 64
    // bits it gives 2147483648.
    return n < 0 ? -static_cast<int64_t>(n) : static_cast<int64_t>(n);
}

// Takes 0 to 19, each with its own table entry; entry 0 is the word for zero.
const char* Cardinal_Word(int64_t n) {
    return Get_String_Table_Text(STRING_CARDINAL_WORDS + static_cast<int>(n));
}

// The table starts at twenty, hence the minus 2: 47 gives 4 - 2, entry 2, the word for forty. n
// must be 20 to 99.
const char* Cardinal_Tens(int64_t n) {
    return Get_String_Table_Text(STRING_CARDINAL_TENS + static_cast<int>(n / 10) - 2);
}

// This table starts at 1, so n must not be 0. Write_Words keeps to that by handling a zero
// remainder before it gets here.
const char* Ordinal_Word(int64_t n) {
    return Get_String_Table_Text(STRING_ORDINAL_WORDS + static_cast<int>(n) - 1);
}

// The stem stops before the final y, so that Write_Words can add either "ieth" or "y-" and a unit.
const char* Ordinal_Ten_Stem(int64_t n) {
    return Get_String_Table_Text(STRING_ORDINAL_TEN_STEMS + static_cast<int>(n / 10) - 2);
}

// A digit group: the words of the quotient, then the group's name, then the words of the
// remainder (joined with "and" when the remainder is below 100).
struct Word_Group {
    // A group applies from this value up; it is also the divisor that splits the number into
    // quotient and remainder.
    int64_t size;
    // Used when nothing remains, so it has one %s; the two joined forms take the quotient and then
    // the remainder.
    const char* exact;
    const char* joined;
    const char* joined_small;
};

// Must run from largest to smallest, because Write_Words takes the first group that fits. After
// the hundreds the remainder is always below 100, so that row's two joined forms are the same.
constexpr Word_Group CARDINAL_GROUPS[] = {
    {1000000000, "%s billion", "%s billion %s", "%s billion %s"},
    {1000000, "%s million", "%s million %s", "%s million %s"},
    {1000, "%s thousand", "%s thousand %s", "%s thousand and %s"},
    {100, "%s hundred", "%s hundred and %s", "%s hundred and %s"},
};

// Needs no millions, as Number_To_Ordinal_Words refuses anything above 999999.
constexpr Word_Group ORDINAL_GROUPS[] = {
    {1000, "%s thousandth", "%s thousand %s", "%s thousand and %s"},
    {100, "%s hundredth", "%s hundred and %s", "%s hundred and %s"},
};

// Words of a non-negative number; an ordinal takes its ending from the last group.
// Recursion depth is bounded by the number of groups.
void Write_Words(char* out, int64_t n, bool ordinal) {
    const Word_Group* groups = ordinal ? ORDINAL_GROUPS : CARDINAL_GROUPS;
    size_t count = ordinal ? std::size(ORDINAL_GROUPS) : std::size(CARDINAL_GROUPS);
    for (size_t i = 0; i < count; ++i) {
        const Word_Group& group = groups[i];
        if (n < group.size)
            continue;
        char high[TEXT_BUFFER_SIZE];
        // The quotient is always cardinal and only the remainder keeps the ordinal flag. Ordinal
        // 21342 splits into 21 and 342, giving "twenty-one thousand three hundred and
        // forty-second".
        Write_Words(high, n / group.size, false);
        int64_t rest = n % group.size;
        if (rest == 0) {
            Format_String_Bounded(out, TEXT_BUFFER_SIZE, group.exact, high);
            return;
        }
        char low[TEXT_BUFFER_SIZE];
        Write_Words(low, rest, ordinal);
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, rest >= 100 ? group.joined : group.joined_small, high, low);
        return;
    }
    // Only 0 to 99 reaches this point, since the hundreds group ends both tables and returns.
    if (n < 20)
        safe_strncpy(out, ordinal ? Ordinal_Word(n) : Cardinal_Word(n), TEXT_BUFFER_SIZE);
    else if (ordinal && n % 10 == 0)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%sieth", Ordinal_Ten_Stem(n));
    else if (ordinal)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%sy-%s", Ordinal_Ten_Stem(n), Ordinal_Word(n % 10));
    else if (n % 10 == 0)
        safe_strncpy(out, Cardinal_Tens(n), TEXT_BUFFER_SIZE);
    else
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s-%s", Cardinal_Tens(n), Cardinal_Word(n % 10));
}
}  // namespace

// Writes without a bound: out needs up to 27 bytes, for a sign, 19 digits, 6 commas and the
// terminator.
void Format_Number_With_Commas(long long n, char* out) {
    char digits[24];
    // Subtracting in unsigned arithmetic is defined even for the most negative value, which has no
    // positive long long.
    unsigned long long magnitude = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    std::snprintf(digits, sizeof digits, "%llu", magnitude);
    int length = static_cast<int>(std::strlen(digits));
    char* o = out;
    if (n < 0)
        *o++ = '-';
    for (int i = 0; i < length; ++i) {
        // A comma goes where the digits left are a multiple of three: in 1234567 before the 2 and
        // the 5. The i > 0 test stops one from leading 123456.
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

// The amount is in thousands of dollars, and digits are cut, not rounded: 1250000 gives $1.25B,
// 250000 gives $250M, 1550 gives $1.5M and 999 gives $999K.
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

// The division drops the part below a thousand toward zero, so -999 dollars shows as $0K without a
// sign.
void Format_Money_Short_Thousands(int dollars, char* out) {
    Format_Money_Short(dollars / 1000, out);
}

// Edits the caller's text in place before reading it. Reading stops at the first character that is
// not part of a whole number, and text with no number gives 0.
int Parse_Money(char* text) {
    Remove_Char(text, '$');
    Remove_Char(text, ',');
    // A figure beyond the int range saturates instead of wrapping.
    long long value = std::strtoll(text, nullptr, 10);
    // strtoll itself stops at the long long limits, so even longer figures end up in these two
    // tests.
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(value);
}

// Leaves out the zero before the point: 375 gives .375 and 45 gives .045, while 1250 gives 1.250.
void Format_Thousandths(int n, char* out) {
    if (n < 1000)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, ".%03d", n);
    else
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%d.%03d", n / 1000, n % 1000);
}

const char* Get_Ordinal_Suffix(int n) {
    int64_t m = Magnitude(n);
    int last_two = static_cast<int>(m % 100);
    int last = static_cast<int>(m % 10);
    // 11 to 13 are tested first so that 112 takes entry 0 and not the entry for 2, as 122 does.
    // Last digits 1 to 3 pick their own entry, and 0 and 4 to 9 take entry 4.
    int suffix = (last_two >= 11 && last_two <= 13) ? 0 : (last >= 1 && last <= 3 ? last : 4);
    return Get_String_Table_Text(STRING_ORDINAL_SUFFIXES + suffix);
}

void Format_Ordinal_Number(char* out, int n) {
    Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%d%s", n, Get_Ordinal_Suffix(n));
}

void Number_To_Words(char* out, int n) {
    // Write_Words expects no negative number, so the error text goes into out in place of the
    // words.
    if (n < 0) {
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "Cardinal error: %d", n);
        return;
    }
    Write_Words(out, n, false);
}

void Number_To_Ordinal_Words(char* out, int n) {
    if (n < 1 || n > 999999) {
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "Ordinal error: %d", n);
        return;
    }
    Write_Words(out, n, true);
}

void Format_Month_Day(int day_of_year, char* out) {
    // February always has 28 days, in step with the 365 used below.
    static const int MONTH_LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Days before the first of January count back from the end of the year.
    int day = ((day_of_year % 365) + 365) % 365;
    int month = 0;
    // Day 0 is January 1 and day 59 is March 1, after taking off 31 and 28. The loop ends within
    // the table because day is at most 364 and the lengths add up to 365.
    while (day >= MONTH_LENGTHS[month]) {
        day -= MONTH_LENGTHS[month];
        ++month;
    }
    Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s %d", Get_String_Table_Text(STRING_MONTH_NAMES + month), day + 1);
}
