// Switches, the log header, the crash report and the stopwatch.
#include "shell/debug_log.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "league/log.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "platform/clock.h"
#include "platform/crash.h"
#include "platform/files.h"
#include "platform/system_info.h"
#include "platform/window/screen_info.h"

#ifndef REVIZ_BUILD_TAG
// Keeps the command line switches, writes the header of the debug log, sets up the crash report
// and runs a single shared stopwatch. Order matters at start-up: switches have to be parsed before
// Start_Debug_Log for their names to appear in the header, and a changed build tag has to be in
// place before the log header and the crash texts are formatted. The parsed switches live on as
// bits in COMMAND_LINE_FLAGS and as a list of names.
#define REVIZ_BUILD_TAG "    "
#endif
// Four characters and the terminator make 5; a shorter tag has to be padded with blanks.
static_assert(sizeof(REVIZ_BUILD_TAG) == 5, "the build tag has four characters");
char BUILD_TAG[5] = REVIZ_BUILD_TAG;

// Null gives an empty tag. Texts already formatted by Install_Crash_Report keep the old one until
// it is called again.
void Override_Build_Tag(const char* tag) {
    safe_strncpy(BUILD_TAG, tag ? tag : "", sizeof BUILD_TAG);
}

namespace {
constexpr int SWITCH_TEXT_SIZE = 2048;

struct SWITCH_WORD {
    const char* word;
    uint32_t bit;
};
constexpr SWITCH_WORD SWITCH_WORDS[] = {
    {"IS_NOT_RANDOM", IS_NOT_RANDOM},     {"SHOW_SYSTEM_ERRORS", SHOW_SYSTEM_ERRORS},
    {"DTXT_PBPDIAGRAM", DTXT_PBPDIAGRAM}, {"DTXT_PBPSELECTOR", DTXT_PBPSELECTOR},
    {"DTXT_AGG", DTXT_AGG},
};

// The names found so far, each followed by a blank; later calls of the parser add to them.
char switch_names[SWITCH_TEXT_SIZE] = "";

struct STOPWATCH_STATE {
    uint32_t start_tick = 0;
    uint32_t last_tick = 0;
    uint32_t last_lap = 0;
    char name[2048] = "Nothing";
};
STOPWATCH_STATE stopwatch;

// size is that of the whole buffer, not of the room left. Text that does not fit is cut, the
// result stays terminated, and a full buffer is left as it is.
void Append_Bounded(char* text, int size, const char* more) {
    size_t used = std::strlen(text);
    if (used + 1 >= (size_t)size)
        return;
    std::snprintf(text + used, (size_t)size - used, "%s", more);
}
}  // namespace

void Parse_Command_Line_Flags(const char* text) {
    char copy[SWITCH_TEXT_SIZE];
    // One less than the buffer leaves room for the blank added next.
    safe_strncpy(copy, text ? text : "", SWITCH_TEXT_SIZE - 1);
    Append_Bounded(copy, SWITCH_TEXT_SIZE, " ");
    for (const SWITCH_WORD& s : SWITCH_WORDS) {
        // The word counts wherever it stands in the text, even inside a longer one. A bit already
        // set is passed over, so parsing the same switch twice lists its name once.
        if (!std::strstr(copy, s.word) || (COMMAND_LINE_FLAGS & s.bit))
            continue;
        Append_Bounded(switch_names, SWITCH_TEXT_SIZE, s.word);
        Append_Bounded(switch_names, SWITCH_TEXT_SIZE, " ");
        COMMAND_LINE_FLAGS |= s.bit;
    }
}

const char* Get_Switch_Names() { return switch_names; }

// Empties only the list of names; the bits in COMMAND_LINE_FLAGS stay set.
void Clear_Switch_Names() { switch_names[0] = 0; }

void Format_Program_Version(char* out, int size) {
    // The minor number is padded to two digits: 4 and 7 give "4.07".
    std::snprintf(out, (size_t)size, "%d.%02d", VERSION_MAJOR, VERSION_MINOR);
}

void Start_Debug_Log() {
    SYSTEM_VERSION version = Get_System_Version();
    // Removed before the first line is appended, so the log holds this run only.
    Delete_Game_File(LOG_FILE_NAME);
    time_t now = std::time(nullptr);
    char tag[8];
    std::snprintf(tag, sizeof tag, " %s", BUILD_TAG);
    char line[LOG_TEXT_SIZE];
    char number[16];
    Format_Program_Version(number, (int)sizeof number);
    // ctime ends its text with a line break of its own, which is why the format has none.
    std::snprintf(line, sizeof line, "%ld Ruzoveri Reviz %d (V%s%s%s) started at: %s", (long)now, BUILD_YEAR, number,
                  INSTALL_TYPE, tag, std::ctime(&now));
    Append_Line_To_File(LOG_FILE_NAME, line);
    if (switch_names[0])
        Append_Formatted_Line(LOG_FILE_NAME, " Command Line Flags: %s", switch_names);
    Append_Formatted_Line(LOG_FILE_NAME, " WinVer: %d.%d.%d \"%s\" %d", version.platform_id, version.major,
                          version.minor, version.service_pack, version.build);
    Append_Formatted_Line(LOG_FILE_NAME, " comctl32.dll = 0x%08X", Get_Toolkit_Version());
    Log_Video_Information();
}

void Log_Video_Information() {
    SCREEN_CAPABILITIES c = Get_Screen_Capabilities();
    char text[4096];
    // The write position in text. snprintf returns the length it wanted rather than what it wrote,
    // so n is right only while everything fits; the short lines below stay well under 4096
    // characters.
    int n = 0;
    auto pair = [&](const char* a, int va, const char* b, int vb) {
        n += std::snprintf(text + n, sizeof text - (size_t)n, "   %s=%-10d %s=%d\n", a, va, b, vb);
    };
    auto masks = [&](const char* a, unsigned va, const char* b, unsigned vb) {
        n += std::snprintf(text + n, sizeof text - (size_t)n, "   %s=0x%08X %s=0x%08X\n", a, va, b, vb);
    };
    // Capabilities the toolkit does not report read 0.
    n += std::snprintf(text + n, sizeof text - (size_t)n, " Video Information:\n");
    pair("DRIVERVERSION", 0, "TECHNOLOGY", 1);
    pair("HORZSIZE", c.width_mm, "VERTSIZE", c.height_mm);
    pair("HORZRES", c.width, "VERTRES", c.height);
    pair("BITSPIXEL", c.bits_per_pixel, "PLANES", 1);
    pair("NUMBRUSHES", -1, "NUMPENS", -1);
    pair("NUMMARKERS", 0, "NUMFONTS", 0);
    pair("NUMCOLORS", -1, "PDEVICESIZE", 0);
    masks("CURVECAPS", 0, "LINECAPS", 0);
    masks("POLYGONALCAPS", 0, "TEXTCAPS", 0);
    masks("CLIPCAPS", 0, "RASTERCAPS", 0);
    pair("ASPECTX", 36, "ASPECTY", 36);
    pair("ASPECTXY", 51, "LOGPIXELSX", c.dpi_x);
    pair("LOGPIXELSY", c.dpi_y, "SIZEPALETTE", 0);
    pair("NUMRESERVED", 0, "COLORRES", 0);
    pair("VREFRESH", c.refresh_rate, "DESKTOPVERTRES", c.height);
    pair("DESKTOPHORZRES", c.width, "BLTALIGNMENT", 0);
    masks("SHADEBLENDCAPS", 0, "COLORMGMTCAPS", 0);
    if (n > 0 && text[n - 1] == '\n')
        text[n - 1] = 0;
    Append_Line_To_File(LOG_FILE_NAME, text);
}

void Format_Crash_Line(char* out, int size) {
    std::snprintf(out, (size_t)size, "Ruzoveri Reviz 21 %d \"%s\" %s", BUILD_NUMBER, BUILD_TAG, INSTALL_TYPE);
}

// Takes up to two leading characters of the build tag, stopping at a blank: "B2  " gives "B2.dmp",
// "B   " gives "B.dmp" and a blank tag ".dmp".
void Format_Crash_Report_Suffix(char* out, int size) {
    char letters[3] = "";
    if (BUILD_TAG[0] != ' ' && BUILD_TAG[0] != 0) {
        letters[0] = BUILD_TAG[0];
        if (BUILD_TAG[1] != ' ' && BUILD_TAG[1] != 0)
            letters[1] = BUILD_TAG[1];
    }
    std::snprintf(out, (size_t)size, "%s.dmp", letters);
}

void Install_Crash_Report() {
    // Static storage keeps these texts alive after the return, so a handler that holds on to the
    // pointers can still read them when a crash comes.
    static char header[256];
    static char prefix[64];
    static char suffix[16];
    Format_Crash_Line(header, (int)sizeof header);
    std::snprintf(prefix, sizeof prefix, "Crash-Football-Brixo-%04d", BUILD_NUMBER);
    Format_Crash_Report_Suffix(suffix, (int)sizeof suffix);
    CRASH_REPORT_SETTINGS settings{prefix, header, ERROR_HISTORY, LOG_TEXT_SIZE};
    settings.file_suffix = suffix;
    settings.log_file = LOG_FILE_NAME;
    settings.log_before = "Crash detected!  Attempting to write emergency debug file.";
    settings.log_written = "Wrote dump file";
    settings.log_failed = "Failed to write dump file!";
    Install_Crash_Handler(settings);
}

// Laps are measured from the start, not from the lap before: started at 1000, laps at 1500 and
// 2200 give 500 and 1200. Each mode returns the last lap, which is 0 right after a start.
uint32_t Stopwatch(const char* name, int mode) {
    uint32_t now = Get_Tick_Count();
    switch (mode) {
    case STOPWATCH_START:
        stopwatch.start_tick = stopwatch.last_tick = now;
        stopwatch.last_lap = 0;
        if (name)
            safe_strncpy(stopwatch.name, name, (int)sizeof stopwatch.name);
        break;
    case STOPWATCH_LAP:
        if (name)
            safe_strncpy(stopwatch.name, name, (int)sizeof stopwatch.name);
        stopwatch.last_tick = now;
        // Unsigned subtraction stays right when the tick count wraps: from 4294967290 to 10 is 16.
        stopwatch.last_lap = now - stopwatch.start_tick;
        break;
    case STOPWATCH_LOG:
        // Here the name only labels the log line; the stopwatch's stored name does not change.
        if (name)
            Log_Message("TIMER %u: %s", stopwatch.last_lap, name);
        else
            Log_Message("TIMER %u", stopwatch.last_lap);
        break;
    case STOPWATCH_SHOW:
        Message_Box_Printf(stopwatch.name, "%u.%u", stopwatch.last_lap / 1000, stopwatch.last_lap % 1000);
        break;
    }
    return stopwatch.last_lap;
}

// Puts the ticks and the name back to their defaults, then sets the lap, which the log and show
// modes can report without a new start.
void Reset_Stopwatch(uint32_t last_lap) {
    stopwatch = STOPWATCH_STATE{};
    stopwatch.last_lap = last_lap;
}
