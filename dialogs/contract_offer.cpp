// The contract negotiation: the offer's years and bonus, the player's answer, the cap and
// cash texts, and the dialog that puts them in front of the user. Money on the team side is
// reckoned in 64 bits, so absurd stored figures show whole instead of wrapping.
#include "dialogs/contract_offer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "dialogs/player_card.h"
#include "dialogs/trade_support.h"
#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/skins.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_finance_setup.h"
#include "frontoffice/trade_offer.h"
#include "frontoffice/trading_rules.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/player_lines.h"
#include "players/player_value.h"
#include "players/salaries.h"
#include "season/season_driver.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"

namespace {
// On the offer green marks the cap text and the cash text, red the recommended cap room, and blue
// the terms of the contract.
constexpr COLORREF DARK_GREEN = RGB(0, 96, 0);
constexpr COLORREF DARK_RED = RGB(150, 0, 0);
constexpr COLORREF DARK_BLUE = RGB(0, 0, 128);
// The command that Open_Trading_Block_Later posts to the main window, which must answer to the
// same number.
constexpr int TRADING_BLOCK_COMMAND = 40089;
constexpr int BUTTON_FONT = 17;
constexpr const char* NEGOTIATE_PICTURE = "Dialogs\\Misc\\Negotiate.jpg";

// The two large panels come first and carry the background picture; the text areas lie on top of
// them. Text areas are picture controls used as frames: Paint_Offer draws into their rectangles,
// and they hold no text themselves.
const DIALOG_ITEM OFFER_ITEMS[] = {
    {OFFER_LEFT_PANEL_ID, CONTROL_PICTURE, "", 0, 0, 188, 250, 0},
    {OFFER_RIGHT_PANEL_ID, CONTROL_PICTURE, "", 188, 0, 187, 250, 0},
    {OFFER_NAME_ID, CONTROL_PICTURE, "", 12, 8, 351, 22, 0},
    {OFFER_RATINGS_ID, CONTROL_PICTURE, "", 12, 36, 160, 92, 0},
    {OFFER_CONTRACT_ID, CONTROL_PICTURE, "", 196, 36, 167, 92, 0},
    {OFFER_CAP_ID, CONTROL_PICTURE, "", 12, 134, 160, 40, 0},
    {OFFER_SIDE_ID, CONTROL_PICTURE, "", 196, 134, 167, 40, 0},
    {OFFER_FEWER_YEARS_ID, CONTROL_PUSH_BUTTON, "&Fewer Years", 12, 182, 84, 14, 0},
    {OFFER_MORE_YEARS_ID, CONTROL_PUSH_BUTTON, "&More Years", 100, 182, 84, 14, 0},
    {OFFER_SMALLER_BONUS_ID, CONTROL_PUSH_BUTTON, "&Smaller Bonus", 192, 182, 84, 14, 0},
    {OFFER_BIGGER_BONUS_ID, CONTROL_PUSH_BUTTON, "&Bigger Bonus", 280, 182, 84, 14, 0},
    {OFFER_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 12, 222, 84, 16, 0},
    {OFFER_DECLINE_ID, CONTROL_PUSH_BUTTON, "&DECLINE", 192, 222, 84, 16, 0},
    {OFFER_ACCEPT_ID, CONTROL_DEFAULT_BUTTON, "&ACCEPT", 280, 222, 84, 16, 0},
};

// The player on offer is kept in the card preferences, not in the window. The handlers read it
// from there on each message, so anything that moves those preferences while the dialog is open
// also moves the offer.
TNUM Offer_Team() { return static_cast<TNUM>(Get_User_Preference(PREFERENCE_CARD_TEAM)); }
INDEX Offer_Slot() { return static_cast<INDEX>(Get_User_Preference(PREFERENCE_CARD_SLOT)); }
bool Commissioner_Mode() { return Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0; }
bool Owner_Mode() { return Get_User_Preference(PREFERENCE_OWNER_MODE) != 0; }
// Prospects sit in the team numbers from the draft pool's first up to the end of the table, beyond
// the teams of the league.
bool Is_Prospect(TNUM team) { return team >= FIRST_DRAFT_POOL_TEAM && team < TOTAL_NUMBER_OF_TEAMS; }

// Cash is stored in whole dollars, while salaries, bonuses, cap charges and payroll are in
// thousands. Comparing them needs a division or multiplication by 1000, and the 64-bit result
// keeps that from overflowing.
long long Cash_Of(int team) { return Get_Team_Financial_Stat(team, FINANCE_CASH); }

std::string Dollars(long long amount) { return "$" + With_Commas(amount); }

// Once the season is over, the year just played still counts in the stored years, so 2 is the
// shortest contract that adds a new one.
int Minimum_Years() { return Season_Is_Over() ? 2 : 1; }

// An offer is a fresh contract, so the years left and the full length are set together and must
// stay equal. Update_Contract_Offer_Buttons repairs them when they differ.
void Set_Years(TNUM team, INDEX slot, int years) {
    Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT, years);
    Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_LENGTH, years);
}

// Draws the whole dialog from the stored figures, so the terms must be computed before a repaint
// is asked for. One buffer serves for each text in turn, and each is drawn before the next is
// formatted over it.
void Paint_Offer(WINDOW_HANDLE dialog) {
    PAINT_RECORD paint;
    DC_HANDLE dc = Begin_Paint(dialog, &paint);
    if (!dc)
        return;
    TNUM team = Offer_Team();
    INDEX slot = Offer_Slot();
    char picture[260];
    safe_strncpy(picture, NEGOTIATE_PICTURE, sizeof picture);
    Get_Skin_File_Path(picture, sizeof picture);
    // Background first: drawn later, the pictures would cover the text. The text mode is then made
    // transparent so that the letters do not stand in solid boxes.
    Draw_Image_In_Control(dialog, dc, OFFER_LEFT_PANEL_ID, picture);
    Draw_Image_In_Control(dialog, dc, OFFER_RIGHT_PANEL_ID, picture);
    Set_Background_Mode(dc, TRANSPARENT);
    char text[1024];
    Get_Player_Full_Name(team, slot, text);
    Set_Text_Colour(dc, RGB(0, 0, 0));
    Draw_Text_Over_Control(dialog, dc, text, DT_CENTER | DT_SINGLELINE | DT_VCENTER, Get_Dlg_Item(dialog, OFFER_NAME_ID));
    Format_Cap_Text(text, sizeof text, Get_Cap_Room_After_Signing(Get_Trade_User_Team(), team, slot), true);
    Set_Text_Colour(dc, DARK_GREEN);
    Draw_Text_Over_Control(dialog, dc, text, DT_CENTER | DT_WORDBREAK, Get_Dlg_Item(dialog, OFFER_CAP_ID));
    // Formatting the text and choosing its colour happen in the one call: a nonzero answer means
    // the cash text, in green. The text may come back empty, in which case nothing is drawn.
    Set_Text_Colour(dc, Format_Offer_Side_Text(text, sizeof text) ? DARK_GREEN : DARK_RED);
    if (text[0])
        Draw_Text_Over_Control(dialog, dc, text, DT_CENTER | DT_WORDBREAK, Get_Dlg_Item(dialog, OFFER_SIDE_ID));
    Format_Offer_Ratings_Text(team, slot, text, sizeof text);
    Set_Text_Colour(dc, RGB(0, 0, 0));
    Draw_Text_Over_Control(dialog, dc, text, DT_LEFT | DT_WORDBREAK, Get_Dlg_Item(dialog, OFFER_RATINGS_ID));
    Format_Offer_Contract_Text(team, slot, text, sizeof text);
    Set_Text_Colour(dc, DARK_BLUE);
    Draw_Text_Over_Control(dialog, dc, text, DT_LEFT | DT_WORDBREAK, Get_Dlg_Item(dialog, OFFER_CONTRACT_ID));
    End_Paint(dialog, &paint);
}

// Marks the window for painting without erasing it, since the panels are drawn over the old
// contents anyway, and paints at once instead of waiting for the queue.
void Repaint(WINDOW_HANDLE dialog) {
    Invalidate_Rect(dialog, nullptr, false);
    Update_Window(dialog);
}

// A prospect the cash cannot sign: the user may go to the Trading Block with his club's
// first pick on offer; 1 when he chose to.
bool Ask_Trading_Block(WINDOW_HANDLE dialog, TNUM team, INDEX slot) {
    (void)dialog;
    char text[2048];
    const char* caption = "";
    Format_Cannot_Sign_Question(team, slot, text, sizeof text, &caption);
    if (Message_Box(text, caption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return false;
    int paying = Get_Trade_User_Team();
    // The current trade offer is shared, and the Trading Block is to find it filled in. It is
    // therefore reset first, so that no items of an earlier trade remain beside the pick.
    TRADE_OFFER* offer = Get_Current_Trade_Offer();
    Init_Trade_Offer(offer);
    offer->team_a = static_cast<TNUM>(paying);
    int teams = Get_Number_Of_Teams();
    // Looks for a trading partner by going round from the team after the paying one. With 30 teams
    // and team 29 paying, the first tried is 0. The last step comes back to the paying team
    // itself, which the test refuses; if no other team is active, the partner stays as the reset
    // left it.
    for (int i = 1; i <= teams; ++i)
        if (Is_Active_Team((paying + i) % teams) && (paying + i) % teams != paying) {
            offer->team_b = static_cast<TNUM>((paying + i) % teams);
            break;
        }
    // In a trade side's numbering the draft picks follow the players, so the number of players is
    // the item number of the first pick.
    Add_Trade_Item(offer, TRADE_SIDE_A, Get_Number_Of_Players(static_cast<TNUM>(paying)));
    return true;
}

// Checks the cap, pays the bonus and closes with CONTRACT_ACCEPTED. The cash needs no check here,
// because the button is disabled when the bonus cannot be paid. Moving the player to his new team
// is not done here and is left to whoever acts on the result.
void Accept(WINDOW_HANDLE dialog) {
    TNUM team = Offer_Team();
    INDEX slot = Offer_Slot();
    int paying = Get_Trade_User_Team();
    long long room = Get_Cap_Room_After_Signing(paying, team, slot);
    // Exactly 0 passes, and 0 is also the answer for a league without a cap. The room is in
    // thousands, so -1500 is reported as $1,500,000, the last three zeros coming from the text
    // itself.
    if (room < 0) {
        std::string over = With_Commas(-room);
        // An ordinary user is turned back with the dialog still open, so he can change the terms.
        // The commissioner may go over the cap after confirming it.
        if (!Commissioner_Mode()) {
            Message_Box_Printf("Salary Cap", "That contract would violate the salary cap by $%s,000", over.c_str());
            return;
        }
        char text[512];
        std::snprintf(text, sizeof text,
                      "That contract would violate the salary cap by $%s,000. Would you like to over-ride the salary "
                      "cap to sign this player?",
                      over.c_str());
        if (Message_Box(text, "Commissioner Mode", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    // The bonus is charged here, after the last point at which the user can back out, so a refusal
    // costs the team nothing.
    Pay_Contract_Bonus(paying, team, slot);
    End_Dialog(dialog, CONTRACT_ACCEPTED);
}
}  // namespace

const DIALOG_TEMPLATE CONTRACT_OFFER_TEMPLATE = {CONTRACT_OFFER_DIALOG_ID,
                                                 "Contract Offer",
                                                 375,
                                                 250,
                                                 nullptr,
                                                 0,
                                                 WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                 OFFER_ITEMS,
                                                 static_cast<int>(sizeof OFFER_ITEMS / sizeof OFFER_ITEMS[0])};

// Makes the player the one on offer and starts the terms afresh: no bonus, and the years he has
// left as the length. The salary is not touched here; it is worked out when the dialog first calls
// Update_Contract_Offer_Buttons.
void Begin_Contract_Offer(TNUM nTeam, INDEX nSlot) {
    Set_User_Preference(PREFERENCE_CARD_TEAM, nTeam);
    Set_User_Preference(PREFERENCE_CARD_SLOT, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH,
                          Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT));
}

// Runs the negotiation and returns when the user has decided. The stored terms of the player are
// rewritten along the way, and the result says whether they were accepted.
int Open_Contract_Offer(WINDOW_HANDLE owner, TNUM nTeam, INDEX nSlot) {
    // Without a main window nothing can be asked, and the offer counts as declined. This is tested
    // before Begin_Contract_Offer, so the player's stored terms are left untouched.
    if (!Get_Main_Window()) {
        Log_Message("Contract offer for team %d, slot %d not shown: no window", nTeam, nSlot);
        return CONTRACT_DECLINED;
    }
    Begin_Contract_Offer(nTeam, nSlot);
    // The owner takes no input during the negotiation. Afterwards it is redrawn at once, since the
    // figures it shows may have changed, and then enabled again.
    if (owner)
        Enable_Window(owner, false);
    LRESULT result = Show_Dialog(owner, CONTRACT_OFFER_DIALOG_ID);
    if (owner) {
        Invalidate_Rect(owner, nullptr, true);
        Update_Window(owner);
        Enable_Window(owner, true);
    }
    // Anything but the two known answers, such as a dialog that could not be shown, counts as
    // declined, so a caller never mistakes a failure for a signing.
    return result == CONTRACT_ACCEPTED || result == CONTRACT_TO_TRADING_BLOCK ? static_cast<int>(result)
                                                                              : CONTRACT_DECLINED;
}

// Posted and not sent: the call returns at once, and the command runs when the message loop next
// takes it, after the handlers now running have returned.
void Open_Trading_Block_Later() {
    if (WINDOW_HANDLE main_window = Get_Main_Window())
        Post_Message(main_window, WM_COMMAND, TRADING_BLOCK_COMMAND, 0);
}

// Brings the stored terms into line with the rules and derives from them which buttons may be
// used. It is called after each change, before the repaint, because Paint_Offer shows the terms
// this leaves behind. The dialog and the state may each be null, so the same reckoning can be had
// without a window. Returns 1 when the team can pay the smallest bonus the player takes, or in
// Commissioner Mode.
int Update_Contract_Offer_Buttons(WINDOW_HANDLE dialog, CONTRACT_OFFER_STATE* state) {
    TNUM team = Offer_Team();
    INDEX slot = Offer_Slot();
    // For a player already on an active league team, that team becomes the user's team; this is
    // done before the paying team is looked up below. Prospects and free players lie outside this
    // range and leave the preference alone.
    if (team >= 0 && team < MAX_LEAGUE_TEAMS && Is_Active_Team(team))
        Set_User_Preference(PREFERENCE_USER_TEAM, team);
    CONTRACT_OFFER_STATE s{};
    s.paying_team = Get_Trade_User_Team();
    s.cash_thousands = Cash_Of(s.paying_team) / 1000;
    int value = Get_Player_Value(team, slot);
    s.minimum_bonus = Get_Player_Bonus_Demand(team, slot, value);
    // The experience is held at 0 or more before it is used to look up the minimum salary.
    s.minimum_salary = Get_Minimum_Salary(std::max(0, Get_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE)));
    s.minimum_years = Minimum_Years();
    int years = Get_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT);
    // The year buttons add and subtract without a limit, so this is where the years are held in
    // range. After the season, a stored 1 becomes 2.
    s.years = std::clamp(years, s.minimum_years, MAX_CONTRACT_YEARS);
    if (s.years != years || Get_Player_Vital_Stat(team, slot, VITAL_CONTRACT_LENGTH) != s.years)
        Set_Years(team, slot, s.years);
    // The demand depends on the years, so they are settled first. The bonus and the salary are
    // read after it and not before, because this call may have changed them.
    Compute_Contract_Demand(team, slot, value);
    s.bonus = Get_Player_Vital_Stat(team, slot, VITAL_SIGNING_BONUS);
    s.salary = Get_Player_Vital_Stat(team, slot, VITAL_SALARY);
    s.fewer = s.years > s.minimum_years;
    s.more = s.years < MAX_CONTRACT_YEARS;
    s.bonus_shown = Owner_Mode();
    // The buttons stop where the player would no longer agree: the bonus cannot fall below his
    // demand, and it cannot rise once the salary is down to the minimum, there being no more
    // salary to trade for it.
    s.smaller = s.bonus > s.minimum_bonus;
    // One more step must still leave the bonus below the cash. With 5000 thousand in cash, the
    // bonus must be under 5000 less the step for the button to work.
    s.bigger = s.salary > s.minimum_salary && s.bonus < s.cash_thousands - OFFER_BONUS_STEP;
    // A bonus equal to the cash can be accepted, though the button above would not have raised it
    // that far. The commissioner may accept beyond the cash and put the team in debt.
    s.accept = s.bonus <= s.cash_thousands || Commissioner_Mode();
    int result = s.cash_thousands >= s.minimum_bonus || Commissioner_Mode() ? 1 : 0;
    if (dialog) {
        Enable_Window(Get_Dlg_Item(dialog, OFFER_FEWER_YEARS_ID), s.fewer);
        Enable_Window(Get_Dlg_Item(dialog, OFFER_MORE_YEARS_ID), s.more);
        // Without Owner Mode the bonus is not the user's concern, and its buttons are hidden. They
        // are disabled as well, so that their shortcut keys do nothing.
        for (int id : {OFFER_SMALLER_BONUS_ID, OFFER_BIGGER_BONUS_ID})
            Show_Window(Get_Dlg_Item(dialog, id), s.bonus_shown ? SW_SHOW : SW_HIDE);
        Enable_Window(Get_Dlg_Item(dialog, OFFER_SMALLER_BONUS_ID), s.bonus_shown && s.smaller);
        Enable_Window(Get_Dlg_Item(dialog, OFFER_BIGGER_BONUS_ID), s.bonus_shown && s.bigger);
        Enable_Window(Get_Dlg_Item(dialog, OFFER_ACCEPT_ID), s.accept);
    }
    if (state)
        *state = s;
    return result;
}

namespace {
// Must agree with the number the stored payroll itself counts, or the room shown before signing
// would differ from the room afterwards.
constexpr int PAYROLL_PLAYERS = 51;  // the payroll counts a roster's 51 largest cap charges

// The paying team's payroll once the player has joined it: his charge goes in among the
// roster's and the 51 largest count, as the payroll itself reckons them, so a full roster
// drops its smallest counted charge for his. While a fantasy draft runs the payroll sums
// every player drafted to the team, and his charge adds whole.
long long Payroll_With_Player(int paying_team, int impact) {
    // Works out what the payroll will be without moving the player. If the 51 counted charges end
    // at 500 and the newcomer's is 800, the payroll rises by 300 and not by 800; a newcomer at 400
    // leaves it unchanged.
    long long payroll = Get_Team_Financial_Stat(paying_team, FINANCE_PAYROLL);
    TNUM team = static_cast<TNUM>(paying_team);
    if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1 || !Is_Valid_Player_Team(team))
        return payroll + impact;
    std::vector<int> charges;
    charges.reserve(PLAYERS_PER_TEAM + 1);
    // A slot whose player id is 0 is empty and is left out, since a figure remaining there belongs
    // to nobody.
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        if (Get_Player_ID(team, static_cast<INDEX>(slot)) != 0)
            charges.push_back(Get_Player_Vital_Stat(team, static_cast<INDEX>(slot), VITAL_CAP_IMPACT));
    charges.push_back(impact);
    // A roster with fewer than 51 charges counts them all. Only the counted part is sorted,
    // largest first, as the order of the rest does not matter to the sum.
    size_t counted = std::min(charges.size(), static_cast<size_t>(PAYROLL_PLAYERS));
    std::partial_sort(charges.begin(), charges.begin() + static_cast<long>(counted), charges.end(), std::greater<int>());
    long long sum = 0;
    for (size_t n = 0; n < counted; ++n)
        sum += charges[n];
    return sum;
}
}  // namespace

// The room in thousands, negative when the signing goes over. A cap of 100,000,000 dollars and a
// payroll of 98,500 thousand with the player leave 100,000 - 98,500 = 1,500.
long long Get_Cap_Room_After_Signing(int paying_team, TNUM nTeam, INDEX nSlot) {
    long long cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    // A stored cap of 0 means the league has none. The answer 0 lets Accept through, and
    // Format_Cap_Text tests the cap again and shows the payroll and budget in place of the room.
    if (cap == 0)
        return 0;
    // A player re-signing with his own club is in its payroll already; adding his charge again
    // would count him twice.
    if (nTeam == paying_team)
        return cap / 1000 - Get_Team_Financial_Stat(paying_team, FINANCE_PAYROLL);
    return cap / 1000 - Payroll_With_Player(paying_team, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT));
}

// The room is passed in thousands and the sign is expressed by the wording, so the amount itself
// is printed without a minus. The note adds line breaks for the dialog's text area; without it the
// text is a single line.
void Format_Cap_Text(char* out, size_t size, long long room, bool with_note) {
    if (Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) != 0) {
        std::string amount = With_Commas(room < 0 ? -room : room);
        if (room > 0)
            std::snprintf(out, size, with_note ? "Room Under Salary Cap:\n$%s,000\n(After signing this player)"
                                               : "Room Under Salary Cap: $%s,000",
                          amount.c_str());
        else
            std::snprintf(out, size, with_note ? "Exceeding Salary Cap by:\n$%s,000\n(After signing this player)"
                                               : "Exceeding Salary Cap by: $%s,000",
                          amount.c_str());
        return;
    }
    // Without a salary cap the room passed in is not used, and the payroll is set against the
    // team's budget instead. The payroll comes in thousands and the budget in dollars, so the
    // payroll is multiplied up, in 64 bits, before they are compared.
    int team = Get_Trade_User_Team();
    long long payroll = static_cast<long long>(Get_Team_Financial_Stat(team, FINANCE_PAYROLL)) * 1000;
    long long budget = Get_Team_Payroll_Budget(team);
    if (with_note)
        std::snprintf(out, size, "Payroll: %s\nPayroll Budget: %s\n", Dollars(payroll).c_str(), Dollars(budget).c_str());
    else if (budget - payroll > 0)
        std::snprintf(out, size, "Room Under Salary Budget: %s", Dollars(budget - payroll).c_str());
    else
        std::snprintf(out, size, "Exceeding Salary Budget by: %s", Dollars(payroll - budget).c_str());
}

// The amount is shown without a sign, and the word Debt tells the reader that the team owes it.
void Format_Cash_Text(char* out, size_t size) {
    long long cash = Cash_Of(Get_Trade_User_Team());
    if (cash > 0)
        std::snprintf(out, size, "Team Cash: %s", Dollars(cash).c_str());
    else
        std::snprintf(out, size, "Team Debt: %s", Dollars(-cash).c_str());
}

// The cost of the team's draft picks, rounded to a money step. The figure is in thousands and is
// widened before it is turned into dollars.
void Format_Recommended_Room_Text(char* out, size_t size) {
    int costs = Get_Team_Draft_Pick_Costs(static_cast<TNUM>(Get_Trade_User_Team()));
    long long amount = static_cast<long long>(Round_To_Money_Step(costs)) * 1000;
    std::snprintf(out, size, "Recommended Salary Cap Room:\n%s", Dollars(amount).c_str());
}

// Chooses the text beside the cap figures: the cash in Owner Mode, otherwise the room to keep for
// draft picks, and nothing while the draft is running. The result is 1 for the cash text and 0 for
// the others, which Paint_Offer uses to choose the colour.
int Format_Offer_Side_Text(char* out, size_t size) {
    out[0] = '\0';
    if (Owner_Mode()) {
        Format_Cash_Text(out, size);
        return 1;
    }
    if (!College_Draft_In_Progress())
        Format_Recommended_Room_Text(out, size);
    return 0;
}

// Counts the prospects whose smallest bonus the team can pay from its cash. Both sides are in
// thousands, and a demand equal to the cash still counts.
int Count_Affordable_Draft_Players() {
    long long cash = Cash_Of(Get_Trade_User_Team()) / 1000;
    int count = 0;
    for (int n = 0, pool = Get_Draft_Pool_Size(); n < pool; ++n) {
        // Set afresh for each entry, so an entry that yields no player fails the validity test
        // instead of counting the one before it again.
        TNUM team = NO_TEAM;
        INDEX slot = NO_PLAYER;
        Get_Draft_Pool_Player(n, &team, &slot);
        if (Is_Valid_Player(team, slot) && Get_Player_Bonus_Demand(team, slot, 0) <= cash)
            ++count;
    }
    return count;
}

// Builds the two estimates and up to five key ratings of the player's position. A rating that is
// missing or not above 0 leaves its line blank, so the text has the same number of lines for each
// player.
void Format_Offer_Ratings_Text(TNUM nTeam, INDEX nSlot, char* out, size_t size) {
    int overall = Get_Player_Stat(nTeam, nSlot, 0, ESTIMATE_OVERALL);
    int peak = Get_Player_Stat(nTeam, nSlot, 0, ESTIMATE_PEAK);
    char lines[7][96] = {};
    // The two figures are separate estimates, and the overall can come out above the peak. The
    // smaller is shown: 82 with a peak of 78 reads "Overall: 78".
    std::snprintf(lines[0], sizeof lines[0], "Overall: %d", std::min(overall, peak));
    std::snprintf(lines[1], sizeof lines[1], "Peak: %d", peak);
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    for (int k = 0; k < 5; ++k) {
        // A position outside the table gives -1, which the test below passes over, so the table of
        // key ratings is never asked about a position it does not hold.
        int code = position >= 0 && position < NUMBER_OF_POSITIONS ? Get_Position_Key_Rating(position, k) : -1;
        if (code < 0 || code >= NUMBER_OF_PLAYER_RATING_NAMES)
            continue;
        int rating = static_cast<int>(Get_Player_Rating(nTeam, nSlot, code));
        if (rating > 0)
            std::snprintf(lines[2 + k], sizeof lines[2 + k], "%s: %d", PLAYER_RATING_NAMES[code], rating);
    }
    std::snprintf(out, size, "%s\n%s\n\n%s\n%s\n%s\n%s\n%s", lines[0], lines[1], lines[2], lines[3], lines[4], lines[5],
                  lines[6]);
}

// Describes the terms in words and dollars. It reads the stored figures, so they must already be
// up to date from Update_Contract_Offer_Buttons.
void Format_Offer_Contract_Text(TNUM nTeam, INDEX nSlot, char* out, size_t size) {
    char position[TEXT_BUFFER_SIZE];
    Get_Position_Name(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION), position);
    int years = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT);
    bool over = Season_Is_Over() != 0;
    // After the season the year just played is not counted in the words. In 2020 a stored 3 then
    // reads "Two Year", for 2021 and 2022, and the last year shown is 2020 + 3 - 1 = 2022. During
    // the season the same 3 reads "Three Year" with the same last year.
    int counted = over ? years - 1 : years;
    char words[TEXT_BUFFER_SIZE];
    Number_To_Words(words, std::max(0, counted));
    // The number becomes a capital followed by small letters, whatever the case it came in. The
    // casts to unsigned char are needed because toupper and tolower are undefined for negative
    // values.
    for (char* c = words; *c; ++c)
        *c = static_cast<char>(c == words ? std::toupper(static_cast<unsigned char>(*c))
                                          : std::tolower(static_cast<unsigned char>(*c)));
    char phrase[TEXT_BUFFER_SIZE + 32];
    // A player on a league team after the season is extending his contract; a prospect or a free
    // player signs a new one.
    bool own = over && nTeam >= 0 && nTeam < MAX_LEAGUE_TEAMS;
    std::snprintf(phrase, sizeof phrase, own ? "%s Year Extension" : "%s Year Contract", words);
    long long salary = static_cast<long long>(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY)) * 1000;
    long long bonus = static_cast<long long>(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS)) * 1000;
    long long impact = static_cast<long long>(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT)) * 1000;
    std::snprintf(out, size, "%s (Age %d)\n%s\n(Through %d)\nSalary: %s\nSigning Bonus: %s\nPayroll Impact: %s",
                  position, Get_Player_Age(nTeam, nSlot), phrase, Get_Current_Year() + years - 1,
                  Dollars(salary).c_str(), Dollars(bonus).c_str(), Dollars(impact).c_str());
}

// Takes a year off and recomputes the demand. No limit is tested here: the button is disabled at
// the shortest length, and Update_Contract_Offer_Buttons, called next, clamps the years.
void Offer_Fewer_Years(TNUM nTeam, INDEX nSlot) {
    Set_Years(nTeam, nSlot, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT) - 1);
    Compute_Contract_Demand(nTeam, nSlot, 0);
}

// The mirror of Offer_Fewer_Years, with the longest length held in the same two places.
void Offer_More_Years(TNUM nTeam, INDEX nSlot) {
    Set_Years(nTeam, nSlot, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT) + 1);
    Compute_Contract_Demand(nTeam, nSlot, 0);
}

// The change is in thousands and may be negative. The sum is taken in 64 bits and held between 0
// and INT_MAX before storing, so a huge stored bonus does not wrap round to a negative one. The
// demand is recomputed because the salary asked depends on the bonus.
void Change_Offer_Bonus(TNUM nTeam, INDEX nSlot, int delta) {
    long long bonus = static_cast<long long>(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS)) + delta;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, static_cast<int>(std::clamp<long long>(bonus, 0, INT_MAX)));
    Compute_Contract_Demand(nTeam, nSlot, 0);
}

// Writes the question and its caption for a prospect whose bonus is out of reach. The caption is
// set to a string literal, so the caller has nothing to free and may keep the pointer.
void Format_Cannot_Sign_Question(TNUM nTeam, INDEX nSlot, char* text, size_t size, const char** caption) {
    int affordable = Count_Affordable_Draft_Players();
    long long cash = Cash_Of(Get_Trade_User_Team());
    // When nobody in the pool is affordable there is no other prospect to suggest, so the text
    // leaves out the name and the count and advises trading this pick.
    if (affordable <= 0) {
        *caption = "Can't Sign Any Players";
        std::snprintf(text, size,
                      "You don't have enough cash to pay the signing bonus for any available college players.\n\nThe "
                      "best choice in this situation is usually to trade away this draft pick for cash that can be "
                      "used to sign your NEXT draft pick.\n\nPress 'Yes' to go to the Trading Block.\nPress 'No' to "
                      "return to the college draft.");
        return;
    }
    *caption = "Can't Sign This Player";
    char name[FULL_NAME_SIZE];
    Get_Player_Full_Name(nTeam, nSlot, name);
    long long minimum = static_cast<long long>(Get_Player_Bonus_Demand(nTeam, nSlot, 0)) * 1000;
    long long eighty = std::llround(static_cast<double>(minimum) * 0.8);
    // A later pick is suggested when the team is nearly there: for a demand of $1,000,000 the cash
    // must be above $800,000, and the draft no further than the third round. Otherwise the advice
    // is to trade this pick and sign the next one.
    bool later_pick = cash > eighty && Get_User_Preference(PREFERENCE_DRAFT_ROUND) <= 3;
    std::snprintf(text, size,
                  "You don't have enough cash to sign %s (he is seeking a minimum signing bonus of %s).\n\nThere are "
                  "%d college players that you can afford to sign (you have %s in cash).\n\n%sPress 'Yes' to go to "
                  "the Trading Block.\nPress 'No' to return to the college draft and find a player you can sign.",
                  name, Dollars(minimum).c_str(), affordable, Dollars(cash).c_str(),
                  later_pick ? "The best choice in this situation is usually to trade away a later draft pick for cash "
                               "that can be used to sign this draft pick.\n\n"
                             : "The best choice in this situation is usually to trade away this draft pick for cash "
                               "that can be used to sign your NEXT draft pick.\n\n");
}

// Takes the stored bonus, in thousands, from the team's cash in dollars: 250 costs $250,000. The
// cash may go below zero when the commissioner overrides, and the result is held to the range of
// the stored int.
void Pay_Contract_Bonus(int paying_team, TNUM nTeam, INDEX nSlot) {
    long long cash = Cash_Of(paying_team) -
                     static_cast<long long>(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS)) * 1000;
    Set_Team_Financial_Stat(paying_team, FINANCE_CASH, static_cast<int>(std::clamp<long long>(cash, INT_MIN, INT_MAX)));
}

// The dialog keeps no terms of its own: each command changes the player's stored figures, then
// Update_Contract_Offer_Buttons corrects them, then Repaint shows them. The order matters, as
// painting first would show terms that have not been recomputed.
LRESULT Contract_Offer_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        // The buttons get a larger set font in place of the one Set_Dialog_Font gave them, so this
        // comes after it. The handle is kept in the window's own data because it must live as long
        // as the buttons use it; WM_DESTROY gives it back.
        FONT_HANDLE font = Get_App_Font(BUTTON_FONT);
        for (int id : {OFFER_SCOUTING_ID, OFFER_FEWER_YEARS_ID, OFFER_MORE_YEARS_ID, OFFER_SMALLER_BONUS_ID,
                       OFFER_BIGGER_BONUS_ID, OFFER_DECLINE_ID, OFFER_ACCEPT_ID})
            Send_Dlg_Item_Message(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), 1);
        Set_Window_Long(dialog, DWLP_USER, reinterpret_cast<intptr_t>(font));
        char caption[TEXT_BUFFER_SIZE];
        Get_Team_Full_Name(Offer_Team(), caption);
        Set_Window_Text(dialog, caption);
        // The first update works out the opening terms and tells whether the team can afford the
        // smallest bonus. The question about the Trading Block is put for prospects alone, and a
        // Yes ends the dialog before any terms are discussed.
        if (Update_Contract_Offer_Buttons(dialog) == 0 && Is_Prospect(Offer_Team()) &&
            Ask_Trading_Block(dialog, Offer_Team(), Offer_Slot()))
            End_Dialog(dialog, CONTRACT_TO_TRADING_BLOCK);
        return 1;
    }
    case WM_PAINT:
        Paint_Offer(dialog);
        return 1;
    case WM_COMMAND: {
        TNUM team = Offer_Team();
        INDEX slot = Offer_Slot();
        switch (Low_Word(wparam)) {
        case OFFER_FEWER_YEARS_ID:
        case OFFER_MORE_YEARS_ID:
            if (Low_Word(wparam) == OFFER_FEWER_YEARS_ID)
                Offer_Fewer_Years(team, slot);
            else
                Offer_More_Years(team, slot);
            Update_Contract_Offer_Buttons(dialog);
            Repaint(dialog);
            return 1;
        case OFFER_SMALLER_BONUS_ID:
        case OFFER_BIGGER_BONUS_ID:
            Change_Offer_Bonus(team, slot, Low_Word(wparam) == OFFER_SMALLER_BONUS_ID ? -OFFER_BONUS_STEP : OFFER_BONUS_STEP);
            Update_Contract_Offer_Buttons(dialog);
            Repaint(dialog);
            return 1;
        case OFFER_SCOUTING_ID:
            Show_Player_Card(dialog, team, slot, nullptr);
            // The offer's player is put back from the locals, because the handlers and the
            // painting find him through these preferences. If they were left on another player,
            // the offer would pass to him.
            Set_User_Preference(PREFERENCE_CARD_TEAM, team);
            Set_User_Preference(PREFERENCE_CARD_SLOT, slot);
            Update_Contract_Offer_Buttons(dialog);
            Repaint(dialog);
            return 1;
        case OFFER_ACCEPT_ID:
            Accept(dialog);
            return 1;
        case OFFER_DECLINE_ID:
        // Closing the window by the title bar is the same as declining.
        case IDCANCEL:
            End_Dialog(dialog, CONTRACT_DECLINED);
            return 1;
        }
        return 0;
    }
    case WM_DESTROY:
        // Matches the Get_App_Font made when the dialog opened, so the font is released once
        // however the dialog was closed.
        Release_App_Font(reinterpret_cast<FONT_HANDLE>(Get_Window_Long(dialog, DWLP_USER)));
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(
            Handle_Dialog_Ctl_Color(message, dialog, reinterpret_cast<WINDOW_HANDLE>(lparam), reinterpret_cast<DC_HANDLE>(wparam)));
    }
    return 0;
}
