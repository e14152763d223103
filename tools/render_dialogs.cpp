// The dialog pictures of render-test. The responder answers every dialog offscreen, so
// each picture is taken from inside the dialog's own loop, then the dialog is closed.
#include "tools/render_dialogs.h"

#include <cstdio>
#include <string>

#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/message_codes.h"
#include "platform/responder.h"
#include "shell/dialog_look.h"
#include "shell/message_box.h"
#include "shell/progress_window.h"

namespace {
// A capture that returns null counts as a failure and is reported like a failed save; the bitmap
// is released whether or not the save succeeded.
bool Save_Window_Picture(WINDOW_HANDLE window, const char* name) {
    BITMAP_HANDLE shot = Capture_Window(window);
    bool ok = shot && Save_Bitmap_As_PNG(shot, name);
    if (shot)
        Delete_Bitmap(shot);
    std::printf("%s: %s\n", ok ? "wrote" : "failed", name);
    return ok;
}

// The script has to be in place before User_Message_Dialog opens the box, because the picture is
// taken while that call is still running. The lambda may hold `ok` by reference since it runs
// before this function returns; if it never runs, the result stays false.
bool Picture_Of_Message(const char* name, const char* text, const char* first, const char* second,
                        const char* third) {
    bool ok = false;
    Script_Dialog(MESSAGE_DIALOG_ID, [name, &ok](WINDOW_HANDLE dialog) {
        ok = Save_Window_Picture(dialog, name);
        // Clicking the first button closes the box, so the picture must be saved before this.
        Send_Dlg_Item_Message(dialog, MESSAGE_BUTTON_1, BM_CLICK, 0, 0);
    });
    User_Message_Dialog("Ruzoveri Reviz", text, nullptr, first, second, third);
    return ok;
}
}  // namespace

// Each saved picture adds 1, so a full run returns 4; a failed one adds 0 and the rest are still
// tried.
int Render_Dialog_Pictures() {
    Create_Dialog_Brushes();
    int written = 0;
    written += Picture_Of_Message("message-one-line.png", "The trade has been accepted.", "&OK", "", "");
    std::string long_text;
    for (int i = 0; i < 12; ++i)
        long_text += "The league office has reviewed the proposed trade and found it within the salary rules. ";
    written += Picture_Of_Message("message-long-text.png", long_text.c_str(), "&Yes", "&No", "");
    written += Picture_Of_Message("message-three-buttons.png", "Budget items are set automatically.", "&OK",
                                  "&Read About Owner Mode", "&Turn On Owner Mode");
    // This window is driven by direct calls, so it needs no script: it is advanced by 2 with a
    // total of 3, captured, then destroyed.
    if (Show_Progress_Window("Loading League", 3)) {
        Advance_Progress_Window(2);
        written += Save_Window_Picture(Get_Progress_Window(), "progress-window.png");
        Destroy_Progress_Window();
    }
    Delete_Dialog_Brushes();
    return written;
}
