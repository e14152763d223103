// The crash handler: a fatal signal (segmentation fault, bus error, illegal instruction,
// floating-point trap, abort) writes a crash report into the working directory (a
// header line, the signal, a backtrace and the newest logged errors) and then lets the
// signal end the process as it would have.
#pragma once

struct CRASH_REPORT_SETTINGS {
    const char* file_prefix;    // the report is "<prefix>-<tick mod 1000, 3 digits><suffix>"
    const char* header_line;    // copied when installed; the report adds " [<time in seconds>]"
    const char* error_history;  // read at the moment of the crash (the log keeps it current)
    int history_size;           // bytes at most taken from error_history
    const char* file_suffix = ".txt";
    // When given, "<time> <log_before>" is appended to the log file before the report and
    // "<time> ERROR: <log_written> "<file>"" or "<time> ERROR: <log_failed>" after it.
    const char* log_file = nullptr;
    const char* log_before = nullptr;
    const char* log_written = nullptr;
    const char* log_failed = nullptr;
};

void Install_Crash_Handler(const CRASH_REPORT_SETTINGS& settings);

// Writes the report for a signal now; returns its file name (empty when it could not be
// written). The handler calls it; tests call it directly.
const char* Write_Crash_Report(int signal_number);
