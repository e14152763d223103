// The Print dialog: choose the players (a team, a conference or everyone), the season row,
// the category and its sort key and the format, name the file, and Print writes
// "Output\<name><extension>", says how that went, and hands the file to the printer and
// the viewer when their boxes are checked. The dialog stays open for the next list.
#include "dialogs/print_dialog.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "dialogs/message_dialog.h"
#include "draw/app_fonts.h"
#include "league/services.h"
#include "league/structure.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/shell_open.h"
#include "reports/player_stats_list.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/open_with_shell.h"

namespace {
// Runs the dialog that writes a list of player statistics to a file and can then print or show it.
// Opening it fills the combos from fixed name tables and the league's teams and conferences, and
// restores part of the choices kept from the last Print. The combo indexes are themselves the
// numbers handed to the report writer, except for the players, whose entries carry the writer's
// number as item data. Print gathers the choices, builds the path, writes the file and reports the
// result.
constexpr int HELP_BUTTON = 9;
// Using the number of IDCANCEL lets the Escape key and the window's close box act as the Done
// button.
constexpr int DONE_BUTTON = IDCANCEL;

// Outlives the dialog, so the next opening can start from it. It is set by Print alone, so leaving
// with Done forgets changes made since then. All zeros mean the first entry of each combo.
PRINT_CHOICES remembered{};

// The position in each of these tables is the value passed to the writer, and for the formats also
// to the extension lookup. Reordering the names without the writer's numbers would label one
// choice as another.
const char* const ROW_NAMES[] = {"This Season", "Last Season", "Career", "Predicted"};
const char* const CATEGORY_NAMES[] = {"Offense", "Defense", "Kicking"};
const char* const FORMAT_NAMES[] = {"Tab-delmited (.xls)", "Comma-delimited (.csv)", "Text (.txt)", "HTML (.htm)"};

const DIALOG_ITEM PRINT_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "&Players:", 7, 9, 50, 10, 0},
    {PRINT_TEAM_COMBO, CONTROL_COMBO_BOX, "", 60, 7, 150, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "&Statistics:", 7, 27, 50, 10, 0},
    {PRINT_ROW_COMBO, CONTROL_COMBO_BOX, "", 60, 25, 150, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "&Category:", 7, 45, 50, 10, 0},
    {PRINT_CATEGORY_COMBO, CONTROL_COMBO_BOX, "", 60, 43, 150, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "S&ort By:", 7, 63, 50, 10, 0},
    {PRINT_SORT_COMBO, CONTROL_COMBO_BOX, "", 60, 61, 150, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "&Format:", 7, 81, 50, 10, 0},
    {PRINT_FORMAT_COMBO, CONTROL_COMBO_BOX, "", 60, 79, 150, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "File &Name:", 7, 99, 50, 10, 0},
    {PRINT_NAME_EDIT, CONTROL_EDIT, "", 60, 97, 150, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Saved in the Output folder.", 60, 112, 150, 10, 0},
    {PRINT_PRINTER_BOX, CONTROL_CHECK_BOX, "Send file to &printer", 60, 127, 150, 11, WS_TABSTOP},
    {PRINT_VIEW_BOX, CONTROL_CHECK_BOX, "&View file now", 60, 140, 150, 11, WS_TABSTOP},
    {IDOK, CONTROL_DEFAULT_BUTTON, "&Print", 50, 160, 50, 14, WS_TABSTOP},
    {DONE_BUTTON, CONTROL_PUSH_BUTTON, "&Done", 105, 160, 50, 14, WS_TABSTOP},
    {HELP_BUTTON, CONTROL_PUSH_BUTTON, "&Help", 160, 160, 50, 14, WS_TABSTOP},
};

// Names go in by index and the combos have no sort style, so entry i stays value i, which Selected
// depends on.
void Fill_Combo(WINDOW_HANDLE dialog, int id, const char* const* names, int count, int selected) {
    Send_Dlg_Item_Message(dialog, id, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i)
        Send_Dlg_Item_Message(dialog, id, CB_ADDSTRING, 0, (LPARAM)names[i]);
    Send_Dlg_Item_Message(dialog, id, CB_SETCURSEL, (WPARAM)selected, 0);
}

int Selected(WINDOW_HANDLE dialog, int id) {
    int i = (int)Send_Dlg_Item_Message(dialog, id, CB_GETCURSEL, 0, 0);
    // With no selection the combo answers with a negative number; the first entry is used, so that
    // callers always get a usable index.
    return i < 0 ? 0 : i;
}

void Fill_Sort_Keys(WINDOW_HANDLE dialog) {
    // The key names depend on the category, so the category combo must be filled and selected
    // first. The sort key goes back to the first entry, because the same index names another
    // statistic in another category.
    int category = Selected(dialog, PRINT_CATEGORY_COMBO);
    Send_Dlg_Item_Message(dialog, PRINT_SORT_COMBO, CB_RESETCONTENT, 0, 0);
    for (int key = 0; key < STATS_SORT_KEYS; ++key)
        Send_Dlg_Item_Message(dialog, PRINT_SORT_COMBO, CB_ADDSTRING, 0,
                              (LPARAM)Get_Player_Stats_Sort_Name(category, key));
    Send_Dlg_Item_Message(dialog, PRINT_SORT_COMBO, CB_SETCURSEL, 0, 0);
}

// The teams (entry = team number), each conference with a populated division, "All
// Teams". Each entry carries the writer's selection number.
void Fill_Players_Combo(WINDOW_HANDLE dialog) {
    Fill_Team_Selector(dialog);
    int teams = Get_Number_Of_Teams();
    // Numbers run teams first, then conferences, then everyone. With 30 teams, team 4 carries 4,
    // conference 1 carries 31, and "All Teams" carries 30 + NUMBER_OF_CONFERENCES.
    for (int team = 0; team < teams; ++team)
        Send_Dlg_Item_Message(dialog, PRINT_TEAM_COMBO, CB_SETITEMDATA, (WPARAM)team, team);
    for (int conference = 0; conference < NUMBER_OF_CONFERENCES; ++conference) {
        // A skipped conference leaves a gap in the numbers but none in the entries. If conference
        // 0 of a 30-team league is empty, conference 1 sits at entry 30 but carries 31, which is
        // why the choice is read from item data and not from the index.
        if (Count_League_Divisions(conference) <= 0)
            continue;
        char name[CONFERENCE_NAME_SIZE + 1] = "";
        Get_League_Name(conference, name);
        LRESULT at = Send_Dlg_Item_Message(dialog, PRINT_TEAM_COMBO, CB_ADDSTRING, 0, (LPARAM)name);
        Send_Dlg_Item_Message(dialog, PRINT_TEAM_COMBO, CB_SETITEMDATA, (WPARAM)at, teams + conference);
    }
    LRESULT all = Send_Dlg_Item_Message(dialog, PRINT_TEAM_COMBO, CB_ADDSTRING, 0, (LPARAM) "All Teams");
    Send_Dlg_Item_Message(dialog, PRINT_TEAM_COMBO, CB_SETITEMDATA, (WPARAM)all, teams + NUMBER_OF_CONFERENCES);
}

// The writer's selection for the chosen entry; with nothing chosen, every team.
int Players_Selection(WINDOW_HANDLE dialog) {
    LRESULT i = Send_Dlg_Item_Message(dialog, PRINT_TEAM_COMBO, CB_GETCURSEL, 0, 0);
    if (i < 0)
        return Get_Number_Of_Teams() + NUMBER_OF_CONFERENCES;
    return (int)Send_Dlg_Item_Message(dialog, PRINT_TEAM_COMBO, CB_GETITEMDATA, (WPARAM)i, 0);
}

void Open_Dialog(WINDOW_HANDLE dialog) {
    Set_Dialog_Font(dialog);
    Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
    Fill_Players_Combo(dialog);
    // The count 4 is the length of ROW_NAMES and has to change with it.
    Fill_Combo(dialog, PRINT_ROW_COMBO, ROW_NAMES, 4, remembered.row);
    Fill_Combo(dialog, PRINT_CATEGORY_COMBO, CATEGORY_NAMES, STATS_LIST_TABLES, remembered.category);
    // Only row, category and format are restored; the sort key starts at the first one of the
    // restored category.
    Fill_Sort_Keys(dialog);
    Fill_Combo(dialog, PRINT_FORMAT_COMBO, FORMAT_NAMES, STATS_LIST_FORMATS, remembered.format);
    // Matches the buffer in Print, which has one more character for the end of the string, so a
    // typed name is never cut there.
    Send_Dlg_Item_Message(dialog, PRINT_NAME_EDIT, EM_LIMITTEXT, PRINT_NAME_LIMIT, 0);
    FONT_HANDLE font = Get_App_Font(MESSAGE_FONT);
    // Sending WM_SETFONT does not hand the font over to the buttons. The handle is kept with the
    // window so that WM_DESTROY can release it once they no longer need it.
    Set_Window_Long(dialog, DWLP_USER, (intptr_t)font);
    for (int id : {(int)IDOK, DONE_BUTTON, HELP_BUTTON})
        Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)font, 1);
}

bool Is_Checked(WINDOW_HANDLE dialog, int id) {
    return Send_Dlg_Item_Message(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Print(WINDOW_HANDLE dialog) {
    // Kept before the name is checked, so the choices are remembered even if the print is then
    // refused. The values are matched to the fields by position: row, category, format, sort.
    remembered = {Selected(dialog, PRINT_ROW_COMBO), Selected(dialog, PRINT_CATEGORY_COMBO),
                  Selected(dialog, PRINT_FORMAT_COMBO), Selected(dialog, PRINT_SORT_COMBO)};
    char name[PRINT_NAME_LIMIT + 1] = "";
    Get_Dlg_Item_Text(dialog, PRINT_NAME_EDIT, name, (int)sizeof name);
    if (!name[0]) {
        Message_Box("You need to enter a filename to output the stats. (You should omit the file extension).",
                    "No Filename", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Of the 16 extra characters "Output\" takes 7 and the end of the string 1, which leaves 8 for
    // the extension.
    char path[PRINT_NAME_LIMIT + 16];
    std::snprintf(path, sizeof path, "Output\\%s%s", name, Get_Player_Stats_Extension(remembered.format));
    // The 128 characters beyond the path hold the longest of the fixed texts below.
    char message[sizeof path + 128];
    // A name holding a separator would put the file outside the Output folder.
    if (std::strpbrk(name, "/\\")) {
        std::snprintf(message, sizeof message,
                      "Unable to write to file %s. It is possible that the drive is full, or the file is in use.", path);
        Message_Box(message, "Output Results", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The players are read from the combo here, as they are not among the remembered choices. Only
    // a result of 1 counts as success; any other value is reported as a failed write.
    int written = Write_Player_Stats_File(path, Players_Selection(dialog), remembered.row, remembered.category,
                                          remembered.sort, remembered.format);
    if (written == 1)
        std::snprintf(message, sizeof message, "Player statistics successfully written to %s", path);
    else
        std::snprintf(message, sizeof message,
                      "Unable to write to file %s. It is possible that the drive is full, or the file is in use.", path);
    Message_Box(message, "Output Results", MB_OK | (written == 1 ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
    // The desktop's own failures to print or open are not reported.
    if (Is_Checked(dialog, PRINT_PRINTER_BOX))
        Print_With_Desktop(path);
    if (Is_Checked(dialog, PRINT_VIEW_BOX))
        Open_With_Shell(dialog, path);
}
}  // namespace

// Hands out a copy, so a caller cannot alter the remembered choices through it.
PRINT_CHOICES Get_Print_Choices() { return remembered; }
void Reset_Print_Choices() { remembered = {}; }

const DIALOG_TEMPLATE PRINT_TEMPLATE = {PRINT_DIALOG_ID, "Print Player Statistics", 217, 181, nullptr, 0,
                                        WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, PRINT_ITEMS,
                                        (int)(sizeof PRINT_ITEMS / sizeof PRINT_ITEMS[0])};

LRESULT Print_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Open_Dialog(dialog);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case PRINT_CATEGORY_COMBO: Fill_Sort_Keys(dialog); return 1;
        // Print does not end the dialog, so the name and the boxes stay as they are for another
        // list.
        case IDOK: Print(dialog); return 1;
        case DONE_BUTTON: End_Dialog(dialog, 0); return 1;   // also Escape
        case HELP_BUTTON: Show_Help(PRINT_DIALOG_ID); return 1;
        }
        return 0;
    case WM_DESTROY:
        // Pairs with the Get_App_Font in Open_Dialog. Doing it at destruction covers every way the
        // window can close.
        Release_App_Font((FONT_HANDLE)Get_Window_Long(dialog, DWLP_USER));
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
