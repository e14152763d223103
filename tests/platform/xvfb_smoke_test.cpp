// One real window on a real X server: under Xvfb the program's window is shown, painted
// by its procedure, and grabbed from the screen. Skipped where Xvfb is not installed.
// The test runs itself again inside xvfb-run; the inner run does the work.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/window/app.h"
#include "platform/window/gdi.h"
#include "platform/window/window.h"
#include "tests/support/temp_dir.h"

namespace {
// Proves that a window painted through its own procedure reaches the screen of an X server. The
// outer run looks for the Xvfb programs, then starts this same executable under xvfb-run with
// REVIZ_SMOKE_CHILD set. The inner run sees that variable, shows the window and polls the screen
// for the painted colour. The outer run then judges it by exit status, log and saved screenshot.
constexpr COLORREF PAINTED = RGB(12, 200, 34);

LRESULT Smoke_Proc(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_PAINT) {
        PAINT_RECORD paint;
        DC_HANDLE dc = Begin_Paint(window, &paint);
        BRUSH_HANDLE brush = Create_Solid_Brush(PAINTED);
        RECT all;
        Get_Client_Rect(window, &all);
        Fill_Rect_With_Brush(dc, &all, brush);
        Delete_Brush(brush);
        End_Paint(window, &paint);
        return 0;
    }
    return Def_Window_Proc(window, message, wparam, lparam);
}

bool Have_Program(const char* name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // Allowing start to equal the size covers a PATH ending in a colon: substr then gives an empty
    // entry, which is skipped. For /usr/bin:/bin the starts are 0 and 9, and the second entry ends
    // the loop.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

// Inside Xvfb: show, let the server draw, grab the screen where the window is.
void Show_And_Grab() {
    // Under another Qt platform plugin the grab would prove nothing about X.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(Register_Window_Class({"Smoke Main", CS_HREDRAW | CS_VREDRAW, Smoke_Proc, 0, nullptr}));
    WINDOW_HANDLE window =
        Create_Window("Smoke Main", "Ruzoveri Reviz", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300, nullptr, 0,
                      nullptr);
    ASSERT_TRUE(window);
    QColor seen;
    QImage shot;
    // Drawing by the server is asynchronous, so this polls up to 1000 times with 5 ms sleeps, at
    // least 5 seconds in all, and stops at the first match. The colour repeats PAINTED and must
    // change with it.
    for (int i = 0; i < 1000 && seen != QColor(12, 200, 34); ++i) {
        Process_Pending_Messages();
        usleep(5000);
        // Half of 400 by 300, converted again each round so that a window moved after creation is
        // still sampled in the right place.
        POINT centre{200, 150};
        Client_To_Screen(window, &centre);
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        // An empty grab has width 0, so no pixel is read from it and seen keeps its last value.
        if (centre.x < shot.width() && centre.y < shot.height())
            seen = shot.pixelColor(centre.x, centre.y);
    }
    EXPECT_EQ(seen, QColor(Get_Red_Value(PAINTED), Get_Green_Value(PAINTED), Get_Blue_Value(PAINTED)));
    if (const char* out = std::getenv("REVIZ_SMOKE_SHOT"))
        shot.save(QString::fromLocal8Bit(out));
    Destroy_Window(window);
}
}  // namespace

TEST(XvfbSmoke, ARealWindowShowsWhatItPainted) {
    // Tested first, or the inner run would start yet another one.
    if (std::getenv("REVIZ_SMOKE_CHILD")) {
        Show_And_Grab();
        return;
    }
    if (!Have_Program("xvfb-run") || !Have_Program("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed";
    Scoped_Work_Dir dir;
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string shot = (dir.Path() / "screen.png").string();
    std::string command = "REVIZ_SMOKE_CHILD=1 QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 REVIZ_SMOKE_SHOT='" +
                          shot + "' xvfb-run -a -s '-screen 0 1280x1024x24' '" + self +
                          "' --gtest_filter=XvfbSmoke.ARealWindowShowsWhatItPainted > smoke.log 2>&1";
    int status = std::system(command.c_str());
    std::string log = Read_Whole_File("smoke.log");
    // The exit status has a meaning only if the process exited normally.
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
    // A skipped test, or a filter that matches nothing, also exits with 0, so the log must show
    // one test passed.
    EXPECT_NE(log.find("[  PASSED  ] 1 test"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(shot));
}
