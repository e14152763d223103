// The column sets and the stored column choice of the player lists.
#include "league/column_preferences.h"

#include <cstdlib>

#include "league/preferences.h"

namespace {
// Stored unchecked by the setter; Get_Sortable_List_Kind turns an invalid kind into 0 on reading,
// so other code should go through it.
int list_kind = 0;

constexpr int END = -1;
// The first four rows must stay in list-kind order, because a kind's number is used as the number
// of its default set. The extra element leaves room for END in a full set of 18; elements behind
// END are zero.
const int COLUMN_SETS[NUMBER_OF_COLUMN_SETS][MAX_LIST_COLUMNS + 1] = {
    {0, 1, 2, 3, 4, 15, 11, 91, 96, END},             // statistics
    {0, 2, 3, 4, 15, 11, 91, 96, END},                // free agents
    {0, 2, 3, 4, 97, 12, 13, 15, 98, END},            // college players
    {0, 1, 2, 3, 4, 15, 11, 91, 96, END},             // Find Players
    {0, 1, 68, 19, 21, 20, 18, 22, 25, 26, END},      // quarterback statistics
    {0, 1, 2, 3, 4, 69, 70, 71, 72, 73, END},         // quarterback ratings
    {0, 1, 2, 26, 27, 28, 30, 31, 33, 100, END},      // skill position statistics
    {0, 1, 2, 3, 4, 74, 75, 76, 77, 78, 79, END},     // skill position ratings
    {0, 1, 2, 9, 10, 42, 43, 44, 80, 81, 82, END},    // offensive line
    {0, 1, 2, 34, 36, 37, 38, 40, 41, 94, 95, END},   // returns
    {0, 1, 2, 46, 47, 103, 49, 50, 51, 52, 53, END},  // defensive statistics
    {0, 1, 2, 3, 4, 74, 83, 84, 85, 86, 104, END},    // defensive ratings
    {0, 1, 2, 63, 101, 65, 64, 66, 67, 87, 88, END},  // kicking
    {0, 1, 2, 56, 58, 59, 60, 89, 90, END},           // punting
    {0, 1, 2, 15, 11, 5, 8, 91, 6, END},              // salary and contract
};
constexpr int COLUMN_IDS = 113;

// kind chooses the preference slots and set the columns, so any list can take any preset. Set 1
// stores eight columns. An invalid set stores a count of 0, which the next validation replaces
// with the kind's default.
void Write_Set(int kind, int set) {
    int count = 0;
    for (; count < MAX_LIST_COLUMNS; ++count) {
        int id = Get_Default_Listview_Column(set, count);
        if (id < 0)
            break;
        Set_User_Preference(List_Column_Preference(kind, count), id);
    }
    Set_User_Preference(List_Sort_Preference(kind), 0);
    Set_User_Preference(List_Column_Count_Preference(kind), count);
}
}  // namespace

const int COLUMN_PRESET_BUTTONS[NUMBER_OF_COLUMN_SETS] = {41013, 1393, 1396, 41013, 1388, 1389, 1390, 1391,
                                                          1392,  1345, 1394, 1395,  1344, 1397, 1346};

int Get_Sortable_List_Kind() {
    return list_kind >= 0 && list_kind < NUMBER_OF_LIST_KINDS ? list_kind : 0;
}
void Set_Sortable_List_Kind(int kind) { list_kind = kind; }

int Get_Default_Listview_Column(int set, int position) {
    if (set < 0 || set >= NUMBER_OF_COLUMN_SETS || position < 0 || position >= MAX_LIST_COLUMNS)
        return -1;
    // The whole way up to position is searched, because 0 behind END is also a valid column id:
    // position 9 of set 1 holds 0 but lies past the END at 8.
    for (int i = 0; i <= position; ++i)
        if (COLUMN_SETS[set][i] == END)
            return -1;
    return COLUMN_SETS[set][position];
}

// The first match wins, so button 41013 gives set 0, never 3.
int Get_Column_Preset_Set(int button_id) {
    for (int set = 0; set < NUMBER_OF_COLUMN_SETS; ++set)
        if (COLUMN_PRESET_BUTTONS[set] == button_id)
            return set;
    return 0;
}

void Reset_Listview_Columns(int set) { Write_Set(Get_Sortable_List_Kind(), set); }

void Reset_All_Listview_Columns() {
    for (int kind = 0; kind < NUMBER_OF_LIST_KINDS; ++kind)
        Write_Set(kind, kind);
}

void Validate_Listview_Column_Preferences() {
    int kind = Get_Sortable_List_Kind();
    if (Get_User_Preference(List_Column_Count_Preference(kind)) == 0) {
        Reset_Listview_Columns(kind);
        return;
    }
    int kept[MAX_LIST_COLUMNS];
    int count = 0;
    bool seen[COLUMN_IDS] = {};
    for (int slot = 0; slot < MAX_LIST_COLUMNS; ++slot) {
        int id = Get_User_Preference(List_Column_Preference(kind, slot));
        // The range test must come before seen[id], which it keeps within the array.
        if (id < 0 || id >= COLUMN_IDS || seen[id])
            continue;
        seen[id] = true;
        kept[count++] = id;
    }
    // Stored ids 5, -1, 5, 200, 7 with no other valid ones become 5, 7 and sixteen times -1, with
    // a count of 2.
    for (int slot = 0; slot < MAX_LIST_COLUMNS; ++slot)
        Set_User_Preference(List_Column_Preference(kind, slot), slot < count ? kept[slot] : -1);
    Set_User_Preference(List_Column_Count_Preference(kind), count);
    int sort = Get_User_Preference(List_Sort_Preference(kind));
    // A sort value is the column id plus one, with a sign, so that 0 can mean no sort column: -16
    // names column 15. Repeats were filtered through seen, which now tells whether that column
    // remained.
    int column = std::abs(sort) - 1;
    if (sort != 0 && !(column >= 0 && column < COLUMN_IDS && seen[column]))
        Set_User_Preference(List_Sort_Preference(kind), -1);
}
