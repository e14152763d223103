/*
 * Opens a main window whose client area has the size asked for, and takes it down again. Opening
 * makes the window known through Set_Main_Window before the image caches, dialog brushes and back
 * buffer are set up. Closing releases the buffer and brushes while the window still exists, then
 * destroys it and clears the handle.
 */
#include "tools/offscreen_main_window.h"

#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "platform/window/app.h"
#include "platform/window/window.h"
#include "shell/dialog_look.h"
#include "shell/main_window_geometry.h"

namespace {
LRESULT Main_Window_Procedure(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    return Def_Window_Proc(window, message, wparam, lparam);
}
}  // namespace

bool Open_Offscreen_Main_Window(int width, int height) {
    Register_Window_Class({"ToolMainWindow", 0, Main_Window_Procedure, 0, nullptr});
    WINDOW_HANDLE window =
        Create_Window("ToolMainWindow", "Ruzoveri Reviz 21", WS_OVERLAPPEDWINDOW, 0, 0, width, height, nullptr, 0, nullptr);
    if (!window)
        return false;
    Set_Main_Window(window);
    Show_Window(window, SW_SHOW);
    Process_Pending_Messages();
    // A window's rectangle is its frame: the pictures are drawn for the client area asked
    // for, so the frame grows by whatever its edges take.
    RECT frame{}, client{};
    if (Get_Window_Rect(window, &frame) && Get_Client_Rect(window, &client) &&
        (client.right != width || client.bottom != height)) {
        // Asked for 800 x 600, a frame of 800 x 600 with a client area of 784 x 561 grows to 800 +
        // 800 - 784 = 816 by 600 + 600 - 561 = 639.
        Move_Window(window, frame.left, frame.top, (frame.right - frame.left) + width - client.right,
                    (frame.bottom - frame.top) + height - client.bottom, true);
        Process_Pending_Messages();
    }
    Init_Image_Caches();
    Create_Dialog_Brushes();
    return Create_Main_Window_Back_Buffer() == 1;
}

void Close_Offscreen_Main_Window() {
    Destroy_Main_Window_Back_Buffer();
    Delete_Dialog_Brushes();
    if (WINDOW_HANDLE window = Get_Main_Window())
        Destroy_Window(window);
    Set_Main_Window(nullptr);
    Process_Pending_Messages();
}
