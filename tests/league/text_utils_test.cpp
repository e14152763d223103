// Bounded copies and appends (with the messages they log), field splitting, case-blind
// search and padding, and the number, money, word and name texts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "league/log.h"
#include "league/text_utils.h"
#include "tests/support/temp_dir.h"

namespace {
// The whole log file is searched, so a message from an earlier case would count as well. Callers
// create a Scoped_Work_Dir before the first call that may log.
bool Log_Has(const std::string& text) {
    return Read_Whole_File(LOG_FILE_NAME).find(text) != std::string::npos;
}

template <typename Fn>
std::string Text_Of(Fn fill) {
    // The starting text reveals a function that leaves its buffer alone, as the depth slot names
    // do for slot 43.
    char out[TEXT_BUFFER_SIZE] = "unchanged";
    fill(out);
    return out;
}
}  // namespace

// The size counts the terminator, so "abc" just fits in 4 and returns its length, while "abcd" is
// cut to the same text and returns -1. The result is the only way to tell the two apart.
TEST(BoundedCopy, CopiesWhatFitsAndReportsTheRest) {
    struct Case {
        const char* source;
        int size;
        const char* expected;
        int result;
    } cases[] = {
        {"abcdef", 4, "abc", -1},
        {"abc", 4, "abc", 3},
        {"abcd", 4, "abc", -1},
        {"", 4, "", 0},
        {"abc", 1, "", -1},
        {"abc", 0, "guard", -1},   // no room even for the terminator: nothing written
    };
    for (const Case& c : cases) {
        // The buffer is refilled for each case, so the case with size 0 can prove that not even a
        // terminator was written.
        char buffer[8] = "guard";
        EXPECT_EQ(safe_strncpy(buffer, c.source, c.size), c.result) << c.source << " into " << c.size;
        EXPECT_STREQ(buffer, c.expected) << c.source << " into " << c.size;
    }
}

// A null pointer on either side returns 0 and leaves the other buffer as it was. The 0 alone looks
// like the copy of an empty string, so the log line is what tells them apart.
TEST(BoundedCopy, NullArgumentsAreLogged) {
    Scoped_Work_Dir dir;
    char buffer[8] = "keep";
    EXPECT_EQ(safe_strncpy(nullptr, "abc", 8), 0);
    EXPECT_EQ(safe_strncat(buffer, nullptr, 8), 0);
    EXPECT_STREQ(buffer, "keep");
    // Only the parts around the real address are compared, because the address of a buffer or
    // literal changes from run to run.
    EXPECT_TRUE(Log_Has("Null pointer in safe_strncpy(0x00000000,0x"));
    EXPECT_TRUE(Log_Has(",8)\n"));
    EXPECT_TRUE(Log_Has(",0x00000000,8)"));
    EXPECT_TRUE(Log_Has("Null pointer in safe_strncat(0x"));
}

// The result is the new length of the text, and a report is logged once that length is size - 2 or
// more. With size 6, a length of 3 passes silently and 4 is reported although it still fits.
TEST(BoundedAppend, AppendsWithinTheBufferAndReportsAFullOne) {
    struct Case {
        const char* start;
        const char* source;
        int size;
        const char* expected;
        int result;
        bool reported;
    } cases[] = {
        {"abc", "de", 6, "abcde", 5, true},     // 5 reaches size - 2
        {"abc", "defgh", 6, "abcde", 5, true},
        {"abc", "d", 10, "abcd", 4, false},
        {"ab", "c", 6, "abc", 3, false},
        {"ab", "cd", 6, "abcd", 4, true},       // one short of full is reported too
        {"abcdefg", "x", 4, "abc", 3, true},    // no terminator within the size
    };
    for (const Case& c : cases) {
        // Each case has its own directory and so its own log; otherwise the first report would
        // satisfy Log_Has for the cases that expect none.
        Scoped_Work_Dir dir;
        // The buffer is larger than any size in the table, which leaves room for a start text that
        // runs past the size it is declared with.
        char buffer[16];
        std::strcpy(buffer, c.start);
        EXPECT_EQ(safe_strncat(buffer, c.source, c.size), c.result) << c.start << "+" << c.source;
        EXPECT_STREQ(buffer, c.expected);
        // The message names the usable length, not the size: a size of 6 is logged as 5.
        std::string message = "ERROR: Buffer filled in safe_strncat.  Str len " + std::to_string(c.size - 1);
        EXPECT_EQ(Log_Has(message), c.reported) << c.start << "+" << c.source;
    }
}

TEST(BoundedFormat, CutsSilentlyAndAppendsAtTheTerminator) {
    char buffer[8];
    // The result is the full length of 6 although only four characters fit, so a caller can detect
    // the cut by comparing it with the size.
    EXPECT_EQ(Format_String_Bounded(buffer, 5, "%d", 123456), 6);
    EXPECT_STREQ(buffer, "1234");

    std::strcpy(buffer, "ab");
    // Two of six bytes are taken and one is kept for the terminator, so "cde" is all that fits.
    EXPECT_EQ(Append_Format(buffer, 6, "%s", "cdefg"), 5);
    EXPECT_STREQ(buffer, "abcde");

    // There is no terminator within the four bytes, so there is no end to append at: nothing may
    // be written and the result is 0. The check reads exactly four bytes because the array is not
    // a C string.
    char full[4] = {'w', 'x', 'y', 'z'};
    EXPECT_EQ(Append_Format(full, 4, "%d", 7), 0);
    EXPECT_EQ(std::string(full, 4), "wxyz");
}

// The game's own formatting of plain %s and %d writes what the C library writes, to the
// byte and with the same length, cut or not; other conversions are the library's.
template <typename... Args>
void Expect_Library_Text(const char* format, Args... args) {
    // The sizes run from ample room to just the terminator, so the same format is checked whole
    // and cut at several places.
    for (int size : {64, 8, 3, 1}) {
        char expected[64], got[64];
        // Both buffers start with the same filler, so the comparison also catches bytes written
        // after the text or beyond the size.
        std::memset(expected, '#', sizeof expected);
        std::memset(got, '#', sizeof got);
        int want = std::snprintf(expected, static_cast<size_t>(size), format, args...);
        // This byte is required even when the text is short: for "7:05" in 64 bytes the terminator
        // is at 4, bytes 5 to 62 keep the filler and byte 63 must be zero.
        expected[size - 1] = '\0';  // the bounded format always ends the buffer
        int have = Format_String_Bounded(got, size, format, args...);
        EXPECT_EQ(have, want) << format << " in " << size;
        // All 64 bytes are compared, not just the text up to its terminator.
        EXPECT_EQ(std::memcmp(got, expected, sizeof got), 0) << format << " in " << size;
    }
}

TEST(BoundedFormat, PlainConversionsWriteWhatTheLibraryWrites) {
    Expect_Library_Text("%d:%02d", 7, 5);
    Expect_Library_Text("%d:%02d", -3, -5);
    Expect_Library_Text("(%-3s %2d)", "NE", 42);
    // A width is only a minimum, so the longer name must come out whole and push the rest to the
    // right.
    Expect_Library_Text("(%-3s %2d)", "LONGER", 7);
    Expect_Library_Text("(%-3s %2d)", "", -7);
    Expect_Library_Text("%s rushes %s for %d yards", "A. Back", "left", 12);
    // The minus flag overrides the zero flag, so %-05d pads with blanks on the right.
    Expect_Library_Text("%5d|%-5d|%05d|%-05d", -42, 7, 3, 9);
    // The magnitude of INT_MIN doesn't fit in an int, so digits can't be produced by simply
    // negating the number.
    Expect_Library_Text("%i%%%d", INT_MIN, INT_MAX);
    Expect_Library_Text("%3s|%-4s|%12d", "ab", "c", 0);
    Expect_Library_Text("100%% of %s", "it");
    // The sign comes before the padding zeros and counts towards the width: "-000012345".
    Expect_Library_Text("%010d", -12345);
    // Left to the library.
    Expect_Library_Text("%+d %s", 5, "lib");
    Expect_Library_Text("% d|%x|%c", 5, 255, 'q');
    Expect_Library_Text("%5.1s|%ld", "abc", 123456789L);
    Expect_Library_Text("%d and %.2f", 3, 2.5);
}

// Each call moves the text before the separator into the field and shortens the line by it. It
// returns 1 when no separator was found, so the last field arrives together with the 1 and a loop
// must use it before stopping.
TEST(SplitField, CutsOneFieldAtATime) {
    char line[TEXT_BUFFER_SIZE] = "a,,b";
    char field[TEXT_BUFFER_SIZE];
    struct Step {
        const char* field;
        const char* line;
        int result;
    } steps[] = {{"a", ",b", 0}, {"", "b", 0}, {"b", "", 1}, {"", "", 1}};
    // The steps share one line buffer, each starting from what the previous call left, so their
    // order matters.
    for (const Step& s : steps) {
        EXPECT_EQ(Split_Field(field, line, ','), s.result);
        EXPECT_STREQ(field, s.field);
        EXPECT_STREQ(line, s.line);
    }
    std::strcpy(line, "\"Smith, J\" 12");
    EXPECT_EQ(Split_Field(field, line, ','), 0) << "quotes get no special treatment";
    EXPECT_STREQ(field, "\"Smith");
    EXPECT_STREQ(line, " J\" 12");
}

// A field that is too long is cut, but the line still advances past its separator. If the surplus
// stayed in the line, it would be read as the next field and shift every later column.
TEST(SplitField, OverlongFieldStopsAtTheWorkBuffer) {
    std::string long_line(3000, 'x');
    long_line += ",rest";
    std::string line = long_line;
    char field[TEXT_BUFFER_SIZE];
    EXPECT_EQ(Split_Field(field, line.data(), ','), 0);
    EXPECT_EQ(std::strlen(field), static_cast<size_t>(TEXT_BUFFER_SIZE - 1));
    // The split shortens the text by moving the terminator, which the string's own size doesn't
    // follow; c_str() reads up to that terminator.
    EXPECT_STREQ(line.c_str(), "rest");
}

// The result is the position of the first match, or -1. After a partial match the search resumes
// one character further on: "aab" in "aaab" fails at 0 on its third letter and is found at 1. An
// empty pattern matches at 0, even in an empty text.
TEST(TextSearch, FindsWithoutRegardToCase) {
    struct Case {
        const char* text;
        const char* pattern;
        int expected;
    } cases[] = {
        {"Hello World", "WORLD", 6}, {"aab", "ab", 1}, {"aaab", "aab", 1}, {"abc", "", 0},
        {"", "", 0}, {"", "a", -1}, {"abc", "abcd", -1}, {"Football Team", "football team", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Find_Text_No_Case(c.text, c.pattern), c.expected) << c.text << " / " << c.pattern;
}

TEST(TextEdits, RemoveUppercaseAndPad) {
    char text[TEXT_BUFFER_SIZE] = "$1,234,567";
    // The result is the new length: ten characters less two commas.
    EXPECT_EQ(Remove_Char(text, ','), 8);
    EXPECT_STREQ(text, "$1234567");

    std::strcpy(text, "abc Def1-z");
    Make_Uppercase(text);
    EXPECT_STREQ(text, "ABC DEF1-Z");

    // The double form adds two blanks for each missing character, so "ab" to width 5 gets 2 * 3 =
    // 6 of them. A text already as wide as asked is neither padded nor cut.
    struct Case {
        const char* text;
        int width;
        bool twice;
        const char* expected;
    } cases[] = {
        {"ab", 5, false, "   ab"}, {"ab", 5, true, "      ab"}, {"abcdef", 3, false, "abcdef"},
        {"abc", 3, true, "abc"},   {"", 2, false, "  "},
    };
    for (const Case& c : cases) {
        std::strcpy(text, c.text);
        c.twice ? Pad_Left_Double(text, c.width) : Pad_Left(text, c.width);
        EXPECT_STREQ(text, c.expected) << c.text << " to " << c.width;
    }
    std::strcpy(text, "x");
    // When the padding doesn't fit, blanks are dropped and the text is kept: the x is still the
    // last character before the terminator.
    Pad_Left_Double(text, 5000);
    EXPECT_EQ(std::strlen(text), static_cast<size_t>(TEXT_BUFFER_SIZE - 1)) << "padding stays in the buffer";
    EXPECT_EQ(text[TEXT_BUFFER_SIZE - 2], 'x');
}

// The minus sign must not count as a digit, or -123456 would get a comma straight after it. The
// dollar form only puts "$" in front of the finished number, so the sign follows it.
TEST(NumberText, Commas) {
    struct Case {
        int n;
        const char* commas;
        const char* dollars;
    } cases[] = {
        {0, "0", "$0"},
        {999, "999", "$999"},
        {1000, "1,000", "$1,000"},
        {-123, "-123", "$-123"},
        {-1234, "-1,234", "$-1,234"},
        {-123456, "-123,456", "$-123,456"},
        {-1234567, "-1,234,567", "$-1,234,567"},
        {INT_MIN, "-2,147,483,648", "$-2,147,483,648"},
        {INT_MAX, "2,147,483,647", "$2,147,483,647"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text_Of([&](char* out) { Format_Number_With_Commas(c.n, out); }), c.commas);
        EXPECT_EQ(Text_Of([&](char* out) { Format_Dollars_With_Commas(c.n, out); }), c.dollars);
    }
}

// The amount is in thousands, and surplus digits are cut, not rounded: 99999 is "$99.9M". Millions
// have one decimal below 100 million and none from there on, billions have two. The sign stands
// before the "$" here, unlike in the comma form.
TEST(NumberText, MoneyShortForms) {
    struct Case {
        int thousands;
        const char* expected;
    } cases[] = {
        {999, "$999K"},     {1000, "$1.0M"},     {99999, "$99.9M"}, {100000, "$100M"},
        {1000000, "$1.00B"}, {1500, "$1.5M"},    {250000, "$250M"}, {2345678, "$2.34B"},
        {-800, "-$800K"},   {0, "$0K"},          {-1500, "-$1.5M"}, {INT_MIN, "-$2147.48B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text_Of([&](char* out) { Format_Money_Short(c.thousands, out); }), c.expected) << c.thousands;

    // Whole dollars are first divided by 1000 towards zero, so -999 becomes 0 and loses its sign.
    struct Dollars {
        int dollars;
        const char* expected;
    } dollar_cases[] = {{1500000, "$1.5M"}, {999999, "$999K"}, {-999, "$0K"}, {-2500000, "-$2.5M"}};
    for (const Dollars& c : dollar_cases)
        EXPECT_EQ(Text_Of([&](char* out) { Format_Money_Short_Thousands(c.dollars, out); }), c.expected);
}

// The dollar sign and commas are removed from the caller's text itself, which stays changed
// afterwards. Reading stops at the first character that is not a digit, and a number too large for
// an int is held at INT_MAX.
TEST(NumberText, ParseMoney) {
    struct Case {
        const char* text;
        int expected;
        const char* left;
    } cases[] = {
        {"$1,234,567", 1234567, "1234567"},
        {"-$5,000", -5000, "-5000"},
        {"12abc", 12, "12abc"},
        {"$", 0, ""},
        {"$99,999,999,999", INT_MAX, "99999999999"},
    };
    for (const Case& c : cases) {
        // The parser edits its argument, so the literal is copied into a writable buffer.
        char text[64];
        std::strcpy(text, c.text);
        EXPECT_EQ(Parse_Money(text), c.expected) << c.text;
        EXPECT_STREQ(text, c.left);
    }
}

TEST(NumberText, ThousandthsAndOrdinals) {
    // Below 1000 the leading zero is dropped, but the three decimals stay: 7 is ".007".
    struct Thousandths {
        int n;
        const char* expected;
    } thousandths[] = {{500, ".500"}, {0, ".000"}, {7, ".007"}, {1000, "1.000"}, {1234, "1.234"}};
    for (const Thousandths& c : thousandths)
        EXPECT_EQ(Text_Of([&](char* out) { Format_Thousandths(c.n, out); }), c.expected);

    // The last two digits decide first: 11, 12 and 13 take "th", also in 111 and 112. Otherwise
    // the last digit decides, so 103 takes "rd" and 1001 takes "st".
    struct Ordinal {
        int n;
        const char* expected;
    } ordinals[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},    {4, "4th"},   {0, "0th"},
                    {11, "11th"},   {12, "12th"},   {13, "13th"},  {21, "21st"}, {22, "22nd"},
                    {103, "103rd"}, {111, "111th"}, {112, "112th"}, {1001, "1001st"}};
    for (const Ordinal& c : ordinals)
        EXPECT_EQ(Text_Of([&](char* out) { Format_Ordinal_Number(out, c.n); }), c.expected);
}

// Inside a group of three digits, "and" joins the hundreds to the rest. A last part below one
// hundred is joined to the thousands by it as well, as in 1099, but not directly to the millions:
// 1000001 is "one million one".
TEST(NumberWords, Cardinals) {
    struct Case {
        int n;
        const char* expected;
    } cases[] = {
        {0, "zero"},
        {19, "nineteen"},
        {21, "twenty-one"},
        {90, "ninety"},
        {100, "one hundred"},
        {200, "two hundred"},
        {115, "one hundred and fifteen"},
        {1000, "one thousand"},
        {1099, "one thousand and ninety-nine"},
        {1500, "one thousand five hundred"},
        {2019, "two thousand and nineteen"},
        {1000000, "one million"},
        {1000001, "one million one"},
        {1000000000, "one billion"},
        {INT_MAX, "two billion one hundred and forty-seven million four hundred and eighty-three thousand six "
                  "hundred and forty-seven"},
        {-1, "Cardinal error: -1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text_Of([&](char* out) { Number_To_Words(out, c.n); }), c.expected) << c.n;
}

// Only the last word takes the ordinal form, so 1200 ends in "two hundredth" and the words before
// it stay cardinal. The range is 1 to 999999; anything else writes an error text with the number.
TEST(NumberWords, Ordinals) {
    struct Case {
        int n;
        const char* expected;
    } cases[] = {
        {1, "first"},
        {3, "third"},
        {19, "nineteenth"},
        {20, "twentieth"},
        {21, "twenty-first"},
        {42, "forty-second"},
        {90, "ninetieth"},
        {100, "one hundredth"},
        {101, "one hundred and first"},
        {1000, "one thousandth"},
        {1002, "one thousand and second"},
        {1200, "one thousand two hundredth"},
        {999999, "nine hundred and ninety-nine thousand nine hundred and ninety-ninth"},
        {0, "Ordinal error: 0"},
        {1000000, "Ordinal error: 1000000"},
        {-5, "Ordinal error: -5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text_Of([&](char* out) { Number_To_Ordinal_Words(out, c.n); }), c.expected) << c.n;
}

// Days count from 0 in a year of 365 days without a leap day: 31 + 28 = 59 is March 1. Values
// outside the year wrap around in both directions.
TEST(CalendarText, MonthAndDay) {
    struct Case {
        int day;
        const char* expected;
    } cases[] = {{0, "January 1"},  {30, "January 31"},  {31, "February 1"}, {59, "March 1"},
                 {364, "December 31"}, {365, "January 1"}, {-1, "December 31"}};
    for (const Case& c : cases)
        EXPECT_EQ(Text_Of([&](char* out) { Format_Month_Day(c.day, out); }), c.expected) << c.day;
}

// The same number is tried as a position and as a depth slot. Position names end at 15, while
// slots run on to 42. Past the end the slot functions leave the buffer untouched, but for a
// negative number they empty it, so callers can't count on a cleared buffer.
TEST(DisplayNames, PositionsSlotsAndRatings) {
    struct Case {
        int number;
        const char* position;
        const char* lower;
        const char* slot_abbreviation;
        const char* slot_name;
    } cases[] = {
        {0, "Quarterback", "quarterback", "QB", "Quarterback"},
        {14, "Punter", "punter", "P", "Punter"},
        {15, "Any Position", "any position", "WR1", "#1 Receiver"},
        {16, "<Error>", "<error>", "WR2", "#2 Receiver"},
        {42, "<Error>", "<error>", "FS", "Free Safety"},
        {43, "<Error>", "<error>", "unchanged", "unchanged"},
        {-1, "<Error>", "<error>", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text_Of([&](char* out) { Get_Position_Name(c.number, out); }), c.position);
        EXPECT_EQ(Text_Of([&](char* out) { Get_Position_Name_Lower(c.number, out); }), c.lower);
        EXPECT_EQ(Text_Of([&](char* out) { Get_Depth_Slot_Abbreviation(c.number, out); }), c.slot_abbreviation)
            << c.number;
        EXPECT_EQ(Text_Of([&](char* out) { Get_Depth_Slot_Name(c.number, out); }), c.slot_name) << c.number;
    }
    // Ratings run from 0 to 26, and the name is emptied on either side of that range.
    struct Rating {
        int rating;
        const char* expected;
    } ratings[] = {{0, "Health"}, {5, "Red Zone"}, {26, "Punt Distance"}, {27, ""}, {-1, ""}};
    for (const Rating& c : ratings)
        EXPECT_EQ(Text_Of([&](char* out) { Get_Player_Rating_Name(c.rating, out); }), c.expected);
}

// Texts are found by fixed number, so an entry inserted in the middle would shift all those after
// it. Gaps and numbers below the table give an empty string, not a null pointer, which
// EXPECT_STREQ would tell apart.
TEST(StringTable, FixedNumbers) {
    struct Case {
        int number;
        const char* expected;
    } cases[] = {{28, "Quarterback"}, {43, "January"}, {54, "December"}, {59, "QB"}, {74, "first"},
                 {100, "ninet"},      {101, "zero"},   {128, "ninety"},  {130, "st"}, {133, "th"},
                 {55, ""},            {0, ""},         {-7, ""}};
    for (const Case& c : cases)
        EXPECT_STREQ(Get_String_Table_Text(c.number), c.expected) << c.number;
}
