// Text lines and name resolution: reading one line of an open text file and turning the
// team names of import files into team numbers. Every text import rests on these.
#pragma once
#include <cstdio>

#include "league/text_utils.h"

constexpr int RETIRED_TEAM_MARK = 41;
// A club of another league or season with no counterpart in the league (byte 255).
constexpr int DEFUNCT_TEAM = -1;

// Reads the next line into buffer without its newline (a carriage return before it is
// dropped too) and terminates it; a longer line is cut to size - 1 characters and the rest
// of it skipped. 1 when the end of the file was reached (the text read before the end,
// possibly empty, is in the buffer), else 0; 1 for no file.
int Read_Text_Line(char* buffer, FILE* file, int size = TEXT_BUFFER_SIZE);
// Reads and discards up to and including the next newline; 1 at the end of the file or
// for no file, else 0.
int Skip_Line(FILE* file);
// Reads a statistics file's lines after its heading with read_line (nonzero at the end),
// stepping the progress window once every per_step lines and steps times in all: what was
// not stepped is stepped at the end. Closes the file.
void Read_File_Lines_With_Progress(const char* path, FILE* file, int (*read_line)(const char*, FILE*), int per_step,
                                   int steps);

// The league team whose full name equals the text (commas read as blanks), without regard
// to case; NO_TEAM when none.
int Get_Team_From_Full_Name(const char* text);
// A full name, "Free Agents" (36), "Retired" (41), or a name ending in a league team's
// nickname; NO_TEAM when nothing matches.
int Get_Team_From_Name(const char* text);

// A team abbreviation of any season: "FA" (36), a league team's own abbreviation (exactly,
// case included), then the franchise's other abbreviations in the order of the pair table,
// then DEFUNCT_TEAM for a club that has no counterpart; NO_TEAM for anything else (logged
// when log_unknown is set) and for a text of more than 4 characters.
int Get_Team_From_Abbreviation(const char* text, int log_unknown);
// Applies the franchise name changes to text (rewritten in place within size bytes), then
// Get_Team_From_Name; an unknown non-empty name is logged with the current season's year.
int Get_Team_From_Historical_Name(char* text, int size);
// The first league team whose nickname equals the text without regard to case; 0 when
// none, so a miss reads as team 0.
int Get_Team_From_Nickname(const char* text);

// The leading integer of a field as the import files write numbers (blanks, a sign, the
// digits: "12abc" reads 12, an empty field or a non-number 0), held at the ends of the
// int range when it lies beyond them.
int Read_Field_Int(const char* field);

// The columns of an import line, split at every comma (the files use no quoting); a
// column the line lacks reads as empty.
class Line_Columns {
public:
    explicit Line_Columns(const char* line);
    // Column n, counted from 1.
    const char* operator[](int n) const;
    int Int(int n) const;
    // The standard conversion of a decimal; a value that is not finite reads as 0.
    double Real(int n) const;

private:
    static constexpr int MAX_COLUMNS = 100;
    char text_[TEXT_BUFFER_SIZE];
    const char* column_[MAX_COLUMNS];
    int count_ = 0;
};
