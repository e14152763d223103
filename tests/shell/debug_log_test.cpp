// The start-up switches, the log header and the stopwatch.
#include "shell/debug_log.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "league/log.h"
#include "league/services.h"
#include "tests/support/temp_dir.h"

namespace {
// Parsing adds to a global set of flags and a global list of names, so both are cleared on entry
// and again on exit, even when an assertion leaves the scope early.
struct Switches_Reset {
    Switches_Reset() {
        COMMAND_LINE_FLAGS = 0;
        Clear_Switch_Names();
    }
    ~Switches_Reset() {
        COMMAND_LINE_FLAGS = 0;
        Clear_Switch_Names();
    }
};

// The two texts are parsed one after the other into the same flags. A word found again is not
// named twice, case matters, and a word counts even inside a longer one, as the last case shows.
// Each name in the list ends with a blank.
TEST(StartupSwitches, WordsSetTheirBitsOnceInTheOrderFound) {
    struct Case {
        const char* first;
        const char* second;
        uint32_t flags;
        const char* names;
    };
    const Case cases[] = {
        {"", "", 0, ""},
        {"IS_NOT_RANDOM", "", IS_NOT_RANDOM, "IS_NOT_RANDOM "},
        {"", "IS_NOT_RANDOM\n", IS_NOT_RANDOM, "IS_NOT_RANDOM "},
        {"IS_NOT_RANDOM", "IS_NOT_RANDOM", IS_NOT_RANDOM, "IS_NOT_RANDOM "},
        {"DTXT_AGG", "SHOW_SYSTEM_ERRORS", DTXT_AGG | SHOW_SYSTEM_ERRORS, "DTXT_AGG SHOW_SYSTEM_ERRORS "},
        {"is_not_random", "", 0, ""},
        {"XDTXT_PBPDIAGRAMX", "", DTXT_PBPDIAGRAM, "DTXT_PBPDIAGRAM "},
    };
    for (const Case& c : cases) {
        Switches_Reset reset;
        Parse_Command_Line_Flags(c.first);
        Parse_Command_Line_Flags(c.second);
        EXPECT_EQ(COMMAND_LINE_FLAGS, c.flags) << c.first << "|" << c.second;
        EXPECT_STREQ(Get_Switch_Names(), c.names) << c.first << "|" << c.second;
    }
}

TEST(DebugLogHeader, FirstLineFlagsSystemAndVideoBlocks) {
    Scoped_Work_Dir dir;
    // The run without a switch comes first, so its log cannot hold a flags line left by the other.
    for (bool with_switch : {false, true}) {
        Switches_Reset reset;
        if (with_switch)
            Parse_Command_Line_Flags("IS_NOT_RANDOM");
        Start_Debug_Log();
        std::string log = Read_Whole_File("debug.txt");
        std::string first = log.substr(0, log.find('\n'));
        EXPECT_NE(first.find(" Ruzoveri Reviz 2021 (V18.04CD     ) started at: "), std::string::npos) << first;
        // Checks the exact line when a switch is set; the next check makes sure that without one
        // not even the heading appears.
        EXPECT_EQ(log.find(" Command Line Flags: IS_NOT_RANDOM \n") != std::string::npos, with_switch);
        EXPECT_EQ(log.find("Command Line Flags") != std::string::npos, with_switch);
        EXPECT_NE(log.find("\n WinVer: 2."), std::string::npos);
        EXPECT_NE(log.find("\n comctl32.dll = 0x000"), std::string::npos);
        for (const char* part : {"\n Video Information:\n   DRIVERVERSION=", "\n   CURVECAPS=0x", "\n   VREFRESH="})
            EXPECT_NE(log.find(part), std::string::npos) << part;
    }
}

// The milliseconds are written as a plain number after the point: 12034 is 12 seconds and 34
// milliseconds and shows as "12.34", not "12.034".
TEST(Stopwatch, ShowsSecondsAndUnpaddedMilliseconds) {
    // Messages pile up in a global list, and the indexes below count from its start.
    Clear_Headless_Messages();
    Reset_Stopwatch();
    EXPECT_EQ(Stopwatch(nullptr, STOPWATCH_SHOW), 0u);
    Reset_Stopwatch(12034);
    Stopwatch(nullptr, STOPWATCH_SHOW);
    Stopwatch("ID_PLAY_ONE_WEEK", STOPWATCH_START);
    EXPECT_EQ(Stopwatch(nullptr, STOPWATCH_SHOW), 0u);
    const auto& shown = Get_Headless_Messages();
    // Each of the three show calls adds one message and the start call adds none. The test must
    // stop here if one is absent, as the entries are then read by index.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].caption, "Nothing");
    EXPECT_EQ(shown[0].text, "0.0");
    EXPECT_EQ(shown[1].text, "12.34");
    EXPECT_EQ(shown[2].caption, "ID_PLAY_ONE_WEEK");
    Reset_Stopwatch();
}
}  // namespace

namespace {
// The report name carries the build tag's first letter, or its first two when the second is
// not a blank either; a release's blank tag adds nothing.
TEST(CrashReport, NameCarriesTheBuildTagsLetters) {
    // Copied into a string so that the tag can be put back after the overrides. In the cases, a
    // blank first letter drops the whole tag, even when letters follow as in " EST".
    const std::string kept = BUILD_TAG;
    const std::pair<const char*, const char*> cases[] = {
        {"    ", ".dmp"}, {"TOOL", "TO.dmp"}, {"beta", "be.dmp"}, {"T   ", "T.dmp"}, {" EST", ".dmp"}, {"", ".dmp"}};
    for (auto [tag, suffix] : cases) {
        Override_Build_Tag(tag);
        char out[16];
        Format_Crash_Report_Suffix(out, (int)sizeof out);
        EXPECT_STREQ(out, suffix) << "\"" << tag << "\"";
    }
    Override_Build_Tag(kept.c_str());
}

// The crash happens in a child process, and this process then reads the files it left. The folder
// is named after this process's number, which the child gets as its parent's, so both arrive at
// the same path.
TEST(CrashReportDeathTest, DumpFileCrashLineAndLogLines) {
    auto folder_of = [](pid_t parent) {
        return std::filesystem::temp_directory_path() / ("reviz-crash-shell-" + std::to_string(parent));
    };
    std::filesystem::path folder = folder_of(getpid());
    // A folder left by an earlier run with the same process number could hold an old dump.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    EXPECT_EXIT(
        {
            if (chdir(folder_of(getppid()).c_str()) != 0)
                _exit(3);
            Log_Error("Bad team in a test");
            Override_Build_Tag("TOOL");
            Install_Crash_Report();
            raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "");
    // Stays empty when no dump is found, which makes the searches below fail.
    std::string dump;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("Crash-Football-Brixo-1804-", 0) == 0) {
            // The three characters before the tag vary, so the length and the two ends of the name
            // are checked instead of the whole.
            EXPECT_EQ(name.size(), std::string("Crash-Football-Brixo-1804-123TO.dmp").size()) << name;
            EXPECT_EQ(name.substr(name.size() - 6), "TO.dmp") << "a test build's tag letters";
            dump = Read_Whole_File(entry.path().string());
        }
    }
    EXPECT_NE(dump.find("UserStream: Ruzoveri Reviz 21 1804 \"TOOL\" CD ["), std::string::npos);
    EXPECT_NE(dump.find("Bad team in a test"), std::string::npos);
    EXPECT_NE(dump.find("Backtrace:"), std::string::npos);
    std::string log = Read_Whole_File((folder / "debug.txt").string());
    EXPECT_NE(log.find(" Crash detected!  Attempting to write emergency debug file.\n"), std::string::npos);
    EXPECT_NE(log.find(" ERROR: Wrote dump file \"Crash-Football-Brixo-1804-"), std::string::npos);
    std::filesystem::remove_all(folder);
}
}  // namespace
