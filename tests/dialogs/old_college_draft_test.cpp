// The older college draft board on a draft saved by reviz-tool college-draft with club 0 on
// the clock: its lines, the sort by value or position keeping the line chosen, drafting
// through the shared pick, and the ways out to the sortable list and the depth charts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/contract_offer.h"
#include "dialogs/old_college_draft.h"
#include "dialogs/player_list.h"
#include "draw/app_fonts.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/shell_open.h"
#include "players/draft_class.h"
#include "players/draft_picks.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/draft_fixture.h"
#include "tests/support/log_lines.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// Each test works on a real saved draft and drives the board from inside. The fixture saves an
// offseason league, lets the tool turn it into a draft and loads the result into the global league
// state. Open then registers a script and opens the board; the script reads the list, sends
// commands and checks what it sees, and the league state is checked again once the board has
// closed. The sort choice, preferences and main window are global, so setup sets them afresh for
// each test.
LRESULT Plain_Main(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    return Def_Window_Proc(window, message, wparam, lparam);
}

class Old_Draft : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        dir = std::make_unique<Scoped_Work_Dir>();
        // The order is fixed: the tool reads offseason.brx and writes draft.brx, which is then
        // loaded. The tool gets bare file names while the save and the load go through dir->File,
        // so both must mean the same folder.
        ASSERT_GT(Save_Offseason_League(dir->File("offseason.brx")), 0);
        ASSERT_EQ(Run_Tool("college-draft offseason.brx --human 0 --seed 5 --out draft.brx").status, 0);
        ASSERT_TRUE(Load_Game(dir->File("draft.brx").c_str()));
        // Value 1 is the choice that the Options dialog describes as General Manager Mode, where
        // only the salary cap limits spending. The cap of 2,000,000,000 then keeps money from
        // blocking a pick, and still fits a signed 32-bit integer.
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
        Set_Team_Financial_Stat(0, FINANCE_CASH, 500000000);
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 2000000000);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Register_Window_Class({"OldDraftMain", 0, Plain_Main, 0, nullptr});
        main = Create_Window("OldDraftMain", "main", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 676, nullptr, 0, nullptr);
        Set_Main_Window(main);
        Load_App_Fonts();
        Create_Dialog_Brushes();
        // The sort choice outlives a board, and one test changes it, so each test starts again
        // from the value order.
        Set_Draft_Sort_Choice(DRAFT_SORT_BY_VALUE);
        Clear_Headless_Messages();
    }
    // Undone roughly in reverse: the global main window is cleared before its window is destroyed,
    // and the work folder goes after the windows.
    void TearDown() override {
        Delete_Dialog_Brushes();
        Free_App_Fonts(1);
        Set_Main_Window(nullptr);
        Destroy_Window(main);
        window.reset();
        dir.reset();
        Window_Test::TearDown();
    }
    // Runs the board with the script; leaves it with "&Leave" when the script did not.
    void Open(const std::function<void(WINDOW_HANDLE)>& script) {
        // The script is registered first because opening the board does not return until the board
        // is closed. Capturing it by reference is enough for the same reason.
        Script_Dialog(OLD_DRAFT_DIALOG_ID, [&script](WINDOW_HANDLE d) {
            script(d);
            // A way out may already have hidden or destroyed the board, and then it must not be
            // told to leave a second time.
            if (Is_Window(d) && Is_Window_Visible(d))
                Send_Message(d, WM_COMMAND, Make_WParam(1, BN_CLICKED), 0);
        });
        Open_Old_College_Draft(main);
    }
    // LB_GETTEXT is given no buffer size, so the 512 bytes must hold the longest line with its
    // terminator.
    static std::vector<std::string> Lines(WINDOW_HANDLE d) {
        std::vector<std::string> lines;
        int count = static_cast<int>(Send_Dlg_Item_Message(d, OLD_DRAFT_LIST_ID, LB_GETCOUNT, 0, 0));
        char text[512];
        for (int i = 0; i < count; ++i) {
            Send_Dlg_Item_Message(d, OLD_DRAFT_LIST_ID, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            lines.push_back(text);
        }
        return lines;
    }
    // Gives LB_ERR, which is -1, when no line is selected; check for that before using the result
    // as an index.
    static int Selected(WINDOW_HANDLE d) {
        return static_cast<int>(Send_Dlg_Item_Message(d, OLD_DRAFT_LIST_ID, LB_GETCURSEL, 0, 0));
    }
    // Sends the command straight to the dialog, not through the button. A disabled button would
    // not stop it, and a radio button gets its check mark only if the dialog sets it.
    static void Click(WINDOW_HANDLE d, int id) { Send_Message(d, WM_COMMAND, Make_WParam(id, BN_CLICKED), 0); }
    std::unique_ptr<Scoped_Work_Dir> dir;
    std::unique_ptr<Scoped_Main_Window> window;
    WINDOW_HANDLE main = nullptr;
};
}  // namespace

TEST_F(Old_Draft, PoolLines) {
    TNUM t = NO_TEAM;
    INDEX s = NO_PLAYER;
    ASSERT_TRUE(Get_Draft_Pool_Player_Pair(0, &t, &s));
    char college[TEXT_BUFFER_SIZE] = "";
    Set_Player_College(t, s, const_cast<char*>("Rice"));
    char name[TEXT_BUFFER_SIZE];
    Get_Player_Name_Last_First(t, s, name);
    // Heights are inches: 75 is 6 * 12 + 3, so 6-3, and 70 is 5-10. Experience -4, -2 and -1 give
    // Fr, Jr and Sr, while 0 gives blanks, as position 20 does. A two digit weight gets two
    // leading spaces to line up with three digit ones.
    struct Case {
        int position, experience, height, weight;
        std::string fields;
    } cases[] = {
        {0, -4, 75, 245, "\tQB\tFr\t6-3\t245\t"},
        {13, -1, 70, 95, "\t  K\tSr\t5-10\t  95\t"},
        {15, -2, 72, 200, "\tAny\tJr\t6-0\t200\t"},
        {20, 0, 72, 200, "\t    \t    \t6-0\t200\t"},
    };
    // One player is rewritten for every case, so the name read before the loop stays valid.
    for (const Case& c : cases) {
        Set_Player_Vital_Stat(t, s, VITAL_POSITION, c.position);
        Set_Player_Vital_Stat(t, s, VITAL_EXPERIENCE, c.experience);
        Set_Player_Vital_Stat(t, s, VITAL_HEIGHT, c.height);
        Set_Player_Vital_Stat(t, s, VITAL_WEIGHT, c.weight);
        char line[512];
        Format_Draft_Pool_Line(t, s, line, sizeof line);
        Get_Player_College(t, s, college);
        EXPECT_EQ(std::string(line), std::string(name) + c.fields + college) << c.position << " " << c.experience;
    }
    // The pool size is the first index past the end, and the lookup must refuse it.
    EXPECT_FALSE(Get_Draft_Pool_Player_Pair(Get_Draft_Pool_Size(), &t, &s));
}

// The board lists the pool in its order; a sort keeps the line chosen and the choice.
TEST_F(Old_Draft, SortingKeepsTheChosenLine) {
    char user[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(0, user);
    Open([&](WINDOW_HANDLE d) {
        char title[TEXT_BUFFER_SIZE + 16] = "";
        Get_Window_Text(d, title, sizeof title);
        EXPECT_EQ(std::string(title), "Draft (" + std::string(user) + ")");
        std::vector<std::string> lines = Lines(d);
        // A failed ASSERT returns from the lambda only, so Open still gets to close the board.
        ASSERT_EQ(static_cast<int>(lines.size()), Get_Draft_Pool_Size());
        EXPECT_EQ(Selected(d), 0);
        EXPECT_EQ(Is_Dlg_Button_Checked(d, OLD_DRAFT_BY_VALUE_ID), BST_CHECKED);
        Send_Dlg_Item_Message(d, OLD_DRAFT_LIST_ID, LB_SETCURSEL, 7, 0);
        std::string chosen = lines[7];
        Click(d, OLD_DRAFT_BY_POSITION_ID);
        EXPECT_EQ(Get_Draft_Sort_Choice(), DRAFT_SORT_BY_POSITION);
        EXPECT_EQ(Is_Dlg_Button_Checked(d, OLD_DRAFT_BY_POSITION_ID), BST_CHECKED);
        lines = Lines(d);
        // Must come before the cast below, which would turn -1 into a huge index.
        ASSERT_GE(Selected(d), 0);
        EXPECT_EQ(lines[static_cast<size_t>(Selected(d))], chosen);
        Click(d, OLD_DRAFT_BY_VALUE_ID);
        EXPECT_EQ(Get_Draft_Sort_Choice(), DRAFT_SORT_BY_VALUE);
        EXPECT_EQ(Lines(d)[static_cast<size_t>(Selected(d))], chosen);
        EXPECT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, OLD_DRAFT_DRAFT_ID)));
        // Emptied here so that the count of one below belongs to the help click alone.
        Clear_Recorded_Shell_Opens();
        Click(d, 9);
        ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u);
        EXPECT_NE(Get_Recorded_Shell_Opens()[0].find("Help/collegedraft.htm"), std::string::npos);
    });
}

// "&Draft" makes the user's pick through the same pick as the sortable board: the computer
// picks until the user is on the clock again and the board lists the pool that is left.
TEST_F(Old_Draft, DraftingFromTheBoard) {
    int round = Get_User_Preference(PREFERENCE_DRAFT_ROUND);
    int id = 0;
    Open([&](WINDOW_HANDLE d) {
        TNUM t = NO_TEAM;
        INDEX s = NO_PLAYER;
        ASSERT_TRUE(Get_Draft_Pool_Player_Pair(0, &t, &s));
        // The ID is kept because the pick moves the player: the team and index pair found here no
        // longer leads to him afterwards.
        id = Get_Player_ID(t, s);
        // Registered before the click, since the offer opens while the click is still being
        // handled. Accepting it lets the pick go through.
        Script_Dialog(CONTRACT_OFFER_DIALOG_ID,
                      [](WINDOW_HANDLE offer) { Send_Message(offer, WM_COMMAND, Make_WParam(OFFER_ACCEPT_ID, BN_CLICKED), 0); });
        Click(d, OLD_DRAFT_DRAFT_ID);
        EXPECT_EQ(static_cast<int>(Lines(d).size()), Get_Draft_Pool_Size());
    });
    uint16_t location = 0;
    ASSERT_TRUE(Find_Player_By_ID(&location, id));
    EXPECT_EQ(Get_Location_Team(location), 0);
    // The computer's picks have run on to club 0's next turn, which comes one round later.
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), round + 1);
    EXPECT_EQ(Get_Draft_Pick_On_The_Clock_Owner(), 0);
    // Outside a draft nobody is drafted from the board.
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    // The changed round is seen because the board is opened anew. The script clicks nothing, so
    // Open leaves the board.
    Open([&](WINDOW_HANDLE d) {
        EXPECT_FALSE(Is_Window_Enabled(Get_Dlg_Item(d, OLD_DRAFT_DRAFT_ID)));
        EXPECT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, OLD_DRAFT_SCOUTING_ID)));
    });
}

// "&Scouting" and a double click give rookie terms while the draft runs, then the card.
TEST_F(Old_Draft, ScoutingGivesRookieTerms) {
    for (bool button : {true, false}) {
        TNUM t = NO_TEAM;
        INDEX s = NO_PLAYER;
        ASSERT_TRUE(Get_Draft_Pool_Player_Pair(0, &t, &s));
        // Cleared on both passes, so that terms given through the button cannot make the double
        // click pass.
        Set_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT, 0);
        int years = -1;
        Open([&](WINDOW_HANDLE d) {
            // The years are read while the card is open, which proves the terms were given before
            // it. They stay at -1 if the card never opens.
            Script_Dialog(127, [&](WINDOW_HANDLE card) {
                years = Get_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT);
                End_Dialog(card, 1);
            });
            if (button)
                Click(d, OLD_DRAFT_SCOUTING_ID);
            else
                Send_Message(d, WM_COMMAND, Make_WParam(OLD_DRAFT_LIST_ID, LBN_DBLCLK), 0);
        });
        EXPECT_GT(years, 0) << button;
    }
}

// The ways out close the board first: the sortable list, and the depth charts it answers
// for though its template has no buttons for them.
TEST_F(Old_Draft, WaysOut) {
    Script_Dialog(SORTABLE_STATS_DIALOG_ID, [](WINDOW_HANDLE list) { End_Dialog(list, 1); });
    bool hidden = false;
    Open([&](WINDOW_HANDLE d) {
        Click(d, OLD_DRAFT_SORTABLE_LIST_ID);
        // Read as soon as the click returns, while the handle can still be asked. Open sees the
        // same hidden state and sends no second leave.
        hidden = !Is_Window_Visible(d);
    });
    EXPECT_TRUE(hidden);
    ASSERT_FALSE(Get_Opened_Dialogs().empty());
    EXPECT_EQ(Get_Opened_Dialogs().back(), SORTABLE_STATS_DIALOG_ID);
    Logged_Lines log;
    // Each pair is the command sent to the board and the dialog it must ask for, so 1043 must lead
    // to dialog 162.
    const int ways[][2] = {{1043, 162}, {1081, 119}, {1119, 128}};
    for (const auto& way : ways) {
        // Whether the depth chart is built yet or still a stand-in, it is asked for.
        Script_Dialog(way[1], [](WINDOW_HANDLE chart) { End_Dialog(chart, 1); });
        Open([&](WINDOW_HANDLE d) { Send_Message(d, WM_COMMAND, Make_WParam(way[0], BN_CLICKED), 0); });
        std::vector<std::string> messages = log.Messages();
        // A dialog that is not built leaves only a log line, for example "dialog 162 not built".
        bool stand_in = std::find(messages.begin(), messages.end(), "dialog " + std::to_string(way[1]) + " not built") !=
                        messages.end();
        bool opened = !Get_Opened_Dialogs().empty() && Get_Opened_Dialogs().back() == way[1];
        EXPECT_TRUE(stand_in || opened) << way[0];
        // A script whose dialog never opened must not stay for the next pass. The failure handler
        // is then installed again, so that responder trouble still fails the test.
        Clear_Responder();
        Set_Responder_Failure_Handler([](const char* message) { ADD_FAILURE() << "responder: " << message; });
    }
}
