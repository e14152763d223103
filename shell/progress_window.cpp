// The progress window. Its text is set while the window paints, so each step's repaint
// of the text area shows the new percentage at once. The bar steps on every call and
// stays at its end once the work runs past its total.
#include "shell/progress_window.h"

#include <algorithm>
#include <cstdio>

#include "draw/app_fonts.h"
#include "league/random.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "shell/dialog_look.h"

namespace {
// Runs a single modeless dialog from file-level state: the two window handles, the step counts and
// the text buffer. Show_Progress_Window resets the counts and creates the dialog, and
// Progress_Dialog adds the bar while the dialog is being created. Each later step goes through
// One_Step, which changes the buffer, steps the bar and forces a paint that copies the buffer into
// the text control. The handle can outlive its window, so it is tested with Is_Window before use.
WINDOW_HANDLE progress_window = nullptr;
WINDOW_HANDLE progress_bar = nullptr;
int done = 0;
int total = 0;
char progress_text[256] = "";
RECT text_area{0, 0, 0, 59};

const DIALOG_ITEM PROGRESS_ITEMS[] = {
    {PROGRESS_TEXT_ID, CONTROL_STATIC_TEXT, "", 0, 4, 250, 24, SS_CENTER | SS_NOPREFIX},
};
const DIALOG_TEMPLATE PROGRESS_TEMPLATE = {
    PROGRESS_DIALOG_ID, "", 250, 64, nullptr, 0, WS_POPUP | WS_CAPTION | WS_SYSMENU, PROGRESS_ITEMS, 1};

// Gives the offset from main_start, on one axis. With a main window at 100 to 500, a length of 250
// and a work area of 0 to 400, centring gives 75, which would end at 425, so the offset becomes 50
// and the window ends at 400. The main window's limits are applied last and win over the work
// area.
int Offset_Inside(int main_start, int main_length, int length, int area_start, int area_end) {
    int c = (main_length - length) / 2;
    if (main_start + c < area_start)
        c = area_start - main_start;
    else if (main_start + c + length > area_end)
        c = area_end - main_start - length;
    if (main_length < length + c)
        c = main_length - length;
    else if (c < 0)
        c = 0;
    return c;
}

int One_Step(const char* text) {
    if (!Is_Window(progress_window))
        return 0;
    done = std::min(done + 1, total);
    if (text)
        std::snprintf(progress_text, sizeof progress_text, "%s", text);
    else
        Format_Progress_Percent(progress_text);
    Send_Message(progress_bar, PBM_STEPIT, 0, 0);
    // Only the text strip is invalidated, and Update_Window paints it at once, because the running
    // work may not return to a message loop soon.
    Invalidate_Rect(progress_window, &text_area, true);
    return Update_Window(progress_window) ? 1 : 0;
}
}  // namespace

// With 1 step of 3 done this writes "33%". The test of total keeps a job of no steps from dividing
// by zero.
void Format_Progress_Percent(char* buffer) {
    std::sprintf(buffer, "%d%%", total ? Round_Mul_Div(done, 100, total) : 0);
}

int Get_Progress_Done() { return done; }
int Get_Progress_Total() { return total; }
WINDOW_HANDLE Get_Progress_Window() { return Is_Window(progress_window) ? progress_window : nullptr; }

POINT Place_Progress_Window(const RECT& m, SIZE size, const RECT& a) {
    int x = Offset_Inside(m.left, m.right - m.left, size.cx, a.left, a.right);
    int y = Offset_Inside(m.top, m.bottom - m.top, size.cy, a.top, a.bottom);
    return POINT{m.left + x, m.top + y};
}

int Show_Progress_Window(const char* caption, int total_steps) {
    // A window the user closed leaves a handle behind; only a live one counts as open.
    if (Is_Window(progress_window))
        return 0;
    // These must be set before the dialog is created: WM_INITDIALOG reads total for the bar's
    // range, and the text buffer still holds the last job's text.
    done = 0;
    total = total_steps;
    Format_Progress_Percent(progress_text);
    WINDOW_HANDLE main_window = Get_Main_Window();
    progress_window = Create_Dialog_Param(&PROGRESS_TEMPLATE, main_window, Progress_Dialog, 0);
    if (!progress_window)
        return 0;
    Set_Window_Text(progress_window, caption ? caption : "");
    // Without a main window the owner stays the work area, so the dialog is centred there.
    RECT frame, work = Get_Work_Area(), owner = work;
    Get_Window_Rect(progress_window, &frame);
    if (main_window)
        Get_Window_Rect(main_window, &owner);
    SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    POINT at = Place_Progress_Window(owner, size, work);
    Move_Window(progress_window, at.x, at.y, size.cx, size.cy, false);
    Show_Window(progress_window, SW_SHOW);
    Enable_Window(progress_window, true);
    Process_Pending_Messages();
    return 1;
}

int Advance_Progress_Window(int steps) {
    int result = 0;
    for (int i = 0; i < steps && Is_Window(progress_window); ++i)
        result = One_Step(nullptr);
    return result;
}

// The text lasts until the next step, since percentages are written to the same buffer.
int Set_Progress_Text(const char* text) { return One_Step(text); }

void Destroy_Progress_Window() {
    if (Is_Window(progress_window)) {
        Destroy_Window(progress_window);
        Process_Pending_Messages();
    }
    progress_window = nullptr;
    progress_bar = nullptr;
}

LRESULT Progress_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        FONT_HANDLE font = Get_App_Font(PROGRESS_FONT);
        Send_Dlg_Item_Message(dialog, PROGRESS_TEXT_ID, WM_SETFONT, (WPARAM)font, 1);
        Release_App_Font(font);
        progress_bar = Create_Window("msctls_progress32", "Position", WS_CHILD | WS_VISIBLE, 30, 60, 315, 30, dialog, 0,
                                     nullptr);
        // The total rides in the high half of the range, so totals above 65535 wrap.
        Send_Message(progress_bar, PBM_SETRANGE, 0, Make_LParam(0, total));
        Send_Message(progress_bar, PBM_SETSTEP, 1, 0);
        Get_Client_Rect(dialog, &text_area);
        // The bar starts at y = 60, so ending the strip at 59 keeps text repaints from erasing it.
        text_area.bottom = 59;
        Set_Focus(dialog);
        Update_Window(dialog);
        return 1;
    }
    case WM_PAINT: {
        PAINT_RECORD paint;
        Begin_Paint(dialog, &paint);
        Set_Dlg_Item_Text(dialog, PROGRESS_TEXT_ID, progress_text);
        End_Paint(dialog, &paint);
        return 1;
    }
    case WM_COMMAND:
        // The close box is the only way out the window offers; later steps find it gone.
        if (Low_Word(wparam) == IDCANCEL) {
            Destroy_Window(dialog);
            return 1;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
