// The shared dialog operations. Lists are told apart by their class: a team selector may
// be a list box or a combo box, and each takes its own messages.
#include "shell/dialog_common.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "league/game_date.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/window/cursor.h"
#include "platform/window/dialog.h"
#include "shell/dialog_table.h"

// Fills, measures and repaints dialog controls by sending them messages, mostly while a dialog is
// being set up. What the controls show comes from the league's teams and the stored preferences,
// and a stat period out of range is written back as 0. Two values outlive a call: the team count
// left by the team selector, and the scale, which Measure_Dialog_Scale has to set before
// Scale_Column_Widths gives anything but zeros. Drawing and hit-testing the size grip share one
// rectangle, so the corner the user sees is the corner that takes the mouse.
int DIALOG_SCALE = 0;
int TEAM_SELECTOR_COUNT = 0;

namespace {
constexpr int SCALE_CONTROL_ID = 1356;
constexpr int SCALE_DESIGN_WIDTH = 512;
const int VIEW_RADIO_IDS[3] = {1097, 1098, 1111};

// The statistic periods, as the shared string table numbers them (143..146).
const char* const STAT_PERIOD_TEXTS[4] = {"This Season", "Last Season", "Career", "Predicted"};

// Compares the class name without regard to case. Callers treat a control that is not a list box
// as a combo box.
bool Is_List_Box(WINDOW_HANDLE control) {
    char name[32];
    Get_Class_Name(control, name, sizeof name);
    return strcasecmp(name, "ListBox") == 0;
}

// Called once for each child window by Enum_Child_Windows. Returning true keeps the enumeration
// going; false would leave the remaining controls in the old font.
bool Set_Child_Font(WINDOW_HANDLE child, LPARAM font) {
    Send_Message(child, WM_SETFONT, (WPARAM)font, 1);
    return true;
}

// Deletes and inserts again every item whose text has an extension, keeping the choice.
void Strip_Extensions(WINDOW_HANDLE control, bool combo) {
    // List boxes and combo boxes number the same requests differently, so the whole set is chosen
    // once and the loop below serves both.
    unsigned count_message = combo ? CB_GETCOUNT : LB_GETCOUNT;
    unsigned length_message = combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    unsigned text_message = combo ? CB_GETLBTEXT : LB_GETTEXT;
    unsigned delete_message = combo ? CB_DELETESTRING : LB_DELETESTRING;
    unsigned insert_message = combo ? CB_INSERTSTRING : LB_INSERTSTRING;
    unsigned get_choice = combo ? CB_GETCURSEL : LB_GETCURSEL;
    unsigned set_choice = combo ? CB_SETCURSEL : LB_SETCURSEL;
    // Read before the loop, because deleting the chosen item drops the selection. With nothing
    // chosen this is -1, and sending -1 back at the end again selects nothing.
    LRESULT chosen = Send_Message(control, get_choice, 0, 0);
    int count = (int)Send_Message(control, count_message, 0, 0);
    for (int i = 0; i < count; ++i) {
        LRESULT length = Send_Message(control, length_message, (WPARAM)i, 0);
        // A negative length is the control's error answer, and such an item is left as it is.
        if (length < 0)
            continue;
        std::string text((size_t)length + 1, '\0');
        Send_Message(control, text_message, (WPARAM)i, (LPARAM)text.data());
        // Cuts the buffer at the terminator, since the reported length may be larger than the text
        // and the extra zero bytes would otherwise stay in the string.
        text.resize(std::strlen(text.c_str()));
        // Only the last dot counts: "a.b.txt" becomes "a.b". Text without a dot stays untouched.
        size_t dot = text.rfind('.');
        if (dot == std::string::npos)
            continue;
        text.resize(dot);
        // Delete and insert use the same index, so the count and the positions of the other items
        // hold and the loop may go on with i + 1.
        Send_Message(control, delete_message, (WPARAM)i, 0);
        Send_Message(control, insert_message, (WPARAM)i, (LPARAM)text.c_str());
    }
    Send_Message(control, set_choice, (WPARAM)chosen, 0);
}
}  // namespace

bool Set_Dialog_Font(WINDOW_HANDLE dialog) {
    FONT_HANDLE current = (FONT_HANDLE)Send_Message(dialog, WM_GETFONT, 0, 0);
    DC_HANDLE dc = Get_DC(dialog);
    TEXT_METRICS metrics{};
    if (dc) {
        // The metrics are those of the font selected into the device context, so the dialog's own
        // font has to go in before they are read.
        if (current)
            Select_Font(dc, current);
        Get_Text_Metrics(dc, &metrics);
        Release_DC(dialog, dc);
    }
    FONT_REQUEST request;
    // A negative height asks for the height of the characters rather than of the whole cell: an
    // ascent of 13 requests -13. Without a device context the metrics stay zero, and height 0
    // requests the default size.
    request.height = -metrics.ascent;
    request.weight = FW_BOLD;
    request.quality = CLEARTYPE_QUALITY;
    std::snprintf(request.face, sizeof request.face, "%s", "Ariel");
    FONT_HANDLE bold = Create_Font(request);
    if (!bold)
        return false;
    // The controls go on using the font after this function returns, so its deletion is tied to
    // the dialog's end instead of being done here.
    Delete_Font_With_Window(dialog, bold);
    return Enum_Child_Windows(dialog, Set_Child_Font, (LPARAM)bold);
}

void Center_Window(WINDOW_HANDLE window, WINDOW_HANDLE over) {
    RECT r, o;
    if (!Get_Window_Rect(window, &r) || !Get_Window_Rect(over, &o))
        return;
    RECT work = Get_Work_Area();
    // Works in screen coordinates. Over an owner from 100 to 900, a window 300 wide gets x = 100 +
    // (800 - 300) / 2 = 350. Over an owner from -200 to 200 it would get -150, which the checks
    // below move to the work area's left edge.
    int width = r.right - r.left, height = r.bottom - r.top;
    int x = o.left + ((o.right - o.left) - width) / 2;
    int y = o.top + ((o.bottom - o.top) - height) / 2;
    if (x < work.left)
        x = work.left;
    else if (x + width > work.right)
        x = work.right - width;
    if (y < work.top)
        y = work.top;
    else if (y + height > work.bottom)
        y = work.bottom - height;
    Move_Window(window, x, y, width, height, false);
}

void Dialog_Units_To_Centered_Pixels(int a, int b, int c, int d, POINT* out) {
    if (!out)
        return;
    long units = Get_Dialog_Base_Units();
    int h = (int)Low_Word((uintptr_t)units);
    int v = (int)High_Word((uintptr_t)units);
    out->x = c * v / 8 - a / 2;
    out->y = d * h / 4 - b / 2;
}

// Builds the new title from the caption the window has now, so a second call on the same window
// would append the year and team again. The title buffer has room for both texts, the year and the
// brackets.
void Set_Team_Window_Title(WINDOW_HANDLE window) {
    int team = Get_Viewed_Team();
    char caption[TEXT_BUFFER_SIZE];
    Get_Window_Text(window, caption, sizeof caption);
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(team, name);
    char title[TEXT_BUFFER_SIZE * 2 + 32];
    std::snprintf(title, sizeof title, "%s (%d %s)", caption, Get_Current_Year(), name);
    Set_Window_Text(window, title);
}

void Fill_Team_Selector(WINDOW_HANDLE dialog) {
    WINDOW_HANDLE control = Get_Dlg_Item(dialog, TEAM_SELECTOR_ID);
    if (!control)
        return;
    // Decided once, since each message below has to be the one for the control's own class.
    bool list = Is_List_Box(control);
    Send_Message(control, list ? LB_RESETCONTENT : CB_RESETCONTENT, 0, 0);
    int teams = Get_Number_Of_Teams();
    TEAM_SELECTOR_COUNT = teams;
    char name[TEXT_BUFFER_SIZE];
    for (int team = 0; team < teams; ++team) {
        Get_Team_Full_Name(team, name);
        LRESULT at = Send_Message(control, list ? LB_ADDSTRING : CB_ADDSTRING, 0, (LPARAM)name);
        // The index comes from the add message's answer. The item data is 1000 plus the team
        // number, so team 3 carries 1003, and a reader has to take the 1000 off again.
        Send_Message(control, list ? LB_SETITEMDATA : CB_SETITEMDATA, (WPARAM)at, 1000 + team);
    }
    if (teams > 0) {
        // The choice is made by position, which relies on the items standing in team order.
        // Position -1 clears the selection.
        int viewed = Get_Viewed_Team();
        // A viewed team beyond the league (the free agents) selects nothing.
        Send_Message(control, list ? LB_SETCURSEL : CB_SETCURSEL, (WPARAM)(viewed < teams ? viewed : -1), 0);
        Enable_Window(control, true);
    } else {
        Enable_Window(control, false);
    }
}

void Fill_Percent_Combo(WINDOW_HANDLE combo) {
    Send_Message(combo, CB_RESETCONTENT, 0, 0);
    char text[16];
    // Makes 21 items, where index i stands for (i - 10) * 10 percent: index 0 is "-100%", index 10
    // is "+0%" and index 20 is "+100%".
    for (int percent = -100; percent <= 100; percent += 10) {
        if (percent < 0)
            std::snprintf(text, sizeof text, "-%d%%", -percent);
        else
            std::snprintf(text, sizeof text, "+%d%%", percent);
        Send_Message(combo, CB_ADDSTRING, 0, (LPARAM)text);
    }
}

void Fill_Grade_Combo(WINDOW_HANDLE combo) {
    static const char* const GRADES[13] = {"F ", "F", "D-", "D ", "D+", "C-", "C ", "C+", "B-", "B ", "B+", "A-", "A "};
    Send_Message(combo, CB_RESETCONTENT, 0, 0);
    for (const char* grade : GRADES)
        Send_Message(combo, CB_ADDSTRING, 0, (LPARAM)grade);
}

void Fill_Stat_Period_Combo(WINDOW_HANDLE dialog) {
    WINDOW_HANDLE combo = Get_Dlg_Item(dialog, STAT_PERIOD_COMBO_ID);
    Send_Message(combo, CB_RESETCONTENT, 0, 0);
    // "Predicted" is the last text, so leaving it out outside commissioner mode does not shift the
    // numbers of the other three.
    int count = Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) ? 4 : 3;
    for (int i = 0; i < count; ++i)
        Send_Message(combo, CB_ADDSTRING, 0, (LPARAM)STAT_PERIOD_TEXTS[i]);
    int period = Get_User_Preference(PREFERENCE_STAT_PERIOD);
    // A stored 3 becomes invalid once commissioner mode is off. The 0 is saved as well as shown,
    // so that other readers of the preference, such as Set_View_Radio_Buttons, agree with the
    // combo box.
    if (period >= count || period < 0) {
        period = 0;
        Set_User_Preference(PREFERENCE_STAT_PERIOD, 0);
    }
    Send_Message(combo, CB_SETCURSEL, (WPARAM)period, 0);
}

// Checks the button whose place in VIEW_RADIO_IDS equals the stored period and unchecks the
// others. Period 3 has no button here, so it leaves all three unchecked. Buttons the dialog lacks
// are passed over.
void Set_View_Radio_Buttons(WINDOW_HANDLE dialog) {
    int period = Get_User_Preference(PREFERENCE_STAT_PERIOD);
    for (int i = 0; i < 3; ++i) {
        WINDOW_HANDLE button = Get_Dlg_Item(dialog, VIEW_RADIO_IDS[i]);
        if (button)
            Send_Message(button, BM_SETCHECK, i == period ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void Strip_List_Extensions(WINDOW_HANDLE list) { Strip_Extensions(list, false); }
void Strip_Combo_Extensions(WINDOW_HANDLE combo) { Strip_Extensions(combo, true); }

int Measure_Dialog_Scale(WINDOW_HANDLE dialog) {
    RECT r{};
    Get_Window_Rect(Get_Dlg_Item(dialog, SCALE_CONTROL_ID), &r);
    // The control's width in pixels against a design width of 512, in per mille: 512 pixels give
    // 1000 and 640 give 1250.
    DIALOG_SCALE = Round_Mul_Div(r.right - r.left, 1000, SCALE_DESIGN_WIDTH);
    return DIALOG_SCALE;
}

void Scale_Column_Widths(int* widths, int count) {
    // Widths shrink as the scale grows: 100 at a scale of 1250 becomes 80. While the scale is
    // still 0 each width becomes 0, which also keeps the division from having a zero divisor. A
    // null array is left alone.
    for (int i = 0; widths && i < count; ++i)
        widths[i] = DIALOG_SCALE ? Round_Mul_Div(widths[i], 1000, DIALOG_SCALE) : 0;
}

void Get_Size_Grip_Rect(WINDOW_HANDLE window, RECT* rect) {
    RECT client{};
    Get_Client_Rect(window, &client);
    *rect = RECT{client.right - Get_System_Metrics(SM_CXHSCROLL), client.bottom - Get_System_Metrics(SM_CYVSCROLL),
                 client.right, client.bottom};
}

int Hit_Size_Grip(WINDOW_HANDLE window, LPARAM screen_point) {
    // The 16-bit casts keep the sign: on a monitor left of or above the primary one screen
    // coordinates are negative, and a low word of 0xFFF6 has to read as -10, not 65526.
    POINT p{(int)(int16_t)Low_Word((uintptr_t)screen_point), (int)(int16_t)High_Word((uintptr_t)screen_point)};
    Screen_To_Client(window, &p);
    RECT grip;
    Get_Size_Grip_Rect(window, &grip);
    // The right and bottom edges lie outside the rectangle, as is usual for window rectangles.
    if (p.x < grip.left || p.x >= grip.right || p.y < grip.top || p.y >= grip.bottom)
        return 0;
    // A dialog procedure's return value only says that the message was handled, so the hit code
    // itself travels in DWLP_MSGRESULT. The caller has to return the 1 for it to count.
    Set_Window_Long(window, DWLP_MSGRESULT, HTBOTTOMRIGHT);
    return 1;
}

void Draw_Size_Grip(WINDOW_HANDLE window, DC_HANDLE dc) {
    if (!dc || Is_Iconic(window) || Is_Zoomed(window))
        return;
    RECT grip;
    Get_Size_Grip_Rect(window, &grip);
    // The grip's ridges: light and shadow lines across the lower right triangle.
    PEN_HANDLE light = Create_Pen(PS_SOLID, 1, RGB(255, 255, 255));
    PEN_HANDLE shadow = Create_Pen(PS_SOLID, 1, Get_System_Colour(COLOR_GRAYTEXT));
    // Saved so that Restore_DC puts the caller's pen back before the two pens are deleted; a pen
    // still selected into a device context must not be deleted.
    int save = Save_DC(dc);
    int size = grip.right - grip.left;
    // One ridge every 4 pixels, from the corner outwards. With a grip 17 wide the offsets are 3,
    // 7, 11 and 15, each a shadow diagonal with a light one a pixel further from the corner.
    for (int offset = 3; offset < size; offset += 4) {
        Select_Pen(dc, light);
        Move_To(dc, grip.right - offset - 1, grip.bottom, nullptr);
        Line_To(dc, grip.right, grip.bottom - offset - 1);
        Select_Pen(dc, shadow);
        Move_To(dc, grip.right - offset, grip.bottom, nullptr);
        Line_To(dc, grip.right, grip.bottom - offset);
    }
    Restore_DC(dc, save);
    Delete_Pen(light);
    Delete_Pen(shadow);
}

void Redraw_Window(WINDOW_HANDLE window) {
    // Invalidates without erasing the background, which avoids a flash, and Update_Window then has
    // the paint done at once instead of when the queue is empty.
    Invalidate_Rect(window, nullptr, false);
    Update_Window(window);
}

void Redraw_Child_Rect(WINDOW_HANDLE window, WINDOW_HANDLE child) {
    RECT r;
    if (!Get_Window_Rect(child, &r))
        return;
    // The child's rectangle is in screen coordinates, while the invalid area has to be given in
    // the parent's client coordinates, so both corners are converted.
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    Screen_To_Client(window, &a);
    Screen_To_Client(window, &b);
    RECT area{a.x, a.y, b.x, b.y};
    Invalidate_Rect(window, &area, false);
    Update_Window(window);
}

bool Register_Report_Window_Class() {
    // The two redraw styles have the whole window repainted when its width or height changes, not
    // just the newly uncovered strip.
    return Register_Window_Class(
        {"ReportWindow", CS_HREDRAW | CS_VREDRAW, Player_Card_Dialog, 0, Load_Cursor(IDC_ARROW)});
}
