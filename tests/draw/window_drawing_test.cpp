// Drawing that finds its place from real windows: the main window's page area read from
// the window itself, pictures and fitted text over dialog controls, and a window's
// full-size background.
#include <gtest/gtest.h>

#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/window_geometry.h"
#include "platform/images.h"
#include "platform/window/app.h"
#include "platform/window/window.h"
#include "tests/support/log_lines.h"
#include "tests/support/shell_window.h"

namespace {
LRESULT Plain_Procedure(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    return Def_Window_Proc(window, message, wparam, lparam);
}

// A frame with one child control, id 1000, placed at (50, 60) and sized 100 by 40, so it covers x
// 50 to 149 and y 60 to 99 of the client area. The pixel checks below rest on these numbers.
struct Test_Windows {
    WINDOW_HANDLE frame;
    WINDOW_HANDLE label;
    Test_Windows() {
        // The function-local static registers the class once per process, though each test builds
        // its own windows.
        static bool registered = Register_Window_Class({"ShellDrawingTest", 0, Plain_Procedure, 0, nullptr});
        (void)registered;
        frame = Create_Window("ShellDrawingTest", "Drawing", WS_OVERLAPPEDWINDOW, 40, 40, 640, 480, nullptr, 0,
                              nullptr);
        label = Create_Window("Static", "", WS_CHILD | WS_VISIBLE, 50, 60, 100, 40, frame, 1000, nullptr);
        Show_Window(frame, 1);
        Process_Pending_Messages();
    }
    ~Test_Windows() {
        // The label is a child window, so it goes with the frame and is not destroyed separately.
        Destroy_Window(frame);
        Process_Pending_Messages();
    }
};

void Write_Solid_Bmp(const char* path, int w, int h, COLORREF c) {
    // BMP rows are padded to a multiple of four bytes, so pixels are addressed through the stride
    // and not through 3 * w.
    int stride = Padded_Row_Size(w, 3);
    std::vector<uint8_t> rows((size_t)stride * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A 24-bit BMP stores each pixel as blue, green, red.
            rows[(size_t)y * stride + 3 * x] = (uint8_t)Get_Blue_Value(c);
            rows[(size_t)y * stride + 3 * x + 1] = (uint8_t)Get_Green_Value(c);
            rows[(size_t)y * stride + 3 * x + 2] = (uint8_t)Get_Red_Value(c);
        }
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(Write_BMP_File(path, rows.data(), w, h, stride, 24));
}
}  // namespace

TEST(WindowDrawing, PageAreaIsReadFromTheRegisteredMainWindow) {
    Test_Windows windows;
    Clear_Main_Window_Geometry();
    EXPECT_FALSE(Main_Window_Exists());
    Set_Main_Window(windows.frame);
    RECT client, outer;
    Get_Client_Rect(windows.frame, &client);
    Get_Window_Rect(windows.frame, &outer);
    RECT area = Get_Page_Area();
    EXPECT_TRUE(Main_Window_Exists());
    EXPECT_EQ(area.right, client.right);
    EXPECT_EQ(area.bottom, client.bottom);
    EXPECT_EQ(Get_Main_Window_Outer_Rect().right, outer.right);
    // Unregistered before the destructor destroys the frame, so no stale handle stays behind for
    // later tests.
    Set_Main_Window(nullptr);
    EXPECT_FALSE(Main_Window_Exists());
}

TEST(WindowDrawing, PicturesAndTextOverControls) {
    Logged_Lines log;
    Scoped_Main_Window stand_in(640, 480);
    Test_Windows windows;
    Write_Solid_Bmp("square.bmp", 20, 10, RGB(200, 30, 30));
    RECT client;
    Get_Client_Rect(windows.frame, &client);
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bitmap = Create_Bitmap(client.right, client.bottom);
    // The bitmap first held by the DC is kept so it can be put back before cleanup: GDI does not
    // delete a bitmap still selected into a DC.
    BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);

    EXPECT_EQ(Draw_Image_In_Control(windows.frame, dc, 1000, "square.bmp"), 1);
    EXPECT_EQ(Pixel_At(dc, 50, 60), RGB(200, 30, 30));
    // The 20 by 10 picture is stretched over the control: (149, 99) is its last pixel, and (150,
    // 100) is just outside.
    EXPECT_EQ(Pixel_At(dc, 149, 99), RGB(200, 30, 30));
    EXPECT_EQ(Pixel_At(dc, 150, 100), RGB(0, 0, 0));

    // Wipes the stretched picture, whose red would otherwise still surround the centred one.
    Fill_Rectangle(dc, 0, 0, client.right - 1, client.bottom - 1, RGB(0, 0, 0));
    EXPECT_EQ(Draw_Image_At_Control_Center(windows.frame, dc, 1000, "square.bmp"), 1);
    EXPECT_EQ(Pixel_At(dc, 90, 75), RGB(200, 30, 30));    // centre (100,80) less half the size
    EXPECT_EQ(Pixel_At(dc, 89, 75), RGB(0, 0, 0));
    // Drawn at its own size, the picture ends at 90 + 20 - 1 = 109 and 75 + 10 - 1 = 84.
    EXPECT_EQ(Pixel_At(dc, 109, 84), RGB(200, 30, 30));
    EXPECT_EQ(Pixel_At(dc, 110, 85), RGB(0, 0, 0));

    EXPECT_EQ(Draw_Image_In_Control(windows.frame, dc, 4242, "square.bmp"), 0);
    EXPECT_EQ(Draw_Image_In_Control(nullptr, dc, 1000, "square.bmp"), 0);
    EXPECT_GT(Draw_Text_Over_Control(windows.frame, dc, "Label", DT_SINGLELINE, windows.label), 0);
    EXPECT_EQ(Draw_Text_Over_Control(windows.frame, dc, "Label", DT_SINGLELINE, nullptr), 0);

    // A window background: the picture over the whole client, or the skin colour.
    EXPECT_EQ(Draw_Window_Background(windows.frame, dc, "square.bmp"), 1);
    EXPECT_EQ(Pixel_At(dc, client.right - 1, client.bottom - 1), RGB(200, 30, 30));
    EXPECT_EQ(Draw_Window_Background(windows.frame, dc, "missing.bmp"), 0);
    // This pixel was red from the call before, so the colour shows that a missing picture returns
    // 0 yet still repaints.
    EXPECT_EQ(Pixel_At(dc, 5, 5), RGB(172, 196, 222));

    Select_Bitmap(dc, first);
    Delete_DC(dc);
    Delete_Bitmap(bitmap);
}
