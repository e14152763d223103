// Text, number and money utilities: bounded copies into fixed buffers, field splitting
// for the text importers, number and money formats, numbers in words, calendar labels,
// and the display names of teams, positions, depth slots and ratings. Functions without
// a size argument write into (or change in place) buffers of TEXT_BUFFER_SIZE bytes.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <string_view>

constexpr int TEXT_BUFFER_SIZE = 2048;

// The shared string table; numbers outside the table give "".
const char* Get_String_Table_Text(int number);

// printf's %d of value, written into the end of digits.
std::string_view Decimal_Text(int value, char (&digits)[12]);

// Texts and numbers (printf's %s and %d) put together in a buffer of `size` bytes and cut
// where a text formatted into it would be cut; the texts written at every snap are put
// together this way rather than formatted. The caller terminates the text if it must.
class Text_Builder {
public:
    Text_Builder(char* out, size_t size) : out_(out), room_(size - 1) {}
    Text_Builder& operator<<(std::string_view part) {
        size_t n = part.size() < room_ - length_ ? part.size() : room_ - length_;
        std::memcpy(out_ + length_, part.data(), n);
        length_ += n;
        return *this;
    }
    Text_Builder& operator<<(const char* part) {
        return *this << std::string_view(part);
    }
    Text_Builder& operator<<(int value) {
        char digits[12];
        return *this << Decimal_Text(value, digits);
    }
    std::string_view Text() const {
        return {out_, length_};
    }

private:
    char* out_;
    size_t room_;
    size_t length_ = 0;
};

// Bounded strings.
int safe_strncpy(char* destination, const char* source, int size);
int safe_strncat(char* destination, const char* source, int size);
int Format_String_Bounded(char* buffer, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Append_Format(char* buffer, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// vsnprintf, the game's texts being formatted at every snap: formats of plain %s and %d
// (with a width and the - or 0 flag) and %% are written here, anything else by the C
// library; the same text, length and cut either way.
int Format_Text_V(char* buffer, size_t size, const char* format, va_list args);

// Fields and characters.
int Split_Field(char* field, char* line, char delimiter);
int Remove_Char(char* text, char character);
// Position of the first match, or -1.
int Find_Text_No_Case(const char* text, const char* pattern);
void Make_Uppercase(char* text);
void Pad_Left(char* text, int width);
void Pad_Left_Double(char* text, int width);

// Numbers and money.
void Format_Number_With_Commas(long long n, char* out); // out: at least 27 bytes
void Format_Dollars_With_Commas(int n, char* out);
void Format_Money_Short(int thousands, char* out);
void Format_Money_Short_Thousands(int dollars, char* out);
int Parse_Money(char* text);
void Format_Thousandths(int n, char* out);
// "st", "nd", "rd" or "th" after n (11th, 12th, 13th).
const char* Get_Ordinal_Suffix(int n);
void Format_Ordinal_Number(char* out, int n);
void Number_To_Words(char* out, int n);
void Number_To_Ordinal_Words(char* out, int n);

// Calendar labels; week -1 is the current week.
void Get_Week_Name(int week, char* out);
void Get_Week_Long_Name(int week, char* out);
void Format_Month_Day(int day_of_year, char* out);

// Display names.
void Get_Team_City_Name(char* out, int team);
void Get_Team_Nickname(int team, char* out);
void Get_Team_Short_Name(int team, char* out);
void Get_Team_Full_Name(int team, char* out);
void Get_GM_Face_Image_Path(int team, char* out);
void Get_Position_Name(int position, char* out);
void Get_Position_Name_Lower(int position, char* out);
void Get_Depth_Slot_Abbreviation(int number, char* out);
void Get_Depth_Slot_Name(int number, char* out);
void Get_Player_Rating_Name(int rating, char* out);
