// The Tickets dialog (135): the viewed team's ticket price, what its last home game
// brought in, the ticket revenue and attendance of this season and the one before, and
// the profile of its city and stadium. The user's own price can be stepped with the spin
// or typed.
#include <cstdio>
#include <cstring>

#include "dialogs/finance_dialogs.h"
#include "frontoffice/team_finance_model.h"
#include "league/cities.h"
#include "league/game_date.h"
#include "league/preferences.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "shell/dialog_common.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/sound_effects.h"

namespace {
// Shows one editable value, FINANCE_TICKET_PRICE in cents, among figures that are read but not
// changed. Fill_Tickets_Dialog redraws them from the stored values. Take_Typed_Price and
// Step_Ticket_Price store a new price and then refill the dialog, and both return at once unless
// Can_Change_Viewed_Team_Money allows it. Typed text is pending until the box loses the focus, OK
// is pressed or the spin steps; Escape drops it. PRICE_LIMIT, $500.00, caps both ways of setting
// the price.
constexpr int PRICE_LIMIT = 50000;  // cents
constexpr int SPINS[1] = {TICKETS_PRICE_SPIN};
constexpr int LAST_SEASON_GATE = 16;
constexpr int LAST_SEASON_ATTENDANCE = 17;
constexpr int LAST_SEASON_HOME_GAMES = 71;

#define FIGURE(id, caption, y)                                                  \
    {-1, CONTROL_STATIC_TEXT, caption, 16, (short)((y) + 1), 100, 9, 0},        \
        {(id), CONTROL_STATIC_TEXT, "", 118, (short)((y) + 1), 80, 9, SS_RIGHT}
// Here the left text has an id too, because Show_Label writes its year at run time.
#define YEAR_FIGURE(label, id, y)                                               \
    {(label), CONTROL_STATIC_TEXT, "", 16, (short)((y) + 1), 100, 9, 0},        \
        {(id), CONTROL_STATIC_TEXT, "", 118, (short)((y) + 1), 80, 9, SS_RIGHT}

// TICKETS_LABEL to TICKETS_LABEL + 5 run from top to bottom and must match the k that
// Fill_Tickets_Dialog gives Show_Label.
const DIALOG_ITEM TICKETS_ITEMS[] = {
    {TEAM_SELECTOR_ID, CONTROL_COMBO_BOX, "", 8, 6, 200, 160,
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Ticket Price", 16, 27, 100, 9, 0},
    {TICKETS_PRICE_EDIT, CONTROL_EDIT, "", 146, 25, 41, 12, ES_RIGHT | WS_TABSTOP},
    {TICKETS_PRICE_SPIN, CONTROL_UP_DOWN, "", 188, 25, 11, 12, 0},
    {-1, CONTROL_GROUP_BOX, "Last Home Game", 8, 42, 200, 48, 0},
    FIGURE(TICKETS_AVERAGE_PRICE, "Ticket Price", 53),
    FIGURE(TICKETS_ATTENDANCE, "Attendance", 65),
    FIGURE(TICKETS_SALES, "Ticket Sales", 77),
    {-1, CONTROL_GROUP_BOX, "Ticket Revenue", 8, 94, 200, 36, 0},
    YEAR_FIGURE(TICKETS_LABEL, TICKETS_REVENUE_THIS, 105),
    YEAR_FIGURE(TICKETS_LABEL + 1, TICKETS_REVENUE_LAST, 117),
    {-1, CONTROL_GROUP_BOX, "Attendance", 8, 134, 200, 60, 0},
    YEAR_FIGURE(TICKETS_LABEL + 2, TICKETS_TOTAL_THIS, 145),
    YEAR_FIGURE(TICKETS_LABEL + 3, TICKETS_TOTAL_LAST, 157),
    YEAR_FIGURE(TICKETS_LABEL + 4, TICKETS_PER_GAME_THIS, 169),
    YEAR_FIGURE(TICKETS_LABEL + 5, TICKETS_PER_GAME_LAST, 181),
    {-1, CONTROL_GROUP_BOX, "City Profile", 8, 198, 200, 60, 0},
    FIGURE(TICKETS_POPULATION, "City Population", 209),
    FIGURE(TICKETS_REGION, "Region Population", 221),
    FIGURE(TICKETS_INCOME, "Per Capita Income", 233),
    FIGURE(TICKETS_CAPACITY, "Stadium Capacity", 245),
    {IDOK, CONTROL_DEFAULT_BUTTON, "OK", 102, 264, 50, 14, WS_TABSTOP},
    {FINANCE_HELP_ID, CONTROL_PUSH_BUTTON, "&Help", 158, 264, 50, 14, WS_TABSTOP},
};
#undef FIGURE
#undef YEAR_FIGURE

void Show_Count(WINDOW_HANDLE dialog, int id, long long count) {
    char text[32];
    Format_Number_With_Commas(count, text);
    Set_Dlg_Item_Text(dialog, id, text);
}

void Show_Money(WINDOW_HANDLE dialog, int id, long long amount) {
    char text[40];
    Format_Signed_Dollars(amount, text);
    Set_Dlg_Item_Text(dialog, id, text);
}

void Show_Label(WINDOW_HANDLE dialog, int k, const char* format, int year) {
    char text[40];
    std::snprintf(text, sizeof text, format, year);
    Set_Dlg_Item_Text(dialog, TICKETS_LABEL + k, text);
}

// sum / count to the nearest, halves away from zero; 0 when count is 0.
long long Rounded_Ratio(long long sum, long long count) {
    // A team with no attendance stored gets 0 here instead of a division by zero.
    if (count == 0)
        return 0;
    bool negative = (sum < 0) != (count < 0);
    // The magnitude is formed in unsigned arithmetic, which wraps, because negating the lowest
    // long long would overflow.
    unsigned long long s = sum < 0 ? 0ull - (unsigned long long)sum : (unsigned long long)sum;
    unsigned long long c = count < 0 ? 0ull - (unsigned long long)count : (unsigned long long)count;
    // Adding half the divisor rounds to the nearest: 7 / 2 gives (7 + 1) / 2 = 4, and -7 / 2
    // becomes -4 once the sign is put back.
    unsigned long long q = (s + c / 2) / c;
    return negative ? -(long long)q : (long long)q;
}

// The EN_CHANGE handler passes true. Writing an edit box raises EN_CHANGE again, so an
// unconditional write there would keep calling itself.
void Show_Ticket_Price(WINDOW_HANDLE dialog, bool only_when_changed) {
    char text[40];
    Format_Price_Cents(Get_Team_Financial_Stat(Get_Viewed_Team(), FINANCE_TICKET_PRICE), text);
    if (only_when_changed)
        Restore_Edit_Text(dialog, TICKETS_PRICE_EDIT, text);
    else
        Set_Dlg_Item_Text(dialog, TICKETS_PRICE_EDIT, text);
}

// A typed price in dollars: "45", "45.5", "$45.50", with separators allowed; -1 for
// anything else.
long long Parse_Typed_Price(const char* text) {
    while (*text == ' ')
        ++text;
    if (*text == '$')
        ++text;
    long long cents = 0;
    // decimals is -1 until the point is met and then counts the digits after it. cents collects
    // the digits with no regard to the point until the padding at the end.
    int digits = 0, decimals = -1;
    for (; *text && *text != ' '; ++text) {
        if (*text == ',' && decimals < 0)
            continue;
        if (*text == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        // A second point or a comma after the point ends here as well, being no digit. At most 10
        // digits pass, so even with two zeros added cents stays far within 64 bits.
        if (*text < '0' || *text > '9' || decimals == 2 || digits > 9)
            return -1;
        cents = cents * 10 + (*text - '0');
        ++digits;
        if (decimals >= 0)
            ++decimals;
    }
    while (*text == ' ')
        ++text;
    // Text after the spaces, as in "45 50", is refused, and so are "", "$" and ".", which hold no
    // digit.
    if (*text || digits == 0)
        return -1;
    // Pads to two decimals: "45" collects 45 and gains two zeros, 4500; "45.5" collects 455 and
    // gains one, 4550; "45.50" is 4550 already.
    for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d)
        cents *= 10;
    return cents;
}

// The price typed into the edit box becomes the team's price, held to the spin's range;
// what is no price puts the stored one back.
void Take_Typed_Price(WINDOW_HANDLE dialog) {
    if (!Can_Change_Viewed_Team_Money())
        return;
    char text[40] = "", shown[40];
    Get_Dlg_Item_Text(dialog, TICKETS_PRICE_EDIT, text, (int)sizeof text);
    int team = Get_Viewed_Team();
    Format_Price_Cents(Get_Team_Financial_Stat(team, FINANCE_TICKET_PRICE), shown);
    // Show_Ticket_Price uses the same formatting, so an untouched box matches, and leaving it
    // neither stores nor redraws anything.
    if (std::strcmp(text, shown) == 0)
        return;
    long long cents = Parse_Typed_Price(text);
    // Clamped before the cast, as ten typed digits may not fit an int: "750" is 75000 and is
    // stored as 50000.
    if (cents >= 0)
        Set_Team_Financial_Stat(team, FINANCE_TICKET_PRICE, (int)(cents > PRICE_LIMIT ? PRICE_LIMIT : cents));
    // Runs after a refused text too, which is how the stored price returns to the box.
    Fill_Tickets_Dialog(dialog);
}

void Step_Ticket_Price(WINDOW_HANDLE dialog, int up) {
    if (!Can_Change_Viewed_Team_Money())
        return;
    // Typed text is stored first, so the step starts from it: with "60" typed over 45.00, the spin
    // steps from 6000, not 4500. The price is then read again below.
    Take_Typed_Price(dialog);
    int team = Get_Viewed_Team();
    int step = Get_Money_Step(Get_Universe_Stat(UNIVERSE_STAT_INFLATION));
    Set_Team_Financial_Stat(team, FINANCE_TICKET_PRICE,
                            Step_Money_Value(Get_Team_Financial_Stat(team, FINANCE_TICKET_PRICE), step, up,
                                             PRICE_LIMIT, 1));
    Fill_Tickets_Dialog(dialog);
}
}  // namespace

const DIALOG_TEMPLATE TICKETS_TEMPLATE = {TICKETS_DIALOG_ID, "Tickets", 216, 284, nullptr, 0,
                                          WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, TICKETS_ITEMS,
                                          (int)(sizeof TICKETS_ITEMS / sizeof TICKETS_ITEMS[0])};

void Fill_Tickets_Dialog(WINDOW_HANDLE dialog) {
    int team = Get_Viewed_Team();
    int year = Get_Current_Year();
    Show_Ticket_Price(dialog, false);
    // The gate is in whole dollars, so gate * 100 below is in cents and needs 64 bits, passing the
    // range of an int at about $21.5 million. A gate of 2,500,000 from 60,000 people gives
    // 4166.67, rounded to 4167 cents.
    long long gate = Get_Team_Financial_Stat(team, FINANCE_LAST_GATE);
    long long attendance = Get_Team_Financial_Stat(team, FINANCE_LAST_ATTENDANCE);
    char text[48], price[40];
    // The average price paid, in cents.
    Format_Price_Cents(Rounded_Ratio(gate * 100, attendance), price);
    std::snprintf(text, sizeof text, "$%s", price);
    Set_Dlg_Item_Text(dialog, TICKETS_AVERAGE_PRICE, text);
    char count[32];
    Format_Number_With_Commas(attendance, count);
    bool sell_out = attendance == Get_Team_Stadium_Stat(team, STADIUM_CAPACITY);
    std::snprintf(text, sizeof text, "%s%s", count, sell_out ? "*" : "");
    Set_Dlg_Item_Text(dialog, TICKETS_ATTENDANCE, text);
    Show_Money(dialog, TICKETS_SALES, gate);

    int games = Get_Team_Financial_Stat(team, FINANCE_SEASON_HOME_GAMES);
    int last_games = Get_Team_Financial_Stat(team, LAST_SEASON_HOME_GAMES);
    long long season_gate = Get_Team_Financial_Stat(team, FINANCE_SEASON_GATE);
    long long last_gate = Get_Team_Financial_Stat(team, LAST_SEASON_GATE);
    long long season_attendance = Get_Team_Financial_Stat(team, FINANCE_SEASON_ATTENDANCE);
    long long last_attendance = Get_Team_Financial_Stat(team, LAST_SEASON_ATTENDANCE);
    Show_Label(dialog, 0, "%d (Per Game)", year);
    Show_Label(dialog, 1, "%d (Per Game)", year - 1);
    Show_Label(dialog, 2, "%d (Total)", year);
    Show_Label(dialog, 3, "%d (Total)", year - 1);
    Show_Label(dialog, 4, "%d (Per Game)", year);
    Show_Label(dialog, 5, "%d (Per Game)", year - 1);
    // Whole-dollar division, truncated; with no home game counted there is no divisor and 0 is
    // shown.
    Show_Money(dialog, TICKETS_REVENUE_THIS, games ? season_gate / games : 0);
    Show_Money(dialog, TICKETS_REVENUE_LAST, last_games ? last_gate / last_games : 0);
    Show_Count(dialog, TICKETS_TOTAL_THIS, season_attendance);
    Show_Count(dialog, TICKETS_TOTAL_LAST, last_attendance);
    // With no games the total itself is shown, undivided.
    Show_Count(dialog, TICKETS_PER_GAME_THIS, games ? season_attendance / games : season_attendance);
    Show_Count(dialog, TICKETS_PER_GAME_LAST, last_games ? last_attendance / last_games : last_attendance);

    Show_Count(dialog, TICKETS_POPULATION, Get_Team_City_Stat(team, CITY_POPULATION));
    Show_Count(dialog, TICKETS_REGION, Get_Team_City_Stat(team, CITY_REGION_POPULATION));
    Show_Money(dialog, TICKETS_INCOME, Get_Team_City_Stat(team, CITY_INCOME));
    Show_Count(dialog, TICKETS_CAPACITY, Get_Team_Stadium_Stat(team, STADIUM_CAPACITY));
    Reset_Finance_Spins(dialog, SPINS, 1);
}

LRESULT Tickets_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    bool handled = false;
    // Finance_Dialog_Common sees each message first; once it sets handled, its answer is final and
    // the switch below is not reached.
    LRESULT answer = Finance_Dialog_Common(dialog, message, wparam, lparam, &handled);
    if (handled)
        return answer;
    switch (message) {
    case WM_INITDIALOG:
        Open_Finance_Dialog(dialog);
        Fill_Tickets_Dialog(dialog);
        Play_Sound("cash.wav");
        return 1;
    case WM_VSCROLL:
        // For WM_VSCROLL, lparam is the control that sent it. A negative Spin_Direction is no
        // step.
        if (Get_Control_Id((WINDOW_HANDLE)lparam) == TICKETS_PRICE_SPIN && Spin_Direction(wparam) >= 0)
            Step_Ticket_Price(dialog, Spin_Direction(wparam));
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case IDOK:
            // Enter can press OK with the focus still in the price box, so no EN_KILLFOCUS has
            // stored the text. If it has been stored already, the call finds it unchanged and
            // returns.
            Take_Typed_Price(dialog);
            End_Dialog(dialog, 1);
            return 1;
        case IDCANCEL:
            // Escape leaves a price typed but not yet taken: the box shows the stored price
            // again before it loses the focus with the dialog.
            Show_Ticket_Price(dialog, false);
            End_Dialog(dialog, 1);
            return 1;
        case FINANCE_HELP_ID: Show_Help(TICKETS_DIALOG_ID); return 1;
        case TEAM_SELECTOR_ID:
            if (High_Word(wparam) == CBN_SELCHANGE) {
                // A typed price belongs to the old team: the box lost the focus when the user went
                // to the selector, which stored it before the team changes here.
                Choose_Finance_Team(dialog, "Tickets");
                Fill_Tickets_Dialog(dialog);
            }
            return 1;
        case TICKETS_PRICE_EDIT:
            // The user's own price may be typed, and is taken when the box is left (or
            // with OK); any other team's box only shows its price.
            if (High_Word(wparam) == EN_CHANGE && !Can_Change_Viewed_Team_Money())
                Show_Ticket_Price(dialog, true);
            else if (High_Word(wparam) == EN_KILLFOCUS)
                Take_Typed_Price(dialog);
            return 1;
        }
        return 0;
    }
    return 0;
}
