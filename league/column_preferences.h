// Which columns each kind of player list shows, kept in the league's preferences so a list
// reopens as the user left it, also after a saved league is loaded: the list kind being
// shown, the fifteen built-in column sets, and the stored choice with its repair.
#pragma once
#include "league/preferences.h"

// List kinds: 0 a club's statistics, 1 the free agents, 2 the college draft pool (the
// sortable list dialog), 3 Find Players.
constexpr int LIST_KIND_STATISTICS = 0;
constexpr int LIST_KIND_FREE_AGENTS = 1;
constexpr int LIST_KIND_DRAFT_POOL = 2;
constexpr int LIST_KIND_FIND_PLAYERS = 3;
constexpr int NUMBER_OF_LIST_KINDS = 4;
constexpr int NUMBER_OF_COLUMN_SETS = 15;
constexpr int MAX_LIST_COLUMNS = 18;

// Preference slots of list kind k: 240 + 20k the count, 241 + 20k the sort value,
// 242 + 20k .. 259 + 20k the column identifiers (-1 for an empty slot).
inline int List_Column_Count_Preference(int kind) { return PREFERENCE_LIST_COLUMNS + PREFERENCE_LIST_STRIDE * kind; }
inline int List_Sort_Preference(int kind) { return List_Column_Count_Preference(kind) + 1; }
inline int List_Column_Preference(int kind, int slot) { return List_Column_Count_Preference(kind) + 2 + slot; }

// The list kind being shown; a kind outside 0..3 reads as 0.
int Get_Sortable_List_Kind();
void Set_Sortable_List_Kind(int kind);

// Column id at a position of a set (0..14), -1 past the end of the set or outside.
int Get_Default_Listview_Column(int set, int position);
// The set a chooser preset button loads; 0 for a button not in the list.
int Get_Column_Preset_Set(int button_id);
// The preset buttons, set 0..14 (41013 twice: sets 0 and 3).
extern const int COLUMN_PRESET_BUTTONS[NUMBER_OF_COLUMN_SETS];

// Writes a set as the current kind's columns, sort value 0.
void Reset_Listview_Columns(int set);
// Every kind to its own default set (the loader's step for old files, new databases).
void Reset_All_Listview_Columns();
// Repairs the current kind's stored columns: out-of-table identifiers and repeats dropped,
// gaps closed, the count recounted; a zero count takes the kind's default. The stored
// sort value stays when it is 0 or names a remaining column; otherwise it becomes -1.
void Validate_Listview_Column_Preferences();
