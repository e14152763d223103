// The Stat Column Chooser: one line per column (Name excepted) in the table's order, with
// empty lines between groups, and the preset buttons of the built-in sets.
#include "dialogs/stat_column_chooser.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "dialogs/message_dialog.h"
#include "draw/app_fonts.h"
#include "league/column_preferences.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "shell/app_cursors.h"
#include "shell/column_sets.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
// Edits the columns of the LISTVIEW passed in the WM_INITDIALOG lparam, whose pointer stays in
// DWLP_USER for later messages. Fill_Lines writes the list box from LISTVIEW_COLUMN_TABLE and
// keeps each column id as item data, by which the other functions match lines with columns. A
// click carries the ticks to the list through Apply_Column_Chooser_Selection; a preset goes the
// other way, changing the list first and then re-reading the ticks with Mark_Shown_Columns. Cancel
// undoes nothing, since those changes are already made.
constexpr int DONE = 1;
constexpr int CANCEL = 2;

// Indexed by column set. Sets 0 and 3 share a caption, and CHOOSER_ITEMS has no button for set 3.
// The doubled && draws one ampersand, as a single & would underline the next letter.
const char* const PRESET_CAPTIONS[NUMBER_OF_COLUMN_SETS] = {
    "Default Stats",        "Free Agents",       "College Players",   "Default Stats",
    "Quarterback Stats",    "Quarterback Ratings", "Skill Positions Stats", "Skill Position Ratings",
    "Offensive Line",       "Kick && Punt Returns", "Defensive Stats", "Defensive Ratings",
    "Kicking",              "Punting",           "Salary && Contract"};

#define PRESET(id, set, y) {id, CONTROL_PUSH_BUTTON, PRESET_CAPTIONS[set], 212, y, 108, 13, 0}
// The list box must stay first: WM_INITDIALOG starts at item 1 when it hands out MESSAGE_FONT.
// LBS_MULTIPLESEL lets a click toggle one line and leave the rest, and LBS_NOTIFY is what makes
// the box send LBN_SELCHANGE.
const DIALOG_ITEM CHOOSER_ITEMS[] = {
    {CHOOSER_LIST_ID, CONTROL_LIST_BOX, "", 8, 8, 196, 200,
     LBS_NOTIFY | LBS_MULTIPLESEL | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL},
    PRESET(41013, 0, 8),
    PRESET(1393, 1, 23),
    PRESET(1396, 2, 38),
    PRESET(1388, 4, 53),
    PRESET(1389, 5, 68),
    PRESET(1390, 6, 83),
    PRESET(1391, 7, 98),
    PRESET(1392, 8, 113),
    PRESET(1345, 9, 128),
    PRESET(1394, 10, 143),
    PRESET(1395, 11, 158),
    PRESET(1344, 12, 173),
    PRESET(1397, 13, 188),
    PRESET(1346, 14, 203),
    {CHOOSER_CLEAR_ID, CONTROL_PUSH_BUTTON, "Clear All Selected Stats", 8, 212, 196, 13, 0},
    {LIST_PROGRESS_BAR_ID, CONTROL_PROGRESS_BAR, "", 8, 230, 196, 8, CONTROL_HIDDEN},
    {DONE, CONTROL_DEFAULT_BUTTON, "Done", 212, 225, 50, 14, 0},
    {CANCEL, CONTROL_PUSH_BUTTON, "Cancel", 270, 225, 50, 14, 0},
    {CHOOSER_HELP_ID, CONTROL_PUSH_BUTTON, "Help", 212, 242, 50, 14, 0},
};
#undef PRESET
constexpr int CHOOSER_ITEM_COUNT = static_cast<int>(sizeof CHOOSER_ITEMS / sizeof CHOOSER_ITEMS[0]);

LISTVIEW* List_Of(WINDOW_HANDLE dialog) { return reinterpret_cast<LISTVIEW*>(Get_Window_Long(dialog, DWLP_USER)); }

LRESULT Lines(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam = 0, LPARAM lparam = 0) {
    return Send_Dlg_Item_Message(dialog, CHOOSER_LIST_ID, message, wparam, lparam);
}

int Line_Count(WINDOW_HANDLE dialog) { return static_cast<int>(Lines(dialog, LB_GETCOUNT)); }
// Above 0 for a column, -1 for a group's empty line. LB_ERR is also -1, so a line number out of
// range reads as an empty line.
int Line_Id(WINDOW_HANDLE dialog, int line) { return static_cast<int>(Lines(dialog, LB_GETITEMDATA, line)); }

// The ticks follow the columns the list shows now.
void Mark_Shown_Columns(WINDOW_HANDLE dialog, LISTVIEW* list) {
    int lines = Line_Count(dialog);
    for (int line = 0; line < lines; ++line) {
        int id = Line_Id(dialog, line);
        bool shown = id > 0 && Find_Listview_Column(id, list) >= 0;
        Lines(dialog, LB_SETSEL, shown ? 1 : 0, line);
    }
}

void Fill_Lines(WINDOW_HANDLE dialog) {
    char line[96];
    for (int row = 1; row < LISTVIEW_COLUMN_IDS; ++row) {
        const LISTVIEW_COLUMN_ENTRY& entry = LISTVIEW_COLUMN_TABLE[row];
        size_t length = strlen(entry.name);
        // A trailing space in the table's name marks the first column of a group and puts an empty
        // line before it. The length test keeps an empty name from reading entry.name[-1].
        if (length && entry.name[length - 1] == ' ') {
            int at = static_cast<int>(Lines(dialog, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("")));
            Lines(dialog, LB_SETITEMDATA, at, -1);
        }
        std::snprintf(line, sizeof line, "%s\t%s", entry.heading, entry.name);
        int at = static_cast<int>(Lines(dialog, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line)));
        Lines(dialog, LB_SETITEMDATA, at, entry.id);
    }
}
}  // namespace

const DIALOG_TEMPLATE STAT_COLUMN_CHOOSER_TEMPLATE = {
    STAT_COLUMN_CHOOSER_DIALOG_ID, "Stat Column Chooser", 328, 262, nullptr, 0,
    WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, CHOOSER_ITEMS, CHOOSER_ITEM_COUNT};

void Apply_Column_Chooser_Selection(WINDOW_HANDLE dialog, LISTVIEW* list) {
    Set_Mouse_Cursor(4);
    Enable_Window(Get_Dlg_Item(dialog, DONE), false);
    Show_Window(list->control, SW_HIDE);
    bool add = false;
    int lines = Line_Count(dialog);
    for (int line = 0; line < lines; ++line) {
        int id = Line_Id(dialog, line);
        if (id <= 0)
            continue;
        bool chosen = Lines(dialog, LB_GETSEL, line) > 0;
        // Looked up anew for each line, because a deletion moves the later columns one place left.
        int position = Find_Listview_Column(id, list);
        if (!chosen && position >= 0)
            Send_Message(list->control, LVM_DELETECOLUMN, static_cast<WPARAM>(position), 0);
        else if (chosen && position < 0)
            add = true;
    }
    // Removals alone keep the rows as they are; only a new column has them refilled.
    if (add) {
        WINDOW_HANDLE header = reinterpret_cast<WINDOW_HANDLE>(Send_Message(list->control, LVM_GETHEADER, 0, 0));
        for (int line = 0; line < lines; ++line) {
            int id = Line_Id(dialog, line);
            if (id <= 0 || Lines(dialog, LB_GETSEL, line) <= 0 || Find_Listview_Column(id, list) >= 0)
                continue;
            // The current count is the index just past the last column; read before each
            // insertion, it keeps the new columns in table order.
            int count = static_cast<int>(Send_Message(header, HDM_GETITEMCOUNT, 0, 0));
            Insert_Listview_Column(list, id, count);
        }
        // The old rows were filled without the new columns, so they are dropped and built again
        // before sizing and sorting.
        Send_Message(list->control, LVM_DELETEALLITEMS, 0, 0);
        Fill_Listview_Rows(list, Get_Dlg_Item(dialog, LIST_PROGRESS_BAR_ID));
        Auto_Size_Listview_Columns(list->control);
        Sort_Listview(list);
    }
    Show_Window(list->control, SW_SHOW);
    Enable_Window(Get_Dlg_Item(dialog, DONE), true);
    Set_Mouse_Cursor(0);
}

LRESULT Stat_Column_Chooser_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        auto* list = reinterpret_cast<LISTVIEW*>(lparam);
        Set_Window_Long(dialog, DWLP_USER, lparam);
        Set_Dialog_Font(dialog);
        Fill_Lines(dialog);
        if (list) {
            Mark_Shown_Columns(dialog, list);
            Auto_Size_Listview_Columns(list->control);
        }
        Lines(dialog, LB_SETTOPINDEX, 0);
        int stop = 52;  // room for the widest heading in the bold dialog face
        Lines(dialog, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
        Center_Window(dialog, Get_Parent(dialog));
        FONT_HANDLE font = Get_App_Font(MESSAGE_FONT);
        for (int i = 1; i < CHOOSER_ITEM_COUNT; ++i)
            if (CHOOSER_ITEMS[i].type != CONTROL_PROGRESS_BAR)
                Send_Dlg_Item_Message(dialog, CHOOSER_ITEMS[i].id, WM_SETFONT, (WPARAM)font, 1);
        Release_App_Font(font);
        return 1;
    }
    case WM_COMMAND: {
        LISTVIEW* list = List_Of(dialog);
        int id = Low_Word(wparam);
        if (!list)
            return 0;
        if (id == CHOOSER_LIST_ID) {
            if (High_Word(wparam) != LBN_SELCHANGE)
                return 0;
            // A group's empty line never stays ticked.
            int lines = Line_Count(dialog);
            for (int line = 0; line < lines; ++line)
                if (Line_Id(dialog, line) < 0 && Lines(dialog, LB_GETSEL, line) > 0)
                    Lines(dialog, LB_SETSEL, 0, line);
            Apply_Column_Chooser_Selection(dialog, list);
            return 1;
        }
        switch (id) {
        case DONE:
            // Picks up ticks changed without a selection notice, such as those removed by the
            // Clear button. With ticks and columns already equal it adds and removes nothing.
            Apply_Column_Chooser_Selection(dialog, list);
            End_Dialog(dialog, 1);
            return 1;
        case CANCEL:
            End_Dialog(dialog, 0);
            return 1;
        case CHOOSER_HELP_ID:
            Show_Help(STAT_COLUMN_CHOOSER_DIALOG_ID);
            return 1;
        case CHOOSER_CLEAR_ID:
            // Line -1 means all lines. The list's columns stay until Done or the next click
            // applies the ticks.
            Lines(dialog, LB_SETSEL, 0, -1);
            return 1;
        }
        for (int set = 0; set < NUMBER_OF_COLUMN_SETS; ++set) {
            if (COLUMN_PRESET_BUTTONS[set] != id)
                continue;
            Apply_Column_Preset(list, Get_Column_Preset_Set(id));
            Mark_Shown_Columns(dialog, list);
            Auto_Size_Listview_Columns(list->control);
            return 1;
        }
        return 0;
    }
    case WM_DESTROY:
        // The whole list is repainted on closing, so its control must still exist here.
        if (LISTVIEW* list = List_Of(dialog)) {
            Invalidate_Rect(list->control, nullptr, true);
            Update_Window(list->control);
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
