// The players' hall of fame dialog: which members it lists and how, the cards its rows
// open, its buttons and its layout when resized.
#include <gtest/gtest.h>

#include "dialogs/hall_of_fame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/universe.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/shell_open.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_players.h"

namespace {
// Fills the hall by storing players under HALL_OF_FAME_TEAM and opens the dialog with a main
// window in place. With_Dialog does the opening, runs a test's script inside and closes the dialog
// again, while Rows and Select_Row work the list by messages. The current year is read once the
// league exists, since the tests place inductions relative to it.
class Hall_Of_Fame : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        Set_Up_Player_League(2);
        year = Get_Current_Year();
        Clear_Headless_Messages();
    }
    void TearDown() override {
        Delete_Dialog_Brushes();
        window.reset();
        Window_Test::TearDown();
    }
    // Vital stat 19 takes the year of induction and 20 the share of the votes that the list shows
    // as a percentage. The slot given here decides the member's place in the list.
    void Put_Member(int slot, int id, int position, const char* first, const char* last, int inducted, int votes) {
        Put_Player(HALL_OF_FAME_TEAM, slot, id, position);
        INDEX s = static_cast<INDEX>(slot);
        Set_Player_First_Name(HALL_OF_FAME_TEAM, s, first);
        Set_Player_Last_Name(HALL_OF_FAME_TEAM, s, last);
        Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, s, 19, inducted);
        Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, s, 20, votes);
    }
    // Runs the script inside the open dialog, then presses the button.
    void With_Dialog(const std::function<void(WINDOW_HANDLE)>& script, int end_with = 1) {
        // The script may have closed the dialog itself, so the closing command is sent only while
        // the window still exists. Do_Dialog runs all this before it returns, which keeps the
        // captured reference to the script valid. Whichever button ends the dialog, the result
        // expected is 1.
        Script_Dialog(HALL_OF_FAME_DIALOG_ID, [&script, end_with](WINDOW_HANDLE d) {
            script(d);
            if (Is_Window(d))
                Send_Message(d, WM_COMMAND, Make_WParam(end_with, BN_CLICKED), 0);
        });
        EXPECT_EQ(Do_Dialog(nullptr, HALL_OF_FAME_DIALOG_ID, 0), 1);
    }
    std::unique_ptr<Scoped_Main_Window> window;
    int year = 0;
};

// Reads the list back as one tab-separated string a row. Should the count come back as -1, the
// list box's error value, the loop does not run and the result is empty.
std::vector<std::string> Rows(WINDOW_HANDLE d) {
    std::vector<std::string> rows;
    int n = static_cast<int>(Send_Dlg_Item_Message(d, HALL_LIST_ID, LB_GETCOUNT, 0, 0));
    for (int r = 0; r < n; ++r) {
        char text[256] = "";
        Send_Dlg_Item_Message(d, HALL_LIST_ID, LB_GETTEXT, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(text));
        rows.emplace_back(text);
    }
    return rows;
}

void Select_Row(WINDOW_HANDLE d, int row) {
    // LB_SETCURSEL moves the selection without notifying the parent, so the LBN_SELCHANGE that a
    // user's click would cause is sent by hand. Without it the dialog would not learn that a row
    // is selected.
    Send_Dlg_Item_Message(d, HALL_LIST_ID, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    Send_Message(d, WM_COMMAND, Make_WParam(HALL_LIST_ID, LBN_SELCHANGE), 0);
}
}  // namespace

TEST_F(Hall_Of_Fame, ListsEarlierInducteesInSlotOrder) {
    Put_Member(0, 11, POS_QB, "Al", "Arm", year, 97);        // this year's: not yet listed
    Put_Member(1, 12, POS_QB, "Bo", "Baker", 2019, 88);
    Put_Member(2, 13, POS_ANY, "Cy", "Cole", 2015, 80);
    Put_Member(3, 14, POS_P, "Di", "Dunn", year - 1, 75);
    With_Dialog([](WINDOW_HANDLE d) {
        // The position is padded on the left to five characters: three spaces before QB, two
        // before Any, four before P. Rows keep the order of the slots, 2019 ahead of 2015, and are
        // not sorted by year.
        std::vector<std::string> expected = {"Bo Baker\t   QB\t2019\t88%\t", "Cy Cole\t  Any\t2015\t80%\t"};
        std::vector<std::string> rows = Rows(d);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], expected[0]);
        EXPECT_EQ(rows[1], expected[1]);
        // This member's year depends on the league's current one, so just the first 13 characters
        // are compared: 7 of the name, a tab and 5 of the padded position.
        EXPECT_EQ(rows[2].substr(0, 13), "Di Dunn\t    P");
    });
}

TEST_F(Hall_Of_Fame, RowsOpenTheCardsOfTheirOwnMembers) {
    // The member of slot 0 was inducted this year and is not listed, which shifts rows against
    // slots: row 0 is slot 1 and row 1 is slot 2. Code that took the row number for the slot would
    // fail below.
    Put_Member(0, 11, POS_QB, "Al", "Arm", year, 97);
    Put_Member(1, 12, POS_WR, "Bo", "Baker", 2019, 88);
    Put_Member(2, 13, POS_RB, "Cy", "Cole", 2015, 80);
    With_Dialog([](WINDOW_HANDLE d) {
        // Nothing selected: no card, the button off.
        EXPECT_FALSE(Is_Window_Enabled(Get_Dlg_Item(d, HALL_SCOUTING_ID)));
        Select_Row(d, 0);
        EXPECT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, HALL_SCOUTING_ID)));
        // The card over the hall, which waits disabled; a member cannot be got.
        for (int opening = 0; opening < 2; ++opening)
            Script_Dialog(127, [d](WINDOW_HANDLE card) {
                EXPECT_FALSE(Is_Window_Enabled(d));
                EXPECT_FALSE(Is_Window_Enabled(Get_Dlg_Item(card, 1216)));
                End_Dialog(card, 1);
            });
        // This press uses up the first of the two card scripts; the double click further down uses
        // the second.
        Send_Message(d, WM_COMMAND, Make_WParam(HALL_SCOUTING_ID, BN_CLICKED), 0);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_TEAM), HALL_OF_FAME_TEAM);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_SLOT), 1) << "row 0 is the member of slot 1";
        Select_Row(d, 1);
        Send_Message(d, WM_COMMAND, Make_WParam(HALL_LIST_ID, LBN_DBLCLK), 0);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_SLOT), 2);
        // A refill keeps the selected row.
        Fill_Hall_Of_Fame_List(d);
        EXPECT_EQ(Send_Dlg_Item_Message(d, HALL_LIST_ID, LB_GETCURSEL, 0, 0), 1);
    });
}

TEST_F(Hall_Of_Fame, AnEmptyHallListsNothingAndEveryWayOutGivesOne) {
    Start_Recording_Shell_Opens();
    With_Dialog([](WINDOW_HANDLE d) {
        EXPECT_TRUE(Rows(d).empty());
        EXPECT_FALSE(Is_Window_Enabled(Get_Dlg_Item(d, HALL_SCOUTING_ID)));
        // With no row selected the command must open no card; no script is registered here to
        // answer one.
        Send_Message(d, WM_COMMAND, Make_WParam(HALL_SCOUTING_ID, BN_CLICKED), 0);
        Send_Message(d, WM_COMMAND, Make_WParam(9, BN_CLICKED), 0);
    });
    Stop_Recording_Shell_Opens();
    // Asserted and not merely expected, because the next line indexes the first entry.
    ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u);
    EXPECT_NE(Get_Recorded_Shell_Opens()[0].find("halloffame.htm"), std::string::npos);
    Clear_Recorded_Shell_Opens();
    With_Dialog([](WINDOW_HANDLE) {}, IDCANCEL);
    Script_Dialog(HALL_OF_FAME_DIALOG_ID, [](WINDOW_HANDLE d) { Press_Dialog_Key(d, VK_ESCAPE); });
    EXPECT_EQ(Do_Dialog(nullptr, HALL_OF_FAME_DIALOG_ID, 0), 1);
}

TEST_F(Hall_Of_Fame, ALargerDialogGrowsTheListAndTheButtonsFollowTheFrame) {
    With_Dialog([](WINDOW_HANDLE d) {
        RECT window0{}, client0{}, list0{}, ok0{}, scouting0{}, frame0{};
        Get_Window_Rect(d, &window0);
        Get_Client_Rect(d, &client0);
        Get_Dialog_Item_Rect(d, HALL_LIST_ID, &list0);
        Get_Dialog_Item_Rect(d, 1, &ok0);
        Get_Dialog_Item_Rect(d, HALL_SCOUTING_ID, &scouting0);
        Get_Dialog_Item_Rect(d, HALL_FRAME_ID, &frame0);
        Resize_As_User(d, window0.right - window0.left + 60, window0.bottom - window0.top + 40);
        Process_Pending_Messages();
        Process_Pending_Messages();
        RECT client1{}, list1{}, ok1{}, scouting1{}, frame1{};
        Get_Client_Rect(d, &client1);
        Get_Dialog_Item_Rect(d, HALL_LIST_ID, &list1);
        Get_Dialog_Item_Rect(d, 1, &ok1);
        Get_Dialog_Item_Rect(d, HALL_SCOUTING_ID, &scouting1);
        Get_Dialog_Item_Rect(d, HALL_FRAME_ID, &frame1);
        // The controls are held against the real change of the client area, not against the 60 and
        // 40 asked for. Grown by 60 by 40, the list gains 60 on the right and 40 at the bottom,
        // the OK button moves by both, and the scouting button moves down by 40 but keeps its left
        // edge.
        int dw = client1.right - client0.right, dh = client1.bottom - client0.bottom;
        EXPECT_GE(dw, 60);
        EXPECT_GE(dh, 40);
        EXPECT_EQ(list1.right - list0.right, dw);
        EXPECT_EQ(list1.bottom - list0.bottom, dh);
        EXPECT_EQ(frame1.top - frame0.top, dh);
        EXPECT_EQ(ok1.top - ok0.top, dh);
        EXPECT_EQ(ok1.left - ok0.left, dw);
        EXPECT_EQ(scouting1.top - scouting0.top, dh);
        EXPECT_EQ(scouting1.left, scouting0.left);
    });
}
