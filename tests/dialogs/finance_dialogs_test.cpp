// The owner's money dialogs on the built-in league, driven through their real controls:
// the spin steps and their limits, who may change money, the team selector, the texts
// of every figure, the history rows and averages, sounds and help.
#include <gtest/gtest.h>

#include "dialogs/finance_dialogs.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontoffice/finances.h"
#include "frontoffice/team_finance_model.h"
#include "league/cities.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "platform/window/shell_open.h"
#include "platform/window/window_record.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/sound_effects.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/log_lines.h"
#include "tests/support/season_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";
// An index into the team's financial stats, not a number of games: the home games played in the
// season before are stored under it.
constexpr int LAST_SEASON_HOME_GAMES = 71;

std::string Text(WINDOW_HANDLE d, int id) {
    char text[512] = "";
    Get_Dlg_Item_Text(d, id, text, (int)sizeof text);
    return text;
}

using dialog_driver::Click_Spin;

// Loads the league afresh for each test and makes team 0 the user's own club, viewed by an owner
// without commissioner rights. In that state the money controls of team 0 are open, and a test
// that wants them shut only has to change a preference.
class Finance_Dialogs : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        game_dir_.reset(new Scoped_Game_Dir({"Ridoziza/Helmets", "sound/cash.wav", "sound/pour.wav"}));
        // The league has to be loaded before any stat is set, because a later load would replace
        // those stats. If it fails, SetUp ends here and the test body does not run.
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        window_ = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        Set_User_Preference(PREFERENCE_SOUND, 0);
        // The spin steps depend on inflation. At 950 a ticket price moves by 100 cents, which the
        // expected figures in the tests below count on.
        Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 950);
        Start_Recording_Shell_Opens();
        Clear_Recorded_Shell_Opens();
    }
    // Undoes SetUp before the base class takes its own state down. As members, the window and the
    // folder would otherwise live on until the fixture itself is destroyed.
    void TearDown() override {
        Stop_Recording_Shell_Opens();
        Delete_Dialog_Brushes();
        window_.reset();
        game_dir_.reset();
        Window_Test::TearDown();
    }
    // Opens the dialog, runs the script inside it, then closes it with OK.
    void With_Dialog(int id, const std::function<void(WINDOW_HANDLE)>& script) {
        // The script has to be registered before Do_Dialog, which returns only when the dialog has
        // closed. Holding the callback by reference is enough, because the dialog runs and ends
        // inside this call.
        Script_Dialog(id, [&script](WINDOW_HANDLE d) {
            script(d);
            // A script may have closed the dialog itself, and then no window is left to take the
            // OK.
            if (Is_Window(d))
                Send_Message(d, WM_COMMAND, Make_WParam(IDOK, BN_CLICKED), 0);
        });
        EXPECT_EQ(Do_Dialog(nullptr, id, 0), 1);
    }
    std::unique_ptr<Scoped_Game_Dir> game_dir_;  // the working folder: what the test needs of the game folder
    std::unique_ptr<Scoped_Main_Window> window_;
};

TEST(Finance_Money, StepRoundsAndClamps) {
    struct Case {
        int value, step, up, limit, round, expected;
    };
    // The columns are value, step, direction, limit, rounding and result. With rounding the result
    // falls on a multiple of the step: 2550 up by 100 would be 2650 and gives 2600. Without it the
    // step is applied as it is, so 410 down by 25 gives 385. A step past the limit stops there, as
    // 9990 up by 25 does at 10000. The last two start at the ends of the int range, where a plain
    // int sum would overflow, and must still end at the limit and at 0.
    const Case cases[] = {
        {49990, 100, 1, 50000, 1, 50000},   {0, 100, 0, 50000, 1, 0},
        {2550, 100, 1, 50000, 1, 2600},     {9990, 25, 1, 10000, 0, 10000},
        {410, 25, 0, 10000, 0, 385},        {49995000, 10000, 1, 50000000, 1, 50000000},
        {2147483647, 10000, 1, 50000000, 1, 50000000}, {-2147483647 - 1, 10000, 0, 50000000, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Step_Money_Value(c.value, c.step, c.up, c.limit, c.round), c.expected) << c.value << " " << c.up;
}

TEST(Finance_Money, SignedDollarsAndPrices) {
    char text[40];
    Format_Signed_Dollars(-1234567, text);
    EXPECT_STREQ(text, "-$1,234,567");
    // The lowest int. Its size, 2,147,483,648, is one more than an int can hold, so the minus sign
    // cannot be split off by negating an int.
    Format_Signed_Dollars(-2147483647LL - 1, text);
    EXPECT_STREQ(text, "-$2,147,483,648");
    Format_Price_Cents(50000, text);
    EXPECT_STREQ(text, "500.00");
    Format_Price_Cents(1205, text);
    EXPECT_STREQ(text, "12.05");
}

TEST_F(Finance_Dialogs, EverySpinMovesItsFigureOneStep) {
    struct Case {
        int dialog, spin, edit, stat, start;
        bool up;
        int expected;
        const char* shown;
    };
    // The steps are 100 cents for tickets, 10,000 dollars for expenses and 25 cents for
    // concessions. Figures near an edge stop there: 49,990 cents goes to 50,000 instead of 50,090,
    // and a price of 0 stays at 0. Concession prices are not rounded to the step, so 410 goes down
    // to 385 and not to 375.
    const Case cases[] = {
        {TICKETS_DIALOG_ID, TICKETS_PRICE_SPIN, TICKETS_PRICE_EDIT, 1, 2500, true, 2600, "26.00"},
        {TICKETS_DIALOG_ID, TICKETS_PRICE_SPIN, TICKETS_PRICE_EDIT, 1, 2500, false, 2400, "24.00"},
        {TICKETS_DIALOG_ID, TICKETS_PRICE_SPIN, TICKETS_PRICE_EDIT, 1, 49990, true, 50000, "500.00"},
        {TICKETS_DIALOG_ID, TICKETS_PRICE_SPIN, TICKETS_PRICE_EDIT, 1, 0, false, 0, "0.00"},
        {EXPENSES_DIALOG_ID, EXPENSES_SCOUTING_SPIN, EXPENSES_VALUE, 59, 1000000, true, 1010000, "$1,010,000"},
        {EXPENSES_DIALOG_ID, EXPENSES_SCOUTING_SPIN, EXPENSES_VALUE, 59, 1000000, false, 990000, "$990,000"},
        {EXPENSES_DIALOG_ID, EXPENSES_MEDICAL_SPIN, EXPENSES_VALUE + 2, 62, 49995000, true, 50000000, "$50,000,000"},
        {EXPENSES_DIALOG_ID, EXPENSES_MEDICAL_SPIN, EXPENSES_VALUE + 2, 62, 500000, false, 490000, "$490,000"},
        {CONCESSIONS_DIALOG_ID, CONCESSIONS_PRICE_SPIN, CONCESSIONS_PRICE_EDIT, 27, 500, true, 525, "5.25"},
        {CONCESSIONS_DIALOG_ID, CONCESSIONS_PRICE_SPIN, CONCESSIONS_PRICE_EDIT, 27, 500, false, 475, "4.75"},
        {CONCESSIONS_DIALOG_ID, CONCESSIONS_PRICE_SPIN + 1, CONCESSIONS_PRICE_EDIT + 1, 20, 9990, true, 10000, "100.00"},
        {CONCESSIONS_DIALOG_ID, CONCESSIONS_PRICE_SPIN + 1, CONCESSIONS_PRICE_EDIT + 1, 20, 410, false, 385, "3.85"},
        {CONCESSIONS_DIALOG_ID, CONCESSIONS_PRICE_SPIN + 2, CONCESSIONS_PRICE_EDIT + 2, 34, 1000, true, 1025, "10.25"},
        {CONCESSIONS_DIALOG_ID, CONCESSIONS_PRICE_SPIN + 2, CONCESSIONS_PRICE_EDIT + 2, 34, 1000, false, 975, "9.75"},
    };
    for (const Case& c : cases) {
        Set_Team_Financial_Stat(0, c.stat, c.start);
        With_Dialog(c.dialog, [&](WINDOW_HANDLE d) {
            EXPECT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, c.spin)));
            Click_Spin(d, c.spin, c.up);
            EXPECT_EQ(Text(d, c.edit), c.shown) << c.stat << " from " << c.start;
        });
        // Read after OK has closed the dialog. For tickets OK takes the text in the box as well,
        // so the shown 26.00 also has to read back as the same 2600 cents.
        EXPECT_EQ(Get_Team_Financial_Stat(0, c.stat), c.expected) << c.stat << " from " << c.start;
    }
}

TEST_F(Finance_Dialogs, OnlyTheUsersTeamOrTheCommissionerChangesMoney) {
    struct Case {
        int dialog, spin, edit, stat;
    };
    const Case cases[] = {
        {TICKETS_DIALOG_ID, TICKETS_PRICE_SPIN, TICKETS_PRICE_EDIT, 1},
        {EXPENSES_DIALOG_ID, EXPENSES_SCOUTING_SPIN, EXPENSES_VALUE, 59},
        {EXPENSES_DIALOG_ID, EXPENSES_MEDICAL_SPIN, EXPENSES_VALUE + 2, 62},
        {CONCESSIONS_DIALOG_ID, CONCESSIONS_PRICE_SPIN, CONCESSIONS_PRICE_EDIT, 27},
        {CONCESSIONS_DIALOG_ID, CONCESSIONS_PRICE_SPIN + 1, CONCESSIONS_PRICE_EDIT + 1, 20},
        {CONCESSIONS_DIALOG_ID, CONCESSIONS_PRICE_SPIN + 2, CONCESSIONS_PRICE_EDIT + 2, 34},
    };
    // Team 1 is viewed while the user still runs team 0, so only the commissioner mode set in the
    // loop can open the controls.
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 1);
    for (int commissioner : {0, 1}) {
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, commissioner);
        for (const Case& c : cases) {
            // Both rounds start from 1000, which a step up leaves behind: a concession price, for
            // one, goes to 1025. A figure still at 1000 therefore means the click was refused.
            Set_Team_Financial_Stat(1, c.stat, 1000);
            With_Dialog(c.dialog, [&](WINDOW_HANDLE d) {
                std::string before = Text(d, c.edit);
                EXPECT_EQ(Is_Window_Enabled(Get_Dlg_Item(d, c.spin)), commissioner == 1) << c.stat;
                // Typed text never sticks (the stored value's text comes back), except a
                // ticket price the user may change.
                bool typed_price = c.dialog == TICKETS_DIALOG_ID && commissioner == 1;
                Set_Dlg_Item_Text(d, c.edit, "123");
                EXPECT_EQ(Text(d, c.edit), typed_price ? "123" : before) << c.stat;
                Click_Spin(d, c.spin, true);
            });
            EXPECT_EQ(Get_Team_Financial_Stat(1, c.stat) != 1000, commissioner == 1) << c.stat;
        }
    }
    EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), 1);
}

// The user's ticket price can be typed in dollars: it is taken with OK or when the box is
// left, held to the spin's range; what is no price leaves the price as it was.
TEST_F(Finance_Dialogs, TicketPriceCanBeTyped) {
    struct Case {
        const char* typed;
        int expected;
    };
    // A price still at 2500 is the mark of refused text. One decimal is enough, so 45.5 is 4550
    // cents, and a dollar sign or spaces around the number do no harm. 1,000 dollars would be
    // 100,000 cents and is cut to the limit of 50,000. A plain 0 is a real price, while an empty
    // box, letters, a third decimal, a minus sign or a second point are refused.
    const Case cases[] = {{"45", 4500},       {"45.5", 4550},   {" $45.05 ", 4505}, {"1,000", 50000},
                          {"0", 0},           {"abc", 2500},    {"", 2500},         {"12.345", 2500},
                          {"-5", 2500},       {"4.5.0", 2500}};
    for (bool by_leaving : {false, true})
        for (const Case& c : cases) {
            Set_Team_Financial_Stat(0, FINANCE_TICKET_PRICE, 2500);
            With_Dialog(TICKETS_DIALOG_ID, [&](WINDOW_HANDLE d) {
                Set_Dlg_Item_Text(d, TICKETS_PRICE_EDIT, c.typed);
                if (by_leaving) {
                    // Setting the text moves no focus, so the notice of leaving the box is sent by
                    // hand, with the control's handle in the last parameter as the window system
                    // does.
                    Send_Message(d, WM_COMMAND, Make_WParam(TICKETS_PRICE_EDIT, EN_KILLFOCUS),
                                 (LPARAM)Get_Dlg_Item(d, TICKETS_PRICE_EDIT));
                    char shown[40];
                    // Leaving also rewrites the box in the usual form, so 45.5 turns into 45.50,
                    // 1,000 into 500.00 and abc back into 25.00.
                    Format_Price_Cents(c.expected, shown);
                    EXPECT_EQ(Text(d, TICKETS_PRICE_EDIT), shown) << c.typed;
                }
            });
            EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_TICKET_PRICE), c.expected) << "'" << c.typed << "'";
        }
}

// Escape closes Tickets without a price typed and not yet taken; a step of the arrows was
// stored when it was made and stays, as the other money dialogs' steps do.
TEST_F(Finance_Dialogs, EscapeInTicketsLeavesATypedPrice) {
    for (bool stepped : {false, true}) {
        Set_Team_Financial_Stat(0, FINANCE_TICKET_PRICE, 2500);
        // With_Dialog is not used here: it sends OK to a dialog that is still open after the
        // script, and OK would take the typed price.
        Script_Dialog(TICKETS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            if (stepped)
                Click_Spin(d, TICKETS_PRICE_SPIN, true);
            Process_Pending_Messages();  // the dialog is active
            Set_Focus(Get_Dlg_Item(d, TICKETS_PRICE_EDIT));
            Set_Dlg_Item_Text(d, TICKETS_PRICE_EDIT, "99");
            Press_Dialog_Key(d, VK_ESCAPE);
        });
        // Escape ends the dialog with 1, the same result as OK, so the stored price alone tells
        // the two apart.
        EXPECT_EQ(Do_Dialog(nullptr, TICKETS_DIALOG_ID, 0), 1);
        int step = Get_Money_Step(Get_Universe_Stat(UNIVERSE_STAT_INFLATION));
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_TICKET_PRICE),
                  stepped ? Step_Money_Value(2500, step, 1, 50000, 1) : 2500)
            << stepped;
    }
}

TEST_F(Finance_Dialogs, SelectorChangesTheViewedTeamAndViewMyTeamReturns) {
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(2, name);
    With_Dialog(EXPENSES_DIALOG_ID, [&](WINDOW_HANDLE d) {
        // Choosing an entry by message sends no notice to the dialog, so the next call announces
        // the change by hand. Entry 2 is team 2, as the selector runs in team order.
        Send_Dlg_Item_Message(d, TEAM_SELECTOR_ID, CB_SETCURSEL, 2, 0);
        Send_Message(d, WM_COMMAND, Make_WParam(TEAM_SELECTOR_ID, CBN_SELCHANGE), 0);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), 2);
        char caption[256];
        Get_Window_Text(d, caption, sizeof caption);
        EXPECT_EQ(std::string(caption), "Expenses (2019 " + std::string(name) + ")");
        EXPECT_FALSE(Is_Window_Enabled(Get_Dlg_Item(d, EXPENSES_SCOUTING_SPIN)));
        Send_Message(d, WM_COMMAND, Make_WParam(EXPENSES_VIEW_MY_TEAM, BN_CLICKED), 0);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), 0);
        EXPECT_EQ(Send_Dlg_Item_Message(d, TEAM_SELECTOR_ID, CB_GETCURSEL, 0, 0), 0);
        EXPECT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, EXPENSES_SCOUTING_SPIN)));
        Get_Team_Full_Name(0, name);
        Get_Window_Text(d, caption, sizeof caption);
        EXPECT_EQ(std::string(caption), "Expenses (2019 " + std::string(name) + ")");
    });
}

TEST_F(Finance_Dialogs, ExpensesRanksWithTiesAndNegativeCash) {
    int teams = Get_Number_Of_Teams();
    ASSERT_GE(teams, 4);
    // Scouting: team 0 alone at the top; medical: four teams tied at the top.
    for (int t = 0; t < teams; ++t) {
        Set_Team_Financial_Stat(t, 59, 100000 + t);
        Set_Team_Financial_Stat(t, 62, t < 4 ? 900000 : 100000);
        Set_Team_Financial_Stat(t, 68, 1000000);
    }
    Set_Team_Financial_Stat(0, 59, 5000000);
    Set_Team_Financial_Stat(0, 68, -12345678);
    With_Dialog(EXPENSES_DIALOG_ID, [&](WINDOW_HANDLE d) {
        // The ids run in pairs, an amount followed by its rank: offsets 0 and 1 for scouting, 2
        // and 3 for medical, 18 and 19 for cash. For medical, three ties at half a place each make
        // 1 + 1.5 = 2.5, shown as 3rd.
        EXPECT_EQ(Text(d, EXPENSES_VALUE + 1), "(1st)");
        // Three others tie with it, each counting half a place above it.
        EXPECT_EQ(Text(d, EXPENSES_VALUE + 3), "(3rd)");
        EXPECT_EQ(Text(d, EXPENSES_VALUE + 18), "-$12,345,678");
        char last[TEXT_BUFFER_SIZE];
        Format_Ordinal_Number(last, teams);
        EXPECT_EQ(Text(d, EXPENSES_VALUE + 19), "(" + std::string(last) + ")");
        char expected[40];
        // These amounts come from the league's data, so the expected text is made from the finance
        // functions' own results. The check is on which figure stands where and how it is written.
        Format_Signed_Dollars(Get_Team_Salary_Per_Game(0), expected);
        EXPECT_EQ(Text(d, EXPENSES_VALUE + 4), expected);
        Format_Signed_Dollars(Get_Default_Game_Expense(0), expected);
        EXPECT_EQ(Text(d, EXPENSES_VALUE + 6), expected);
    });
}

TEST_F(Finance_Dialogs, ConcessionsProfitsPerHomeGame) {
    // Profits: beverage 28/29/30, food 21/22/23, souvenirs 35/36/37.
    const int last_game[3] = {28, 21, 35}, this_year[3] = {29, 22, 36}, last_year[3] = {30, 23, 37};
    for (int c = 0; c < 3; ++c) {
        Set_Team_Financial_Stat(0, last_game[c], 1000 * (c + 1));
        Set_Team_Financial_Stat(0, this_year[c], 40000 * (c + 1));
        Set_Team_Financial_Stat(0, last_year[c], 90000 * (c + 1));
    }
    struct Case {
        int season, home_games, last_home_games;
        const char* this_row[4];
        const char* last_row[4];
    };
    // The first row divides by the home games: 40,000 / 4 and 90,000 / 9 both give $10,000, and
    // the fourth column is the sum of the other three. With no home game yet the total stands
    // undivided, $40,000. In season 0 there is no year before, so dashes replace last year's
    // figures even though amounts and 9 home games are stored.
    const Case cases[] = {
        {1, 4, 9, {"$10,000", "$20,000", "$30,000", "$60,000"}, {"$10,000", "$20,000", "$30,000", "$60,000"}},
        {1, 0, 9, {"$40,000", "$80,000", "$120,000", "$240,000"}, {"$10,000", "$20,000", "$30,000", "$60,000"}},
        {0, 4, 9, {"$10,000", "$20,000", "$30,000", "$60,000"}, {"$---,---", "$---,---", "$---,---", "$---,---"}},
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_SEASON_INDEX, c.season);
        Set_Team_Financial_Stat(0, FINANCE_SEASON_HOME_GAMES, c.home_games);
        Set_Team_Financial_Stat(0, LAST_SEASON_HOME_GAMES, c.last_home_games);
        With_Dialog(CONCESSIONS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            EXPECT_EQ(Text(d, CONCESSIONS_LAST_GAME + 3), "$6,000");
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(Text(d, CONCESSIONS_THIS_YEAR + k), c.this_row[k]) << c.home_games << " " << k;
                EXPECT_EQ(Text(d, CONCESSIONS_LAST_YEAR + k), c.last_row[k]) << c.season << " " << k;
            }
            int year = 2019 + c.season;
            EXPECT_EQ(Text(d, CONCESSIONS_THIS_YEAR_LABEL), std::to_string(year) + " Profit Per Game");
            EXPECT_EQ(Text(d, CONCESSIONS_LAST_YEAR_LABEL), std::to_string(year - 1) + " Profit Per Game");
        });
    }
}

TEST_F(Finance_Dialogs, TicketsLastGameAndSeasons) {
    int capacity = Get_Team_Stadium_Stat(0, STADIUM_CAPACITY);
    struct Case {
        int gate, attendance;
        const char* price;
        std::string shown;
    };
    // The gate is in dollars, unlike the ticket price, which is in cents. 1,000,000 / 30,000 shows
    // as $33.33, and an attendance of 0 gives $0.00 rather than a division by zero.
    const Case cases[] = {
        {1000000, 30000, "$33.33", "30,000"},
        {200, 3, "$66.67", "3"},  // 66.666..: rounded
        {5000, 0, "$0.00", "0"},
        {3000000, capacity, nullptr, ""},
    };
    for (const Case& c : cases) {
        Set_Team_Financial_Stat(0, 12, c.gate);
        Set_Team_Financial_Stat(0, 13, c.attendance);
        With_Dialog(TICKETS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            // A null price marks the sold-out case, where attendance equal to the capacity gets a
            // star after the number. The average is not checked there, because it depends on the
            // loaded stadium.
            if (c.price) {
                EXPECT_EQ(Text(d, TICKETS_AVERAGE_PRICE), c.price);
                EXPECT_EQ(Text(d, TICKETS_ATTENDANCE), c.shown);
            } else {
                char count[32];
                Format_Number_With_Commas(capacity, count);
                EXPECT_EQ(Text(d, TICKETS_ATTENDANCE), std::string(count) + "*");
            }
        });
    }
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    Set_Team_Financial_Stat(0, 14, 700000);
    Set_Team_Financial_Stat(0, 15, 210000);
    Set_Team_Financial_Stat(0, 16, 900000);
    Set_Team_Financial_Stat(0, 17, 400000);
    // Seven home games turn 700,000 into $100,000 a game and 210,000 into 30,000. The season
    // before has none: its revenue reads $0, while its attendance per game is the whole 400,000,
    // as if divided by one.
    Set_Team_Financial_Stat(0, FINANCE_SEASON_HOME_GAMES, 7);
    Set_Team_Financial_Stat(0, LAST_SEASON_HOME_GAMES, 0);
    With_Dialog(TICKETS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, TICKETS_LABEL), "2020 (Per Game)");
        EXPECT_EQ(Text(d, TICKETS_LABEL + 3), "2019 (Total)");
        EXPECT_EQ(Text(d, TICKETS_REVENUE_THIS), "$100,000");
        EXPECT_EQ(Text(d, TICKETS_REVENUE_LAST), "$0");
        EXPECT_EQ(Text(d, TICKETS_TOTAL_THIS), "210,000");
        EXPECT_EQ(Text(d, TICKETS_TOTAL_LAST), "400,000");
        EXPECT_EQ(Text(d, TICKETS_PER_GAME_THIS), "30,000");
        EXPECT_EQ(Text(d, TICKETS_PER_GAME_LAST), "400,000");
        char income[40];
        Format_Signed_Dollars(Get_Team_City_Stat(0, CITY_INCOME), income);
        EXPECT_EQ(Text(d, TICKETS_INCOME), income);
    });
}

// Gives team 0 a past to list: a title won at a loss, then a losing year with a tie and a profit.
// Between them the two seasons cover both signs of money and both forms of the record.
class Finance_History : public Finance_Dialogs {
protected:
    // Two finished seasons of team 0.
    void SetUp() override {
        Finance_Dialogs::SetUp();
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 2);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
        // Ranks are stored from 0, so 0 is shown as 1st and 10 as 11th. Outcomes are codes, where
        // 8 is the champion and 2 a third place in the division.
        const int attendance[2] = {512345, 498000}, profit[2] = {-1250000, 3000001}, rank[2] = {0, 10};
        const int outcome[2] = {8, 2}, wins[2] = {13, 7}, losses[2] = {3, 8}, ties[2] = {0, 1};
        for (int s = 0; s < 2; ++s) {
            // The value stored under YEARLY_CASH_FLOW is what the dialog lists as attendance.
            Set_Team_Yearly_Int(0, s, YEARLY_CASH_FLOW, attendance[s]);
            Set_Team_Yearly_Int(0, s, YEARLY_PROFIT, profit[s]);
            Set_Team_Yearly_Int(0, s, YEARLY_WEEKLY_RANK, rank[s]);
            Set_Team_Yearly_Int(0, s, YEARLY_OUTCOME, outcome[s]);
            Set_Team_Yearly_Char(0, s, YEARLY_WINS, wins[s]);
            Set_Team_Yearly_Char(0, s, YEARLY_LOSSES, losses[s]);
            Set_Team_Yearly_Char(0, s, YEARLY_TIES, ties[s]);
        }
        Get_Division_Name(Get_Team_Stat(0, TEAM_DIVISION), division_);
        // Four divisions make a conference, so division 5, for example, belongs to conference 5 /
        // 4 = 1.
        Get_League_Name(Get_Team_Stat(0, TEAM_DIVISION) / 4, conference_);
    }
    char division_[64] = "";
    char conference_[64] = "";
};

TEST_F(Finance_History, RowsAndAverages) {
    With_Dialog(HISTORY_DIALOG_ID, [&](WINDOW_HANDLE d) {
        ASSERT_EQ(Send_Dlg_Item_Message(d, HISTORY_LIST, LB_GETCOUNT, 0, 0), 2);
        char line[256];
        // LB_GETTEXT is given no buffer size, so the array has to be long enough for a whole row
        // and its end mark.
        Send_Dlg_Item_Message(d, HISTORY_LIST, LB_GETTEXT, 0, (LPARAM)line);
        // Columns are divided by tabs, with one after the last as well. Ties are left out of the
        // record when there are none, which gives 13-3 here and 7-8-1 in the next row.
        EXPECT_STREQ(line, "2019\t512,345\t-$1,250,000\t13-3\t1st\tSuper Bowl Champion\t");
        Send_Dlg_Item_Message(d, HISTORY_LIST, LB_GETTEXT, 1, (LPARAM)line);
        EXPECT_EQ(std::string(line), "2020\t498,000\t$3,000,001\t7-8-1\t11th\t3rd (" + std::string(division_) + ")\t");
        // (512,345 + 498,000) / 2; (1,750,001 + 1) / 2; (20 + 1) / 2, (11 + 0) / 2; (10 + 1) / 2 + 1.
        EXPECT_EQ(Text(d, HISTORY_ATTENDANCE), "Attendance: 505,172");
        EXPECT_EQ(Text(d, HISTORY_PROFIT), "Profit: $875,001");
        EXPECT_EQ(Text(d, HISTORY_RECORD), "Record: 10-5");
        EXPECT_EQ(Text(d, HISTORY_RANK), "Rank: 6th");
    });
    // A big loss over both seasons: the sum goes below the int range without harm.
    Set_Team_Yearly_Int(0, 0, YEARLY_PROFIT, -2147483647 - 1);
    // The sum is -4,294,967,296. Adding 1 for rounding and halving gives -2,147,483,647, cut
    // towards zero, but only if the sum is kept in more than 32 bits.
    Set_Team_Yearly_Int(0, 1, YEARLY_PROFIT, -2147483647 - 1);
    char attendance[64], profit[64], record[64], rank[64];
    Format_History_Averages(0, attendance, profit, record, rank);
    EXPECT_STREQ(profit, "Profit: -$2,147,483,647");
    // Season 0 has nothing finished behind it, although the yearly figures are still stored. The
    // averages say n/a, since there is no number of seasons to divide by.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    With_Dialog(HISTORY_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Send_Dlg_Item_Message(d, HISTORY_LIST, LB_GETCOUNT, 0, 0), 0);
        EXPECT_EQ(Text(d, HISTORY_ATTENDANCE), "Attendance: n/a");
        EXPECT_EQ(Text(d, HISTORY_PROFIT), "Profit: n/a");
        EXPECT_EQ(Text(d, HISTORY_RECORD), "Record: n/a");
        EXPECT_EQ(Text(d, HISTORY_RANK), "Rank: n/a");
    });
}

// The league's last season gets its line once its champion is known, and the averages
// take it in, though its season index never moves on. The 97 seasons between, with no
// game of team 0, are no seasons of its.
TEST_F(Finance_History, TheLastSeasonIsListedOnceItIsOver) {
    // Seasons count from 0 and the first is 2019, so the last one, 2118 in the row below, is index
    // 99.
    const int last = NUMBER_OF_SEASONS - 1;
    Set_Team_Yearly_Int(0, last, YEARLY_CASH_FLOW, 600000);
    Set_Team_Yearly_Int(0, last, YEARLY_PROFIT, 1000000);
    Set_Team_Yearly_Int(0, last, YEARLY_OUTCOME, 8);
    Set_Team_Yearly_Char(0, last, YEARLY_WINS, 12);
    Set_Team_Yearly_Char(0, last, YEARLY_LOSSES, 4);
    // With the index here the season is still being played, so its line is missing although its
    // figures are already stored.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, last);
    With_Dialog(HISTORY_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Send_Dlg_Item_Message(d, HISTORY_LIST, LB_GETCOUNT, 0, 0), 2);
    });
    Finish_Last_Season(1);
    With_Dialog(HISTORY_DIALOG_ID, [&](WINDOW_HANDLE d) {
        ASSERT_EQ(Send_Dlg_Item_Message(d, HISTORY_LIST, LB_GETCOUNT, 0, 0), 3);
        char line[256];
        Send_Dlg_Item_Message(d, HISTORY_LIST, LB_GETTEXT, 2, (LPARAM)line);
        EXPECT_STREQ(line, "2118\t600,000\t$1,000,000\t12-4\t1st\tSuper Bowl Champion\t");
        // (512,345 + 498,000 + 600,000) / 3.
        EXPECT_EQ(Text(d, HISTORY_ATTENDANCE), "Attendance: 536,781");
    });
}

TEST_F(Finance_History, FinishTextsAndBadIndices) {
    const std::string d = division_, c = conference_;
    // Codes 0 to 3 and 5 name a place in the division, and 4, 6 and 7 carry the conference's name.
    // The wild card sits between second and first, so the places do not run on without a break.
    const std::string expected[9] = {"5th (" + d + ")", "4th (" + d + ")", "3rd (" + d + ")",
                                     "2nd (" + d + ")", c + " Wild Card",   "1st (" + d + ")",
                                     c + " Divisional Winner", c + " Champion", "Super Bowl Champion"};
    for (int code = 0; code < 9; ++code) {
        char text[64] = "";
        Format_Team_Finish(0, code, text);
        EXPECT_EQ(text, expected[code]) << code;
    }
    // A code outside 0 to 8 writes nothing, so a caller has to fill the text beforehand if it
    // means to show it.
    for (int code : {-1, 9, 1000}) {
        char text[64] = "kept";
        Format_Team_Finish(0, code, text);
        EXPECT_STREQ(text, "kept");
    }
    Logged_Lines log;
    // Division 9 leads to conference 9 / 4 = 2, and neither number is valid. Code 4 asks for the
    // conference's name and code 0 for the division's, so between them the two calls draw both
    // errors.
    Set_Team_Stat(0, TEAM_DIVISION, 9);
    char text[64] = "";
    Format_Team_Finish(0, 4, text);
    Format_Team_Finish(0, 0, text);
    auto errors = log.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Invalid Get_League_Name(2) call."), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Invalid Get_Division_Name(9) call."), errors.end());
}

TEST_F(Finance_Dialogs, OpeningSoundsAndHelpPages) {
    struct Case {
        int dialog;
        const char* sound;
        const char* page;
    };
    const Case cases[] = {
        {EXPENSES_DIALOG_ID, "", "Help/expenses.htm"},
        {CONCESSIONS_DIALOG_ID, "pour.wav", "Help/concessions.htm"},
        {TICKETS_DIALOG_ID, "cash.wav", "Help/tickets.htm"},
        {HISTORY_DIALOG_ID, "", "Help/history.htm"},
    };
    Set_User_Preference(PREFERENCE_SOUND, 1);
    for (const Case& c : cases) {
        // Wipes the last sound asked for. Otherwise a dialog that opens silently would be held to
        // the sound of the one before it, as History after Tickets.
        Play_Sound("");
        Clear_Recorded_Shell_Opens();
        With_Dialog(c.dialog, [&](WINDOW_HANDLE d) {
            EXPECT_STREQ(Get_Last_Sound_Asked(), c.sound) << c.dialog;
            Send_Message(d, WM_COMMAND, Make_WParam(FINANCE_HELP_ID, BN_CLICKED), 0);
        });
        const auto& opened = Get_Recorded_Shell_Opens();
        ASSERT_EQ(opened.size(), 1u) << c.dialog;
        EXPECT_NE(opened[0].find(c.page), std::string::npos) << opened[0];
    }
}
}  // namespace
