// The Concessions dialog (133): the viewed team's beverage, food and souvenir prices, each
// under its picture from the skin, with the profits of the last home game and the profit
// per home game of this season and the one before, and their totals.
#include <cstdio>

#include "dialogs/finance_dialogs.h"
#include "draw/image_cache.h"
#include "draw/skins.h"
#include "frontoffice/team_finance_model.h"
#include "league/game_date.h"
#include "league/preferences.h"
#include "league/team_finances.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "shell/dialog_common.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/sound_effects.h"

namespace {
// The top of the price range, $100.00; the bottom is the 0 passed beside it in Step_Price.
constexpr int PRICE_LIMIT = 10000;  // cents
// These must be the same ids that PRICE_COLUMN gives the spin controls, since
// Fill_Concessions_Dialog passes this array on to have them reset.
constexpr int SPINS[3] = {CONCESSIONS_PRICE_SPIN, CONCESSIONS_PRICE_SPIN + 1, CONCESSIONS_PRICE_SPIN + 2};
// Per column: the price and its last-game, this-season and last-season profits.
constexpr int PRICE[3] = {FINANCE_BEVERAGE_PRICE, FINANCE_FOOD_PRICE, FINANCE_SOUVENIR_PRICE};
// The arrays are read with the same column number, so their order must match: column 0 is
// beverages, with the financial stats 28, 29 and 30, column 1 food with 21, 22 and 23, and column
// 2 souvenirs with 35, 36 and 37.
constexpr int LAST_GAME[3] = {28, 21, 35};
constexpr int THIS_SEASON[3] = {29, 22, 36};
constexpr int LAST_SEASON[3] = {30, 23, 37};
// A financial stat code, passed to Get_Team_Financial_Stat to fetch the count of games. The 71 is
// not itself a number of games.
constexpr int LAST_SEASON_HOME_GAMES = 71;
// Paths within a skin, in the column order of the arrays above. They are resolved against the skin
// each time the dialog is painted.
const char* const PICTURES[3] = {"dialogs/misc/beverage.jpg", "dialogs/misc/food.jpg", "dialogs/misc/souvenir.jpg"};

// The first three columns are the products and the fourth the totals. They stand 54 units apart
// and are 50 wide, leaving a gap of 4.
constexpr short COLUMN_X[4] = {98, 152, 206, 260};
constexpr short COLUMN_W = 50;

// One product's caption, picture, price field and spin, fitted to the 50 units of the column: the
// picture is 3 + 44 + 3, the price 38 + 1 + 11. The column number is added to each base id, which
// is how the handlers get from a control back to its product.
#define PRICE_COLUMN(c, caption)                                                                                  \
    {-1, CONTROL_STATIC_TEXT, caption, COLUMN_X[c], 26, COLUMN_W, 9, SS_CENTER},                                  \
        {CONCESSIONS_PICTURE + (c), CONTROL_PICTURE, "", (short)(COLUMN_X[c] + 3), 37, 44, 40, 0},                \
        {CONCESSIONS_PRICE_EDIT + (c), CONTROL_EDIT, "", COLUMN_X[c], 82, 38, 12, ES_RIGHT | WS_TABSTOP},        \
        {CONCESSIONS_PRICE_SPIN + (c), CONTROL_UP_DOWN, "", (short)(COLUMN_X[c] + 39), 82, 11, 12, 0}
// Four fields with consecutive ids, three products and then the total, so each base id passed in
// needs the next three ids free. Fill_Concessions_Dialog writes the total at the base plus 3.
#define PROFIT_ROW(first, y)                                                                                 \
    {(first), CONTROL_STATIC_TEXT, "", COLUMN_X[0], (y), COLUMN_W, 9, SS_RIGHT},                              \
        {(first) + 1, CONTROL_STATIC_TEXT, "", COLUMN_X[1], (y), COLUMN_W, 9, SS_RIGHT},                      \
        {(first) + 2, CONTROL_STATIC_TEXT, "", COLUMN_X[2], (y), COLUMN_W, 9, SS_RIGHT},                      \
        {(first) + 3, CONTROL_STATIC_TEXT, "", COLUMN_X[3], (y), COLUMN_W, 9, SS_RIGHT}

const DIALOG_ITEM CONCESSIONS_ITEMS[] = {
    {TEAM_SELECTOR_ID, CONTROL_COMBO_BOX, "", 8, 6, 302, 160,
     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    PRICE_COLUMN(0, "Beverage"),
    PRICE_COLUMN(1, "Food"),
    PRICE_COLUMN(2, "Souvenirs"),
    {-1, CONTROL_STATIC_TEXT, "TOTALS", COLUMN_X[3], 26, COLUMN_W, 9, SS_CENTER},
    {-1, CONTROL_STATIC_TEXT, "Price", 8, 84, 86, 9, 0},
    {-1, CONTROL_GROUP_BOX, "Profits", 4, 98, 310, 54, 0},
    {-1, CONTROL_STATIC_TEXT, "Last Game Profits", 8, 110, 88, 9, 0},
    PROFIT_ROW(CONCESSIONS_LAST_GAME, 110),
    {CONCESSIONS_THIS_YEAR_LABEL, CONTROL_STATIC_TEXT, "", 8, 124, 88, 9, 0},
    PROFIT_ROW(CONCESSIONS_THIS_YEAR, 124),
    {CONCESSIONS_LAST_YEAR_LABEL, CONTROL_STATIC_TEXT, "", 8, 138, 88, 9, 0},
    PROFIT_ROW(CONCESSIONS_LAST_YEAR, 138),
    {IDOK, CONTROL_DEFAULT_BUTTON, "OK", 204, 160, 50, 14, WS_TABSTOP},
    {FINANCE_HELP_ID, CONTROL_PUSH_BUTTON, "&Help", 260, 160, 50, 14, WS_TABSTOP},
};
#undef PRICE_COLUMN
#undef PROFIT_ROW

void Show_Money(WINDOW_HANDLE dialog, int id, long long amount) {
    char text[40];
    Format_Signed_Dollars(amount, text);
    Set_Dlg_Item_Text(dialog, id, text);
}

// A season's per-game profit: the sum over the home games, or the sum itself when the
// team had none.
long long Per_Game(long long sum, int games) { return games != 0 ? sum / games : sum; }

// Shows the stored price of one column. The flag is for calls made from EN_CHANGE, where the field
// is put back to the stored price; writing it outright there would raise another EN_CHANGE. The
// effect is that typing does not change a price, and the spins do.
void Show_Price(WINDOW_HANDLE dialog, int c, bool only_when_changed) {
    char text[40];
    Format_Price_Cents(Get_Team_Financial_Stat(Get_Viewed_Team(), PRICE[c]), text);
    if (only_when_changed)
        Restore_Edit_Text(dialog, CONCESSIONS_PRICE_EDIT + c, text);
    else
        Set_Dlg_Item_Text(dialog, CONCESSIONS_PRICE_EDIT + c, text);
}

// Moves one price a step up or down, within 0 and PRICE_LIMIT, and refills the dialog from the
// stored figures. When the viewed team's money may not be changed it returns before storing
// anything.
void Step_Price(WINDOW_HANDLE dialog, int c, int up) {
    if (!Can_Change_Viewed_Team_Money())
        return;
    int team = Get_Viewed_Team();
    // The size of the step follows the league's inflation figure and is worked out at each click,
    // so it keeps up when that figure changes.
    int step = Get_Money_Step(Get_Universe_Stat(UNIVERSE_STAT_INFLATION) / 4);
    Set_Team_Financial_Stat(team, PRICE[c], Step_Money_Value(Get_Team_Financial_Stat(team, PRICE[c]), step, up,
                                                             PRICE_LIMIT, 0));
    Fill_Concessions_Dialog(dialog);
}

// Draws the product pictures over their placeholder controls. Begin_Paint and End_Paint must both
// run while WM_PAINT is handled, since it is they that mark the window as painted; without them
// the message would keep coming.
void Paint_Pictures(WINDOW_HANDLE dialog) {
    PAINT_RECORD paint;
    DC_HANDLE dc = Begin_Paint(dialog, &paint);
    if (dc)
        for (int c = 0; c < 3; ++c) {
            // The path is copied because Get_Skin_File_Path writes the full path over the relative
            // one in the same buffer. When it reports no file, that picture is left out and the
            // others are still drawn.
            char picture[SKIN_PATH_SIZE];
            std::snprintf(picture, sizeof picture, "%s", PICTURES[c]);
            if (Get_Skin_File_Path(picture, (int)sizeof picture))
                Draw_Image_In_Control(dialog, dc, CONCESSIONS_PICTURE + c, picture);
        }
    End_Paint(dialog, &paint);
}
}  // namespace

const DIALOG_TEMPLATE CONCESSIONS_TEMPLATE = {CONCESSIONS_DIALOG_ID, "Concessions", 318, 182, nullptr, 0,
                                              WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, CONCESSIONS_ITEMS,
                                              (int)(sizeof CONCESSIONS_ITEMS / sizeof CONCESSIONS_ITEMS[0])};

// Loads all the figures of the viewed team from the store, so it serves the opening, a change of
// team and a change of price alike. It keeps nothing of its own between calls.
void Fill_Concessions_Dialog(WINDOW_HANDLE dialog) {
    int team = Get_Viewed_Team();
    int year = Get_Current_Year();
    char label[40];
    std::snprintf(label, sizeof label, "%d Profit Per Game", year);
    Set_Dlg_Item_Text(dialog, CONCESSIONS_THIS_YEAR_LABEL, label);
    std::snprintf(label, sizeof label, "%d Profit Per Game", year - 1);
    Set_Dlg_Item_Text(dialog, CONCESSIONS_LAST_YEAR_LABEL, label);
    // The two seasons are divided by their own counts of home games. Using this season's count for
    // both would distort last season's averages while the current season is still young.
    int home_games = Get_Team_Financial_Stat(team, FINANCE_SEASON_HOME_GAMES);
    int last_home_games = Get_Team_Financial_Stat(team, LAST_SEASON_HOME_GAMES);
    // Sums in 64 bits: three stored figures at any value add up without overflow.
    long long last_game = 0, this_season = 0, last_season = 0;
    // The totals add up the raw season sums, not the averages on show. With 3 home games and 10
    // earned on each product, the columns read 3, 3 and 3, while the total is 30 / 3 = 10 and not
    // 9.
    for (int c = 0; c < 3; ++c) {
        Show_Price(dialog, c, false);
        long long game = Get_Team_Financial_Stat(team, LAST_GAME[c]);
        long long now = Get_Team_Financial_Stat(team, THIS_SEASON[c]);
        long long before = Get_Team_Financial_Stat(team, LAST_SEASON[c]);
        last_game += game;
        this_season += now;
        last_season += before;
        Show_Money(dialog, CONCESSIONS_LAST_GAME + c, game);
        Show_Money(dialog, CONCESSIONS_THIS_YEAR + c, Per_Game(now, home_games));
        Show_Money(dialog, CONCESSIONS_LAST_YEAR + c, Per_Game(before, last_home_games));
    }
    Show_Money(dialog, CONCESSIONS_LAST_GAME + 3, last_game);
    Show_Money(dialog, CONCESSIONS_THIS_YEAR + 3, Per_Game(this_season, home_games));
    Show_Money(dialog, CONCESSIONS_LAST_YEAR + 3, Per_Game(last_season, last_home_games));
    // A league's first season has no season before it.
    if (Get_Season_Number() == 0)
        for (int c = 0; c < 4; ++c)
            Set_Dlg_Item_Text(dialog, CONCESSIONS_LAST_YEAR + c, "$---,---");
    Reset_Finance_Spins(dialog, SPINS, 3);
}

// The messages that the finance dialogs have in common are offered to Finance_Dialog_Common first,
// and what it handles never reaches the switch below.
LRESULT Concessions_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    bool handled = false;
    LRESULT answer = Finance_Dialog_Common(dialog, message, wparam, lparam, &handled);
    if (handled)
        return answer;
    switch (message) {
    case WM_INITDIALOG:
        Open_Finance_Dialog(dialog);
        Fill_Concessions_Dialog(dialog);
        Play_Sound("pour.wav");
        return 1;
    case WM_PAINT:
        Paint_Pictures(dialog);
        return 1;
    case WM_VSCROLL: {
        // A negative direction is a scroll message that is not a step, and it is ignored. The
        // column is the spin's id less the base id, checked against 0 to 2 because it goes on to
        // index the stat arrays.
        int up = Spin_Direction(wparam);
        int c = Get_Control_Id((WINDOW_HANDLE)lparam) - CONCESSIONS_PRICE_SPIN;
        if (up >= 0 && c >= 0 && c < 3)
            Step_Price(dialog, c, up);
        return 1;
    }
    case WM_COMMAND: {
        int id = Low_Word(wparam);
        switch (id) {
        case IDOK:
        case IDCANCEL: End_Dialog(dialog, 1); return 1;
        case FINANCE_HELP_ID: Show_Help(CONCESSIONS_DIALOG_ID); return 1;
        case TEAM_SELECTOR_ID:
            if (High_Word(wparam) == CBN_SELCHANGE) {
                // The team is chosen before the refill, because Fill_Concessions_Dialog looks up
                // the viewed team itself.
                Choose_Finance_Team(dialog, "Concessions");
                Fill_Concessions_Dialog(dialog);
            }
            return 1;
        }
        // The price fields notify on each change of their text, including those made by the dialog
        // itself. Show_Price compares with the stored price in mind, so a field that already
        // agrees is left as it is.
        if (id >= CONCESSIONS_PRICE_EDIT && id < CONCESSIONS_PRICE_EDIT + 3 && High_Word(wparam) == EN_CHANGE) {
            Show_Price(dialog, id - CONCESSIONS_PRICE_EDIT, true);
            return 1;
        }
        return 0;
    }
    }
    return 0;
}
