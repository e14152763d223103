// Dialogs and helpers kept working though nothing opens or calls them: the hints dialog,
// the vector-drawing tester, the reserved-settings editor and three small routines.
#include "dialogs/dormant_dialogs.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/path_rendering.h"
#include "draw/skins.h"
#include "draw/vector_paths.h"
#include "league/game_date.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
// Get_Did_You_Know_Hint indexes this array after checking k against DID_YOU_KNOW_HINT_COUNT. The
// two must change together: one string too many does not compile, while one too few leaves a null
// pointer that still passes the range check.
const char* const HINTS[DID_YOU_KNOW_HINT_COUNT] = {
    "You can use the 'Find Players' utility in the Tools menu to help fill weak spots in your team."
    "Paying your medical staff well reduces the likelihood of player injury.",
    "At the beginning of each season, you can check out the headlines to see who won the MVP and other awards.",
    "Fans love cheap food.",
    "Using the Hint button in the trade dialogue will let you in on the needs of the computer's team.",
};

constexpr int HELP_BUTTON = 9;
constexpr int FIRST_YEAR = 1900;
// The trackbars' upper ends in thousandths, in the order of their ids: wavelength up to 5.000,
// amplitude up to 3.000, control inset up to 2.000.
constexpr int TESTER_RANGES[3] = {5000, 3000, 2000};

const DIALOG_ITEM DID_YOU_KNOW_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "Did you know...", 7, 7, 200, 10, 0},
    {HINT_LIST_ID, CONTROL_LIST_BOX, "", 7, 20, 226, 70, WS_VSCROLL | WS_BORDER | LBS_NOSEL},
    {SHOW_HINT_BOX_ID, CONTROL_CHECK_BOX, "Show hint at startup", 7, 97, 110, 12, WS_TABSTOP},
    {NEXT_HINT_ID, CONTROL_PUSH_BUTTON, "&Next Hint", 128, 96, 50, 14, WS_TABSTOP},
    {IDOK, CONTROL_DEFAULT_BUTTON, "&OK", 183, 96, 50, 14, WS_TABSTOP},
};

// The drawing square takes the dialog's left part; the trackbars stand to its right.
const DIALOG_ITEM VECTOR_TESTER_ITEMS[] = {
    {TESTER_PICTURE_ID, CONTROL_PICTURE, "", 7, 7, 267, 267, 0},
    {-1, CONTROL_STATIC_TEXT, "Wavelength", 284, 8, 80, 10, 0},
    {TESTER_TRACKBAR_FIRST, CONTROL_TRACKBAR, "", 280, 20, 100, 16, WS_TABSTOP},
    {TESTER_LABEL_FIRST, CONTROL_STATIC_TEXT, "0.000", 384, 23, 36, 10, 0},
    {-1, CONTROL_STATIC_TEXT, "Amplitude", 284, 48, 80, 10, 0},
    {TESTER_TRACKBAR_FIRST + 1, CONTROL_TRACKBAR, "", 280, 60, 100, 16, WS_TABSTOP},
    {TESTER_LABEL_FIRST + 1, CONTROL_STATIC_TEXT, "0.000", 384, 63, 36, 10, 0},
    {-1, CONTROL_STATIC_TEXT, "Control inset", 284, 88, 80, 10, 0},
    {TESTER_TRACKBAR_FIRST + 2, CONTROL_TRACKBAR, "", 280, 100, 100, 16, WS_TABSTOP},
    {TESTER_LABEL_FIRST + 2, CONTROL_STATIC_TEXT, "0.000", 384, 103, 36, 10, 0},
    {IDOK, CONTROL_DEFAULT_BUTTON, "OK", 370, 265, 50, 14, WS_TABSTOP},
};

// The edits' ids run on from EIGHT_VALUES_FIRST_EDIT in the order of the settings, down the left
// column and then the right. The load and store loops pair edit i with short 10 + i, so the fifth
// edit (i = 4) must stay the one labelled "Setting 14:".
const DIALOG_ITEM EIGHT_VALUES_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "Setting 10:", 7, 9, 50, 10, 0},
    {EIGHT_VALUES_FIRST_EDIT, CONTROL_EDIT, "", 60, 7, 45, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Setting 11:", 7, 27, 50, 10, 0},
    {EIGHT_VALUES_FIRST_EDIT + 1, CONTROL_EDIT, "", 60, 25, 45, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Setting 12:", 7, 45, 50, 10, 0},
    {EIGHT_VALUES_FIRST_EDIT + 2, CONTROL_EDIT, "", 60, 43, 45, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Setting 13:", 7, 63, 50, 10, 0},
    {EIGHT_VALUES_FIRST_EDIT + 3, CONTROL_EDIT, "", 60, 61, 45, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Setting 14:", 117, 9, 50, 10, 0},
    {EIGHT_VALUES_FIRST_EDIT + 4, CONTROL_EDIT, "", 170, 7, 45, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Setting 15:", 117, 27, 50, 10, 0},
    {EIGHT_VALUES_FIRST_EDIT + 5, CONTROL_EDIT, "", 170, 25, 45, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Setting 16:", 117, 45, 50, 10, 0},
    {EIGHT_VALUES_FIRST_EDIT + 6, CONTROL_EDIT, "", 170, 43, 45, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Setting 17:", 117, 63, 50, 10, 0},
    {EIGHT_VALUES_FIRST_EDIT + 7, CONTROL_EDIT, "", 170, 61, 45, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {IDOK, CONTROL_DEFAULT_BUTTON, "OK", 55, 84, 50, 14, WS_TABSTOP},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "Cancel", 110, 84, 50, 14, WS_TABSTOP},
    {HELP_BUTTON, CONTROL_PUSH_BUTTON, "&Help", 165, 84, 50, 14, WS_TABSTOP},
};

// Centres over the parent window, or over the main window when the dialog has no parent.
void Open_Centred(WINDOW_HANDLE dialog) {
    Set_Dialog_Font(dialog);
    Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
}

// For the WM_CTLCOLOR messages wparam carries the device context and lparam the control's window,
// hence the swapped casts. The result goes back as the message's own return value, so callers must
// return it unchanged rather than 1.
LRESULT Dialog_Colours(unsigned message, WINDOW_HANDLE dialog, WPARAM wparam, LPARAM lparam) {
    return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
}

// The tester's drawing: a three-segment line distorted by the trackbars' values.
void Paint_Vector_Tester(WINDOW_HANDLE dialog) {
    PAINT_RECORD paint;
    // End_Paint below runs even when no device context came back, so every Begin_Paint has its
    // partner.
    DC_HANDLE dc = Begin_Paint(dialog, &paint);
    if (dc) {
        double values[3];
        for (int i = 0; i < 3; ++i)
            values[i] = (double)Send_Dlg_Item_Message(dialog, TESTER_TRACKBAR_FIRST + i, TBM_GETPOS, 0, 0) / 1000.0;
        PATH_RECORD record;
        Start_Path_Record(&record);
        record.vertices.move_to(0, 0);
        record.vertices.line_to(10, 0);
        record.vertices.line_to(20, 7);
        record.vertices.line_to(30, 20);
        // The values go in as wavelength, amplitude and control inset, the order of the trackbars.
        // All three are 0 when the dialog first paints, because WM_INITDIALOG sets every trackbar
        // there.
        Squiggle_Path(&record, values[0], values[1], values[2]);
        Set_Path_Flags(&record, PATH_STROKED);
        Set_Path_Stroke_Colour(&record, 0xFF0000FFu);
        Set_Path_Width(&record, 2);
        // The square comes from pixel constants and not from the picture control, whose template
        // place is in dialog units. Moving that control in the template does not move the drawing.
        Render_Paths(dc, &record, TESTER_DRAW_LEFT, TESTER_DRAW_TOP, TESTER_DRAW_SIZE, TESTER_DRAW_SIZE, 0);
        // The record is local to this paint, so it is given up here on each pass, and only after
        // Render_Paths has used it.
        Free_Path_Record(&record);
        Release_Path_Vertices(&record);
    }
    End_Paint(dialog, &paint);
}

void Show_Trackbar_Value(WINDOW_HANDLE dialog, int index) {
    int position = (int)Send_Dlg_Item_Message(dialog, TESTER_TRACKBAR_FIRST + index, TBM_GETPOS, 0, 0);
    char text[32];
    // Splits thousandths into whole and fraction without floating point: 1234 shows "1.234" and 50
    // shows "0.050", the padding keeping the zeros. The trackbars start at 0, so no negative
    // remainder arises.
    std::snprintf(text, sizeof text, "%d.%03d", position / 1000, position % 1000);
    Set_Dlg_Item_Text(dialog, TESTER_LABEL_FIRST + index, text);
}

// OK and Cancel alike keep what the edits hold.
void Store_Eight_Values(WINDOW_HANDLE dialog) {
    for (int i = 0; i < EIGHT_VALUES_COUNT; ++i) {
        bool ok = false;
        int value = Get_Dlg_Item_Int(dialog, EIGHT_VALUES_FIRST_EDIT + i, &ok, true);
        // An edit that is empty or holds no number stores 0 instead of keeping the old setting.
        // Negative numbers are accepted, since the read is signed.
        Set_Universe_Short(EIGHT_VALUES_FIRST_SHORT + i, ok ? value : 0);
    }
}
}  // namespace

void Get_Did_You_Know_Hint(char* out, int size, int k) {
    // Without a usable buffer nothing is written; in every other case out receives text, even if
    // only "" for a k out of range.
    if (!out || size <= 0)
        return;
    safe_strncpy(out, k >= 0 && k < DID_YOU_KNOW_HINT_COUNT ? HINTS[k] : "", size);
}

int Clamp_Year_Edit(WINDOW_HANDLE dialog) {
    bool ok = false;
    int year = Get_Dlg_Item_Int(dialog, YEAR_EDIT_ID, &ok, true);
    // An unreadable edit becomes 0 and so falls through to the lower bound, giving 1900.
    if (!ok)
        year = 0;
    // The lower bound is tested first. With a current year of 2030, 1850 becomes 1900, 2050
    // becomes 2030 and 1995 stays.
    if (year < FIRST_YEAR)
        year = FIRST_YEAR;
    else if (year > Get_Current_Year())
        year = Get_Current_Year();
    // The year is written back to both controls even when it was already in range, so the edit and
    // the up-down agree on the returned value.
    Set_Dlg_Item_Int(dialog, YEAR_EDIT_ID, year, true);
    Send_Dlg_Item_Message(dialog, YEAR_UP_DOWN_ID, UDM_SETPOS32, 0, year);
    return year;
}

bool Move_Dialog_Control(WINDOW_HANDLE dialog, int control_id, int dx, int dy, int dw, int dh) {
    WINDOW_HANDLE control = Get_Dlg_Item(dialog, control_id);
    RECT r;
    if (!control || !Get_Window_Rect(control, &r))
        return false;
    // Get_Window_Rect answers in screen coordinates, while a child window is moved in its parent's
    // client coordinates. Without this step the control would jump by the dialog's own position on
    // the screen.
    Screen_To_Client_Rect(dialog, &r);
    // A control at (20, 30) sized 80 by 14, with dx 5 and dw 10, ends at (25, 30) sized 90 by 14.
    // The last argument suppresses repainting, so the caller must invalidate what changed once its
    // moves are done.
    return Move_Window(control, r.left + dx, r.top + dy, r.right - r.left + dw, r.bottom - r.top + dh, false);
}

int Draw_Matchup_Bar(WINDOW_HANDLE dialog, DC_HANDLE dc) {
    char picture[SKIN_PATH_SIZE];
    // The buffer goes in with the picture's relative name and is then drawn from as the path, so
    // it has the size of a full skin path and not just of the name.
    safe_strncpy(picture, MATCHUP_BAR_IMAGE, (int)sizeof picture);
    if (!Get_Skin_File_Path(picture, (int)sizeof picture))
        return 0;
    return Draw_Image_In_Control(dialog, dc, MATCHUP_BAR_ID, picture);
}

// The item count is computed from the array, so rows can be added or removed without touching the
// template.
const DIALOG_TEMPLATE DID_YOU_KNOW_TEMPLATE = {DID_YOU_KNOW_DIALOG_ID, "Did You Know?", 240, 117, nullptr, 0,
                                               WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, DID_YOU_KNOW_ITEMS,
                                               (int)(sizeof DID_YOU_KNOW_ITEMS / sizeof DID_YOU_KNOW_ITEMS[0])};

// Returns 1 for what it handled and 0 to leave a message to the default handling; the colour
// messages return their own result instead.
LRESULT Did_You_Know_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Open_Centred(dialog);
        return 1;
    case WM_COMMAND:
        if (Low_Word(wparam) == IDOK) {
            End_Dialog(dialog, 1);
            return 1;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return Dialog_Colours(message, dialog, wparam, lparam);
    }
    return 0;
}

const DIALOG_TEMPLATE VECTOR_TESTER_TEMPLATE = {VECTOR_TESTER_DIALOG_ID, "AGG Tester", 428, 286, nullptr, 0,
                                                WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, VECTOR_TESTER_ITEMS,
                                                (int)(sizeof VECTOR_TESTER_ITEMS / sizeof VECTOR_TESTER_ITEMS[0])};

// Moving a trackbar updates its label and invalidates the dialog; the WM_PAINT that follows reads
// all three positions afresh. The trackbars themselves are thus the only state, and nothing is
// kept between messages.
LRESULT AGG_Tester_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        for (int i = 0; i < 3; ++i) {
            // The range is packed as minimum in the low word and maximum in the high word, so a
            // maximum must fit 16 bits. It is set before the position, which a trackbar holds
            // within its range.
            Send_Dlg_Item_Message(dialog, TESTER_TRACKBAR_FIRST + i, TBM_SETRANGE, 1, Make_LParam(0, TESTER_RANGES[i]));
            // Position 0 matches the "0.000" the template gives each label, so the labels need no
            // update here.
            Send_Dlg_Item_Message(dialog, TESTER_TRACKBAR_FIRST + i, TBM_SETPOS, 1, 0);
        }
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        return 1;
    case WM_HSCROLL: {
        // A trackbar's scroll message carries its window in lparam; the id check turns away
        // scrolling from anything else before the id becomes an index 0..2.
        int id = Get_Control_Id((WINDOW_HANDLE)lparam);
        if (id < TESTER_TRACKBAR_FIRST || id >= TESTER_TRACKBAR_FIRST + 3)
            return 0;
        Show_Trackbar_Value(dialog, id - TESTER_TRACKBAR_FIRST);
        // The whole dialog is erased as well as invalidated, or the previous curve would remain
        // under the new one.
        Invalidate_Rect(dialog, nullptr, true);
        return 1;
    }
    case WM_PAINT:
        Paint_Vector_Tester(dialog);
        return 1;
    case WM_COMMAND:
        // Both buttons end the dialog alike, as the tester has nothing to save.
        if (Low_Word(wparam) == IDOK || Low_Word(wparam) == IDCANCEL) {
            End_Dialog(dialog, 1);
            return 1;
        }
        return 0;
    }
    return 0;
}

const DIALOG_TEMPLATE EIGHT_VALUES_TEMPLATE = {EIGHT_VALUES_DIALOG_ID, "Reserved Settings", 222, 105, nullptr, 0,
                                               WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, EIGHT_VALUES_ITEMS,
                                               (int)(sizeof EIGHT_VALUES_ITEMS / sizeof EIGHT_VALUES_ITEMS[0])};

// Loads the eight header shorts into the edits on opening and writes all of them back on closing.
// The edits hold the only working copy in between.
LRESULT Eight_Values_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Open_Centred(dialog);
        for (int i = 0; i < EIGHT_VALUES_COUNT; ++i) {
            char text[16];
            // Sixteen bytes hold any 16-bit value with its sign, such as "-32768".
            std::snprintf(text, sizeof text, "%d", Get_Universe_Short(EIGHT_VALUES_FIRST_SHORT + i));
            Set_Dlg_Item_Text(dialog, EIGHT_VALUES_FIRST_EDIT + i, text);
        }
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case IDOK:
        case IDCANCEL:
            // The edits must be read before End_Dialog, while the dialog's controls are still
            // there to ask.
            Store_Eight_Values(dialog);
            End_Dialog(dialog, 1);
            return 1;
        case HELP_BUTTON:
            // Help leaves the dialog open and stores nothing, so the edits keep what was typed.
            Show_Help(EIGHT_VALUES_DIALOG_ID);
            return 1;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return Dialog_Colours(message, dialog, wparam, lparam);
    }
    return 0;
}
