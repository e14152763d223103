// Edit Player: the statistic labels of each position, each field's saving rule, the rows
// and season lines, position changes, the lineman projection and the commands that copy,
// clear and delete the player.
#include <gtest/gtest.h>

#include "dialogs/edit_player.h"

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "dialogs/edit_ratings.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/rating_estimates.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/shell_open.h"
#include "players/aging.h"
#include "players/salaries.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/log_lines.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_players.h"

namespace {
// Team 1 gets 52 players with ids 100 to 151 by slot: a running back in slot 0, whom most tests
// edit, and quarterbacks behind him. Row 3 is the starting point, which a test may replace with
// Open_On. Messages are cleared last, so a test counts just the ones its own steps raise.
class Edit_Player : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        Set_Up_Player_League(2);
        for (int s = 0; s < 52; ++s)
            Put_Player(1, s, 100 + s, s == 0 ? POS_RB : POS_QB);
        Set_Player_Vital_Stat(1, 0, VITAL_SALARY, 2000);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
        Open_On(1, 0, 3);
        Clear_Headless_Messages();
    }
    // Undoes SetUp in reverse, with the main window gone before the base class cleans up.
    void TearDown() override {
        Delete_Dialog_Brushes();
        window.reset();
        Window_Test::TearDown();
    }
    // The dialog is not passed a player: it reads team, slot and row from these preferences, so
    // they have to be set before it opens. Rows 0 to 3 are fixed ones, and the player's season
    // lines follow from row 4.
    void Open_On(int team, int slot, int row) {
        Set_User_Preference(PREFERENCE_CARD_TEAM, team);
        Set_User_Preference(PREFERENCE_CARD_SLOT, slot);
        Set_User_Preference(PREFERENCE_EDIT_PLAYER_ROW, row);
    }
    // Runs the script inside the open dialog, then presses the button.
    LRESULT With_Dialog(const std::function<void(WINDOW_HANDLE)>& script, int end_with = EP_DONE_ID) {
        // The script is captured by reference, which holds because the dialog has closed by the
        // time Do_Dialog returns.
        Script_Dialog(EDIT_PLAYER_DIALOG_ID, [&script, end_with](WINDOW_HANDLE d) {
            script(d);
            // A script may have closed the dialog itself, as Delete does, so the button is sent
            // just to a window that still exists. An end_with of 0 leaves the closing to the
            // script.
            if (Is_Window(d) && end_with)
                Send_Message(d, WM_COMMAND, Make_WParam(end_with, BN_CLICKED), 0);
        });
        return Do_Dialog(nullptr, EDIT_PLAYER_DIALOG_ID, 0);
    }
    std::unique_ptr<Scoped_Main_Window> window;
};

std::string Text(WINDOW_HANDLE d, int id) {
    char text[128] = "";
    Get_Dlg_Item_Text(d, id, text, sizeof text);
    return text;
}

// CB_SETCURSEL changes the selection without notifying the parent, so the CBN_SELCHANGE that a
// user's choice would cause is sent by hand; without it the dialog would not react.
void Choose(WINDOW_HANDLE d, int id, int index) {
    Send_Dlg_Item_Message(d, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    Send_Message(d, WM_COMMAND, Make_WParam(id, CBN_SELCHANGE), 0);
}

// Sends the command straight to the dialog, so the test does not depend on the button being
// visible or enabled.
void Press(WINDOW_HANDLE d, int id) { Send_Message(d, WM_COMMAND, Make_WParam(id, BN_CLICKED), 0); }
}  // namespace

// The same code means different things by position: code 2 is Attempts for a quarterback, Fumbles
// for a running back and Punts for a punter. A code without a figure gives an empty string and not
// null, which the first-character check below relies on.
TEST(Edit_Player_Labels, EachPositionShowsItsOwnFigures) {
    // Sample cells of each column, and every code a column leaves without a label.
    struct Case {
        int position;
        int code;
        const char* label;
    } cases[] = {
        {POS_QB, 2, "Attempts"},       {POS_QB, 14, "Sacked"},           {POS_QB, 15, "Sack Yards"},
        {POS_QB, 16, ""},              {POS_QB, 19, ""},                 {POS_RB, 2, "Fumbles"},
        {POS_WR, 3, ""},               {POS_TE, 4, ""},                  {POS_FB, 5, "1st"},
        {POS_RB, 19, "PR TD"},         {POS_G, 2, ""},                   {POS_T, 4, "Sacks Allowed * 4"},
        {POS_C, 14, "Pass Block (PFF)"}, {POS_G, 18, "Snaps"},           {POS_G, 19, ""},
        {POS_DE, 2, "Solo Tkl"},       {POS_S, 6, "Passed Defensed"},    {POS_LB, 12, ""},
        {POS_CB, 19, "PR TD"},         {POS_K, 1, ""},                   {POS_P, 2, "Punts"},
        {POS_K, 16, "FGA50+"},         {POS_K, 18, "Long FG"},           {POS_P, 19, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Get_Edit_Stat_Label(c.position, c.code), c.label) << c.position << "/" << c.code;
    // The sweep over the guard's twenty codes catches a blank that has gained a label as well as a
    // label that has gone missing.
    const std::set<int> guard_blank = {2, 3, 9, 12, 13, 16, 17, 19};
    for (int code = 0; code < 20; ++code) {
        EXPECT_EQ(Get_Edit_Stat_Label(POS_G, code)[0] == '\0', guard_blank.count(code) == 1) << code;
    }
}

TEST_F(Edit_Player, CodesWithoutALabelAreHiddenAndSavedZero) {
    struct Case {
        int position;
        std::set<int> blank;
    } cases[] = {{POS_RB, {3, 4}}, {POS_K, {1, 19}}, {POS_QB, {16, 17, 18, 19}}, {POS_G, {2, 3, 9, 12, 13, 16, 17, 19}}};
    for (const Case& c : cases) {
        // Written to the record before the dialog opens, which avoids the position change
        // question.
        Set_Player_Vital_Stat(1, 0, VITAL_POSITION, c.position);
        Open_On(1, 0, 0);
        EXPECT_EQ(With_Dialog([&c](WINDOW_HANDLE d) {
                      for (int code = 0; code < 20; ++code) {
                          bool hidden = c.blank.count(code) == 1;
                          EXPECT_EQ(Is_Window_Visible(Get_Dlg_Item(d, EP_FIRST_STAT_ID + code)), !hidden) << code;
                          EXPECT_EQ(Text(d, EP_FIRST_STAT_LABEL_ID + code), Get_Edit_Stat_Label(c.position, code));
                          // Typed into the hidden fields too, so the 0 found afterwards shows that
                          // saving overrides their text and does not merely find them empty.
                          Set_Dlg_Item_Text(d, EP_FIRST_STAT_ID + code, "7");
                      }
                  }),
                  1);
        for (int code = 0; code < 20; ++code)
            EXPECT_EQ(Get_Player_Stat(1, 0, 0, code), c.blank.count(code) ? 0 : 7) << c.position << "/" << code;
    }
}

TEST_F(Edit_Player, EachFieldIsSavedByItsRule) {
    // The minimum depends on experience, here two seasons. That is why each pass below sets him
    // back to 2; the seasons case, for one, leaves 30 behind.
    int minimum = Get_Minimum_Salary(2);
    // Money is typed in dollars and stored in rounded thousands: 1234500 becomes 1235, and
    // $1,234,499 loses its signs and becomes 1234. A salary of 1000 is 1 thousand and is raised to
    // the minimum, as is one without digits. The uniform number lives in one byte, so 300 is
    // stored as 300 - 256 = 44. A contract length or years left of 0 rises to 1, and 45 seasons
    // are held to 30.
    struct Case {
        int id;
        const char* typed;
        int vital;  // -1: the uniform number byte
        int stored;
    } cases[] = {
        {EP_SALARY_ID, "1234500", VITAL_SALARY, 1235},
        {EP_SALARY_ID, "$1,234,499", VITAL_SALARY, 1234},
        {EP_SALARY_ID, "abc", VITAL_SALARY, minimum},
        {EP_SALARY_ID, "1000", VITAL_SALARY, minimum},
        {EP_BONUS_ID, "2600", VITAL_SIGNING_BONUS, 3},
        {EP_BONUS_ID, "2400", VITAL_SIGNING_BONUS, 2},
        {EP_UNIFORM_ID, "300", -1, 44},
        {EP_CONTRACT_YEARS_ID, "0", VITAL_CONTRACT_LENGTH, 1},
        {EP_YEARS_LEFT_ID, "0", VITAL_CONTRACT_YEARS_LEFT, 1},
        {EP_SEASONS_ID, "45", VITAL_EXPERIENCE, 30},
        {EP_HEIGHT_ID, "77x", VITAL_HEIGHT, 77},
        {EP_BIRTH_DATE_ID, "19991231", VITAL_BIRTH_DATE, 19991231},
    };
    for (const Case& c : cases) {
        Set_Player_Vital_Stat(1, 0, VITAL_EXPERIENCE, 2);
        With_Dialog([&c](WINDOW_HANDLE d) { Set_Dlg_Item_Text(d, c.id, c.typed); });
        int stored = c.vital < 0 ? Get_Player_Record(1, 0)->uniform_number : Get_Player_Vital_Stat(1, 0, c.vital);
        EXPECT_EQ(stored, c.stored) << c.typed;
    }
}

TEST_F(Edit_Player, NamesDraftRecordAndPhotoFollowTheirRules) {
    // The draft record packs team * 10000 + year, so this is team 2 in 2010. The dialog edits the
    // two parts separately, and the 2 has to stay when 2015 is typed.
    Set_Player_Vital_Stat(1, 0, VITAL_DRAFT_RECORD, 2 * 10000 + 2010);
    With_Dialog([](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, EP_PLAYER_ID_ID), "Player ID: 100");
        // These names are longer than what is kept: 11 characters of the first, 19 of the last and
        // 23 of the college come through. The college's & is also turned into a +.
        Set_Dlg_Item_Text(d, EP_FIRST_NAME_ID, "Bartholomewxyz");
        Set_Dlg_Item_Text(d, EP_LAST_NAME_ID, "Abcdefghijklmnopqrstuvwxyz");
        Set_Dlg_Item_Text(d, EP_COLLEGE_ID, "Texas A&M University of the South");
        Set_Dlg_Item_Text(d, EP_DRAFT_YEAR_ID, "2015");
        Set_Dlg_Item_Text(d, EP_DRAFT_ROUND_ID, "3");
        Set_Dlg_Item_Text(d, EP_DRAFT_PICK_ID, "17");
        Choose(d, EP_PHOTO_ID, 1);
    });
    char text[64] = "";
    Get_Player_First_Name(1, 0, text);
    EXPECT_STREQ(text, "Bartholomew");
    Get_Player_Last_Name(1, 0, text);
    EXPECT_STREQ(text, "Abcdefghijklmnopqrs");
    Get_Player_College(1, 0, text);
    EXPECT_STREQ(text, "Texas A+M University of");
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_DRAFT_RECORD), 2 * 10000 + 2015);
    // Round and pick share one number, round * 100000 + pick, so round 3 and pick 17 give 300017.
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_DRAFT_SLOT), 3 * 100000 + 17);
    // Choice 1 in the photo list is stored as 256 and not as 1; choice 0, taken in the next
    // dialog, is stored as 0.
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_PHOTO_NAMING), 256);
    With_Dialog([](WINDOW_HANDLE d) {
        Choose(d, EP_DRAFT_TEAM_ID, 0);
        Choose(d, EP_PHOTO_ID, 0);
    });
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_DRAFT_RECORD), 2015) << "<Unknown> stores the year alone";
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_PHOTO_NAMING), 0);
    // A team outside the list keeps its part.
    Set_Player_Vital_Stat(1, 0, VITAL_DRAFT_RECORD, 30 * 10000 + 1999);
    // The list has no entry for team 30, yet Done saves the draft fields. With nothing chosen, the
    // 30 must stay and not turn into the 0 of an unknown team.
    With_Dialog([](WINDOW_HANDLE) {});
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_DRAFT_RECORD), 30 * 10000 + 1999);
}

TEST_F(Edit_Player, LinemenGetTheirProjectionOnSaving) {
    // The inputs are codes 6 and 5 of block 3. The pass figure sets the sacks in code 4, the rush
    // figure sets the yards in code 8, and code 7 comes to 225 in each projected case. A pass
    // figure of 101 gives no sacks, and a rush figure of 20 takes the yards below zero. The
    // linebacker is the control case and keeps his 1s.
    struct Case {
        int position, pass, rush;
        bool projected;
        int sacks, yards;
    } cases[] = {{POS_G, 85, 90, true, 9, 1020}, {POS_T, 70, 80, true, 14, 915}, {POS_C, 101, 40, true, 0, 225},
                 {POS_C, 50, 20, true, 36, -75}, {POS_LB, 85, 90, false, 1, 1}};
    for (const Case& c : cases) {
        Set_Player_Vital_Stat(1, 0, VITAL_POSITION, c.position);
        // Fills the block with 1 so that a code the projection writes stands out; the two inputs
        // go in afterwards, or this loop would overwrite them.
        for (int code = 0; code < 20; ++code)
            Set_Player_Stat(1, 0, 3, code, 1);
        Set_Player_Stat(1, 0, 3, 6, c.pass);
        Set_Player_Stat(1, 0, 3, 5, c.rush);
        // Row 0 is open while the figures checked are in block 3, so the projection has to be made
        // on saving even when its block is not on show.
        Open_On(1, 0, 0);
        With_Dialog([](WINDOW_HANDLE) {});
        EXPECT_EQ(Get_Player_Stat(1, 0, 3, 4), c.sacks) << c.position << "/" << c.pass;
        EXPECT_EQ(Get_Player_Stat(1, 0, 3, 8), c.yards) << c.position << "/" << c.rush;
        EXPECT_EQ(Get_Player_Stat(1, 0, 3, 7), c.projected ? 225 : 1);
    }
}

TEST_F(Edit_Player, RowsAndSeasonLines) {
    int line = Get_Or_Create_Season_Line(1, 0, 2018, 0);
    ASSERT_GE(line, 0);
    Set_Season_Line_Stat(line, 8, 456);
    Open_On(1, 0, 99);  // past the last line: the last one
    With_Dialog([line](WINDOW_HANDLE d) {
        // Four fixed rows and his one season line make five, so the requested 99 comes down to
        // index 4.
        EXPECT_EQ(Send_Dlg_Item_Message(d, EP_ROW_ID, CB_GETCOUNT, 0, 0), 5);
        EXPECT_EQ(Send_Dlg_Item_Message(d, EP_ROW_ID, CB_GETCURSEL, 0, 0), 4);
        EXPECT_EQ(Text(d, EP_FIRST_STAT_ID + 8), "456");
        EXPECT_EQ(Text(d, EP_YEAR_ID), "2018");
        EXPECT_TRUE(Is_Window_Visible(Get_Dlg_Item(d, EP_ERASE_LINE_ID)));
        // A row change saves the old row first.
        Set_Dlg_Item_Text(d, EP_FIRST_STAT_ID + 8, "500");
        Set_Dlg_Item_Text(d, EP_YEAR_ID, "2017");
        Choose(d, EP_ROW_ID, 0);
        // Both edits have reached the season line although Done has not been pressed, and the
        // preference now follows the row on show.
        EXPECT_EQ(Get_Season_Line_Stat(line, 8), 500);
        EXPECT_EQ(Get_Season_Line_Year(line), 2017);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_EDIT_PLAYER_ROW), 0);
        // Row 0 is not a season line, so it has no year to edit and no line to erase.
        EXPECT_FALSE(Is_Window_Enabled(Get_Dlg_Item(d, EP_YEAR_ID)));
        EXPECT_EQ(Text(d, EP_YEAR_ID), "");
        EXPECT_FALSE(Is_Window_Visible(Get_Dlg_Item(d, EP_ERASE_LINE_ID)));
        // Add selects the new last line.
        Press(d, EP_ADD_LINE_ID);
        EXPECT_EQ(Count_Player_Season_Lines(1, 0), 2);
        // Two lines behind the four fixed rows put the newest one at index 4 + 2 - 1 = 5.
        EXPECT_EQ(Get_User_Preference(PREFERENCE_EDIT_PLAYER_ROW), 5);
        // Erase asks; Cancel keeps the line, OK erases it and the row steps back.
        Clear_Headless_Messages();
        // The answer has to be queued before the press, because the message box is answered inside
        // that call.
        Queue_Message_Box_Answer(IDCANCEL);
        Press(d, EP_ERASE_LINE_ID);
        EXPECT_EQ(Count_Player_Season_Lines(1, 0), 2);
        Queue_Message_Box_Answer(IDOK);
        Press(d, EP_ERASE_LINE_ID);
        // One question for each press, so entry 1 belongs to the press answered with OK.
        ASSERT_EQ(Get_Headless_Messages().size(), 2u);
        EXPECT_EQ(Get_Headless_Messages()[1].text, "This will erase the current season line.");
        EXPECT_EQ(Get_Headless_Messages()[1].caption, "Please verify");
        EXPECT_EQ(Count_Player_Season_Lines(1, 0), 1);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_EDIT_PLAYER_ROW), 4);
    });
}

TEST_F(Edit_Player, PositionChangesWithinAndAcrossCategories) {
    // A witness in block 0: it has to survive a change within the category and be cleared by one
    // across categories.
    Set_Player_Stat(1, 0, 0, 8, 300);
    With_Dialog([](WINDOW_HANDLE d) {
        // The position codes double as indexes into the list. The change is written at once and
        // not on Done, which is why the record can be checked while the dialog is open.
        Choose(d, EP_POSITION_ID, POS_WR);
        EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_POSITION), POS_WR);
        EXPECT_EQ(Get_Player_Stat(1, 0, 0, 8), 300);
        EXPECT_TRUE(Get_Headless_Messages().empty()) << "the same category asks nothing";
        // By the time Cancel is answered the list already stands on Linebacker, so the dialog has
        // to set the selection back as well as leave the record alone.
        Queue_Message_Box_Answer(IDCANCEL);
        Choose(d, EP_POSITION_ID, POS_LB);
        ASSERT_EQ(Get_Headless_Messages().size(), 1u);
        EXPECT_EQ(Get_Headless_Messages()[0].text, "Changing from Wide Receiver to Linebacker will clear the player's "
                                                   "stats and cause a re-sorting of your team.");
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Position Change");
        EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_POSITION), POS_WR);
        EXPECT_EQ(Send_Dlg_Item_Message(d, EP_POSITION_ID, CB_GETCURSEL, 0, 0), POS_WR);
        Queue_Message_Box_Answer(IDOK);
        Choose(d, EP_POSITION_ID, POS_LB);
        EXPECT_EQ(Send_Dlg_Item_Message(d, EP_POSITION_ID, CB_GETCURSEL, 0, 0), POS_LB) << "still showing him";
    }, IDCANCEL);
    // The re-sort may give him another slot, so he is looked up by his id 100 and the location is
    // split into team and slot again.
    uint16_t location = 0;
    ASSERT_TRUE(Find_Player_By_ID(&location, 100));
    TNUM t = Get_Location_Team(location);
    INDEX s = Get_Location_Slot(location);
    EXPECT_EQ(Get_Player_Vital_Stat(t, s, VITAL_POSITION), POS_LB);
    EXPECT_EQ(Get_Player_Stat(t, s, 0, 8), 0);
    // Block 3 is not zeroed like the witness in block 0 but takes the averages of the new
    // position.
    for (int code = 0; code < 20; ++code)
        EXPECT_EQ(Get_Player_Stat(t, s, 3, code), Get_Average_Stat(POS_LB, code)) << code;
}

TEST_F(Edit_Player, CopyGivesTheCopyLinesOfHisOwn) {
    int line = Get_Or_Create_Season_Line(1, 0, 2018, 1);
    Set_Season_Line_Stat(line, 8, 77);
    // Copy ends this dialog and opens it again on the new player, so two scripts are queued and
    // used in turn within one Do_Dialog call.
    Script_Dialog(EDIT_PLAYER_DIALOG_ID, [](WINDOW_HANDLE d) { Press(d, EP_COPY_ID); });
    Script_Dialog(EDIT_PLAYER_DIALOG_ID, [](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, EP_FIRST_NAME_ID), "New");
        EXPECT_EQ(Text(d, EP_LAST_NAME_ID), "Player");
        Press(d, EP_DONE_ID);
    });
    EXPECT_EQ(Do_Dialog(nullptr, EDIT_PLAYER_DIALOG_ID, 0), 1);
    // Slots 0 to 51 were taken, so the copy lands in 52 and the card preference points at him.
    EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_SLOT), 52);
    ASSERT_TRUE(Is_Valid_Player(1, 52));
    EXPECT_NE(Get_Player_ID(1, 52), 100);
    int copied = Get_Player_Season_Line(1, 52, 0);
    ASSERT_GE(copied, 0);
    // The copy needs an entry of his own holding the same figures. With a shared index, removing
    // him below would erase the original's season too.
    EXPECT_NE(copied, line);
    EXPECT_EQ(Get_Season_Line_Stat(copied, 8), 77);
    EXPECT_EQ(Get_Season_Line_Year(copied), 2018);
    Remove_Player_And_Lines(1, 52);
    EXPECT_EQ(Get_Player_Season_Line(1, 0, 0), line);
    EXPECT_EQ(Get_Season_Line_Year(line), 2018) << "the original's line survives the copy's deletion";
    // A full team: the dialog stays.
    for (int s = 52; s < 100; ++s)
        Put_Player(1, s, 300 + s, POS_QB);
    With_Dialog([](WINDOW_HANDLE d) { Press(d, EP_COPY_ID); }, IDCANCEL);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Cannot Copy Player");
}

TEST_F(Edit_Player, DeleteWarnsBelowTheMinimumAndEscapeSavesNothing) {
    Queue_Message_Box_Answer(IDCANCEL);
    EXPECT_EQ(With_Dialog([](WINDOW_HANDLE d) {
                  Press(d, EP_DELETE_ID);
                  // Typed but not saved: leaving with Cancel has to drop it and keep the 2000 from
                  // SetUp.
                  Set_Dlg_Item_Text(d, EP_SALARY_ID, "9000000");
              }, IDCANCEL),
              1);
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_SALARY), 2000) << "Escape saves no field";
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Completely eliminate player from game?");
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Delete Player");
    // With 52 players Delete put the plain question; from 51 its last message is the warning about
    // the size of the team.
    Remove_Player_And_Lines(1, 51);
    Queue_Message_Box_Answer(IDOK);
    // A confirmed Delete closes the dialog itself with result 0, so no end button is sent.
    EXPECT_EQ(With_Dialog([](WINDOW_HANDLE d) { Press(d, EP_DELETE_ID); }, 0), 0);
    EXPECT_EQ(Get_Headless_Messages().back().text,
              "This will reduce the number of players below those required for a team, and may cause serious "
              "errors if not rectified.");
    EXPECT_EQ(Get_Player_ID(1, 0), 101) << "the roster closes up";
}

TEST_F(Edit_Player, APlayerWhoIsNotThereClosesWritingNothing) {
    // The players stop at slot 51, so 70 is empty. No script is needed, since the dialog gives its
    // message and ends with 0 by itself.
    Open_On(1, 70, 0);
    EXPECT_EQ(Do_Dialog(nullptr, EDIT_PLAYER_DIALOG_ID, 0), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Couldn't find: TEAM:1  PLAYER:70");
}

TEST_F(Edit_Player, DesignationsChangeThePositionAndAskAcrossCategories) {
    // Designation codes are finer than positions and translate to them: 24 is a tackle, 38 a
    // cornerback and 25 a center. Going from 22 to 24 stays within a category and asks nothing; 15
    // to 38 and 0 to 25 cross over and do.
    struct Case {
        int from, to;
        bool asked;
        int position;
    } cases[] = {{22, 24, false, POS_T}, {15, 38, true, POS_CB}, {0, 25, true, POS_C}};
    for (const Case& c : cases) {
        // Rebuilt for each case, since a change across categories clears his stats and may move
        // players to other slots.
        Set_Up_Player_League(2);
        for (int k = 1; k < 52; ++k)
            Put_Player(1, k, 100 + k, POS_QB);
        // Position and designation have to agree at the start, so the position is derived from the
        // code and the byte is then set to match.
        Put_Player(1, 0, 100, Translate_Expanded_Position(c.from));
        Get_Player_Record(1, 0)->expanded_position = static_cast<uint8_t>(c.from);
        Clear_Headless_Messages();
        // Queued in the quiet case as well; the count by caption below tells whether the question
        // was put.
        Queue_Message_Box_Answer(IDOK);
        Open_On(1, 0, 0);
        With_Dialog([&c](WINDOW_HANDLE d) { Choose(d, EP_DESIGNATION_ID, c.to); }, IDCANCEL);
        uint16_t location = 0;
        ASSERT_TRUE(Find_Player_By_ID(&location, 100));
        TNUM t = Get_Location_Team(location);
        INDEX s = Get_Location_Slot(location);
        // A re-sort may give him another slot of the chart; without one the byte is as chosen.
        if (!c.asked)
            EXPECT_EQ(Get_Player_Record(t, s)->expanded_position, c.to) << c.to;
        EXPECT_EQ(Get_Player_Vital_Stat(t, s, VITAL_POSITION), c.position) << c.to;
        int asked = 0;
        for (const auto& m : Get_Headless_Messages())
            asked += m.caption == "Position Change";
        EXPECT_EQ(asked, c.asked ? 1 : 0) << c.to;
        // This question names the designations, so it says #1 Receiver where the position list's
        // question says Wide Receiver.
        if (c.from == 15)
            EXPECT_EQ(Get_Headless_Messages()[0].text, "Changing from #1 Receiver to Left Cornerback will clear the "
                                                       "player's stats and cause a re-sorting of your team.");
    }
}

TEST_F(Edit_Player, CalculateClearAndEditRatings) {
    Set_Player_Stat(1, 0, 1, 8, 900);
    Enable_Derived_Stat_Caches();
    // Serves the ratings dialog that the player dialog's script opens further down, so it has to
    // be registered before that press.
    Script_Dialog(EDIT_RATINGS_DIALOG_ID, [](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, EDIT_RATINGS_FIRST_FIELD_ID, "33");
        Send_Message(d, WM_COMMAND, Make_WParam(EDIT_RATINGS_DONE_ID, BN_CLICKED), 0);
    });
    With_Dialog([](WINDOW_HANDLE d) {
        Press(d, EP_CALCULATE_ID);
        ASSERT_EQ(Get_Headless_Messages().size(), 1u);
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Simulation in progress");
        int overall = Get_Player_Stat(1, 0, 3, 225), peak = Get_Player_Stat(1, 0, 3, 226);
        // The overall figure is shown no higher than the peak: 80 against a peak of 75 would read
        // 75.
        EXPECT_EQ(Text(d, EP_OVERALL_ID), "Overall: " + std::to_string(overall < peak ? overall : peak));
        EXPECT_EQ(Text(d, EP_PEAK_ID), "Peak: " + std::to_string(peak));
        Press(d, EP_EDIT_RATINGS_ID);
        Queue_Message_Box_Answer(IDOK);
        Press(d, EP_CLEAR_ID);
        EXPECT_EQ(Get_Headless_Messages().back().text,
                  "This will clear all the player's real, simulated, and 'typical' statistics.");
        // The field on show has to be refreshed too, or a later Done would write the old figure
        // back.
        EXPECT_EQ(Text(d, EP_FIRST_STAT_ID + 8), "0");
    }, IDCANCEL);
    Disable_Derived_Stat_Caches();
    // The dialog was left with Cancel, yet the clearing and the new rating stay: these commands
    // write at once, and Cancel drops just the fields not yet saved.
    EXPECT_EQ(Get_Player_Stat(1, 0, 1, 8), 0);
    EXPECT_EQ(Get_Player_Stat(1, 0, 3, 8), 0);
    EXPECT_FLOAT_EQ(Get_Player_Record(1, 0)->ratings[1], 33.0f);
}

TEST_F(Edit_Player, DoneWithoutAChangeKeepsTheRecord) {
    Set_Player_Vital_Stat(1, 0, VITAL_DRAFT_SLOT, 2 * 100000 + 17);
    Set_Player_Vital_Stat(1, 0, VITAL_DRAFT_RECORD, 3 * 10000 + 2012);
    Set_Player_Vital_Stat(1, 0, VITAL_PHOTO_NAMING, 256);
    Get_Player_Record(1, 0)->uniform_number = 21;
    // Codes 3 and 4 have no label for a running back and are saved as 0, so they start at 0 here.
    for (int code = 0; code < 20; ++code)
        Set_Player_Stat(1, 0, 2, code, code == 3 || code == 4 ? 0 : 10 + code);
    Open_On(1, 0, 2);
    // The first Done lets the saving rules settle the fields. The snapshot is taken after that,
    // and a second Done then has to leave each byte of the record alone.
    With_Dialog([](WINDOW_HANDLE) {});
    PLAYER_STRUCTURE before = *Get_Player_Record(1, 0);
    With_Dialog([](WINDOW_HANDLE) {});
    EXPECT_EQ(std::memcmp(&before, Get_Player_Record(1, 0), sizeof before), 0);
    // The byte comparison covers the second pass; these checks show that the first one kept the
    // packed draft values as well.
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_DRAFT_SLOT), 2 * 100000 + 17);
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_DRAFT_RECORD), 3 * 10000 + 2012);
    EXPECT_EQ(Get_Player_Stat(1, 0, 2, 19), 29);
}

TEST_F(Edit_Player, AGrowthRateStoredAbove250IsKept) {
    // A record may hold a growth rate above 250 (an older release's steering stored such
    // rates); the field shows the rate as stored and DONE leaves the record as it was. (The
    // peak rating the dialog shows reads his development, whose reader draws a new rate.)
    Put_Player(FIRST_DRAFT_POOL_TEAM, 0, 900, POS_WR);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_BIRTH_DATE, 20000101);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_EXPERIENCE, -1);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_GROWTH_END_AGE, 26);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_DECLINE_START_AGE, 30);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_GROWTH_RATE, 100);
    Open_On(FIRST_DRAFT_POOL_TEAM, 0, 3);
    With_Dialog([](WINDOW_HANDLE) {});  // the saving rules settle his contract fields first
    const int steered = 300;
    // Written straight into the record after the settling pass, so neither the setter nor that
    // first Done can alter the 300 before the snapshot is taken.
    Get_Player_Record(FIRST_DRAFT_POOL_TEAM, 0)->vital_stats[VITAL_GROWTH_RATE] = steered;
    PLAYER_STRUCTURE before = *Get_Player_Record(FIRST_DRAFT_POOL_TEAM, 0);
    With_Dialog([steered](WINDOW_HANDLE d) { EXPECT_EQ(Text(d, EP_POTENTIAL_ID), std::to_string(steered)); });
    EXPECT_EQ(Get_Stored_Growth_Rate(FIRST_DRAFT_POOL_TEAM, 0), steered);
    EXPECT_EQ(std::memcmp(&before, Get_Player_Record(FIRST_DRAFT_POOL_TEAM, 0), sizeof before), 0);
}

TEST_F(Edit_Player, ALineOfNoLeagueTeamKeepsItsTeamAndHelpOpensBothPages) {
    // The team list has no entry for team 40 and shows no selection. Done must not store that -1
    // over the 40.
    int line = Get_Or_Create_Season_Line(1, 0, 2016, 40);
    ASSERT_GE(line, 0);
    Open_On(1, 0, 4);
    Start_Recording_Shell_Opens();
    Script_Dialog(EDIT_RATINGS_DIALOG_ID, [](WINDOW_HANDLE d) {
        // Command 9 is Help here as in the player dialog. Cancel then closes the ratings dialog so
        // that the outer script can go on.
        Send_Message(d, WM_COMMAND, Make_WParam(9, BN_CLICKED), 0);
        Send_Message(d, WM_COMMAND, Make_WParam(IDCANCEL, BN_CLICKED), 0);
    });
    With_Dialog([](WINDOW_HANDLE d) {
        EXPECT_EQ(Send_Dlg_Item_Message(d, EP_TEAM_ID, CB_GETCURSEL, 0, 0), -1);
        // The player dialog's Help comes before the ratings dialog's, and the two recorded pages
        // are checked in that order.
        Press(d, 9);
        Press(d, EP_EDIT_RATINGS_ID);
    });
    Stop_Recording_Shell_Opens();
    EXPECT_EQ(Get_Season_Line_Team(line), 40);
    EXPECT_EQ(Get_Season_Line_Year(line), 2016);
    ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 2u);
    EXPECT_NE(Get_Recorded_Shell_Opens()[0].find("editplayer.htm"), std::string::npos);
    EXPECT_NE(Get_Recorded_Shell_Opens()[1].find("editratings.htm"), std::string::npos);
    Clear_Recorded_Shell_Opens();
}

// A line of no known club (an invented season, or a season with a club since erased) names
// no club in its row and chooses none, logs nothing and keeps its team through Done.
TEST_F(Edit_Player, ALineOfNoKnownClubNamesNoneAndKeepsIt) {
    Logged_Lines log;
    int line = Get_Or_Create_Season_Line(1, 0, 2016, 0);
    ASSERT_GE(line, 0);
    // The line is created with team 0 and then loses its club directly in the universe, so the
    // dialog opens on a line without one.
    Universe.season_lines[line].team = NO_TEAM;
    Open_On(1, 0, 4);
    With_Dialog([](WINDOW_HANDLE d) {
        char row[64] = "";
        // Item 4 is the first season line, behind the four fixed rows; the empty brackets are
        // where a club's name would stand.
        Send_Dlg_Item_Message(d, EP_ROW_ID, CB_GETLBTEXT, 4, reinterpret_cast<LPARAM>(row));
        EXPECT_STREQ(row, "2016 ()");
        EXPECT_EQ(Send_Dlg_Item_Message(d, EP_TEAM_ID, CB_GETCURSEL, 0, 0), -1);
    });
    EXPECT_EQ(Get_Season_Line_Team(line), NO_TEAM);
    // The streamed text is evaluated just when the check fails, so an empty list is not indexed.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
}

TEST_F(Edit_Player, ACopyWithThePoolFullKeepsItsLinksEmpty) {
    int line = Get_Or_Create_Season_Line(1, 0, 2018, 1);
    ASSERT_GE(line, 0);
    // A year of 0 marks a free entry. Giving those entries a year fills the pool, so the copy can
    // get no line of his own.
    for (int k = 0; k < NUMBER_OF_SEASON_LINES; ++k)
        if (Universe.season_lines[k].year == 0)
            Universe.season_lines[k].year = 1900;
    Script_Dialog(EDIT_PLAYER_DIALOG_ID, [](WINDOW_HANDLE d) { Press(d, EP_COPY_ID); });
    Script_Dialog(EDIT_PLAYER_DIALOG_ID, [](WINDOW_HANDLE d) { Press(d, IDCANCEL); });
    EXPECT_EQ(Do_Dialog(nullptr, EDIT_PLAYER_DIALOG_ID, 0), 1);
    ASSERT_TRUE(Is_Valid_Player(1, 52));
    // The copy is still made, but without lines, and -1 stands for no current line. Had he kept
    // the original's links, two players would share one entry.
    EXPECT_EQ(Count_Player_Season_Lines(1, 52), 0);
    EXPECT_EQ(Get_Player_Record(1, 52)->current_season_line, -1);
    EXPECT_EQ(Get_Player_Season_Line(1, 0, 0), line) << "the original keeps his line";
}
