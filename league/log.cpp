// debug.txt: one line per call, opened and closed each time so the file is complete
// while the program runs. Errors also go to the error history kept for crash reports.
#include "league/log.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <ctime>

#include "league/game_date.h"
#include "league/services.h"
#include "platform/debug_output.h"
#include "platform/files.h"
#include "platform/message_codes.h"

char ERROR_HISTORY[LOG_TEXT_SIZE];

unsigned log_line_count = 0;

namespace {
bool prompting_switch = true;

// Seconds since 1970 as a signed 32-bit value, as the log lines print it.
int32_t Log_Time() {
    return static_cast<int32_t>(std::time(nullptr));
}

// Formats "<time> <prefix><text>" into line (2,048 bytes) and returns its length.
int Format_Log_Line(char* line, const char* prefix, const char* text) {
    int n = std::snprintf(line, LOG_TEXT_SIZE, "%d %s%s", Log_Time(), prefix, text);
    if (n < 0) {
        line[0] = 0;
        return 0;
    }
    return n < LOG_TEXT_SIZE ? n : LOG_TEXT_SIZE - 1;
}

void (*log_file_sink)(const char* line) = nullptr;

void Write_Log_Line(char* line, int n) {
    if (log_file_sink)
        log_file_sink(line);
    else
        Append_Line_To_File(LOG_FILE_NAME, line);
    // The line and its line break, made on the stack: a string grown by the break was a
    // heap copy per line, most of a logging step's time where lines come by the thousand.
    char out[LOG_TEXT_SIZE + 1];
    std::memcpy(out, line, static_cast<size_t>(n));
    out[n] = '\n';
    out[n + 1] = '\0';
    Write_Debugger_Output(out);
}

void Remember_Error_Line(const char* line, int n) {
    size_t moved = static_cast<size_t>(n) + 1;
    if (moved < LOG_TEXT_SIZE) {
        std::memmove(ERROR_HISTORY + moved, ERROR_HISTORY, LOG_TEXT_SIZE - moved);
        std::memcpy(ERROR_HISTORY, line, static_cast<size_t>(n));
        ERROR_HISTORY[n] = '\n';
    } else {
        std::memcpy(ERROR_HISTORY, line, LOG_TEXT_SIZE - 1);
    }
    ERROR_HISTORY[LOG_TEXT_SIZE - 1] = 0;
}

// Formats the message into text, writes its log line (with prefix) and returns the
// line's length; the line stays in line for the error history.
int Log_Formatted_Line(char* text, char* line, const char* prefix, const char* format, va_list args) {
    ++log_line_count;
    std::vsnprintf(text, LOG_TEXT_SIZE, format, args);
    int n = Format_Log_Line(line, prefix, text);
    Write_Log_Line(line, n);
    return n;
}
}  // namespace

void Set_Log_File_Sink(void (*sink)(const char* line)) {
    log_file_sink = sink;
}

void Log_Message(const char* format, ...) {
    char text[LOG_TEXT_SIZE];
    char line[LOG_TEXT_SIZE];
    va_list args;
    va_start(args, format);
    Log_Formatted_Line(text, line, "", format, args);
    va_end(args);
}

int Log_Error(const char* format, ...) {
    char text[LOG_TEXT_SIZE];
    char line[LOG_TEXT_SIZE];
    va_list args;
    va_start(args, format);
    int n = Log_Formatted_Line(text, line, "ERROR: ", format, args);
    va_end(args);
    Remember_Error_Line(line, n);

    if ((COMMAND_LINE_FLAGS & SHOW_SYSTEM_ERRORS) && prompting_switch) {
        char question[LOG_TEXT_SIZE];
        std::snprintf(question, sizeof question, "%s\n\nENTER DEBUGGER?", text);
        int answer = Message_Box(question, "System Error!",
                                 MB_YESNOCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2 | MB_TASKMODAL);
        if (answer == IDYES)
            std::raise(SIGTRAP);
        else if (answer == IDCANCEL)
            prompting_switch = false;
    }
    return -1;
}

int Append_Line_To_File(const char* path, const char* text) {
    if (!path || !*path || !text)
        return 0;
    FILE* f = Open_Game_File(path, "a");
    if (!f)
        return 0;
    // A line lost to a full disk is no line written.
    bool written = std::fputs(text, f) >= 0 && std::fputc('\n', f) != EOF;
    return std::fclose(f) == 0 && written ? 1 : 0;
}

int Append_Formatted_Line(const char* path, const char* format, ...) {
    char text[LOG_TEXT_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return Append_Line_To_File(path, text);
}

int Count_File_Lines(const char* path) {
    FILE* f = path ? Open_Game_File(path, "r") : nullptr;
    if (!f) {
        Show_System_Error(errno, "File Error", "Couldn't open file: \"%s\"", path ? path : "");
        return 0;
    }
    int lines = 1;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        for (size_t i = 0; i < got; ++i)
            lines += buffer[i] == '\n';
    std::fclose(f);
    return lines;
}

long Count_Stream_Chars(FILE* stream) {
    std::rewind(stream);
    long count = 0;
    while (std::fgetc(stream) != EOF)
        ++count;
    std::rewind(stream);
    return count;
}

void Reset_Error_Log_State() {
    prompting_switch = true;
    std::memset(ERROR_HISTORY, 0, sizeof ERROR_HISTORY);
}

void Log_Timing_Line(const char* text) {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    int millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    int within_hour = (local.tm_min * 60 + local.tm_sec) * 1000 + millisecond;
    Append_Formatted_Line(LOG_FILE_NAME, "%d,%s,%d,%d:%02d.%03d", Get_Current_Year(), text, within_hour, local.tm_min,
                          local.tm_sec, millisecond);
}
