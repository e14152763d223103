// The list control of a player list: its record, rows, columns and their widths, the
// selection, the sort and the right-click column menu.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "league/log.h"
#include "league/player.h"
#include "platform/window/cursor.h"
#include "platform/window/menu.h"
#include "shell/column_sets.h"
#include "shell/dialog_dispatch.h"
#include "shell/listview.h"

namespace {
// Looks in the list's own table first and falls back to the shared lookup when no entry there has
// the id. The entry comes back by value, so a caller can keep it after the table changes.
LISTVIEW_COLUMN_ENTRY Column_Entry_Of(const LISTVIEW* list, int id) {
    for (const LISTVIEW_COLUMN_ENTRY& entry : list->table)
        if (entry.id == id)
            return entry;
    return *Find_Listview_Column_Entry(id);
}

// Asks the live header rather than list->header, so it needs nothing but the control. A control
// without a header counts as having no columns.
int Column_Count(WINDOW_HANDLE control) {
    WINDOW_HANDLE header = reinterpret_cast<WINDOW_HANDLE>(Send_Message(control, LVM_GETHEADER, 0, 0));
    return header ? static_cast<int>(Send_Message(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

// Insert_Listview_Column stores the column id in the sub_item field, and this reads it back. The
// position is the column's index, which dragging a heading does not change. A failed query gives
// -1.
int Column_Id_At(WINDOW_HANDLE control, int position) {
    LIST_VIEW_COLUMN column{};
    column.mask = LVCF_SUBITEM;
    if (!Send_Message(control, LVM_GETCOLUMN, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&column)))
        return -1;
    return column.sub_item;
}

int Row_Count(WINDOW_HANDLE control) {
    return static_cast<int>(Send_Message(control, LVM_GETITEMCOUNT, 0, 0));
}

// The mask names the bits to change; bits outside it keep their value. Row -1 applies the change
// to all rows at once.
void Set_Row_State(WINDOW_HANDLE control, int row, unsigned state, unsigned mask) {
    LIST_VIEW_ITEM item{};
    item.state = state;
    item.state_mask = mask;
    Send_Message(control, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}
}  // namespace

// Writes column indexes in the order they appear on screen, left to right, and returns how many
// were written. When there are no columns or size is not positive, the result is 0 and order is
// left untouched.
int Get_Listview_Column_Order(WINDOW_HANDLE control, int* order, int size) {
    int count = std::min(Column_Count(control), size);
    if (count <= 0)
        return 0;
    // The message expects a buffer for the full column count, so the whole order is fetched here
    // and then cut to what the caller can hold.
    std::vector<int> all(static_cast<size_t>(Column_Count(control)));
    Send_Message(control, LVM_GETCOLUMNORDERARRAY, all.size(), reinterpret_cast<LPARAM>(all.data()));
    std::copy(all.begin(), all.begin() + count, order);
    return count;
}

void Init_Listview(LISTVIEW* list) {
    list->owner_data[0] = list->owner_data[1] = -1;
    // The fill runs before the copy so that entries beyond the default table hold all one bits,
    // not leftover data that could match a real column id.
    memset(list->table, 0xFF, sizeof list->table);
    std::copy(std::begin(LISTVIEW_COLUMN_TABLE), std::end(LISTVIEW_COLUMN_TABLE), list->table);
    list->header = reinterpret_cast<WINDOW_HANDLE>(Send_Message(list->control, LVM_GETHEADER, 0, 0));
    auto current = reinterpret_cast<WINDOW_PROC>(Get_Window_Long(list->control, GWLP_WNDPROC));
    // A control subclassed before keeps the procedure it had first.
    if (current != Listview_Subclass_Proc) {
        // Saved before the new procedure goes in, because Listview_Subclass_Proc forwards to it.
        list->previous_procedure = current;
        Set_Window_Long(list->control, GWLP_WNDPROC, reinterpret_cast<intptr_t>(Listview_Subclass_Proc));
    }
    // Listview_Subclass_Proc finds its list through this pointer, so the record must stay at the
    // same address while the control is in use.
    Set_Window_Long(list->control, GWLP_USERDATA, reinterpret_cast<intptr_t>(list));
    Send_Message(list->control, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP,
                 LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    Clear_Listview_Player_List(list);
}

// Marks all player slots as empty with -1; 0 would not do, since it is the key of team 0, slot 0.
void Clear_Listview_Player_List(LISTVIEW* list) {
    std::fill(std::begin(list->players), std::end(list->players), static_cast<int16_t>(-1));
    std::fill(std::begin(list->primary_values), std::end(list->primary_values), 0);
}

int Is_Player_In_Listview(int team, int slot, const LISTVIEW* list) {
    if (!Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot)))
        return 0;
    // A player's key is team * 100 + slot, so team 12, slot 7 is 1207, and / 100 and % 100 give
    // the two parts back. This holds while slot stays below 100. The search stops at the first -1,
    // so keys have to be packed from the start of the array.
    int key = team * 100 + slot;
    for (int i = 0; i < LISTVIEW_ROW_KEYS && list->players[i] != -1; ++i)
        if (list->players[i] == key)
            return 1;
    return 0;
}

// Replaces all rows with the keys in list->players, in array order; ordering them by the sort
// columns is left to Sort_Listview. Negative entries are skipped rather than ending the loop.
void Fill_Listview_Rows(LISTVIEW* list, WINDOW_HANDLE progress_bar) {
    WINDOW_HANDLE control = list->control;
    int total = 0;
    for (int i = 0; i < LISTVIEW_ROW_KEYS; ++i)
        if (list->players[i] >= 0)
            ++total;
    if (progress_bar) {
        Send_Message(progress_bar, PBM_SETRANGE32, 0, LISTVIEW_ROW_KEYS);
        Send_Message(progress_bar, PBM_SETPOS, 0, 0);
        Show_Window(progress_bar, SW_SHOW);
    }
    Compute_Listview_Sort_Keys(list);
    // The selection has to be read before the rows are deleted, because the selected key is stored
    // in the row itself.
    int remembered = std::max(0, Get_Listview_Selected_Player(control, nullptr, nullptr));
    list->filling = 1;
    // Redraw is off while rows are replaced, and must be turned on again below or the control
    // stops painting. An early return added in between would leave both it and the filling flag
    // stuck.
    Send_Message(control, WM_SETREDRAW, 0, 0);
    Send_Message(control, LVM_DELETEALLITEMS, 0, 0);
    int columns = Column_Count(control);
    std::vector<int> ids(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c)
        ids[static_cast<size_t>(c)] = Column_Id_At(control, c);
    // Gives about twenty progress updates: with 250 players the step is 12, and row 120 sets the
    // bar to 120/250 of its range. The lower limit of 1 keeps the modulo valid for fewer than 20
    // players.
    int step = std::max(1, total / 20);
    int rows = 0;
    int selected_row = -1;
    static char text[LISTVIEW_TEXT_SIZE];
    for (int i = 0; i < LISTVIEW_ROW_KEYS; ++i) {
        int key = list->players[i];
        if (key < 0)
            continue;
        Get_Player_Column_Value(text, columns > 0 ? ids[0] : COLUMN_NAME, key / 100, key % 100);
        LIST_VIEW_ITEM item{};
        item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
        item.item = rows;
        item.text = text;
        // The key travels with the row, which is how the selection, find and sort code identify a
        // player after rows have moved.
        item.param = key;
        item.state_mask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = key == remembered ? LVIS_SELECTED | LVIS_FOCUSED : 0;
        // Later calls use the returned index instead of rows, since a control with a sorting style
        // may place the item elsewhere.
        int row = static_cast<int>(Send_Message(control, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
        if (key == remembered)
            selected_row = row;
        for (int c = 1; c < columns; ++c) {
            Get_Player_Column_Value(text, ids[static_cast<size_t>(c)], key / 100, key % 100);
            LIST_VIEW_ITEM cell{};
            // Cells are addressed by column index, while the text comes from the column id stored
            // at that index.
            cell.sub_item = c;
            cell.text = text;
            Send_Message(control, LVM_SETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        }
        ++rows;
        // The bar counts the rows already listed, so the last one fills it.
        if (progress_bar && (rows % step == 0 || rows == total))
            Send_Message(progress_bar, PBM_SETPOS, static_cast<WPARAM>(rows * LISTVIEW_ROW_KEYS / total), 0);
    }
    if (selected_row >= 0)
        Send_Message(control, LVM_ENSUREVISIBLE, static_cast<WPARAM>(selected_row), 0);
    if (progress_bar && rows == 0)
        Show_Window(progress_bar, SW_HIDE);
    Send_Message(control, WM_SETREDRAW, 1, 0);
    list->filling = 0;
    Auto_Size_Listview_Columns(control);
}

// The id indexes custom_headings, so it must already be in range. A non-empty custom heading
// replaces the table's one, and text over 31 characters is cut. The width starts at 0, so the
// column stays invisible until Auto_Size_Listview_Columns runs.
void Insert_Listview_Column(LISTVIEW* list, int column_id, int position) {
    LISTVIEW_COLUMN_ENTRY entry = Column_Entry_Of(list, column_id);
    char heading[32];
    const char* custom = list->custom_headings[column_id];
    snprintf(heading, sizeof heading, "%s", custom[0] ? custom : entry.heading);
    LIST_VIEW_COLUMN column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.format = entry.format;
    column.width = 0;
    column.text = heading;
    column.sub_item = column_id;
    Send_Message(list->control, LVM_INSERTCOLUMN, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&column));
}

// Leaves the control without rows, so the caller has to fill it again. The final sizing therefore
// measures headings alone.
void Rebuild_Listview_Columns(LISTVIEW* list) {
    Log_Message("Rebuild_Listview_Columns(%s)", list->name);
    WINDOW_HANDLE control = list->control;
    Send_Message(control, LVM_DELETEALLITEMS, 0, 0);
    // Deleting from the last column down keeps the remaining indexes valid.
    for (int c = Column_Count(control) - 1; c >= 0; --c)
        Send_Message(control, LVM_DELETECOLUMN, static_cast<WPARAM>(c), 0);
    // A placeholder first column lets every real column keep its own alignment.
    Insert_Listview_Column(list, COLUMN_NAME, 0);
    int position = 1;
    for (int i = 0; i < list->column_count && i < LISTVIEW_MAX_COLUMNS; ++i) {
        int id = list->columns[i];
        // Invalid ids are skipped without advancing position, so the inserted columns stay
        // contiguous.
        if (id < 0 || id >= LISTVIEW_COLUMN_IDS)
            continue;
        Insert_Listview_Column(list, id, position++);
    }
    // Removing the placeholder moves the real columns down by one, so the first lands at 0. If no
    // id was valid, the control ends up with no columns.
    Send_Message(control, LVM_DELETECOLUMN, 0, 0);
    Auto_Size_Listview_Columns(control);
}

int Find_Listview_Column(int column_id, const LISTVIEW* list) {
    // Column_Id_At also uses -1 for failure, so searching for it could produce a false match.
    if (column_id == -1)
        return -1;
    int count = Column_Count(list->control);
    for (int c = 0; c < count; ++c)
        if (Column_Id_At(list->control, c) == column_id)
            return c;
    return -1;
}

// Measures the heading and all cells of the column, and adds 10 pixels to the widest. It sends two
// messages per row, so the cost grows with the list.
int Get_Listview_Column_Width(WINDOW_HANDLE control, int position) {
    char text[LISTVIEW_TEXT_SIZE];
    LIST_VIEW_COLUMN column{};
    column.mask = LVCF_TEXT;
    column.text = text;
    column.text_max = sizeof text;
    text[0] = '\0';
    Send_Message(control, LVM_GETCOLUMN, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&column));
    int widest = static_cast<int>(Send_Message(control, LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>(text)));
    int rows = Row_Count(control);
    for (int row = 0; row < rows; ++row) {
        LIST_VIEW_ITEM item{};
        item.sub_item = position;
        item.text = text;
        item.text_max = sizeof text;
        // Cleared before each query so that a cell which returns nothing is not measured with the
        // previous row's text.
        text[0] = '\0';
        Send_Message(control, LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        widest = std::max(widest, static_cast<int>(Send_Message(control, LVM_GETSTRINGWIDTH, 0,
                                                                 reinterpret_cast<LPARAM>(text))));
    }
    return widest + 10;
}

// Fits columns to their content, then shares any spare client width among them. Columns wider than
// the client area together are not shrunk.
void Auto_Size_Listview_Columns(WINDOW_HANDLE control) {
    int count = Column_Count(control);
    if (count <= 0)
        return;
    std::vector<int> widths(static_cast<size_t>(count));
    int sum = 0;
    for (int c = 0; c < count; ++c)
        sum += widths[static_cast<size_t>(c)] = Get_Listview_Column_Width(control, c);
    RECT client{};
    Get_Client_Rect(control, &client);
    int width = client.right - client.left;
    if (sum < width) {
        int extra = width - sum;
        // The remainder goes to the leftmost indexes one pixel each: 11 spare pixels over 3
        // columns add 4, 4 and 3, so the total matches the client width exactly.
        for (int c = 0; c < count; ++c)
            widths[static_cast<size_t>(c)] += extra / count + (c < extra % count ? 1 : 0);
    }
    for (int c = 0; c < count; ++c)
        Send_Message(control, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(c),
                     static_cast<LPARAM>(static_cast<uint16_t>(widths[static_cast<size_t>(c)])));
}

// Finds the row by its stored key, so it works in any sort order. If the player is not listed, the
// current selection and focus stay as they are.
void Select_Listview_Player(WINDOW_HANDLE control, int team, int slot) {
    LIST_VIEW_FIND find{};
    find.flags = LVFI_PARAM;
    find.param = team * 100 + slot;
    int row = static_cast<int>(Send_Message(control, LVM_FINDITEM, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
    if (row < 0)
        return;
    // Without this, a control that allows multiple selection would keep the earlier rows selected
    // too.
    Clear_Listview_Selection(control);
    Send_Message(control, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), 0);
    Set_Row_State(control, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Set_Focus(control);
}

// Returns the key of the first selected row, or -1 when nothing is selected or control is null.
// Either output pointer may be null; otherwise it receives the matching part of the key, or -1.
// Test for a negative result, because 0 is a real key.
int Get_Listview_Selected_Player(WINDOW_HANDLE control, int* team, int* slot) {
    int row = control ? static_cast<int>(Send_Message(control, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED))
                      : -1;
    int key = -1;
    if (row >= 0) {
        LIST_VIEW_ITEM item{};
        item.mask = LVIF_PARAM;
        item.item = row;
        Send_Message(control, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
        key = static_cast<int>(item.param);
    }
    if (team)
        *team = key < 0 ? -1 : key / 100;
    if (slot)
        *slot = key < 0 ? -1 : key % 100;
    return key;
}

void Clear_Listview_Selection(WINDOW_HANDLE control) {
    Set_Row_State(control, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

int Get_Listview_First_Visible_Row(WINDOW_HANDLE control) {
    int rows = Row_Count(control);
    for (int row = 0; row < rows; ++row) {
        // The zeroed left field doubles as input: LVIR_BOUNDS is 0, so the message returns the
        // rectangle of the whole row.
        RECT rect{};
        Send_Message(control, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
        if (rect.top > 10)
            return row;
    }
    // Row 0 is also the answer for an empty list or when no row passes the test.
    return 0;
}

// The sign of primary_sort holds the direction. With 5 active, choosing 5 again gives -5; choosing
// 8 then makes -5 the secondary sort and 8 the primary. Rows do not move until Sort_Listview is
// called.
void Set_Listview_Sort_Column(LISTVIEW* list, int value) {
    if (value == std::abs(list->primary_sort)) {
        list->primary_sort = -list->primary_sort;
        return;
    }
    list->secondary_sort = list->primary_sort;
    // The old keys must be copied before primary_sort changes and the keys are computed again, or
    // the secondary sort would lose its values.
    std::copy(std::begin(list->primary_values), std::end(list->primary_values), list->secondary_values);
    list->primary_sort = value;
    Compute_Listview_Sort_Keys(list);
}

// The control passes the comparison function the stored keys of two rows, plus the list pointer
// given here, through which it can reach the sort settings.
void Sort_Listview(LISTVIEW* list) {
    Send_Message(list->control, LVM_SORTITEMS, reinterpret_cast<WPARAM>(list),
                 reinterpret_cast<LPARAM>(&Compare_Listview_Rows));
}

int Show_Listview_Column_Menu(LISTVIEW* list) {
    MENU_HANDLE menu = Create_Popup_Menu();
    Append_Menu(menu, MF_STRING, 1000, "Choose Column Headings...");
    Append_Menu(menu, MF_STRING, 1001, "Auto-Size Column Headings");
    Append_Menu(menu, MF_STRING, 1002, "Default Column Headings");
    Append_Menu(menu, MF_SEPARATOR, 0, nullptr);
    Append_Menu(menu, MF_STRING, 1003, "Copy Players to Clipboard");
    POINT at = Get_Cursor_Pos();
    // With these flags the choice comes back as the return value and no command message goes to
    // the dialog. Dismissing the menu gives 0, which falls through to the default case and is
    // returned to the caller.
    int command = Track_Popup_Menu(menu, TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, list->dialog);
    Destroy_Menu(menu);
    switch (command) {
    case 1000:
        Do_Dialog(list->dialog, STAT_COLUMN_CHOOSER_DIALOG_ID, reinterpret_cast<LPARAM>(list));
        // Focus returns to the list only if closing the chooser left this thread without a focused
        // window.
        if (!Get_Focus())
            Set_Focus(list->control);
        break;
    case 1001: Auto_Size_Listview_Columns(list->control); break;
    case 1002: Restore_Default_Columns(list); break;
    case 1003: Copy_Listview_To_Clipboard(list); break;
    default: break;
    }
    return command;
}

// Focus loss is handled before the list check because it needs just the window, and it is not
// passed on. Other messages go to the saved procedure, or to the default one while no list is
// attached, as between the two Set_Window_Long calls in Init_Listview.
LRESULT Listview_Subclass_Proc(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    auto* list = reinterpret_cast<LISTVIEW*>(Get_Window_Long(window, GWLP_USERDATA));
    if (message == WM_KILLFOCUS) {
        // The selection stays; only the focus frame goes.
        Set_Row_State(window, -1, 0, LVIS_FOCUSED);
        return 0;
    }
    if (!list || !list->previous_procedure)
        return Def_Window_Proc(window, message, wparam, lparam);
    return Call_Window_Proc(list->previous_procedure, window, message, wparam, lparam);
}
