// The Stadium Editor on the built-in league through its real controls: the quality
// levels each way, what is stored in and out of Commissioner Mode, switching teams,
// the title, help, and the picture name it never touches.
#include <gtest/gtest.h>

#include "dialogs/stadium_editor.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "league/preferences.h"
#include "league/savefile.h"
#include "league/team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "platform/window/shell_open.h"
#include "platform/window/window.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"

namespace {
using namespace dialog_driver;

// Edits stadium records through the editor's controls and reads the team data back after the
// dialog has closed. With_Editor carries each test: it queues a script, opens the editor and sends
// the closing command. What gets stored depends on Commissioner Mode and not on the closing
// button, so Cancel stores too. The loaded league and the two preferences for viewed team and mode
// are shared state, set again for each test.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

std::string Title(WINDOW_HANDLE d) {
    char text[512] = "";
    Get_Window_Text(d, text, (int)sizeof text);
    return text;
}

class Stadium_Editor : public Window_Test {
protected:
    // The preferences are set after the load because a game file carries preferences of its own,
    // which would replace values set earlier.
    void SetUp() override {
        Window_Test::SetUp();
        game_dir_.reset(new Scoped_Work_Dir);
        // If the load fails, gtest leaves SetUp here and skips the test body but still runs
        // TearDown. The window pointer is then null, and resetting it does nothing.
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        window_ = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
        Start_Recording_Shell_Opens();
        Clear_Recorded_Shell_Opens();
    }
    // Releases things in roughly the reverse order of SetUp: the main window goes before the
    // working folder, and both go before the base class cleans up.
    void TearDown() override {
        Stop_Recording_Shell_Opens();
        Delete_Dialog_Brushes();
        window_.reset();
        game_dir_.reset();
        Window_Test::TearDown();
    }
    // Opens the editor, runs the script inside it, then closes it with the command given.
    void With_Editor(const std::function<void(WINDOW_HANDLE)>& script, int close = IDOK) {
        Script_Dialog(STADIUM_EDITOR_DIALOG_ID, [&](WINDOW_HANDLE d) {
            script(d);
            // A script may close the editor itself, and then there is no window left to send the
            // closing command to.
            if (Is_Window(d))
                Send_Message(d, WM_COMMAND, Make_WParam(close, BN_CLICKED), 0);
        });
        // The result is 1 for OK and Cancel alike, so it cannot tell a caller which button was
        // used.
        EXPECT_EQ(Do_Dialog(nullptr, STADIUM_EDITOR_DIALOG_ID, 0), 1);
    }
    // Held by pointer so that TearDown can release it before the base class's own TearDown. A
    // plain member would last until the fixture object is destroyed.
    std::unique_ptr<Scoped_Work_Dir> game_dir_;  // the working folder
    std::unique_ptr<Scoped_Main_Window> window_;
};

TEST(Stadium_Levels, ItemsRoundToTheNearestStepWithinTheList) {
    // Steps lie 100 apart from 800 and halves round up: 1049 is nearest to 1000, item 2, while
    // 1050 goes to 1100, item 3. Values outside the range are held at the first or last item, so
    // 700 gives 0 and 1300 gives 4.
    const struct {
        int level, item;
    } cases[] = {{1049, 2}, {1050, 3}, {700, 0}, {-5000, 0}, {800, 0}, {849, 0}, {850, 1},
                 {1200, 4}, {1300, 4}, {2147483000, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(Stadium_Level_Item(c.level), c.item) << c.level;
    // Exact steps have to survive the trip both ways, otherwise opening and closing the editor
    // would shift a level that was already on a step.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Stadium_Item_Level(i), 800 + 100 * i);
        EXPECT_EQ(Stadium_Level_Item(Stadium_Item_Level(i)), i);
    }
}

TEST_F(Stadium_Editor, ShowsLevelsAndStoresTheChosenStep) {
    // Nothing is chosen in the script, yet the stored level changes: 1049 is shown as "Average"
    // and comes back as 1000. Closing writes the level of the selected item, not the number that
    // was there before.
    const struct {
        int stored;
        const char* shown;
        int stored_back;
    } cases[] = {{1049, "Average", 1000}, {1050, "Good", 1100}, {700, "Poor", 800}, {1300, "Excellent", 1200}};
    for (const auto& c : cases) {
        Set_Team_Stadium_Stat(0, STADIUM_CONVENIENCE, c.stored);
        Set_Team_Stadium_Stat(0, STADIUM_COMFORT, c.stored);
        Set_Team_Stadium_Stat(0, STADIUM_SIGHT_LINES, c.stored);
        With_Editor([&](WINDOW_HANDLE d) {
            for (int id : {STADIUM_CONVENIENCE_ID, STADIUM_COMFORT_ID, STADIUM_SIGHT_LINES_ID})
                EXPECT_EQ(Selected(d, id), c.shown) << c.stored;
        });
        for (int stat : {STADIUM_CONVENIENCE, STADIUM_COMFORT, STADIUM_SIGHT_LINES})
            EXPECT_EQ(Get_Team_Stadium_Stat(0, stat), c.stored_back) << c.stored;
    }
}

TEST_F(Stadium_Editor, CommissionerEditsEveryFieldButThePicture) {
    // Copied before the editor opens, so that the comparison afterwards is with the untouched
    // value.
    std::string picture = Team_String(0, TEAM_STADIUM_PICTURE);
    With_Editor([&](WINDOW_HANDLE d) {
        EXPECT_EQ(Title(d), Team_String(0, TEAM_STADIUM_NAME));
        for (int id : {STADIUM_NAME_ID, STADIUM_STRUCTURE_ID, STADIUM_SURFACE_ID, STADIUM_CAPACITY_ID,
                       STADIUM_CONVENIENCE_ID, STADIUM_COMFORT_ID, STADIUM_SIGHT_LINES_ID})
            EXPECT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, id))) << id;
        Set_Dlg_Item_Text(d, STADIUM_NAME_ID, "A Very Long Stadium Name Cut At Thirty-One");
        Choose(d, STADIUM_STRUCTURE_ID, 2);
        Choose(d, STADIUM_SURFACE_ID, 1);
        Set_Dlg_Item_Text(d, STADIUM_CAPACITY_ID, "71234 seats");
        // Item 4 stands for 800 + 4 * 100, the 1200 expected below.
        Choose(d, STADIUM_COMFORT_ID, 4);
    });
    // The stored name keeps the first 31 characters and the rest is dropped.
    EXPECT_EQ(Team_String(0, TEAM_STADIUM_NAME), std::string("A Very Long Stadium Name Cut At Thirty-One").substr(0, 31));
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_STRUCTURE), 2);
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_SURFACE), 1);
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_CAPACITY), 71234);
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_COMFORT), 1200);
    EXPECT_EQ(Team_String(0, TEAM_STADIUM_PICTURE), picture);

    // A typed capacity is its leading number, held within the 32-bit range.
    const struct {
        const char* typed;
        // The limits apply to the number only: a value too large is held at 2147483647, text
        // without leading digits gives 0, and a negative number is stored as typed.
        int stored;
    } numbers[] = {{"99999999999", 2147483647}, {"seats", 0}, {"-12", -12}};
    for (const auto& n : numbers) {
        With_Editor([&](WINDOW_HANDLE d) { Set_Dlg_Item_Text(d, STADIUM_CAPACITY_ID, n.typed); });
        EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_CAPACITY), n.stored) << n.typed;
    }
}

TEST_F(Stadium_Editor, SwitchingTeamsSavesThePreviousOneOnlyForTheCommissioner) {
    for (int commissioner : {1, 0}) {
        // Each pass starts from a fresh load, since the commissioner's pass changes both teams.
        // The preferences are set again after it for the same reason as in SetUp.
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, commissioner);
        // 1049 lies between two steps, so it works as a marker: it turns into 1000 if the editor
        // stores the record and stays 1049 if it does not.
        Set_Team_Stadium_Stat(0, STADIUM_CONVENIENCE, 1049);
        Set_Team_Stadium_Stat(1, STADIUM_SIGHT_LINES, 1049);
        int capacity = Get_Team_Stadium_Stat(0, STADIUM_CAPACITY);
        With_Editor(
            [&](WINDOW_HANDLE d) {
                EXPECT_EQ(Is_Window_Enabled(Get_Dlg_Item(d, STADIUM_NAME_ID)), commissioner == 1);
                EXPECT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, TEAM_SELECTOR_ID)));
                // Setting the text from code works on a disabled field too. The second pass
                // therefore shows that the mode itself prevents storing, not merely the greyed
                // control.
                Set_Dlg_Item_Text(d, STADIUM_CAPACITY_ID, "12345");
                // Choosing another team first stores team 0 when the mode allows it, then fills
                // the controls and the title from team 1.
                Choose_Team(d, 1);
                EXPECT_EQ(Title(d), Team_String(1, TEAM_STADIUM_NAME));
                EXPECT_EQ(Text(d, STADIUM_NAME_ID), Team_String(1, TEAM_STADIUM_NAME));
            },
            IDCANCEL);
        // The viewed team follows the selector in both modes, and Cancel does not put it back.
        EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), 1);
        EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_CAPACITY), commissioner ? 12345 : capacity) << commissioner;
        EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_CONVENIENCE), commissioner ? 1000 : 1049) << commissioner;
        // Closing the dialog stores the team then shown, again only for the commissioner.
        EXPECT_EQ(Get_Team_Stadium_Stat(1, STADIUM_SIGHT_LINES), commissioner ? 1000 : 1049) << commissioner;
    }
}

TEST_F(Stadium_Editor, HelpOpensTheStadiumEditorPage) {
    With_Editor([](WINDOW_HANDLE d) {
        Send_Message(d, WM_COMMAND, Make_WParam(STADIUM_HELP_ID, BN_CLICKED), 0);
    });
    const auto& opened = Get_Recorded_Shell_Opens();
    // Help leaves the editor open, and With_Editor closes it afterwards. Only the one page may
    // have been opened by then.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("stadiumeditor.htm"), std::string::npos) << opened[0];
    EXPECT_NE(opened[0].find("Help"), std::string::npos) << opened[0];
}
}  // namespace
