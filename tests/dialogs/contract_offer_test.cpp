// The contract negotiation on the built-in league: the years' range and the contract words,
// the bonus buttons, ACCEPT against cash and cap, the texts of the cap and cash, the paying
// team, the prospect out of reach, the renewals that now negotiate, and the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/contract_offer.h"
#include "dialogs/player_card.h"
#include "dialogs/trade_support.h"
#include "draw/app_fonts.h"
#include "draw/image_cache.h"
#include "frontoffice/free_agents.h"
#include "frontoffice/team_finance_model.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "platform/images.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "players/draft_class.h"
#include "players/salaries.h"
#include "players/yearly_step.h"
#include "season/season_driver.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_SEED_LEAGUE);
// Kept outside the fixture because the window procedure is a plain function with no access to its
// members. SetUp empties it, since it outlives the single test.
std::vector<WPARAM> main_commands;

// Notes the wparam of each WM_COMMAND sent to the main window, then lets the default handling go
// on.
LRESULT Test_Main_Procedure(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMAND)
        main_commands.push_back(wparam);
    return Def_Window_Proc(window, message, wparam, lparam);
}

// Loads the built-in league, makes team 0 the user's human-controlled club and puts up a main
// window that records commands. Tests then work in one of two ways: Open runs a script inside the
// real dialog and returns its answer, while Offer_State computes the buttons without a dialog.
// Both change the loaded league, so tests with several cases reload it or restore the values they
// touched.
class Contract_Offer : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        game_dir_.reset(new Scoped_Game_Dir({"skins/ice"}));
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        // A fixed seed makes the random draws the same in each run.
        Seed_Random_Number(5);
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Register_Window_Class({"OfferTestMain", 0, Test_Main_Procedure, 0, nullptr});
        main = Create_Window("OfferTestMain", "main", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 676, nullptr, 0, nullptr);
        // Set after Scoped_Main_Window is created, so that the recording window is the one the
        // dialogs treat as the main window.
        Set_Main_Window(main);
        Load_App_Fonts();
        Create_Dialog_Brushes();
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        // Both modes start off; tests switch on the one whose rules they check.
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        Set_User_Preference(PREFERENCE_OWNER_MODE, 0);
        Clear_Headless_Messages();
        main_commands.clear();
    }
    void TearDown() override {
        Delete_Dialog_Brushes();
        Free_App_Fonts(1);
        // The main window is unset before it is destroyed, so no dead handle stays registered.
        Set_Main_Window(nullptr);
        Destroy_Window(main);
        window.reset();
        game_dir_.reset();
        Window_Test::TearDown();
    }
    // The champion of 2019 crowned: the season is over, the year still 2019.
    void End_Season() {
        // Moves the week past the calendar's first value and enters team 1 as champion. The year
        // is not advanced, which is the state that shifts the contract years by one in the cases
        // below.
        Set_User_Preference(PREFERENCE_WEEK_INDEX, Get_Season_Calendar_Value(0) + 3);
        Set_Playoff_Team(CHAMPION_SLOT, 1);
        Set_Playoff_Team(28, 1);
        ASSERT_TRUE(Season_Is_Over());
    }
    // Opens the offer for (team, slot) and runs the script in it; the dialog's answer.
    int Open(TNUM team, INDEX slot, const std::function<void(WINDOW_HANDLE)>& script) {
        // The script is registered first because Open_Contract_Offer doesn't return until the
        // dialog is done.
        Script_Dialog(CONTRACT_OFFER_DIALOG_ID, [&script](WINDOW_HANDLE d) {
            script(d);
            // A script that accepted or declined has already ended the dialog. One still visible
            // gets Escape, which counts as declining.
            if (Is_Window(d) && Is_Window_Visible(d))
                Press_Dialog_Key(d, VK_ESCAPE);
        });
        return Open_Contract_Offer(nullptr, team, slot);
    }
    static void Click(WINDOW_HANDLE d, int id) { Send_Message(d, WM_COMMAND, Make_WParam(id, BN_CLICKED), 0); }
    static bool Enabled(WINDOW_HANDLE d, int id) { return Is_Window_Enabled(Get_Dlg_Item(d, id)); }
    static bool Visible(WINDOW_HANDLE d, int id) { return Is_Window_Visible(Get_Dlg_Item(d, id)); }
    std::unique_ptr<Scoped_Main_Window> window;
    WINDOW_HANDLE main = nullptr;
    std::unique_ptr<Scoped_Game_Dir> game_dir_;  // the working folder: what the test needs of the game folder
};

// Begin_Contract_Offer must come first, because it sets up the offer that the years are then
// written into. The update with a null window brings the years into range, writes them back to the
// player and fills the state without touching controls.
CONTRACT_OFFER_STATE Offer_State(TNUM team, INDEX slot, int years) {
    Begin_Contract_Offer(team, slot);
    Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT, years);
    CONTRACT_OFFER_STATE state{};
    Update_Contract_Offer_Buttons(nullptr, &state);
    return state;
}
}  // namespace

TEST_F(Contract_Offer, YearsStayInRangeAndTheContractIsWorded) {
    // The years stay between 1 and 7 during the season, so 9 becomes 7 and 0 becomes 1. Once the
    // season is over, the finished year still counts and the lowest number is 2. The last year is
    // 2019 + years - 1: 7 years run through 2025. After the season the wording leaves out the
    // finished year, so 3 years read "Two Year", and an own player gets an "Extension" where a
    // free agent gets a "Contract".
    struct Case {
        bool over;
        TNUM team;
        int stored, years;
        bool fewer, more;
        const char* phrase;
        const char* through;
    } cases[] = {
        {false, 0, 9, 7, true, false, "Seven Year Contract", "(Through 2025)"},
        {false, FREE_AGENT_TEAM, 3, 3, true, true, "\nThree Year Contract\n", "(Through 2021)"},
        {false, FREE_AGENT_TEAM, 0, 1, false, true, "\nOne Year Contract\n", "(Through 2019)"},
        {true, 0, 1, 2, false, true, "\nOne Year Extension\n", "(Through 2020)"},
        {true, FREE_AGENT_TEAM, 1, 2, false, true, "\nOne Year Contract\n", "(Through 2020)"},
        {true, 0, 3, 3, true, true, "\nTwo Year Extension\n", "(Through 2021)"},
    };
    for (const Case& c : cases) {
        // The update writes the years into the player, so each case starts from a freshly loaded
        // league.
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        if (c.over)
            End_Season();
        CONTRACT_OFFER_STATE s = Offer_State(c.team, 0, c.stored);
        EXPECT_EQ(s.years, c.years) << c.stored;
        // The corrected number must reach the player as well as the state, in both the years left
        // and the contract length.
        EXPECT_EQ(Get_Player_Vital_Stat(c.team, 0, VITAL_CONTRACT_YEARS_LEFT), c.years);
        EXPECT_EQ(Get_Player_Vital_Stat(c.team, 0, VITAL_CONTRACT_LENGTH), c.years);
        EXPECT_EQ(s.fewer, c.fewer) << c.stored;
        EXPECT_EQ(s.more, c.more) << c.stored;
        char text[1024];
        Format_Offer_Contract_Text(c.team, 0, text, sizeof text);
        EXPECT_NE(std::string(text).find(c.phrase), std::string::npos) << text;
        EXPECT_NE(std::string(text).find(c.through), std::string::npos) << text;
    }
}

TEST_F(Contract_Offer, TheBonusStartsAtTheMinimumAndMovesOnlyInOwnerMode) {
    CONTRACT_OFFER_STATE s = Offer_State(FREE_AGENT_TEAM, 0, 2);
    // The minimum is the starting bonus in either mode; without Owner Mode the bonus is merely not
    // shown.
    EXPECT_EQ(s.bonus, s.minimum_bonus);
    EXPECT_FALSE(s.bonus_shown);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    // Enough cash that the bigger-bonus button isn't held back by the money.
    Set_Team_Financial_Stat(0, FINANCE_CASH, 50000000);
    int opened = Open(FREE_AGENT_TEAM, 0, [](WINDOW_HANDLE d) {
        // Called with the dialog, the update refreshes its buttons and also hands back the figures
        // they were based on.
        CONTRACT_OFFER_STATE before{};
        Update_Contract_Offer_Buttons(d, &before);
        EXPECT_TRUE(Visible(d, OFFER_SMALLER_BONUS_ID));
        EXPECT_FALSE(Enabled(d, OFFER_SMALLER_BONUS_ID)) << "at the minimum";
        ASSERT_TRUE(Enabled(d, OFFER_BIGGER_BONUS_ID));
        Click(d, OFFER_BIGGER_BONUS_ID);
        CONTRACT_OFFER_STATE after{};
        Update_Contract_Offer_Buttons(d, &after);
        // The bonus is kept in thousands, so one click adds $100,000.
        EXPECT_EQ(after.bonus, before.bonus + 100);
        EXPECT_LT(after.salary, before.salary) << "the bigger bonus buys a smaller salary";
        EXPECT_TRUE(Enabled(d, OFFER_SMALLER_BONUS_ID));
        Click(d, OFFER_SMALLER_BONUS_ID);
        Update_Contract_Offer_Buttons(d, &after);
        EXPECT_EQ(after.bonus, before.bonus);
    });
    EXPECT_EQ(opened, CONTRACT_DECLINED);
    // The bigger bonus stops 100 short of the cash.
    Begin_Contract_Offer(FREE_AGENT_TEAM, 0);
    CONTRACT_OFFER_STATE at{};
    Update_Contract_Offer_Buttons(nullptr, &at);
    for (int margin : {100, 101}) {
        // Cash is in dollars and the bonus in thousands, hence the factor 1000. With a bonus of
        // 500, cash of $600,000 leaves the button disabled and $601,000 enables it, so the
        // comparison is strict.
        Set_Team_Financial_Stat(0, FINANCE_CASH, (at.bonus + margin) * 1000);
        CONTRACT_OFFER_STATE s2{};
        Update_Contract_Offer_Buttons(nullptr, &s2);
        EXPECT_EQ(s2.bigger, margin == 101) << margin;
    }
}

TEST_F(Contract_Offer, AcceptNeedsTheBonusInCashOrCommissionerMode) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);  // the club's own cash counts
    CONTRACT_OFFER_STATE s = Offer_State(FREE_AGENT_TEAM, 0, 2);
    // With a bonus of 0 the case one thousand short would mean negative cash and test something
    // else.
    ASSERT_GT(s.bonus, 0);
    struct Case {
        // Cash equal to the bonus is enough. One thousand less disables ACCEPT, and Commissioner
        // Mode enables it again with the same cash.
        int cash_thousands_less;
        int commissioner;
        bool accept;
    } cases[] = {{0, 0, true}, {1, 0, false}, {1, 1, true}};
    for (const Case& c : cases) {
        Set_Team_Financial_Stat(0, FINANCE_CASH, (s.bonus - c.cash_thousands_less) * 1000);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, c.commissioner);
        CONTRACT_OFFER_STATE now{};
        Update_Contract_Offer_Buttons(nullptr, &now);
        EXPECT_EQ(now.accept, c.accept) << c.cash_thousands_less << " " << c.commissioner;
    }
}

TEST_F(Contract_Offer, AcceptPaysWithinTheCapAndOverItAsksOrRefuses) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Team_Financial_Stat(0, FINANCE_CASH, 90000000);
    // Within the cap.
    int bonus = 0;
    int result = Open(FREE_AGENT_TEAM, 0, [&bonus](WINDOW_HANDLE d) {
        // Read inside the dialog, because opening the offer sets the bonus that will be paid.
        bonus = Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_SIGNING_BONUS);
        Send_Message(d, WM_COMMAND, Make_WParam(OFFER_ACCEPT_ID, BN_CLICKED), 0);
    });
    EXPECT_EQ(result, CONTRACT_ACCEPTED);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), 90000000 - bonus * 1000);
    // Over the cap: refused, nothing paid, the dialog stays; Commissioner Mode asks.
    // Over the cap by about 5,600 thousand: a teammate's salary raised (the demand follows the
    // cap itself, so the cap stays).
    Set_Team_Financial_Stat(0, FINANCE_CASH, 90000000);
    // Sets up the offer again with the player's present years, so that the room is measured with
    // his current demand.
    Offer_State(FREE_AGENT_TEAM, 0, Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT));
    long long room = Get_Cap_Room_After_Signing(0, FREE_AGENT_TEAM, 0);
    // Room is in thousands. If 12,000 were left, the teammate's salary would rise by 17,600 and
    // the room would become -5,600. The assertion after this shows that the whole raise counts
    // against the cap.
    Set_Player_Vital_Stat(0, 1, VITAL_SALARY, Get_Player_Vital_Stat(0, 1, VITAL_SALARY) + static_cast<int>(room + 5600));
    ASSERT_EQ(Get_Cap_Room_After_Signing(0, FREE_AGENT_TEAM, 0), -5600);
    Set_Team_Financial_Stat(0, FINANCE_CASH, 90000000);
    // Without Commissioner Mode the box only informs, so no answer is queued. With it the box is a
    // question, and the queued answer decides whether the contract is signed and paid.
    struct Case {
        int commissioner;
        std::vector<int> answers;
        int result;
        bool paid;
    } cases[] = {{0, {}, CONTRACT_DECLINED, false}, {1, {IDNO}, CONTRACT_DECLINED, false},
                 {1, {IDYES}, CONTRACT_ACCEPTED, true}};
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, c.commissioner);
        Clear_Headless_Messages();
        for (int answer : c.answers)
            Queue_Message_Box_Answer(answer);
        long long seen = 0;
        int r = Open(FREE_AGENT_TEAM, 0, [&seen](WINDOW_HANDLE d) {
            // Taken while the offer is open, since the message must name the excess of this very
            // offer.
            seen = Get_Cap_Room_After_Signing(0, FREE_AGENT_TEAM, 0);
            Click(d, OFFER_ACCEPT_ID);
        });
        ASSERT_LT(seen, -5000);
        EXPECT_EQ(r, c.result) << c.commissioner;
        long long cash = Get_Team_Financial_Stat(0, FINANCE_CASH);
        // Any change in cash means the bonus was paid; a refusal must leave the sum untouched.
        EXPECT_EQ(cash != 90000000, c.paid) << c.commissioner;
        Set_Team_Financial_Stat(0, FINANCE_CASH, 90000000);
        ASSERT_EQ(Get_Headless_Messages().size(), 1u);
        const Headless_Message& box = Get_Headless_Messages()[0];
        if (c.commissioner) {
            EXPECT_EQ(box.caption, "Commissioner Mode");
            // The room is negative, so its sign is turned for the text. It is in thousands, and
            // the fixed ",000" makes dollars of it: 5600 reads $5,600,000.
            EXPECT_EQ(box.text, "That contract would violate the salary cap by $" + With_Commas(-seen) +
                                    ",000. Would you like to over-ride the salary cap to sign this player?");
        } else {
            EXPECT_EQ(box.caption, "Salary Cap");
            EXPECT_EQ(box.text, "That contract would violate the salary cap by $" + With_Commas(-seen) + ",000");
        }
    }
    // DECLINE gives 0.
    EXPECT_EQ(Open(FREE_AGENT_TEAM, 0, [this](WINDOW_HANDLE d) { Click(d, OFFER_DECLINE_ID); }), CONTRACT_DECLINED);
}

// The room a free agent's offer shows is the room once he has signed: the payroll counts
// the 51 largest charges, so on a full roster he takes the place of the smallest counted
// one; on a short roster his whole charge counts.
TEST_F(Contract_Offer, CapRoomAfterSigningIsTheRoomOnceSigned) {
    long long cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    ASSERT_GT(cap, 0);
    // 0 leaves the roster at its full size; 45 trims it below the 51 counted places.
    for (int roster : {0, 45}) {
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        if (roster > 0)
            while (Get_Number_Of_Players(0) > roster)
                Add_Player_To_Team(FREE_AGENT_TEAM, 0, Get_Number_Of_Players(0) - 1);
        // The full case needs more than 51 players, or nobody would be pushed out of the count.
        // For the short case the product is 0, and a single player would do.
        ASSERT_GT(Get_Number_Of_Players(0), 51 * (roster == 0));
        // Finds the free agent with the largest cap charge. A cheap one could fall outside the 51
        // counted charges and leave the payroll as it was, which would prove little.
        INDEX best = 0;
        for (INDEX s = 0; s < Get_Number_Of_Players(FREE_AGENT_TEAM); ++s)
            if (Get_Player_Vital_Stat(FREE_AGENT_TEAM, s, VITAL_CAP_IMPACT) >
                Get_Player_Vital_Stat(FREE_AGENT_TEAM, best, VITAL_CAP_IMPACT))
                best = s;
        // Must be asked before the signing, while he is still a free agent; afterwards his slot
        // number no longer means him.
        long long shown = Get_Cap_Room_After_Signing(0, FREE_AGENT_TEAM, best);
        ASSERT_NE(Add_Player_To_Team(0, FREE_AGENT_TEAM, best), 255);
        // The cap is in dollars and the payroll in thousands, so the cap is divided before the two
        // are compared.
        EXPECT_EQ(shown, cap / 1000 - Get_Team_Financial_Stat(0, FINANCE_PAYROLL)) << roster;
    }
}

TEST_F(Contract_Offer, CapAndCashTexts) {
    int payroll = Get_Team_Financial_Stat(0, FINANCE_PAYROLL);
    long long cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    ASSERT_GT(cap, 0);
    // He is already on the payroll, so adding his charge again would show too little room.
    EXPECT_EQ(Get_Cap_Room_After_Signing(0, 0, 0), cap / 1000 - payroll) << "an own player counts once";
    char text[512];
    // The room comes in thousands and the note puts the amount on a line of its own. A room of
    // exactly 0 falls on the "Exceeding" side and reads $0,000. The last case is beyond 32 bits,
    // so the amount has to stay a long long throughout.
    struct Case {
        long long room;
        bool note;
        const char* expected;
    } cases[] = {
        {1234, true, "Room Under Salary Cap:\n$1,234,000\n(After signing this player)"},
        {1234, false, "Room Under Salary Cap: $1,234,000"},
        {-5600, false, "Exceeding Salary Cap by: $5,600,000"},
        {0, true, "Exceeding Salary Cap by:\n$0,000\n(After signing this player)"},
        {-3000000000LL, false, "Exceeding Salary Cap by: $3,000,000,000,000"},
    };
    for (const Case& c : cases) {
        Format_Cap_Text(text, sizeof text, c.room, c.note);
        EXPECT_STREQ(text, c.expected);
    }
    // A cap of 0 stands for a league without one. The text then turns to payroll and budget, and
    // the room passed in, 999, doesn't appear in it.
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
    // The payroll is in thousands; it is widened before multiplying so that the product can't
    // overflow an int.
    long long dollars = static_cast<long long>(payroll) * 1000;
    long long budget = Get_Team_Payroll_Budget(0);
    Format_Cap_Text(text, sizeof text, 999, true);
    EXPECT_EQ(std::string(text), "Payroll: $" + With_Commas(dollars) + "\nPayroll Budget: $" + With_Commas(budget) + "\n");
    Format_Cap_Text(text, sizeof text, 999, false);
    // A budget equal to the payroll counts as exceeded by $0, like a room of 0 under the cap.
    EXPECT_EQ(std::string(text), budget > dollars ? "Room Under Salary Budget: $" + With_Commas(budget - dollars)
                                                  : "Exceeding Salary Budget by: $" + With_Commas(dollars - budget));
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    struct Cash {
        int cash;
        // A balance of 0 is already worded as debt, and a negative one is shown without its sign.
        const char* expected;
    } cash_cases[] = {{1000, "Team Cash: $1,000"}, {0, "Team Debt: $0"}, {-2500000, "Team Debt: $2,500,000"}};
    for (const Cash& c : cash_cases) {
        Set_Team_Financial_Stat(0, FINANCE_CASH, c.cash);
        Format_Cash_Text(text, sizeof text);
        EXPECT_STREQ(text, c.expected);
    }
}

TEST_F(Contract_Offer, ALeagueTeamsPlayerMakesHisTeamThePayer) {
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    CONTRACT_OFFER_STATE s = Offer_State(3, 0, 2);
    EXPECT_EQ(s.paying_team, 3);
    // Working out the offer changes the user's team itself, so later offers are charged to team 3.
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), 3);
    // A free agent has no club that could pay, so the team chosen before stays in place.
    Offer_State(FREE_AGENT_TEAM, 0, 2);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), 3) << "it stays so";
}

TEST_F(Contract_Offer, AProspectOutOfReachOffersTheTradingBlock) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 0);
    Set_User_Preference(PREFERENCE_DRAFT_PICK, 0);
    // The prospect asking most.
    TNUM team = NO_TEAM;
    INDEX slot = NO_PLAYER;
    // Starts below any real demand, so a prospect asking 0 would still be taken. Among equal
    // demands the first one found stays.
    int most = -1;
    for (int n = 0; n < Get_Draft_Pool_Size(); ++n) {
        TNUM t;
        INDEX s;
        Get_Draft_Pool_Player(n, &t, &s);
        int bonus = Get_Player_Bonus_Demand(t, s, 0);
        if (bonus > most) {
            most = bonus;
            team = t;
            slot = s;
        }
    }
    ASSERT_GT(most, 1000);
    long long minimum = static_cast<long long>(most) * 1000;
    // Cash as a share of his minimum bonus in that round (x 1000), plus dollars.
    struct Case {
        int round;
        int percent;
        int plus;
        const char* caption;
        const char* sentence;
    } cases[] = {
        {3, 80, 1000, "Can't Sign This Player", "trade away a later draft pick"},
        {3, 80, 0, "Can't Sign This Player", "sign your NEXT draft pick"},
        {4, 80, 1000, "Can't Sign This Player", "sign your NEXT draft pick"},
        {0, 0, -1000, "Can't Sign Any Players", "any available college players"},
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_DRAFT_ROUND, c.round);
        // Asked again in each case, after the round has been set, so that the share refers to his
        // demand in that round.
        long long asked = static_cast<long long>(Get_Player_Bonus_Demand(team, slot, 0)) * 1000;
        // A multiple of 5 makes 80 percent a whole number of dollars, so the case at the exact
        // limit isn't shifted by integer division.
        ASSERT_EQ(asked % 5, 0);
        long long cash = asked * c.percent / 100 + c.plus;
        Set_Team_Financial_Stat(0, FINANCE_CASH, static_cast<int>(cash));
        char text[2048];
        const char* caption = "";
        Format_Cannot_Sign_Question(team, slot, text, sizeof text, &caption);
        EXPECT_STREQ(caption, c.caption) << cash;
        EXPECT_NE(std::string(text).find(c.sentence), std::string::npos) << cash << " " << c.round << ": " << text;
        // The sentence with the number of affordable players is expected only when there is money;
        // the last case has a debt.
        if (cash > 0) {
            int affordable = Count_Affordable_Draft_Players();
            EXPECT_GT(affordable, 0);
            EXPECT_NE(std::string(text).find("There are " + std::to_string(affordable) + " college players"),
                      std::string::npos);
        }
    }
    // No: the dialog stays with ACCEPT disabled. Yes: the Trading Block, once closed.
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 0);
    // Half the demand is clearly too little, so the question is sure to come. Its answer must be
    // queued before the offer is opened.
    Set_Team_Financial_Stat(0, FINANCE_CASH, static_cast<int>(minimum / 2));
    Queue_Message_Box_Answer(IDNO);
    EXPECT_EQ(Open(team, slot, [](WINDOW_HANDLE d) { EXPECT_FALSE(Enabled(d, OFFER_ACCEPT_ID)); }), CONTRACT_DECLINED);
    Queue_Message_Box_Answer(IDYES);
    EXPECT_EQ(Open_Contract_Offer(nullptr, team, slot), CONTRACT_TO_TRADING_BLOCK);
    const TRADE_OFFER* offer = Get_Current_Trade_Offer();
    EXPECT_EQ(offer->team_a, 0);
    // Trade items number the players first and the picks after them. With 53 players, items 0 to
    // 52 are players and 53 is the first pick.
    EXPECT_EQ(offer->items[TRADE_SIDE_A][0], Get_Number_Of_Players(0)) << "the first owned pick";
    // The answer alone sends no command to the main window. It arrives after
    // Open_Trading_Block_Later, once the pending messages have been handled.
    EXPECT_TRUE(main_commands.empty());
    Open_Trading_Block_Later();
    Process_Pending_Messages();
    ASSERT_EQ(main_commands.size(), 1u);
    EXPECT_EQ(main_commands[0], 40089u);
}

TEST_F(Contract_Offer, RenewalsNegotiate) {
    struct Case {
        int button;
        bool kept;
    } cases[] = {{OFFER_ACCEPT_ID, true}, {OFFER_DECLINE_ID, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        // A very high cap, still within an int, keeps ACCEPT from being stopped by the salary cap.
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 2000000000);
        // If he leaves, another player moves into slot 0, so the id tells whether the same man is
        // still there.
        int id = Get_Player_ID(0, 0);
        int offered = 0;
        Script_Dialog(CONTRACT_OFFER_DIALOG_ID, [&](WINDOW_HANDLE d) {
            Click(d, OFFER_MORE_YEARS_ID);
            // Read inside the dialog after the click, to compare the number of years offered with
            // what the player holds once the renewal is through.
            offered = Get_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT);
            Click(d, c.button);
        });
        // This call opens the negotiation, so the script above must already be registered.
        int agreed = Check_Renew_Contract(0, 0, 1);
        EXPECT_EQ(agreed != 0, c.kept);
        EXPECT_EQ(Get_Player_ID(0, 0) == id, c.kept);
        if (c.kept) {
            EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT), offered);
            EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CONTRACT_LENGTH), offered);
        }
    }
}

// "&Scouting" shows the player's card; whoever the card walked on to, the offer names this
// player again afterwards.
TEST_F(Contract_Offer, ScoutingShowsTheCardAndTheOfferKeepsItsPlayer) {
    int card_team = -1, card_slot = -1;
    Open(FREE_AGENT_TEAM, 2, [&](WINDOW_HANDLE d) {
        // Registered from inside the offer's script because the card opens nested, during the
        // click on Scouting below.
        Script_Dialog(PLAYER_CARD_DIALOG_ID, [&](WINDOW_HANDLE card) {
            card_team = Get_User_Preference(PREFERENCE_CARD_TEAM);
            card_slot = Get_User_Preference(PREFERENCE_CARD_SLOT);
            Set_User_Preference(PREFERENCE_CARD_TEAM, 5);  // as the card's Next would
            Set_User_Preference(PREFERENCE_CARD_SLOT, 7);
            End_Dialog(card, 1);
        });
        Click(d, OFFER_SCOUTING_ID);
        // The card was left pointing at team 5, slot 7. The offer must put its own player back as
        // soon as the card closes, while it is still open itself.
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_TEAM), FREE_AGENT_TEAM);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_SLOT), 2);
    });
    EXPECT_EQ(card_team, FREE_AGENT_TEAM);
    EXPECT_EQ(card_slot, 2);
}

TEST_F(Contract_Offer, WithoutAWindowNothingOpens) {
    Set_Main_Window(nullptr);
    // No script is registered here: the call has to return by itself, with the same answer as a
    // declined offer.
    EXPECT_EQ(Open_Contract_Offer(nullptr, FREE_AGENT_TEAM, 0), CONTRACT_DECLINED);
    Set_Main_Window(main);
}

TEST_F(Contract_Offer, ThePaperAndEachTextInItsColourOverItsControlAndTheOwnerWaits) {
    struct Place {
        int control;
        COLORREF colour;
    } places[] = {{OFFER_CAP_ID, RGB(0, 96, 0)},
                  {OFFER_SIDE_ID, RGB(150, 0, 0)},
                  {OFFER_RATINGS_ID, RGB(0, 0, 0)},
                  {OFFER_CONTRACT_ID, RGB(0, 0, 128)},
                  {OFFER_NAME_ID, RGB(0, 0, 0)}};
    Show_Window(main, SW_SHOW);
    // The script is registered directly rather than through Open, because Open passes no owner and
    // this test needs the main window as one.
    Script_Dialog(CONTRACT_OFFER_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_FALSE(Is_Window_Enabled(main)) << "the owner waits";
        // Lets the waiting paint messages run, so the capture holds the finished picture.
        Process_Pending_Messages();
        BITMAP_HANDLE shot = Capture_Window(d);
        ASSERT_TRUE(shot);
        BITMAP_PIXELS p{};
        ASSERT_TRUE(Get_Bitmap_Pixels(shot, &p));
        for (const Place& place : places) {
            RECT rect{};
            Get_Window_Rect(Get_Dlg_Item(d, place.control), &rect);
            // The control's rectangle is in screen coordinates; the capture is read in the
            // dialog's client coordinates, so the corner is converted first.
            POINT corner{rect.left, rect.top};
            Screen_To_Client(d, &corner);
            int near = 0;
            // Both loops also stop at the edge of the bitmap, so a control that reaches past it
            // causes no read outside the pixels.
            for (int y = corner.y; y < corner.y + (rect.bottom - rect.top) && y < p.height; ++y)
                for (int x = corner.x; x < corner.x + (rect.right - rect.left) && x < p.width; ++x) {
                    // Rows are stride bytes apart, which may be more than the width needs. Within
                    // a pixel the order is blue, green, red.
                    const uint8_t* px = p.bits + static_cast<size_t>(y) * p.stride + static_cast<size_t>(x) * p.bytes_per_pixel;
                    int dr = px[2] - Get_Red_Value(place.colour), dg = px[1] - Get_Green_Value(place.colour),
                        db = px[0] - Get_Blue_Value(place.colour);
                    // Counts pixels whose squared colour distance is below 900, which is less than
                    // 30 away. Against RGB(0, 96, 0), the colour (10, 100, 10) gives 100 + 16 +
                    // 100 = 216 and counts.
                    near += dr * dr + dg * dg + db * db < 30 * 30;
                }
            // Smoothed letters have few pixels in the pure colour, so a small number of close ones
            // is enough to show that the text is there.
            EXPECT_GT(near, 20) << place.control;
        }
        // The paper fills the top of both halves, the desk their foot.
        for (int panel : {OFFER_LEFT_PANEL_ID, OFFER_RIGHT_PANEL_ID}) {
            RECT rect{};
            Get_Window_Rect(Get_Dlg_Item(d, panel), &rect);
            POINT corner{rect.left, rect.top};
            Screen_To_Client(d, &corner);
            // Takes a point as fractions of the panel's size and averages its three channels,
            // giving 0 for black and 255 for white.
            auto brightness = [&](double fx, double fy) {
                int x = corner.x + static_cast<int>(fx * (rect.right - rect.left));
                int y = corner.y + static_cast<int>(fy * (rect.bottom - rect.top));
                const uint8_t* px = p.bits + static_cast<size_t>(y) * p.stride + static_cast<size_t>(x) * p.bytes_per_pixel;
                return (px[0] + px[1] + px[2]) / 3;
            };
            // Both samples lie near the left edge, at 2 percent of the width. At 60 percent of the
            // height the light paper must show, and at 95 percent the darker desk.
            EXPECT_GT(brightness(0.02, 0.6), 200) << panel;
            EXPECT_LT(brightness(0.02, 0.95), 150) << panel;
        }
        // Released only after the last read through p.bits.
        Delete_Bitmap(shot);
        End_Dialog(d, CONTRACT_DECLINED);
    });
    EXPECT_EQ(Open_Contract_Offer(main, FREE_AGENT_TEAM, 0), CONTRACT_DECLINED);
    // The owner was disabled while the dialog ran; if it stayed so, the main window would take no
    // more input.
    EXPECT_TRUE(Is_Window_Enabled(main)) << "enabled again";
}
