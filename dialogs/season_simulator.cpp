// The Simulation Tool dialog (104): the number of seasons to simulate, the two reports of
// the results so far, and the reset of those results. Simulate ends the dialog with the
// count (1..1000), Done with -1.
#include <cstdio>

#include "import/season_simulator.h"
#include "league/services.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/open_with_shell.h"

namespace {
// Asks how many seasons to simulate and hands the number back as the dialog's result; the
// simulation itself is not run here. The report and clear buttons work on the results gathered so
// far and leave the dialog open. Simulate closes it only with a count in range, and Done closes it
// with -1.
constexpr int SIMULATE_BUTTON = 1;
constexpr int DONE_BUTTON = 2;
constexpr int HELP_BUTTON = 9;
constexpr int VIEW_TEXT_BUTTON = 1296;
constexpr int COUNT_EDIT = 1297;
constexpr int VIEW_CSV_BUTTON = 1298;
constexpr int CLEAR_BUTTON = 1263;
// Serves as both the template's number and the help page to show.
constexpr int DIALOG_ID = 104;

const DIALOG_ITEM SEASON_SIMULATOR_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "Simulate season:", 10, 12, 62, 10, 0},
    {COUNT_EDIT, CONTROL_EDIT, "", 74, 10, 40, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "times.", 120, 12, 40, 10, 0},
    {SIMULATE_BUTTON, CONTROL_DEFAULT_BUTTON, "&Simulate", 170, 8, 70, 14, 0},
    {DONE_BUTTON, CONTROL_PUSH_BUTTON, "&Done", 170, 26, 70, 14, 0},
    {VIEW_TEXT_BUTTON, CONTROL_PUSH_BUTTON, "&View Simulation Results (.txt)", 10, 34, 150, 14, 0},
    {VIEW_CSV_BUTTON, CONTROL_PUSH_BUTTON, "&View Simulation Results (.csv)", 10, 52, 150, 14, 0},
    {CLEAR_BUTTON, CONTROL_PUSH_BUTTON, "&Clear/Reset Simulation Data", 10, 70, 150, 14, 0},
    {HELP_BUTTON, CONTROL_PUSH_BUTTON, "&Help", 170, 70, 70, 14, 0},
};

// The count must lie between 1 and MAX_SIMULATED_SEASONS, both included. With a maximum of 1000,
// an entry of 1001 gets the first message and 0 the second, while 1000 ends the dialog with 1000.
// After a message the dialog stays open with the typed text in place.
void Simulate(WINDOW_HANDLE dialog) {
    char text[64] = "";
    Get_Dlg_Item_Text(dialog, COUNT_EDIT, text, (int)sizeof text);
    int seasons = Read_Leading_Count(text);
    if (seasons > MAX_SIMULATED_SEASONS)
        Message_Box_Printf("Season Simulator", "You cannot simulate more than %d seasons.", MAX_SIMULATED_SEASONS);
    else if (seasons < 1)
        Message_Box_Printf("Season Simulator", "You must simulate at least %d season.", 1);
    else
        End_Dialog(dialog, seasons);
}

// Writes the report anew on each click, so the opened file holds the latest results. Format 0 goes
// with the .txt file and 1 with the .csv file; the names here have to match those
// Write_Simulator_Report uses.
void View_Report(WINDOW_HANDLE dialog, int format) {
    Write_Simulator_Report(format);
    Open_With_Shell(dialog, format == 0 ? "Simulator.txt" : "Simulator.csv");
}
}  // namespace

// The number of items comes from the size of the table, so new rows need no change here.
const DIALOG_TEMPLATE SEASON_SIMULATOR_TEMPLATE = {DIALOG_ID,
                                                   "Simulation Tool",
                                                   250,
                                                   92,
                                                   nullptr,
                                                   0,
                                                   WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                   SEASON_SIMULATOR_ITEMS,
                                                   sizeof SEASON_SIMULATOR_ITEMS / sizeof SEASON_SIMULATOR_ITEMS[0]};

LRESULT Season_Simulator_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        // Pressing Simulate straight away therefore runs a single season.
        Set_Dlg_Item_Text(dialog, COUNT_EDIT, "1");
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case SIMULATE_BUTTON: Simulate(dialog); return 1;
        // A count is at least 1, so the caller can tell -1 from any number of seasons.
        case DONE_BUTTON: End_Dialog(dialog, -1); return 1;
        case VIEW_TEXT_BUTTON: View_Report(dialog, 0); return 1;
        case VIEW_CSV_BUTTON: View_Report(dialog, 1); return 1;
        // Clears at once, without asking the user first.
        case CLEAR_BUTTON: Clear_Simulator_Data(); return 1;
        case HELP_BUTTON: Show_Help(DIALOG_ID); return 1;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
