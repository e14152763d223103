// The History dialog (174): one line per finished season the viewed team played (its home
// attendance, profit, record, rank and finish) and the yearly averages over them, read
// from the yearly records written at each season's end. The seasons before a club joined
// the league, and the one just finished for a club added after its final, are not its own.
#include <cstdio>

#include "dialogs/finance_dialogs.h"
#include "league/game_date.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "season/offseason.h"
#include "shell/dialog_common.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

// Turns the viewed team's yearly figures into list lines and four average texts; nothing is
// written back. Fill_History_Dialog walks the completed seasons, skips those Team_Played_Season
// refuses and formats the rest with Format_History_Row. Format_History_Averages then repeats the
// walk with the same test, so lines and averages cover the same seasons. The fill runs on opening
// and again after a change of team, reading the team through Get_Viewed_Team each time.
const int HISTORY_TAB_STOPS[5] = {26, 90, 136, 166, 204};

namespace {
// Each heading after Year stands 10 units right of its stop in HISTORY_TAB_STOPS: the list begins
// at 8, and the stop of 26 has its heading at 36, that of 204 at 214. Move a stop and its heading
// together.
const DIALOG_ITEM HISTORY_ITEMS[] = {
    {TEAM_SELECTOR_ID, CONTROL_COMBO_BOX, "", 8, 6, 304, 160,
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Year", 10, 25, 24, 9, 0},
    {-1, CONTROL_STATIC_TEXT, "Attendance", 36, 25, 54, 9, 0},
    {-1, CONTROL_STATIC_TEXT, "Profit", 100, 25, 40, 9, 0},
    {-1, CONTROL_STATIC_TEXT, "W-L-T", 146, 25, 30, 9, 0},
    {-1, CONTROL_STATIC_TEXT, "Rank", 176, 25, 30, 9, 0},
    {-1, CONTROL_STATIC_TEXT, "Finish", 214, 25, 60, 9, 0},
    {HISTORY_LIST, CONTROL_LIST_BOX, "", 8, 35, 304, 118, LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL},
    {-1, CONTROL_GROUP_BOX, "Yearly Averages", 8, 158, 304, 38, 0},
    {HISTORY_ATTENDANCE, CONTROL_STATIC_TEXT, "", 16, 170, 140, 9, 0},
    {HISTORY_PROFIT, CONTROL_STATIC_TEXT, "", 164, 170, 140, 9, 0},
    {HISTORY_RECORD, CONTROL_STATIC_TEXT, "", 16, 182, 140, 9, 0},
    {HISTORY_RANK, CONTROL_STATIC_TEXT, "", 164, 182, 140, 9, 0},
    {IDOK, CONTROL_DEFAULT_BUTTON, "OK", 206, 202, 50, 14, WS_TABSTOP},
    {FINANCE_HELP_ID, CONTROL_PUSH_BUTTON, "&Help", 262, 202, 50, 14, WS_TABSTOP},
};

// sum / n rounded as the averages round: (sum + bias) / n, truncated.
long long Average(long long sum, long long bias, long long n) { return (sum + bias) / n; }
}  // namespace

const DIALOG_TEMPLATE HISTORY_TEMPLATE = {HISTORY_DIALOG_ID, "History", 320, 222, nullptr, 0,
                                          WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, HISTORY_ITEMS,
                                          (int)(sizeof HISTORY_ITEMS / sizeof HISTORY_ITEMS[0])};

// Writes up to 64 bytes to out. A code outside 0 to 8 writes nothing, so the caller must set out
// beforehand, as Format_History_Row does with an empty string.
void Format_Team_Finish(int team, int code, char* out) {
    int division = Get_Team_Stat(team, TEAM_DIVISION);
    char name[32] = "";  // league names hold 16 bytes, division names 12
    // Entry 4 is null because code 4, the wild card, has its own case and does not index this
    // table.
    static const char* const PLACES[6] = {"5th", "4th", "3rd", "2nd", nullptr, "1st"};
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
        Get_Division_Name(division, name);
        std::snprintf(out, 64, "%s (%.24s)", PLACES[code], name);
        return;
    case 4:
        // Four divisions make a league, so divisions 0 to 3 give league 0 and division 6 gives 6 /
        // 4 = 1.
        Get_League_Name(division / 4, name);
        std::snprintf(out, 64, "%.24s Wild Card", name);
        return;
    case 6:
        Get_League_Name(division / 4, name);
        std::snprintf(out, 64, "%.24s Divisional Winner", name);
        return;
    case 7:
        Get_League_Name(division / 4, name);
        std::snprintf(out, 64, "%.24s Champion", name);
        return;
    case 8:
        std::snprintf(out, 64, "Super Bowl Champion");
        return;
    }
}

// season counts from 0, so with a start year of 2000 season 3 is shown as 2003. out must hold 256
// bytes.
void Format_History_Row(int team, int season, char* out) {
    char attendance[32], profit[40], record[40], rank[TEXT_BUFFER_SIZE], finish[64] = "";
    // The figure stored as YEARLY_CASH_FLOW is the one shown as attendance, here and in the
    // averages.
    Format_Number_With_Commas(Get_Team_Yearly_Int(team, season, YEARLY_CASH_FLOW), attendance);
    Format_Signed_Dollars(Get_Team_Yearly_Int(team, season, YEARLY_PROFIT), profit);
    int wins = Get_Team_Yearly_Char(team, season, YEARLY_WINS);
    int losses = Get_Team_Yearly_Char(team, season, YEARLY_LOSSES);
    int ties = Get_Team_Yearly_Char(team, season, YEARLY_TIES);
    if (ties != 0)
        std::snprintf(record, sizeof record, "%d-%d-%d", wins, losses, ties);
    else
        std::snprintf(record, sizeof record, "%d-%d", wins, losses);
    // Ranks are stored from 0, so a stored 4 is shown as the fifth.
    Format_Ordinal_Number(rank, Get_Team_Yearly_Int(team, season, YEARLY_WEEKLY_RANK) + 1);
    Format_Team_Finish(team, Get_Team_Yearly_Int(team, season, YEARLY_OUTCOME), finish);
    std::snprintf(out, 256, "%d\t%s\t%s\t%s\t%.15s\t%s\t", Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + season,
                  attendance, profit, record, rank, finish);
}

void Format_History_Averages(int team, char attendance[64], char profit[64], char record[64], char rank[64]) {
    // Sums over up to a hundred seasons of any stored values: 64 bits.
    long long n = 0, attendance_sum = 0, profit_sum = 0, wins = 0, losses = 0, ranks = 0;
    for (int s = 0, seasons = Get_Completed_Seasons(); s < seasons; ++s) {
        if (!Team_Played_Season(team, s))
            continue;
        ++n;
        attendance_sum += Get_Team_Yearly_Int(team, s, YEARLY_CASH_FLOW);
        profit_sum += Get_Team_Yearly_Int(team, s, YEARLY_PROFIT);
        wins += Get_Team_Yearly_Char(team, s, YEARLY_WINS);
        losses += Get_Team_Yearly_Char(team, s, YEARLY_LOSSES);
        ranks += Get_Team_Yearly_Int(team, s, YEARLY_WEEKLY_RANK);
    }
    // A club with no season of its own leaves n at 0; this return keeps the averages below from
    // dividing by zero.
    if (n == 0) {
        std::snprintf(attendance, 64, "Attendance: n/a");
        std::snprintf(profit, 64, "Profit: n/a");
        std::snprintf(record, 64, "Record: n/a");
        std::snprintf(rank, 64, "Rank: n/a");
        return;
    }
    char text[40];
    // Attendance is truncated, unlike the figures below: 100,001 over 2 seasons gives 50,000.
    Format_Number_With_Commas(attendance_sum / n, text);
    std::snprintf(attendance, 64, "Attendance: %s", text);
    // Adding n / 2 before dividing rounds a positive sum to the nearest: 11 over 4 gives (11 + 2)
    // / 4 = 3.
    Format_Signed_Dollars(Average(profit_sum, n / 2, n), text);
    std::snprintf(profit, 64, "Profit: %s", text);
    // Wins round halves up and losses round halves down, so the record still adds up. Seasons of
    // 9-7 and 10-6 give wins (19 + 1) / 2 = 10 and losses (13 + 0) / 2 = 6, sixteen games;
    // rounding both up would give 10-7. Ties are left out.
    std::snprintf(record, 64, "Record: %lld-%lld", Average(wins, n / 2, n), Average(losses, (n - 1) / 2, n));
    char ordinal[TEXT_BUFFER_SIZE];
    // The average is taken over the stored ranks and 1 is added after: 0 and 3 give (3 + 1) / 2 =
    // 2, shown as third.
    Format_Ordinal_Number(ordinal, (int)(Average(ranks, n / 2, n) + 1));
    std::snprintf(rank, 64, "Rank: %.15s", ordinal);
}

void Show_History_Averages(WINDOW_HANDLE dialog) {
    char attendance[64], profit[64], record[64], rank[64];
    Format_History_Averages(Get_Viewed_Team(), attendance, profit, record, rank);
    Set_Dlg_Item_Text(dialog, HISTORY_ATTENDANCE, attendance);
    Set_Dlg_Item_Text(dialog, HISTORY_PROFIT, profit);
    Set_Dlg_Item_Text(dialog, HISTORY_RECORD, record);
    Set_Dlg_Item_Text(dialog, HISTORY_RANK, rank);
}

void Fill_History_Dialog(WINDOW_HANDLE dialog) {
    // A copy, because Scale_Column_Widths changes the array it gets and the constant must serve
    // the next call unscaled.
    int stops[5];
    for (int i = 0; i < 5; ++i)
        stops[i] = HISTORY_TAB_STOPS[i];
    if (DIALOG_SCALE)
        Scale_Column_Widths(stops, 5);
    Send_Dlg_Item_Message(dialog, HISTORY_LIST, LB_SETTABSTOPS, 5, (LPARAM)stops);
    // Without the reset, a change of team would add its lines below the previous team's.
    Send_Dlg_Item_Message(dialog, HISTORY_LIST, LB_RESETCONTENT, 0, 0);
    int team = Get_Viewed_Team();
    char line[256];
    for (int s = 0, n = Get_Completed_Seasons(); s < n; ++s) {
        if (!Team_Played_Season(team, s))
            continue;
        Format_History_Row(team, s, line);
        Send_Dlg_Item_Message(dialog, HISTORY_LIST, LB_ADDSTRING, 0, (LPARAM)line);
    }
    Show_History_Averages(dialog);
}

LRESULT History_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    bool handled = false;
    LRESULT answer = Finance_Dialog_Common(dialog, message, wparam, lparam, &handled);
    if (handled)
        return answer;
    switch (message) {
    case WM_INITDIALOG:
        Open_Finance_Dialog(dialog);
        Fill_History_Dialog(dialog);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case IDOK:
        case IDCANCEL: End_Dialog(dialog, 1); return 1;
        case FINANCE_HELP_ID: Show_Help(HISTORY_DIALOG_ID); return 1;
        case TEAM_SELECTOR_ID:
            if (High_Word(wparam) == CBN_SELCHANGE) {
                // The choice must come before the fill, which reads the viewed team.
                Choose_Finance_Team(dialog, "History");
                Fill_History_Dialog(dialog);
            }
            return 1;
        }
        return 0;
    }
    return 0;
}
