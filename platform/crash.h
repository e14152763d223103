// The crash handler: a fatal signal (segmentation fault, bus error, illegal instruction,
// floating-point trap, abort) writes a crash report into the working directory (a
// header line, the signal, a backtrace and the newest logged errors) and then lets the
// signal end the process as it would have.
#pragma once

struct CRASH_REPORT_SETTINGS {
    const char* file_prefix;    // the report is "<prefix>-<tick mod 1000>.txt"
    const char* header_line;    // copied when installed
    const char* error_history;  // read at the moment of the crash (the log keeps it current)
    int history_size;           // bytes at most taken from error_history
};

void Install_Crash_Handler(const CRASH_REPORT_SETTINGS& settings);

// Writes the report for a signal now; returns its file name (empty when it could not be
// written). The handler calls it; tests call it directly.
const char* Write_Crash_Report(int signal_number);
