// The sortable player lists: one LISTVIEW record per list (which players it shows, their
// sort values, its columns and its control), the fixed table of the 113 columns a list
// may show, the text and sort value of any column for any player, and the operations on
// the list control (fill, columns, sizing, selection, sorting, the column menu).
#pragma once
#include <cstdint>
#include <string>

#include "platform/window/window.h"

constexpr int LISTVIEW_COLUMN_IDS = 113;    // column identifiers 0..112
constexpr int LISTVIEW_MAX_COLUMNS = 18;    // columns a list shows at most
constexpr int LISTVIEW_ROW_KEYS = 4100;     // team x 100 + slot for teams 0..40
constexpr int LISTVIEW_TEXT_SIZE = 2048;

// Column identifiers the code names.
constexpr int COLUMN_NAME = 0;
constexpr int COLUMN_TEAM = 1;
constexpr int COLUMN_POSITION = 2;
constexpr int COLUMN_OVERALL = 3;
constexpr int COLUMN_PEAK = 4;
constexpr int COLUMN_SALARY = 5;
constexpr int COLUMN_CAP_IMPACT = 11;
constexpr int COLUMN_STAT_LINE = 96;

struct LISTVIEW_COLUMN_ENTRY {
    int32_t id;
    const char* heading;
    const char* name;      // ends with a blank when it starts a group in the chooser
    int32_t refresh;       // 1: recomputed when the statistics season changes
    int32_t format;        // LVCFMT_LEFT or LVCFMT_CENTER
    int32_t code;          // statistic, vital statistic or rating the column reads
};
// The 113 columns in chooser order.
extern const LISTVIEW_COLUMN_ENTRY LISTVIEW_COLUMN_TABLE[LISTVIEW_COLUMN_IDS];
// The table entry of a column identifier; null outside 0..112.
const LISTVIEW_COLUMN_ENTRY* Find_Listview_Column_Entry(int id);

struct LISTVIEW {
    char name[256];
    int primary_values[LISTVIEW_ROW_KEYS];
    int secondary_values[LISTVIEW_ROW_KEYS];
    int16_t players[LISTVIEW_ROW_KEYS];   // row keys packed from the start, -1 after the last
    WINDOW_HANDLE dialog;
    WINDOW_HANDLE control;
    WINDOW_HANDLE header;
    WINDOW_PROC previous_procedure;
    int filling;
    int owner_data[2];
    int primary_sort;                     // id + 1 of the sort column, negative reversed, 0 none
    int secondary_sort;
    int column_count;
    int columns[LISTVIEW_COLUMN_IDS];     // the first LISTVIEW_MAX_COLUMNS used
    LISTVIEW_COLUMN_ENTRY table[LISTVIEW_COLUMN_IDS];
    char custom_headings[LISTVIEW_COLUMN_IDS][32];  // by identifier; empty: the table's heading
};

// Cell text and sort value.
// text (LISTVIEW_TEXT_SIZE bytes or null) receives the cell's text; returns its sort value.
int Get_Player_Column_Value(char* text, int column_id, int team, int slot);
void Compute_Listview_Sort_Keys(LISTVIEW* list);
int Compare_Listview_Rows(LPARAM key1, LPARAM key2, LPARAM list);
int Compare_Listview_Keys(int which, int key1, int key2, const LISTVIEW* list);
// $12.34M -> $12340000, $999K -> $999000, $1.5B -> $1500000000 (in place; text has room).
void Expand_Money_Abbreviation(char* text);
// The text the clipboard gets: headings and rows in display order, tabs, CR LF.
std::string Get_Listview_Clipboard_Text(const LISTVIEW* list);
void Copy_Listview_To_Clipboard(LISTVIEW* list);
void Refresh_Listview_Stat_Columns(LISTVIEW* list);

// The record and its control.
void Init_Listview(LISTVIEW* list);
void Clear_Listview_Player_List(LISTVIEW* list);
int Is_Player_In_Listview(int team, int slot, const LISTVIEW* list);
void Fill_Listview_Rows(LISTVIEW* list, WINDOW_HANDLE progress_bar);
void Rebuild_Listview_Columns(LISTVIEW* list);
void Insert_Listview_Column(LISTVIEW* list, int column_id, int position);
int Find_Listview_Column(int column_id, const LISTVIEW* list);
int Get_Listview_Column_Width(WINDOW_HANDLE control, int position);
void Auto_Size_Listview_Columns(WINDOW_HANDLE control);
void Select_Listview_Player(WINDOW_HANDLE control, int team, int slot);
// The selected row's key (team x 100 + slot); -1 (and -1 in both outputs) without one.
int Get_Listview_Selected_Player(WINDOW_HANDLE control, int* team, int* slot);
void Clear_Listview_Selection(WINDOW_HANDLE control);
int Get_Listview_First_Visible_Row(WINDOW_HANDLE control);
void Set_Listview_Sort_Column(LISTVIEW* list, int value);
void Sort_Listview(LISTVIEW* list);
// The right-click menu over the list: runs the chosen command and returns it (0 for none).
int Show_Listview_Column_Menu(LISTVIEW* list);
LRESULT Listview_Subclass_Proc(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam);
// The display order of the control's columns: positions, left to right.
int Get_Listview_Column_Order(WINDOW_HANDLE control, int* order, int size);
