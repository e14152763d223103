// The Trading Block: the block (side A of the current offer), the wanted return, the search
// of every other club for its best answer, and the list of answers that opens trade talks.
#include "dialogs/trading_block.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "dialogs/message_dialog.h"
#include "dialogs/player_card.h"
#include "dialogs/trade_support.h"
#include "dialogs/trades.h"
#include "draw/app_fonts.h"
#include "frontoffice/computer_trades.h"
#include "frontoffice/depth_chart.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_needs.h"
#include "frontoffice/trade_evaluation.h"
#include "frontoffice/trading_rules.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "players/college_draft.h"
#include "players/player_lines.h"
#include "shell/column_sets.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
// Both DONE and CANCEL save the column layout and end the dialog with 1, so closing with Escape
// loses nothing.
constexpr int DONE = 1;
constexpr int CANCEL = 2;
constexpr int HELP = 9;
// The most cash on either side of a block offer: what the Trades dialog's cash fields can
// hold. An answer paying more would be cut to this when submitted there, so the search asks
// no club for more, and the offers list shows what can be traded.
constexpr int MAX_CASH = 100000000;
// Shared by the block rows, the offer rows and the single items inside an offer row; snprintf cuts
// longer text to fit.
constexpr int ROW_SIZE = 512;

// The order is fixed: the row picked in the combo box is stored as the wanted code, and codes
// below NUMBER_OF_POSITIONS are used directly as positions in the needs table. Moving a name would
// change what a stored choice searches for.
const char* const WANTED_NAMES[20] = {
    "Quarterbacks", "Running Backs", "Fullbacks",      "Tight Ends",        "Wide Receivers",
    "Tackles",      "Guards",        "Centers",        "Defensive Ends",    "Defensive Tackles",
    "Linebackers",  "Cornerbacks",   "Safeties",       "Kickers",           "Punters",
    "Any Players",  "Prospects",     "Veterans",       "Draft Picks",       "Cash"};

// Items with the identifier -1 are fixed text or frames that no code looks up. The "and  $" label
// has a number of its own because Reset hides it together with the cash field and its arrows. The
// arrows have style 0, so they are not tied to the edit box and Spin must write the new amount
// itself.
const DIALOG_ITEM BLOCK_ITEMS[] = {
    {TRADES_USER_NAME_ID, CONTROL_STATIC_TEXT, " USER TEAM NAME:", 8, 5, 250, 10, 0},
    {BLOCK_ROSTER_ID, CONTROL_LIST_VIEW, "", 8, 18, 252, 152, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
    {BLOCK_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 8, 174, 70, 14, 0},
    {BLOCK_ADD_ID, CONTROL_PUSH_BUTTON, "&Add To List", 84, 174, 80, 14, 0},
    {-1, CONTROL_GROUP_BOX, "Trading Block", 268, 4, 166, 166, 0},
    {BLOCK_LIST_ID, CONTROL_LIST_BOX, "", 274, 16, 154, 92, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL},
    {-1, CONTROL_STATIC_TEXT, "(Dbl-clk to remove player)", 274, 110, 154, 8, SS_CENTER},
    {1373, CONTROL_STATIC_TEXT, "and  $", 274, 126, 28, 8, SS_RIGHT},
    {BLOCK_CASH_ID, CONTROL_EDIT, "0", 304, 124, 112, 12, ES_CENTER},
    {BLOCK_SPIN_ID, CONTROL_UP_DOWN, "", 416, 124, 10, 12, 0},
    {-1, CONTROL_STATIC_TEXT, "for", 274, 146, 16, 8, 0},
    {BLOCK_WANTED_ID, CONTROL_COMBO_BOX, "", 292, 144, 136, 150, CBS_DROPDOWNLIST | WS_VSCROLL},
    {BLOCK_GET_OFFERS_ID, CONTROL_DEFAULT_BUTTON, "&Get Offers", 268, 174, 166, 16, 0},
    {-1, CONTROL_STATIC_TEXT, "Trade Offers (Double Click to Open Trade Talks)", 8, 196, 300, 8, 0},
    {BLOCK_OFFERS_ID, CONTROL_LIST_BOX, "", 8, 206, 426, 64, LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL},
    {BLOCK_STATUS_ID, CONTROL_STATIC_TEXT, "", 8, 274, 296, 18, 0},
    {LIST_PROGRESS_BAR_ID, CONTROL_PROGRESS_BAR, "", 8, 294, 296, 8, CONTROL_HIDDEN},
    {HELP, CONTROL_PUSH_BUTTON, "&Help", 316, 280, 56, 14, 0},
    {DONE, CONTROL_PUSH_BUTTON, "&Done", 378, 280, 56, 14, 0},
};
constexpr int BLOCK_ITEM_COUNT = static_cast<int>(sizeof BLOCK_ITEMS / sizeof BLOCK_ITEMS[0]);
// The columns used when no valid choice is stored, as column identifiers in their shown order.
const int BLOCK_COLUMNS[] = {0, 2, 15, 5, 91, 3, 4};
constexpr int BLOCK_MAX_COLUMNS = 18;  // slots 322..339

// The dialog's state lives in this one list, the entries below and the current trade offer, so two
// of these dialogs can't be open at once.
LISTVIEW block_list;
// The answers of the last search. A team_b of NO_TEAM marks an unused entry, and its other fields
// must then not be read.
TRADE_OFFER entries[BLOCK_OFFER_ENTRIES];
// The user's block as it stood before an answer was opened in the Trades dialog; Open_Offer puts
// it back when no trade was completed.
TRADE_OFFER kept_offer;

// This is the same offer the Trades dialog works on, so whatever is written here is what that
// dialog opens with. Side A is the user's block.
TRADE_OFFER* Offer() { return Get_Current_Trade_Offer(); }
bool Owner_Mode() { return Get_User_Preference(PREFERENCE_OWNER_MODE) != 0; }

// At least 1, because the cash limits divide by this step.
int Money_Step() { return std::max(1, Get_Money_Step(Get_Universe_Stat(UNIVERSE_STAT_INFLATION)) * 1000); }

// Scores with Commissioner Mode on, as every search score is taken.
int Score_As_Commissioner(const TRADE_OFFER* offer, const int needs[NEED_TABLE_SIZE]) {
    // The preference is shared by the whole program, so it must be put back before returning; an
    // early return between the two settings would leave the mode switched on.
    int before = Get_User_Preference(PREFERENCE_COMMISSIONER_MODE);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    int score = Evaluate_Trade_Offer(offer, needs);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, before);
    return score;
}

// The value of an offer seen from the user's side. The evaluation scores for the club on side B,
// so the sides are swapped to put the user there. It works on a copy and leaves the caller's offer
// as it was.
int User_Gain(const TRADE_OFFER* offer, const int needs_user[NEED_TABLE_SIZE]) {
    TRADE_OFFER swapped = *offer;
    Swap_Trade_Offer_Sides(&swapped);
    return Score_As_Commissioner(&swapped, needs_user);
}

// Player rows have the key team * 100 + slot, so keys from the team count * 100 upward are free
// for picks. With 32 teams the base is 3200: slot 5 of team 31 has key 3105, and the first pick
// has 3201.
int Pick_Key_Base() { return Get_Number_Of_Teams() * 100; }
bool Is_Pick_Key(int key) { return key >= Pick_Key_Base(); }

// Players first in the list's own order; the picks after them, in their order.
int Compare_Block_Rows(LPARAM key1, LPARAM key2, LPARAM list) {
    // A pick must not reach the player comparison below, since its key stands for no player.
    bool pick1 = Is_Pick_Key(static_cast<int>(key1)), pick2 = Is_Pick_Key(static_cast<int>(key2));
    if (pick1 || pick2) {
        if (pick1 != pick2)
            return pick1 ? 1 : -1;
        // Pick keys rise in the order the picks were listed, so comparing the keys keeps that
        // order whatever column the players are sorted by.
        return key1 < key2 ? -1 : key1 > key2 ? 1 : 0;
    }
    return Compare_Listview_Rows(key1, key2, list);
}

// The list view hands the comparer the keys of two rows, not their row numbers, and passes the
// WPARAM given here as its third argument. That is how Compare_Block_Rows gets the list and its
// sort column.
void Sort_Block_List() {
    Send_Message(block_list.control, LVM_SORTITEMS, reinterpret_cast<WPARAM>(&block_list),
                 reinterpret_cast<LPARAM>(&Compare_Block_Rows));
}

// The item code of a roster-list key: the slot of a player, the player count + n for pick n.
int Code_Of_Key(int key) {
    // The list holds the roster of side A. With 53 players and a base of 3200, key 3202 gives 53 +
    // 1 = 54, the second pick, while key 1207 gives slot 7. Pick codes start at the player count,
    // so they shift when the roster size changes.
    int team = Offer()->team_a;
    if (Is_Pick_Key(key))
        return Get_Number_Of_Players(static_cast<TNUM>(team)) + (key - Pick_Key_Base() - 1);
    return key % 100;
}

// The items of a side are packed from the front, so the first negative code ends the list. Row n
// of the list box is therefore item n of the offer, which the removal by double click relies on.
void Fill_Block(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, BLOCK_LIST_ID, LB_RESETCONTENT, 0, 0);
    char row[ROW_SIZE];
    for (int i = 0; i < TRADE_ITEMS_PER_SIDE && Offer()->items[TRADE_SIDE_A][i] >= 0; ++i) {
        Format_Trade_Offer_Item(Offer()->team_a, Offer()->items[TRADE_SIDE_A][i], row, sizeof row);
        Send_Dlg_Item_Message(dialog, BLOCK_LIST_ID, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    }
}

void Fill_Offers(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, BLOCK_OFFERS_ID, LB_RESETCONTENT, 0, 0);
    // One tab stop, in dialog units, lines up what follows the tab that Format_Trading_Block_Offer
    // puts after "offers". It is scaled along with the dialog.
    int stop = 50;
    if (DIALOG_SCALE)
        Scale_Column_Widths(&stop, 1);
    Send_Dlg_Item_Message(dialog, BLOCK_OFFERS_ID, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    char row[ROW_SIZE];
    for (const TRADE_OFFER& entry : entries) {
        // Open_Offer counts rows with this same test to find the entry behind a row. If one of the
        // two tests changes, the other must change too, or a double click opens the wrong answer.
        if (entry.team_b == NO_TEAM || !Is_Valid_Trade_Offer(&entry))
            continue;
        Format_Trading_Block_Offer(&entry, row, sizeof row);
        Send_Dlg_Item_Message(dialog, BLOCK_OFFERS_ID, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    }
}

void Show_Roster_Warning(WINDOW_HANDLE dialog) {
    int team = Offer()->team_a;
    int count = Get_Number_Of_Players(static_cast<TNUM>(team));
    // The text stays empty for a larger roster, and setting it then clears the status line. This
    // is also what removes the "Please Wait" message after a search.
    char text[TEXT_BUFFER_SIZE + 128] = "";
    if (count <= 53) {
        char name[TEXT_BUFFER_SIZE] = "";
        Get_Team_Full_Name(team, name);
        snprintf(text, sizeof text, "Warning: The %s only have %d players.\n(The minimum roster size is %d players.)",
                 name, count, 51);
    }
    Set_Dlg_Item_Text(dialog, BLOCK_STATUS_ID, text);
}

int Selected_Key() {
    // Starting from -1 searches from the first row. The control returns -1 when nothing is
    // selected.
    int row = static_cast<int>(Send_Message(block_list.control, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (row < 0)
        return -1;
    // Sorting moves rows about, so callers get the key stored with the row instead of its number.
    LIST_VIEW_ITEM item{};
    item.mask = LVIF_PARAM;
    item.item = row;
    Send_Message(block_list.control, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    return static_cast<int>(item.param);
}

// A key of -1 disables both buttons, and the tests in order keep it away from Code_Of_Key.
// Scouting needs a player, so a pick row disables it.
void Update_Buttons(WINDOW_HANDLE dialog) {
    int key = Selected_Key();
    Enable_Window(Get_Dlg_Item(dialog, BLOCK_ADD_ID), key >= 0 && Can_Add_Trade_Item(Offer(), TRADE_SIDE_A, Code_Of_Key(key)));
    Enable_Window(Get_Dlg_Item(dialog, BLOCK_SCOUTING_ID), key >= 0 && !Is_Pick_Key(key));
}

// Adds the selected row to the block. The button passes false for explain, as Update_Buttons has
// it disabled when the item can't be added; a double click can come at any time and passes true,
// so the user is told why nothing happened.
void Add_Selected(WINDOW_HANDLE dialog, bool explain) {
    int key = Selected_Key();
    if (key < 0)
        return;
    int code = Code_Of_Key(key);
    if (Can_Add_Trade_Item(Offer(), TRADE_SIDE_A, code)) {
        Add_Trade_Item(Offer(), TRADE_SIDE_A, code);
        Fill_Block(dialog);
        Update_Buttons(dialog);
        return;
    }
    if (!explain)
        return;
    bool player = !Is_Pick_Key(key);
    // The full side is tested first, because the messages after it take the refusal to mean that
    // the item is already listed.
    if (Count_Trade_Items(Offer(), TRADE_SIDE_A) >= TRADE_ITEMS_PER_SIDE)
        Message_Box_Printf(player ? "Can't add player to deal" : "Can't draft pick add to deal",
                           "No more than %d items (players or draft picks) per team may be offered in a trade.",
                           TRADE_ITEMS_PER_SIDE);
    else if (player)
        Message_Box_Printf("Can't add player to deal", "That player is already part of the trade offer.");
    else
        Message_Box_Printf("Can't add draft pick to deal", "That draft pick is already part of the trade offer.");
}

// Brings the dialog to its starting state: no answers, the user's club on side A, no cash in the
// field. It doesn't fill the roster list, so callers do that afterwards, when team_a is set.
void Reset(WINDOW_HANDLE dialog) {
    // During the college draft a valid offer already under way is kept; otherwise the block starts
    // empty.
    if (!(College_Draft_In_Progress() && Is_Valid_Trade_Offer(Offer())))
        Init_Trade_Offer(Offer());
    // This must come before Fill_Offers, which would otherwise show answers from an earlier
    // search.
    for (TRADE_OFFER& entry : entries)
        entry.team_b = NO_TEAM;
    Fill_Offers(dialog);
    Send_Dlg_Item_Message(dialog, BLOCK_WANTED_ID, CB_RESETCONTENT, 0, 0);
    for (const char* name : WANTED_NAMES)
        Send_Dlg_Item_Message(dialog, BLOCK_WANTED_ID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    Send_Dlg_Item_Message(dialog, BLOCK_WANTED_ID, CB_SETCURSEL, static_cast<WPARAM>(Get_Trading_Block_Wanted()), 0);
    Auto_Set_Computer_Depth_Charts(0);
    int user = Get_Trades_User_Side();
    char name[TEXT_BUFFER_SIZE] = "", caps[TEXT_BUFFER_SIZE + 8];
    Get_Team_Full_Name(user, name);
    Make_Uppercase(name);
    snprintf(caps, sizeof caps, " %s:", name);
    Set_Dlg_Item_Text(dialog, TRADES_USER_NAME_ID, caps);
    Offer()->team_a = static_cast<TNUM>(user);
    int teams = std::max(1, Get_Number_Of_Teams());
    // The stored partner may name no club, so it is brought into 0 .. teams - 1. If that is the
    // user's own club, the next one is taken, wrapping at the end: with 32 teams and user 31 the
    // partner becomes 32 % 32 = 0.
    int partner = std::clamp(Get_User_Preference(PREFERENCE_TRADE_PARTNER), 0, teams - 1);
    Offer()->team_b = static_cast<TNUM>(partner == user ? (partner + 1) % teams : partner);
    Set_Dlg_Item_Text(dialog, BLOCK_CASH_ID, "0");
    // Cash is part of a block only in Owner Mode; Take_Cash_Field also sets it to 0 outside that
    // mode.
    int shown = Owner_Mode() ? SW_SHOW : SW_HIDE;
    for (int id : {BLOCK_CASH_ID, BLOCK_SPIN_ID, 1373})
        Show_Window(Get_Dlg_Item(dialog, id), shown);
    Update_Buttons(dialog);
    Fill_Block(dialog);
    Show_Roster_Warning(dialog);
    // Taken after the sides are set, so that the copy is a usable block.
    kept_offer = *Offer();
    Show_Window(Get_Dlg_Item(dialog, LIST_PROGRESS_BAR_ID), SW_HIDE);
}

// The list's columns as the user left them (slots of their own, so no other list's choice
// is touched): the stored identifiers that name a column, each once, in their order; the
// seven of the block when none is stored. A sort value naming no kept column sorts by
// Name, reversed, as the other lists repair theirs.
void Load_Block_Columns(LISTVIEW* list) {
    // The stored count is cut to the number of slots, since a larger one would read preferences
    // beyond the list's own.
    int stored = std::clamp(Get_User_Preference(PREFERENCE_BLOCK_COLUMN_COUNT), 0, BLOCK_MAX_COLUMNS);
    bool seen[LISTVIEW_COLUMN_IDS] = {};
    list->column_count = 0;
    for (int slot = 0; slot < stored; ++slot) {
        int id = Get_User_Preference(PREFERENCE_BLOCK_COLUMNS + slot);
        // The range tests must come before seen[id], which they protect from a stored number
        // outside the array.
        if (id < 0 || id >= LISTVIEW_COLUMN_IDS || seen[id])
            continue;
        seen[id] = true;
        list->columns[list->column_count++] = id;
    }
    // The default columns go with no sort, so a stored sort value is ignored when no stored column
    // could be used.
    list->primary_sort = 0;
    if (list->column_count == 0) {
        for (int id : BLOCK_COLUMNS)
            list->columns[list->column_count++] = id;
        return;
    }
    // The sign gives the direction and the size gives the column identifier plus one: 6 sorts by
    // column 5, -6 by the same column reversed, and 0 means no sort.
    int sort = Get_User_Preference(PREFERENCE_BLOCK_SORT);
    int column = std::abs(sort) - 1;
    list->primary_sort = sort == 0 || (column >= 0 && column < LISTVIEW_COLUMN_IDS && seen[column]) ? sort : -1;
}

// On closing: the control's columns in their shown order (the user may have dragged them)
// and the list's sort.
void Save_Block_Columns(const LISTVIEW* list) {
    int order[LISTVIEW_COLUMN_IDS];
    // More columns than there are slots can't be stored; those shown last are dropped.
    int count = std::min(Get_Listview_Column_Order(list->control, order, LISTVIEW_COLUMN_IDS), BLOCK_MAX_COLUMNS);
    Set_User_Preference(PREFERENCE_BLOCK_COLUMN_COUNT, count);
    Set_User_Preference(PREFERENCE_BLOCK_SORT, list->primary_sort);
    // The loop runs over the unused slots as well and sets them to -1, which Load_Block_Columns
    // skips, so no identifier of an earlier, longer list stays behind.
    for (int slot = 0; slot < BLOCK_MAX_COLUMNS; ++slot) {
        int id = -1;
        if (slot < count) {
            LIST_VIEW_COLUMN column{};
            column.mask = LVCF_SUBITEM;
            // The order array gives column indexes, which change when columns are added or
            // removed. The lasting identifier is kept in the column's sub_item, so that is what
            // gets stored.
            Send_Message(list->control, LVM_GETCOLUMN, static_cast<WPARAM>(order[slot]), reinterpret_cast<LPARAM>(&column));
            id = column.sub_item;
        }
        Set_User_Preference(PREFERENCE_BLOCK_COLUMNS + slot, id);
    }
}

int Read_Cash_Field(WINDOW_HANDLE dialog) {
    char text[64] = "";
    Get_Dlg_Item_Text(dialog, BLOCK_CASH_ID, text, sizeof text);
    // The limit is the club's cash rounded down to whole steps: 1,234,000 with a step of 50,000
    // gives 24 * 50,000 = 1,200,000. A club with no cash or in debt can offer nothing.
    int limit = Get_Team_Financial_Stat(Offer()->team_a, FINANCE_CASH);
    limit = limit <= 0 ? 0 : std::min(limit / Money_Step() * Money_Step(), MAX_CASH);
    return Read_Trade_Cash_Field(text, limit);
}

// Moves the cash field by delta steps. The limit is worked out as in Read_Cash_Field, and the two
// must stay alike, or the arrows could show an amount that is cut when the field is read.
void Spin(WINDOW_HANDLE dialog, int delta) {
    int limit = Get_Team_Financial_Stat(Offer()->team_a, FINANCE_CASH);
    limit = limit <= 0 ? 0 : std::min(limit / Money_Step() * Money_Step(), MAX_CASH);
    // The sum is taken in 64 bits, so it can't overflow before it is clamped. At a limit of
    // 1,200,000 another step up stays at 1,200,000, and a step down from 0 stays at 0.
    long long value = static_cast<long long>(Read_Cash_Field(dialog)) + static_cast<long long>(delta) * Money_Step();
    value = std::clamp<long long>(value, 0, limit);
    Set_Dlg_Item_Text(dialog, BLOCK_CASH_ID, With_Commas(value).c_str());
}

// The field shows the cash the block offers: an amount typed beyond the club's cash (or
// the field's limit) is cut to it.
void Take_Cash_Field(WINDOW_HANDLE dialog) {
    Offer()->cash = Owner_Mode() ? Read_Cash_Field(dialog) : 0;
    Set_Dlg_Item_Text(dialog, BLOCK_CASH_ID, With_Commas(Offer()->cash).c_str());
}

void Get_Offers(WINDOW_HANDLE dialog) {
    if (Count_Trade_Items(Offer(), TRADE_SIDE_A) == 0) {
        Message_Box("You must add a player to the Trading Block before clicking 'Get Offers'.", "Trading Block", MB_OK);
        return;
    }
    // The offer has a single signed cash amount: positive is paid by side A, negative by side B.
    // When the user asks for cash, his own must be 0, because Build_Trading_Block_Offer uses the
    // field for the partner's payment.
    int wanted = Get_Trading_Block_Wanted();
    if (wanted == WANTED_CASH) {
        Offer()->cash = 0;
        Set_Dlg_Item_Text(dialog, BLOCK_CASH_ID, "0");
    } else {
        Take_Cash_Field(dialog);
    }
    // Only 0 means that no club answered. A result of -1 comes after Collect_Trading_Block_Offers
    // has shown its own message, so no second one appears.
    if (Collect_Trading_Block_Offers(dialog) == 0) {
        if (wanted == WANTED_CASH)
            Message_Box("There are no offers for the listed player(s). Change the players offered.\n\nHint: Teams may "
                        "not have enough salary cap room for the offered player(s).",
                        "No Trade Offers", MB_OK);
        else
            Message_Box("There are no offers for the listed player(s). Change the players offered, or add money to "
                        "your offer.",
                        "No Trade Offers", MB_OK);
    }
    Fill_Offers(dialog);
}

// Opens the answer behind the selected row in the Trades dialog and then either starts a new block
// or goes back to the old one.
void Open_Offer(WINDOW_HANDLE dialog) {
    int row = static_cast<int>(Send_Dlg_Item_Message(dialog, BLOCK_OFFERS_ID, LB_GETCURSEL, 0, 0));
    int index = -1;
    // Unused and invalid entries have no row, so the shown ones are counted until the row is
    // reached. With entry 0 unused, row 0 is entry 1. With no selection the row is -1, nothing
    // matches, and the method returns.
    for (int i = 0, shown = 0; i < BLOCK_OFFER_ENTRIES; ++i) {
        if (entries[i].team_b == NO_TEAM || !Is_Valid_Trade_Offer(&entries[i]))
            continue;
        if (shown++ == row) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    // The next line overwrites the current offer, so the block must be saved first.
    kept_offer = *Offer();
    *Offer() = entries[index];
    // Cleared so that a 1 found after the Trades dialog closes can only come from a trade made
    // there.
    Offer()->completed = 0;
    Set_User_Preference(PREFERENCE_TRADE_PARTNER, NO_TEAM);
    Set_User_Preference(PREFERENCE_TRADE_ACTIVITY, 0);
    // The block and its answers must not change while the Trades dialog works on the shared offer.
    Enable_Window(dialog, false);
    Show_Dialog(dialog, TRADES_DIALOG_ID);
    Enable_Window(dialog, true);
    // A completed trade has changed the rosters, so the old answers and item codes no longer
    // apply. The offer is cleared before Reset because Reset keeps a valid offer during the
    // college draft.
    if (Offer()->completed == 1) {
        Clear_Trade_Offer(Offer());
        Reset(dialog);
        Fill_Trading_Block_List(&block_list, Offer()->team_a);
        Send_Dlg_Item_Message(dialog, BLOCK_LIST_ID, LB_RESETCONTENT, 0, 0);
    } else {
        *Offer() = kept_offer;
    }
}
}  // namespace

const DIALOG_TEMPLATE TRADING_BLOCK_TEMPLATE = {TRADING_BLOCK_DIALOG_ID, "Trading Block", 442, 306, nullptr, 0,
                                                WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, BLOCK_ITEMS, BLOCK_ITEM_COUNT};

LISTVIEW* Get_Trading_Block_List() { return &block_list; }
TRADE_OFFER* Get_Trading_Block_Offers() { return entries; }

// A stored value outside the known codes, such as the -1 of a combo box with no selection, counts
// as any players, so the result can be used as a combo row.
int Get_Trading_Block_Wanted() {
    int wanted = Get_User_Preference(PREFERENCE_BLOCK_WANTED);
    return wanted >= 0 && wanted <= WANTED_CASH ? wanted : WANTED_ANY_PLAYERS;
}

// Bends the user's needs toward what he asked for, so that User_Gain favours it. The table has
// three blocks of 15 positions. Wanted needs grow by a third and the others drop to 0; any
// players, draft picks and cash leave the table as it is.
void Set_Trading_Block_Needs(int needs[NEED_TABLE_SIZE], int wanted) {
    if (wanted >= 0 && wanted < NUMBER_OF_POSITIONS) {
        for (int kind = 0; kind < 3; ++kind)
            for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
                int& need = needs[kind * 15 + position];
                // The multiplication comes first to keep precision in whole numbers: a need of 100
                // becomes 400 / 3 = 133.
                need = position == wanted ? need * 4 / 3 : 0;
            }
    } else if (wanted == WANTED_PROSPECTS) {
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
            needs[position] = needs[15 + position] = 0;
            needs[30 + position] = needs[30 + position] * 4 / 3;
        }
    } else if (wanted == WANTED_VETERANS) {
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
            needs[position] = needs[position] * 4 / 3;
            needs[15 + position] = needs[15 + position] * 4 / 3;
            needs[30 + position] = 0;
        }
    }
}

// Adds one randomly drawn pick of side B's club and returns 1, or returns 0 with the offer
// unchanged. A draw that can't be listed is repeated, up to ten draws; a draw that makes the trade
// illegal ends the call, and the caller decides whether to try again.
int Add_Random_Draft_Pick(TRADE_OFFER* offer) {
    int team = offer->team_b;
    for (int attempt = 0; attempt < 10; ++attempt) {
        int picks = Count_Team_Picks_All_Drafts(team);
        if (picks <= 0)
            return 0;
        // Dividing by 2 to the power 32 turns a 32-bit draw into a fraction from 0 to just under
        // 1. With 53 players, 7 picks and a fraction of 0.5 the code is 53 + 3 = 56, the fourth
        // pick.
        double u = Get_Random_Number() / 4294967296.0;
        int code = Get_Number_Of_Players(static_cast<TNUM>(team)) + static_cast<int>(u * picks);
        // Items are stored in 8 signed bits, so a code above 127 can't be held in the offer.
        if (Count_Trade_Items(offer, TRADE_SIDE_B) >= TRADE_ITEMS_PER_SIDE || code > INT8_MAX)
            continue;
        bool listed = false;
        for (int i = 0; i < TRADE_ITEMS_PER_SIDE; ++i)
            listed = listed || offer->items[TRADE_SIDE_B][i] == code;
        if (listed)
            continue;
        // Legality can only be judged with the pick in place, so the offer is copied first and put
        // back if the check fails.
        TRADE_OFFER before = *offer;
        Add_Trade_Item(offer, TRADE_SIDE_B, code);
        if (Check_Trade_Legality(offer, nullptr))
            return 1;
        *offer = before;
        return 0;
    }
    return 0;
}

// Completes the block into an answer from the club in team_b and returns 1, or 0 when no
// acceptable one is found. The offer is changed along the way even on failure, so callers must
// pass a copy.
int Build_Trading_Block_Offer(TRADE_OFFER* offer, const int needs_user[NEED_TABLE_SIZE], int wanted) {
    int needs_b[NEED_TABLE_SIZE];
    Get_Team_Needs(offer->team_b, needs_b);
    // The partner accepts at a score of 1000 or more and the user must gain at least 251. Both
    // read the offer through a reference, so they judge it as it stands at the moment of the call.
    auto accepts = [&]() { return Score_As_Commissioner(offer, needs_b) >= 1000; };
    auto gains = [&]() { return User_Gain(offer, needs_user) >= 251; };
    if (wanted == WANTED_CASH) {
        int step = Money_Step();
        long long cash = Get_Team_Financial_Stat(offer->team_b, FINANCE_CASH);
        long long whole = cash <= 0 ? 0 : std::min<long long>(cash / step * step, MAX_CASH);
        // The search starts with the partner paying all he can and lowers the payment step by
        // step, so the first accepted offer is also the best for the user. With 1,234,000 and a
        // step of 50,000 it tries -1,200,000, then -1,150,000, and so on up to 0.
        offer->cash = static_cast<int>(-whole);
        while (Is_Valid_Trade_Offer(offer) && offer->cash < 1) {
            if (accepts())
                return 1;
            offer->cash += step;
        }
        return 0;
    }
    if (wanted == WANTED_DRAFT_PICKS) {
        // Each pass adds one pick and then asks both sides. It ends when both agree or when ten
        // calls in a row add nothing, which is bound to happen once the side is full.
        do {
            bool added = false;
            for (int i = 0; i < 10 && !added; ++i)
                added = Add_Random_Draft_Pick(offer) != 0;
            if (!added || !Is_Valid_Trade_Offer(offer))
                return 0;
        } while (!(accepts() && gains()));
        return 1;
    }
    int matrix[100];
    // Built once for this pair of clubs, from both tables of needs; the item draws below share it.
    Build_Trade_Value_Matrix(offer->team_b, offer->team_a, needs_b, needs_user, Get_Trade_Side_Rating(offer, TRADE_SIDE_A),
                             matrix);
    // Items are added one at a time, with up to five tries for each, until the partner accepts and
    // the user gains enough. If nothing more can be added, the club has no answer in this attempt.
    do {
        bool added = false;
        for (int i = 0; i < 5 && !added; ++i)
            added = Add_Weighted_Trade_Item(offer, TRADE_SIDE_A, matrix) != 0;
        if (!added || !Is_Valid_Trade_Offer(offer))
            return 0;
    } while (!(accepts() && gains()));
    return 1;
}

int Sort_Trading_Block_Offers(int team_a, int wanted) {
    // Drops equal answers. The bytes before the completed field are compared, so that field makes
    // no difference; of two equal entries the later one stays.
    for (int i = 0; i < BLOCK_OFFER_ENTRIES; ++i)
        for (int j = i + 1; j < BLOCK_OFFER_ENTRIES && entries[i].team_b != NO_TEAM; ++j)
            if (entries[j].team_b != NO_TEAM && memcmp(&entries[i], &entries[j], offsetof(TRADE_OFFER, completed)) == 0)
                entries[i].team_b = NO_TEAM;
    int needs[NEED_TABLE_SIZE];
    Get_Team_Needs(static_cast<TNUM>(team_a), needs);
    // The keys are wider than int so that LLONG_MAX lies above any real score or amount. Entries
    // marked unused get it and end up behind the legal ones.
    long long keys[BLOCK_OFFER_ENTRIES];
    int legal = 0;
    for (int i = 0; i < BLOCK_OFFER_ENTRIES; ++i) {
        if (entries[i].team_b == NO_TEAM || !Check_Trade_Legality(&entries[i], nullptr)) {
            entries[i].team_b = NO_TEAM;
            keys[i] = LLONG_MAX;
            continue;
        }
        // Payments by the partner are negative, so rising order puts the largest first: -1,200,000
        // comes before -300,000.
        keys[i] = wanted == WANTED_CASH ? entries[i].cash : Score_As_Commissioner(&entries[i], needs);
        ++legal;
    }
    // Keys and entries are swapped together, or they would no longer belong to each other. Equal
    // keys are not swapped and keep their order.
    for (int pass = 0; pass < BLOCK_OFFER_ENTRIES; ++pass)
        for (int i = 0; i + 1 < BLOCK_OFFER_ENTRIES; ++i)
            if (keys[i + 1] < keys[i]) {
                std::swap(keys[i], keys[i + 1]);
                std::swap(entries[i], entries[i + 1]);
            }
    return legal;
}

// Asks the other active clubs in turn and keeps the best answer of each. Returns the number of
// answers, or -1 if the block itself is refused. Without a dialog the search runs the same but
// shows no progress and fills no list.
int Collect_Trading_Block_Offers(WINDOW_HANDLE dialog) {
    for (TRADE_OFFER& entry : entries)
        entry.team_b = NO_TEAM;
    if (dialog)
        Send_Dlg_Item_Message(dialog, BLOCK_OFFERS_ID, LB_RESETCONTENT, 0, 0);
    int wanted = Get_Trading_Block_Wanted();
    int user = Offer()->team_a;
    // For picks or cash no players come back, so each player given away shrinks the user's roster.
    // With 55 players, 5 of them offered and a minimum of 51, the 50 left are too few and the
    // search is refused before it starts.
    if (wanted == WANTED_DRAFT_PICKS || wanted == WANTED_CASH) {
        int given = 0;
        int players = Get_Number_Of_Players(static_cast<TNUM>(user));
        // Codes from the player count upward are picks and don't count against the roster.
        for (int i = 0; i < TRADE_ITEMS_PER_SIDE; ++i)
            given += Offer()->items[TRADE_SIDE_A][i] >= 0 && Offer()->items[TRADE_SIDE_A][i] < players;
        int minimum = Get_Trade_Roster_Minimum(static_cast<TNUM>(user));
        if (given && players - given < minimum) {
            char name[TEXT_BUFFER_SIZE] = "";
            Get_Team_Short_Name(user, name);
            Message_Box_Printf("Illegal Trading Block Offer", "%s would have less than %d players.", name, minimum);
            return -1;
        }
    }
    int teams = Get_Number_Of_Teams();
    WINDOW_HANDLE bar = dialog ? Get_Dlg_Item(dialog, LIST_PROGRESS_BAR_ID) : nullptr;
    if (dialog) {
        Send_Message(bar, PBM_SETRANGE32, 0, teams);
        Show_Window(bar, SW_SHOW);
        Set_Dlg_Item_Text(dialog, BLOCK_STATUS_ID, "Getting Trade Offers...    (Please Wait)");
        // The search handles waiting messages between clubs, so the dialog is disabled to stop
        // clicks from changing the block or starting a second search. It must be enabled again at
        // the end.
        Enable_Window(dialog, false);
    }
    int needs_user[NEED_TABLE_SIZE];
    Get_Team_Needs(static_cast<TNUM>(user), needs_user);
    Set_Trading_Block_Needs(needs_user, wanted);
    // The starting point for the attempts: the user's items and cash with nothing yet from the
    // other side.
    TRADE_OFFER block = *Offer();
    for (int i = 0; i < TRADE_ITEMS_PER_SIDE; ++i)
        block.items[TRADE_SIDE_B][i] = TRADE_ITEM_EMPTY;
    int filled = 0;
    for (int b = 0; b < teams; ++b) {
        if (!Is_Active_Team(b) || b == user)
            continue;
        if (bar)
            Send_Message(bar, PBM_SETPOS, static_cast<WPARAM>(b), 0);
        // Lets the progress bar and the list be drawn during the long search.
        Pump_Messages();
        block.team_b = static_cast<TNUM>(b);
        Offer()->team_b = static_cast<TNUM>(b);
        // The cash search goes through the same amounts each time, so a second try would find
        // nothing new. Picks are drawn at random, so repeated attempts can give different answers,
        // of which the best is kept.
        int tries = wanted == WANTED_CASH ? 1 : 10;
        int best = INT_MIN;
        bool found = false;
        TRADE_OFFER best_offer{};
        for (int attempt = 0; attempt < tries; ++attempt) {
            // A fresh copy for each attempt, since a failed one leaves its added items behind.
            TRADE_OFFER trial = block;
            if (!Build_Trading_Block_Offer(&trial, needs_user, wanted))
                continue;
            int gain = User_Gain(&trial, needs_user);
            if (!found || gain > best) {
                best = gain;
                best_offer = trial;
                best_offer.completed = 0;
                found = true;
            }
        }
        if (found && filled < BLOCK_OFFER_ENTRIES) {
            entries[filled++] = best_offer;
            // The list grows while the user waits; answers after the thirteenth appear with the
            // final fill below.
            if (dialog && filled <= 13)
                Fill_Offers(dialog);
        }
    }
    int result = filled;
    // Answers with players stay in club order. For picks and cash the count can drop here, as
    // entries that are not legal are removed.
    if (wanted == WANTED_DRAFT_PICKS || wanted == WANTED_CASH)
        result = Sort_Trading_Block_Offers(user, wanted);
    if (dialog) {
        Fill_Offers(dialog);
        Show_Window(bar, SW_HIDE);
        Show_Roster_Warning(dialog);
        Enable_Window(dialog, true);
    }
    return result;
}

// Builds a row such as "XYZ offers", a tab, then the items or, when side B gives no items, the
// cash amount without its sign.
void Format_Trading_Block_Offer(const TRADE_OFFER* offer, char* out, int size) {
    char abbreviation[TEAM_STRING_SIZE] = "";
    Get_Team_String(abbreviation, offer->team_b, TEAM_ABBREVIATION);
    std::string row = std::string(abbreviation) + " offers\t";
    int count = Count_Trade_Items(offer, TRADE_SIDE_B);
    if (count == 0) {
        row += "$" + With_Commas(offer->cash < 0 ? -static_cast<long long>(offer->cash) : offer->cash);
    } else {
        int players = Get_Number_Of_Players(offer->team_b);
        // Up to four items are written out. Two read "A and B", three "A, B and C", and six "A, B,
        // C, D ...".
        for (int i = 0; i < count; ++i) {
            if (i == 4) {
                row += " ...";
                break;
            }
            if (i > 0)
                row += i == count - 1 ? " and " : ", ";
            int code = offer->items[TRADE_SIDE_B][i];
            char item[ROW_SIZE];
            // Codes below the club's player count are roster slots; the rest are picks, which
            // Format_Trade_Offer_Item puts into words.
            if (code < players) {
                TNUM t = offer->team_b;
                INDEX s = static_cast<INDEX>(code);
                char name[FULL_NAME_SIZE + 40] = "", position[16] = "";
                Get_Player_Full_Name(t, s, name);
                Append_Player_Status_Marker(name, t, s);
                Get_Player_Position_Name(position, t, s);
                int overall = Get_Player_Stat(t, s, SEASON_PROJECTION, 225);
                int peak = Get_Player_Stat(t, s, SEASON_PROJECTION, 226);
                // Both numbers are shown when the first is below the second, as in (70/85);
                // otherwise a single one, as in (85).
                if (overall < peak)
                    snprintf(item, sizeof item, "%s (%s) (%d/%d)", name, position, overall, peak);
                else
                    snprintf(item, sizeof item, "%s (%s) (%d)", name, position, peak);
            } else {
                Format_Trade_Offer_Item(offer->team_b, code, item, sizeof item);
            }
            row += item;
        }
    }
    if (!row.empty() && row[0] >= 'a' && row[0] <= 'z')
        row[0] = static_cast<char>(row[0] - 'a' + 'A');
    snprintf(out, static_cast<size_t>(size), "%s", row.c_str());
}

// Fills the roster list with the team's players and then its picks. Clearing and refilling loses
// the selection, so a caller that needs it must select the row again.
void Fill_Trading_Block_List(LISTVIEW* list, int team) {
    Clear_Listview_Player_List(list);
    int players = Get_Number_Of_Players(static_cast<TNUM>(team));
    int n = 0;
    // Empty slots are skipped, so n counts the rows and not the slots. The key holds the team and
    // the slot, which Selected_Key's callers take apart again with / 100 and % 100.
    for (int slot = 0; slot < PLAYERS_PER_TEAM && n < LISTVIEW_ROW_KEYS; ++slot)
        if (Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot)))
            list->players[n++] = static_cast<int16_t>(team * 100 + slot);
    Fill_Listview_Rows(list, nullptr);
    // The picks: their text in the first column only; no cell of theirs reads a player.
    int draft = 0, round = 0, issuer = 0;
    // Picks stop where their item code, the player count plus the pick number, would pass 127 and
    // no longer fit an offer's 8-bit items.
    for (int pick = 0; Get_Nth_Draft_Pick(team, pick, &draft, &round, &issuer) && players + pick < 128; ++pick) {
        char ordinal[16], nickname[TEAM_STRING_SIZE] = "", text[128];
        // Rounds count from 0, so round 0 is shown as "1st".
        snprintf(ordinal, sizeof ordinal, "%d%s", round + 1, Get_Ordinal_Suffix(round + 1));
        Get_Team_String(nickname, issuer, TEAM_NICKNAME);
        snprintf(text, sizeof text, "  %s Round Pick (%d) (%s)", ordinal, Get_Trade_Pick_Year(draft), nickname);
        LIST_VIEW_ITEM item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.item = static_cast<int>(Send_Message(list->control, LVM_GETITEMCOUNT, 0, 0));
        item.text = text;
        // Pick 0 gets the base plus 1; Code_Of_Key takes the same 1 off again, so the two must
        // change together.
        item.param = Pick_Key_Base() + pick + 1;
        Send_Message(list->control, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    }
    // Sorted after the picks are in, as they were added behind the players without regard to the
    // sort order.
    Sort_Block_List();
    Auto_Size_Listview_Columns(list->control);
}

LRESULT Trading_Block_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Set_Dialog_Font(dialog);
        if (!App_Fonts_Loaded())
            Load_App_Fonts();
        FONT_HANDLE font = Get_App_Font(MESSAGE_FONT);
        for (int id : {BLOCK_ADD_ID, BLOCK_SCOUTING_ID, BLOCK_GET_OFFERS_ID, HELP, DONE})
            Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)font, 1);
        Release_App_Font(font);
        Center_Window(dialog, Get_Main_Window());
        memset(&block_list, 0, sizeof block_list);
        snprintf(block_list.name, sizeof block_list.name, "LVD_Trading_Block");
        block_list.dialog = dialog;
        block_list.control = Get_Dlg_Item(dialog, BLOCK_ROSTER_ID);
        Init_Listview(&block_list);
        // The columns must be loaded before the control's columns are rebuilt from them, and both
        // must be done before any rows are added.
        Load_Block_Columns(&block_list);
        Rebuild_Listview_Columns(&block_list);
        // The arrows step the cash; the range 0..1 makes the up arrow report +1.
        Send_Dlg_Item_Message(dialog, BLOCK_SPIN_ID, UDM_SETRANGE32, 0, 1);
        // Reset sets team_a, which the roster fill on the next line needs.
        Reset(dialog);
        Fill_Trading_Block_List(&block_list, Offer()->team_a);
        if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE))
            Set_User_Preference(PREFERENCE_VIEWED_TEAM, Get_Trade_User_Team());
        return 1;
    }
    case WM_COMMAND: {
        int id = Low_Word(wparam);
        int code = High_Word(wparam);
        switch (id) {
        case BLOCK_ADD_ID: Add_Selected(dialog, false); return 1;
        case BLOCK_SCOUTING_ID: {
            int key = Selected_Key();
            if (key < 0 || Is_Pick_Key(key))
                return 1;
            int player_id = Get_Player_ID(static_cast<TNUM>(key / 100), static_cast<INDEX>(key % 100));
            // The player card can change the player. Comparing his checksum before and after shows
            // whether he was edited, so merely looking at him keeps the block and its answers.
            uint32_t before = Get_Player_Checksum(player_id);
            Show_Player_Card(dialog, key / 100, key % 100, nullptr);
            if (Get_Player_Checksum(player_id) != before) {
                Fill_Trading_Block_List(&block_list, Offer()->team_a);
                Select_Listview_Player(block_list.control, key / 100, key % 100);
                // The block and the answers were valued with the player as he was, so both are
                // dropped and must be built again.
                Clear_Trade_Offer(Offer());
                Fill_Block(dialog);
                for (TRADE_OFFER& entry : entries)
                    entry.team_b = NO_TEAM;
                Fill_Offers(dialog);
            }
            return 1;
        }
        case BLOCK_LIST_ID:
            if (code == LBN_DBLCLK) {
                int row = static_cast<int>(Send_Dlg_Item_Message(dialog, BLOCK_LIST_ID, LB_GETCURSEL, 0, 0));
                if (row >= 0 && row < TRADE_ITEMS_PER_SIDE) {
                    int8_t* items = Offer()->items[TRADE_SIDE_A];
                    // The later items move up to close the gap, because a side is read up to its
                    // first empty place. Removing row 1 from 4, 9, 12 leaves 4, 12.
                    for (int i = row; i + 1 < TRADE_ITEMS_PER_SIDE; ++i)
                        items[i] = items[i + 1];
                    items[TRADE_ITEMS_PER_SIDE - 1] = TRADE_ITEM_EMPTY;
                    Fill_Block(dialog);
                    Update_Buttons(dialog);
                }
            }
            return 1;
        case BLOCK_WANTED_ID:
            if (code == CBN_SELCHANGE)
                Set_User_Preference(PREFERENCE_BLOCK_WANTED,
                                    static_cast<int>(Send_Dlg_Item_Message(dialog, BLOCK_WANTED_ID, CB_GETCURSEL, 0, 0)));
            return 1;
        case BLOCK_GET_OFFERS_ID: Get_Offers(dialog); return 1;
        case BLOCK_OFFERS_ID:
            if (code == LBN_DBLCLK)
                Open_Offer(dialog);
            return 1;
        case HELP: Show_Help(TRADING_BLOCK_DIALOG_ID); return 1;
        case DONE:
        case CANCEL:
            // The column order is read from the list view, so this must happen while the dialog
            // still exists.
            Save_Block_Columns(&block_list);
            End_Dialog(dialog, 1);
            return 1;
        }
        return 0;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<const NOTIFY_HEADER*>(lparam);
        if (!header)
            return 0;
        // Handled before the check on the sender below, which lets through only the roster list
        // and its header.
        if (header->code == UDN_DELTAPOS && header->id_from == BLOCK_SPIN_ID) {
            Spin(dialog, reinterpret_cast<const UP_DOWN_NOTIFY*>(lparam)->delta > 0 ? 1 : -1);
            // A dialog procedure returns the result of a notification through this slot. The 1
            // refuses the arrows' own change of position, so they stay at 0 and the next click up
            // still reports +1.
            Set_Window_Long(dialog, DWLP_MSGRESULT, 1);
            return 1;
        }
        // Clicks on the column headings come from the header control, a child of the list view, so
        // the sender's parent is tested as well.
        if (header->from != block_list.control && Get_Parent(header->from) != block_list.control)
            return 0;
        switch (header->code) {
        case LVN_COLUMNCLICK: {
            auto* notify = reinterpret_cast<const LIST_VIEW_NOTIFY*>(lparam);
            // The notification gives the column's index; its identifier is read from the column
            // itself. Sort values start at 1, since 0 means no sort, hence the + 1.
            LIST_VIEW_COLUMN column{};
            column.mask = LVCF_SUBITEM;
            Send_Message(block_list.control, LVM_GETCOLUMN, static_cast<WPARAM>(notify->sub_item),
                         reinterpret_cast<LPARAM>(&column));
            Set_Listview_Sort_Column(&block_list, column.sub_item + 1);
            Sort_Block_List();
            return 0;
        }
        case NM_RCLICK: {
            int command = Show_Listview_Column_Menu(&block_list);
            if (command == 1000 || command == 1002)
                Fill_Trading_Block_List(&block_list, Offer()->team_a);
            return 0;
        }
        case NM_DBLCLK: Add_Selected(dialog, true); return 0;
        case LVN_ITEMCHANGED:
        case NM_CLICK:
            // Adding rows also sends change notices; they are ignored while the list is being
            // filled.
            if (!block_list.filling)
                Update_Buttons(dialog);
            return 0;
        }
        return 0;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
