// The Trades dialog: roster lists, offer lists, the partner, the cash fields in Owner Mode,
// submitting to a computer or human partner, and the computer's help to balance an offer.
#include "dialogs/trades.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "dialogs/message_dialog.h"
#include "dialogs/player_card.h"
#include "dialogs/trade_offer_response.h"
#include "dialogs/trade_support.h"
#include "draw/app_fonts.h"
#include "frontoffice/computer_trades.h"
#include "frontoffice/depth_chart.h"
#include "frontoffice/free_agents.h"
#include "frontoffice/implement_trade.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_needs.h"
#include "frontoffice/trade_evaluation.h"
#include "frontoffice/trading_rules.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "players/college_draft.h"
#include "players/draft_picks.h"
#include "players/player_lines.h"
#include "players/salaries.h"
#include "season/season_driver.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
constexpr int DONE = 1;
// Handled together with DONE: both close the dialog, and neither undoes the offer.
constexpr int CANCEL = 2;
constexpr int HELP = 9;
// A cash field holds at most $100,000,000, whatever the club holds.
constexpr int MAX_CASH = 100000000;
constexpr int ROW_SIZE = 256;

// The captions with sample figures, such as the cash and cap lines, are replaced when the dialog
// opens. Labels that need no later access have id -1, while the two "and  $" labels have ids 1461
// and 1462 because they are hidden outside Owner Mode. Neither roster list has a sort style: a
// row's index must stay equal to its trade item code.
const DIALOG_ITEM TRADES_ITEMS[] = {
    {TRADES_USER_NAME_ID, CONTROL_STATIC_TEXT, " USER TEAM NAME:", 8, 5, 210, 10, 0},
    {TRADES_USER_CASH_LABEL_ID, CONTROL_STATIC_TEXT, "Cash: $23.2M", 222, 5, 120, 10, SS_RIGHT},
    {-1, CONTROL_STATIC_TEXT, "Player", 10, 18, 60, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Position", 135, 18, 36, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Age", 173, 18, 24, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Salary", 220, 18, 40, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Years", 268, 18, 26, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Rating", 299, 18, 30, 8, 0},
    {TRADES_USER_ROSTER_ID, CONTROL_LIST_BOX, "", 8, 28, 334, 96, LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL},
    {TRADES_USER_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 8, 126, 66, 14, 0},
    {TRADES_USER_ADD_ID, CONTROL_PUSH_BUTTON, "&Add to deal", 78, 126, 76, 14, 0},
    {TRADES_USER_CAP_ID, CONTROL_STATIC_TEXT, "Cap Room 1", 158, 126, 184, 20, SS_RIGHT},
    {TRADES_PARTNER_ID, CONTROL_COMBO_BOX, "", 8, 146, 180, 150, CBS_DROPDOWNLIST | WS_VSCROLL},
    {TRADES_PARTNER_CASH_LABEL_ID, CONTROL_STATIC_TEXT, "Cash: $23.2M", 222, 148, 120, 10, SS_RIGHT},
    {-1, CONTROL_STATIC_TEXT, "Player", 10, 162, 60, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Position", 135, 162, 36, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Age", 173, 162, 24, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Salary", 220, 162, 40, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Years", 268, 162, 26, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Rating", 299, 162, 30, 8, 0},
    {TRADES_PARTNER_ROSTER_ID, CONTROL_LIST_BOX, "", 8, 172, 334, 96, LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL},
    {TRADES_PARTNER_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 8, 270, 66, 14, 0},
    {TRADES_PARTNER_ADD_ID, CONTROL_PUSH_BUTTON, "&Add to deal", 78, 270, 76, 14, 0},
    {TRADES_PARTNER_CAP_ID, CONTROL_STATIC_TEXT, "Cap Room 2", 158, 270, 184, 20, SS_RIGHT},
    {TRADES_LEGALITY_ID, CONTROL_STATIC_TEXT, "Trade Cap Room", 8, 292, 334, 10, 0},
    {-1, CONTROL_GROUP_BOX, "Current Offer", 346, 4, 120, 186, 0},
    {TRADES_USER_OFFER_ID, CONTROL_LIST_BOX, "", 350, 16, 112, 56, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL},
    {1461, CONTROL_STATIC_TEXT, "and  $", 350, 76, 26, 8, SS_RIGHT},
    {TRADES_USER_CASH_ID, CONTROL_EDIT, "0", 378, 74, 74, 12, ES_CENTER},
    {TRADES_USER_SPIN_ID, CONTROL_UP_DOWN, "", 452, 74, 10, 12, 0},
    {-1, CONTROL_STATIC_TEXT, "in exchange for...", 350, 90, 112, 8, SS_CENTER},
    {TRADES_PARTNER_OFFER_ID, CONTROL_LIST_BOX, "", 350, 100, 112, 56, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL},
    {1462, CONTROL_STATIC_TEXT, "and  $", 350, 160, 26, 8, SS_RIGHT},
    {TRADES_PARTNER_CASH_ID, CONTROL_EDIT, "0", 378, 158, 74, 12, ES_CENTER},
    {TRADES_PARTNER_SPIN_ID, CONTROL_UP_DOWN, "", 452, 158, 10, 12, 0},
    {-1, CONTROL_STATIC_TEXT, "(Dbl-clk to remove player)", 350, 176, 112, 8, SS_CENTER},
    {TRADES_SUBMIT_ID, CONTROL_DEFAULT_BUTTON, "&Submit Offer", 346, 196, 120, 16, 0},
    {TRADES_COUNTER_ID, CONTROL_PUSH_BUTTON, "&Get Counter Offer", 346, 214, 120, 14, 0},
    {TRADES_CLEAR_ID, CONTROL_PUSH_BUTTON, "&Clear Offer", 346, 230, 120, 14, 0},
    {TRADES_BALANCE_CASH_ID, CONTROL_PUSH_BUTTON, "&Balance with Cash", 346, 246, 120, 14, 0},
    {TRADES_BALANCE_PICKS_ID, CONTROL_PUSH_BUTTON, "Balance with &Picks", 346, 262, 120, 14, 0},
    {HELP, CONTROL_PUSH_BUTTON, "&Help", 346, 288, 56, 14, 0},
    {DONE, CONTROL_PUSH_BUTTON, "&Done", 410, 288, 56, 14, 0},
};
constexpr int TRADES_ITEM_COUNT = static_cast<int>(sizeof TRADES_ITEMS / sizeof TRADES_ITEMS[0]);

// Shown for a code past the players for which Get_Nth_Draft_Pick finds no pick. The choice comes
// from pick number and team, not from a random draw, so the same row keeps its text when the list
// is refilled.
const char* const LOST_PICK_TEXTS[7] = {"a bag of footballs", "a shiny new helmet", "some ointment", "a paperweight",
                                        "magic beans",        "a lucky penny",      "a stuffed armadillo"};

bool Owner_Mode() { return Get_User_Preference(PREFERENCE_OWNER_MODE) != 0; }
bool Commissioner_Mode() { return Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0; }
TRADE_OFFER* Offer() { return Get_Current_Trade_Offer(); }

// The factor 1000 turns the step into whole dollars, the unit of the cash fields and of the
// offer's cash.
int Money_Step() { return Get_Money_Step(Get_Universe_Stat(UNIVERSE_STAT_INFLATION)) * 1000; }

// The most a side's cash field may hold: the team's cash rounded down to a whole step,
// at most 100,000,000, never below 0.
int Cash_Limit(int team) {
    long long cash = Get_Team_Financial_Stat(team, FINANCE_CASH);
    // At least 1, because the step is used as a divisor below.
    int step = std::max(1, Money_Step());
    // Integer division drops the part below a step: cash of 1,130,000 with a step of 250,000 gives
    // 1,000,000. The ceiling is applied afterwards.
    long long limit = cash <= 0 ? 0 : cash / step * step;
    return static_cast<int>(std::min<long long>(limit, MAX_CASH));
}

// Builds one of three sentences: payroll against budget when the cap is 0, otherwise the room left
// or the excess. Payroll is held in thousands and the cap in dollars, so the units are matched
// before they are compared.
void Cap_Line(int team, char* out, size_t size) {
    char nickname[TEAM_STRING_SIZE] = "";
    Get_Team_String(nickname, team, TEAM_NICKNAME);
    long long payroll = Get_Team_Financial_Stat(team, FINANCE_PAYROLL);
    int cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    if (cap == 0) {
        snprintf(out, size, "The %s have a team payroll of $%s (budget: $%s)", nickname,
                 With_Commas(payroll * 1000).c_str(), With_Commas(Get_Team_Payroll_Budget(team)).c_str());
        return;
    }
    // Both sides are now in thousands. A cap of 60,000,000 and a payroll of 55,000 leave 5,000,
    // and the format's own ",000" turns that into "$5,000,000".
    long long room = cap / 1000 - payroll;
    if (room > 0)
        snprintf(out, size, "The %s are $%s,000 under the salary cap", nickname, With_Commas(room).c_str());
    else
        snprintf(out, size, "The %s are exceeding the salary cap by $%s,000", nickname, With_Commas(-room).c_str());
}

void Show_Labels(WINDOW_HANDLE dialog) {
    char text[256];
    Cap_Line(Offer()->team_a, text, sizeof text);
    Set_Dlg_Item_Text(dialog, TRADES_USER_CAP_ID, text);
    Cap_Line(Offer()->team_b, text, sizeof text);
    Set_Dlg_Item_Text(dialog, TRADES_PARTNER_CAP_ID, text);
    for (int side = 0; side < 2; ++side) {
        // Cleared for each side so that outside Owner Mode the label becomes blank and neither the
        // previous text nor the sample caption remains.
        text[0] = '\0';
        if (Owner_Mode()) {
            char money[TEXT_BUFFER_SIZE];
            // The division by 1000 passes the amount in thousands, while the cash itself is in
            // dollars.
            Format_Money_Short(Get_Team_Financial_Stat(Get_Trade_Side_Team(Offer(), side), FINANCE_CASH) / 1000, money);
            snprintf(text, sizeof text, "(Cash: %s)", money);
        }
        Set_Dlg_Item_Text(dialog, side == 0 ? TRADES_USER_CASH_LABEL_ID : TRADES_PARTNER_CASH_LABEL_ID, text);
    }
}

// Checks the offer as it now stands and shows the reason or, for a legal offer, a usage line.
// Methods that change the items call it again; it shows a state and does not block anything, as
// Submit makes its own check.
void Show_Legality(WINDOW_HANDLE dialog) {
    char reason[TRADE_REASON_SIZE] = "";
    char text[300];
    if (!Check_Trade_Legality(Offer(), reason))
        snprintf(text, sizeof text, "Illegal Trade: %s", reason);
    else
        snprintf(text, sizeof text, "Double-click players to add them to trade.");
    Set_Dlg_Item_Text(dialog, TRADES_LEGALITY_ID, text);
}

// Lists the players first and the draft picks after them. The row index is then the trade item
// code that Add_Row, Update_Buttons and the preselection use directly: with 50 players, row 52 is
// the third pick.
void Fill_Roster(WINDOW_HANDLE dialog, int side) {
    int id = side == 0 ? TRADES_USER_ROSTER_ID : TRADES_PARTNER_ROSTER_ID;
    int team = Get_Trade_Side_Team(Offer(), side);
    // Done for the partner's side before the rows are read, so that any reordering has happened by
    // the time roster codes are shown.
    if (side == 1)
        Auto_Set_Team_Depth_Chart(team);
    Send_Dlg_Item_Message(dialog, id, LB_RESETCONTENT, 0, 0);
    // The stops are relative to the list, which starts at x 8: 127, 165 and 291 put their columns
    // under the captions at 135, 173 and 299.
    int stops[5] = {127, 165, 200, 262, 291};
    // Before the dialog scale is measured the stops stay as designed rather than all 0.
    if (DIALOG_SCALE)
        Scale_Column_Widths(stops, 5);
    Send_Dlg_Item_Message(dialog, id, LB_SETTABSTOPS, 5, reinterpret_cast<LPARAM>(stops));
    int players = Get_Number_Of_Players(static_cast<TNUM>(team));
    int picks = 0;
    // Counts the picks by asking for number 0, 1, 2 and so on until one is missing. The three
    // output values are needed for the call but not used here.
    for (int draft = 0, round = 0, issuer = 0; Get_Nth_Draft_Pick(team, picks, &draft, &round, &issuer);)
        ++picks;
    char row[ROW_SIZE];
    // Offer slots are signed bytes, so 127 is the highest code that fits, and rows beyond it are
    // not listed.
    for (int code = 0; code < players + picks && code < 128; ++code) {
        Format_Trade_Roster_Row(team, code, row, sizeof row);
        Send_Dlg_Item_Message(dialog, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    }
}

// Stops at the first negative slot, which requires the items to be packed from the front.
// Remove_Item closes gaps for this reason.
void Fill_Offer(WINDOW_HANDLE dialog, int side) {
    int id = side == 0 ? TRADES_USER_OFFER_ID : TRADES_PARTNER_OFFER_ID;
    Send_Dlg_Item_Message(dialog, id, LB_RESETCONTENT, 0, 0);
    char row[ROW_SIZE];
    int team = Get_Trade_Side_Team(Offer(), side);
    for (int i = 0; i < TRADE_ITEMS_PER_SIDE && Offer()->items[side][i] >= 0; ++i) {
        Format_Trade_Offer_Item(team, Offer()->items[side][i], row, sizeof row);
        Send_Dlg_Item_Message(dialog, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    }
}

void Update_Buttons(WINDOW_HANDLE dialog) {
    for (int side = 0; side < 2; ++side) {
        int roster = side == 0 ? TRADES_USER_ROSTER_ID : TRADES_PARTNER_ROSTER_ID;
        // Without a selection LB_GETCURSEL returns -1, and both buttons of that side are disabled.
        int row = static_cast<int>(Send_Dlg_Item_Message(dialog, roster, LB_GETCURSEL, 0, 0));
        // The row test comes first, so Can_Add_Trade_Item is not asked about -1.
        Enable_Window(Get_Dlg_Item(dialog, side == 0 ? TRADES_USER_ADD_ID : TRADES_PARTNER_ADD_ID),
                      row >= 0 && Can_Add_Trade_Item(Offer(), side, row));
        Enable_Window(Get_Dlg_Item(dialog, side == 0 ? TRADES_USER_SCOUTING_ID : TRADES_PARTNER_SCOUTING_ID), row >= 0);
    }
}

// An amount as the cash fields show it: "$1,250,000".
std::string Cash_Text(long long amount) { return "$" + With_Commas(amount); }

// The offer's cash in the side that pays it; the other field reads "0".
void Show_Cash_Fields(WINDOW_HANDLE dialog) {
    // One signed number holds the cash: positive means side 0 pays, negative means the partner
    // pays. A value of -500000 shows "$500,000" in the partner's field and "0" in the user's.
    long long cash = Offer()->cash;
    Set_Dlg_Item_Text(dialog, TRADES_USER_CASH_ID, cash > 0 ? Cash_Text(cash).c_str() : "0");
    Set_Dlg_Item_Text(dialog, TRADES_PARTNER_CASH_ID, cash < 0 ? Cash_Text(-cash).c_str() : "0");
}

// Refilling the lists drops their selections, so the buttons are updated last and see the new
// state. Callers that want a row selected must set it afterwards, as WM_INITDIALOG does.
void Refresh_All(WINDOW_HANDLE dialog) {
    Fill_Roster(dialog, 0);
    Fill_Roster(dialog, 1);
    Fill_Offer(dialog, 0);
    Fill_Offer(dialog, 1);
    Show_Labels(dialog);
    Show_Legality(dialog);
    Show_Cash_Fields(dialog);
    Update_Buttons(dialog);
}

// Tells the user about the cap but returns nothing, so the chosen partner stays. Commissioner Mode
// skips the message.
void Warn_Over_Cap(int a, int b) {
    if (Commissioner_Mode() || !Are_Teams_Over_Cap(a, b))
        return;
    char name_a[TEXT_BUFFER_SIZE] = "", name_b[TEXT_BUFFER_SIZE] = "";
    Get_Team_Short_Name(a, name_a);
    Get_Team_Short_Name(b, name_b);
    Message_Box_Printf("Salary Cap", "A trade cannot be constructed between %s and %s that would satify the league salary cap.",
                       name_a, name_b);
}

void Fill_Partner_Combo(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, TRADES_PARTNER_ID, CB_RESETCONTENT, 0, 0);
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        if (!Is_Active_Team(team) || team == Offer()->team_a)
            continue;
        char name[TEXT_BUFFER_SIZE] = "";
        Get_Team_Full_Name(team, name);
        int at = static_cast<int>(Send_Dlg_Item_Message(dialog, TRADES_PARTNER_ID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name)));
        // Inactive teams and the user's own are left out, so an entry's index is not a team
        // number: if team 2 is skipped, entry 2 holds team 3. The number is stored with the entry
        // and read back on selection.
        Send_Dlg_Item_Message(dialog, TRADES_PARTNER_ID, CB_SETITEMDATA, static_cast<WPARAM>(at), team);
        if (team == Offer()->team_b)
            Send_Dlg_Item_Message(dialog, TRADES_PARTNER_ID, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
    }
}

// Adds the roster row of a side to the offer; explains why not when asked to.
void Add_Row(WINDOW_HANDLE dialog, int side, bool explain) {
    int roster = side == 0 ? TRADES_USER_ROSTER_ID : TRADES_PARTNER_ROSTER_ID;
    int row = static_cast<int>(Send_Dlg_Item_Message(dialog, roster, LB_GETCURSEL, 0, 0));
    if (row < 0)
        return;
    // The check comes before the addition, and after it just this side's offer, the legality line
    // and the buttons are redrawn. The roster list is left alone and keeps its selection.
    if (Can_Add_Trade_Item(Offer(), side, row)) {
        Add_Trade_Item(Offer(), side, row);
        Fill_Offer(dialog, side);
        Show_Legality(dialog);
        Update_Buttons(dialog);
        return;
    }
    // A double-click asks for the explanation, as it can hit a row that cannot be added. The Add
    // buttons do not, since Update_Buttons disables them for such a row.
    if (!explain)
        return;
    int team = Get_Trade_Side_Team(Offer(), side);
    // Rows below the player count are players and later ones are picks; this selects the wording.
    bool player = row < Get_Number_Of_Players(static_cast<TNUM>(team));
    // The full side is tested first, so with every slot taken the user reads about the limit even
    // if the item is also in the offer already.
    if (Count_Trade_Items(Offer(), side) >= TRADE_ITEMS_PER_SIDE)
        Message_Box_Printf(player ? "Can't add player to deal" : "Can't draft pick add to deal",
                           "No more than %d items (players or draft picks) per team may be offered in a trade.",
                           TRADE_ITEMS_PER_SIDE);
    else if (player)
        Message_Box_Printf("Can't add player to deal", "That player is already part of the trade offer.");
    else
        Message_Box_Printf("Can't add draft pick to deal", "That draft pick is already part of the trade offer.");
}

void Remove_Item(WINDOW_HANDLE dialog, int side) {
    int list = side == 0 ? TRADES_USER_OFFER_ID : TRADES_PARTNER_OFFER_ID;
    int row = static_cast<int>(Send_Dlg_Item_Message(dialog, list, LB_GETCURSEL, 0, 0));
    // A double-click without a selected row gives -1; the upper test keeps the index within the
    // slot array.
    if (row < 0 || row >= TRADE_ITEMS_PER_SIDE)
        return;
    int8_t* items = Offer()->items[side];
    // Moves the later items down by one and frees the last slot. Removing row 1 from 4, 9, 12
    // leaves 4, 12, with no empty slot in between to end the lists early.
    for (int i = row; i + 1 < TRADE_ITEMS_PER_SIDE; ++i)
        items[i] = items[i + 1];
    items[TRADE_ITEMS_PER_SIDE - 1] = TRADE_ITEM_EMPTY;
    Fill_Offer(dialog, side);
    Show_Legality(dialog);
    Update_Buttons(dialog);
}

void Set_Partner(WINDOW_HANDLE dialog, int team) {
    Offer()->team_b = static_cast<TNUM>(team);
    Set_User_Preference(PREFERENCE_TRADE_PARTNER, team);
    Warn_Over_Cap(Offer()->team_a, team);
    // The item codes count along the former partner's roster and would name other players here, so
    // this side is emptied. The user's own items still refer to the same roster and stay.
    for (int i = 0; i < TRADE_ITEMS_PER_SIDE; ++i)
        Offer()->items[TRADE_SIDE_B][i] = TRADE_ITEM_EMPTY;
    Refresh_All(dialog);
}

// Moves one cash field by a step and mirrors the result into the offer. It starts from the text
// and not from the offer, so an amount typed just before counts: from $1,000,000 a step of 250,000
// down gives $750,000.
void Spin(WINDOW_HANDLE dialog, int side, int delta) {
    int field = side == 0 ? TRADES_USER_CASH_ID : TRADES_PARTNER_CASH_ID;
    int limit = Cash_Limit(Get_Trade_Side_Team(Offer(), side));
    char text[64] = "";
    Get_Dlg_Item_Text(dialog, field, text, sizeof text);
    long long value = static_cast<long long>(Read_Trade_Cash_Field(text, limit)) + static_cast<long long>(delta) * Money_Step();
    // Stepping down from 0 stays at 0, and stepping up at the limit stays at the limit.
    value = std::clamp<long long>(value, 0, limit);
    Set_Dlg_Item_Text(dialog, field, Cash_Text(value).c_str());
    // With a limit of 0 this side cannot pay, so the arrows leave the offer and the other side's
    // field untouched.
    if (limit > 0) {
        // The offer holds one signed amount, so setting it for one side replaces what the other
        // was paying; the other field is reset to match.
        Offer()->cash = static_cast<int>(side == 0 ? value : -value);
        Set_Dlg_Item_Text(dialog, side == 0 ? TRADES_PARTNER_CASH_ID : TRADES_USER_CASH_ID, "0");
    }
}

// The size of the change to universe stat 7 grows with difficulty: setting 2 gives 300, and
// setting 0 makes it no change at all.
int Goodwill_Step() { return 150 * Get_User_Preference(PREFERENCE_DIFFICULTY); }

// Takes the cash from the fields, checks legality, then follows one of two paths. In Commissioner
// Mode or with a human partner the trade goes through after at most one question. A computer
// partner scores it, answers in the response dialog, and is asked again before the signing.
void Submit(WINDOW_HANDLE dialog) {
    char text[64] = "";
    Get_Dlg_Item_Text(dialog, TRADES_USER_CASH_ID, text, sizeof text);
    long long paid = Read_Trade_Cash_Field(text, Cash_Limit(Offer()->team_a));
    Get_Dlg_Item_Text(dialog, TRADES_PARTNER_CASH_ID, text, sizeof text);
    long long received = Read_Trade_Cash_Field(text, Cash_Limit(Offer()->team_b));
    // Only the difference is stored: 3,000,000 against 1,000,000 becomes 2,000,000 paid by the
    // user. Outside Owner Mode the hidden fields are ignored.
    Offer()->cash = Owner_Mode() ? static_cast<int>(paid - received) : 0;
    // A typed amount beyond what a club can pay was cut to its limit: the fields show what
    // the offer now carries, so the answer and the signing are about what the user sees.
    Show_Cash_Fields(dialog);
    char reason[TRADE_REASON_SIZE] = "";
    bool legal = Check_Trade_Legality(Offer(), reason) != 0;
    if (Commissioner_Mode() || Is_Human_Team(Offer()->team_b)) {
        if (!legal) {
            Message_Box(reason, "Illegal Trade", MB_OK);
            return;
        }
        // The commissioner forces the trade and needs no consent; otherwise anything but Yes ends
        // the submission with the offer intact.
        if (!Commissioner_Mode()) {
            char manager[TEAM_STRING_SIZE] = "";
            Get_Team_String(manager, Offer()->team_b, 5);
            char question[128];
            snprintf(question, sizeof question, "Does %s give permission for this trade?", manager);
            if (Message_Box(question, "Permission Needed", MB_YESNO) != IDYES)
                return;
        }
        Complete_Trade_In_Dialog(Offer(), dialog);
    } else {
        if (!legal) {
            Message_Box(reason, "Illegal Trade", MB_OK);
            return;
        }
        // This rule is applied to deals with a computer partner; the branch above does not ask for
        // it.
        if (!Check_Trade_Debt_Rule(Offer())) {
            Message_Box("While in debt, you cannot offer a trade that increases your payroll.", "Debt", MB_OK);
            return;
        }
        int needs[NEED_TABLE_SIZE];
        Get_Team_Needs(Offer()->team_b, needs);
        int score = Evaluate_Trade_Offer_As_Computer(Offer(), needs);
        // The response dialog is opened on the main window and not on this one, so this dialog is
        // disabled by hand to keep the offer from being edited meanwhile. It must be enabled again
        // before any further box appears.
        Enable_Window(dialog, false);
        int first = Show_Trade_Offer_Response(Offer()->team_b, score);
        Enable_Window(dialog, true);
        // The button result has meaning together with the score: 1 is "Sign Deal" from 1000 up and
        // "Hint" below that.
        if (score >= 1000 && first) {
            // The needs are read and the offer scored afresh before signing, so the deal is
            // carried out on its present value and not on the one answered earlier.
            Get_Team_Needs(Offer()->team_b, needs);
            if (Evaluate_Trade_Offer_As_Computer(Offer(), needs) >= 1000) {
                // The reward depends on the trade having gone through; a refused one leaves the
                // stat unchanged.
                if (Complete_Trade_In_Dialog(Offer(), dialog))
                    Adjust_Universe_Stat_7(Goodwill_Step());
            } else {
                Message_Box("I don't think that's the trade that I agreed to. Please try again.", "Confused", MB_OK);
                Adjust_Universe_Stat_7(-Goodwill_Step());
            }
        } else if (score >= 1000) {
            // The partner accepted and the user backed out with "Just Kidding", which costs as
            // much as a completed deal earns.
            Adjust_Universe_Stat_7(-Goodwill_Step());
        } else if (first) {
            // The hint reads the partner from the preference, which the dialog has kept equal to
            // team_b since it opened.
            Show_Dialog(dialog, TRADE_HINT_DIALOG_ID);
        }
    }
    // Reached after an answer or a trade, but not after the early returns above, which leave the
    // lists and their selections as they were.
    Fill_Roster(dialog, 0);
    Fill_Roster(dialog, 1);
    // A trade made while the college draft is under way closes this dialog and hands control back
    // to the draft.
    if (Offer()->completed && College_Draft_In_Progress()) {
        End_Dialog(dialog, 1);
        Begin_College_Draft();
        Offer()->completed = 1;
    }
}

// The balancing call edits the offer in place and returns 0 when it found nothing to change, which
// also covers an offer that is balanced already.
void Balance(WINDOW_HANDLE dialog, bool with_cash) {
    int needs[NEED_TABLE_SIZE];
    Get_Team_Needs(Offer()->team_b, needs);
    int changed = with_cash ? Improve_Trade_Offer_With_Cash(Offer(), needs) : Improve_Trade_Offer_With_Picks(Offer(), needs);
    if (!changed) {
        Message_Box(with_cash ? "I can't balance that trade with the cash available.\n\n(It may already be balanced)"
                              : "I can't balance that trade with draft picks.\n\n(It may already be balanced)",
                    "Nope", MB_OK);
        return;
    }
    // Only the part that the chosen method changes is redrawn: the cash fields, or the partner's
    // list when picks were used.
    if (with_cash)
        Show_Cash_Fields(dialog);
    else
        Fill_Offer(dialog, TRADE_SIDE_B);
    Show_Legality(dialog);
}
}  // namespace

const DIALOG_TEMPLATE TRADES_TEMPLATE = {TRADES_DIALOG_ID, "Trades", 472, 310, nullptr, 0,
                                         WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, TRADES_ITEMS, TRADES_ITEM_COUNT};

// The commissioner trades for the club being viewed, whichever it is; other users trade for their
// own.
int Get_Trades_User_Side() { return Commissioner_Mode() ? Get_Viewed_Team() : Get_Trade_User_Team(); }

// Adds the season index and the draft's offset to the starting year. With start year 2000, season
// index 3 and draft 1 the result is 2004, or 2005 when the draft is not in progress and the week
// index is not 100.
int Get_Trade_Pick_Year(int draft) {
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX) + draft;
    if (!College_Draft_In_Progress() && Get_User_Preference(PREFERENCE_WEEK_INDEX) != 100)
        ++year;
    return year;
}

// Accepts both typed digits and the form written by Cash_Text. "$1,250,000" gives 1250000, "12x3"
// stops at the x and gives 12, and an empty text or a leading minus gives 0.
int Read_Trade_Cash_Field(const char* text, int limit) {
    long long value = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '$' || *p == ',')
            continue;
        if (*p < '0' || *p > '9')
            break;
        // Holding the value at 2 to the 40th keeps the next multiplication by ten far inside 64
        // bits, however many digits are typed. The final limit is applied after the loop.
        value = std::min<long long>(value * 10 + (*p - '0'), 1LL << 40);
    }
    // A negative limit is treated as 0, because clamp needs its upper bound to be no less than its
    // lower one.
    return static_cast<int>(std::clamp<long long>(value, 0, std::max(0, limit)));
}

void Format_Trade_Roster_Row(int team, int code, char* out, int size) {
    TNUM t = static_cast<TNUM>(team);
    int players = Get_Number_Of_Players(t);
    if (code < players) {
        INDEX s = static_cast<INDEX>(code);
        char name[FULL_NAME_SIZE + 8] = "", shown[FULL_NAME_SIZE + 12];
        Get_Player_Name_Last_First(t, s, name);
        // The name goes into brackets when three things hold: at most one contract year is left,
        // the season is over, and the team number lies below FREE_AGENT_TEAM.
        bool leaving = Get_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT) <= 1 && Season_Is_Over() && team < FREE_AGENT_TEAM;
        snprintf(shown, sizeof shown, leaving ? "(%s)" : "%s", name);
        int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
        const char* position_name = position == POS_ANY ? "Any" : Get_String_Table_Text(59 + position);
        long long salary = Get_Player_Vital_Stat(t, s, VITAL_SALARY);
        // Players on the active roster are shown with at least the minimum salary for their
        // experience, so a lower stored figure does not appear. Negative experience is looked up
        // as 0.
        if (Is_Player_On_Active_Roster(t, s)) {
            int years = Get_Player_Vital_Stat(t, s, VITAL_EXPERIENCE);
            salary = std::max<long long>(salary, Get_Minimum_Salary(years < 0 ? 0 : years));
        }
        // Salaries are stored in thousands, so 1250 is shown as "$1,250,000".
        std::string money = "$" + With_Commas(salary * 1000);
        int overall = Get_Player_Stat(t, s, SEASON_PROJECTION, 225);
        int peak = Get_Player_Stat(t, s, SEASON_PROJECTION, 226);
        char rating[32];
        // Two figures appear when the first is below the second, as in "70/85". Otherwise the
        // second stands alone, with spaces in front to line it up in the column.
        if (overall < peak)
            snprintf(rating, sizeof rating, "%d/%d", overall, peak);
        else
            snprintf(rating, sizeof rating, "   %d", peak);
        char age[16], years_left[16];
        snprintf(age, sizeof age, "%d", Get_Player_Age(t, s));
        snprintf(years_left, sizeof years_left, "%d", Get_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT));
        // The tabs match the five stops set in Fill_Roster, so adding or removing a column means
        // changing both places.
        snprintf(out, static_cast<size_t>(size), "%s\t%5s\t%2s\t%10s\t%2s\t%5s\t", shown, position_name, age,
                 money.c_str(), years_left, rating);
        return;
    }
    int draft = 0, round = 0, issuer = 0;
    // The players come first in the numbering, so subtracting their count gives the pick's own
    // number. With 50 players, code 52 asks for pick 2.
    if (!Get_Nth_Draft_Pick(team, code - players, &draft, &round, &issuer)) {
        snprintf(out, static_cast<size_t>(size), "%s", LOST_PICK_TEXTS[(code - players) * team % 7]);
        return;
    }
    char ordinal[16], nickname[TEAM_STRING_SIZE] = "";
    // Rounds count from 0 inside and from 1 on screen.
    snprintf(ordinal, sizeof ordinal, "%d%s", round + 1, Get_Ordinal_Suffix(round + 1));
    Get_Team_String(nickname, issuer, TEAM_NICKNAME);
    snprintf(out, static_cast<size_t>(size), "  %s Round Pick\t (%d)\t(%s)", ordinal, Get_Trade_Pick_Year(draft), nickname);
}

void Format_Trade_Offer_Item(int team, int code, char* out, int size) {
    TNUM t = static_cast<TNUM>(team);
    int players = Get_Number_Of_Players(t);
    // The code is a position and not a lasting identity: if the roster changes while an offer is
    // open, the same code can name another item.
    if (code < players) {
        INDEX s = static_cast<INDEX>(code);
        char name[FULL_NAME_SIZE + 40] = "", position[16] = "";
        Get_Player_Full_Name(t, s, name);
        // The marker is appended to the name in place, which is why the buffer has 40 bytes beyond
        // a full name.
        Append_Player_Status_Marker(name, t, s);
        Get_Player_Position_Name(position, t, s);
        snprintf(out, static_cast<size_t>(size), "%s (%s)", name, position);
        return;
    }
    int draft = 0, round = 0, issuer = 0;
    int pick = code - players;
    if (!Get_Nth_Draft_Pick(team, pick, &draft, &round, &issuer)) {
        // In C++ the remainder of a negative product is negative, so 7 is added and the remainder
        // taken again: -3 becomes 4, a valid index.
        snprintf(out, static_cast<size_t>(size), "%s", LOST_PICK_TEXTS[(pick * team % 7 + 7) % 7]);
        return;
    }
    char abbreviation[TEAM_STRING_SIZE] = "";
    Get_Team_String(abbreviation, issuer, TEAM_ABBREVIATION);
    snprintf(out, static_cast<size_t>(size), "%d - %d%s Round (%s)", Get_Trade_Pick_Year(draft), round + 1,
             Get_Ordinal_Suffix(round + 1), abbreviation);
}

// On success the offer is emptied and the dialog is ready for another deal between the same clubs.
int Complete_Trade_In_Dialog(TRADE_OFFER* offer, WINDOW_HANDLE dialog) {
    // A refused trade (its "ERROR" box already shown) leaves the offer as the user built it,
    // not completed, so the dialog stays open on it.
    if (!Implement_Trade(offer))
        return 0;
    // The item codes refer to the rosters before the trade, so they are dropped. The reset
    // precedes the two team assignments because it would undo them.
    Init_Trade_Offer(offer);
    offer->team_a = static_cast<TNUM>(Get_Trades_User_Side());
    offer->team_b = static_cast<TNUM>(Get_User_Preference(PREFERENCE_TRADE_PARTNER));
    // The dialog may be null, in which case the trade is carried out without any redrawing.
    if (dialog)
        Refresh_All(dialog);
    Set_User_Preference(PREFERENCE_TRADE_ACTIVITY, 1);
    // Set after the reset, so the fresh offer carries the mark that Submit looks at when it
    // decides whether to return to the college draft.
    offer->completed = 1;
    return 1;
}

LRESULT Trades_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Set_Dialog_Font(dialog);
        if (!App_Fonts_Loaded())
            Load_App_Fonts();
        FONT_HANDLE font = Get_App_Font(MESSAGE_FONT);
        for (int id : {TRADES_USER_SCOUTING_ID, TRADES_PARTNER_SCOUTING_ID, TRADES_USER_ADD_ID, TRADES_PARTNER_ADD_ID,
                       TRADES_SUBMIT_ID, TRADES_COUNTER_ID, TRADES_CLEAR_ID, TRADES_BALANCE_CASH_ID,
                       TRADES_BALANCE_PICKS_ID, HELP, DONE})
            Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)font, 1);
        Release_App_Font(font);
        int user = Get_Trades_User_Side();
        // NO_TEAM in the preference means that an offer was prepared beforehand: it is kept and
        // its partner adopted. With a remembered partner the dialog starts from an empty offer
        // instead.
        if (Get_User_Preference(PREFERENCE_TRADE_PARTNER) == NO_TEAM)
            Set_User_Preference(PREFERENCE_TRADE_PARTNER, Offer()->team_b);
        else
            Init_Trade_Offer(Offer());
        // At least 1, so that the clamp below has a valid range and the remainder has no zero
        // divisor.
        int teams = std::max(1, Get_Number_Of_Teams());
        int partner = std::clamp(Get_User_Preference(PREFERENCE_TRADE_PARTNER), 0, teams - 1);
        // A club cannot trade with itself, so the next number is taken, wrapping at the end: with
        // 30 teams, 29 leads to 0.
        if (partner == user)
            partner = (partner + 1) % teams;
        Offer()->team_a = static_cast<TNUM>(user);
        Offer()->team_b = static_cast<TNUM>(partner);
        // Stored again after the clamp and the shift, since Complete_Trade_In_Dialog and the hint
        // read the partner from here.
        Set_User_Preference(PREFERENCE_TRADE_PARTNER, partner);
        Warn_Over_Cap(user, partner);
        // The arrows move a field by whole steps; the range 0..1 makes the up arrow report +1.
        for (int id : {TRADES_USER_SPIN_ID, TRADES_PARTNER_SPIN_ID})
            Send_Dlg_Item_Message(dialog, id, UDM_SETRANGE32, 0, 1);
        // Everything to do with cash, including its two labels, is shown or hidden together by
        // Owner Mode.
        int shown = Owner_Mode() ? SW_SHOW : SW_HIDE;
        for (int id : {TRADES_USER_CASH_ID, TRADES_PARTNER_CASH_ID, TRADES_USER_SPIN_ID, TRADES_PARTNER_SPIN_ID,
                       TRADES_BALANCE_CASH_ID, 1461, 1462})
            Show_Window(Get_Dlg_Item(dialog, id), shown);
        if (!Owner_Mode()) {
            // An offer prepared earlier could still carry cash that the user could no longer see
            // or change.
            Offer()->cash = 0;
            // The picks balancer takes the hidden cash balancer's place: no gap in the column.
            RECT place{};
            if (Get_Dialog_Item_Rect(dialog, TRADES_BALANCE_CASH_ID, &place))
                Move_Window(Get_Dlg_Item(dialog, TRADES_BALANCE_PICKS_ID), place.left, place.top,
                            place.right - place.left, place.bottom - place.top, true);
        }
        char name[TEXT_BUFFER_SIZE] = "", caps[TEXT_BUFFER_SIZE + 8];
        Get_Team_Full_Name(user, name);
        Make_Uppercase(name);
        snprintf(caps, sizeof caps, " %s:", name);
        Set_Dlg_Item_Text(dialog, TRADES_USER_NAME_ID, caps);
        Set_Dlg_Item_Text(dialog, TRADES_SUBMIT_ID, Commissioner_Mode() ? "&Force Trade" : "&Submit Offer");
        // The combo and the lists read both teams from the offer, so they are filled after the
        // sides have been settled.
        Fill_Partner_Combo(dialog);
        Refresh_All(dialog);
        // An offer that arrives filled has its first item on each side selected in the roster.
        // This follows Refresh_All, which would clear the selection.
        for (int side = 0; side < 2; ++side)
            if (Offer()->items[side][0] >= 0)
                Send_Dlg_Item_Message(dialog, side == 0 ? TRADES_USER_ROSTER_ID : TRADES_PARTNER_ROSTER_ID, LB_SETCURSEL,
                                      static_cast<WPARAM>(Offer()->items[side][0]), 0);
        // Selecting a row by message sends no LBN_SELCHANGE, so the buttons have to be updated by
        // hand.
        Update_Buttons(dialog);
        Center_Window(dialog, Get_Parent(dialog));
        return 1;
    }
    case WM_COMMAND: {
        int id = Low_Word(wparam);
        int code = High_Word(wparam);
        switch (id) {
        case TRADES_USER_ROSTER_ID:
        case TRADES_PARTNER_ROSTER_ID: {
            int side = id == TRADES_USER_ROSTER_ID ? 0 : 1;
            if (code == LBN_DBLCLK)
                Add_Row(dialog, side, true);
            else if (code == LBN_SELCHANGE)
                Update_Buttons(dialog);
            return 1;
        }
        case TRADES_USER_OFFER_ID:
        case TRADES_PARTNER_OFFER_ID: {
            int side = id == TRADES_USER_OFFER_ID ? 0 : 1;
            if (code == LBN_DBLCLK) {
                Remove_Item(dialog, side);
            } else if (code == LBN_SELCHANGE) {
                int row = static_cast<int>(Send_Dlg_Item_Message(dialog, id, LB_GETCURSEL, 0, 0));
                // Selecting an offered item also selects its roster row, which works because the
                // item code is the row index. The Scouting button then refers to the same player.
                if (row >= 0 && row < TRADE_ITEMS_PER_SIDE && Offer()->items[side][row] >= 0)
                    Send_Dlg_Item_Message(dialog, side == 0 ? TRADES_USER_ROSTER_ID : TRADES_PARTNER_ROSTER_ID,
                                          LB_SETCURSEL, static_cast<WPARAM>(Offer()->items[side][row]), 0);
                Update_Buttons(dialog);
            }
            return 1;
        }
        case TRADES_USER_ADD_ID: Add_Row(dialog, 0, false); return 1;
        case TRADES_PARTNER_ADD_ID: Add_Row(dialog, 1, false); return 1;
        case TRADES_USER_SCOUTING_ID:
        case TRADES_PARTNER_SCOUTING_ID: {
            int side = id == TRADES_USER_SCOUTING_ID ? 0 : 1;
            int row = static_cast<int>(Send_Dlg_Item_Message(
                dialog, side == 0 ? TRADES_USER_ROSTER_ID : TRADES_PARTNER_ROSTER_ID, LB_GETCURSEL, 0, 0));
            int team = Get_Trade_Side_Team(Offer(), side);
            // Draft pick rows have no player card, so the button does nothing for them.
            if (row >= 0 && row < Get_Number_Of_Players(static_cast<TNUM>(team))) {
                Show_Player_Card(dialog, team, row, nullptr);
                // Everything is refilled when the card closes, so a change made from it shows up
                // here.
                Refresh_All(dialog);
            }
            return 1;
        }
        case TRADES_PARTNER_ID:
            if (code == CBN_SELCHANGE) {
                int at = static_cast<int>(Send_Dlg_Item_Message(dialog, TRADES_PARTNER_ID, CB_GETCURSEL, 0, 0));
                // Set_Partner empties the partner's side, so it must not run when no entry is
                // selected.
                if (at >= 0)
                    Set_Partner(dialog, static_cast<int>(Send_Dlg_Item_Message(dialog, TRADES_PARTNER_ID, CB_GETITEMDATA,
                                                                               static_cast<WPARAM>(at), 0)));
            }
            return 1;
        case TRADES_SUBMIT_ID: Submit(dialog); return 1;
        case TRADES_COUNTER_ID:
            // The call works on the offer directly and may touch either side or the cash, hence
            // the full refresh rather than a partial one.
            Make_Counter_Offer(Offer());
            Refresh_All(dialog);
            return 1;
        case TRADES_CLEAR_ID:
            Clear_Trade_Offer(Offer());
            Refresh_All(dialog);
            return 1;
        case TRADES_BALANCE_CASH_ID: Balance(dialog, true); return 1;
        case TRADES_BALANCE_PICKS_ID: Balance(dialog, false); return 1;
        case HELP: Show_Help(TRADES_DIALOG_ID); return 1;
        case DONE:
        case CANCEL: End_Dialog(dialog, 1); return 1;
        }
        return 0;
    }
    case WM_NOTIFY: {
        auto* notify = reinterpret_cast<const UP_DOWN_NOTIFY*>(lparam);
        // Other notifications are left unhandled, and the fields after the header are read only
        // once the code says this is an up-down change.
        if (!notify || notify->header.code != UDN_DELTAPOS)
            return 0;
        int side = notify->header.id_from == TRADES_USER_SPIN_ID ? 0 : 1;
        // Only the direction of the change is used, so each notification moves the field by one
        // money step.
        Spin(dialog, side, notify->delta > 0 ? 1 : -1);
        // A dialog procedure passes its answer through this slot. The nonzero value tells the
        // up-down control to keep its own position, so with the range 0..1 it does not run to an
        // end and stop reporting.
        Set_Window_Long(dialog, DWLP_MSGRESULT, 1);
        return 1;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
