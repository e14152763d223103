// The Expenses dialog (116): the viewed team's per-game expenses and yearly budgets, each
// with its rank in the league, and its cash. The owner moves the scouting and medical
// budgets a money step at a time.
#include <cstdio>

#include "dialogs/finance_dialogs.h"
#include "frontoffice/finances.h"
#include "frontoffice/team_finance_model.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "setup/stat_dialogs.h"
#include "shell/dialog_common.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
// Shows ten money rows for the viewed team, each with its league rank, and lets the two budgets at
// the top be moved with arrows. ROWS drives it: the row number gives the caption, the figure, the
// place on screen and the control ids. A step is stored in the team's finances at once and the
// whole dialog is then filled again from there, so the controls hold no state of their own.
// Finance_Dialog_Common sees each message first, and what it handles goes no further.
constexpr int BUDGET_LIMIT = 50000000;
// In the order of rows 0 and 1 of ROWS, the two that Step_Budget can change.
constexpr int SPINS[2] = {EXPENSES_SCOUTING_SPIN, EXPENSES_MEDICAL_SPIN};

// The rows in order: what each shows and the figure it is ranked by.
struct Expense_Row {
    const char* caption;
    int shown;   // a financial figure, or -1 salary per game, -2 operating expense
    int ranked;
};
// The row number also picks the entry of ROW_Y and the control ids, so a row moved here moves on
// screen too. Rows 0 and 1 must stay the budgets, as the arrows and the edit notifications address
// them by number.
const Expense_Row ROWS[EXPENSES_ROWS] = {
    {"Scouting", FINANCE_SCOUTING_BUDGET, FINANCE_SCOUTING_BUDGET},
    {"Medical Staff", FINANCE_MEDICAL_BUDGET, FINANCE_MEDICAL_BUDGET},
    {"Player Salaries", -1, FINANCE_SALARY_PER_GAME},
    {"Operating Expenses", -2, FINANCE_GAME_EXPENSE},
    {"Owner Dividends", FINANCE_OWNER_DIVIDENDS, FINANCE_OWNER_DIVIDENDS},
    {"This Year's Revenue", 82, 82},
    {"This Year's Expenses", 80, 80},
    {"Last Year's Revenue", 83, 83},
    {"Last Year's Expenses", 81, 81},
    {"CASH", FINANCE_CASH, FINANCE_CASH},
};

// Rows 0 to 4 lie in the first group box, 5 to 8 in the second, and the last stands below both.
constexpr short ROW_Y[EXPENSES_ROWS] = {40, 55, 70, 84, 98, 134, 148, 162, 176, 202};

// Makes three controls for a row: caption, value and rank. Row 3 gets the ids EXPENSES_VALUE + 6
// and + 7. A budget's edit is 12 units narrower to leave room for its arrows, which end at 187 +
// 11 = 198, level with the plain values at 112 + 86.
#define EXPENSE_ROW(r, budget)                                                                              \
    {-1, CONTROL_STATIC_TEXT, ROWS[r].caption, 18, (short)(ROW_Y[r] + 2), 92, 9, 0},                         \
        {EXPENSES_VALUE + 2 * (r), budget ? CONTROL_EDIT : CONTROL_STATIC_TEXT, "", 112, ROW_Y[r],           \
         (short)(budget ? 74 : 86), 12, (unsigned)(budget ? ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP : SS_RIGHT)}, \
        {EXPENSES_VALUE + 2 * (r) + 1, CONTROL_STATIC_TEXT, "", 204, (short)(ROW_Y[r] + 2), 44, 9, 0}

const DIALOG_ITEM EXPENSES_ITEMS[] = {
    {TEAM_SELECTOR_ID, CONTROL_COMBO_BOX, "", 8, 6, 248, 160,
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_GROUP_BOX, "Per Game Expenses", 8, 26, 248, 88, 0},
    EXPENSE_ROW(0, true),
    {EXPENSES_SCOUTING_SPIN, CONTROL_UP_DOWN, "", 187, 40, 11, 12, 0},
    EXPENSE_ROW(1, true),
    {EXPENSES_MEDICAL_SPIN, CONTROL_UP_DOWN, "", 187, 55, 11, 12, 0},
    EXPENSE_ROW(2, false),
    EXPENSE_ROW(3, false),
    EXPENSE_ROW(4, false),
    {-1, CONTROL_GROUP_BOX, "Yearly Budgets", 8, 120, 248, 72, 0},
    EXPENSE_ROW(5, false),
    EXPENSE_ROW(6, false),
    EXPENSE_ROW(7, false),
    EXPENSE_ROW(8, false),
    EXPENSE_ROW(9, false),
    {EXPENSES_VIEW_MY_TEAM, CONTROL_PUSH_BUTTON, "&View My Team", 8, 222, 76, 14, WS_TABSTOP},
    {IDOK, CONTROL_DEFAULT_BUTTON, "OK", 148, 222, 50, 14, WS_TABSTOP},
    {FINANCE_HELP_ID, CONTROL_PUSH_BUTTON, "&Help", 206, 222, 50, 14, WS_TABSTOP},
};
#undef EXPENSE_ROW

// The negative codes stand for figures worked out by a call of their own; anything else is looked
// up as a financial figure.
int Row_Value(int team, int r) {
    switch (ROWS[r].shown) {
    case -1: return Get_Team_Salary_Per_Game(team);
    case -2: return Get_Default_Game_Expense(team);
    default: return Get_Team_Financial_Stat(team, ROWS[r].shown);
    }
}

// Puts the stored figure back over whatever was typed, so a budget moves by its arrows and not by
// the keyboard.
void Write_Budget_Text(WINDOW_HANDLE dialog, int r) {
    char text[40];
    Format_Signed_Dollars(Row_Value(Get_Viewed_Team(), r), text);
    Restore_Edit_Text(dialog, EXPENSES_VALUE + 2 * r, text);
}

void Step_Budget(WINDOW_HANDLE dialog, int r, int up) {
    // Checked before anything is read or stored, so the arrows do nothing for a team whose money
    // may not be changed.
    if (!Can_Change_Viewed_Team_Money())
        return;
    int team = Get_Viewed_Team();
    // The step follows inflation: a money step of 5 moves the budget by 500.
    int step = 100 * Get_Money_Step(Get_Universe_Stat(UNIVERSE_STAT_INFLATION));
    int value = Step_Money_Value(Get_Team_Financial_Stat(team, ROWS[r].shown), step, up, BUDGET_LIMIT, 1);
    // Stored before the refill, which reads the figure back and also renews the ranks.
    Set_Team_Financial_Stat(team, ROWS[r].shown, value);
    Fill_Expenses_Dialog(dialog);
}
}  // namespace

const DIALOG_TEMPLATE EXPENSES_TEMPLATE = {EXPENSES_DIALOG_ID, "Expenses", 264, 244, nullptr, 0,
                                           WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, EXPENSES_ITEMS,
                                           (int)(sizeof EXPENSES_ITEMS / sizeof EXPENSES_ITEMS[0])};

void Fill_Expenses_Dialog(WINDOW_HANDLE dialog) {
    int team = Get_Viewed_Team();
    char text[40], ordinal[TEXT_BUFFER_SIZE], rank[TEXT_BUFFER_SIZE + 4];
    for (int r = 0; r < EXPENSES_ROWS; ++r) {
        Format_Signed_Dollars(Row_Value(team, r), text);
        Set_Dlg_Item_Text(dialog, EXPENSES_VALUE + 2 * r, text);
        // The rank counts from 0, so 0 is shown as the ordinal of 1.
        Format_Ordinal_Number(ordinal, Get_Team_Financial_Rank(team, ROWS[r].ranked) + 1);
        std::snprintf(rank, sizeof rank, "(%s)", ordinal);
        Set_Dlg_Item_Text(dialog, EXPENSES_VALUE + 2 * r + 1, rank);
    }
    // Done on each fill, so the arrows are reset after a step as well as after a change of team.
    Reset_Finance_Spins(dialog, SPINS, 2);
}

LRESULT Expenses_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    bool handled = false;
    LRESULT answer = Finance_Dialog_Common(dialog, message, wparam, lparam, &handled);
    if (handled)
        return answer;
    switch (message) {
    case WM_INITDIALOG:
        Open_Finance_Dialog(dialog);
        Fill_Expenses_Dialog(dialog);
        return 1;
    case WM_VSCROLL: {
        int up = Spin_Direction(wparam);
        int id = Get_Control_Id((WINDOW_HANDLE)lparam);
        // A negative direction is no step and is passed over. The control's id then tells which
        // budget row to move.
        if (up >= 0 && (id == EXPENSES_SCOUTING_SPIN || id == EXPENSES_MEDICAL_SPIN))
            Step_Budget(dialog, id == EXPENSES_SCOUTING_SPIN ? 0 : 1, up);
        return 1;
    }
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        // OK and Cancel are alike: steps are stored as they are made, so there is nothing left to
        // save or undo.
        case IDOK:
        case IDCANCEL: End_Dialog(dialog, 1); return 1;
        case FINANCE_HELP_ID: Show_Help(EXPENSES_DIALOG_ID); return 1;
        case EXPENSES_VIEW_MY_TEAM:
            // The viewed team changes first, because Fill_Expenses_Dialog takes its figures from
            // it.
            Set_Viewed_Team(Get_Selected_Team());
            Set_Window_Text(dialog, "Expenses");
            Set_Team_Window_Title(dialog);
            Fill_Team_Selector(dialog);
            Fill_Expenses_Dialog(dialog);
            return 1;
        case TEAM_SELECTOR_ID:
            if (High_Word(wparam) == CBN_SELCHANGE) {
                Choose_Finance_Team(dialog, "Expenses");
                Fill_Expenses_Dialog(dialog);
            }
            return 1;
        // The value ids of rows 0 and 1; half the distance from EXPENSES_VALUE is the row, so + 2
        // gives row 1.
        case EXPENSES_VALUE:
        case EXPENSES_VALUE + 2:
            if (High_Word(wparam) == EN_CHANGE)
                Write_Budget_Text(dialog, (Low_Word(wparam) - EXPENSES_VALUE) / 2);
            return 1;
        }
        return 0;
    }
    return 0;
}
