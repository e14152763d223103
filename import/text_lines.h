// Text lines and name resolution: reading one line of an open text file and turning the
// team names of import files into team numbers. Every text import rests on these.
#pragma once
#include <cstdio>

#include "league/text_utils.h"

constexpr int RETIRED_TEAM_MARK = 41;

// Reads the next line into buffer without its newline (a carriage return before it is
// dropped too) and terminates it; a longer line is cut to size - 1 characters and the rest
// of it skipped. 1 when the end of the file was reached (the text read before the end,
// possibly empty, is in the buffer), else 0; 1 for no file.
int Read_Text_Line(char* buffer, FILE* file, int size = TEXT_BUFFER_SIZE);
// Reads and discards up to and including the next newline; 1 at the end of the file or
// for no file, else 0.
int Skip_Line(FILE* file);

// The league team whose full name equals the text (commas read as blanks), without regard
// to case; NO_TEAM when none.
int Get_Team_From_Full_Name(const char* text);
// A full name, "Free Agents" (36), "Retired" (41), or a name ending in a league team's
// nickname; NO_TEAM when nothing matches.
int Get_Team_From_Name(const char* text);
