// The Simulation Tool dialog driven through its controls: the count it ends with, the
// refusals that keep it open, Done, the reset, the two reports and the help page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/season_simulator.h"
#include "league/savefile.h"
#include "league/services.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/shell_open.h"
#include "platform/window/window.h"
#include "shell/dialog_dispatch.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"

namespace {
// Runs scripts inside the Simulation Tool dialog (104) and checks the number it ends with: the
// accepted season count, or -1 when it is left with Done. Run queues a script, opens the dialog
// and returns that number. Reports and help pages are recorded instead of opened, and the
// simulator's files are looked for in the fixture's working directory.
constexpr int SIMULATE = 1, DONE = 2, VIEW_TEXT = 1296, COUNT = 1297, VIEW_CSV = 1298, CLEAR = 1263, HELP = 9;

// Sends the click notification straight to the dialog instead of pressing the button, so the
// dialog's command handling is what gets tested.
void Click(WINDOW_HANDLE d, int id) { Send_Message(d, WM_COMMAND, Make_WParam(id, BN_CLICKED), 0); }

class Season_Simulator_Dialog_Test : public Window_Test {
protected:
    // Recording has to be on before a script presses a report or help button. Clearing the record
    // keeps the counts free of entries from earlier tests.
    void SetUp() override {
        Window_Test::SetUp();
        Clear_Headless_Messages();
        Start_Recording_Shell_Opens();
        Clear_Recorded_Shell_Opens();
    }
    void TearDown() override {
        Stop_Recording_Shell_Opens();
        Window_Test::TearDown();
    }
    // The script must cause the dialog to end, because Do_Dialog returns only then.
    LRESULT Run(const std::function<void(WINDOW_HANDLE)>& script) {
        Script_Dialog(104, script);
        return Do_Dialog(nullptr, 104, 0);
    }
    Scoped_Work_Dir dir_;
};
}  // namespace

TEST_F(Season_Simulator_Dialog_Test, CountsEndItOrAreRefusedWithTheDialogOpen) {
    struct Case {
        const char* text;
        LRESULT result;
        const char* message;  // "" when none
    } cases[] = {
        {"1000", 1000, ""},
        {"  7 seasons", 7, ""},
        {"1001", -1, "You cannot simulate more than 1000 seasons."},
        {"99999999999999", -1, "You cannot simulate more than 1000 seasons."},
        {"0", -1, "You must simulate at least 1 season."},
        {"-3", -1, "You must simulate at least 1 season."},
        {"x", -1, "You must simulate at least 1 season."},
    };
    for (const Case& c : cases) {
        Clear_Headless_Messages();
        LRESULT result = Run([&](WINDOW_HANDLE d) {
            Set_Dlg_Item_Text(d, COUNT, c.text);
            Click(d, SIMULATE);
            // Refused, the dialog is still running: Done then ends it.
            if (*c.message)
                Click(d, DONE);
        });
        EXPECT_EQ(result, c.result) << c.text;
        if (*c.message) {
            ASSERT_EQ(Get_Headless_Messages().size(), 1u) << c.text;
            EXPECT_EQ(Get_Headless_Messages()[0].caption, "Season Simulator");
            EXPECT_EQ(Get_Headless_Messages()[0].text, c.message);
        } else {
            EXPECT_TRUE(Get_Headless_Messages().empty()) << c.text;
        }
    }
    // Accepting a count only hands it back to the caller, so even the 1000 and 7 cases leave no
    // simulator file behind.
    EXPECT_FALSE(std::filesystem::exists(dir_.File(SIMULATOR_FILE_NAME)));
}

TEST_F(Season_Simulator_Dialog_Test, ResetReportsAndHelp) {
    ASSERT_TRUE(Load_Game((std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat").c_str()));
    Clear_Headless_Messages();
    // Filled with ones, so that a reset which did nothing, or changed the length, would show in
    // the comparison with 7544 zero bytes below.
    Write_Whole_File(dir_.File(SIMULATOR_FILE_NAME), std::string(7544, '\x01'));
    // Starts as true, so the test also fails if the script never runs.
    bool asked = true;
    LRESULT result = Run([&](WINDOW_HANDLE d) {
        Click(d, CLEAR);
        // Looked at right after the reset and before the other clicks, so a message from a report
        // could not be mistaken for a question about clearing.
        asked = !Get_Headless_Messages().empty();
        Click(d, VIEW_TEXT);
        Click(d, VIEW_CSV);
        Click(d, HELP);
        Click(d, DONE);
    });
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(asked);
    EXPECT_EQ(Read_Whole_File(dir_.File(SIMULATOR_FILE_NAME)), std::string(7544, '\0'));
    // rfind with position 0 can match only at the very start, so a result of 0 means the report
    // begins with this heading. The zero count comes from the file just cleared.
    EXPECT_EQ(Read_Whole_File(dir_.File("Simulator.txt")).rfind("0 SEASONS SIMULATED\n\n", 0), 0u);
    EXPECT_EQ(Read_Whole_File(dir_.File("Simulator.csv")).rfind("0 SEASONS SIMULATED\n\n", 0), 0u);
    const std::vector<std::string>& opens = Get_Recorded_Shell_Opens();
    // Three of the five clicks open something, and the entries are in the order of the clicks.
    ASSERT_EQ(opens.size(), 3u);
    EXPECT_EQ(opens[0], "Simulator.txt");
    EXPECT_EQ(opens[1], "Simulator.csv");
    EXPECT_NE(opens[2].find("Help/simulator.htm"), std::string::npos) << opens[2];
}
