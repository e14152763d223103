// A real resize of the main window under Xvfb: another X client resizes it (as a window
// manager would for a user's drag), and the window ends at the frame's proportion, never
// below its minimum. Skipped where Xvfb is not installed. The test runs itself again inside
// xvfb-run; the inner run does the work.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#ifdef REVIZ_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "league/services.h"
#include "news/fame_file.h"
#include "platform/app.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "shell/startup.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
bool Have_Program(const char* name) {
    std::string command = std::string("command -v ") + name + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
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
        for (int i = 0; i < 400; ++i) {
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
    Destroy_Window(window);
    Shutdown_Application();
    Set_Settings_File_Path("");
}
}  // namespace

TEST(XvfbResize, ARealResizeEndsAtTheProportion) {
    if (std::getenv("REVIZ_RESIZE_CHILD")) {
        Resize_Inside_Xvfb();
        return;
    }
#ifndef REVIZ_HAVE_XCB
    GTEST_SKIP() << "built without xcb";
#endif
    if (!Have_Program("xvfb-run") || !Have_Program("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed";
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
