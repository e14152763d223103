// The common dialog look: the skin brushes and the colour-message handler every dialog
// procedure calls, owner-drawn team items, the growing-list layout and the release
// question. The pattern brush is made and kept, but dialogs are painted with the plain
// one only.
#include "shell/dialog_look.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "draw/image_cache.h"
#include "draw/skins.h"
#include "engine/team_table.h"
#include "league/log.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"

// Keeps the skin's brushes and answers the dialogs' colour, item-drawing and item-measuring
// messages. Handle_Dialog_Ctl_Color has no brush to give until Create_Dialog_Brushes has run, and
// dialogs show the system's colours until then. The growing-list layout works on a record of ints
// held by the caller: mode 7 clears it, the caller enters the count and ids, mode 1 notes the
// set-up rectangles, and later modes compute positions from those.
DIALOG_BRUSH DIALOG_BRUSHES[2] = {};

namespace {

// Clears the entry after deleting the brush, so that emptying it again does nothing and no deleted
// handle stays behind.
void Empty_Brush(DIALOG_BRUSH* entry) {
    if (entry->brush)
        Delete_Brush(entry->brush);
    *entry = DIALOG_BRUSH{};
}

bool Is_Class(WINDOW_HANDLE window, const char* name) {
    char class_name[64];
    Get_Class_Name(window, class_name, sizeof class_name);
    return strcasecmp(class_name, name) == 0;
}

// Paints one row in steps: background, text, then the helmet if the row names the user's team. The
// background comes first because a row without an item still has to be filled.
int Draw_Team_Item(const DRAW_ITEM_RECORD* item, bool combo) {
    if (!item || !item->dc)
        return 1;
    DC_HANDLE dc = item->dc;
    bool selected = item->state & ODS_SELECTED;
    COLORREF back = Get_System_Colour(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    COLORREF fore = Get_System_Colour(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    BRUSH_HANDLE brush = Create_Solid_Brush(back);
    Fill_Rect_With_Brush(dc, &item->rect, brush);
    Delete_Brush(brush);
    // Item number or item data -1 means there is no item to show, such as an empty list or a combo
    // box with nothing chosen, so the row stays blank.
    if (item->item_data == (uintptr_t)-1 || item->item == (unsigned)-1)
        return 1;
    // The leading blank sets the text off from the row's left edge. The item's text goes in from
    // text + 1, and the comparison with the user's team skips the blank in the same way.
    char text[256] = " ";
    unsigned get_text = combo ? CB_GETLBTEXT : LB_GETTEXT;
    unsigned get_length = combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    LRESULT length = Send_Message(item->control, get_length, item->item, 0);
    // The text has 255 bytes from text + 1 on, so up to 254 characters and the terminator fit. A
    // longer text or an error answer leaves just the blank.
    if (length >= 0 && length < (LRESULT)sizeof text - 1)
        Send_Message(item->control, get_text, item->item, (LPARAM)(text + 1));
    Set_Text_Colour(dc, fore);
    Set_Background_Colour(dc, back);
    // Centred in the row's height: the closed combo box's field is taller than a row of
    // its list, and text from the top sat on the field's top edge.
    SIZE extent{0, 0};
    int top = item->rect.top;
    if (Get_Text_Extent(dc, text, -1, &extent) && extent.cy < item->rect.bottom - item->rect.top)
        top += (item->rect.bottom - item->rect.top - extent.cy) / 2;
    Tabbed_Text_Out(dc, item->rect.left, top, text, -1, 0, nullptr, 0);

    char user_team[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(Get_User_Preference(PREFERENCE_USER_TEAM), user_team);
    if (std::strcmp(text + 1, user_team) != 0)
        return 1;
    // The user's own club: its helmet at the right end of the row, a square of the
    // row's height. The item's number is its team's number.
    int height = (int)Send_Message(item->control, combo ? CB_GETITEMHEIGHT : LB_GETITEMHEIGHT, 0, 0);
    char helmet[TEAM_HELMET_PATH_SIZE];
    Get_Team_Helmet_Image_Path(helmet, (int)item->item, 0);
    int helmet_top = item->rect.top + std::max(0, (item->rect.bottom - item->rect.top - height) / 2);
    Draw_Cached_Image(helmet, dc, item->rect.right - height - 2, helmet_top, height, height);
    return 1;
}

void Move_Keeping_Size(WINDOW_HANDLE window, int x, int y) {
    RECT r;
    Get_Window_Rect(window, &r);
    Move_Window(window, x, y, r.right - r.left, r.bottom - r.top, false);
}

int Item_Count(WINDOW_HANDLE list) {
    if (Is_Class(list, "SysListView32"))
        return (int)Send_Message(list, LVM_GETITEMCOUNT, 0, 0);
    if (Is_Class(list, "ComboBox"))
        return (int)Send_Message(list, CB_GETCOUNT, 0, 0);
    return (int)Send_Message(list, LB_GETCOUNT, 0, 0);
}

// Places the controls from the rectangles noted at set-up, never from where they are now, so
// repeated calls do not add up. With a set-up height of 300 and a height of 340 now, d is 40: the
// listed controls move down by 40 and the list grows by 40, its top staying put.
void Relayout(WINDOW_HANDLE dialog, const int* record) {
    RECT now;
    Get_Window_Rect(dialog, &now);
    int d = (now.bottom - now.top) - (record[LAYOUT_SETUP_WINDOW + 3] - record[LAYOUT_SETUP_WINDOW + 1]);
    // The record has room for 15 controls; a larger count would read past the rectangles into the
    // ids.
    int n = std::min(record[LAYOUT_COUNT], LAYOUT_MAX_CONTROLS);
    for (int i = 0; i < n; ++i) {
        const int* r = record + LAYOUT_RECTS + 4 * i;
        WINDOW_HANDLE control = Get_Dlg_Item(dialog, record[LAYOUT_IDS + i]);
        Move_Window(control, r[0], r[1] + d, r[2] - r[0], r[3] - r[1], false);
    }
    const int* l = record + LAYOUT_LIST_RECT;
    Move_Window(Get_Dlg_Item(dialog, record[LAYOUT_LIST_ID]), l[0], l[1], l[2] - l[0], l[3] - l[1] + d, false);
}
}  // namespace

void Delete_Dialog_Brushes() {
    Empty_Brush(&DIALOG_BRUSHES[0]);
    Empty_Brush(&DIALOG_BRUSHES[1]);
}

// The result depends on the plain brush alone. If the pattern image cannot be loaded, entry 1
// stays empty and the call still succeeds.
int Create_Dialog_Brushes() {
    // Made again on every skin change: the old brushes go first.
    Delete_Dialog_Brushes();
    DIALOG_BRUSHES[0].brush = Create_Solid_Brush(Get_Skin_Background_Colour());
    IMAGE_CACHE_ENTRY pattern{};
    DC_HANDLE dc = Get_Screen_DC();
    if (Load_File_Into_Bitmap_Cache(dc, LOGO_PATTERN_IMAGE, &pattern) && pattern.bitmap) {
        DIALOG_BRUSHES[1].brush = Create_Pattern_Brush(pattern.bitmap);
        DIALOG_BRUSHES[1].width = pattern.width;
        DIALOG_BRUSHES[1].height = pattern.height;
    }
    // The bitmap and the pixels serve only to make the brush and are released whether or not the
    // load succeeded; free accepts a null pointer.
    if (pattern.bitmap)
        Delete_Bitmap(pattern.bitmap);
    std::free(pattern.pixels);
    return DIALOG_BRUSHES[0].brush ? 1 : 0;
}

BRUSH_HANDLE Handle_Dialog_Ctl_Color(unsigned message, WINDOW_HANDLE dialog, WINDOW_HANDLE control, DC_HANDLE dc) {
    BRUSH_HANDLE solid = DIALOG_BRUSHES[0].brush;
    // Null tells the dialog procedure that there is no brush for this message, and the system's
    // colours apply.
    if (!solid)
        return nullptr;
    if (message == WM_CTLCOLORDLG || message == WM_CTLCOLORSCROLLBAR)
        return solid;
    if (message != WM_CTLCOLORSTATIC)
        return nullptr;
    // Read-only and disabled edit controls ask through WM_CTLCOLORSTATIC too, so they are sorted
    // out by class here to keep the system's look.
    if (Is_Class(control, "ComboBox") || Is_Class(control, "Edit"))
        return nullptr;
    int w = DIALOG_BRUSHES[0].width, h = DIALOG_BRUSHES[0].height;
    if (w > 0 && h > 0 && (Is_Class(control, "Static") || Is_Class(control, "msctls_trackbar32"))) {
        // Lines a pattern up across the controls; the plain brush has no pattern size.
        RECT c;
        POINT origin{0, 0};
        Get_Window_Rect(control, &c);
        Client_To_Screen(dialog, &origin);
        Set_Brush_Origin(dc, w - (c.left - origin.x) % w, h - (c.top - origin.y) % h);
    }
    // With a transparent background the text is drawn straight onto the brush's colour, without
    // boxes behind the letters.
    Set_Background_Mode(dc, TRANSPARENT);
    Set_Background_Colour(dc, Get_Skin_Background_Colour());
    return solid;
}

int Draw_Team_Combo_Item(const DRAW_ITEM_RECORD* item) { return Draw_Team_Item(item, true); }
int Draw_Team_List_Item(const DRAW_ITEM_RECORD* item) { return Draw_Team_Item(item, false); }

int Measure_List_Item(WINDOW_HANDLE dialog, MEASURE_ITEM_RECORD* measure) {
    if (!measure)
        return 1;
    DC_HANDLE dc = Get_DC(dialog);
    FONT_HANDLE font = (FONT_HANDLE)Send_Message(dialog, WM_GETFONT, 0, 0);
    // Selected before the metrics are read; otherwise they would describe the device context's
    // default font. Without a device context item_height keeps the value it came with.
    if (dc && font)
        Select_Font(dc, font);
    TEXT_METRICS metrics{};
    if (dc && Get_Text_Metrics(dc, &metrics))
        measure->item_height = (unsigned)(metrics.height + metrics.external_leading + 2);
    if (dc)
        Release_DC(dialog, dc);
    return 1;
}

bool Get_Dialog_Item_Rect(WINDOW_HANDLE dialog, int id, RECT* rect) {
    WINDOW_HANDLE control = Get_Dlg_Item(dialog, id);
    if (!control || !rect || !Get_Window_Rect(control, rect))
        return false;
    // Converted to client coordinates because Move_Window takes a child's position relative to its
    // parent, so the result can be passed on as it is.
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    Screen_To_Client(dialog, &a);
    Screen_To_Client(dialog, &b);
    *rect = RECT{a.x, a.y, b.x, b.y};
    return true;
}

int Anchor_Control_Rect(RECT* rect, const RECT* reference, int anchor, int flags) {
    if (!rect || !reference)
        return 0;
    int ref_width = reference->right - reference->left;
    int ref_height = reference->bottom - reference->top;
    // Without flag 1 the height is always restored; with it, only a height below the reference's
    // is. Flag 2 treats the width alike.
    bool restore_height = !(flags & 1) || (rect->bottom - rect->top) < ref_height;
    bool restore_width = !((flags & 2) && (rect->right - rect->left) >= ref_width);
    // Take a reference of 80 by 20 and a rectangle (10, 10, 110, 60) with flags 0. Anchor 4 keeps
    // the right and bottom edges and gives (30, 40, 110, 60); anchor 0 keeps the left and top
    // edges and gives (10, 10, 90, 30).
    if (restore_height) {
        if (anchor == 3 || anchor == 4 || anchor == 5)
            rect->top = rect->bottom - ref_height;
        else
            rect->bottom = rect->top + ref_height;
    }
    if (restore_width) {
        if (anchor == 1 || anchor == 4 || anchor == 7)
            rect->left = rect->right - ref_width;
        else
            rect->right = rect->left + ref_width;
    }
    return 1;
}

void Layout_Dialog_Controls(WINDOW_HANDLE dialog, int* record, int mode) {
    if (!record)
        return;
    RECT work = Get_Work_Area();
    RECT now;
    Get_Window_Rect(dialog, &now);
    switch (mode) {
    case 7: {
        // Wipes the whole record, so the count and ids have to be entered after this mode and
        // before mode 1.
        std::memset(record, 0, sizeof(int) * LAYOUT_RECORD_SIZE);
        RECT units{0, 0, 4, 8};
        Map_Dialog_Rect(dialog, &units);
        std::memcpy(record + LAYOUT_ROW_UNITS, &units, sizeof units);
        break;
    }
    case 1: {
        int n = std::min(record[LAYOUT_COUNT], LAYOUT_MAX_CONTROLS);
        for (int i = 0; i < n; ++i) {
            // Starts at zero, so a control the dialog does not have is recorded as an empty
            // rectangle.
            RECT r{};
            Get_Dialog_Item_Rect(dialog, record[LAYOUT_IDS + i], &r);
            std::memcpy(record + LAYOUT_RECTS + 4 * i, &r, sizeof r);
        }
        RECT list{};
        Get_Dialog_Item_Rect(dialog, record[LAYOUT_LIST_ID], &list);
        std::memcpy(record + LAYOUT_LIST_RECT, &list, sizeof list);
        // The window's rectangle belongs to the same moment as the control rectangles above;
        // Relayout measures growth against its height.
        std::memcpy(record + LAYOUT_SETUP_WINDOW, &now, sizeof now);
        Move_Keeping_Size(dialog, work.left, work.top);
        break;
    }
    case 6:
        std::memcpy(record + LAYOUT_REMEMBERED, &now, sizeof now);
        record[LAYOUT_HAS_REMEMBERED] = 1;
        break;
    case 2: {
        // A remembered rectangle wins. Otherwise a dialog lower than the main window takes the
        // main window's top and height, limited to the work area's height; a taller one stays as
        // it is.
        if (record[LAYOUT_HAS_REMEMBERED]) {
            const int* r = record + LAYOUT_REMEMBERED;
            Move_Window(dialog, r[0], r[1], r[2] - r[0], r[3] - r[1], false);
        } else {
            RECT main_rect;
            if (Get_Window_Rect(Get_Main_Window(), &main_rect) &&
                now.bottom - now.top < main_rect.bottom - main_rect.top) {
                int height = std::min(main_rect.bottom - main_rect.top, work.bottom - work.top);
                Move_Window(dialog, now.left, main_rect.top, now.right - now.left, height, false);
            }
        }
        Relayout(dialog, record);
        break;
    }
    case 3: {
        const int* l = record + LAYOUT_LIST_RECT;
        int row = record[LAYOUT_ROW_UNITS + 3];
        // Counts the rows that fit into the list as it was at set-up, at least one. The check on
        // row avoids dividing by zero when mode 7 has not run.
        int rows = row > 0 ? std::max(1, (l[3] - l[1]) / row) : 1;
        int items = Item_Count(Get_Dlg_Item(dialog, record[LAYOUT_LIST_ID]));
        if (items > rows) {
            // Adds one row's height for each item that does not fit. With rows of 16 pixels and a
            // list 200 high, 12 rows fit; 20 items then ask for 8 * 16 = 128 pixels more.
            int height = std::min(now.bottom - now.top + (items - rows) * row, work.bottom - work.top);
            // If the window would pass the work area's bottom it is cut to end there, but not
            // below its set-up height, which would make the list smaller than designed.
            if (now.top + height > work.bottom) {
                int setup_height = record[LAYOUT_SETUP_WINDOW + 3] - record[LAYOUT_SETUP_WINDOW + 1];
                height = std::max(setup_height, work.bottom - now.top);
            }
            Move_Window(dialog, now.left, now.top, now.right - now.left, height, true);
        }
        Relayout(dialog, record);
        Redraw_Whole_Window(dialog);
        break;
    }
    case 4:
    case 5:
        Relayout(dialog, record);
        // Both modes move the controls without painting; mode 5 then repaints the whole window,
        // while mode 4 leaves that to the caller.
        if (mode == 5)
            Redraw_Whole_Window(dialog);
        break;
    }
}

// Returns 1 only after the player has really been released, so a caller can use the result to
// decide whether its lists need refreshing. A refusal is written to the log without a message to
// the user.
int Confirm_Release_Player(int team, int slot) {
    // Only the user's own clubs release players; the commissioner may release anyone's.
    if (!Is_Human_Team(team) && Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) == 0) {
        Log_Message("Release refused: team %d is not run by the user", team);
        return 0;
    }
    char name[TEXT_BUFFER_SIZE] = "";
    Get_Player_Full_Name((TNUM)team, (INDEX)slot, name);
    char question[TEXT_BUFFER_SIZE + 64];
    std::snprintf(question, sizeof question, "Are you sure you want to release %s?", name);
    // Any answer but Yes, a failed message box included, leaves the player where he is.
    if (Message_Box(question, "Release Player?", MB_YESNO | MB_ICONINFORMATION | MB_TASKMODAL | MB_TOPMOST) != IDYES)
        return 0;
    Release_Player_To_Free_Agents(team, slot);
    return 1;
}
