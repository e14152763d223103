// The Trades dialog on the built-in league with a human-run club: its rows, adding and
// removing items with their messages, the cash fields of Owner Mode, and submitting to
// computer and human partners, under Commissioner Mode and after a changed offer, and a trade
// refused whole that leaves the offer and the dialog as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "dialogs/trade_offer_response.h"
#include "dialogs/trade_support.h"
#include "dialogs/trade_hint.h"
#include "dialogs/trades.h"
#include "frontoffice/computer_trades.h"
#include "frontoffice/free_agents.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_needs.h"
#include "frontoffice/trade_evaluation.h"
#include "frontoffice/trade_values.h"
#include "frontoffice/trading_rules.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "players/salaries.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/college_draft.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/message_codes.h"
#include "platform/window/window_record.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// Every test starts from a freshly loaded league with team 0 human-run, team 1 preset as trade
// partner, Owner and Commissioner Mode off, and goodwill at zero. A test that needs something else
// sets it before Open, and the next SetUp puts these values back.
class Trades : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        game_dir_.reset(new Scoped_Game_Dir({"names/first.txt", "names/last.txt"}));
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        // The league file decides none of these. The settings that steer the dialog are forced
        // here so that expected results such as a goodwill of exactly 300 or -300 can be written
        // as plain numbers.
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_User_Preference(PREFERENCE_TRADE_PARTNER, 1);
        Set_User_Preference(PREFERENCE_DIFFICULTY, 2);
        Set_User_Preference(PREFERENCE_OWNER_MODE, 0);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
        Set_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL, 0);
        // This comes last because several tests compare the exact number of recorded messages, so
        // anything recorded during setup must not be counted.
        Clear_Headless_Messages();
    }
    // Undoes SetUp in reverse: brushes, then window, then the working folder, and the base fixture
    // last because its SetUp ran first.
    void TearDown() override {
        Delete_Dialog_Brushes();
        window.reset();
        game_dir_.reset();
        Window_Test::TearDown();
    }
    // Runs one session of the Trades dialog. The script is registered first, since Do_Dialog is
    // what brings up the dialog the script drives. Afterwards button 1 closes it, so a script need
    // not end the dialog itself, and tests check lasting effects once Open returns.
    void Open(const std::function<void(WINDOW_HANDLE)>& script) {
        Script_Dialog(TRADES_DIALOG_ID, [&script](WINDOW_HANDLE d) {
            script(d);
            // The script may already have closed the dialog, as a completed trade can, and the
            // handle is then no longer a window to send the closing click to.
            if (Is_Window(d))
                Send_Message(d, WM_COMMAND, Make_WParam(1, BN_CLICKED), 0);
        });
        Do_Dialog(nullptr, TRADES_DIALOG_ID, 0);
    }
    std::unique_ptr<Scoped_Main_Window> window;
    std::unique_ptr<Scoped_Game_Dir> game_dir_;  // the working folder: what the test needs of the game folder
};

// Selects the row and then sends the notification by hand. The order matters: LBN_DBLCLK carries
// only the list's id and handle, so a handler can learn the row only from the current selection.
// LB_SETCURSEL itself sends the parent no notification.
void Double_Click(WINDOW_HANDLE d, int list, int row) {
    Send_Dlg_Item_Message(d, list, LB_SETCURSEL, (WPARAM)row, 0);
    Send_Message(d, WM_COMMAND, Make_WParam(list, LBN_DBLCLK), (LPARAM)Get_Dlg_Item(d, list));
}

// The buffer starts empty, so a control without text gives "". Anything beyond 255 characters is
// cut off.
std::string Text(WINDOW_HANDLE d, int id) {
    char text[256] = "";
    Get_Dlg_Item_Text(d, id, text, sizeof text);
    return text;
}

int Count(WINDOW_HANDLE d, int list) { return (int)Send_Dlg_Item_Message(d, list, LB_GETCOUNT, 0, 0); }

// The partner's player of least trade value: three of ours buy him in any database.
int Least_Valued_Partner_Row() {
    // The first player seeds the minimum, and the strict comparison keeps the earliest of equals:
    // values 40, 25, 25 give row 1. An empty roster gives 0. Callers use the result both as a
    // roster slot and as a row of the partner's list, so it relies on that list showing players in
    // slot order.
    int best = 0, best_value = 0;
    for (int s = 0; s < Get_Number_Of_Players(1); ++s) {
        INDEX slot = static_cast<INDEX>(s);
        int value = Get_Player_Trade_Value(1, slot, Get_Player_Worth(1, slot));
        if (s == 0 || value < best_value) {
            best = s;
            best_value = value;
        }
    }
    return best;
}

// Builds a script whose whole job is to click one button, for dialogs that need no checks of their
// own.
Dialog_Script Press(int id) {
    return [id](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, id, BM_CLICK, 0, 0); };
}

using dialog_driver::Click_Spin;

// The amount one arrow click should move, in dollars as the offer holds it. It depends on the
// league's inflation, so the tests derive it instead of writing a fixed figure.
int Money_Step() { return Get_Money_Step(Get_Universe_Stat(UNIVERSE_STAT_INFLATION)) * 1000; }
std::string Dollars(long long amount) { return "$" + With_Commas(amount); }

// Generous: three of ours for the partner's least valued player, which the partner accepts.
void Offer_Three_For_One(WINDOW_HANDLE d) {
    Double_Click(d, TRADES_PARTNER_ROSTER_ID, Least_Valued_Partner_Row());
    for (int row = 0; row < 3; ++row)
        Double_Click(d, TRADES_USER_ROSTER_ID, row);
}

// Looks at the record's flag as well as at its existence, because a dialog can be marked as ended
// while its window record is still there. A missing record counts as ended.
bool Dialog_Ended(WINDOW_HANDLE d) {
    Window_Record* r = Find_Window_Record(d);
    return !r || r->dialog_ended;
}

// Scores the current offer from the side of team_b, with that club's needs worked out afresh on
// each call. The tests treat 1000 as the line from which the partner accepts.
int Partner_Score() {
    int needs[NEED_TABLE_SIZE];
    Get_Team_Needs(Get_Current_Trade_Offer()->team_b, needs);
    return Evaluate_Trade_Offer_As_Computer(Get_Current_Trade_Offer(), needs);
}
}  // namespace

TEST_F(Trades, RowsOfPlayersAndPicks) {
    char row[256];
    Format_Trade_Roster_Row(0, 0, row, sizeof row);
    std::string text = row;
    EXPECT_NE(text.find("\t   QB\t"), std::string::npos) << text;
    EXPECT_NE(text.find("$"), std::string::npos);
    // Six tabs separate seven columns, so a dropped or extra column shows up here even if the text
    // looks right.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 6);
    int players = Get_Number_Of_Players(0);
    // Item numbers run on past the roster: 0 up to the player count less one are players, and the
    // next number is the first draft pick. Searching backwards from position 0 makes this a test
    // of how the row begins.
    Format_Trade_Roster_Row(0, players, row, sizeof row);
    EXPECT_EQ(std::string(row).rfind("  1st Round Pick\t (", 0), 0u) << row;
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    EXPECT_EQ(Get_Trade_Pick_Year(0), year + 1);
    // The pick year must be next year's both at week 0, set by the fixture, and this late in the
    // season, so the week must not shift it.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    EXPECT_EQ(Get_Trade_Pick_Year(1), year + 1);
    // A pick that no longer resolves.
    Format_Trade_Offer_Item(3, 127, row, sizeof row);
    // The test does not fix which phrase appears, only that it is one of these seven.
    const std::set<std::string> fancies = {"a bag of footballs", "a shiny new helmet", "some ointment", "a paperweight",
                                           "magic beans", "a lucky penny", "a stuffed armadillo"};
    EXPECT_EQ(fancies.count(row), 1u) << row;
    // In an offer a player's position follows his name in parentheses, while the roster row above
    // gives it a column of its own.
    Format_Trade_Offer_Item(0, 0, row, sizeof row);
    EXPECT_NE(std::string(row).find(" (QB)"), std::string::npos) << row;
}

// Both clubs' cap lines read whole with a long nickname, whether they are over the cap by
// eight digits or, without a cap, show a nine-digit payroll and budget; so does the longest
// reason under them why a trade is illegal.
TEST_F(Trades, EveryNoticeReadsWholeInItsControl) {
    // The name is long on purpose: it lengthens the notices, and the legality text below repeats
    // it in full.
    const char* const NICKNAME = "Thundering Mountain Wolverines";
    for (int team : {0, 1})
        Set_Team_String(NICKNAME, team, TEAM_NICKNAME);
    // A cap of 0 means the league has no cap, which switches the cap line from the excess over the
    // cap to payroll and budget.
    for (int cap : {120000000, 0}) {
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, cap);
        Open([&](WINDOW_HANDLE d) {
            // The partner's roster is full once the dialog has listed (and trimmed) it.
            while (Get_Number_Of_Players(1) < PLAYERS_PER_TEAM)
                Add_Player_To_Team(1, 2, Get_Number_Of_Players(2) - 1);
            Offer_Three_For_One(d);
            std::string user = Text(d, TRADES_USER_CAP_ID);
            // Only the leading digits are compared. They show that the figure has the intended
            // length, eight digits with a cap and nine without, which is what makes the line long
            // enough to test the control.
            EXPECT_NE(user.find(cap ? "exceeding the salary cap by $48," : "(budget: $211,"), std::string::npos) << user;
            // The partner's full roster gives up one player and receives three, so it is short by
            // 3 - 1 = 2 places.
            EXPECT_EQ(Text(d, TRADES_LEGALITY_ID),
                      std::string("Illegal Trade: The ") + NICKNAME + " do not have room for 2 more players.");
            for (int id : {TRADES_USER_CAP_ID, TRADES_PARTNER_CAP_ID, TRADES_LEGALITY_ID}) {
                WINDOW_HANDLE control = Get_Dlg_Item(d, id);
                std::string text = Text(d, id);
                RECT client{};
                Get_Client_Rect(control, &client);
                DC_HANDLE dc = Get_DC(control);
                ASSERT_TRUE(dc);
                // The text must be measured in the font the control itself uses, because a new
                // device context starts with the default font and would give another height.
                Select_Font(dc, (FONT_HANDLE)Send_Message(control, WM_GETFONT, 0, 0));
                RECT measured{0, 0, client.right, 0};
                // DT_CALCRECT draws nothing and returns the height the text needs when wrapped at
                // the control's width. The client rectangle starts at 0, so its bottom is the
                // height available, and a larger result means lines would be cut off.
                int height = Draw_Text(dc, text.c_str(), -1, &measured, DT_CALCRECT | DT_WORDBREAK);
                Release_DC(control, dc);
                EXPECT_LE(height, client.bottom) << text;
            }
        });
    }
}

TEST_F(Trades, AddingRemovingAndTheirMessages) {
    Open([](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, TRADES_SUBMIT_ID), "&Submit Offer");
        // The cash controls belong to Owner Mode, which the fixture switches off, so they must be
        // hidden here.
        EXPECT_FALSE(Is_Window_Visible(Get_Dlg_Item(d, TRADES_USER_CASH_ID)));
        EXPECT_FALSE(Is_Window_Visible(Get_Dlg_Item(d, TRADES_BALANCE_CASH_ID)));
        Double_Click(d, TRADES_USER_ROSTER_ID, 2);
        // The second double-click on the same row must add nothing. It causes the first of the two
        // messages checked at the end.
        Double_Click(d, TRADES_USER_ROSTER_ID, 2);
        EXPECT_EQ(Count(d, TRADES_USER_OFFER_ID), 1);
        // Rows 3 to 16 are 14 players. With row 2 already in the offer they bring the side to its
        // limit of 15.
        for (int row = 3; row < 17; ++row)
            Double_Click(d, TRADES_USER_ROSTER_ID, row);
        EXPECT_EQ(Count(d, TRADES_USER_OFFER_ID), 15);
        // The first row after the players is a draft pick, so this refusal is worded for picks,
        // unlike the duplicate player's.
        Double_Click(d, TRADES_USER_ROSTER_ID, Get_Number_Of_Players(0));  // a pick, side full
        Double_Click(d, TRADES_USER_OFFER_ID, 0);
        EXPECT_EQ(Count(d, TRADES_USER_OFFER_ID), 14);
        // Removing the first item closes the gap. The side held 2, 3, ... 16, so 3 is now in front
        // and the last of the 15 places has become empty, which is stored as -1.
        EXPECT_EQ(Get_Current_Trade_Offer()->items[TRADE_SIDE_A][0], 3);
        EXPECT_EQ(Get_Current_Trade_Offer()->items[TRADE_SIDE_A][14], -1);
        Send_Dlg_Item_Message(d, TRADES_CLEAR_ID, BM_CLICK, 0, 0);
        EXPECT_EQ(Count(d, TRADES_USER_OFFER_ID), 0);
    });
    const auto& shown = Get_Headless_Messages();
    // Exactly two messages: removing an item and clearing the offer must both be silent.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "Can't add player to deal");
    EXPECT_EQ(shown[0].text, "That player is already part of the trade offer.");
    EXPECT_EQ(shown[1].caption, "Can't draft pick add to deal");
    EXPECT_EQ(shown[1].text, "No more than 15 items (players or draft picks) per team may be offered in a trade.");
}

// A refused offer's "Hint" opens the trade hint of the partner's needs.
TEST_F(Trades, AHintAfterARefusalOpensTheTradeHint) {
    // Set only inside the hint dialog's script, so the test also fails when that dialog does not
    // open or its list is empty.
    bool hinted = false;
    Open([&](WINDOW_HANDLE d) {
        // One of the partner's players for nothing in return, which the partner refuses.
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, 0);
        Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, [](WINDOW_HANDLE r) {
            EXPECT_EQ(Text(r, 1), "Hint");
            Send_Dlg_Item_Message(r, 1, BM_CLICK, 0, 0);
        });
        // Both scripts have to be in place before the submit click, because the response and the
        // hint it leads to open while that click is still being handled.
        Script_Dialog(TRADE_HINT_DIALOG_ID, [&](WINDOW_HANDLE hint) {
            hinted = Send_Dlg_Item_Message(hint, TRADE_HINT_LIST_ID, LB_GETCOUNT, 0, 0) > 0;
            End_Dialog(hint, 1);
        });
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    EXPECT_TRUE(hinted);
}

TEST_F(Trades, AnEmptyOfferIsScornedAndNeverAccepted) {
    // Remembered so the test can show that walking away from a refused offer costs nothing, in
    // contrast to backing out of an accepted one.
    int goodwill = Get_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL);
    Open([](WINDOW_HANDLE d) {
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, 0);
        Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, [](WINDOW_HANDLE r) {
            // Nothing was offered from our side, and that gets its own score instead of an
            // ordinary evaluation.
            EXPECT_EQ(Get_Trade_Response_Score(), TRADE_SCORE_EMPTY_OFFER);
            EXPECT_EQ(Text(r, 1), "Hint");
            Send_Dlg_Item_Message(r, 2, BM_CLICK, 0, 0);
        });
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL), goodwill);
    EXPECT_EQ(Get_Current_Trade_Offer()->completed, 0);
}

TEST_F(Trades, AnAcceptedOfferSignedMovesThePlayersAndRaisesGoodwill) {
    int partner_row = Least_Valued_Partner_Row();
    // The player is followed by his id, because his team and slot change when the trade goes
    // through.
    int partner_id = Get_Player_ID(1, static_cast<INDEX>(partner_row));
    int players_before = Get_Number_Of_Players(0);
    Open([pick = partner_row](WINDOW_HANDLE d) {
        // Generous: three of ours for one of theirs, until they accept.
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, pick);
        for (int row = 0; row < 3; ++row)
            Double_Click(d, TRADES_USER_ROSTER_ID, row);
        Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, [](WINDOW_HANDLE r) {
            // From 1000 upwards the offer is accepted, and button 1 then signs the deal, where on
            // a refusal the same button reads "Hint".
            ASSERT_GE(Get_Trade_Response_Score(), 1000);
            EXPECT_EQ(Text(r, 1), "&Sign Deal");
            Send_Dlg_Item_Message(r, 1, BM_CLICK, 0, 0);
        });
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL), 300);
    // Three players leave and one arrives, a net loss of two.
    EXPECT_EQ(Get_Number_Of_Players(0), players_before - 2);
    TNUM team = 0;
    INDEX slot = 0;
    // Finds where the id now lives. The partner's player must be on team 0.
    ASSERT_TRUE(Get_Player_ID_Team_And_Slot(&team, &slot, partner_id));
    EXPECT_EQ(team, 0);
    EXPECT_EQ(Get_Current_Trade_Offer()->completed, 1);
}

TEST_F(Trades, BackingOutOfAnAcceptedOfferCostsGoodwill) {
    Open([pick = Least_Valued_Partner_Row()](WINDOW_HANDLE d) {
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, pick);
        for (int row = 0; row < 3; ++row)
            Double_Click(d, TRADES_USER_ROSTER_ID, row);
        // Button 2 turns down the deal the partner has just accepted. Goodwill goes from 0 to
        // -300, the mirror of the 300 gained by signing.
        Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, Press(2));
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL), -300);
}

TEST_F(Trades, CommissionerForcesAndAHumanPartnerIsAsked) {
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    // Under Commissioner Mode the dialog trades for the viewed team, not for the user's team 0, as
    // the team_a check below shows.
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 2);
    int id = Get_Player_ID(1, 0);
    Open([](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, TRADES_SUBMIT_ID), "&Force Trade");
        EXPECT_EQ(Get_Current_Trade_Offer()->team_a, 2);
        // A player for nothing, which a computer partner would refuse. Forced, it goes through
        // without asking the partner and leaves goodwill alone.
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, 0);
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    TNUM team = 0;
    INDEX slot = 0;
    ASSERT_TRUE(Get_Player_ID_Team_And_Slot(&team, &slot, id));
    EXPECT_EQ(team, 2);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL), 0);

    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    // Now both clubs are run by humans, so a message box asks for permission instead of the
    // response dialog giving a scored answer.
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Clear_Headless_Messages();
    // The answer must be waiting before the dialog opens, since the box is raised and answered
    // within the submit click.
    Queue_Message_Box_Answer(IDNO);
    Open([](WINDOW_HANDLE d) {
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, 0);
        Double_Click(d, TRADES_USER_ROSTER_ID, 0);
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Permission Needed");
}

TEST_F(Trades, OwnerModeCashFieldsStepWithinTheClubsCash) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Team_Financial_Stat(0, FINANCE_CASH, 2500000);
    Open([](WINDOW_HANDLE d) {
        EXPECT_TRUE(Is_Window_Visible(Get_Dlg_Item(d, TRADES_USER_CASH_ID)));
        EXPECT_EQ(Text(d, TRADES_USER_CASH_LABEL_ID).rfind("(Cash: ", 0), 0u);
        // However large a step is, a hundred of them may not take the payment past the 2,500,000
        // the club holds.
        for (int i = 0; i < 100; ++i)
            Click_Spin(d, TRADES_USER_SPIN_ID, true);
        int cash = Get_Current_Trade_Offer()->cash;
        EXPECT_GT(cash, 0);
        EXPECT_LE(cash, 2500000);
        // Reading the field back must give exactly the offer's amount, so the text shown and the
        // value traded cannot drift apart.
        EXPECT_EQ(Read_Trade_Cash_Field(Text(d, TRADES_USER_CASH_ID).c_str(), 2500000), cash);
        // Twice as many clicks down as up, so the amount reaches zero with clicks to spare and
        // must stop there instead of turning negative.
        for (int i = 0; i < 200; ++i)
            Click_Spin(d, TRADES_USER_SPIN_ID, false);
        EXPECT_EQ(Get_Current_Trade_Offer()->cash, 0);
    });
    // An amount far too large for an int is held to the limit instead of wrapping round, and a
    // negative one becomes 0.
    EXPECT_EQ(Read_Trade_Cash_Field("$99,999,999,999,999,999", 5000), 5000);
    EXPECT_EQ(Read_Trade_Cash_Field("-5", 5000), 0);
}

// Each arrow moves its own field one step and the offer with it, written "$" with commas;
// the other field reads "0".
TEST_F(Trades, CashArrowsStepTheirFieldAndTheOffer) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Team_Financial_Stat(0, FINANCE_CASH, 2500000);
    Set_Team_Financial_Stat(1, FINANCE_CASH, 2500000);
    const int step = Money_Step();
    // The rows form one continuous run: each states what must be seen after its click, starting
    // from where the row before ended. User cash counts as positive in the offer and partner cash
    // as negative, so the first partner click takes the offer from step to -step and resets the
    // user's field.
    struct Click {
        int spin;
        bool up;
        long long user_field, partner_field;  // -1: the field reads "0"
        long long cash;
    } clicks[] = {
        {TRADES_USER_SPIN_ID, true, step, -1, step},
        {TRADES_USER_SPIN_ID, true, 2 * step, -1, 2 * step},
        {TRADES_USER_SPIN_ID, false, step, -1, step},
        {TRADES_PARTNER_SPIN_ID, true, -1, step, -step},
        {TRADES_PARTNER_SPIN_ID, true, -1, 2 * step, -2 * step},
        {TRADES_PARTNER_SPIN_ID, false, -1, step, -step},
        {TRADES_PARTNER_SPIN_ID, false, -1, 0, 0},
        {TRADES_PARTNER_SPIN_ID, false, -1, 0, 0},
    };
    Open([&](WINDOW_HANDLE d) {
        for (const Click& c : clicks) {
            Click_Spin(d, c.spin, c.up);
            std::string where = std::string(c.spin == TRADES_USER_SPIN_ID ? "user" : "partner") + (c.up ? " up" : " down");
            // A field that is not in use reads a plain "0", while one stepped down to nothing
            // reads "$0". That is why the table tells -1 from 0.
            EXPECT_EQ(Text(d, TRADES_USER_CASH_ID), c.user_field < 0 ? "0" : Dollars(c.user_field)) << where;
            EXPECT_EQ(Text(d, TRADES_PARTNER_CASH_ID), c.partner_field < 0 ? "0" : Dollars(c.partner_field)) << where;
            EXPECT_EQ(Get_Current_Trade_Offer()->cash, c.cash) << where;
        }
    });
}

// What the fields show when the partner answers is what the offer carries: a typed amount
// beyond a club's cash (or the field's $100,000,000) is cut, both fields net to one.
TEST_F(Trades, TypedCashIsShownAsTheOfferCarriesIt) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    // The last four values of a row give the outcome. Typing 1,000,000 against $3,000,000 nets to
    // 2,000,000 from the partner, so the user's field becomes "0" and the offer holds -2000000. In
    // the 150000000 row the partner owns 300,000,000, so it is the field's own limit that cuts the
    // amount.
    struct Case {
        const char* user_typed;
        const char* partner_typed;
        int user_cash, partner_cash;
        const char* user_shown;
        const char* partner_shown;
        int cash;
    } cases[] = {
        {"0", "$50,000,000", 2500000, 20000000, "0", "$20,000,000", -20000000},
        {"9,999,999", "0", 2500000, 20000000, "$2,500,000", "0", 2500000},
        {"0", "150000000", 2500000, 300000000, "0", "$100,000,000", -100000000},
        {"1,000,000", "$3,000,000", 2500000, 20000000, "0", "$2,000,000", -2000000},
        {"1500000", "0", 2500000, 20000000, "$1,500,000", "0", 1500000},
    };
    for (const Case& c : cases) {
        Set_Team_Financial_Stat(0, FINANCE_CASH, c.user_cash);
        Set_Team_Financial_Stat(1, FINANCE_CASH, c.partner_cash);
        // Without this flag a case would pass unnoticed if the submit never reached the partner,
        // because the comparisons sit in the response script.
        bool answered = false;
        Open([&](WINDOW_HANDLE d) {
            Double_Click(d, TRADES_PARTNER_ROSTER_ID, Least_Valued_Partner_Row());
            Double_Click(d, TRADES_USER_ROSTER_ID, 0);
            Set_Dlg_Item_Text(d, TRADES_USER_CASH_ID, c.user_typed);
            Set_Dlg_Item_Text(d, TRADES_PARTNER_CASH_ID, c.partner_typed);
            Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, [&](WINDOW_HANDLE r) {
                answered = true;
                // Checked while the response dialog is open, so the fields of the Trades dialog
                // beneath it must already show the adjusted amounts.
                EXPECT_EQ(Text(d, TRADES_USER_CASH_ID), c.user_shown) << c.user_typed << " / " << c.partner_typed;
                EXPECT_EQ(Text(d, TRADES_PARTNER_CASH_ID), c.partner_shown) << c.user_typed << " / " << c.partner_typed;
                EXPECT_EQ(Get_Current_Trade_Offer()->cash, c.cash) << c.user_typed << " / " << c.partner_typed;
                // Whether the partner accepts does not matter here. Button 2 leaves without a
                // trade either way, so the next case starts with the same rosters.
                Send_Dlg_Item_Message(r, 2, BM_CLICK, 0, 0);
            });
            Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
        });
        EXPECT_TRUE(answered) << c.user_typed << " / " << c.partner_typed;
    }
    // Messages are not cleared between the cases, so this covers all of them: amounts are cut
    // without any box.
    EXPECT_TRUE(Get_Headless_Messages().empty());
}

// The balancing buttons on an offer the partner accepts make it just acceptable: cash
// replaces the user's payment with one from the partner (0 or whole steps), picks add one
// or two of the partner's picks. On a refused offer both change nothing and say so.
TEST_F(Trades, BalancingWithCashOrPicksLeavesTheOfferJustAcceptable) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Team_Financial_Stat(0, FINANCE_CASH, 2500000);
    Set_Team_Financial_Stat(1, FINANCE_CASH, 20000000);
    const int step = Money_Step();
    struct Case {
        int button;
        bool accepted;
        const char* refusal;
    } cases[] = {
        {TRADES_BALANCE_CASH_ID, true, nullptr},
        {TRADES_BALANCE_PICKS_ID, true, nullptr},
        {TRADES_BALANCE_CASH_ID, false, "I can't balance that trade with the cash available.\n\n(It may already be balanced)"},
        {TRADES_BALANCE_PICKS_ID, false, "I can't balance that trade with draft picks.\n\n(It may already be balanced)"},
    };
    for (const Case& c : cases) {
        Clear_Headless_Messages();
        std::string name = std::string(c.button == TRADES_BALANCE_CASH_ID ? "cash" : "picks") +
                           (c.accepted ? " on an accepted offer" : " on a refused offer");
        Open([&](WINDOW_HANDLE d) {
            if (c.accepted)
                Offer_Three_For_One(d);
            else
                Double_Click(d, TRADES_PARTNER_ROSTER_ID, 0);
            // The user puts in two steps of cash first, so that the cash button has a payment to
            // replace and the picks button has one to leave untouched.
            Click_Spin(d, TRADES_USER_SPIN_ID, true);
            Click_Spin(d, TRADES_USER_SPIN_ID, true);
            ASSERT_EQ(Get_Current_Trade_Offer()->cash, 2 * step) << name;
            // A copy, because the current offer is changed in place by the button, whereas the
            // reference taken afterwards sees the change.
            TRADE_OFFER before = *Get_Current_Trade_Offer();
            int s0 = Partner_Score();
            // Confirms that the offer built above really falls on the intended side of 1000.
            // Otherwise the rest of the case would test the wrong situation.
            ASSERT_EQ(s0 >= 1000, c.accepted) << name << ": " << s0;
            Send_Dlg_Item_Message(d, c.button, BM_CLICK, 0, 0);
            const TRADE_OFFER& after = *Get_Current_Trade_Offer();
            if (c.refusal) {
                ASSERT_EQ(Get_Headless_Messages().size(), 1u) << name;
                EXPECT_EQ(Get_Headless_Messages()[0].caption, "Nope");
                EXPECT_EQ(Get_Headless_Messages()[0].text, c.refusal);
                // Comparing the whole structure shows that a refusal leaves the items and the cash
                // exactly as they were.
                EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0) << name;
                // Leaves only this script. Open then closes the dialog, and the loop goes on to
                // the next case.
                return;
            }
            EXPECT_TRUE(Get_Headless_Messages().empty()) << name;
            int score = Partner_Score();
            // The balanced score must lie between 1000 and the earlier score: the partner has
            // given something up but would still accept.
            EXPECT_GT(score, 1000) << name;
            EXPECT_LT(score, s0) << name;
            EXPECT_EQ(std::memcmp(after.items[TRADE_SIDE_A], before.items[TRADE_SIDE_A], sizeof before.items[0]), 0) << name;
            if (c.button == TRADES_BALANCE_CASH_ID) {
                // Zero or negative, since any cash left must flow from the partner to the user.
                // The remainder test below works for negative amounts too, because a whole
                // multiple leaves 0 with either sign.
                EXPECT_LE(after.cash, 0) << name << ": the user's cash is replaced";
                EXPECT_EQ(after.cash % step, 0) << name;
                EXPECT_EQ(std::memcmp(after.items[TRADE_SIDE_B], before.items[TRADE_SIDE_B], sizeof before.items[0]), 0) << name;
                EXPECT_EQ(Text(d, TRADES_USER_CASH_ID), "0") << name;
                EXPECT_EQ(Text(d, TRADES_PARTNER_CASH_ID), after.cash < 0 ? Dollars(-static_cast<long long>(after.cash)) : "0") << name;
            } else {
                EXPECT_EQ(after.cash, before.cash) << name;
                int added = Count_Trade_Items(&after, TRADE_SIDE_B) - Count_Trade_Items(&before, TRADE_SIDE_B);
                EXPECT_TRUE(added == 1 || added == 2) << name << ": " << added;
                // New items are appended behind the existing ones, so only the tail is looked at.
                // A number at or above the club's player count denotes a draft pick.
                for (int i = Count_Trade_Items(&before, TRADE_SIDE_B); i < Count_Trade_Items(&after, TRADE_SIDE_B); ++i)
                    EXPECT_GE(after.items[TRADE_SIDE_B][i], Get_Number_Of_Players(after.team_b)) << name << ": a pick";
                EXPECT_EQ(Send_Dlg_Item_Message(d, TRADES_PARTNER_OFFER_ID, LB_GETCOUNT, 0, 0),
                          Count_Trade_Items(&after, TRADE_SIDE_B)) << name;
            }
        });
    }
}

TEST_F(Trades, IllegalDebtNopeAndConfusedAnswers) {
    // Over the cap: the warning on opening, then an offer that adds payroll is illegal.
    int cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    // So low that any real payroll exceeds it, which raises the "Salary Cap" box on opening and
    // makes the offer below illegal.
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 1000);
    Open([](WINDOW_HANDLE d) {
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, 0);
        EXPECT_EQ(Text(d, TRADES_LEGALITY_ID).rfind("Illegal Trade: ", 0), 0u);
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, cap);
    // In debt in Owner Mode: no trade that adds payroll.
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    // The cap has been restored, so the debt alone is now the reason the submission is turned
    // down.
    Set_Team_Financial_Stat(0, FINANCE_CASH, -5000000);
    Open([](WINDOW_HANDLE d) {
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, 0);
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
        // With the offer emptied, neither balancing button has anything to work with, and each
        // answers with a "Nope" box, picks first.
        Send_Dlg_Item_Message(d, TRADES_CLEAR_ID, BM_CLICK, 0, 0);
        Send_Dlg_Item_Message(d, TRADES_BALANCE_PICKS_ID, BM_CLICK, 0, 0);
        Send_Dlg_Item_Message(d, TRADES_BALANCE_CASH_ID, BM_CLICK, 0, 0);
    });
    Set_User_Preference(PREFERENCE_OWNER_MODE, 0);
    std::vector<std::string> captions;
    for (const auto& m : Get_Headless_Messages())
        captions.push_back(m.caption);
    // The full list pins down both order and number: two boxes from the session over the cap, then
    // one for the debt and two from the balancing buttons.
    EXPECT_EQ(captions, (std::vector<std::string>{"Salary Cap", "Illegal Trade", "Debt", "Nope", "Nope"}));
    EXPECT_EQ(Get_Headless_Messages()[3].text, "I can't balance that trade with draft picks.\n\n(It may already be balanced)");

    // Accepted, then changed before signing.
    Clear_Headless_Messages();
    Open([pick = Least_Valued_Partner_Row()](WINDOW_HANDLE d) {
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, pick);
        for (int row = 0; row < 3; ++row)
            Double_Click(d, TRADES_USER_ROSTER_ID, row);
        Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, [](WINDOW_HANDLE r) {
            // Empties our side while the partner's acceptance is on screen, then signs. The
            // acceptance no longer matches the offer, so the deal falls through with a "Confused"
            // box and the same loss of goodwill as backing out.
            TRADE_OFFER* offer = Get_Current_Trade_Offer();
            for (int i = 0; i < TRADE_ITEMS_PER_SIDE; ++i)
                offer->items[TRADE_SIDE_A][i] = TRADE_ITEM_EMPTY;
            Send_Dlg_Item_Message(r, 1, BM_CLICK, 0, 0);
        });
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Confused");
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL), -300);
}

TEST_F(Trades, ActiveRosterSalariesShowAtLeastTheLeagueMinimum) {
    // The minimum is tested for a player on the active roster, so the test first makes sure that
    // slot 0 is one.
    ASSERT_TRUE(Is_Player_On_Active_Roster(0, 0));
    // Far below any minimum, so the row must show the minimum in place of the stored salary.
    Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 1);
    int years = std::max(0, Get_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE));
    // The minimum comes in thousands while the row shows full dollars. Experience is held at 0 or
    // more before the lookup.
    long long minimum = static_cast<long long>(Get_Minimum_Salary(years)) * 1000;
    char row[256];
    Format_Trade_Roster_Row(0, 0, row, sizeof row);
    std::string digits;
    std::string text = row;
    size_t dollar = text.find('$');
    ASSERT_NE(dollar, std::string::npos);
    // Collects the digits from after the dollar sign to the next tab and skips the commas, so
    // "$1,250,000" becomes 1250000 and compares as a number.
    for (size_t i = dollar + 1; i < text.size() && text[i] != '\t'; ++i)
        if (text[i] != ',')
            digits += text[i];
    EXPECT_EQ(std::stoll(digits), minimum) << text;
    // The rating: overall/peak when he may still grow, the peak alone otherwise.
    EXPECT_TRUE(text.find('/') != std::string::npos || text.find("\t   ") != std::string::npos) << text;
}

// Three of ours for one of theirs, refused whole because the partner's roster has no room
// for them, on every path that carries a trade out: the offer stays as the user built it
// and not completed, the activity marker and goodwill stay, the "ERROR" box says why, and
// the dialog stays open on the offer (during the college draft too, which does not go on).
TEST_F(Trades, ARefusedTradeKeepsTheOfferAndTheDialogOpen) {
    // A prospect in the pool lets a draft run.
    PLAYER_STRUCTURE prospect;
    Copy_Player_To_Memory(1, 0, &prospect);
    Copy_Player_From_Memory(FIRST_DRAFT_POOL_TEAM, 0, &prospect);
    // The prospect is a copy of a player still on team 1, so he gets an id of his own. Two players
    // with one id would make lookups by id ambiguous.
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_PLAYER_ID, 1999999999);
    // Kept because the permitted case turns the partner into a human club, and the cases after it
    // need the original control back.
    const int control = Get_Team_Stat(1, TEAM_CONTROL);
    enum Path { FORCED, PERMITTED, SIGNED, SIGNED_IN_DRAFT };
    const struct Case {
        Path path;
        const char* name;
    } cases[] = {
        {FORCED, "forced under Commissioner Mode"},
        {PERMITTED, "permitted by a human partner"},
        {SIGNED, "signed with a computer partner"},
        {SIGNED_IN_DRAFT, "signed during the college draft"},
    };
    for (const Case& c : cases) {
        // Each case sets every preference again, including those it does not care about, so
        // nothing carries over from the case before.
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, c.path == FORCED);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
        Set_Team_Stat(1, TEAM_CONTROL, c.path == PERMITTED ? CONTROL_HUMAN : control);
        // Round 0 puts the league in the middle of the college draft, while a round equal to
        // DRAFT_ROUNDS means it is over. The assertion below confirms this.
        Set_User_Preference(PREFERENCE_DRAFT_ROUND, c.path == SIGNED_IN_DRAFT ? 0 : DRAFT_ROUNDS);
        Set_User_Preference(PREFERENCE_DRAFT_PICK, 0);
        Set_User_Preference(PREFERENCE_TRADE_PARTNER, 1);
        Set_User_Preference(PREFERENCE_TRADE_ACTIVITY, 0);
        Set_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL, 0);
        ASSERT_EQ(College_Draft_In_Progress(), c.path == SIGNED_IN_DRAFT) << c.name;
        Clear_Headless_Messages();
        if (c.path == PERMITTED)
            Queue_Message_Box_Answer(IDYES);
        std::vector<int> ours;
        // Goes through every slot, not just the occupied ones, so a player moved into an empty
        // place would be noticed as well.
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            ours.push_back(Get_Player_ID(0, static_cast<INDEX>(s)));
        bool answered = false;
        Open([&](WINDOW_HANDLE d) {
            Offer_Three_For_One(d);
            // After the dialog has listed the partner: listing a computer club's roster trims
            // and packs it.
            int listed = Get_Number_Of_Players(1);
            // The partner's places must be taken only now. Done before Open, the listing would
            // pack the roster again and the trade might fit.
            ASSERT_EQ(Fill_Roster_Past_A_Gap(1), listed) << c.name;
            // Taken after the roster is filled and before the submit, as the exact state a refused
            // trade has to leave behind.
            const TRADE_OFFER built = *Get_Current_Trade_Offer();
            ASSERT_EQ(built.team_b, 1) << c.name;
            // Only these two paths get a scored answer from the partner. The forced one asks
            // nobody, and the permitted one uses the queued message box.
            if (c.path == SIGNED || c.path == SIGNED_IN_DRAFT)
                Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, [&](WINDOW_HANDLE r) {
                    answered = true;
                    EXPECT_GE(Get_Trade_Response_Score(), 1000) << c.name;
                    Send_Dlg_Item_Message(r, 1, BM_CLICK, 0, 0);
                });
            Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
            // Must be asked inside the script, since Open closes the dialog as soon as the script
            // returns.
            EXPECT_FALSE(Dialog_Ended(d)) << c.name;
            EXPECT_EQ(std::memcmp(Get_Current_Trade_Offer(), &built, sizeof built), 0) << c.name;
            EXPECT_EQ(Count(d, TRADES_USER_OFFER_ID), 3) << c.name;
            EXPECT_EQ(Count(d, TRADES_PARTNER_OFFER_ID), 1) << c.name;
        });
        EXPECT_EQ(answered, c.path == SIGNED || c.path == SIGNED_IN_DRAFT) << c.name << ": the partner signed";
        EXPECT_EQ(Get_Current_Trade_Offer()->completed, 0) << c.name;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_TRADE_ACTIVITY), 0) << c.name;
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL), 0) << c.name;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PICK), 0) << c.name << ": the draft does not go on";
        // Slot by slot, so a player taken off and put back in a different place would fail too,
        // not only one who is missing.
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            EXPECT_EQ(Get_Player_ID(0, static_cast<INDEX>(s)), ours[(size_t)s]) << c.name << ", slot " << s;
        // Stops here when nothing was recorded, because back() on an empty list is undefined.
        ASSERT_FALSE(Get_Headless_Messages().empty()) << c.name;
        // The last message is the one that counts, as a path may show another box first, such as
        // the request for permission.
        EXPECT_EQ(Get_Headless_Messages().back().caption, "ERROR") << c.name;
        EXPECT_EQ(Get_Headless_Messages().back().text, "Unable to fit traded player onto team.") << c.name;
    }
}
