// The program's diagnostics: the start-up switches (from the command line and from
// "CommandLine.txt"), the header of "debug.txt", the crash report, and the stopwatch
// that times the play commands.
#pragma once
#include <cstdint>

constexpr int BUILD_NUMBER = 1804;
constexpr int BUILD_YEAR = 2021;
constexpr int VERSION_MAJOR = 18;
constexpr int VERSION_MINOR = 4;
constexpr const char* INSTALL_TYPE = "CD";
// "18.04": the version as the welcome box, About and the log header write it.
void Format_Program_Version(char* out, int size);
// The build's four-character tag: four blanks for a release; "BETA", "TEST" or "TOOL" (in
// any case) make a test build. The cache variable REVIZ_BUILD_TAG sets it for a build.
extern char BUILD_TAG[5];
// The tag as another build would have it, for the tests and the dialog pictures (at most
// four characters kept).
void Override_Build_Tag(const char* tag);

// Sets the bits of the switch words found (case-sensitive) and records each new one.
void Parse_Command_Line_Flags(const char* text);
// The words of the switches found, each followed by a blank, in the order first found.
const char* Get_Switch_Names();
// Clears the record of switch words (start-up does, before parsing).
void Clear_Switch_Names();

void Start_Debug_Log();
void Log_Video_Information();

// The crash report: "Crash-Football-Brixo-1804-NNN.dmp" in the working directory with
// the crash line, a backtrace and the error history; the log hears of it. A test build's
// report carries its tag's first letter, or first two, after the number ("NNNTO.dmp").
void Install_Crash_Report();
// The report name's end after the three digits: the tag's letters and ".dmp".
void Format_Crash_Report_Suffix(char* out, int size);
// The crash line without its time stamp: "UserStream: " and " [time]" come with the report.
void Format_Crash_Line(char* out, int size);

enum STOPWATCH_MODE { STOPWATCH_SHOW = 0, STOPWATCH_START = 1, STOPWATCH_LAP = 2, STOPWATCH_LOG = 3 };
// Returns the last lap in milliseconds.
uint32_t Stopwatch(const char* name, int mode);
// For tests: the stopwatch as before any start, holding the given last lap.
void Reset_Stopwatch(uint32_t last_lap = 0);
