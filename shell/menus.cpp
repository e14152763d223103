// The menus. The bar is built from one table (the dynamic parts are addressed by the
// submenus' positions); the Play menu is emptied and refilled from the season's state
// after every span, so it offers only the steps that fit.
#include "shell/menus.h"

#include "league/game_date.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/team.h"
#include "platform/window/app.h"
#include "players/college_draft.h"
#include "players/draft_class.h"

namespace {
// Create_Main_Menu turns the table into a menu bar once; later changes find their submenu by
// position on the main window's bar and do nothing when there is no window. The Play menu is
// emptied and refilled by Build_Play_Menu or Build_Game_Menu, and its entries are worked out by
// separate functions that touch no menu. The form it took last is kept in play_menu_form, which
// Play_Menu_Offers checks before it works out the season steps again. Accelerators are a separate
// table, so a key can send a command that the menu does not show at that moment.
constexpr int MENU_POSITIONS = 10;
// Bounds the deleting loop, so a delete that keeps failing cannot hang the program.
constexpr int EMPTYING_LIMIT = 100;
// These are zero-based places in MENU_BAR: 8 is Tools, which holds the fantasy draft item. Adding
// or moving a submenu there means correcting these and PLAY_MENU_POSITION in the header.
constexpr int FANTASY_MENU_POSITION = 8;
constexpr int PLAYERS_MENU_POSITION = 2;
constexpr int HELP_MENU_POSITION = 9;

// The closing {-1} needs a place too, so a submenu holds at most MAX_MENU_ITEMS - 1 entries,
// separators included. Unfilled places are zero and look like separators, so without the {-1} the
// count in Create_Main_Menu would run past the array.
struct SUBMENU {
    const char* title;
    MENU_ITEM_TEXT items[MAX_MENU_ITEMS];
};

// Menu bar 101; a separator is {0, nullptr}; the list ends at {-1}.
const SUBMENU MENU_BAR[MENU_POSITIONS] = {
    {"&Game",
     {{40018, "&New Game\tCtrl+N"}, {40004, "&Resume Game..."}, {40003, "&Save Game...\tCtrl+S"}, {0, nullptr},
      {40087, "&Database Notes..."}, {0, nullptr}, {40043, "Re&tire"}, {0, nullptr}, {40007, "E&xit"}, {-1, nullptr}}},
    {"&Team",
     {{40083, "&Offense...\tCtrl+O"}, {40020, "&Defense...\tCtrl+D"}, {40084, "&Special Teams...\tCtrl+K"},
      {0, nullptr}, {40115, "&Playbook...\tCtrl+P"}, {0, nullptr}, {40077, "&Injury Contingency..."}, {0, nullptr},
      {40040, "View Other &Team..."}, {-1, nullptr}}},
    {"&Players",
     {{40038, "Free &Agents...\tCtrl+A"}, {40008, "&Trades...\tCtrl+T"}, {0, nullptr},
      {40056, "&Find Players...\tCtrl+F"}, {40089, "&Trading Block...\tCtrl+B"}, {0, nullptr},
      {40085, "College &Draft...\tCtrl+C"}, {0, nullptr}, {40096, "So&rtable Stats...\tCtrl+X"}, {-1, nullptr}}},
    {"&Budget",
     {{40039, "Tickets..."}, {40023, "&Concessions..."}, {0, nullptr}, {40024, "&Expenses..."}, {-1, nullptr}}},
    {"&News",
     {{40030, "&Standings\tF2"}, {40034, "&Finances\tF3"}, {40032, "&Leaders\tF4"}, {40086, "&Games\tF5"},
      {40036, "&Calendar\tF6"}, {40069, "&Playoffs\tF7"}, {40070, "&Draft\tF8"}, {-1, nullptr}}},
    {"Pla&y",
     {{40045, "One &Week\tCtrl+1"}, {40046, "One &Month\tCtrl+4"}, {40047, "&Half Season\tCtrl+8"},
      {40044, "Through &Trading Deadline\tCtrl+9"}, {40048, "Through &Playoffs\tCtrl+0"}, {0, nullptr},
      {40099, "Play Multiple &Seasons..."}, {-1, nullptr}}},
    {"&History",
     {{40091, "Team &History...\tCtrl+H"}, {40042, "&Player Hall Of Fame..."}, {40037, "&Brixo Hall Of Fame"},
      {0, nullptr}, {40112, "HTML &Encyclopedia..."}, {-1, nullptr}}},
    {"&League",
     {{40078, "&City Editor..."}, {40079, "&League Editor..."}, {40055, "&Stadium Editor..."}, {-1, nullptr}}},
    {"&Tools",
     {{40088, "&Fantasy Draft..."}, {40135, "Single Season Simulator..."}, {0, nullptr},
      {40094, "&Advanced Tools..."}, {0, nullptr}, {40061, "&Options..."}, {-1, nullptr}}},
    {"&Help",
     {{40014, "&Contents"}, {40057, "&Help on News Page"}, {0, nullptr}, {40017, "&About Ruzoveri Reviz..."},
      {40073, "&Ordering Info"}, {0, nullptr}, {40136, "Open &Game Folder"}, {40113, "View Debug Log"},
      {-1, nullptr}}},
};

// FVIRTKEY makes the entry match a virtual key, for which letters and digits use their capital
// ASCII codes. The Alt entries for '/' and '?' leave it out and match the typed character instead.
constexpr unsigned CTRL = FVIRTKEY | FCONTROL;
// Accelerator table 101. Ctrl+P opens the draft (40085), not the playbook its menu text
// names. Ctrl+9 is the key the trading-deadline item shows.
const ACCELERATOR ACCELERATORS[] = {
    {FVIRTKEY, VK_F1, 40014}, {FVIRTKEY, VK_F1 + 1, 40030}, {FVIRTKEY, VK_F1 + 2, 40034},
    {FVIRTKEY, VK_F1 + 3, 40032}, {FVIRTKEY, VK_F1 + 4, 40086}, {FVIRTKEY, VK_F1 + 5, 40036},
    {FVIRTKEY, VK_F1 + 6, 40069}, {FVIRTKEY, VK_F1 + 7, 40070},
    {CTRL, VK_F1, 40140}, {CTRL, VK_F1 + 1, 40141}, {CTRL, VK_F1 + 2, 40142}, {CTRL, VK_F1 + 3, 40143},
    {CTRL, VK_F1 + 4, 40144}, {CTRL, VK_F1 + 5, 40145}, {CTRL, VK_F1 + 6, 40146}, {CTRL, VK_F1 + 7, 40147},
    {CTRL, VK_F1 + 8, 40148}, {CTRL, VK_F1 + 9, 40149}, {CTRL, VK_F1 + 10, 40150}, {CTRL, VK_F1 + 11, 40151},
    {FVIRTKEY, '1', 40116}, {FVIRTKEY, '2', 40117}, {FVIRTKEY, '3', 40118}, {FVIRTKEY, '4', 40119},
    {FVIRTKEY, '5', 40120}, {FVIRTKEY, '6', 40121}, {FVIRTKEY, '7', 40122}, {FVIRTKEY, '8', 40123},
    {FVIRTKEY, '9', 40124}, {FVIRTKEY, '0', 40125}, {FVIRTKEY, 'A', 40126}, {FVIRTKEY, 'B', 40127},
    {FVIRTKEY, 'C', 40128}, {FVIRTKEY, 'D', 40129}, {FVIRTKEY, 'E', 40130}, {FVIRTKEY, 'F', 40131},
    {FVIRTKEY, 'T', 40132}, {FVIRTKEY, VK_RETURN, 40133}, {FVIRTKEY, VK_SPACE, 40134},
    {CTRL, 'A', 40038}, {CTRL, 'B', 40089}, {CTRL, 'C', 40085}, {CTRL, 'D', 40020}, {CTRL, 'F', 40056},
    {CTRL, 'G', 40060}, {CTRL, 'H', 40091}, {CTRL, 'K', 40084}, {CTRL, 'N', 40018}, {CTRL, 'O', 40083},
    {CTRL, 'P', 40085}, {CTRL, 'Q', 40059}, {CTRL, 'R', 40062}, {CTRL, 'S', 40003}, {CTRL, 'T', 40008},
    {CTRL, 'X', 40096},
    {CTRL, '1', 40045}, {CTRL, '4', 40046}, {CTRL, '8', 40047}, {CTRL, '9', 40044}, {CTRL, '0', 40048},
    {FALT, '/', 40017}, {FALT, '?', 40017},
    {FVIRTKEY | FCONTROL | FSHIFT | FALT, 'T', 40105},
};

// Null before the main window exists; each caller tests for it, directly or through Play_Menu.
MENU_HANDLE Menu_Bar() {
    WINDOW_HANDLE main_window = Get_Main_Window();
    return main_window ? Get_Menu(main_window) : nullptr;
}

MENU_HANDLE Play_Menu() {
    MENU_HANDLE bar = Menu_Bar();
    return bar ? Get_Sub_Menu(bar, PLAY_MENU_POSITION) : nullptr;
}

// Deletes at position 0 each time because the remaining items move up. The menu handle itself
// survives, so the submenu stays attached to the bar.
void Empty_Menu(MENU_HANDLE menu) {
    for (int i = 0; i < EMPTYING_LIMIT && Get_Menu_Item_Count(menu) > 0; ++i)
        Delete_Menu(menu, 0, MF_BYPOSITION);
}

// Goes by count alone and does not look for the {-1} end mark, so the count passed in must leave
// it out.
void Append_Items(MENU_HANDLE menu, const MENU_ITEM_TEXT* items, int count) {
    for (int i = 0; i < count; ++i) {
        if (items[i].id == 0)
            Append_Menu(menu, MF_SEPARATOR, 0, nullptr);
        else
            Append_Menu(menu, MF_STRING, (uintptr_t)items[i].id, items[i].text);
    }
}

// Writes into the caller's array and owns nothing. Entries beyond max are dropped without notice,
// and count holds only what was stored.
struct ITEM_LIST {
    MENU_ITEM_TEXT* items;
    int max;
    int count = 0;
    void Add(int id, const char* text) {
        if (count < max)
            items[count++] = {id, text};
    }
};

// The club whose turn it is in the running college draft is run by the user.
bool Human_Team_Picks_Now() {
    int round = Get_User_Preference(PREFERENCE_DRAFT_ROUND);
    int pick = Get_User_Preference(PREFERENCE_DRAFT_PICK);
    // Both numbers are used as lookup arguments below, so a round or pick outside the draft
    // answers false before any lookup.
    if (round < 0 || round >= DRAFT_ROUNDS || pick < 0 || pick >= MAX_LEAGUE_TEAMS)
        return false;
    int issuer = Get_Draft_Order_Team(pick);
    if (issuer < 0 || issuer >= MAX_LEAGUE_TEAMS)
        return false;
    // The pick may have been traded, so its present owner decides and not the team it was issued
    // to: if team 3's pick now belongs to team 7, team 7's control is what counts.
    int owner = Get_Draft_Pick_Owner(0, round, issuer);
    // The range test has to stay first, since the team calls after it take owner as a team number.
    // A league run wholly by the computer answers false even for a human team.
    return owner >= 0 && owner < MAX_LEAGUE_TEAMS && Is_Active_Team(owner) &&
           Get_Team_Stat(owner, TEAM_CONTROL) == CONTROL_HUMAN &&
           Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) == 0;
}

// Changed only by the two Build functions, which set it before they look for a window.
Play_Menu_Form play_menu_form = PLAY_MENU_SEASON_STEPS;
}  // namespace

MENU_HANDLE Create_Main_Menu() {
    MENU_HANDLE bar = Create_Menu();
    for (const SUBMENU& sub : MENU_BAR) {
        MENU_HANDLE popup = Create_Popup_Menu();
        int count = 0;
        // Separators have id 0 and are counted; only -1 ends the list.
        while (sub.items[count].id != -1)
            ++count;
        Append_Items(popup, sub.items, count);
        // With MF_POPUP the id argument carries the submenu's handle. The bar then owns the popup
        // and destroys it along with itself.
        Append_Menu(bar, MF_POPUP, (uintptr_t)popup, sub.title);
    }
    return bar;
}

// The table is static: callers must not free it, and it stays valid for the whole run.
const ACCELERATOR* Get_Main_Accelerators(int* count) {
    *count = (int)(sizeof ACCELERATORS / sizeof ACCELERATORS[0]);
    return ACCELERATORS;
}

ACCEL_HANDLE Create_Main_Accelerators() {
    int count = 0;
    const ACCELERATOR* table = Get_Main_Accelerators(&count);
    return Create_Accelerator_Table(table, count);
}

// Fills the caller's array from the draft state and the week index. The longest list has seven
// entries, well within MAX_MENU_ITEMS. Command 40048 appears under several captions, because the
// same step is named after what it leads to at that point of the season.
int Get_Play_Menu_Items(MENU_ITEM_TEXT* items, int max_items) {
    ITEM_LIST list{items, max_items};
    if (College_Draft_In_Progress()) {
        if (Human_Team_Picks_Now()) {
            list.Add(40085, "&Make Draft Pick");
            list.Add(40050, "&End Draft");
        } else {
            list.Add(40063, "&Continue Draft");
        }
    } else {
        int w = Get_User_Preference(PREFERENCE_WEEK_INDEX);
        int first_playoff = Get_First_Playoff_Week();
        int season_end = first_playoff + 5;
        // Must be tested before the playoff branch, which these weeks would also satisfy. If the
        // playoffs began in week 18, season_end would be 23 and week 24 the first to come here.
        if (w > season_end) {
            // With more than 100 players in the draft pool, week 100 offers the draft and other
            // weeks the contracts; with 100 or fewer, the next season is offered.
            if (Get_Draft_Pool_Size() > 100)
                list.Add(w == 100 ? 40053 : 40048, w == 100 ? "&Start College Draft" : "&Renew Contracts");
            else
                list.Add(40048, "&Start Next Season");
        } else if (w >= first_playoff) {
            list.Add(40045, "One &Week\tCtrl+1");
            list.Add(40048, "&Through Playoffs\tCtrl+0");
        } else {
            list.Add(40045, "One &Week\tCtrl+1");
            // The longer steps drop out as the season goes on. If the playoffs began in week 18,
            // week 12 would still offer a month but neither two months nor the trading deadline,
            // and from week 14 only one week or until the playoffs would remain.
            if (w < 9 || w < 11 || w < first_playoff - 4)
                list.Add(40046, "One &Month\tCtrl+4");
            if (w < 9)
                list.Add(40047, "&Two Months\tCtrl+8");
            if (w < 11)
                list.Add(40044, "&Until Trading Deadline\tCtrl+9");
            list.Add(40048, "Until &Playoffs\tCtrl+0");
        }
    }
    // These two close every list, during a draft as well.
    list.Add(0, nullptr);
    list.Add(40099, "Play Multiple &Seasons...");
    return list.count;
}

// Works the list out afresh instead of reading the menu, so the answer follows the preferences
// even if the menu has not been rebuilt since. In the game and Stop forms no season step is
// offered.
int Play_Menu_Offers(int command) {
    if (play_menu_form != PLAY_MENU_SEASON_STEPS)
        return 0;
    MENU_ITEM_TEXT items[MAX_MENU_ITEMS];
    int count = Get_Play_Menu_Items(items, MAX_MENU_ITEMS);
    for (int i = 0; i < count; ++i)
        if (items[i].id == command)
            return 1;
    return 0;
}

// With a current game this gives its five controls; without one, the single Stop item.
int Get_Game_Menu_Items(MENU_ITEM_TEXT* items, int max_items) {
    ITEM_LIST list{items, max_items};
    if (Get_Current_Game()) {
        list.Add(40059, "Finish &Quarter\tCtrl+Q");
        list.Add(40060, "&Finish Game\tCtrl+G");
        list.Add(40062, "&View Game Recap\tCtrl+R");
        list.Add(40066, "&View Box Score");
        list.Add(40064, "&Call Timeout");
    } else {
        list.Add(40058, "&Stop");
    }
    return list.count;
}

Play_Menu_Form Get_Play_Menu_Form() {
    return play_menu_form;
}

void Build_Play_Menu() {
    // Set before the window test, so the form is right even when there is no menu to fill.
    play_menu_form = PLAY_MENU_SEASON_STEPS;
    MENU_HANDLE menu = Play_Menu();
    if (!menu)
        return;
    Empty_Menu(menu);
    MENU_ITEM_TEXT items[MAX_MENU_ITEMS];
    // The inner call fills items while the arguments are evaluated, so the array is ready before
    // Append_Items reads it.
    Append_Items(menu, items, Get_Play_Menu_Items(items, MAX_MENU_ITEMS));
    Draw_Menu_Bar(Get_Main_Window());
}

void Build_Game_Menu(int back_to_play) {
    if (back_to_play) {
        Build_Play_Menu();
        return;
    }
    // Makes the same test as Get_Game_Menu_Items, so the recorded form agrees with the items put
    // in below.
    play_menu_form = Get_Current_Game() ? PLAY_MENU_GAME_CONTROLS : PLAY_MENU_STOP;
    MENU_HANDLE menu = Play_Menu();
    if (!menu)
        return;
    Empty_Menu(menu);
    MENU_ITEM_TEXT items[MAX_MENU_ITEMS];
    Append_Items(menu, items, Get_Game_Menu_Items(items, MAX_MENU_ITEMS));
}

void Set_Fantasy_Draft_Menu_Texts(int in_progress) {
    MENU_HANDLE bar = Menu_Bar();
    if (!bar)
        return;
    MENU_HANDLE tools = Get_Sub_Menu(bar, FANTASY_MENU_POSITION);
    MENU_HANDLE players = Get_Sub_Menu(bar, PLAYERS_MENU_POSITION);
    // Items are found by command number and keep that number, so only the text changes and the
    // same command is still sent.
    Modify_Menu(tools, 40088, MF_BYCOMMAND | MF_STRING, 40088,
                in_progress ? "&End Fantasy Draft..." : "&Fantasy Draft...");
    // Both keys shown here, Ctrl+P and Ctrl+C, send 40085 in the accelerator table, so either text
    // names a working key.
    Modify_Menu(players, 40085, MF_BYCOMMAND | MF_STRING, 40085,
                in_progress ? "&Draft Picks...\tCtrl+P" : "College &Draft...\tCtrl+C");
}

// The page is given as its command number. One without a case here leaves text null, and the help
// item keeps the text it had.
void Set_Page_Help_Menu(int page) {
    const char* text = nullptr;
    switch (page) {
    case 40030: text = "&Help on Standings Page"; break;
    case 40032: text = "&Help on Leaders Page"; break;
    case 40034: text = "&Help on Financial Page"; break;
    case 40036: text = "&Help on Calendar Page"; break;
    case 40037:
    case 40074: text = "&Help on Brixo Hall Of Fame"; break;
    case 40069: text = "&Help on Playoffs Page"; break;
    case 40070: text = "&Help on Draft Page"; break;
    case 40086: text = "&Help on Games Page"; break;
    }
    MENU_HANDLE bar = Menu_Bar();
    if (!text || !bar)
        return;
    // The id stays 40057 for every page, so whatever handles the command has to find out the page
    // for itself.
    Modify_Menu(Get_Sub_Menu(bar, HELP_MENU_POSITION), 40057, MF_BYCOMMAND | MF_STRING, 40057, text);
}

void Enable_All_Menus(int enable) {
    MENU_HANDLE bar = Menu_Bar();
    if (!bar)
        return;
    // Has no count of its own: it stops when the call reports that no item stands at the position,
    // so it covers however many submenus the bar has.
    for (unsigned position = 0;; ++position)
        if (Enable_Menu_Item(bar, position, MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED)) == MENU_ITEM_MISSING)
            break;
    // Changes to top-level items do not show on the bar until it is redrawn.
    Draw_Menu_Bar(Get_Main_Window());
}
