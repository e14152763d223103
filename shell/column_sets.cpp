// The columns of a list from and to the league's preferences.
#include "shell/column_sets.h"

#include <algorithm>

#include "league/preferences.h"
#include "platform/window/dialog.h"
#include "shell/app_cursors.h"

// Moves a list's columns between the built-in sets, the LISTVIEW's own array and the preferences
// of the current list kind. Saving reads the order from the live control, while loading and
// choosing a set fill only the array; the control shows the change once it is rebuilt and its rows
// refilled, as Apply_Column_Preset does.
void Set_Listview_Column_Set(LISTVIEW* list, int set) {
    int count = 0;
    for (; count < LISTVIEW_MAX_COLUMNS; ++count) {
        int id = Get_Default_Listview_Column(set, count);
        if (id < 0)
            break;
        list->columns[count] = id;
    }
    list->column_count = count;
}

void Save_Listview_Columns(LISTVIEW* list) {
    int kind = Get_Sortable_List_Kind();
    int order[LISTVIEW_COLUMN_IDS];
    int count = std::min(Get_Listview_Column_Order(list->control, order, LISTVIEW_COLUMN_IDS), MAX_LIST_COLUMNS);
    Set_User_Preference(List_Column_Count_Preference(kind), count);
    Set_User_Preference(List_Sort_Preference(kind), list->primary_sort);
    // Writes every slot, with -1 past the count, so a shorter choice leaves no ids behind from a
    // longer one.
    for (int slot = 0; slot < MAX_LIST_COLUMNS; ++slot) {
        int id = -1;
        if (slot < count) {
            LIST_VIEW_COLUMN column{};
            column.mask = LVCF_SUBITEM;
            Send_Message(list->control, LVM_GETCOLUMN, static_cast<WPARAM>(order[slot]),
                         reinterpret_cast<LPARAM>(&column));
            // The control's order lists column indexes; the column's sub-item carries the id that
            // is stored.
            id = column.sub_item;
        }
        Set_User_Preference(List_Column_Preference(kind, slot), id);
    }
}

void Load_Listview_Columns(LISTVIEW* list) {
    std::fill(std::begin(list->columns), std::end(list->columns), -1);
    Validate_Listview_Column_Preferences();
    int kind = Get_Sortable_List_Kind();
    list->primary_sort = Get_User_Preference(List_Sort_Preference(kind));
    int stored = std::clamp(Get_User_Preference(List_Column_Count_Preference(kind)), 0, MAX_LIST_COLUMNS);
    int count = 0;
    for (int slot = 0; slot < stored; ++slot) {
        int id = Get_User_Preference(List_Column_Preference(kind, slot));
        // Empty slots are closed up: 7, -1, 9 loads as 7, 9 with a count of 2.
        if (id != -1)
            list->columns[count++] = id;
    }
    list->column_count = count;
}

void Apply_Column_Preset(LISTVIEW* list, int set) {
    Set_Mouse_Cursor(4);
    Set_Listview_Column_Set(list, set);
    Rebuild_Listview_Columns(list);
    Fill_Listview_Rows(list, Get_Dlg_Item(list->dialog, LIST_PROGRESS_BAR_ID));
    Set_Mouse_Cursor(0);
}

// The list kind doubles as the number of its default set.
void Restore_Default_Columns(LISTVIEW* list) { Apply_Column_Preset(list, Get_Sortable_List_Kind()); }
