// The Trades dialog on the built-in league with a human-run club: its rows, adding and
// removing items with their messages, the cash fields of Owner Mode, and submitting to
// computer and human partners, under Commissioner Mode and after a changed offer.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "dialogs/trade_offer_response.h"
#include "dialogs/trade_support.h"
#include "dialogs/trade_hint.h"
#include "dialogs/trades.h"
#include "frontoffice/trade_evaluation.h"
#include "frontoffice/trade_values.h"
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
#include "platform/dialog.h"
#include "platform/message_codes.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

class Trades : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        old_dir = std::filesystem::current_path();
        std::filesystem::current_path(REVIZ_GAME_DIR);
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_User_Preference(PREFERENCE_TRADE_PARTNER, 1);
        Set_User_Preference(PREFERENCE_DIFFICULTY, 2);
        Set_User_Preference(PREFERENCE_OWNER_MODE, 0);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
        Set_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL, 0);
        Clear_Headless_Messages();
    }
    void TearDown() override {
        Delete_Dialog_Brushes();
        window.reset();
        std::filesystem::current_path(old_dir);
        Window_Test::TearDown();
    }
    void Open(const std::function<void(WINDOW_HANDLE)>& script) {
        Script_Dialog(TRADES_DIALOG_ID, [&script](WINDOW_HANDLE d) {
            script(d);
            if (Is_Window(d))
                Send_Message(d, WM_COMMAND, Make_WParam(1, BN_CLICKED), 0);
        });
        Do_Dialog(nullptr, TRADES_DIALOG_ID, 0);
    }
    std::unique_ptr<Scoped_Main_Window> window;
    std::filesystem::path old_dir;
};

void Double_Click(WINDOW_HANDLE d, int list, int row) {
    Send_Dlg_Item_Message(d, list, LB_SETCURSEL, (WPARAM)row, 0);
    Send_Message(d, WM_COMMAND, Make_WParam(list, LBN_DBLCLK), (LPARAM)Get_Dlg_Item(d, list));
}

std::string Text(WINDOW_HANDLE d, int id) {
    char text[256] = "";
    Get_Dlg_Item_Text(d, id, text, sizeof text);
    return text;
}

int Count(WINDOW_HANDLE d, int list) { return (int)Send_Dlg_Item_Message(d, list, LB_GETCOUNT, 0, 0); }

// The partner's player of least trade value: three of ours buy him in any database.
int Least_Valued_Partner_Row() {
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

Dialog_Script Press(int id) {
    return [id](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, id, BM_CLICK, 0, 0); };
}
}  // namespace

TEST_F(Trades, RowsOfPlayersAndPicks) {
    char row[256];
    Format_Trade_Roster_Row(0, 0, row, sizeof row);
    std::string text = row;
    EXPECT_NE(text.find("\t   QB\t"), std::string::npos) << text;
    EXPECT_NE(text.find("$"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 6);
    int players = Get_Number_Of_Players(0);
    Format_Trade_Roster_Row(0, players, row, sizeof row);
    EXPECT_EQ(std::string(row).rfind("  1st Round Pick\t (", 0), 0u) << row;
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    EXPECT_EQ(Get_Trade_Pick_Year(0), year + 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    EXPECT_EQ(Get_Trade_Pick_Year(1), year + 1);
    // A pick that no longer resolves.
    Format_Trade_Offer_Item(3, 127, row, sizeof row);
    const std::set<std::string> fancies = {"a bag of footballs", "a shiny new helmet", "some ointment", "a paperweight",
                                           "magic beans", "a lucky penny", "a stuffed armadillo"};
    EXPECT_EQ(fancies.count(row), 1u) << row;
    Format_Trade_Offer_Item(0, 0, row, sizeof row);
    EXPECT_NE(std::string(row).find(" (QB)"), std::string::npos) << row;
}

TEST_F(Trades, AddingRemovingAndTheirMessages) {
    Open([](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, TRADES_SUBMIT_ID), "&Submit Offer");
        EXPECT_FALSE(Is_Window_Visible(Get_Dlg_Item(d, TRADES_USER_CASH_ID)));
        EXPECT_FALSE(Is_Window_Visible(Get_Dlg_Item(d, TRADES_BALANCE_CASH_ID)));
        Double_Click(d, TRADES_USER_ROSTER_ID, 2);
        Double_Click(d, TRADES_USER_ROSTER_ID, 2);
        EXPECT_EQ(Count(d, TRADES_USER_OFFER_ID), 1);
        for (int row = 3; row < 17; ++row)
            Double_Click(d, TRADES_USER_ROSTER_ID, row);
        EXPECT_EQ(Count(d, TRADES_USER_OFFER_ID), 15);
        Double_Click(d, TRADES_USER_ROSTER_ID, Get_Number_Of_Players(0));  // a pick, side full
        Double_Click(d, TRADES_USER_OFFER_ID, 0);
        EXPECT_EQ(Count(d, TRADES_USER_OFFER_ID), 14);
        EXPECT_EQ(Get_Current_Trade_Offer()->items[TRADE_SIDE_A][0], 3);
        EXPECT_EQ(Get_Current_Trade_Offer()->items[TRADE_SIDE_A][14], -1);
        Send_Dlg_Item_Message(d, TRADES_CLEAR_ID, BM_CLICK, 0, 0);
        EXPECT_EQ(Count(d, TRADES_USER_OFFER_ID), 0);
    });
    const auto& shown = Get_Headless_Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "Can't add player to deal");
    EXPECT_EQ(shown[0].text, "That player is already part of the trade offer.");
    EXPECT_EQ(shown[1].caption, "Can't draft pick add to deal");
    EXPECT_EQ(shown[1].text, "No more than 15 items (players or draft picks) per team may be offered in a trade.");
}

// A refused offer's "Hint" opens the trade hint of the partner's needs.
TEST_F(Trades, AHintAfterARefusalOpensTheTradeHint) {
    bool hinted = false;
    Open([&](WINDOW_HANDLE d) {
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, 0);
        Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, [](WINDOW_HANDLE r) {
            EXPECT_EQ(Text(r, 1), "Hint");
            Send_Dlg_Item_Message(r, 1, BM_CLICK, 0, 0);
        });
        Script_Dialog(TRADE_HINT_DIALOG_ID, [&](WINDOW_HANDLE hint) {
            hinted = Send_Dlg_Item_Message(hint, TRADE_HINT_LIST_ID, LB_GETCOUNT, 0, 0) > 0;
            End_Dialog(hint, 1);
        });
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    EXPECT_TRUE(hinted);
}

TEST_F(Trades, AnEmptyOfferIsScornedAndNeverAccepted) {
    int goodwill = Get_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL);
    Open([](WINDOW_HANDLE d) {
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, 0);
        Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, [](WINDOW_HANDLE r) {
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
    int partner_id = Get_Player_ID(1, static_cast<INDEX>(partner_row));
    int players_before = Get_Number_Of_Players(0);
    Open([pick = partner_row](WINDOW_HANDLE d) {
        // Generous: three of ours for one of theirs, until they accept.
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, pick);
        for (int row = 0; row < 3; ++row)
            Double_Click(d, TRADES_USER_ROSTER_ID, row);
        Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, [](WINDOW_HANDLE r) {
            ASSERT_GE(Get_Trade_Response_Score(), 1000);
            EXPECT_EQ(Text(r, 1), "&Sign Deal");
            Send_Dlg_Item_Message(r, 1, BM_CLICK, 0, 0);
        });
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL), 300);
    EXPECT_EQ(Get_Number_Of_Players(0), players_before - 2);
    TNUM team = 0;
    INDEX slot = 0;
    ASSERT_TRUE(Get_Player_ID_Team_And_Slot(&team, &slot, partner_id));
    EXPECT_EQ(team, 0);
    EXPECT_EQ(Get_Current_Trade_Offer()->completed, 1);
}

TEST_F(Trades, BackingOutOfAnAcceptedOfferCostsGoodwill) {
    Open([pick = Least_Valued_Partner_Row()](WINDOW_HANDLE d) {
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, pick);
        for (int row = 0; row < 3; ++row)
            Double_Click(d, TRADES_USER_ROSTER_ID, row);
        Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, Press(2));
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL), -300);
}

TEST_F(Trades, CommissionerForcesAndAHumanPartnerIsAsked) {
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 2);
    int id = Get_Player_ID(1, 0);
    Open([](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, TRADES_SUBMIT_ID), "&Force Trade");
        EXPECT_EQ(Get_Current_Trade_Offer()->team_a, 2);
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, 0);
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    TNUM team = 0;
    INDEX slot = 0;
    ASSERT_TRUE(Get_Player_ID_Team_And_Slot(&team, &slot, id));
    EXPECT_EQ(team, 2);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL), 0);

    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Clear_Headless_Messages();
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
        UP_DOWN_NOTIFY notify{};
        notify.header.from = Get_Dlg_Item(d, TRADES_USER_SPIN_ID);
        notify.header.id_from = TRADES_USER_SPIN_ID;
        notify.header.code = UDN_DELTAPOS;
        notify.delta = 1;
        for (int i = 0; i < 100; ++i)
            Send_Message(d, WM_NOTIFY, TRADES_USER_SPIN_ID, (LPARAM)&notify);
        int cash = Get_Current_Trade_Offer()->cash;
        EXPECT_GT(cash, 0);
        EXPECT_LE(cash, 2500000);
        EXPECT_EQ(Read_Trade_Cash_Field(Text(d, TRADES_USER_CASH_ID).c_str(), 2500000), cash);
        notify.delta = -1;
        for (int i = 0; i < 200; ++i)
            Send_Message(d, WM_NOTIFY, TRADES_USER_SPIN_ID, (LPARAM)&notify);
        EXPECT_EQ(Get_Current_Trade_Offer()->cash, 0);
    });
    EXPECT_EQ(Read_Trade_Cash_Field("$99,999,999,999,999,999", 5000), 5000);
    EXPECT_EQ(Read_Trade_Cash_Field("-5", 5000), 0);
}

TEST_F(Trades, IllegalDebtNopeAndConfusedAnswers) {
    // Over the cap: the warning on opening, then an offer that adds payroll is illegal.
    int cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 1000);
    Open([](WINDOW_HANDLE d) {
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, 0);
        EXPECT_EQ(Text(d, TRADES_LEGALITY_ID).rfind("Illegal Trade: ", 0), 0u);
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
    });
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, cap);
    // In debt in Owner Mode: no trade that adds payroll.
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Team_Financial_Stat(0, FINANCE_CASH, -5000000);
    Open([](WINDOW_HANDLE d) {
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, 0);
        Send_Dlg_Item_Message(d, TRADES_SUBMIT_ID, BM_CLICK, 0, 0);
        Send_Dlg_Item_Message(d, TRADES_CLEAR_ID, BM_CLICK, 0, 0);
        Send_Dlg_Item_Message(d, TRADES_BALANCE_PICKS_ID, BM_CLICK, 0, 0);
        Send_Dlg_Item_Message(d, TRADES_BALANCE_CASH_ID, BM_CLICK, 0, 0);
    });
    Set_User_Preference(PREFERENCE_OWNER_MODE, 0);
    std::vector<std::string> captions;
    for (const auto& m : Get_Headless_Messages())
        captions.push_back(m.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Salary Cap", "Illegal Trade", "Debt", "Nope", "Nope"}));
    EXPECT_EQ(Get_Headless_Messages()[3].text, "I can't balance that trade with draft picks.\n\n(It may already be balanced)");

    // Accepted, then changed before signing.
    Clear_Headless_Messages();
    Open([pick = Least_Valued_Partner_Row()](WINDOW_HANDLE d) {
        Double_Click(d, TRADES_PARTNER_ROSTER_ID, pick);
        for (int row = 0; row < 3; ++row)
            Double_Click(d, TRADES_USER_ROSTER_ID, row);
        Script_Dialog(TRADE_OFFER_RESPONSE_DIALOG_ID, [](WINDOW_HANDLE r) {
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
    ASSERT_TRUE(Is_Player_On_Active_Roster(0, 0));
    Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 1);
    int years = std::max(0, Get_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE));
    long long minimum = static_cast<long long>(Get_Minimum_Salary(years)) * 1000;
    char row[256];
    Format_Trade_Roster_Row(0, 0, row, sizeof row);
    std::string digits;
    std::string text = row;
    size_t dollar = text.find('$');
    ASSERT_NE(dollar, std::string::npos);
    for (size_t i = dollar + 1; i < text.size() && text[i] != '\t'; ++i)
        if (text[i] != ',')
            digits += text[i];
    EXPECT_EQ(std::stoll(digits), minimum) << text;
    // The rating: overall/peak when he may still grow, the peak alone otherwise.
    EXPECT_TRUE(text.find('/') != std::string::npos || text.find("\t   ") != std::string::npos) << text;
}
