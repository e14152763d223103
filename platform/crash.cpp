// Crash reports. Inside the signal handler only plain system calls are used (open,
// write, the backtrace writer), with every text prepared when the handler is installed,
// since the heap may be what broke.
#include "platform/crash.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
// The defaults let Write_Crash_Report work before anything is installed; the log texts start
// empty, which switches the log lines off.
char prefix[256] = "Crash";
char header[1024] = "";
// Borrowed, not copied: the buffer must stay valid for as long as a crash may read it.
const char* history = nullptr;
int history_size = 0;
char suffix[32] = ".txt";
// Holds at most 255 characters of prefix, a dash, three digits, 31 of suffix and the ending zero:
// 291 bytes.
char report_name[320] = "";
char log_file[256] = "";
char log_before[256] = "";
char log_written[256] = "";
char log_failed[256] = "";

const int SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// A write may take only part of the text, so the rest is sent again until none is left; an error
// drops the remainder.
void Write_Text(int fd, const char* text) {
    size_t length = std::strlen(text);
    while (length > 0) {
        ssize_t n = write(fd, text, length);
        if (n <= 0)
            return;
        text += n;
        length -= (size_t)n;
    }
}

// Digits come out lowest first and are then reversed: -47 is gathered as "74-" and written as
// "-47". The loop body runs once even for 0, which gives "0".
void Write_Number(int fd, long value) {
    char digits[24];
    int n = 0;
    bool negative = value < 0;
    unsigned long v = negative ? (unsigned long)-value : (unsigned long)value;
    do {
        digits[n++] = (char)('0' + v % 10);
        v /= 10;
    } while (v && n < 22);
    if (negative)
        digits[n++] = '-';
    char text[24];
    for (int i = 0; i < n; ++i)
        text[i] = digits[n - 1 - i];
    text[n] = 0;
    Write_Text(fd, text);
}

// "<time> <prefix><text><quoted name>\n" appended to the log file, when there is one.
void Append_Log_Line(const char* prefix, const char* text, const char* quoted) {
    // Settings left out are stored as empty texts, so a missing log file or message ends here.
    if (!log_file[0] || !text[0])
        return;
    int fd = open(log_file, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return;
    Write_Number(fd, (long)time(nullptr));
    Write_Text(fd, " ");
    Write_Text(fd, prefix);
    Write_Text(fd, text);
    if (quoted) {
        Write_Text(fd, " \"");
        Write_Text(fd, quoted);
        Write_Text(fd, "\"");
    }
    Write_Text(fd, "\n");
    close(fd);
}

const char* Signal_Name(int s) {
    switch (s) {
    case SIGSEGV: return "segmentation fault";
    case SIGBUS: return "bus error";
    case SIGILL: return "illegal instruction";
    case SIGFPE: return "arithmetic error";
    case SIGABRT: return "abort";
    }
    return "signal";
}

void Handle_Signal(int signal_number) {
    Write_Crash_Report(signal_number);
    // The handler was installed to run once; the signal now does what it would have.
    signal(signal_number, SIG_DFL);
    // The signal is blocked while its own handler runs, so this one waits until the handler
    // returns and then ends the process with that signal's status.
    raise(signal_number);
}
}  // namespace

// The first log line goes out before the report is begun, so the log can show the crash even if
// the report fails. The returned name lies in a static buffer that the next call overwrites.
const char* Write_Crash_Report(int signal_number) {
    Append_Log_Line("", log_before, nullptr);
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Three digits tell reports apart: a count of 83047 leaves 47, padded to give "Crash-047.txt".
    long tick = (long)(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
    // Built by hand: snprintf is not safe inside a signal handler.
    size_t length = std::strlen(prefix);
    std::memcpy(report_name, prefix, length);
    report_name[length++] = '-';
    report_name[length++] = (char)('0' + tick / 100);
    report_name[length++] = (char)('0' + tick / 10 % 10);
    report_name[length++] = (char)('0' + tick % 10);
    std::memcpy(report_name + length, suffix, std::strlen(suffix) + 1);
    // A report whose number comes up again replaces the older one.
    int fd = open(report_name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        report_name[0] = 0;
        Append_Log_Line("ERROR: ", log_failed, nullptr);
        return report_name;
    }
    Write_Text(fd, "UserStream: ");
    Write_Text(fd, header);
    Write_Text(fd, " [");
    Write_Number(fd, (long)time(nullptr));
    Write_Text(fd, "]");
    Write_Text(fd, "\nSignal ");
    Write_Number(fd, signal_number);
    Write_Text(fd, " (");
    Write_Text(fd, Signal_Name(signal_number));
    Write_Text(fd, ")\n\nBacktrace:\n");
    void* frames[64];
    int count = backtrace(frames, 64);
    // Writes straight to the descriptor, where backtrace_symbols would allocate its result.
    backtrace_symbols_fd(frames, count, fd);
    Write_Text(fd, "\nRecent errors:\n");
    if (history) {
        // Stops at the ending zero or at history_size, whichever comes first.
        size_t n = strnlen(history, (size_t)history_size);
        ssize_t ignored = write(fd, history, n);
        (void)ignored;
    }
    Write_Text(fd, "\n");
    close(fd);
    Append_Log_Line("ERROR: ", log_written, report_name);
    return report_name;
}

// Null settings fall back to defaults, and texts too long for their buffer are cut to fit, still
// ended by a zero.
void Install_Crash_Handler(const CRASH_REPORT_SETTINGS& settings) {
    std::snprintf(prefix, sizeof prefix, "%s", settings.file_prefix ? settings.file_prefix : "Crash");
    std::snprintf(header, sizeof header, "%s", settings.header_line ? settings.header_line : "");
    std::snprintf(suffix, sizeof suffix, "%s", settings.file_suffix ? settings.file_suffix : ".txt");
    std::snprintf(log_file, sizeof log_file, "%s", settings.log_file ? settings.log_file : "");
    std::snprintf(log_before, sizeof log_before, "%s", settings.log_before ? settings.log_before : "");
    std::snprintf(log_written, sizeof log_written, "%s", settings.log_written ? settings.log_written : "");
    std::snprintf(log_failed, sizeof log_failed, "%s", settings.log_failed ? settings.log_failed : "");
    history = settings.error_history;
    history_size = settings.history_size;
    // The first backtrace loads the unwinder; better now than inside the handler.
    void* frames[4];
    backtrace(frames, 4);
    struct sigaction action {};
    action.sa_handler = Handle_Signal;
    sigemptyset(&action.sa_mask);
    // Puts the default action back as the handler is entered, so the same fault inside it ends the
    // process.
    action.sa_flags = SA_RESETHAND;
    for (int s : SIGNALS)
        sigaction(s, &action, nullptr);
}
