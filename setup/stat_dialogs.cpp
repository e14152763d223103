// Choose Stat and Other Team. The Choose Stat buttons are laid out in columns of 16,
// the finances' dialog in a "Team" and a "Players" group.
#include "setup/stat_dialogs.h"

#include <array>
#include <cstdio>

#include "dialogs/message_dialog.h"
#include "draw/app_fonts.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/main_window_geometry.h"
#include "shell/news_page.h"
#include "shell/status_bars.h"

namespace {
// Each count sizes its caption table and drives the loop in Make_Items. Too many captions fail to
// compile, while too few leave null entries, which Make_Items skips as if the button did not
// exist.
constexpr int STANDINGS_BUTTONS = 48;
constexpr int LEADERS_BUTTONS = 30;
constexpr int FINANCES_BUTTONS = 50;
constexpr int CALENDAR_BUTTONS = 20;
// This id lies outside 1242..1292, so the label is neither treated as a stat button on a click nor
// touched by Set_Stat_Button_Fonts.
constexpr int TEAM_SCOUTING_LABEL = 1438;
// Index of "Salary Cap Room" in FINANCES_TEXTS. It must move with that caption, because
// Choose_Stat_Dialog relabels the button by this number.
constexpr int SALARY_CAP_ROOM = 17;

// The position of a caption is the number that gets stored when its button is pressed, so
// reordering any of these tables changes what a stored choice means. New captions belong at the
// end.
const char* const STANDINGS_TEXTS[STANDINGS_BUTTONS] = {
    "Record (Last 3 Games)", "Record (Last 5 Games)", "Win/Loss Streak", "Record (Home)", "Record (Away)",
    "Record (Division)", "Record (Conference)", "Points Scored", "Points Allowed", "Offensive Yards",
    "Yards Allowed / Game", "Passing Yards / Game", "Rushing Yards / Game", "Passing Allowed", "Rushing Allowed",
    "Turnovers", "Takeaways", "Turnover +/-", "Offensive Yards Rank", "Yards Allowed Rank", "Passing Rank",
    "Rushing Rank", "Passing Allowed Rank", "Rushing Allowed Rank", "Yards Per Play", "Third Down", "Sacks",
    "Sacks Allowed", "Run Plays / Game", "Pass Plays / Game", "Yards / Run Play", "Yards / Pass Play", "Plays / Game",
    "Completion Percent", "Interceptions Caught", "Fumbles Forced", "Passes Defensed", "Fourth Down",
    "Possession (Time)", "Record (vs. Spread)", "Running Game", "Passing Game", "Run Defense", "Pass Defense",
    "Special Teams", "Offensive Line", "Rush Blocking", "Pass Blocking",
};
const char* const LEADERS_TEXTS[LEADERS_BUTTONS] = {
    "Passing Attempts", "Completions", "Passing Yards", "Completion Percent", "Passing TDs", "Yards/Attempt",
    "Quarterback Rating", "Passing/Game", "Kick Return Average", "Kick Return Touchdowns", "Rushes", "Rush Yards",
    "Rushing Touchdowns", "Yards/Rush", "Receptions", "Receiving Yards", "Receiving TDs", "Yards/Recept",
    "Catch Rate", "Punt Return Average", "Punt Return Touchdowns", "Tackles (Solo + Asst)", "Passes Defended",
    "Fumbles Forced", "Sacks", "Interceptions", "Field Goals", "Field Goal Percent", "Punt Average", "Cap Impact",
};
// Null: no button (7 and 16).
const char* const FINANCES_TEXTS[FINANCES_BUTTONS] = {
    "Brixo Rating", "Super Bowl Wins", "Conference Championships", "Playoff Appearances", "Fan Loyalty",
    "Attendance (per Game)", "Ticket Price", nullptr, "Total Payroll", "Average Age", "Average Contract Length",
    "Revenue (YTD)", "Expenses (YTD)", "Profit (YTD)", "Franchise Value", "Cash", nullptr, "Salary Cap Room",
    "Medical Staff Rating", "Scouting Staff Rating", "Brixo Rating Bonus", "Broadcast Revenue",
    "Concessions Revenue", "Revenue (Projected)", "Quarterbacks", "Running Backs", "Tight Ends", "Wide Receivers",
    "Offensive Line", "Defensive Line", "Linebackers", "Cornerbacks", "Safeties", "Return Teams", "Kicking",
    "Punting", "Expenses (Projected)", "Profit (Projected)", "Average Signing Bonus", "Ticket Revenue (YTD)",
    "Medical Budget", "Scouting Budget", "Attendance (YTD)", "Road Attendance (YTD)", "Overhead (YTD)",
    "Road Attendance (per Game)", "Power Rank", "Offense (Overall)", "Defense (Overall)", "Overall",
};
const char* const CALENDAR_TEXTS[CALENDAR_BUTTONS] = {
    "Offense (Total Yards)", "Defense (Yards Allowed)", "Passing Yards", "Rushing Yards", "Passing Yards Allowed",
    "Rush Yards Allowed", "Turnovers", "Takeaways", "Turnover +/-", "Time of Possession", "Yards / Play",
    "Yards / Play Allowed", "Third Down Conversion", "Fourth Down Conversion", "Sacks", "Sacks Allowed",
    "Red Zone Scoring", "Red Zone Touchdowns", "Point Spread", "Over/Under",
};

// The steps include the gaps: 154 less 148 leaves 6 units between columns, and 15 less 13 leaves 2
// between rows.
constexpr short BUTTON_WIDTH = 148;
constexpr short BUTTON_HEIGHT = 13;
constexpr short ROW_STEP = 15;
constexpr short COLUMN_STEP = 154;

// A dialog's items: its stat buttons, then Cancel (and the labels it has).
struct Stat_Dialog_Items {
    // Finances is the fullest dialog with 51 items: 2 group boxes, 48 buttons and Cancel.
    // Make_Items appends without testing the capacity, so a dialog that grows must stay within 56.
    std::array<DIALOG_ITEM, 56> items{};
    int count = 0;
    short width = 0, height = 0;
};

// Buttons fill columns of `rows`; with groups the team figures fill the first three
// columns ("Team") and the players' unit grades 24..35 the fourth ("Players").
Stat_Dialog_Items Make_Items(const char* const* texts, int buttons, int rows, bool groups, bool scouting_label) {
    // Items are appended in drawing and tab order: group boxes, buttons, label, Cancel. Positions
    // are worked out first and the dialog's size last, from the columns and rows actually used.
    Stat_Dialog_Items out;
    // The label sits at 6 and is 10 high, so the buttons start at 20 instead of 8 to clear it.
    int top = scouting_label ? 20 : 8;
    int left = 8;
    // The boxes are sized from the grid: with 12 rows each is 12 * 15 + 16 = 196 high. The first
    // spans three columns (464 wide) and the second starts at 472. Moving top down by 12
    // afterwards puts the buttons below the box captions.
    if (groups) {
        out.items[out.count++] = {0, CONTROL_GROUP_BOX, "Team", 4, (short)top, (short)(3 * COLUMN_STEP + 2),
                                  (short)(rows * ROW_STEP + 16), 0};
        out.items[out.count++] = {0, CONTROL_GROUP_BOX, "Players", (short)(4 + 3 * COLUMN_STEP + 6), (short)top,
                                  (short)(COLUMN_STEP + 2), (short)(rows * ROW_STEP + 16), 0};
        top += 12;
    }
    // Team and player buttons are counted separately, so the player block in the middle of the
    // table leaves no hole in the team columns.
    int team_place = 0, player_place = 0, last_column = 0, used_rows = 0;
    for (int k = 0; k < buttons; ++k) {
        // A skipped entry takes no place in the grid, but later buttons keep their own k and
        // therefore their ids.
        if (!texts[k])
            continue;
        // The 36 remaining team captions exactly fill three columns of 12. For example k = 36 is
        // the 23rd team caption, so n = 22 gives column 1, row 10. A further team caption would
        // land in column 3, on top of the players.
        bool player = groups && k >= 24 && k <= 35;
        int n = player ? player_place++ : team_place++;
        int column = player ? 3 : n / rows;
        int row = n % rows;
        if (column > last_column)
            last_column = column;
        if (row + 1 > used_rows)
            used_rows = row + 1;
        // The id carries k, not the grid place n, so the dialog procedure can get the statistic
        // back by subtracting FIRST_STAT_BUTTON. Player buttons shift right by 6 to sit inside the
        // second box.
        out.items[out.count++] = {FIRST_STAT_BUTTON + k, CONTROL_PUSH_BUTTON, texts[k],
                                  (short)(left + COLUMN_STEP * column + (player ? 6 : 0)),
                                  (short)(top + ROW_STEP * row), BUTTON_WIDTH, BUTTON_HEIGHT, 0};
    }
    // For the standings this gives 8 + 154 * 3 + 2 = 472. The wider margin with groups leaves room
    // for the second box's shift and its right edge.
    out.width = (short)(left + COLUMN_STEP * (last_column + 1) + (groups ? 12 : 2));
    // With groups the gap is 14, since the boxes reach below the last row: in the finances' dialog
    // they end at 204 and Cancel starts at 214.
    short cancel_top = (short)(top + ROW_STEP * used_rows + (groups ? 14 : 6));
    if (scouting_label)
        out.items[out.count++] = {TEAM_SCOUTING_LABEL, CONTROL_STATIC_TEXT, "Team Scouting:", 8, 6, 120, 10, 0};
    out.items[out.count++] = {IDCANCEL, CONTROL_PUSH_BUTTON, "Cancel", (short)(out.width / 2 - 30), cancel_top, 60,
                              14, 0};
    out.height = (short)(cancel_top + 22);
    return out;
}

// These must be defined before the templates below, which copy their sizes and counts and keep
// pointers into their item arrays. They stay at namespace scope so that those pointers remain
// valid.
const Stat_Dialog_Items STANDINGS_ITEMS = Make_Items(STANDINGS_TEXTS, STANDINGS_BUTTONS, 16, false, true);
const Stat_Dialog_Items LEADERS_ITEMS = Make_Items(LEADERS_TEXTS, LEADERS_BUTTONS, 15, false, false);
const Stat_Dialog_Items FINANCES_ITEMS = Make_Items(FINANCES_TEXTS, FINANCES_BUTTONS, 12, true, false);
const Stat_Dialog_Items CALENDAR_ITEMS = Make_Items(CALENDAR_TEXTS, CALENDAR_BUTTONS, 10, false, false);

// The calendar template leaves out the caption and system menu and uses the modal frame alone, so
// it offers no close box besides its Cancel button.
constexpr unsigned STAT_DIALOG_STYLE = WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// LBS_NOTIFY is what makes the list report double clicks, and the owner-draw style is what brings
// WM_MEASUREITEM and WM_DRAWITEM to Other_Team_Dialog.
const DIALOG_ITEM OTHER_TEAM_ITEMS[] = {
    {TEAM_SELECTOR_ID, CONTROL_LIST_BOX, "", 8, 8, 160, 200, LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS},
    {IDOK, CONTROL_DEFAULT_BUTTON, "OK", 28, 214, 56, 14, 0},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "Cancel", 92, 214, 56, 14, 0},
};
}  // namespace

const DIALOG_TEMPLATE CHOOSE_STAT_TEMPLATE = {143, "Choose Stat", STANDINGS_ITEMS.width, STANDINGS_ITEMS.height,
                                              nullptr, 0, STAT_DIALOG_STYLE, STANDINGS_ITEMS.items.data(),
                                              STANDINGS_ITEMS.count};
const DIALOG_TEMPLATE LEADER_HEADING_TEMPLATE = {144, "Leader Heading", LEADERS_ITEMS.width, LEADERS_ITEMS.height,
                                                 nullptr, 0, STAT_DIALOG_STYLE, LEADERS_ITEMS.items.data(),
                                                 LEADERS_ITEMS.count};
const DIALOG_TEMPLATE CHOOSE_STAT_COLUMN_TEMPLATE = {145, "Choose Stat", FINANCES_ITEMS.width, FINANCES_ITEMS.height,
                                                     nullptr, 0, STAT_DIALOG_STYLE, FINANCES_ITEMS.items.data(),
                                                     FINANCES_ITEMS.count};
const DIALOG_TEMPLATE CALENDAR_HEADING_TEMPLATE = {163, "", CALENDAR_ITEMS.width, CALENDAR_ITEMS.height, nullptr, 0,
                                                   DS_MODALFRAME, CALENDAR_ITEMS.items.data(), CALENDAR_ITEMS.count};
const DIALOG_TEMPLATE OTHER_TEAM_TEMPLATE = {131, "Other Team", 176, 236, nullptr, 0, STAT_DIALOG_STYLE,
                                             OTHER_TEAM_ITEMS, 3};

// The range test comes before the table is read, so any k is acceptable. For dialog 145, k = 7 and
// 16 are in range yet still give null. The result is the fixed table text: it stays "Salary Cap
// Room" even while the dialog shows "Salary Budget".
const char* Get_Stat_Button_Text(int dialog_id, int k) {
    switch (dialog_id) {
    case 143: return k >= 0 && k < STANDINGS_BUTTONS ? STANDINGS_TEXTS[k] : nullptr;
    case 144: return k >= 0 && k < LEADERS_BUTTONS ? LEADERS_TEXTS[k] : nullptr;
    case 145: return k >= 0 && k < FINANCES_BUTTONS ? FINANCES_TEXTS[k] : nullptr;
    case 163: return k >= 0 && k < CALENDAR_BUTTONS ? CALENDAR_TEXTS[k] : nullptr;
    }
    return nullptr;
}

void Set_Stat_Button_Fonts(WINDOW_HANDLE dialog) {
    FONT_HANDLE font = Get_App_Font(MESSAGE_FONT);
    // The whole id range is tried and absent controls are skipped, so one loop serves all four
    // dialogs whatever their button count, including the gaps 1249 and 1258 in the finances'
    // dialog. The final 1 asks each button to redraw at once.
    for (int id = FIRST_STAT_BUTTON; id <= LAST_STAT_BUTTON; ++id)
        if (Get_Dlg_Item(dialog, id))
            Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)font, 1);
    Release_App_Font(font);
}

LRESULT Choose_Stat_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        Set_Stat_Button_Fonts(dialog);
        // The template test is needed because the four dialogs share button ids: 1259 is "Turnover
        // +/-" in the standings' dialog. A salary cap of 0 changes only the caption; the stored
        // number is still 17.
        if (Get_Dialog_Template_Id(dialog) == 145 && Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) == 0)
            Set_Dlg_Item_Text(dialog, FIRST_STAT_BUTTON + SALARY_CAP_ROOM, "Salary Budget");
        return 1;
    case WM_COMMAND: {
        int id = Low_Word(wparam);
        // Cancel ends with 0 and writes no preference, which lets the opener tell it from a
        // choice, which ends with 1.
        if (id == IDCANCEL) {
            End_Dialog(dialog, 0);
            return 1;
        }
        if (id >= FIRST_STAT_BUTTON && id <= LAST_STAT_BUTTON) {
            // The inner call reads which preference to write, so the opener must set
            // PREFERENCE_CHOSEN_COLUMN before showing the dialog. Pressing button 1259 stores 1259
            // - 1242 = 17 there.
            Set_User_Preference(Get_User_Preference(PREFERENCE_CHOSEN_COLUMN), id - FIRST_STAT_BUTTON);
            End_Dialog(dialog, 1);
            return 1;
        }
        return 0;
    }
    // For these messages wparam carries the device context and lparam the control's window. The
    // result is the background brush, so it must be returned as it is rather than as a plain 1.
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}

namespace {
// One record serves the three layout calls and every opening of the dialog, so WM_INITDIALOG
// writes its fields anew each time.
int other_team_layout[LAYOUT_RECORD_SIZE];

void Choose_Other_Team(WINDOW_HANDLE dialog) {
    // Shared by OK and a double click. Without a selection the list answers with a negative value;
    // the viewed team then stays as it was, but the dialog still closes.
    LRESULT at = Send_Dlg_Item_Message(dialog, TEAM_SELECTOR_ID, LB_GETCURSEL, 0, 0);
    if (at >= 0) {
        LRESULT data = Send_Dlg_Item_Message(dialog, TEAM_SELECTOR_ID, LB_GETITEMDATA, (WPARAM)at, 0);
        // The list stores each team as its number plus 1000, so item data 1005 selects team 5.
        // Using the item data rather than the row keeps this independent of the list's order.
        Set_Viewed_Team((int)data - 1000);
    }
    Refresh_Status_Bars();
    End_Dialog(dialog, 1);
    // On the calendar page the hover code is cleared before the redraw, so the repaint does not
    // use a code left from the previous team's calendar.
    if (Get_User_Preference(PREFERENCE_NEWS_PAGE) == NEWS_PAGE_CALENDAR) {
        Set_User_Preference(PREFERENCE_HOVER_CODE, 0);
        Redraw_Main_Window();
    }
}
}  // namespace

LRESULT Other_Team_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        Fill_Team_Selector(dialog);
        // The list grows with the league, within the screen; the buttons stay under it.
        Layout_Dialog_Controls(dialog, other_team_layout, 7);
        // The count must match the number of ids that follow it. These fields are written after
        // the call with 7 and before the calls with 1 and 3, which work from the same record.
        other_team_layout[LAYOUT_COUNT] = 2;
        other_team_layout[LAYOUT_IDS] = IDOK;
        other_team_layout[LAYOUT_IDS + 1] = IDCANCEL;
        other_team_layout[LAYOUT_LIST_ID] = TEAM_SELECTOR_ID;
        Layout_Dialog_Controls(dialog, other_team_layout, 1);
        Layout_Dialog_Controls(dialog, other_team_layout, 3);
        // Centring follows the layout because the list's growth changes the size to be centred.
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        return 1;
    // A fixed-height owner-drawn list asks for its item height while it is being created, before
    // WM_INITDIALOG, so measuring cannot depend on anything set up there.
    case WM_MEASUREITEM: return Measure_List_Item(dialog, (MEASURE_ITEM_RECORD*)lparam);
    case WM_DRAWITEM: return Draw_Team_List_Item((const DRAW_ITEM_RECORD*)lparam);
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case IDOK: Choose_Other_Team(dialog); return 1;
        // Cancel ends with 1 just as OK does, so the dialog's result does not tell whether the
        // viewed team changed.
        case IDCANCEL: End_Dialog(dialog, 1); return 1;
        case TEAM_SELECTOR_ID:
            // The low word names the control and the high word the event. Merely moving the
            // selection falls through to 0, and the team changes only on a double click or OK.
            if (High_Word(wparam) == LBN_DBLCLK) {
                Choose_Other_Team(dialog);
                return 1;
            }
            return 0;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
