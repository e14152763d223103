// The owner's money dialogs: Expenses (116), Concessions (133), Tickets (135) and History
// (174), all for the viewed team. Prices and budgets move one money step per click of
// their spin controls, only for the user's own team or in Commissioner Mode; their edit
// boxes only show the stored value. Each dialog's template and procedure live in its own
// file; what they share is here.
#pragma once
#include <cstdint>

#include "platform/window/window.h"

constexpr int EXPENSES_DIALOG_ID = 116;
constexpr int CONCESSIONS_DIALOG_ID = 133;
constexpr int TICKETS_DIALOG_ID = 135;
constexpr int HISTORY_DIALOG_ID = 174;

constexpr int FINANCE_HELP_ID = 9;

// Expenses: a value and its rank per row; the two budgets have an edit and a spin.
constexpr int EXPENSES_SCOUTING_EDIT = 1100;
constexpr int EXPENSES_SCOUTING_SPIN = 1101;
constexpr int EXPENSES_MEDICAL_EDIT = 1102;
constexpr int EXPENSES_MEDICAL_SPIN = 1103;
constexpr int EXPENSES_VIEW_MY_TEAM = 1104;
// Row r (0 scouting .. 9 cash) shows its value in EXPENSES_VALUE + 2r (the edit box for
// the two budgets) and its rank in EXPENSES_VALUE + 2r + 1.
constexpr int EXPENSES_VALUE = 1110;
constexpr int EXPENSES_ROWS = 10;

// Concessions: column c (0 beverage, 1 food, 2 souvenirs, 3 totals).
constexpr int CONCESSIONS_PRICE_EDIT = 1140;   // + c, c < 3
constexpr int CONCESSIONS_PRICE_SPIN = 1144;   // + c
constexpr int CONCESSIONS_PICTURE = 1148;      // + c
constexpr int CONCESSIONS_LAST_GAME = 1152;    // + c
constexpr int CONCESSIONS_THIS_YEAR = 1156;    // + c
constexpr int CONCESSIONS_LAST_YEAR = 1160;    // + c
constexpr int CONCESSIONS_THIS_YEAR_LABEL = 1164;
constexpr int CONCESSIONS_LAST_YEAR_LABEL = 1165;

// Tickets.
constexpr int TICKETS_PRICE_EDIT = 1170;
constexpr int TICKETS_PRICE_SPIN = 1171;
constexpr int TICKETS_AVERAGE_PRICE = 1172;
constexpr int TICKETS_ATTENDANCE = 1173;
constexpr int TICKETS_SALES = 1174;
constexpr int TICKETS_REVENUE_THIS = 1175;
constexpr int TICKETS_REVENUE_LAST = 1176;
constexpr int TICKETS_TOTAL_THIS = 1177;
constexpr int TICKETS_TOTAL_LAST = 1178;
constexpr int TICKETS_PER_GAME_THIS = 1179;
constexpr int TICKETS_PER_GAME_LAST = 1180;
constexpr int TICKETS_POPULATION = 1181;
constexpr int TICKETS_REGION = 1182;
constexpr int TICKETS_INCOME = 1183;
constexpr int TICKETS_CAPACITY = 1184;
// The year labels: revenue this/last, total this/last, per game this/last.
constexpr int TICKETS_LABEL = 1185;  // + 0..5

// History.
constexpr int HISTORY_LIST = 1190;
constexpr int HISTORY_ATTENDANCE = 1191;
constexpr int HISTORY_PROFIT = 1192;
constexpr int HISTORY_RECORD = 1193;
constexpr int HISTORY_RANK = 1194;
extern const int HISTORY_TAB_STOPS[5];

// One money step of a spin click: value moved by step up (up != 0) or down, then
// rounded down to a multiple of the step when round_to_step, then kept within 0..limit.
// Worked in 64 bits, so any stored value steps without overflow.
int Step_Money_Value(int value, int step, int up, int limit, int round_to_step);
// 1 when the viewed team's prices and budgets may change here: it is the user's team or
// Commissioner Mode is on.
int Can_Change_Viewed_Team_Money();

// "$1,234,567", or "-$1,234,567" for a negative amount (magnitude taken in 64 bits).
void Format_Signed_Dollars(long long amount, char* out);
// "%d.%02d": dollars and cents of a price in cents ("-" before a negative one).
void Format_Price_Cents(long long cents, char* out);

void Fill_Expenses_Dialog(WINDOW_HANDLE dialog);
void Fill_Concessions_Dialog(WINDOW_HANDLE dialog);
void Fill_Tickets_Dialog(WINDOW_HANDLE dialog);
void Fill_History_Dialog(WINDOW_HANDLE dialog);

// One line of the history list for season index s: year, attendance, profit, record,
// rank and finish, each followed by a tab. out: at least 256 bytes.
void Format_History_Row(int team, int season, char* out);
// The four yearly averages of the viewed team into the dialog's average lines.
void Show_History_Averages(WINDOW_HANDLE dialog);
// The four texts of the averages over the team's finished seasons; "n/a" before any.
// Each out: at least 64 bytes.
void Format_History_Averages(int team, char attendance[64], char profit[64], char record[64], char rank[64]);
// The text of a season outcome code 0..8 for the team; any other code leaves out as it
// is. out: at least 64 bytes.
void Format_Team_Finish(int team, int code, char* out);

// ---- Shared by the procedures -----------------------------------------------------------
// The opening every money dialog does: the dialog font, centring, the caption with the
// viewed team, the team selector, the button fonts.
void Open_Finance_Dialog(WINDOW_HANDLE dialog);
// A new choice in the team selector: the viewed team changes and the caption is made
// again from base_caption.
void Choose_Finance_Team(WINDOW_HANDLE dialog, const char* base_caption);
// The spin controls' range 0..1 set again and enabled only when the money may change.
void Reset_Finance_Spins(WINDOW_HANDLE dialog, const int* spins, int count);
// A display-only edit box: puts the text back when it differs from what it should show.
void Restore_Edit_Text(WINDOW_HANDLE dialog, int edit, const char* shown);
// 1 up, 0 down, -1 not a click position (WM_VSCROLL from a spin).
int Spin_Direction(WPARAM wparam);
// The answers every money dialog gives the same way (colours, owner-drawn team lists);
// handled says whether the message was one of them.
LRESULT Finance_Dialog_Common(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled);
