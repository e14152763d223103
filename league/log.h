// The program's log, "debug.txt" in the working directory, and the small helpers that
// append lines to text files and count what a file holds. Every accessor reports bad
// arguments through Log_Error, so it is cheap and never fails.
#pragma once
#include <cstdio>

constexpr int LOG_TEXT_SIZE = 2048;
constexpr const char* LOG_FILE_NAME = "debug.txt";

// The newest error lines, newest first, each followed by a newline; never saved.
extern char ERROR_HISTORY[LOG_TEXT_SIZE];

void Log_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Lines logged since the program started, messages and errors alike.
extern unsigned log_line_count;
inline unsigned Get_Log_Line_Count() {
    return log_line_count;
}
int Log_Error(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where the log's lines go instead of debug.txt; nullptr (the default) puts them back in the
// file. For a harness that runs the steps of millions of leagues and reads no log (the fuzz
// targets): a damaged league logs thousands of lines, and each one opens the file. The
// error history and the debugger output get every line as before.
void Set_Log_File_Sink(void (*sink)(const char* line));

// 1 when the line and its newline were written and the file closed cleanly.
int Append_Line_To_File(const char* path, const char* text);
int Append_Formatted_Line(const char* path, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Count_File_Lines(const char* path);
long Count_Stream_Chars(FILE* stream);

// Appends "year,text,milliseconds within the hour,minute:second.millisecond" to the log.
void Log_Timing_Line(const char* text);

// Start of a run: the log starts empty; the debugger question is asked again.
void Reset_Error_Log_State();
