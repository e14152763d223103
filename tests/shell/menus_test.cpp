// The Play menu by the season's state, the game and Stop menus, and the menu bar's
// dynamic texts, accelerators and greying on a real (offscreen) window.
#include "shell/menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/game_record.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "platform/window/app.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
// "id text" per item, "-" for a separator.
std::vector<std::string> Items(int (*get)(MENU_ITEM_TEXT*, int)) {
    // The returned count alone says how many entries were filled, so the loop must not read past
    // n. The strings are built as copies, because this array ends with the call.
    MENU_ITEM_TEXT items[MAX_MENU_ITEMS];
    int n = get(items, MAX_MENU_ITEMS);
    std::vector<std::string> out;
    // An id of 0 marks a separator, and its text is never read. Any other item becomes its id, a
    // space and its caption, so one comparison covers both command and wording.
    for (int i = 0; i < n; ++i)
        out.push_back(items[i].id ? std::to_string(items[i].id) + " " + items[i].text : "-");
    return out;
}

// The draft pool holds exactly n prospects (ids made up; only their count matters).
void Set_Pool_Size(int n) {
    // Every slot of the pool is written on each call, so a smaller n also empties the slots a
    // larger one had filled. With n = 100, k runs 0 to 99 for ids 900000 to 900099, and each later
    // slot gets 0. An n above the number of slots just fills them all.
    for (int t = FIRST_DRAFT_POOL_TEAM; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            int k = (t - FIRST_DRAFT_POOL_TEAM) * PLAYERS_PER_TEAM + s;
            Set_Player_Vital_Stat((TNUM)t, (INDEX)s, VITAL_PLAYER_ID, k < n ? 900000 + k : 0);
        }
}

// Starts each test from a league without rosters, with draft round 7 and an empty pool. The week
// is not chosen here, so a test whose menu depends on it has to set it.
class Play_Menu : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.rosters = false;
        Build_Fixture_League(options);
        Set_Season_Calendar_Value(0, 17);
        // Round 7 keeps the menu out of the running-draft choices, which the college-draft test
        // reaches by storing round 0.
        Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
        Set_Pool_Size(0);
    }
};

// Captions are compared whole, with the & mnemonic and the shortcut after the tab, so changing
// only a key label also fails the tests. Id 40048 appears again below under other captions: one
// command changes its wording with the season.
const std::string WEEK = "40045 One &Week\tCtrl+1", MONTH = "40046 One &Month\tCtrl+4",
                  TWO_MONTHS = "40047 &Two Months\tCtrl+8", DEADLINE = "40044 &Until Trading Deadline\tCtrl+9",
                  UNTIL_PLAYOFFS = "40048 Until &Playoffs\tCtrl+0", SEASONS = "40099 Play Multiple &Seasons...";

TEST_F(Play_Menu, OffersTheStepsThatFitTheSeason) {
    struct Case {
        int week;
        int pool;
        std::vector<std::string> items;
    };
    // The longer steps drop out as the weeks pass: Two Months is gone by week 9, the deadline by
    // week 11 and One Month by week 13. At week 23 the pool decides instead: 250 prospects give
    // Renew Contracts, 100 give Start Next Season. At week 100 a pool of 250 offers the college
    // draft.
    const std::vector<Case> cases = {
        {0, 0, {WEEK, MONTH, TWO_MONTHS, DEADLINE, UNTIL_PLAYOFFS, "-", SEASONS}},
        {9, 0, {WEEK, MONTH, DEADLINE, UNTIL_PLAYOFFS, "-", SEASONS}},
        {11, 0, {WEEK, MONTH, UNTIL_PLAYOFFS, "-", SEASONS}},
        {13, 0, {WEEK, UNTIL_PLAYOFFS, "-", SEASONS}},
        {17, 0, {WEEK, "40048 &Through Playoffs\tCtrl+0", "-", SEASONS}},
        {22, 0, {WEEK, "40048 &Through Playoffs\tCtrl+0", "-", SEASONS}},
        {23, 250, {"40048 &Renew Contracts", "-", SEASONS}},
        {23, 100, {"40048 &Start Next Season", "-", SEASONS}},
        {100, 250, {"40053 &Start College Draft", "-", SEASONS}},
    };
    for (const Case& c : cases) {
        // Week and pool are both stored for each row before the menu is asked for, since values
        // left by the row before would otherwise choose the items.
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        Set_Pool_Size(c.pool);
        EXPECT_EQ(Items(Get_Play_Menu_Items), c.items) << "week " << c.week << " pool " << c.pool;
    }
}

TEST_F(Play_Menu, CollegeDraftOffersThePickOnlyToAHumanClub) {
    Set_Pool_Size(250);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 0);
    Set_User_Preference(PREFERENCE_DRAFT_PICK, 0);
    // The club first in the draft order is looked up rather than assumed. It is used as a team
    // number below, so a negative result has to end the test here.
    int issuer = Get_Draft_Order_Team(0);
    ASSERT_GE(issuer, 0);
    // The issuer also owns its pick, so the control flag switched below belongs to the club that
    // is choosing.
    Set_Draft_Pick_Owner(0, 0, issuer, issuer);
    Set_Team_Stat(issuer, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
    EXPECT_EQ(Items(Get_Play_Menu_Items),
              (std::vector<std::string>{"40085 &Make Draft Pick", "40050 &End Draft", "-", SEASONS}));
    // The club is still under human control here, yet the all-computer setting wins and the menu
    // offers only to continue the draft.
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
    EXPECT_EQ(Items(Get_Play_Menu_Items), (std::vector<std::string>{"40063 &Continue Draft", "-", SEASONS}));
    // With the setting off again, the club's control is the only thing left that can take the pick
    // away.
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
    Set_Team_Stat(issuer, TEAM_CONTROL, 0);
    EXPECT_EQ(Items(Get_Play_Menu_Items), (std::vector<std::string>{"40063 &Continue Draft", "-", SEASONS}));
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
}

// The current game pointer alone changes between the two checks: null gives the single Stop item,
// a record gives the five game commands.
TEST_F(Play_Menu, GameMenuWhileAGameRunsElseStop) {
    Set_Current_Game(nullptr);
    EXPECT_EQ(Items(Get_Game_Menu_Items), (std::vector<std::string>{"40058 &Stop"}));
    Set_Current_Game(Get_Game_Record(0));
    EXPECT_EQ(Items(Get_Game_Menu_Items),
              (std::vector<std::string>{"40059 Finish &Quarter\tCtrl+Q", "40060 &Finish Game\tCtrl+G",
                                        "40062 &View Game Recap\tCtrl+R", "40066 &View Box Score",
                                        "40064 &Call Timeout"}));
    Set_Current_Game(nullptr);
}

// ---- On a window ------------------------------------------------------------------------
std::vector<int> commands;
// Keeps the command id from the low word of each WM_COMMAND, in order of arrival, then passes the
// message on as usual. The list is shared by the tests, so SetUp empties it.
LRESULT Recording_Proc(WINDOW_HANDLE w, unsigned m, WPARAM wp, LPARAM lp) {
    if (m == WM_COMMAND)
        commands.push_back((int)Low_Word(wp));
    return Def_Window_Proc(w, m, wp, lp);
}

// Puts the real main menu and accelerator table on a frame window, so that keys travel through to
// Recording_Proc and captions are read back from the live menu.
class Menu_Bar : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        // The static runs the registration once per process; later tests reuse its result instead
        // of registering the same class name again.
        static bool registered = Register_Window_Class({"Menu Frame", 0, Recording_Proc, 0, nullptr});
        ASSERT_TRUE(registered);
        Fixture_Options options;
        options.rosters = false;
        Build_Fixture_League(options);
        window_ = Create_Window("Menu Frame", "menus", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 700, nullptr, 0, nullptr);
        Set_Menu(window_, Create_Main_Menu());
        accelerators_ = Create_Main_Accelerators();
        Set_Window_Accelerators(window_, accelerators_);
        // The menu builders take no window argument. Making this frame the main window is what
        // lets the tests see their changes in its menu.
        Set_Main_Window(window_);
        commands.clear();
    }
    void TearDown() override {
        // The window goes before the accelerator table attached to it.
        Destroy_Window(window_);
        Destroy_Accelerator_Table(accelerators_);
        Set_Main_Window(nullptr);
        Window_Test::TearDown();
    }
    std::string Text(int id) {
        char text[128] = "";
        // MF_BYCOMMAND finds the item by id in whichever submenu holds it, so the tests need no
        // positions. The buffer starts empty, so a lookup that writes nothing yields an empty
        // string.
        Get_Menu_String(Get_Menu(window_), (unsigned)id, text, (int)sizeof text, MF_BYCOMMAND);
        return text;
    }
    WINDOW_HANDLE window_ = nullptr;
    ACCEL_HANDLE accelerators_ = nullptr;
};

TEST_F(Menu_Bar, DynamicTextsFollowTheDraftAndThePage) {
    EXPECT_EQ(Text(40088), "&Fantasy Draft...");
    Set_Fantasy_Draft_Menu_Texts(1);
    EXPECT_EQ(Text(40088), "&End Fantasy Draft...");
    EXPECT_EQ(Text(40085), "&Draft Picks...\tCtrl+P");
    Set_Fantasy_Draft_Menu_Texts(0);
    EXPECT_EQ(Text(40085), "College &Draft...\tCtrl+C");
    Set_Page_Help_Menu(40034);
    EXPECT_EQ(Text(40057), "&Help on Financial Page");
    // A page id of 0 leaves the help caption as it was, so the Financial Page text is expected a
    // second time.
    Set_Page_Help_Menu(0);
    EXPECT_EQ(Text(40057), "&Help on Financial Page");
    Set_Page_Help_Menu(40074);
    EXPECT_EQ(Text(40057), "&Help on Brixo Hall Of Fame");
}

TEST_F(Menu_Bar, FantasyDraftTextsFollowALoad) {
    Scoped_Work_Dir dir;
    Shell_Services services;
    // Loading reaches the menu through this callback; the test itself never sets the texts.
    services.set_fantasy_draft_menu = Set_Fantasy_Draft_Menu_Texts;
    Install_Shell_Services(services);
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);
    // The two calls report success differently: saving returns 0, loading returns 1.
    ASSERT_EQ(Save_Game("Drafting.brx", nullptr), 0);
    ASSERT_EQ(Load_Game("Drafting.brx"), 1);
    EXPECT_EQ(Text(40088), "&End Fantasy Draft...");
    EXPECT_EQ(Text(40085), "&Draft Picks...\tCtrl+P");
    // The installed services outlast the local object, so an empty set is put back to keep later
    // loads from calling into the menu.
    Install_Shell_Services(Shell_Services{});
}

TEST_F(Menu_Bar, PlayMenuIsRebuiltInPlace) {
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 13);
    Set_Season_Calendar_Value(0, 17);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    Build_Play_Menu();
    MENU_HANDLE play = Get_Sub_Menu(Get_Menu(window_), PLAY_MENU_POSITION);
    // Week 13 gives One Week, Until Playoffs, a separator and Multiple Seasons: four entries, with
    // 40048 at index 1.
    ASSERT_EQ(Get_Menu_Item_Count(play), 4);
    EXPECT_EQ(Get_Menu_Item_Id(play, 1), 40048);
    Set_Current_Game(nullptr);
    Build_Game_Menu(0);
    // The handle fetched before the rebuild is used again on purpose: the submenu keeps its
    // identity and only its items are replaced.
    ASSERT_EQ(Get_Menu_Item_Count(play), 1);
    EXPECT_EQ(Get_Menu_Item_Id(play, 0), 40058);
}

// Ctrl+9 is the trading-deadline item's key; it comes in every state, and the item's
// command plays only while the Play menu offers it.
TEST_F(Menu_Bar, CtrlNinePlaysUntilTheDeadlineOnlyWhileOffered) {
    EXPECT_TRUE(Translate_Accelerator(window_, '9', 0, FCONTROL));
    EXPECT_EQ(commands, (std::vector<int>{40044}));
    Set_Season_Calendar_Value(0, 17);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    struct Case {
        int week;
        // Weeks 10 and 11 sit on either side of the last week in which the deadline can still be
        // played to.
        bool offered;
    } cases[] = {{0, true}, {10, true}, {11, false}, {18, false}};
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        Build_Play_Menu();
        EXPECT_EQ(Play_Menu_Offers(40044), c.offered ? 1 : 0) << c.week;
    }
    // Week 3 would offer the deadline item, so the 0 expected below can come only from the Stop
    // menu having replaced the Play menu.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    Set_Current_Game(nullptr);
    Build_Game_Menu(0);  // a span runs: the Stop menu
    EXPECT_EQ(Play_Menu_Offers(40044), 0);
    Build_Play_Menu();
}

TEST_F(Menu_Bar, AcceleratorsAndGreying) {
    EXPECT_TRUE(Translate_Accelerator(window_, 'P', 0, FCONTROL));
    EXPECT_TRUE(Translate_Accelerator(window_, '0', 0, FCONTROL));
    EXPECT_EQ(commands, (std::vector<int>{40085, 40048}));
    Set_Current_Game(Get_Game_Record(0));
    Build_Game_Menu(0);
    commands.clear();
    // While the menus are disabled, Ctrl+Q and Ctrl+G are still taken as accelerators but send no
    // command. The plain 3 and Return keys still send 40118 and 40133.
    Enable_All_Menus(0);
    EXPECT_TRUE(Translate_Accelerator(window_, 'Q', 0, FCONTROL));
    EXPECT_TRUE(Translate_Accelerator(window_, 'G', 0, FCONTROL));
    EXPECT_TRUE(Translate_Accelerator(window_, '3', 0, 0));
    EXPECT_TRUE(Translate_Accelerator(window_, VK_RETURN, 0, 0));
    EXPECT_EQ(commands, (std::vector<int>{40118, 40133}));
    Enable_All_Menus(1);
    Translate_Accelerator(window_, 'Q', 0, FCONTROL);
    // The list still holds the two earlier commands, so only its last entry is checked.
    EXPECT_EQ(commands.back(), 40059);
    Set_Current_Game(nullptr);
}
}  // namespace
