// The depth charts: the list lines and one-line summaries of small rosters, and the
// offense, defense and special-teams dialogs on the built-in league: what they show,
// what their buttons change, the warnings on leaving and the dialogs they lead to.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/depth_chart_dialogs.h"
#include "dialogs/depth_charts.h"
#include "dialogs/message_dialog.h"
#include "dialogs/playbook_check.h"
#include "dialogs/player_card.h"
#include "draw/app_fonts.h"
#include "engine/playbooks.h"
#include "frontoffice/depth_chart.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "platform/window/shell_open.h"
#include "players/player_lines.h"
#include "season/season_driver.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"
#include "tests/support/tool_run.h"

namespace {
// Prefixed with REVIZ_GAME_DIR because the dialog fixture loads the league after Scoped_Game_Dir
// has put another working folder in place. The depth-lines test hands the same path to the
// command-line tool, so both read one league.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// The row comes last here so that it can default to 0, while Set_Player_Stat takes it before the
// code. A fifth argument such as SEASON_CAREER writes the same stat into another row.
void Stat(int team, int slot, int code, int value, int row = 0) {
    Set_Player_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), row, code, value);
}

// The buffer starts as "untouched" so that a test can tell a summary that wrote an empty string
// from one that wrote nothing. The returned number goes to key when the caller passes one.
std::string Summary(int team, int slot, int row, int* key = nullptr) {
    char text[256] = "untouched";
    int k = Get_Player_Stat_Summary(static_cast<TNUM>(team), static_cast<INDEX>(slot), row, text);
    if (key)
        *key = k;
    return text;
}

// The two formatters differ for some positions: a kicker's count column shows games in the one and
// games started in the other. The flag must therefore match the dialog whose rows are being
// compared.
std::string Line(int team, int slot, bool defense = false) {
    char text[DEPTH_LINE_SIZE];
    if (defense)
        Format_Defense_List_Line(team, slot, text);
    else
        Format_Depth_Chart_Line(team, slot, text);
    return text;
}

// The columns of a list line, without the tab that ends each.
std::vector<std::string> Columns(const std::string& line) {
    // Text after the last tab is dropped, so "a\tb\tc" gives two columns. A line without a tab
    // gives an empty vector, which is why a caller should be sure of the line before indexing the
    // result.
    std::vector<std::string> columns;
    size_t at = 0;
    for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
        columns.push_back(line.substr(at, tab - at));
    return columns;
}

// Builds the expected column from the two stats themselves, so the tests need no fixed ratings.
// With 64 and 71 it is "64/71"; with 64 twice it is "64" behind three blanks, five characters
// either way for two-digit ratings.
std::string Rating_Column(int team, int slot) {
    int overall = Get_Player_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), 3, 225);
    int peak = Get_Player_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), 3, 226);
    return overall == peak ? "   " + std::to_string(overall) : std::to_string(overall) + "/" + std::to_string(peak);
}

// Moves the week past the calendar value and fills two playoff slots with team 1. Season_Is_Over()
// must be true afterwards; the expiring-contracts test asserts that before relying on it.
void End_Season() {
    Set_User_Preference(PREFERENCE_WEEK_INDEX, Get_Season_Calendar_Value(0) + 3);
    Set_Playoff_Team(CHAMPION_SLOT, 1);
    Set_Playoff_Team(28, 1);
}

// Tests of the formatting and row functions alone, with no window: a two-team league that each
// test fills by hand through Put_Player and Stat.
class Depth_Lines : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Up_Player_League(2);
        // Several tests count the messages from zero, so any raised during the set-up or by an
        // earlier test must be gone.
        Clear_Headless_Messages();
    }
};
}  // namespace

// Each case puts a player of one position in slot 0, writes his stats and compares both results of
// the summary: the text and the returned number. The text is compared exactly, so rounding, signs
// and decimals are part of what is checked.
TEST_F(Depth_Lines, SummariesByPosition) {
    struct Case {
        int position;
        // Pairs of stat code and value. The same code means different things by position: code 2
        // holds the passer's 500 attempts, part of the linebacker's tackles (60 + 20 = 80) and the
        // punter's 70 punts.
        std::vector<std::pair<int, int>> stats;
        // The text follows from the pairs: 327 of 500 is 65.4%, and 9 + 8 field goals out of 10 +
        // 10 are 17 and 85.0%. Sacks are stored in fractions, quarters for a lineman (6 gives
        // 1.50) and halves for a linebacker (5 gives 2.5).
        const char* text;
        // The number the function returns beside the text: yards for passers, runners, receivers
        // and punters, tackles for a linebacker, field goals made for a kicker. For linemen it is
        // yards per rush times 100, so 850 / 200 = 4.25 gives 425, and it may be negative.
        int key;
    } const cases[] = {
        {POS_QB, {{0, 16}, {2, 500}, {3, 327}, {5, 4012}, {6, 30}, {4, 9}}, "65.4%, 4012 Yds, 30 TD, 9 Int", 4012},
        {POS_RB, {{0, 16}, {7, 250}, {8, 1100}, {9, 8}, {10, 31}}, "250 Rush, 1100 Yds, 8 TD, 31 Rec", 1100},
        {POS_FB, {{0, 16}, {7, 20}, {8, 70}, {9, 1}}, "20 Rush, 70 Yds, 1 TD", 70},
        {POS_WR, {{0, 16}, {10, 80}, {11, 1200}, {12, 9}}, "80 Rec, 1200 Yds, 9 TD", 1200},
        {POS_T, {{0, 16}, {7, 200}, {8, 850}, {4, 6}}, "4.25 Yards/Rush, 1.50 Sacks", 425},
        {POS_G, {{0, 16}, {7, 0}, {4, 1}}, "0.00 Yards/Rush, 0.25 Sacks", 0},
        {POS_C, {{0, 16}, {7, 10}, {8, -5}}, "-0.50 Yards/Rush, 0.00 Sacks", -50},
        {POS_C, {{0, 16}, {7, 10}, {8, -15}}, "-1.50 Yards/Rush, 0.00 Sacks", -150},
        {POS_LB, {{0, 16}, {2, 60}, {3, 20}, {4, 5}, {6, 4}, {7, 2}}, "80 Tackles, 2.5 Sacks, 4 PD, 2 Int", 80},
        {POS_K, {{0, 16}, {10, 10}, {11, 9}, {12, 10}, {13, 8}}, "17 FGs, 85.0% Success", 17},
        {POS_P, {{0, 16}, {2, 70}, {3, 3115}}, "70 Punts, Average: 44.5 Yards", 3115},
        // No games: nothing to show. Linemen show from the sacks or the runs behind them.
        {POS_QB, {{2, 500}, {3, 327}}, "", 0},
        {POS_T, {{0, 16}}, "", 0},
    };
    for (const Case& c : cases) {
        // The player is put anew for each case, and the later cases rely on that clearing his
        // stats: the quarterback without games follows cases that wrote 16 games into the same
        // slot.
        Put_Player(0, 0, 11, c.position);
        for (auto [code, value] : c.stats)
            Stat(0, 0, code, value);
        int key = -1;
        EXPECT_EQ(Summary(0, 0, 0, &key), c.text) << c.position;
        EXPECT_EQ(key, c.key) << c.position;
    }
    // Any position and beyond: the text is left alone.
    Put_Player(0, 0, 11, POS_ANY);
    // With 16 games the early way out for a player without games does not apply, so the untouched
    // buffer comes from the position alone. A known position without games gets an empty string
    // instead.
    Stat(0, 0, 0, 16);
    int key = -1;
    EXPECT_EQ(Summary(0, 0, 0, &key), "untouched");
    EXPECT_EQ(key, 0);
}

// Checks the columns one by one for a quarterback, a kicker, a player of any position and a
// linebacker. All four get the same counts, 16 games and 7 started, so the number shown tells
// which of the two a position uses.
TEST_F(Depth_Lines, ColumnsOfTheListLine) {
    Put_Player(0, 0, 11, POS_QB);
    Put_Player(0, 1, 12, POS_K);
    Put_Player(0, 2, 13, POS_ANY);
    Put_Player(0, 3, 14, POS_LB);
    Set_Player_Last_Name(0, 0, "Arm");
    Set_Player_First_Name(0, 0, "Al");
    for (int slot = 0; slot < 4; ++slot) {
        Stat(0, slot, SEASON_STAT_GAMES, 16);
        Stat(0, slot, SEASON_STAT_GAMES_STARTED, 7);
        // The career row holds a different count, 3, so a column read from the wrong row would
        // show neither 16 nor 7.
        Stat(0, slot, SEASON_STAT_GAMES, 3, SEASON_CAREER);
    }
    Set_User_Preference(PREFERENCE_STAT_PERIOD, 0);
    std::vector<std::string> qb = Columns(Line(0, 0));
    // An assertion rather than an expectation, since the next lines index the vector and must not
    // run on a shorter one.
    ASSERT_EQ(qb.size(), 5u);
    EXPECT_EQ(qb[0], "Arm, Al");
    EXPECT_EQ(qb[1], "QB");
    EXPECT_EQ(qb[2], Rating_Column(0, 0));
    // The column is laid out for three digits: 7 lacks two and gets four blanks, while the
    // kicker's 16 lacks one and gets two.
    EXPECT_EQ(qb[3], "    7") << "games started, two blanks for each missing digit";
    // Kickers count games on offense and special teams, games started on defense.
    EXPECT_EQ(Columns(Line(0, 1))[3], "  16");
    EXPECT_EQ(Columns(Line(0, 1, true))[3], "    7");
    EXPECT_EQ(Columns(Line(0, 2))[1], "Any");
    std::vector<std::string> lb = Columns(Line(0, 3, true));
    EXPECT_EQ(lb[1], "LB");
    EXPECT_EQ(lb[3], "    7");
    // An empty slot gives an empty line.
    EXPECT_EQ(Line(0, 50), "");
}

// A name is put in parentheses when the contract has at most one year left, the season is over and
// the team is one of the league's own. The last three cases each break one of these conditions:
// two years left, a running season, team number 36.
TEST_F(Depth_Lines, ExpiringContractsAndTheStatusMarker) {
    struct Case {
        int years;
        bool season_over;
        int team;
        bool parentheses;
    } const cases[] = {
        {1, true, 0, true}, {0, true, 1, true}, {2, true, 0, false}, {1, false, 0, false}, {1, true, 36, false},
    };
    for (const Case& c : cases) {
        // The league is rebuilt for each case because End_Season leaves its mark on it; the case
        // with a running season comes after three that ended it.
        Set_Up_Player_League(2);
        Put_Player(c.team, 0, 11, POS_WR);
        Set_Player_Vital_Stat(static_cast<TNUM>(c.team), 0, VITAL_CONTRACT_YEARS_LEFT, c.years);
        if (c.season_over)
            End_Season();
        // Checks the set-up itself, so that a failing name check below can be put down to the
        // formatter and not to the season's state.
        ASSERT_EQ(Season_Is_Over() != 0, c.season_over);
        EXPECT_EQ(Columns(Line(c.team, 0))[0], c.parentheses ? "(L11, F11)" : "L11, F11") << c.years << c.team;
    }
    Set_Up_Player_League(2);
    Put_Player(0, 0, 11, POS_WR);
    Set_Player_Vital_Stat(0, 0, VITAL_WEEKS_OUT, 3);
    Set_Player_Vital_Stat(0, 0, VITAL_INJURY, 2);
    // The expected name is made with the same function the list line should use, which keeps the
    // marker's spelling out of this test. The array is larger than the name to leave room for what
    // is appended.
    char marked[64] = "L11, F11";
    Append_Player_Status_Marker(marked, 0, 0);
    // If nothing were appended, the comparison below would pass without showing anything about the
    // marker.
    ASSERT_NE(std::string(marked), "L11, F11");
    EXPECT_EQ(Columns(Line(0, 0))[0], marked);
}

// The third argument counts rows and the second chooses starters (0) or reserves (1). Here row 1
// of the offense skips the empty slot 1 and gives slot 2, and row 2 gives -1 because slot 3
// already belongs to the defense.
TEST_F(Depth_Lines, RowsSkipEmptySlotsAndOtherUnits) {
    // Offense: QB, an empty slot, RB; the defense begins after the offensive players.
    Put_Player(0, 0, 11, POS_QB);
    Put_Player(0, 2, 12, POS_RB);
    Put_Player(0, 3, 13, POS_DE);
    Put_Player(0, 4, 14, POS_K);
    Put_Player(0, 5, 15, POS_P);
    EXPECT_EQ(Get_Offense_Row_Slot(0, 0, 0), 0);
    EXPECT_EQ(Get_Offense_Row_Slot(0, 0, 1), 2);
    EXPECT_EQ(Get_Offense_Row_Slot(0, 0, 2), -1);
    // Two offensive players do not fill the eleven starting rows, so the reserves have no first
    // row and the answer is -1.
    EXPECT_EQ(Get_Offense_Row_Slot(0, 1, 0), -1);
    EXPECT_EQ(Get_Defense_Row_Slot(0, 0, 0), 3);
    EXPECT_EQ(Get_Defense_Row_Slot(0, 0, 1), -1);
    EXPECT_EQ(Get_Special_Teams_Row_Slot(0, 0), 4);
    EXPECT_EQ(Get_Special_Teams_Row_Slot(0, 1), 5);
    EXPECT_EQ(Get_Player_ID(0, 1), 0) << "the gap is left as it is";
    // Out-of-range stats read at the nearest end.
    Set_Team_Stat(0, TEAM_OFFENSIVE_SET, 9);
    Set_Team_Stat(0, TEAM_RUN_PASS_BALANCE, -4);
    Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, 7);
    // The nearest end of each range: set 9 becomes 3, balance -4 becomes 0 and front 7 becomes 1.
    // The getters only limit what they return; the stored values stay as they are.
    EXPECT_EQ(Get_Depth_Offensive_Set(0), 3);
    EXPECT_EQ(Get_Depth_Run_Pass_Balance(0), 0);
    EXPECT_EQ(Get_Depth_Defensive_Front(0), 1);
    // No set has been stored for team 41, and the getter still has to answer with one from the
    // range 0 to 3.
    EXPECT_EQ(Get_Depth_Offensive_Set(41), 0);
}

namespace {
// Reads the rows back through window messages, so the tests see what the control holds and not
// what the dialog meant to put there. LB_GETTEXT carries no buffer size, so the buffer must have
// room for the longest line.
std::vector<std::string> List_Rows(WINDOW_HANDLE d, int id) {
    std::vector<std::string> rows;
    int n = static_cast<int>(Send_Dlg_Item_Message(d, id, LB_GETCOUNT, 0, 0));
    for (int r = 0; r < n; ++r) {
        char text[DEPTH_LINE_SIZE] = "";
        Send_Dlg_Item_Message(d, id, LB_GETTEXT, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(text));
        rows.emplace_back(text);
    }
    return rows;
}

// The same for a combo box, which has its own message numbers; the list box messages would not
// reach its entries.
std::vector<std::string> Combo_Rows(WINDOW_HANDLE d, int id) {
    std::vector<std::string> rows;
    int n = static_cast<int>(Send_Dlg_Item_Message(d, id, CB_GETCOUNT, 0, 0));
    for (int r = 0; r < n; ++r) {
        char text[DEPTH_LINE_SIZE] = "";
        Send_Dlg_Item_Message(d, id, CB_GETLBTEXT, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(text));
        rows.emplace_back(text);
    }
    return rows;
}

std::string Text_Of(WINDOW_HANDLE d, int id) {
    char text[512] = "";
    Get_Dlg_Item_Text(d, id, text, sizeof text);
    return text;
}

std::string Caption_Of(WINDOW_HANDLE d) {
    char text[256] = "";
    Get_Window_Text(d, text, sizeof text);
    return text;
}

bool Enabled(WINDOW_HANDLE d, int id) { return Is_Window_Enabled(Get_Dlg_Item(d, id)); }

// Sends the command straight to the dialog and not to the button, so the handler runs even when
// the button is disabled. Tests use this to see that a handler refuses by itself and does not lean
// on the greyed button.
void Click(WINDOW_HANDLE d, int id) { Send_Message(d, WM_COMMAND, Make_WParam(id, BN_CLICKED), 0); }

// LB_SETCURSEL moves the selection without telling the parent, so the notification is sent by
// hand. Without it the dialog would not update the buttons that depend on the selected row.
void Select(WINDOW_HANDLE d, int list, int row) {
    Send_Dlg_Item_Message(d, list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    Send_Message(d, WM_COMMAND, Make_WParam(list, LBN_SELCHANGE), 0);
}

// As with the list, CB_SETCURSEL raises no CBN_SELCHANGE of its own. The dialog reads the new
// entry when the second message arrives, so the order matters.
void Choose(WINDOW_HANDLE d, int combo, int entry) {
    Send_Dlg_Item_Message(d, combo, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    Send_Message(d, WM_COMMAND, Make_WParam(combo, CBN_SELCHANGE), 0);
}

// Moves and swaps change what a slot holds but not a player's id, so the tests follow a player by
// his id.
int Id_At(int team, int slot) { return Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)); }

// The warning the message dialog showed, answered with the first or second button.
struct Warning_Seen {
    std::string caption, text;
    // Adds up over all the warnings recorded in the same object, while caption and text keep just
    // the latest one. A test with several exits can thus check the total at its end.
    int count = 0;
};
// Must be called before the click that raises the warning, because that click does not return
// until the message dialog is closed. The script keeps the pointer, so the object has to outlive
// the dialog.
void Expect_Warning(Warning_Seen* seen, int button) {
    Script_Dialog(MESSAGE_DIALOG_ID, [seen, button](WINDOW_HANDLE m) {
        seen->caption = Caption_Of(m);
        seen->text = Text_Of(m, MESSAGE_TEXT);
        ++seen->count;
        Send_Dlg_Item_Message(m, button, BM_CLICK, 0, 0);
    });
}

// Runs the real dialogs on the loaded league with team 0 as the user's team. Each test scripts the
// dialogs it expects, opens the first with Open and checks the league's state inside the script or
// after it.
class Depth_Dialogs : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        // Comes before the league is loaded and the window made, so that they find the helmets and
        // name files in the working folder.
        game_dir_.reset(new Scoped_Game_Dir({"Ridoziza/Helmets", "names/first.txt", "names/last.txt"}));
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Load_App_Fonts();
        Create_Dialog_Brushes();
        // The loaded league brings its own control setting and preferences. They are overwritten
        // here so that each test starts with a human team 0, viewed by its owner, outside
        // Commissioner Mode and showing this season's statistics.
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        Set_User_Preference(PREFERENCE_STAT_PERIOD, 0);
        // The row functions count the offense first, then the defense and the kickers, so the
        // roster has to be grouped by unit before a test works with slot numbers.
        Sort_Roster_By_Unit(0);
        Clear_Headless_Messages();
    }
    // Undoes SetUp in reverse: brushes and fonts go while the window still exists, then the
    // window, then the folder, and the base fixture last.
    void TearDown() override {
        Delete_Dialog_Brushes();
        Free_App_Fonts(1);
        window.reset();
        game_dir_.reset();
        Window_Test::TearDown();
    }
    // Opens the dialog, runs the script in it and closes it with Escape if still open.
    void Open(int id, const std::function<void(WINDOW_HANDLE)>& script) {
        // The script may be captured by reference because Do_Dialog below is modal: it comes back
        // after the script has run, while the caller's function object is still alive.
        Script_Dialog(id, [&script](WINDOW_HANDLE d) {
            script(d);
            // A script may already have left through OK, Cancel or a button to another depth
            // chart. Pressing a key in a closed dialog has to be avoided, hence the two checks.
            if (Is_Window(d) && Is_Window_Visible(d))
                Press_Dialog_Key(d, VK_ESCAPE);
        });
        // Every way out used in these tests ends the dialog with 1, Escape and Cancel included, so
        // the result does not tell how it was left.
        EXPECT_EQ(Do_Dialog(nullptr, id, 0), 1);
    }
    // Removes the last players of team 0 until it has n.
    void Trim_Roster(int n) {
        // Clears from the last slot downwards, so the remaining players still fill slots 0 to n -
        // 1 without a gap. This expects a roster without gaps to begin with.
        for (int count = Get_Number_Of_Players(0); count > n; --count)
            Clear_Player(0, static_cast<INDEX>(count - 1));
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_EQ(Get_Number_Of_Players(0), n);
    }
    // TearDown resets it by hand before the folder. Left to the destructor, members go in reverse
    // order of declaration and the folder would be gone first.
    std::unique_ptr<Scoped_Main_Window> window;
    std::unique_ptr<Scoped_Game_Dir> game_dir_;  // the working folder: what the test needs of the game folder
};
}  // namespace

TEST_F(Depth_Dialogs, OffenseShowsTheTeamItsPersonnelAndBalance) {
    Set_Team_Stat(0, TEAM_OFFENSIVE_SET, 0);
    Set_Team_Stat(0, TEAM_RUN_PASS_BALANCE, 13);
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(0, name);
    Open(OFFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Caption_Of(d), "Offense (" + std::to_string(Get_Current_Year()) + " " + name + ")");
        EXPECT_EQ(Combo_Rows(d, OFFENSE_PERSONNEL_ID),
                  (std::vector<std::string>{"Traditional", "3 Wideouts", "2 Tight Ends", "2 Running Backs"}));
        std::vector<std::string> balance = Combo_Rows(d, OFFENSE_BALANCE_ID);
        ASSERT_EQ(balance.size(), 21u);
        EXPECT_EQ(balance[0], "+100% Rush");
        EXPECT_EQ(balance[9], "+10% Rush");
        EXPECT_EQ(balance[10], "Balanced");
        EXPECT_EQ(balance[11], "+10% Pass");
        EXPECT_EQ(balance[20], "+100% Pass");
        // Entry 10 is "Balanced" and each step is ten per cent, so the stored 13 stands at "+30%
        // Pass". Stat and entry number are the same.
        EXPECT_EQ(Send_Dlg_Item_Message(d, OFFENSE_BALANCE_ID, CB_GETCURSEL, 0, 0), 13);
        EXPECT_EQ(Combo_Rows(d, STAT_PERIOD_COMBO_ID).size(), 3u) << "no Predicted outside Commissioner Mode";
        // The lists: slots 0..10 and the other offensive players, as the line formatter writes them.
        std::vector<std::string> starters = List_Rows(d, DEPTH_STARTERS_ID);
        ASSERT_EQ(starters.size(), 11u);
        for (int r = 0; r < 11; ++r)
            EXPECT_EQ(starters[r], Line(0, r));
        std::vector<std::string> reserves = List_Rows(d, DEPTH_RESERVES_ID);
        ASSERT_EQ(static_cast<int>(reserves.size()), Count_Unit_Players(0, 0) - 11);
        EXPECT_EQ(reserves[0], Line(0, 11));
        // Each personnel labels the rows its own way; the stat is stored at once, the
        // starters stay where they are.
        const char* labels[4] = {"QB\nRB\nFB\nTE\nWR\nWR\nLT\nLG\nC\nRG\nRT", "QB\nRB\nTE\nWR\nWR\nWR\nLT\nLG\nC\nRG\nRT",
                                 "QB\nRB\nTE\nTE\nWR\nWR\nLT\nLG\nC\nRG\nRT", "QB\nRB\nRB\nTE\nWR\nWR\nLT\nLG\nC\nRG\nRT"};
        int before = Id_At(0, 2);
        // The team starts with set 0, so beginning with 1 makes every choice a real change, and
        // the loop ends on the set it started from.
        for (int set : {1, 2, 3, 0}) {
            Choose(d, OFFENSE_PERSONNEL_ID, set);
            EXPECT_EQ(Get_Team_Stat(0, TEAM_OFFENSIVE_SET), set);
            EXPECT_EQ(Text_Of(d, DEPTH_ROW_LABELS_ID), labels[set]);
        }
        // A new personnel set relabels slot 2 but must not move the man in it. The defense behaves
        // differently: choosing another scheme there sorts the unit again.
        EXPECT_EQ(Id_At(0, 2), before);
        Choose(d, OFFENSE_BALANCE_ID, 4);
        EXPECT_EQ(Get_Team_Stat(0, TEAM_RUN_PASS_BALANCE), 4);
    });
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    Open(OFFENSE_DIALOG_ID, [](WINDOW_HANDLE d) {
        EXPECT_EQ(Combo_Rows(d, STAT_PERIOD_COMBO_ID).back(), "Predicted");
        // The statistics row is stored and the lists show it.
        Choose(d, STAT_PERIOD_COMBO_ID, 2);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_STAT_PERIOD), 2);
        // Line reads the same stored preference, now 2, so the expected text is already the one
        // for the new period and the list has to be filled again to match it.
        EXPECT_EQ(List_Rows(d, DEPTH_STARTERS_ID)[0], Line(0, 0));
    });
}

// Walks through the offense's warning on leaving: a misfit caused by new personnel, one caused by
// a swap, and the bar a player's compatibility must reach. The position named in the text is the
// one the slot asks for, not the one its player has.
TEST_F(Depth_Dialogs, LeavingWithAMisfitWarns) {
    Start_Recording_Shell_Opens();
    char nickname[TEXT_BUFFER_SIZE];
    Get_Team_Nickname(0, nickname);
    auto expected = [&](const char* position) {
        return std::string("The ") + nickname + " have an unsuitable starting player at " + position +
               ".\n\nYou may need to change the player's position for him to be used as you intend.";
    };
    // Traditional with a full back in slot 2; "3 Wideouts" wants a tight end there.
    Set_Team_Stat(0, TEAM_OFFENSIVE_SET, 0);
    Auto_Set_Unit_Depth_Chart(0, 0, 0);
    ASSERT_EQ(Get_Player_Vital_Stat(0, 2, VITAL_POSITION), POS_FB);
    // The function returns -1 when all the starters fit and otherwise the position wanted at the
    // slot that does not. The check makes sure that the warning below comes from the new personnel
    // and not from the lineup.
    ASSERT_EQ(Find_Misplaced_Player(0), -1);
    Warning_Seen seen;
    Open(OFFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Choose(d, OFFENSE_PERSONNEL_ID, 1);
        // The second button is "Tell me more", which also opens the help page; the first one just
        // closes the warning. The shell opens are recorded so that the test can count them.
        Expect_Warning(&seen, MESSAGE_BUTTON_2);
        Click(d, IDOK);
    });
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.caption, "Warning: Position Mismatch");
    EXPECT_EQ(seen.text, expected("Tight End"));
    ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u) << "Tell me more opens the help page";
    // Escape leaves without a word.
    Open(OFFENSE_DIALOG_ID, [](WINDOW_HANDLE d) { Press_Dialog_Key(d, VK_ESCAPE); });
    // A running back at quarterback; any slot is checked.
    Set_Team_Stat(0, TEAM_OFFENSIVE_SET, 0);
    Swap_Players(0, 0, 0, 1);
    // The slots are swapped in the roster directly, without the dialog, so the misfit is there
    // when the dialog opens and no choice inside it is needed to be warned.
    EXPECT_EQ(Find_Misplaced_Player(0), POS_QB);
    Open(OFFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Expect_Warning(&seen, MESSAGE_BUTTON_1);
        Click(d, IDOK);
    });
    EXPECT_EQ(seen.text, expected("Quarterback"));
    // Puts the quarterback back, since the next part works with slots 1 and 2 and expects the
    // other starters to fit.
    Swap_Players(0, 0, 0, 1);
    // A full back at running back fits (900), unless he is a special-teams man (765).
    Swap_Players(0, 1, 0, 2);
    Set_Team_Stat(0, TEAM_OFFENSIVE_SET, 3);  // two running backs: slots 1 and 2
    Universe.teams[0].players[1].expanded_position = POS_FB;
    // 900 passes and 765 does not, so the bar lies above 765 and no higher than 900. The player
    // and the slot are the same both times; just his expanded position differs.
    EXPECT_EQ(Get_Position_Compatibility(0, 1, POS_RB), 900);
    EXPECT_EQ(Find_Misplaced_Player(0), -1);
    Universe.teams[0].players[1].expanded_position = EXPANDED_SPECIAL_TEAMS;
    EXPECT_EQ(Get_Position_Compatibility(0, 1, POS_RB), 765);
    EXPECT_EQ(Find_Misplaced_Player(0), POS_RB);
    Stop_Recording_Shell_Opens();
    Clear_Recorded_Shell_Opens();
}

TEST_F(Depth_Dialogs, UpDownAndSwapKeepToTheirLists) {
    // Slot 14 is row 3 of the reserves (11 + 3), the very row swapped below. The swap moves the
    // returner to slot 9, so the stored slot has to change for the job to stay with him.
    Set_Team_Returner(0, KICK_RETURNER, 14);
    int returner = Id_At(0, 14);
    Open(OFFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
        int last_starter = Id_At(0, 10), first_reserve = Id_At(0, 11);
        Select(d, DEPTH_STARTERS_ID, 10);
        EXPECT_FALSE(Enabled(d, DEPTH_STARTER_DOWN_ID)) << "the last starter cannot go down into the reserves";
        // The click reaches the handler although the button is disabled, which shows that the
        // handler holds the border between starters and reserves by itself.
        Click(d, DEPTH_STARTER_DOWN_ID);
        EXPECT_EQ(Id_At(0, 10), last_starter);
        Click(d, DEPTH_STARTER_UP_ID);
        EXPECT_EQ(Id_At(0, 9), last_starter);
        EXPECT_EQ(Send_Dlg_Item_Message(d, DEPTH_STARTERS_ID, LB_GETCURSEL, 0, 0), 9) << "the selection follows";
        Select(d, DEPTH_RESERVES_ID, 0);
        EXPECT_FALSE(Enabled(d, DEPTH_RESERVE_UP_ID));
        Click(d, DEPTH_RESERVE_UP_ID);
        EXPECT_EQ(Id_At(0, 11), first_reserve);
        // Swap: the starter of row 9 and the reserve of row 3 change places; both unselected.
        Select(d, DEPTH_RESERVES_ID, 3);
        EXPECT_TRUE(Enabled(d, DEPTH_SWAP_ID));
        int reserve = Id_At(0, 14);
        Click(d, DEPTH_SWAP_ID);
        EXPECT_EQ(Id_At(0, 9), reserve);
        // The former last starter went from slot 10 to 9 with Up, and the swap now takes him to
        // slot 14, among the reserves.
        EXPECT_EQ(Id_At(0, 14), last_starter);
        EXPECT_EQ(Send_Dlg_Item_Message(d, DEPTH_STARTERS_ID, LB_GETCURSEL, 0, 0), -1);
        EXPECT_EQ(Send_Dlg_Item_Message(d, DEPTH_RESERVES_ID, LB_GETCURSEL, 0, 0), -1);
        EXPECT_FALSE(Enabled(d, DEPTH_SWAP_ID));
        EXPECT_EQ(List_Rows(d, DEPTH_STARTERS_ID)[9], Line(0, 9));
    });
    EXPECT_EQ(Id_At(0, Get_Team_Returner(0, KICK_RETURNER)), returner) << "the returner stays on his player";
}

TEST_F(Depth_Dialogs, ReleaseNeedsARosterAboveTheFloor) {
    // Outside the draft the floor is 51; during it, 51 less the picks the team still holds.
    Trim_Roster(52);
    Open(OFFENSE_DIALOG_ID, [](WINDOW_HANDLE d) {
        Select(d, DEPTH_RESERVES_ID, 0);
        EXPECT_TRUE(Enabled(d, DEPTH_RELEASE_ID));
        // The answer has to be queued before the click, because the question is asked while the
        // click is being handled.
        Queue_Message_Box_Answer(IDYES);
        Click(d, DEPTH_RELEASE_ID);
        EXPECT_EQ(Get_Number_Of_Players(0), 51);
        EXPECT_EQ(Send_Dlg_Item_Message(d, DEPTH_RESERVES_ID, LB_GETCURSEL, 0, 0), 0) << "the same row again";
        // 52 less one is 51, which is the floor, so the next release is refused although a row is
        // still selected.
        EXPECT_FALSE(Enabled(d, DEPTH_RELEASE_ID));
    });
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Release Player?");
    // The college draft running with three picks of team 0 left.
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 0);
    Set_User_Preference(PREFERENCE_DRAFT_PICK, 0);
    // The draft state needs at least one player under team number 38; one is added if the league
    // has none there.
    if (Get_Number_Of_Players(38) == 0)
        Put_Player(38, 0, 900001, POS_QB);
    for (auto& round : Universe.draft_picks[0])
        for (auto& owner : round)
            owner = 1;
    // Every pick was given to team 1 just above, so these three are exactly what team 0 holds,
    // whatever the league file contained.
    Universe.draft_picks[0][2][5] = Universe.draft_picks[0][3][5] = Universe.draft_picks[0][6][7] = 0;
    ASSERT_EQ(Count_Team_Draft_Picks(0), 3);
    // 51 - 3 = 48. With 49 players one may still go, with 48 none may; the two openings below
    // check both sides of that limit.
    EXPECT_EQ(Get_Release_Floor(0), 48);
    Trim_Roster(49);
    Open(OFFENSE_DIALOG_ID, [](WINDOW_HANDLE d) {
        Select(d, DEPTH_RESERVES_ID, 0);
        EXPECT_TRUE(Enabled(d, DEPTH_RELEASE_ID));
    });
    Trim_Roster(48);
    Open(OFFENSE_DIALOG_ID, [](WINDOW_HANDLE d) {
        Select(d, DEPTH_RESERVES_ID, 0);
        EXPECT_FALSE(Enabled(d, DEPTH_RELEASE_ID));
    });
}

// A starter released from his card leaves his place to a reserve: once the card closes,
// both lists show the lineup as it now stands, the reserve among the starters only, in the
// offense and the defense alike.
TEST_F(Depth_Dialogs, AStarterReleasedFromHisCardLeavesBothListsAsTheyNowStand) {
    struct Case {
        int dialog;
        bool defense;
        int row;  // the starter released
    } const cases[] = {{OFFENSE_DIALOG_ID, false, 3}, {DEFENSE_DIALOG_ID, true, 0}};
    for (const Case& c : cases) {
        // Hides which unit is tested: the first argument chooses starters (0) or reserves (1), the
        // second the row. It gives -1 past the last row.
        auto row_slot = [&c](int which, int row) {
            return c.defense ? Get_Defense_Row_Slot(0, which, row) : Get_Offense_Row_Slot(0, which, row);
        };
        // Builds the expected rows from the roster as it is at the moment of the call, stopping at
        // the first -1. Called after the release, it gives the new lineup with the reserve moved
        // up.
        auto lineup = [&](int which) {
            std::vector<std::string> rows;
            for (int row = 0, slot; (slot = row_slot(which, row)) >= 0; ++row)
                rows.push_back(Line(0, slot, c.defense));
            return rows;
        };
        // Id and count are taken anew for each case, since the first one has already made the
        // roster a player shorter.
        const int released = Id_At(0, row_slot(0, c.row));
        const int players = Get_Number_Of_Players(0);
        Open(c.dialog, [&](WINDOW_HANDLE d) {
            const std::vector<std::string> reserves_before = List_Rows(d, DEPTH_RESERVES_ID);
            Select(d, DEPTH_STARTERS_ID, c.row);
            // The card's script has to be in place before the double click, which opens the card
            // and comes back when it has closed. The lists are therefore compared after the
            // release is complete.
            Script_Dialog(PLAYER_CARD_DIALOG_ID, [](WINDOW_HANDLE card) {
                Queue_Message_Box_Answer(IDYES);
                Click(card, 1044);  // Release
            });
            Send_Message(d, WM_COMMAND, Make_WParam(DEPTH_STARTERS_ID, LBN_DBLCLK), 0);
            ASSERT_EQ(Get_Number_Of_Players(0), players - 1) << c.dialog;
            // Runs over the old number of slots, one more than are now filled, so that the
            // released player would also be found if he were left behind in the last one.
            for (int slot = 0; slot < players; ++slot)
                ASSERT_NE(Id_At(0, slot), released) << c.dialog;
            EXPECT_EQ(List_Rows(d, DEPTH_STARTERS_ID), lineup(0)) << c.dialog;
            EXPECT_EQ(List_Rows(d, DEPTH_RESERVES_ID), lineup(1)) << c.dialog;
            // The starters are still eleven, so the missing man shows in the reserves: one of them
            // has moved up.
            EXPECT_EQ(List_Rows(d, DEPTH_RESERVES_ID).size(), reserves_before.size() - 1) << c.dialog;
        });
    }
}

TEST_F(Depth_Dialogs, AComputerTeamIsOnlyViewed) {
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_COMPUTER);
    Set_Team_Stat(0, TEAM_OFFENSIVE_SET, 0);
    Swap_Players(0, 0, 0, 1);  // a misfit that only a human-run team hears of
    // With the season over the information line speaks of expiring contracts, and it can be seen
    // that the hint on negotiating is missing for a computer team.
    End_Season();
    Open(OFFENSE_DIALOG_ID, [](WINDOW_HANDLE d) {
        // A row is selected in both lists so that the buttons cannot be disabled merely for want
        // of a selection.
        Select(d, DEPTH_STARTERS_ID, 3);
        Select(d, DEPTH_RESERVES_ID, 3);
        for (int id : {DEPTH_STARTER_UP_ID, DEPTH_STARTER_DOWN_ID, DEPTH_RESERVE_UP_ID, DEPTH_RESERVE_DOWN_ID,
                       DEPTH_SWAP_ID, DEPTH_RELEASE_ID, DEPTH_AUTO_SORT_ID, OFFENSE_PERSONNEL_ID, OFFENSE_BALANCE_ID})
            EXPECT_FALSE(Enabled(d, id)) << id;
        for (int id : {DEPTH_STARTER_SCOUTING_ID, DEPTH_RESERVE_SCOUTING_ID, TEAM_SELECTOR_ID, DEPTH_VIEW_MY_TEAM_ID})
            EXPECT_TRUE(Enabled(d, id)) << id;
        EXPECT_EQ(Text_Of(d, DEPTH_INFO_ID), "\nNames in parentheses indicate expiring contracts");
        // The quarterback's slot still holds the wrong man, and no answer to a warning is
        // scripted: Done has to leave without raising one.
        Click(d, IDOK);
    });
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Swap_Players(0, 0, 0, 1);
    Open(OFFENSE_DIALOG_ID, [](WINDOW_HANDLE d) {
        EXPECT_TRUE(Enabled(d, DEPTH_AUTO_SORT_ID));
        EXPECT_EQ(Text_Of(d, DEPTH_INFO_ID),
                  "\nNames in parentheses indicate expiring contracts\n\nClick 'Scouting' to negotiate");
    });
}

TEST_F(Depth_Dialogs, AutoSortNeedsElevenOffensivePlayers) {
    // Replaces the league the fixture loaded, so the control setting and the user's and viewed
    // team must be set again.
    Set_Up_Player_League(2);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_USER_TEAM, 0);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
    const int positions[] = {POS_QB, POS_RB, POS_FB, POS_TE, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_DE};
    // Eleven players, but the last is a defensive end, so the offense has ten: the list is one row
    // short and Auto Sort stays off.
    for (int slot = 0; slot < 11; ++slot)
        Put_Player(0, slot, 100 + slot, positions[slot]);
    Open(OFFENSE_DIALOG_ID, [](WINDOW_HANDLE d) {
        EXPECT_EQ(List_Rows(d, DEPTH_STARTERS_ID).size(), 10u);
        EXPECT_TRUE(List_Rows(d, DEPTH_RESERVES_ID).empty());
        EXPECT_FALSE(Enabled(d, DEPTH_AUTO_SORT_ID));
    });
    // The tackle in slot 11 is the eleventh offensive player although he was put behind the
    // defensive end, so the button becomes available.
    Put_Player(0, 11, 111, POS_T);
    Open(OFFENSE_DIALOG_ID, [](WINDOW_HANDLE d) { EXPECT_TRUE(Enabled(d, DEPTH_AUTO_SORT_ID)); });
}

TEST_F(Depth_Dialogs, TheTeamSelectorAndMyTeamChangeTheViewedTeam) {
    char name1[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(1, name1);
    // The fixture groups just team 0 by unit. Team 1 needs the same before its slot 0 can be
    // expected in the first row.
    Sort_Roster_By_Unit(1);
    Open(OFFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Choose(d, TEAM_SELECTOR_ID, 1);
        EXPECT_EQ(Get_Viewed_Team(), 1);
        EXPECT_EQ(Caption_Of(d), "Offense (" + std::to_string(Get_Current_Year()) + " " + name1 + ")");
        EXPECT_EQ(List_Rows(d, DEPTH_STARTERS_ID)[0], Line(1, 0));
        Click(d, DEPTH_VIEW_MY_TEAM_ID);
        EXPECT_EQ(Get_Viewed_Team(), 0);
        EXPECT_EQ(List_Rows(d, DEPTH_STARTERS_ID)[0], Line(0, 0));
        EXPECT_EQ(Send_Dlg_Item_Message(d, TEAM_SELECTOR_ID, CB_GETCURSEL, 0, 0), 0);
        // The Expenses page sets its title and leaves the lists alone.
        Send_Dlg_Item_Message(d, DEPTH_STARTERS_ID, LB_RESETCONTENT, 0, 0);
        // The starters were emptied just before, so a list that is still empty afterwards shows
        // that this page does not fill it. Asking for the offense page in capitals then fills all
        // eleven rows again.
        EXPECT_EQ(Show_Depth_Chart_Page(d, nullptr, "Expenses"), 1);
        EXPECT_EQ(Caption_Of(d).rfind("Expenses (", 0), 0u);
        EXPECT_TRUE(List_Rows(d, DEPTH_STARTERS_ID).empty());
        EXPECT_EQ(Show_Depth_Chart_Page(d, nullptr, "OFFENSE"), 1);
        EXPECT_EQ(List_Rows(d, DEPTH_STARTERS_ID).size(), 11u);
    });
}

TEST_F(Depth_Dialogs, LeavingForAnotherDepthChartWarnsThenOpensIt) {
    Start_Recording_Shell_Opens();
    Set_Team_Stat(0, TEAM_OFFENSIVE_SET, 0);
    Swap_Players(0, 0, 0, 1);
    Warning_Seen seen;
    // Scripted before the offense dialog opens, because the defense dialog comes up while
    // Do_Dialog for the offense is still running.
    Script_Dialog(DEFENSE_DIALOG_ID, [](WINDOW_HANDLE d) { Press_Dialog_Key(d, VK_ESCAPE); });
    Open(OFFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Expect_Warning(&seen, MESSAGE_BUTTON_1);
        Click(d, OFFENSE_TO_DEFENSE_ID);
    });
    EXPECT_EQ(seen.count, 1);
    const std::vector<int>& opened = Get_Opened_Dialogs();
    // The record may hold earlier dialogs, so the order is checked from its end: the offense, then
    // the warning, then the defense.
    ASSERT_GE(opened.size(), 3u);
    EXPECT_EQ(opened[opened.size() - 3], OFFENSE_DIALOG_ID);
    EXPECT_EQ(opened[opened.size() - 2], MESSAGE_DIALOG_ID);
    EXPECT_EQ(opened.back(), DEFENSE_DIALOG_ID);
    EXPECT_TRUE(Get_Recorded_Shell_Opens().empty()) << "OK opens no help";
    Stop_Recording_Shell_Opens();
    Clear_Recorded_Shell_Opens();
}

// Measures the controls, enlarges the window by 80 by 60, measures again and compares the
// differences. The next opening then has to bring back the size and place the user left.
TEST_F(Depth_Dialogs, ALargerWindowGrowsTheListsAndIsKeptForTheRun) {
    RECT kept{};
    Open(OFFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
        RECT window0{}, client0{}, starters0{}, reserves0{}, done0{}, up0{}, labels0{};
        Get_Window_Rect(d, &window0);
        Get_Client_Rect(d, &client0);
        Get_Dialog_Item_Rect(d, DEPTH_STARTERS_ID, &starters0);
        Get_Dialog_Item_Rect(d, DEPTH_RESERVES_ID, &reserves0);
        Get_Dialog_Item_Rect(d, IDOK, &done0);
        Get_Dialog_Item_Rect(d, DEPTH_RESERVE_UP_ID, &up0);
        Get_Dialog_Item_Rect(d, DEPTH_ROW_LABELS_ID, &labels0);
        Resize_As_User(d, window0.right - window0.left + 80, window0.bottom - window0.top + 60);
        // Handles the waiting size messages, so that the controls have been laid out again before
        // they are measured.
        Process_Pending_Messages();
        RECT client1{}, starters1{}, reserves1{}, done1{}, up1{}, labels1{};
        Get_Client_Rect(d, &client1);
        Get_Dialog_Item_Rect(d, DEPTH_STARTERS_ID, &starters1);
        Get_Dialog_Item_Rect(d, DEPTH_RESERVES_ID, &reserves1);
        Get_Dialog_Item_Rect(d, IDOK, &done1);
        Get_Dialog_Item_Rect(d, DEPTH_RESERVE_UP_ID, &up1);
        Get_Dialog_Item_Rect(d, DEPTH_ROW_LABELS_ID, &labels1);
        // Movements are compared with the growth of the client area as it turned out, not with 80
        // and 60, since the window may end up larger than asked for.
        int dw = client1.right - client0.right, dh = client1.bottom - client0.bottom;
        EXPECT_GE(dw, 80);
        EXPECT_GE(dh, 60);
        EXPECT_EQ(starters1.right - starters0.right, dw);
        EXPECT_EQ(starters1.bottom, starters0.bottom) << "eleven rows need no more height";
        EXPECT_EQ(reserves1.right - reserves0.right, dw);
        // The reserves take the whole extra height. The starters stay as tall as they were, so the
        // reserves' Up button moves right but not down, and Done follows the lower right corner.
        EXPECT_EQ(reserves1.bottom - reserves0.bottom, dh);
        EXPECT_EQ(done1.left - done0.left, dw);
        EXPECT_EQ(done1.top - done0.top, dh);
        EXPECT_EQ(up1.left - up0.left, dw);
        EXPECT_EQ(up1.top, up0.top);
        EXPECT_EQ(labels1.left, labels0.left);
        Get_Window_Rect(d, &kept);
    });
    // Kept as far as the work area takes it.
    Open(OFFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
        RECT again{}, work = Get_Work_Area();
        Get_Window_Rect(d, &again);
        int width = std::min(kept.right - kept.left, work.right - work.left);
        EXPECT_EQ(again.right - again.left, width);
        EXPECT_EQ(again.bottom - again.top, std::min(kept.bottom - kept.top, work.bottom - work.top));
        // The left edge is kept unless the window would pass the right side. With a work area from
        // 0 to 1000, a width of 800 and a kept left of 300, it moves to 200. Limiting the width
        // first keeps the lower bound of the clamp from exceeding the upper one.
        EXPECT_EQ(again.left, std::clamp(kept.left, work.left, work.right - width));
    });
}

// DONE and the buttons at the bottom stay inside the dialog and the dialog on the work area:
// a client area smaller than the one laid out (a window manager's frame, known only once the
// dialog shows, takes its room from the frame placed) moves them up, and a size kept from
// before that would pass the screen's bottom is cut to the work area on the next opening.
TEST_F(Depth_Dialogs, TheBottomButtonsStayOnTheScreen) {
    // Checks the controls against the client area and the frame against the work area. The text
    // passed in tells the two situations apart when a check fails.
    auto expect_inside = [](WINDOW_HANDLE d, const char* when) {
        RECT client{};
        Get_Client_Rect(d, &client);
        for (int id : {IDOK, 9, DEPTH_TO_SPECIAL_TEAMS_ID, OFFENSE_TO_DEFENSE_ID}) {
            RECT r{};
            ASSERT_TRUE(Get_Dialog_Item_Rect(d, id, &r));
            EXPECT_LE(r.bottom, client.bottom) << when << ": control " << id;
            EXPECT_LE(r.right, client.right) << when << ": control " << id;
        }
        RECT frame{}, work = Get_Work_Area();
        Get_Window_Rect(d, &frame);
        EXPECT_GE(frame.top, work.top) << when;
        EXPECT_LE(frame.bottom, work.bottom) << when;
    };
    Open(OFFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
        RECT frame{};
        Get_Window_Rect(d, &frame);
        Move_Window(d, frame.left, frame.top, frame.right - frame.left - 12, frame.bottom - frame.top - 30, false);
        // Move_Window alone does not send this message, which ends a resize made with the mouse.
        // It is sent by hand so that the dialog treats the new size as the user's.
        Send_Message(d, WM_EXITSIZEMOVE, 0, 0);
        expect_inside(d, "a smaller client area");
        RECT work = Get_Work_Area();
        // 200 more than the work area is tall, starting at its top. This is the size the dialog
        // keeps, and the next opening has to cut it down.
        Move_Window(d, frame.left, work.top, frame.right - frame.left, (work.bottom - work.top) + 200, false);
        Send_Message(d, WM_EXITSIZEMOVE, 0, 0);
    });
    Open(OFFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) { expect_inside(d, "a kept size taller than the screen"); });
}

namespace {
// Team 0's defensive plays all in formation 22 ("4-3") but `fitting` in 25 ("3-4").
void Set_Defensive_Formations(int fitting) {
    // The first plays get the fitting formation and the rest the other: with 9, plays 0 to 8 are
    // "3-4" and the remaining 21 of 30 are "4-3".
    DEFENSIVE_PLAYBOOK* book = Get_Defensive_Playbook(0);
    for (int play = 0; play < DEFENSIVE_PLAYS; ++play)
        book->plays[play].formation = play < fitting ? 25 : 22;
}

// Takes the playbook's whole memory image, name included, so a comparison notices any change and
// not just one in the formations.
std::string Playbook_Bytes() {
    return std::string(reinterpret_cast<const char*>(Universe.teams[0].defensive_playbook),
                       sizeof Universe.teams[0].defensive_playbook);
}

// A "3-4" playbook file in the working folder: every play in formation 25, named so.
std::string Write_Three_Four_File() {
    DEFENSIVE_PLAYBOOK book{};
    for (DEFENSIVE_PLAY& play : book.plays)
        play.formation = 25;
    std::snprintf(book.name, sizeof book.name, "%s", "3-4 file");
    std::string bytes(reinterpret_cast<const char*>(&book), sizeof book);
    // The path is relative, so the caller must already stand in a temporary working folder. The
    // bytes are returned to be compared with the team's playbook after loading.
    std::filesystem::create_directories("playbooks");
    Write_Whole_File("playbooks/3-4.dpb", bytes);
    return bytes;
}
}  // namespace

// Goes through the labels of both schemes and then the warning for a lineup that does not suit the
// scheme. The offense names the position in its warning, while this text is the same for any
// misfit.
TEST_F(Depth_Dialogs, DefenseLabelsItsSchemeAndWarnsOfAnyoneOutOfPlace) {
    Start_Recording_Shell_Opens();
    Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, 0);
    Auto_Set_Unit_Depth_Chart(0, 1, 0);
    int first = Get_Defense_First_Slot(0);
    ASSERT_EQ(Check_Defense_Unit(0), 0);
    Open(DEFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Text_Of(d, DEPTH_ROW_LABELS_ID), "DE\nDT\nDT\nDE\nOLB\nMLB\nOLB\nCB\nCB\nS\nS");
        EXPECT_EQ(Combo_Rows(d, DEFENSE_SCHEME_ID), (std::vector<std::string>{"4-3", "3-4"}));
        std::vector<std::string> starters = List_Rows(d, DEPTH_STARTERS_ID);
        ASSERT_EQ(starters.size(), 11u);
        EXPECT_EQ(starters[0], Line(0, first, true));
        // The reserves begin eleven slots after the first defender, just as the starters take the
        // first eleven.
        EXPECT_EQ(List_Rows(d, DEPTH_RESERVES_ID)[0], Line(0, first + 11, true));
    });
    Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, 1);
    Open(DEFENSE_DIALOG_ID, [](WINDOW_HANDLE d) {
        EXPECT_EQ(Text_Of(d, DEPTH_ROW_LABELS_ID), "DE\nNT\nDE\nOLB\nILB\nILB\nOLB\nCB\nCB\nS\nS");
    });
    // A linebacker in the first end's slot: a misfit whatever he could do there.
    Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, 0);
    // In the 4-3 the fifth row is an outside linebacker, so the swap puts him at end and the end
    // at linebacker.
    Swap_Players(0, static_cast<INDEX>(first), 0, static_cast<INDEX>(first + 4));
    ASSERT_EQ(Check_Defense_Unit(0), 1);
    const std::string text =
        "One or more of your defensive starters does not have the correct position designation.\n\nYou may need to "
        "change the player's position for him to be used as you intend.";
    Warning_Seen seen;
    // Each of the three exits has to raise the same warning. The two that lead to another depth
    // chart also need a script to close the dialog they open.
    for (int leave : {IDOK, DEPTH_TO_OFFENSE_ID, DEPTH_TO_SPECIAL_TEAMS_ID}) {
        if (leave == DEPTH_TO_OFFENSE_ID)
            Script_Dialog(OFFENSE_DIALOG_ID, [](WINDOW_HANDLE d) { Press_Dialog_Key(d, VK_ESCAPE); });
        if (leave == DEPTH_TO_SPECIAL_TEAMS_ID)
            Script_Dialog(SPECIAL_TEAMS_DIALOG_ID, [](WINDOW_HANDLE d) { Press_Dialog_Key(d, VK_ESCAPE); });
        Open(DEFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
            Expect_Warning(&seen, MESSAGE_BUTTON_2);
            Click(d, leave);
        });
        EXPECT_EQ(seen.text, text);
        EXPECT_EQ(seen.caption, "Warning: Position Mismatch");
    }
    EXPECT_EQ(seen.count, 3);
    const std::vector<std::string>& opens = Get_Recorded_Shell_Opens();
    ASSERT_EQ(opens.size(), 3u) << "Tell me more, whichever way out";
    // The same help page whether the user was leaving through Done or on the way to another chart.
    EXPECT_EQ(opens[0], opens[2]);
    Stop_Recording_Shell_Opens();
    Clear_Recorded_Shell_Opens();
    // The misfit is still in place and no answer to a warning is scripted: Cancel has to leave
    // without one.
    Open(DEFENSE_DIALOG_ID, [](WINDOW_HANDLE d) { Click(d, IDCANCEL); });
}

// Follows a change of scheme from the 4-3 to the 3-4: the front is stored, the unit sorted again
// and, when fewer than ten plays fit, the scheme's playbook offered. The parts cover a file that
// cannot be found, No, Yes, the limit and the teams that are not asked.
TEST_F(Depth_Dialogs, ASchemeChangeOffersTheSchemesPlaybook) {
    Scoped_Work_Dir work;
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(0, name);
    // No file yet: asked, Yes, and the load fails with the playbook kept.
    Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, 0);
    // Nine plays suit the 3-4, so 30 - 9 = 21 suit the 4-3. The question speaks of the 9, counted
    // for the new scheme and not for the old one.
    Set_Defensive_Formations(9);
    std::string before = Playbook_Bytes();
    EXPECT_EQ(Count_Fitting_Defensive_Plays(0), 21) << "for the 4-3 it is used with now";
    Queue_Message_Box_Answer(IDYES);
    Open(DEFENSE_DIALOG_ID, [](WINDOW_HANDLE d) { Choose(d, DEFENSE_SCHEME_ID, 1); });
    // The scheme is changed even though loading the playbook failed; the two are independent of
    // each other.
    EXPECT_EQ(Get_Team_Stat(0, TEAM_DEFENSIVE_FRONT), 1);
    ASSERT_EQ(Get_Headless_Messages().size(), 2u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Load matching playbook?");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              std::string("The ") + name +
                  " defensive playbook currently has 9 plays (out of 30) using the '3-4'.\n\nThis will limit the "
                  "team's ability to use the '3-4' defense. Would you like to load the default '3-4' playbook?");
    EXPECT_EQ(Get_Headless_Messages()[1].caption, "Load Error");
    EXPECT_EQ(Get_Headless_Messages()[1].text, "Unable to find 3-4 playbook. You may need to re-install Ruzoveri Reviz.");
    EXPECT_EQ(Playbook_Bytes(), before);
    // No: the plays stay, the defense is sorted for the 3-4 all the same.
    std::string file = Write_Three_Four_File();
    Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, 0);
    Auto_Set_Unit_Depth_Chart(0, 1, 0);
    int first = Get_Defense_First_Slot(0);
    // The third defender is a tackle in the 4-3 (DE, DT, DT) and an end in the 3-4 (DE, NT, DE).
    // His position before and after therefore shows whether the unit was sorted again.
    ASSERT_EQ(Get_Player_Vital_Stat(0, static_cast<INDEX>(first + 2), VITAL_POSITION), POS_DT);
    Clear_Headless_Messages();
    Queue_Message_Box_Answer(IDNO);
    Open(DEFENSE_DIALOG_ID, [](WINDOW_HANDLE d) {
        Choose(d, DEFENSE_SCHEME_ID, 1);
        EXPECT_EQ(Text_Of(d, DEPTH_ROW_LABELS_ID), "DE\nNT\nDE\nOLB\nILB\nILB\nOLB\nCB\nCB\nS\nS");
    });
    EXPECT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Playbook_Bytes(), before);
    EXPECT_EQ(Get_Player_Vital_Stat(0, static_cast<INDEX>(first + 2), VITAL_POSITION), POS_DE);
    // Yes: the file's image, byte for byte.
    Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, 0);
    Queue_Message_Box_Answer(IDYES);
    // Called directly this time, without the dialog. The front was set back to 0 just before, so
    // that this is again a change of scheme.
    Set_Team_Defensive_Front(0, 1);
    EXPECT_EQ(Playbook_Bytes(), file);
    // Ten fitting plays ask nothing; one says "play".
    struct Case {
        int fitting;
        bool asked;
    } const cases[] = {{10, false}, {1, true}};
    // Together with the nine above this fixes the limit: nine fitting plays still raise the
    // question, ten do not.
    for (const Case& c : cases) {
        Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, 0);
        Set_Defensive_Formations(c.fitting);
        Clear_Headless_Messages();
        // An answer is queued only where a question is expected, so that none is left over for a
        // later case.
        if (c.asked)
            Queue_Message_Box_Answer(IDNO);
        Set_Team_Defensive_Front(0, 1);
        ASSERT_EQ(Get_Headless_Messages().size(), c.asked ? 1u : 0u) << c.fitting;
        if (c.asked) {
            EXPECT_NE(Get_Headless_Messages()[0].text.find("has 1 play (out of 30)"), std::string::npos);
        }
        Clear_Headless_Messages();
    }
    // A computer-run team, and any team in Commissioner Mode, take the file unasked.
    for (int commissioner : {0, 1}) {
        // The first pass is a computer team outside Commissioner Mode, the second a human team
        // within it, so each reason for not asking is tested alone.
        Set_Team_Stat(0, TEAM_CONTROL, commissioner ? CONTROL_HUMAN : CONTROL_COMPUTER);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, commissioner);
        Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, 0);
        // Two fitting plays are few enough to raise the question for a human team, so the silence
        // checked below comes from who runs the team.
        Set_Defensive_Formations(2);
        Set_Team_Defensive_Front(0, 1);
        EXPECT_TRUE(Get_Headless_Messages().empty()) << commissioner;
        EXPECT_EQ(Playbook_Bytes(), file) << commissioner;
    }
}

namespace {
// Kind 0 is the kick returner and any other number the punt returner, the same order as the team's
// stored returners.
int Kind_Selected(WINDOW_HANDLE d, int kind) {
    return static_cast<int>(
        Send_Dlg_Item_Message(d, kind == 0 ? SPECIAL_KICK_RETURNER_ID : SPECIAL_PUNT_RETURNER_ID, CB_GETCURSEL, 0, 0));
}
}  // namespace

// Of the five positions put here the wide receiver and the cornerback may return, in slots 1 and
// 3. Get_Eligible_Returner turns an index into a slot and Find_Eligible_Returner_Index goes the
// other way, giving 0 for a player who is not eligible.
TEST_F(Depth_Lines, ReturnersAndTheirLines) {
    Put_Player(0, 0, 11, POS_QB);
    Put_Player(0, 1, 12, POS_WR);
    Put_Player(0, 2, 13, POS_T);
    Put_Player(0, 3, 14, POS_CB);
    Put_Player(0, 4, 15, POS_K);
    EXPECT_EQ(Count_Eligible_Returners(0), 2);
    EXPECT_EQ(Get_Eligible_Returner(0, 0), 1);
    EXPECT_EQ(Get_Eligible_Returner(0, 1), 3);
    EXPECT_EQ(Get_Eligible_Returner(0, 7), 3) << "beyond the count: the last";
    EXPECT_EQ(Find_Eligible_Returner_Index(0, 3), 1);
    EXPECT_EQ(Find_Eligible_Returner_Index(0, 2), 0);
    Set_User_Preference(PREFERENCE_STAT_PERIOD, 0);
    struct Case {
        // The average is yards by returns to one decimal: 294 / 12 = 24.5, 163 / 20 = 8.15 shown
        // as 8.2, and -1 / 2 = -0.5. Without returns nothing is divided and the line ends after
        // the position.
        int kind, count, yards;
        const char* text;
    } const cases[] = {
        {0, 12, 294, "L12, F12 (WR) 12 Kick Returns - 24.5 Yard Avg."},
        {1, 20, 163, "L12, F12 (WR) 20 Punt Returns - 8.2 Yard Avg."},
        {1, 2, -1, "L12, F12 (WR) 2 Punt Returns - -0.5 Yard Avg."},
        {0, 0, 0, "L12, F12 (WR) "},
        {5, 12, 294, "L12, F12 (WR) "},
    };
    for (const Case& c : cases) {
        Set_Up_Player_League(1);
        Put_Player(0, 1, 12, POS_WR);
        // Kind 1 writes the punt return codes and every other kind the kick return codes. The case
        // with kind 5 therefore has kick returns stored, and its line must still show none.
        Stat(0, 1, c.kind == 1 ? 17 : 14, c.count);
        Stat(0, 1, c.kind == 1 ? 18 : 15, c.yards);
        char line[DEPTH_LINE_SIZE];
        Format_Returner_Line(0, 1, line, c.kind);
        EXPECT_EQ(std::string(line), c.text);
    }
    // No returner at all: said once, and no slot given.
    Set_Up_Player_League(1);
    Put_Player(0, 0, 11, POS_QB);
    Clear_Headless_Messages();
    // With nobody eligible there is no last player to fall back on, so the result is -1 and an
    // assertion message is raised. Callers must not use the value as a slot.
    EXPECT_EQ(Get_Eligible_Returner(0, 0), -1);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Assertion Failure");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Error in Get_Eligible_Returner()");
    EXPECT_EQ(Get_Shown_Returner(0, 0), -1);
}

TEST_F(Depth_Dialogs, SpecialTeamsOrderKickersAndChooseReturners) {
    Auto_Set_Team_Depth_Chart(0);
    // The special teams follow the defense, so the first kicker stands at the first defender's
    // slot plus the number of defenders.
    int first = Get_Defense_First_Slot(0) + Count_Unit_Players(0, 1);
    ASSERT_EQ(Get_Player_Vital_Stat(0, static_cast<INDEX>(first), VITAL_POSITION), POS_K);
    // The release button below is expected to be off because he is the one kicker; a second in the
    // league file would make that check meaningless.
    ASSERT_EQ(Count_Team_Position_Players(0, POS_K), 1);
    Open(SPECIAL_TEAMS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        std::vector<std::string> rows = List_Rows(d, DEPTH_STARTERS_ID);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], Line(0, first));
        EXPECT_EQ(Text_Of(d, DEPTH_ROW_LABELS_ID), "K\nP");
        Select(d, DEPTH_STARTERS_ID, 0);
        EXPECT_FALSE(Enabled(d, DEPTH_RELEASE_ID)) << "the only kicker";
        // The returner lists hold every eligible player, the team's returner chosen.
        std::vector<std::string> kick = Combo_Rows(d, SPECIAL_KICK_RETURNER_ID);
        EXPECT_EQ(static_cast<int>(kick.size()), Count_Eligible_Returners(0));
        EXPECT_EQ(Kind_Selected(d, 0), Find_Eligible_Returner_Index(0, Get_Team_Returner(0, 0)));
        Choose(d, SPECIAL_KICK_RETURNER_ID, 2);
        // The chosen entry is an index among the eligible players and the team stores a slot, so
        // entry 2 has to be turned into the slot of the third eligible man.
        EXPECT_EQ(Get_Team_Returner(0, 0), Get_Eligible_Returner(0, 2));
        EXPECT_EQ(Kind_Selected(d, 0), 2);
    });
    // A second kicker may let one go.
    Put_Player(0, Get_Number_Of_Players(0), 990001, POS_K);
    // The new kicker was put behind the last player; sorting brings him in with the other kickers,
    // and the list grows to three rows.
    Sort_Roster_By_Unit(0);
    Open(SPECIAL_TEAMS_DIALOG_ID, [](WINDOW_HANDLE d) {
        EXPECT_EQ(List_Rows(d, DEPTH_STARTERS_ID).size(), 3u);
        Select(d, DEPTH_STARTERS_ID, 0);
        EXPECT_TRUE(Enabled(d, DEPTH_RELEASE_ID));
    });
}

TEST_F(Depth_Dialogs, AReturnerWhoCannotReturnIsReplacedAndAComputerTeamSnapsBack) {
    Auto_Set_Team_Depth_Chart(0);
    int returner = Get_Team_Returner(0, 1);
    Set_Player_Vital_Stat(0, static_cast<INDEX>(returner), VITAL_POSITION, POS_LB);
    // Written straight into the record, so that the team names the unsuitable man when the dialog
    // opens, whatever the change of position did to the stored returner.
    Universe.teams[0].returners[1] = static_cast<INDEX>(returner);
    Open(SPECIAL_TEAMS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        int best = Universe.teams[0].returners[1];
        EXPECT_NE(best, returner);
        EXPECT_TRUE(Is_Returner_Position(0, static_cast<INDEX>(best)));
        EXPECT_EQ(Kind_Selected(d, 1), Find_Eligible_Returner_Index(0, best));
    });
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_COMPUTER);
    int kick = Get_Team_Returner(0, 0);
    Open(SPECIAL_TEAMS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        int shown = Kind_Selected(d, 0);
        // Picks an entry other than the one shown, so that a selection that has not moved really
        // means it was put back.
        Choose(d, SPECIAL_KICK_RETURNER_ID, shown == 0 ? 1 : 0);
        EXPECT_EQ(Kind_Selected(d, 0), shown);
        EXPECT_EQ(Get_Team_Returner(0, 0), kick);
    });
}

TEST_F(Depth_Dialogs, TheCardRefillsSpecialTeamsOnlyWhenItChangedSomething) {
    Auto_Set_Team_Depth_Chart(0);
    int first = Get_Defense_First_Slot(0) + Count_Unit_Players(0, 1);
    // The first pass closes the card without a change, the second turns the kicker into a punter.
    // The order matters, since the warnings below need the punter in the kicker's slot.
    for (bool edit : {false, true}) {
        Open(SPECIAL_TEAMS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            Select(d, DEPTH_STARTERS_ID, 0);
            // A mark in the list shows whether it was filled again.
            Send_Dlg_Item_Message(d, DEPTH_STARTERS_ID, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("mark"));
            Script_Dialog(127, [&](WINDOW_HANDLE card) {
                if (edit)
                    Set_Player_Vital_Stat(0, static_cast<INDEX>(first), VITAL_POSITION, POS_P);
                // The card ends with 1 in both passes, so the dialog cannot tell from that result
                // whether anything was changed.
                End_Dialog(card, 1);
            });
            Click(d, DEPTH_STARTER_SCOUTING_ID);
            // Kicker and punter make two rows. The mark is a third that disappears when the list
            // is filled again.
            EXPECT_EQ(List_Rows(d, DEPTH_STARTERS_ID).size(), edit ? 2u : 3u) << edit;
        });
    }
    // A punter now in the kicker's slot: "&Offense" warns, then opens the offense; Done
    // warns the same; Cancel does not.
    ASSERT_EQ(Check_Kicking_Unit(0), 1);
    const std::string text =
        "Your kicker and/or punter do not have the correct position designation.\n\nYou may need to change the "
        "player's position for him to be used as you intend.";
    Warning_Seen seen;
    Script_Dialog(OFFENSE_DIALOG_ID, [](WINDOW_HANDLE d) { Press_Dialog_Key(d, VK_ESCAPE); });
    Open(SPECIAL_TEAMS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Expect_Warning(&seen, MESSAGE_BUTTON_1);
        Click(d, DEPTH_TO_OFFENSE_ID);
    });
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(Get_Opened_Dialogs().back(), OFFENSE_DIALOG_ID);
    Open(SPECIAL_TEAMS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Expect_Warning(&seen, MESSAGE_BUTTON_1);
        Click(d, IDOK);
    });
    // Cancel leaves the same misfit without a warning, so the count below stays at the two from
    // the Offense button and Done.
    Open(SPECIAL_TEAMS_DIALOG_ID, [](WINDOW_HANDLE d) { Click(d, IDCANCEL); });
    EXPECT_EQ(seen.count, 2);
}

// Compares the output of the command-line tool with the rows of the three dialogs for team 3, so
// that the two cannot drift apart.
TEST_F(Depth_Dialogs, DepthLinesPrintsWhatTheListsShow) {
    Tool_Run_Result run = Run_Tool("depth-lines " + LEAGUE + " 3 --row 0");
    ASSERT_EQ(run.status, 0) << run.output;
    // Each row is searched for with a line break in front, so that a key matches only at the start
    // of a line. The added break lets the very first line match as well.
    run.output = "\n" + run.output;
    // Puts a list row into the tool's form: a tab at the end is dropped and the others become " |
    // ", so "Arm, Al\tQB\t" gives "Arm, Al | QB".
    auto shown = [](std::string row) {
        if (!row.empty() && row.back() == '\t')
            row.pop_back();
        std::string out;
        for (char c : row)
            out += c == '\t' ? std::string(" | ") : std::string(1, c);
        return out;
    };
    auto expect_rows = [&](WINDOW_HANDLE d, int list, const std::string& key) {
        std::vector<std::string> rows = List_Rows(d, list);
        ASSERT_FALSE(rows.empty()) << key;
        for (size_t r = 0; r < rows.size(); ++r)
            EXPECT_NE(run.output.find("\n" + key + "." + std::to_string(r) + ": " + shown(rows[r]) + "\n"),
                      std::string::npos)
                << key << " " << r;
        // The tool must not print a row beyond the last one in the list, which the loop alone
        // would not notice.
        EXPECT_EQ(run.output.find("\n" + key + "." + std::to_string(rows.size()) + ": "), std::string::npos) << key;
    };
    // The dialogs show the viewed team, so it has to be the team number given to the tool.
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 3);
    Open(OFFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
        expect_rows(d, DEPTH_STARTERS_ID, "offense");
        expect_rows(d, DEPTH_RESERVES_ID, "offense-reserve");
    });
    Open(DEFENSE_DIALOG_ID, [&](WINDOW_HANDLE d) {
        expect_rows(d, DEPTH_STARTERS_ID, "defense");
        expect_rows(d, DEPTH_RESERVES_ID, "defense-reserve");
    });
    Open(SPECIAL_TEAMS_DIALOG_ID, [&](WINDOW_HANDLE d) { expect_rows(d, DEPTH_STARTERS_ID, "kicking"); });
}

// Four stored values outside their ranges. The personnel set (7 shown as 3), the balance (40 as
// 20) and the front (-3 as 0) take the nearest end; the statistics period 9 goes back to the first
// entry.
TEST_F(Depth_Dialogs, StoredValuesOutOfRangeShowAtTheNearestEnd) {
    Set_User_Preference(PREFERENCE_STAT_PERIOD, 9);
    Set_Team_Stat(0, TEAM_OFFENSIVE_SET, 7);
    Set_Team_Stat(0, TEAM_RUN_PASS_BALANCE, 40);
    Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, -3);
    Open(OFFENSE_DIALOG_ID, [](WINDOW_HANDLE d) {
        EXPECT_EQ(Send_Dlg_Item_Message(d, STAT_PERIOD_COMBO_ID, CB_GETCURSEL, 0, 0), 0) << "back to This Season";
        EXPECT_EQ(Send_Dlg_Item_Message(d, OFFENSE_PERSONNEL_ID, CB_GETCURSEL, 0, 0), 3);
        EXPECT_EQ(Text_Of(d, DEPTH_ROW_LABELS_ID), "QB\nRB\nRB\nTE\nWR\nWR\nLT\nLG\nC\nRG\nRT");
        EXPECT_EQ(Send_Dlg_Item_Message(d, OFFENSE_BALANCE_ID, CB_GETCURSEL, 0, 0), 20);
    });
    // The period is corrected in the preferences themselves, unlike the team's stats, which are
    // limited for display and keep their stored values.
    EXPECT_EQ(Get_User_Preference(PREFERENCE_STAT_PERIOD), 0);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_OFFENSIVE_SET), 7) << "only shown, not written";
    Open(DEFENSE_DIALOG_ID, [](WINDOW_HANDLE d) {
        EXPECT_EQ(Send_Dlg_Item_Message(d, DEFENSE_SCHEME_ID, CB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(Text_Of(d, DEPTH_ROW_LABELS_ID), "DE\nDT\nDT\nDE\nOLB\nMLB\nOLB\nCB\nCB\nS\nS");
    });
    EXPECT_EQ(Get_Team_Stat(0, TEAM_DEFENSIVE_FRONT), -3);
}
