// The Trading Block on the built-in league: what the answers are worth to both sides, the
// cash answers, duplicates, the rows of the answers list, the messages, and opening an
// answer in the Trades dialog, where a trade made clears the block and one refused keeps it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/trade_support.h"
#include "dialogs/trades.h"
#include "dialogs/trading_block.h"
#include "frontoffice/computer_trades.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_needs.h"
#include "frontoffice/trade_evaluation.h"
#include "frontoffice/trading_rules.h"
#include "league/column_preferences.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/window_record.h"
#include "shell/column_sets.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// Turns commissioner mode on for the evaluation and then sets it to 0, not to the value it had
// before, so it suits only tests that run with the mode off, as SetUp leaves it.
int Score_As_Commissioner(const TRADE_OFFER* offer, const int needs[NEED_TABLE_SIZE]) {
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    int score = Evaluate_Trade_Offer(offer, needs);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    return score;
}

using dialog_driver::Click_Spin;

// The buffer starts empty and holds 255 characters and the closing zero, so a longer text would be
// compared cut short.
std::string Text(WINDOW_HANDLE d, int id) {
    char text[256] = "";
    Get_Dlg_Item_Text(d, id, text, sizeof text);
    return text;
}

// The column identifiers of the list control, in their shown order.
std::vector<int> Shown_Columns(WINDOW_HANDLE control) {
    int order[LISTVIEW_COLUMN_IDS];
    int count = Get_Listview_Column_Order(control, order, LISTVIEW_COLUMN_IDS);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        LIST_VIEW_COLUMN column{};
        // Only the sub-item is asked for. order[i] is the index of the column shown at place i,
        // and its sub-item carries the column identifier, which stays the same when the user drags
        // columns about.
        column.mask = LVCF_SUBITEM;
        Send_Message(control, LVM_GETCOLUMN, static_cast<WPARAM>(order[i]), reinterpret_cast<LPARAM>(&column));
        ids.push_back(column.sub_item);
    }
    return ids;
}

// Gives a test a freshly loaded league in which the user runs team 0 and commissioner mode is off.
// Dialogs are run through Open, while tests of the collecting and sorting functions fill the
// shared current offer or the answers table themselves.
class Trading_Block : public Window_Test {
protected:
    // The working folder comes first because the later steps run inside it. The fixed seed makes
    // the random draws, and so the answers, repeat from run to run. Team 0 is made human after the
    // load so that the setting lands on the league just read.
    void SetUp() override {
        Window_Test::SetUp();
        game_dir_.reset(new Scoped_Game_Dir({"names/first.txt", "names/last.txt"}));
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        Seed_Random_Number(24);
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
        // Recorded messages outlive the dialog that showed them, and the tests count them from
        // index 0, so what SetUp or an earlier test left is dropped here.
        Clear_Headless_Messages();
    }
    // Undoes SetUp from the last step back. A failed load leaves SetUp before the window is made,
    // and resetting the empty pointer is then harmless.
    void TearDown() override {
        Delete_Dialog_Brushes();
        window.reset();
        game_dir_.reset();
        Window_Test::TearDown();
    }
    // The block: the user's first player; team A the user's club.
    void Put_On_Block(std::initializer_list<int> codes) {
        // This is the one shared offer that the dialogs also work on. It is initialised first so
        // that items from an earlier test do not stay on the block, and team B is just a club
        // other than the user's, since the answers name their own partner.
        TRADE_OFFER* offer = Get_Current_Trade_Offer();
        Init_Trade_Offer(offer);
        offer->team_a = 0;
        offer->team_b = 1;
        for (int code : codes)
            Add_Trade_Item(offer, TRADE_SIDE_A, code);
    }
    // Runs the dialog with the script and returns once it has closed, so capturing the script by
    // reference is sound. A failed ASSERT inside a script leaves only the script: the dialog is
    // still closed below and the test goes on after Open.
    void Open(const std::function<void(WINDOW_HANDLE)>& script) {
        Script_Dialog(TRADING_BLOCK_DIALOG_ID, [&script](WINDOW_HANDLE d) {
            script(d);
            // A script may have closed the dialog itself. Otherwise command 1, the OK button's
            // number, is sent to close it, because Do_Dialog would not return while it stays open.
            if (Is_Window(d))
                Send_Message(d, WM_COMMAND, Make_WParam(1, BN_CLICKED), 0);
        });
        Do_Dialog(nullptr, TRADING_BLOCK_DIALOG_ID, 0);
    }
    std::unique_ptr<Scoped_Main_Window> window;
    std::unique_ptr<Scoped_Game_Dir> game_dir_;  // the working folder: what the test needs of the game folder
};
}  // namespace

// Scores an answer twice with the same evaluator, once from the partner's seat and once from the
// user's, so a deal good for just one side fails.
TEST_F(Trading_Block, EveryAnswerIsLegalAcceptedAndWorthItToTheUser) {
    Set_User_Preference(PREFERENCE_BLOCK_WANTED, WANTED_ANY_PLAYERS);
    Put_On_Block({0});
    int found = Collect_Trading_Block_Offers(nullptr);
    ASSERT_GT(found, 0);
    int needs_user[NEED_TABLE_SIZE];
    Get_Team_Needs(0, needs_user);
    // The user's needs are adjusted to the kind of answer wanted before scoring; the plain team
    // needs would measure the answers against something the block did not ask for.
    Set_Trading_Block_Needs(needs_user, WANTED_ANY_PLAYERS);
    for (int i = 0; i < found; ++i) {
        // A copy, because the sides are swapped further down and the entry in the shared answers
        // table must stay as collected.
        TRADE_OFFER entry = Get_Trading_Block_Offers()[i];
        // NO_TEAM marks a free entry, so the answers found have to fill the front of the table
        // without gaps.
        ASSERT_NE(entry.team_b, NO_TEAM);
        EXPECT_TRUE(Check_Trade_Legality(&entry, nullptr)) << i;
        int needs_b[NEED_TABLE_SIZE];
        Get_Team_Needs(entry.team_b, needs_b);
        EXPECT_GE(Score_As_Commissioner(&entry, needs_b), 1000) << i;
        // The evaluator is called with the needs of the club on side B. Swapping puts the user's
        // club there, and the user's bar is lower: 251 against the partner's 1000.
        Swap_Trade_Offer_Sides(&entry);
        EXPECT_GE(Score_As_Commissioner(&entry, needs_user), 251) << i;
    }
}

TEST_F(Trading_Block, CashAnswersComeLargestFirstAndEachIsAccepted) {
    Set_User_Preference(PREFERENCE_BLOCK_WANTED, WANTED_CASH);
    Put_On_Block({0});
    int found = Collect_Trading_Block_Offers(nullptr);
    // At least two answers are needed, or the order check below would compare nothing.
    ASSERT_GT(found, 1);
    for (int i = 0; i < found; ++i) {
        const TRADE_OFFER& entry = Get_Trading_Block_Offers()[i];
        EXPECT_LT(entry.cash, 1);
        EXPECT_EQ(Count_Trade_Items(&entry, TRADE_SIDE_B), 0);
        // Cash is negative when side B pays, so the largest payment is the smallest number:
        // -3000000 has to come before -1000000. The first entry has nothing before it to be
        // compared with.
        if (i)
            EXPECT_LE(Get_Trading_Block_Offers()[i - 1].cash, entry.cash) << "largest payment first";
        // Widened before the sign is turned, so even the lowest int would not overflow. What the
        // partner pays may not exceed the cash it holds.
        EXPECT_LE(-static_cast<long long>(entry.cash), Get_Team_Financial_Stat(entry.team_b, FINANCE_CASH));
    }
    char row[512];
    TRADE_OFFER cash_only = Get_Trading_Block_Offers()[0];
    Format_Trading_Block_Offer(&cash_only, row, sizeof row);
    // With no players or picks in the answer, the amount follows the tab directly.
    EXPECT_NE(std::string(row).find(" offers\t$"), std::string::npos) << row;
}

TEST_F(Trading_Block, IdenticalAnswersLeaveOneAndRowsJoinTheirItems) {
    TRADE_OFFER* entries = Get_Trading_Block_Offers();
    // Marking the whole table free keeps answers left by an earlier collection from being sorted
    // in with the two placed below.
    for (int i = 0; i < BLOCK_OFFER_ENTRIES; ++i)
        entries[i].team_b = NO_TEAM;
    TRADE_OFFER answer;
    Init_Trade_Offer(&answer);
    answer.team_a = 0;
    answer.team_b = 2;
    Add_Trade_Item(&answer, TRADE_SIDE_A, 0);
    // A negative amount is paid by side B, so here team 2 gives one million for the user's player.
    answer.cash = -1000000;
    entries[0] = answer;
    entries[1] = answer;
    // The sort returns how many answers are left: two equal entries go in and one remains.
    EXPECT_EQ(Sort_Trading_Block_Offers(0, WANTED_CASH), 1);
    // Five players and the cash are more than a row spells out, so it must be shortened with an
    // ellipsis and not closed with "and".
    for (int code = 0; code < 5; ++code)
        Add_Trade_Item(&answer, TRADE_SIDE_B, code);
    char row[1024];
    Format_Trading_Block_Offer(&answer, row, sizeof row);
    std::string text = row;
    EXPECT_EQ(text.rfind(" offers\t") + 8 <= text.size(), true);
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 3) << text;
    EXPECT_NE(text.find(" ..."), std::string::npos) << text;
    EXPECT_EQ(text.find(" and "), std::string::npos) << text;
    // Emptying slots 2 to 4 leaves two players and the cash, few enough for the row to name them
    // in full and join the last with "and".
    for (int code = 2; code < 5; ++code)
        answer.items[TRADE_SIDE_B][code] = TRADE_ITEM_EMPTY;
    Format_Trading_Block_Offer(&answer, row, sizeof row);
    EXPECT_NE(std::string(row).find(" and "), std::string::npos) << row;
}

TEST_F(Trading_Block, MessagesAndTheRosterWarning) {
    Set_User_Preference(PREFERENCE_BLOCK_WANTED, WANTED_DRAFT_PICKS);
    // The block is empty when the dialog opens, so the first click gives the first message. The
    // second click comes after the block is filled and the roster cut, and gives the other.
    Open([](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, BLOCK_GET_OFFERS_ID, BM_CLICK, 0, 0);
        char text[512] = "";
        Get_Dlg_Item_Text(d, BLOCK_STATUS_ID, text, sizeof text);
        EXPECT_STREQ(text, "");  // a full roster: no warning
        // Every player but the minimum on the block, for picks.
        TRADE_OFFER* offer = Get_Current_Trade_Offer();
        int players = Get_Number_Of_Players(0);
        for (int code = 0; code < TRADE_ITEMS_PER_SIDE; ++code)
            Add_Trade_Item(offer, TRADE_SIDE_A, code);
        // Taking players off the end leaves the earlier slots where they were. From 52 players,
        // giving up two for picks alone already leaves 50, under the minimum of 51.
        while (Get_Number_Of_Players(0) > 52)
            Remove_Player_Slot(0, static_cast<INDEX>(Get_Number_Of_Players(0) - 1));
        (void)players;
        Send_Dlg_Item_Message(d, BLOCK_GET_OFFERS_ID, BM_CLICK, 0, 0);
    });
    const auto& shown = Get_Headless_Messages();
    // Stops the test here if a message is missing, since the lines below index the first two.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "Trading Block");
    EXPECT_EQ(shown[0].text, "You must add a player to the Trading Block before clicking 'Get Offers'.");
    EXPECT_EQ(shown[1].caption, "Illegal Trading Block Offer");
    EXPECT_NE(shown[1].text.find(" would have less than 51 players."), std::string::npos);
}

TEST_F(Trading_Block, AnAnswerOpensTradeTalksAndBackingOutRestoresTheBlock) {
    Set_User_Preference(PREFERENCE_BLOCK_WANTED, WANTED_ANY_PLAYERS);
    Open([](WINDOW_HANDLE d) {
        LISTVIEW* list = Get_Trading_Block_List();
        // Pick rows follow the players and read no player.
        int rows = (int)Send_Message(list->control, LVM_GETITEMCOUNT, 0, 0);
        EXPECT_GT(rows, Get_Number_Of_Players(0));
        Select_Listview_Player(list->control, 0, 0);
        Send_Dlg_Item_Message(d, BLOCK_ADD_ID, BM_CLICK, 0, 0);
        Send_Dlg_Item_Message(d, BLOCK_GET_OFFERS_ID, BM_CLICK, 0, 0);
        ASSERT_GT(Send_Dlg_Item_Message(d, BLOCK_OFFERS_ID, LB_GETCOUNT, 0, 0), 0);
        // Kept by value, because opening an answer puts that answer into the same shared offer.
        // The copy is what the offer must equal again once the Trades dialog is left.
        TRADE_OFFER block = *Get_Current_Trade_Offer();
        // The script has to be registered before the double click, which returns only after the
        // Trades dialog has ended.
        Script_Dialog(TRADES_DIALOG_ID, [](WINDOW_HANDLE t) {
            EXPECT_EQ(Get_User_Preference(PREFERENCE_TRADE_PARTNER), Get_Current_Trade_Offer()->team_b);
            EXPECT_GT(Send_Dlg_Item_Message(t, TRADES_PARTNER_OFFER_ID, LB_GETCOUNT, 0, 0), 0);
            End_Dialog(t, 1);
        });
        Send_Dlg_Item_Message(d, BLOCK_OFFERS_ID, LB_SETCURSEL, 0, 0);
        // Setting the selection by message sends the parent no notification, so the double click
        // is reported to the dialog by hand.
        Send_Message(d, WM_COMMAND, Make_WParam(BLOCK_OFFERS_ID, LBN_DBLCLK), 0);
        EXPECT_EQ(memcmp(Get_Current_Trade_Offer(), &block, sizeof block), 0);
    });
}

TEST_F(Trading_Block, ATradeMadeClearsTheBlockAndClosingLeavesOtherListsColumns) {
    Set_User_Preference(PREFERENCE_BLOCK_WANTED, WANTED_ANY_PLAYERS);
    // Makes another list's kind the current one. If closing the block stored its columns under the
    // current kind, the slots compared at the end would change.
    Set_Sortable_List_Kind(LIST_KIND_FIND_PLAYERS);
    Reset_All_Listview_Columns();
    int stored[20];
    for (int i = 0; i < 20; ++i)
        stored[i] = Get_User_Preference(List_Column_Count_Preference(LIST_KIND_FIND_PLAYERS) + i);
    // Taken before the trade, because the slot numbers shift when a player leaves while the
    // identifier stays with him.
    int first_id = Get_Player_ID(0, 0);
    Open([first_id](WINDOW_HANDLE d) {
        Select_Listview_Player(Get_Trading_Block_List()->control, 0, 0);
        Send_Dlg_Item_Message(d, BLOCK_ADD_ID, BM_CLICK, 0, 0);
        Send_Dlg_Item_Message(d, BLOCK_GET_OFFERS_ID, BM_CLICK, 0, 0);
        ASSERT_GT(Send_Dlg_Item_Message(d, BLOCK_OFFERS_ID, LB_GETCOUNT, 0, 0), 0);
        Script_Dialog(TRADES_DIALOG_ID, [](WINDOW_HANDLE t) {
            Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);  // forced through
            Send_Dlg_Item_Message(t, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
            Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
            End_Dialog(t, 1);
        });
        Send_Dlg_Item_Message(d, BLOCK_OFFERS_ID, LB_SETCURSEL, 0, 0);
        Send_Message(d, WM_COMMAND, Make_WParam(BLOCK_OFFERS_ID, LBN_DBLCLK), 0);
        // A completed trade empties both the list on screen and side A of the shared offer; the
        // player is then looked up by identifier and must belong to another club.
        EXPECT_EQ(Send_Dlg_Item_Message(d, BLOCK_LIST_ID, LB_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(Count_Trade_Items(Get_Current_Trade_Offer(), TRADE_SIDE_A), 0);
        TNUM team = 0;
        INDEX slot = 0;
        ASSERT_TRUE(Get_Player_ID_Team_And_Slot(&team, &slot, first_id));
        EXPECT_NE(team, 0);
    });
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Get_User_Preference(List_Column_Count_Preference(LIST_KIND_FIND_PLAYERS) + i), stored[i]) << i;
    // The list kind is shared state that the fixture does not reset, so it is put back for the
    // tests that follow.
    Set_Sortable_List_Kind(0);
}

// Two players for picks, refused whole in the Trades dialog because the answering club has
// room for one: no trade was made, so the dialog stays open on the offer, and back on the
// block its list and offer are as they were.
TEST_F(Trading_Block, ARefusedTradeKeepsTheBlock) {
    Set_User_Preference(PREFERENCE_BLOCK_WANTED, WANTED_DRAFT_PICKS);
    // Starts from a known zero, so that the check after the dialog shows that the refused trade
    // was not counted.
    Set_User_Preference(PREFERENCE_TRADE_ACTIVITY, 0);
    const int ids[2] = {Get_Player_ID(0, 0), Get_Player_ID(0, 1)};
    Open([](WINDOW_HANDLE d) {
        for (int slot = 0; slot < 2; ++slot) {
            Select_Listview_Player(Get_Trading_Block_List()->control, 0, slot);
            Send_Dlg_Item_Message(d, BLOCK_ADD_ID, BM_CLICK, 0, 0);
        }
        ASSERT_EQ(Send_Dlg_Item_Message(d, BLOCK_LIST_ID, LB_GETCOUNT, 0, 0), 2);
        Send_Dlg_Item_Message(d, BLOCK_GET_OFFERS_ID, BM_CLICK, 0, 0);
        ASSERT_GT(Send_Dlg_Item_Message(d, BLOCK_OFFERS_ID, LB_GETCOUNT, 0, 0), 0);
        const TRADE_OFFER block = *Get_Current_Trade_Offer();
        // Starts false, so a Trades dialog that did not open at all fails the check as well.
        bool submitted = false;
        Script_Dialog(TRADES_DIALOG_ID, [&submitted](WINDOW_HANDLE t) {
            // Done only now, after the answers were collected, so that the club has already made
            // its offer when it runs out of room.
            Fill_Roster_Past_A_Gap(Get_Current_Trade_Offer()->team_b);
            Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);  // forced through
            Send_Dlg_Item_Message(t, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
            Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
            Window_Record* r = Find_Window_Record(t);
            // Read before this script ends the dialog itself: the record must still exist and not
            // be marked as ended, which shows that the submit did not close it.
            submitted = r && !r->dialog_ended;
            EXPECT_EQ(Get_Current_Trade_Offer()->completed, 0);
            End_Dialog(t, 1);
        });
        Send_Dlg_Item_Message(d, BLOCK_OFFERS_ID, LB_SETCURSEL, 0, 0);
        Send_Message(d, WM_COMMAND, Make_WParam(BLOCK_OFFERS_ID, LBN_DBLCLK), 0);
        EXPECT_TRUE(submitted) << "the Trades dialog stays open after the refusal";
        EXPECT_EQ(Send_Dlg_Item_Message(d, BLOCK_LIST_ID, LB_GETCOUNT, 0, 0), 2);
        EXPECT_EQ(memcmp(Get_Current_Trade_Offer(), &block, sizeof block), 0);
    });
    // Both players must still be with team 0. One of them would have fitted on the other roster,
    // so this also catches a trade carried out by half.
    for (int id : ids) {
        TNUM team = 0;
        INDEX slot = 0;
        ASSERT_TRUE(Get_Player_ID_Team_And_Slot(&team, &slot, id));
        EXPECT_EQ(team, 0);
    }
    EXPECT_EQ(Get_User_Preference(PREFERENCE_TRADE_ACTIVITY), 0);
    // Guards the calls to back() below, which need at least one recorded message.
    ASSERT_FALSE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Headless_Messages().back().caption, "ERROR");
    EXPECT_EQ(Get_Headless_Messages().back().text, "Unable to fit traded player onto team.");
}

TEST_F(Trading_Block, ASmallRosterIsWarnedOf) {
    // 53 is still two above the minimum of 51, so the warning comes before the roster is illegal.
    // It is read straight after opening, with no button clicked.
    while (Get_Number_Of_Players(0) > 53)
        Remove_Player_Slot(0, static_cast<INDEX>(Get_Number_Of_Players(0) - 1));
    Open([](WINDOW_HANDLE d) {
        char text[512] = "";
        Get_Dlg_Item_Text(d, BLOCK_STATUS_ID, text, sizeof text);
        EXPECT_STREQ(text, "Warning: The Arizona Cardinals only have 53 players.\n(The minimum roster size is 51 players.)");
    });
}

// The arrows step the block's cash by whole steps (up adds), within the club's cash rounded
// down to a step; an amount typed beyond it is cut when the offers are asked for, and the
// field shows what the block offers.
TEST_F(Trading_Block, CashArrowsStepUpAndTypedCashIsCutToTheClubsCash) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_User_Preference(PREFERENCE_BLOCK_WANTED, WANTED_ANY_PLAYERS);
    const int step = Get_Money_Step(Get_Universe_Stat(UNIVERSE_STAT_INFLATION)) * 1000;
    // Two and a half steps. With a step of 1,000,000 the club has 2,500,000, and the arrows may go
    // no higher than 2,000,000.
    const int cash = 5 * step / 2;  // the limit: two whole steps
    Set_Team_Financial_Stat(0, FINANCE_CASH, cash);
    struct Click {
        bool up;
        // The field value is what must be shown after the click. The third click up stays at two
        // steps and the last click down stays at zero, so both ends of the range are tried.
        int field;
    } clicks[] = {{true, step}, {true, 2 * step}, {true, 2 * step}, {false, step}, {false, 0}, {false, 0}};
    Open([&](WINDOW_HANDLE d) {
        for (const Click& c : clicks) {
            Click_Spin(d, BLOCK_SPIN_ID, c.up);
            EXPECT_EQ(Text(d, BLOCK_CASH_ID), With_Commas(c.field)) << (c.up ? "up to " : "down to ") << c.field;
        }
        Select_Listview_Player(Get_Trading_Block_List()->control, 0, 0);
        Send_Dlg_Item_Message(d, BLOCK_ADD_ID, BM_CLICK, 0, 0);
        // Typed the way a user might, with a dollar sign and commas. The limit is applied at the
        // Get Offers click, to the field and to the shared offer alike.
        Set_Dlg_Item_Text(d, BLOCK_CASH_ID, "$9,999,999");
        Send_Dlg_Item_Message(d, BLOCK_GET_OFFERS_ID, BM_CLICK, 0, 0);
        EXPECT_EQ(Text(d, BLOCK_CASH_ID), With_Commas(2 * step));
        EXPECT_EQ(Get_Current_Trade_Offer()->cash, 2 * step);
    });
}

// The list's columns and sort are kept in slots of the block's own: closing stores what the
// user made of them and the next opening shows it; stored choices are repaired (unknown and
// repeated columns dropped, a sort on a missing column reversed by Name), none gives the
// block's seven columns.
TEST_F(Trading_Block, ClosingKeepsTheListsColumnsForTheNextOpening) {
    const std::vector<int> seven = {0, 2, 15, 5, 91, 3, 4};
    // A sort is stored as the column identifier plus one, negative when reversed. In the second
    // case the repeated 0 and the unknown 200 go, and sort 6, column 5, stays. In the third, -100
    // means column 99, which is not shown, so it becomes -1, Name reversed.
    struct Stored {
        std::vector<int> ids;  // the count is its size; empty: nothing stored
        int sort;
        std::vector<int> columns;
        int loaded_sort;
    } stored[] = {
        {{}, 0, seven, 0},
        {{0, 0, 5, 200}, 6, {0, 5}, 6},
        {{3, 4, 2}, -100, {3, 4, 2}, -1},
    };
    for (const Stored& c : stored) {
        Set_User_Preference(PREFERENCE_BLOCK_COLUMN_COUNT, static_cast<int>(c.ids.size()));
        Set_User_Preference(PREFERENCE_BLOCK_SORT, c.sort);
        // All 18 slots are written, with -1 past the count, because closing the dialog in the case
        // before has stored its own columns there.
        for (int slot = 0; slot < 18; ++slot)
            Set_User_Preference(PREFERENCE_BLOCK_COLUMNS + slot, slot < (int)c.ids.size() ? c.ids[(size_t)slot] : -1);
        Open([&](WINDOW_HANDLE) {
            EXPECT_EQ(Shown_Columns(Get_Trading_Block_List()->control), c.columns) << c.ids.size();
            EXPECT_EQ(Get_Trading_Block_List()->primary_sort, c.loaded_sort) << c.ids.size();
        });
    }

    // The user's own choice: a preset of the chooser, a column dragged to the front, a sort.
    Set_Sortable_List_Kind(LIST_KIND_STATISTICS);
    Reset_All_Listview_Columns();
    std::vector<int> others;
    // The slots from the first list column up to the block's count belong to the other lists. They
    // are copied so that the end of the test can show that the block wrote to none of them.
    for (int i = PREFERENCE_LIST_COLUMNS; i < PREFERENCE_BLOCK_COLUMN_COUNT; ++i)
        others.push_back(Get_User_Preference(i));
    std::vector<int> chosen;
    Open([&](WINDOW_HANDLE) {
        LISTVIEW* list = Get_Trading_Block_List();
        Apply_Column_Preset(list, 14);  // Salary && Contract
        int count = static_cast<int>(Shown_Columns(list->control).size());
        std::vector<int> order(static_cast<size_t>(count));
        // With nine columns this gives 8, 0, 1 and so on up to 7: the last column moves to the
        // front and the others shift one place right.
        for (int i = 0; i < count; ++i)
            order[(size_t)i] = (i + count - 1) % count;  // the last column first
        Send_Message(list->control, LVM_SETCOLUMNORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order.data()));
        list->primary_sort = -(11 + 1);  // Cap Impact, reversed
        // Read back after the reordering, so the next opening is compared with the dragged order
        // and not with that of the preset.
        chosen = Shown_Columns(list->control);
    });
    ASSERT_EQ(chosen.size(), 9u);
    EXPECT_EQ(chosen.front(), 6);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_BLOCK_COLUMN_COUNT), 9);
    Open([&](WINDOW_HANDLE) {
        EXPECT_EQ(Shown_Columns(Get_Trading_Block_List()->control), chosen);
        EXPECT_EQ(Get_Trading_Block_List()->primary_sort, -12);
    });
    for (int i = PREFERENCE_LIST_COLUMNS; i < PREFERENCE_BLOCK_COLUMN_COUNT; ++i)
        EXPECT_EQ(Get_User_Preference(i), others[(size_t)(i - PREFERENCE_LIST_COLUMNS)]) << "another list's slot " << i;
}
