// A real resize of the main window under Xvfb: another X client resizes it (as a window
// manager would for a user's drag), and the window ends at the frame's proportion, never
// below its minimum. Under a real window manager (openbox), which draws a frame of its own
// around each window, a stored position comes back the same at every start and a
// resizable dialog reopened at its last frame keeps that frame. Skipped where Xvfb (or
// openbox) is not installed, except under CI (CI set), where that fails. The test runs
// itself again inside xvfb-run; the inner run does the work.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#ifdef REVIZ_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "league/services.h"
#include "news/fame_file.h"
#include "platform/settings.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/window.h"
#include "shell/startup.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
bool Have_Program(const char* name) {
    std::string command = std::string("command -v ") + name + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Under CI the X tools are installed (scripts/deps.sh): a missing one fails the test
// rather than skipping it.
bool Under_CI() {
    const char* ci = std::getenv("CI");
    return ci && *ci && std::strcmp(ci, "false") != 0 && std::strcmp(ci, "0") != 0;
}

void Resize_From_Outside(uintptr_t id, int width, int height) {
#ifndef REVIZ_HAVE_XCB
    GTEST_SKIP() << "no xcb";
#else
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(connection));
    uint32_t values[2] = {(uint32_t)width, (uint32_t)height};
    xcb_configure_window(connection, (xcb_window_t)id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(connection);
    xcb_disconnect(connection);
#endif
}

int sizing_edge = 0;
int sizing_ends = 0;
LRESULT Sizing_Dialog(WINDOW_HANDLE, unsigned message, WPARAM wparam, LPARAM) {
    if (message == WM_SIZING)
        sizing_edge = (int)wparam;
    if (message == WM_EXITSIZEMOVE)
        ++sizing_ends;
    return 0;
}

void Pump_For(int milliseconds);

void Resize_Inside_Xvfb() {
    Scoped_Work_Dir dir;
    Set_Settings_File_Path("settings.ini");
    Fixture_Options options;
    options.rosters = false;
    Build_Fixture_League(options);
    // A stored placement: the window starts normal, not maximised.
    FAME_FILE fame;
    std::memset(&fame, 0, sizeof fame);
    int32_t placement[4] = {20, 20, 1220, 920};
    std::memcpy(fame.window_rect, placement, sizeof placement);
    ASSERT_EQ(Write_Fame_File(&fame), 1);
    ASSERT_EQ(Start_Window_Session(), 1);
    WINDOW_HANDLE window = Get_Main_Window();
    for (int i = 0; i < 100; ++i) {
        Process_Pending_Messages();
        usleep(5000);
    }
    for (SIZE dragged : {SIZE{700, 400}, SIZE{1300, 760}}) {
        Resize_From_Outside(Get_Native_Window_Id(window), dragged.cx, dragged.cy);
        RECT frame{0, 0, 0, 0};
        int width = 0, height = 0;
        // Up to ten seconds: a loaded machine's X server answers late.
        for (int i = 0; i < 2000; ++i) {
            Process_Pending_Messages();
            usleep(5000);
            Get_Window_Rect(window, &frame);
            width = frame.right - frame.left;
            height = frame.bottom - frame.top;
            if (i > 40 && width == (int)(height * Get_Frame_Ratio()) && width >= Get_Min_Frame_Width())
                break;
        }
        EXPECT_GE(width, Get_Min_Frame_Width()) << dragged.cx;
        EXPECT_GE(height, Get_Min_Frame_Height()) << dragged.cx;
        EXPECT_EQ(width, (int)(height * Get_Frame_Ratio())) << dragged.cx;
    }
    // A dialog with a sizing frame hears the sizing messages of a drag, with the edge dragged.
    static const DIALOG_ITEM items[] = {{1, CONTROL_PUSH_BUTTON, "OK", 10, 10, 50, 14, 0}};
    static const DIALOG_TEMPLATE sizable = {
        991, "Sizable", 200, 120, nullptr, 0, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, items, 1};
    WINDOW_HANDLE dialog = Create_Dialog_Param(&sizable, window, Sizing_Dialog, 0);
    ASSERT_NE(dialog, nullptr);
    Show_Window(dialog, SW_SHOW);
    Pump_For(800);
    RECT before{};
    Get_Window_Rect(dialog, &before);
    // The toolkit may still be placing the new window: the request is made again until
    // the window takes it.
    for (int i = 0; i < 2400 && sizing_ends == 0; ++i) {
        if (i % 200 == 0)
            Resize_From_Outside(Get_Native_Window_Id(dialog), before.right - before.left,
                                before.bottom - before.top + 80);
        Process_Pending_Messages();
        usleep(5000);
    }
    EXPECT_EQ(sizing_ends, 1);
    EXPECT_EQ(sizing_edge, (int)WMSZ_BOTTOM);
    Destroy_Window(dialog);
    Destroy_Window(window);
    Shutdown_Application();
    Set_Settings_File_Path("");
}

void Pump_For(int milliseconds) {
    for (int i = 0; i < milliseconds / 5; ++i) {
        Process_Pending_Messages();
        usleep(5000);
    }
}

LRESULT Quiet_Dialog(WINDOW_HANDLE, unsigned, WPARAM, LPARAM) { return 0; }

// One start of the program in the folder the outer run prepared: the window comes up from
// the stored position, the manager frames it, the position is stored again at exit. A
// resizable dialog is opened, then opened again at the frame it had.
void Start_Under_Window_Manager() {
    Set_Settings_File_Path("settings.ini");
    Fixture_Options options;
    options.rosters = false;
    Build_Fixture_League(options);
    ASSERT_EQ(Start_Window_Session(), 1);
    WINDOW_HANDLE window = Get_Main_Window();
    Pump_For(1500);
    RECT client{};
    Get_Client_Rect(window, &client);
    Save_Window_Placement(window);
    FAME_FILE fame;
    Read_Fame_File(&fame);
    std::printf("STORED %d %d %d %d CLIENT %d %d\n", fame.window_rect[0], fame.window_rect[1], fame.window_rect[2],
                fame.window_rect[3], (int)client.right, (int)client.bottom);

    static const DIALOG_ITEM items[] = {{1, CONTROL_PUSH_BUTTON, "OK", 10, 10, 50, 14, 0}};
    static const DIALOG_TEMPLATE sizable = {
        990, "Sizable", 200, 120, nullptr, 0, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, items, 1};
    RECT frames[2]{};
    for (RECT& frame : frames) {
        // On a busy machine the manager may not have framed the window yet (it still has
        // its 1 x 1 start): wait until it has, for up to ten seconds more. In a fresh-clone
        // run one first opening still had it then: such a window is opened once more.
        for (int opening = 0; opening < 2 && frame.right - frame.left <= 1; ++opening) {
            WINDOW_HANDLE dialog = Create_Dialog_Param(&sizable, window, Quiet_Dialog, 0);
            ASSERT_NE(dialog, nullptr);
            if (&frame != &frames[0])
                Move_Window(dialog, frames[0].left, frames[0].top, frames[0].right - frames[0].left,
                            frames[0].bottom - frames[0].top, true);
            Show_Window(dialog, SW_SHOW);
            Pump_For(1000);
            Get_Window_Rect(dialog, &frame);
            for (int waited = 0; waited < 10000 && frame.right - frame.left <= 1; waited += 100) {
                Pump_For(100);
                Get_Window_Rect(dialog, &frame);
            }
            Destroy_Window(dialog);
            Pump_For(200);
        }
    }
    std::printf("DIALOG %d %d %d %d AGAIN %d %d %d %d\n", frames[0].left, frames[0].top, frames[0].right,
                frames[0].bottom, frames[1].left, frames[1].top, frames[1].right, frames[1].bottom);
    Destroy_Window(window);
    Shutdown_Application();
    Set_Settings_File_Path("");
}

std::vector<std::string> Lines_Starting(const std::string& log, const std::string& head) {
    std::vector<std::string> lines;
    for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1))
        lines.push_back(log.substr(at, log.find('\n', at) - at));
    return lines;
}
}  // namespace

// Until the manager has announced itself on the root window (a second at most without xprop).
const std::string WAIT_FOR_WINDOW_MANAGER =
    "if command -v xprop > /dev/null; then for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2> "
    "/dev/null | grep -q window && break; sleep 0.05; done; else sleep 1; fi; ";

TEST(XvfbResize, UnderAWindowManagerFramesStayAsStored) {
    if (std::getenv("REVIZ_OPENBOX_CHILD")) {
        Start_Under_Window_Manager();
        return;
    }
    if (!Have_Program("xvfb-run") || !Have_Program("Xvfb") || !Have_Program("openbox")) {
        if (Under_CI())
            FAIL() << "Xvfb or openbox is not installed (scripts/deps.sh installs them)";
        GTEST_SKIP() << "Xvfb or openbox is not installed";
    }
    Scoped_Work_Dir dir;
    Fixture_Options options;
    options.rosters = false;
    Build_Fixture_League(options);
    FAME_FILE fame;
    std::memset(&fame, 0, sizeof fame);
    int32_t placement[4] = {100, 100, 1300, 920};
    std::memcpy(fame.window_rect, placement, sizeof placement);
    ASSERT_EQ(Write_Fame_File(&fame), 1);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string start = "REVIZ_OPENBOX_CHILD=1 '" + self +
                        "' --gtest_filter=XvfbResize.UnderAWindowManagerFramesStayAsStored";
    std::string command = "QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1600x1000x24' "
                          "sh -c 'openbox > /dev/null 2>&1 & " + WAIT_FOR_WINDOW_MANAGER +
                          start + "; " + start + "; " + start + "; kill $!' > openbox.log 2>&1";
    int status = std::system(command.c_str());
    std::string log = Read_Whole_File("openbox.log");
    ASSERT_TRUE(WIFEXITED(status)) << log;
    std::vector<std::string> stored = Lines_Starting(log, "STORED");
    ASSERT_EQ(stored.size(), 3u) << log;
    // The first start may fit the frame to the proportion; later starts keep it.
    EXPECT_EQ(stored[1], stored[0]) << log;
    EXPECT_EQ(stored[2], stored[0]) << log;
    int l = 0, t = 0, r = 0, b = 0, w = 0, h = 0;
    ASSERT_EQ(std::sscanf(stored[0].c_str(), "STORED %d %d %d %d CLIENT %d %d", &l, &t, &r, &b, &w, &h), 6);
    EXPECT_EQ(l, 100);
    EXPECT_EQ(t, 100);
    EXPECT_GE(w, 1024);
    EXPECT_GE(h, 676);
    for (const std::string& line : Lines_Starting(log, "DIALOG")) {
        int a[8] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "DIALOG %d %d %d %d AGAIN %d %d %d %d", &a[0], &a[1], &a[2], &a[3], &a[4],
                              &a[5], &a[6], &a[7]),
                  8);
        EXPECT_EQ(a[6] - a[4], a[2] - a[0]) << line;
        EXPECT_EQ(a[7] - a[5], a[3] - a[1]) << line;
    }
    EXPECT_EQ(Lines_Starting(log, "DIALOG").size(), 3u) << log;
}

TEST(XvfbResize, ARealResizeEndsAtTheProportion) {
    if (std::getenv("REVIZ_RESIZE_CHILD")) {
        Resize_Inside_Xvfb();
        return;
    }
#ifndef REVIZ_HAVE_XCB
    GTEST_SKIP() << "built without xcb";
#endif
    if (!Have_Program("xvfb-run") || !Have_Program("Xvfb")) {
        if (Under_CI())
            FAIL() << "Xvfb is not installed (scripts/deps.sh installs it)";
        GTEST_SKIP() << "Xvfb is not installed";
    }
    Scoped_Work_Dir dir;
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string command = "REVIZ_RESIZE_CHILD=1 QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "
                          "'-screen 0 1600x1200x24' '" +
                          self + "' --gtest_filter=XvfbResize.ARealResizeEndsAtTheProportion > resize.log 2>&1";
    int status = std::system(command.c_str());
    std::string log = Read_Whole_File("resize.log");
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
    EXPECT_NE(log.find("[  PASSED  ] 1 test"), std::string::npos) << log;
}
