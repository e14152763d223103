// The small platform services: the settings file, clipboard text, cursors (a picture
// that does not load gives the arrow), shell open (recorded offscreen), the WAV reader
// and silent sound, the system message box through the responder, and crash reports.
#include <gtest/gtest.h>

#include <QImage>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/crash.h"
#include "platform/message_codes.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/window/clipboard.h"
#include "platform/window/cursor.h"
#include "platform/window/shell_open.h"
#include "platform/window/system_message_box.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"

namespace {
// Exercises the platform services with files, scripts and sound data made on the spot, mostly in a
// scratch working folder. For shell opening, small scripts stand in as the desktop's opener and
// log the target they are handed, while failures come back through a callback into a vector. The
// settings path, the opener and the callback outlast a test, so the tests that set them also reset
// them at the end. Crash reports are tested outside the fixture: once by writing a report
// directly, once by letting a child process die.
class Services : public Window_Test {};

// Builds a wave file in memory. The declared length is separate from the real one, so a header can
// promise more data than follows, and the format chunk can be left out.
std::vector<uint8_t> Wave(const char* format_tag, int channels, int bits, uint32_t data_bytes, uint32_t declared,
                          bool with_format = true) {
    std::vector<uint8_t> w;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            w.push_back((uint8_t)(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        w.push_back((uint8_t)v);
        w.push_back((uint8_t)(v >> 8));
    };
    w.insert(w.end(), {'R', 'I', 'F', 'F'});
    // The overall RIFF size stays 0 and the good files still pass, so the reader does not rely on
    // it.
    put32(0);
    w.insert(w.end(), {'W', 'A', 'V', 'E'});
    if (with_format) {
        w.insert(w.end(), format_tag, format_tag + 4);
        put32(16);
        put16(1);
        put16((uint16_t)channels);
        put32(22050);
        // Bytes per second: 16-bit stereo gives 22050 * 2 * 16 / 8 = 88200. The frame size on the
        // next line is 2 * 16 / 8 = 4.
        put32(22050u * (uint32_t)channels * (uint32_t)bits / 8);
        put16((uint16_t)(channels * bits / 8));
        put16((uint16_t)bits);
    }
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    put32(declared);
    // 0x80 is silence in unsigned 8-bit sound. No pad byte follows an odd length, so the 101-byte
    // case ends right at its last sample.
    w.insert(w.end(), data_bytes, 0x80);
    return w;
}
}  // namespace

TEST_F(Services, SettingsKeysAreCreatedOnceAndKeepValues) {
    Scoped_Work_Dir dir;
    // A full path, so that the setting does not depend on the working folder.
    std::string file = (std::filesystem::current_path() / "settings.ini").string();
    Set_Settings_File_Path(file.c_str());
    bool created = false;
    SETTINGS_KEY key = Open_Settings_Key("SOFTWARE\\Valtenna\\RuzoveriReviz\\2019", &created);
    ASSERT_TRUE(key);
    EXPECT_TRUE(created);
    EXPECT_TRUE(Set_Settings_Text(key, "LastDir", "/home/ana/Ruzoveri Reviz"));
    EXPECT_TRUE(Set_Settings_Number(key, "LastVer", 1804));
    Close_Settings_Key(key);

    // The same key must now be reported as existing, and its values must have survived the close.
    key = Open_Settings_Key("SOFTWARE\\Valtenna\\RuzoveriReviz\\2019", &created);
    EXPECT_FALSE(created);
    std::string text;
    uint32_t number = 0;
    EXPECT_TRUE(Get_Settings_Text(key, "LastDir", &text));
    EXPECT_EQ(text, "/home/ana/Ruzoveri Reviz");
    EXPECT_TRUE(Get_Settings_Number(key, "LastVer", &number));
    EXPECT_EQ(number, 1804u);
    // This name was not written, and a missing value is reported as failure.
    EXPECT_FALSE(Get_Settings_Number(key, "InitVer", &number));
    Close_Settings_Key(key);
    EXPECT_TRUE(std::filesystem::exists(file));
    // The file disappears with the scratch folder, so the path must not stay set for later tests.
    Set_Settings_File_Path(nullptr);
}

TEST_F(Services, ClipboardKeepsTheGamesBytes) {
    // The bytes FC and 80 are not valid UTF-8 here, so this fails if the text is converted on the
    // way and not restored exactly. In the source, each hex escape has to be followed by a
    // character that is not a hex digit, or it would swallow it.
    const char* list = "Name\tPos\r\nM\xfcller\tQB\r\n\x80 1,000\r\n";
    ASSERT_TRUE(Set_Clipboard_Text(list));
    EXPECT_EQ(Get_Clipboard_Text(), list);
}

TEST_F(Services, CursorPicturesAndTheArrowFallback) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories("Cursors");
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save("Cursors/131.png"));
    Write_Whole_File("cursors/132.png", "not a picture");
    // Loading gives a usable handle even without a picture, as for 130. The arrow asked for by its
    // own number does not count as a fallback.
    struct Case {
        int id;
        bool fallback;
    } cases[] = {{IDC_ARROW, false}, {IDC_WAIT, false}, {130, true}, {131, false}, {132, true}};
    for (const Case& c : cases) {
        CURSOR_HANDLE cursor = Load_Cursor(c.id);
        ASSERT_TRUE(cursor) << c.id;
        EXPECT_EQ(Is_Fallback_Cursor(cursor), c.fallback) << c.id;
    }
    CURSOR_HANDLE before = Set_Cursor(Load_Cursor(130));
    // Loading the same number twice must give the same handle, or this comparison would fail.
    EXPECT_EQ(Get_Cursor(), Load_Cursor(130));
    Set_Cursor(before);
}

TEST_F(Services, ShellOpenIsRecordedOffscreenAndMissingFilesFail) {
    Scoped_Work_Dir dir;
    Write_Whole_File("page.htm", "<html></html>");
    Clear_Recorded_Shell_Opens();
    struct Case {
        const char* target;
        bool success;
    } cases[] = {
        {"https://example.org/update", true},
        {"page.htm", true},
        {"Help\\missing.htm", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Open_With_Desktop(c.target) > 32, c.success) << c.target;
    const auto& recorded = Get_Recorded_Shell_Opens();
    // Four calls leave three records: the empty target is not recorded, while the missing file is,
    // although its call failed.
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[0], "https://example.org/update");
    EXPECT_EQ(recorded[2], "Help\\missing.htm");
    Clear_Recorded_Shell_Opens();
}

namespace {
struct Reported {
    std::string target, reason;
    int result;
};
std::vector<Reported> reported;
// The texts are copied into strings, so nothing here depends on the pointers after the callback
// returns.
void Note_Report(const char* target, int result, const char* reason) { reported.push_back({target, reason, result}); }

// Writes a shell script and makes it executable. The body finds the target in "$1".
void Write_Opener(const char* name, const char* body) {
    Write_Whole_File(name, std::string("#!/bin/sh\n") + body + "\n");
    chmod(name, 0755);
}
}  // namespace

// A target is handed to the desktop's opener, which is waited for a moment: one that ends
// well or is still running (a browser kept in the foreground) has opened it; one that
// fails, or no opener at all, is told to the failure report once, with the reason. A
// target that is not there never reaches the opener and is not reported.
TEST_F(Services, AFailedOpenerIsReportedWhereTheTargetIsHandedOn) {
    Scoped_Work_Dir dir;
    Write_Whole_File("page.htm", "<html></html>");
    std::string folder = std::filesystem::current_path().string();
    Write_Opener("opens.sh", "echo \"$1\" >> opened.txt");
    Write_Opener("fails.sh", "echo \"$1\" >> opened.txt; exit 4");
    // Still running when the opener's wait is over, which must count as success. With exec the
    // sleep takes the shell's place, so no second process is left.
    Write_Opener("stays.sh", "echo \"$1\" >> opened.txt; exec sleep 4");
    Set_Desktop_Failure_Report(Note_Report);
    struct Case {
        const char* opener;
        const char* target;
        int result;
        const char* reason;  // "" when nothing is reported
    } cases[] = {
        {"opens.sh", "page.htm", 42, ""},
        {"opens.sh", "https://example.org/update", 42, ""},
        {"stays.sh", "page.htm", 42, ""},
        {"fails.sh", "page.htm", 31, "The program that opens it (\"FOLDER/fails.sh\") failed with exit code 4."},
        {"fails.sh", "Help\\missing.htm", 2, ""},
        {"/nowhere/opener", "page.htm", 31,
         "The desktop has no program to open it (\"/nowhere/opener\" was not found)."},
    };
    for (const Case& c : cases) {
        // Script names get the scratch folder put in front. A path that starts with a slash stays
        // as it is, so /nowhere/opener is really not found.
        std::string opener = c.opener[0] == '/' ? c.opener : folder + "/" + c.opener;
        Set_Desktop_Opener(opener.c_str());
        reported.clear();
        // Each case must see only its own log. Removing a file that does not exist is no error.
        std::filesystem::remove("opened.txt");
        EXPECT_EQ(Open_With_Desktop(c.target), c.result) << c.opener << " " << c.target;
        std::string reason = c.reason;
        // The scratch folder is known only at run time, so the table holds a placeholder that is
        // filled in here.
        if (reason.find("FOLDER") != std::string::npos)
            reason.replace(reason.find("FOLDER"), 6, folder);
        if (reason.empty()) {
            EXPECT_TRUE(reported.empty()) << c.opener << " " << c.target;
        } else {
            ASSERT_EQ(reported.size(), 1u) << c.opener;
            EXPECT_EQ(reported[0].target, c.target);
            EXPECT_EQ(reported[0].result, 31);
            EXPECT_EQ(reported[0].reason, reason);
        }
        // The opener had the full path of a file, an address as it stands.
        std::string handed = std::string(c.target).find(':') != std::string::npos ? c.target : folder + "/page.htm";
        // Result 2 means the target was missing and the opener was not started, and an opener that
        // does not exist cannot log. In both cases there must be no log file.
        if (c.result != 2 && c.opener[0] != '/')
            EXPECT_EQ(Read_Whole_File("opened.txt"), handed + "\n") << c.opener << " " << c.target;
        else
            EXPECT_FALSE(std::filesystem::exists("opened.txt")) << c.opener << " " << c.target;
    }
    // The scripts go away with the scratch folder, so neither the opener nor the callback may stay
    // set past this test.
    Set_Desktop_Opener("");
    Set_Desktop_Failure_Report(nullptr);
}

TEST_F(Services, WaveFilesAreCheckedBeforePlaying) {
    // The bad files each break one rule: one declares 4000 bytes but holds 40, others have no
    // format chunk, a depth of 24 bits or five channels, and the last is shorter than the RIFF tag
    // itself.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ok;
    } cases[] = {
        {"16-bit stereo", Wave("fmt ", 2, 16, 400, 400), true},
        {"8-bit mono", Wave("fmt ", 1, 8, 101, 101), true},
        {"data runs past the end", Wave("fmt ", 1, 16, 40, 4000), false},
        {"no format chunk", Wave("fmt ", 1, 16, 40, 40, false), false},
        {"24-bit", Wave("fmt ", 1, 24, 48, 48), false},
        {"five channels", Wave("fmt ", 5, 16, 40, 40), false},
        {"not RIFF", {'R', 'I', 'F'}, false},
    };
    for (const Case& c : cases) {
        WAVE_SOUND sound;
        std::string reason;
        EXPECT_EQ(Read_Wave_File(c.bytes, &sound, &reason), c.ok) << c.name << ": " << reason;
        if (c.ok) {
            // Accepted data must be whole frames: 400 bytes of 16-bit stereo make 100 frames of 4
            // bytes.
            EXPECT_EQ(sound.samples.size() % (size_t)(sound.channels * sound.bits / 8), 0u) << c.name;
        }
    }
    EXPECT_FALSE(Play_Sound_File("sound/none.wav"));
    {
        Scoped_Work_Dir dir;
        std::filesystem::create_directory("sound");
        // Opening a pipe for reading normally blocks until a writer appears, so without the
        // refusal the test would hang here.
        ASSERT_EQ(::mkfifo("sound/pipe.wav", 0600), 0);
        EXPECT_FALSE(Play_Sound_File("sound/pipe.wav")) << "a named pipe is refused, not waited on";
    }
    Stop_Sound();
}

TEST_F(Services, SystemMessageBoxAnswersThroughTheResponder) {
    // MB_DEFBUTTON2 makes the second button the default: No among Yes, No and Cancel, and Cancel
    // beside OK.
    struct Case {
        unsigned flags;
        int scripted;  // 0: take the default
        int expected;
    } cases[] = {
        {MB_OK, IDOK, IDOK},
        {MB_YESNO | MB_ICONQUESTION, IDNO, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, 0, IDNO},
        {MB_OKCANCEL | MB_DEFBUTTON2, 0, IDCANCEL},
    };
    for (const Case& c : cases) {
        // A script of 0 installs a callback that works out the default answer from the flags the
        // box was shown with.
        if (c.scripted)
            Script_Message_Box(c.scripted);
        else
            Script_Message_Box([](const char*, const char*, unsigned flags) {
                return Get_Default_Message_Box_Answer(flags);
            });
        EXPECT_EQ(Show_System_Message_Box(nullptr, "Text", "Caption", c.flags), c.expected) << c.flags;
    }
    // One entry for each case, which relies on the list being empty when the test starts.
    ASSERT_EQ(Get_Shown_Message_Boxes().size(), 4u);
    EXPECT_EQ(Get_Shown_Message_Boxes()[1].caption, "Caption");
}

TEST(CrashReport, HoldsHeaderSignalBacktraceAndErrors) {
    Scoped_Work_Dir dir;
    // Static, so that the buffer still exists for as long as the installed handler may read it.
    static char history[64] = "12 ERROR: Bad team\n";
    Install_Crash_Handler({"Crash-Test", "Ruzoveri Reviz 21 1804", history, sizeof history});
    // Writes the report directly, without raising the signal, so the test process lives on to read
    // it.
    std::string name = Write_Crash_Report(SIGSEGV);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name.rfind("Crash-Test-", 0), 0u);
    std::string report = Read_Whole_File(name.c_str());
    for (const char* part : {"UserStream: Ruzoveri Reviz 21 1804", "Signal 11 (segmentation fault)", "Backtrace:",
                             "Recent errors:\n12 ERROR: Bad team"})
        EXPECT_NE(report.find(part), std::string::npos) << part;
    // Puts the default actions back, so that a crash in a later test is not handled with this
    // test's data.
    signal(SIGSEGV, SIG_DFL);
    signal(SIGABRT, SIG_DFL);
    signal(SIGBUS, SIG_DFL);
    signal(SIGILL, SIG_DFL);
    signal(SIGFPE, SIG_DFL);
}

TEST(CrashReportDeathTest, AFatalSignalLeavesAReportAndStillEndsTheProcess) {
    // The dying child may be a fresh run of this program, so it finds the folder by its
    // parent's process number.
    auto folder_of = [](pid_t parent) {
        return std::filesystem::temp_directory_path() / ("reviz-crash-" + std::to_string(parent));
    };
    std::filesystem::path folder = folder_of(getpid());
    std::filesystem::create_directories(folder);
    // The block runs in the child. If it cannot enter the folder it exits with 3, which is not
    // death by SIGSEGV and so fails the expectation.
    EXPECT_EXIT(
        {
            if (chdir(folder_of(getppid()).c_str()) != 0)
                _exit(3);
            static char history[32] = "no errors\n";
            Install_Crash_Handler({"Crash-Death", "header", history, sizeof history});
            raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "");
    // Only the start of the report's name is compared, since the test does not know the rest.
    bool found = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        found = found || entry.path().filename().string().rfind("Crash-Death-", 0) == 0;
    EXPECT_TRUE(found);
    std::filesystem::remove_all(folder);
}
