// What the offense and defense depth-chart dialogs share as windows: the two lists with
// their buttons, the commands on them, leaving with the mismatch warning, the helmet and
// the layout that lets the lists take a larger window. Each dialog's file holds its
// template and procedure and hands its unit's parts to this.
#pragma once
#include "platform/window/window.h"

// A resizable depth chart's layout, kept for the run: each control's rectangle at the
// first opening and how it follows the window, and the window's last rectangle.
constexpr int DEPTH_LAYOUT_MAX = 40;
struct DEPTH_LAYOUT {
    int count;
    int ids[DEPTH_LAYOUT_MAX];
    int rules[DEPTH_LAYOUT_MAX];
    RECT rects[DEPTH_LAYOUT_MAX];
    RECT client;   // client rectangle at the capture
    RECT initial;  // window rectangle at the capture
    RECT saved;         // window rectangle when last left
    RECT saved_client;  // and its client rectangle
    int captured;
    int has_saved;
};
// How a control follows the window: moved right or down by the growth, or stretched.
constexpr int FOLLOW_RIGHT = 1;
constexpr int FOLLOW_DOWN = 2;
constexpr int GROW_WIDTH = 4;
constexpr int GROW_HEIGHT = 8;

struct DEPTH_RULE {
    int id;
    int rule;
};
// At opening: the first time the rectangles are captured, later the saved window
// rectangle is taken back and the controls placed for it.
void Open_Depth_Layout(WINDOW_HANDLE dialog, DEPTH_LAYOUT* layout, const DEPTH_RULE* rules, int count);
void Apply_Depth_Layout(WINDOW_HANDLE dialog, DEPTH_LAYOUT* layout);
void Remember_Depth_Layout(WINDOW_HANDLE dialog, DEPTH_LAYOUT* layout);
// WM_PAINT, WM_SIZING, WM_SIZE, WM_EXITSIZEMOVE, WM_DESTROY of a resizable depth chart;
// true when handled.
bool Handle_Depth_Layout_Message(WINDOW_HANDLE dialog, DEPTH_LAYOUT* layout, unsigned message, WPARAM wparam,
                                 LPARAM lparam);

// Makes the list rows as high as the lines of the row labels beside them.
void Match_Depth_Row_Heights(WINDOW_HANDLE dialog);
// Paints the viewed team's helmet over control 1379 (nothing when the picture is missing).
void Paint_Depth_Chart_Helmet(WINDOW_HANDLE dialog);
// The colour, measuring and owner-drawn team selector messages every depth chart answers;
// true with *result when it was one of them.
bool Handle_Depth_Chart_Look(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam, LRESULT* result);

// The unit a two-list dialog orders and its parts.
struct DEPTH_PAGE {
    int unit;                 // 0 offense, 1 defense
    int dialog_id;
    const char* title;
    DEPTH_LAYOUT* layout;
    const DEPTH_RULE* rules;
    int rule_count;
    int (*row_slot)(int team, int which, int row);
    void (*fill_list)(WINDOW_HANDLE dialog, int which);
    void (*fill_lists)(WINDOW_HANDLE dialog);
    void (*show_labels)(WINDOW_HANDLE dialog);
    void (*fill_combos)(WINDOW_HANDLE dialog);
    void (*show_info)(WINDOW_HANDLE dialog);
    // The warning text when a human-run team leaves with a misfit; null when none.
    const char* (*misfit_warning)(int team, char* buffer, int size);
    // The page's own commands (its drop-down lists); true when handled.
    bool (*command)(WINDOW_HANDLE dialog, int id, int code);
    int leave_ids[2];         // buttons that close and open another depth chart
    int leave_to[2];
};
LRESULT Depth_Page_Dialog(const DEPTH_PAGE* page, WINDOW_HANDLE dialog, unsigned message, WPARAM wparam,
                          LPARAM lparam);

// The two lists of a two-list page refilled, the selected row kept.
void Fill_Depth_Page_List(WINDOW_HANDLE dialog, int which, int unit);
// The list, Up/Down/Scouting, Swap, Release and Auto-Sort states of a two-list page; the
// information text once the season is over.
void Show_Depth_Page_Buttons(WINDOW_HANDLE dialog, int unit);
// Leaving: the warning for a human-run team with a misfit ("Tell me more" opens the
// dialog's help), then the dialog closes and, when next is not 0, opens dialog next.
void Leave_Depth_Chart(WINDOW_HANDLE dialog, int help_id, const char* warning, int next);
// Selected row of a list, -1 for none.
int Get_Depth_Selected_Row(WINDOW_HANDLE dialog, int list_id);
// The team selector's team (-1 when nothing is chosen).
int Get_Depth_Selector_Team(WINDOW_HANDLE dialog);
