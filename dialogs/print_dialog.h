// The Print dialog (155): a sorted list of player statistics written into the "Output"
// folder in one of four formats, then, when asked, printed and opened with the desktop.
// The main window opens it for command 40065, which no menu item or key sends.
#pragma once

constexpr int PRINT_DIALOG_ID = 155;
constexpr int PRINT_COMMAND = 40065;

constexpr int PRINT_TEAM_COMBO = 1132;
constexpr int PRINT_ROW_COMBO = 1223;
constexpr int PRINT_CATEGORY_COMBO = 1224;
constexpr int PRINT_SORT_COMBO = 1225;
constexpr int PRINT_FORMAT_COMBO = 1226;
constexpr int PRINT_NAME_EDIT = 1082;
constexpr int PRINT_PRINTER_BOX = 1022;
constexpr int PRINT_VIEW_BOX = 1023;
constexpr int PRINT_NAME_LIMIT = 200;   // characters of the file name typed

// What the dialog remembers for the rest of the run (all 0 at start): the season row,
// category, format and sort key of the last Print. The sort key always opens on its first
// entry all the same.
struct PRINT_CHOICES {
    int row;
    int category;
    int format;
    int sort;
};
PRINT_CHOICES Get_Print_Choices();
void Reset_Print_Choices();
