// The Print dialog, scripted offscreen over a three-team league: what its lists hold, the
// sort keys following the category, what Print writes and says for each kind of name,
// printing before viewing (even after a failed write), the choices kept for the next
// opening, and Help.
#include "dialogs/print_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/shell_open.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace fs = std::filesystem;

namespace {
// Unlike a fixed list reader, this takes the control's id, as the dialog has several combo boxes.
// A count of zero or an error value below it gives an empty list.
std::vector<std::string> Entries(WINDOW_HANDLE d, int id) {
    std::vector<std::string> out;
    LRESULT n = Send_Dlg_Item_Message(d, id, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        char text[256] = "";
        Send_Dlg_Item_Message(d, id, CB_GETLBTEXT, (WPARAM)i, (LPARAM)text);
        out.push_back(text);
    }
    return out;
}

// Gives the index of the selected entry, or -1 (CB_ERR) when none is selected.
int Selection(WINDOW_HANDLE d, int id) { return (int)Send_Dlg_Item_Message(d, id, CB_GETCURSEL, 0, 0); }

// Setting the selection alone does not notify the dialog. The message that follows does, with the
// combo box's handle as Windows would pass it, and this is what makes a new category refill the
// sort keys.
void Choose(WINDOW_HANDLE d, int id, int index) {
    Send_Dlg_Item_Message(d, id, CB_SETCURSEL, (WPARAM)index, 0);
    Send_Message(d, WM_COMMAND, Make_WParam(id, CBN_SELCHANGE), (LPARAM)Get_Dlg_Item(d, id));
}

// Goes through the button itself, so a check box changes its state and a push button sends its
// command to the dialog.
void Click(WINDOW_HANDLE d, int id) { Send_Dlg_Item_Message(d, id, BM_CLICK, 0, 0); }

class Print_Dialog_Test : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Set_Up_Player_League(3);
        Set_League_Abbreviation(0, "ABC");
        Set_League_Abbreviation(1, "XYZ");
        // One player per team keeps the line counts of the printed files easy to predict.
        for (int team = 0; team < 3; ++team) {
            Put_Player(team, 0, 10 + team, 0);   // a quarterback with games this season
            Set_Player_Stat(static_cast<TNUM>(team), 0, SEASON_CURRENT, SEASON_STAT_GAMES, 5 + team);
        }
        // The last of the three teams, so a dialog that simply started on the first entry would
        // fail.
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 2);
        // The choices outlive the dialog, and without this a test would start from those of the
        // test before it.
        Reset_Print_Choices();
        Create_Dialog_Brushes();
        // Requests to print or open a file are kept in a list that the tests read back. It is
        // emptied as well, so it holds only what this test causes.
        Start_Recording_Shell_Opens();
        Clear_Recorded_Shell_Opens();
        Clear_Headless_Messages();
        fs::create_directory("Output");
    }
    void TearDown() override {
        Clear_Recorded_Shell_Opens();
        Clear_Headless_Messages();
        Delete_Dialog_Brushes();
        Window_Test::TearDown();
    }
    // As a member it exists before SetUp runs and lasts until after TearDown, so the relative
    // Output folder is made and used while it is in force.
    Scoped_Work_Dir dir;
};
}  // namespace

TEST_F(Print_Dialog_Test, ListsOnOpeningAndSortKeysFollowingTheCategory) {
    // This only registers the script; it runs inside the Do_Dialog call at the end of the test.
    Script_Dialog(PRINT_DIALOG_ID, [](WINDOW_HANDLE d) {
        std::vector<std::string> players = Entries(d, PRINT_TEAM_COMBO);
        char names[3][TEXT_BUFFER_SIZE];
        for (int team = 0; team < 3; ++team)
            Get_Team_Full_Name(team, names[team]);
        // The expected names come from the league data itself. A conference without divisions is
        // left out, and the order is teams, conferences, then All Teams.
        std::vector<std::string> conferences;
        for (int c = 0; c < NUMBER_OF_CONFERENCES; ++c)
            if (Count_League_Divisions(c) > 0) {
                char name[CONFERENCE_NAME_SIZE + 1] = "";
                Get_League_Name(c, name);
                conferences.push_back(name);
            }
        // With no conference at all, the comparison below would say nothing about where they
        // belong in the list.
        ASSERT_FALSE(conferences.empty());
        std::vector<std::string> expected = {names[0], names[1], names[2]};
        expected.insert(expected.end(), conferences.begin(), conferences.end());
        expected.push_back("All Teams");
        EXPECT_EQ(players, expected);
        EXPECT_EQ(Selection(d, PRINT_TEAM_COMBO), 2) << "the viewed team";
        EXPECT_EQ(Entries(d, PRINT_ROW_COMBO),
                  (std::vector<std::string>{"This Season", "Last Season", "Career", "Predicted"}));
        EXPECT_EQ(Entries(d, PRINT_CATEGORY_COMBO), (std::vector<std::string>{"Offense", "Defense", "Kicking"}));
        EXPECT_EQ(Entries(d, PRINT_FORMAT_COMBO),
                  (std::vector<std::string>{"Tab-delmited (.xls)", "Comma-delimited (.csv)", "Text (.txt)",
                                            "HTML (.htm)"}));
        // The sort list is already filled on opening, for the first category, Offense.
        std::vector<std::string> offense = Entries(d, PRINT_SORT_COMBO);
        ASSERT_EQ(offense.size(), 17u);
        EXPECT_EQ(offense[2], "Pass Attempts");
        EXPECT_EQ(offense[16], "Return TDs");
        // Each category has 17 entries, and one without a key stays as an empty row so that later
        // keys keep their index: defense has gaps at 9 to 13, yet its next key is still at 14.
        // Offense comes last, so returning to it is tested too.
        struct Case {
            int category;
            std::vector<int> empty;
            const char* at_4;
        } cases[] = {{1, {9, 10, 11, 12, 13}, "Sacks"}, {2, {16}, "Longest Punt"}, {0, {}, "INT Thrown"}};
        for (const Case& c : cases) {
            // Moves off the first key beforehand; otherwise the reset to 0 could not be told from
            // a selection that never moved.
            Choose(d, PRINT_SORT_COMBO, 6);
            Choose(d, PRINT_CATEGORY_COMBO, c.category);
            std::vector<std::string> keys = Entries(d, PRINT_SORT_COMBO);
            ASSERT_EQ(keys.size(), 17u);
            EXPECT_EQ(Selection(d, PRINT_SORT_COMBO), 0) << "back on the first key";
            EXPECT_EQ(keys[4], c.at_4);
            for (int i = 0; i < 17; ++i) {
                bool empty = std::find(c.empty.begin(), c.empty.end(), i) != c.empty.end();
                EXPECT_EQ(keys[i].empty(), empty) << c.category << " key " << i;
            }
        }
        // Button 2 closes the dialog, which then returns 0.
        Click(d, 2);
    });
    EXPECT_EQ(Do_Dialog(nullptr, PRINT_DIALOG_ID, 0), 0);
}

TEST_F(Print_Dialog_Test, PrintWritesAndReportsEachKindOfName) {
    const std::string unable =
        " It is possible that the drive is full, or the file is in use.";
    // The format is an index into the format list: 1 gives .csv and 3 gives .htm. The extension is
    // added even if the name already has one, so test.txt becomes test.txt.csv. A name leading out
    // of the folder is reported in the same words as a failed write.
    struct Case {
        const char* name;
        int format;
        bool output_folder;
        const char* caption;
        std::string message;
        const char* file;   // the file that must exist afterwards, or null for none
    } cases[] = {
        {"", 1, true, "No Filename",
         "You need to enter a filename to output the stats. (You should omit the file extension).", nullptr},
        {"test", 1, true, "Output Results", "Player statistics successfully written to Output\\test.csv",
         "Output/test.csv"},
        {"test.txt", 1, true, "Output Results", "Player statistics successfully written to Output\\test.txt.csv",
         "Output/test.txt.csv"},
        {"list", 3, true, "Output Results", "Player statistics successfully written to Output\\list.htm",
         "Output/list.htm"},
        {"test", 1, false, "Output Results", "Unable to write to file Output\\test.csv." + unable, nullptr},
        {"../escape", 1, true, "Output Results", "Unable to write to file Output\\../escape.csv." + unable, nullptr},
        {"..\\escape", 1, true, "Output Results", "Unable to write to file Output\\..\\escape.csv." + unable,
         nullptr},
    };
    for (const Case& c : cases) {
        // Starts each case without files, so one written by an earlier case cannot pass for this
        // one's. The missing folder is also what makes the write fail in the case that expects it.
        fs::remove_all("Output");
        if (c.output_folder)
            fs::create_directory("Output");
        Clear_Headless_Messages();
        Script_Dialog(PRINT_DIALOG_ID, [&](WINDOW_HANDLE d) {
            // Chosen for every case, because the dialog opens with the format of the time before.
            Choose(d, PRINT_FORMAT_COMBO, c.format);
            Set_Dlg_Item_Text(d, PRINT_NAME_EDIT, c.name);
            Click(d, IDOK);
            EXPECT_TRUE(Is_Window(d)) << "the dialog stays open";
            Click(d, 2);
        });
        EXPECT_EQ(Do_Dialog(nullptr, PRINT_DIALOG_ID, 0), 0);
        // Exactly one message per case: Print reports once and closing adds nothing.
        ASSERT_EQ(Get_Headless_Messages().size(), 1u) << c.name;
        EXPECT_EQ(Get_Headless_Messages()[0].caption, c.caption) << c.name;
        EXPECT_EQ(Get_Headless_Messages()[0].text, c.message) << c.name;
        if (c.file) {
            std::string text = Read_Whole_File(c.file);
            // Searching backwards from position 0 can match only at the start, so this tests the
            // first characters: the column heading in a .csv, an opening tag in HTML.
            EXPECT_EQ(text.rfind(c.format == 1 ? "Last,First" : "<", 0), 0u) << c.file << ": " << text.substr(0, 40);
        }
        // From inside Output, one step up is the working folder, so the file is looked for there
        // and one level higher.
        EXPECT_FALSE(fs::exists("escape.csv") || fs::exists("../escape.csv"));
        EXPECT_TRUE(Get_Recorded_Shell_Opens().empty()) << "neither box was checked";
    }
    // The viewed team's list holds only its own player; All Teams lists every one.
    Script_Dialog(PRINT_DIALOG_ID, [](WINDOW_HANDLE d) {
        // No format is chosen here. The last case left .csv selected and the Output folder in
        // place, and both files below depend on that.
        Set_Dlg_Item_Text(d, PRINT_NAME_EDIT, "mine");
        Click(d, IDOK);
        // All Teams is the last entry, so its index is the count less one, however many
        // conferences come before it.
        Choose(d, PRINT_TEAM_COMBO, (int)Send_Dlg_Item_Message(d, PRINT_TEAM_COMBO, CB_GETCOUNT, 0, 0) - 1);
        Set_Dlg_Item_Text(d, PRINT_NAME_EDIT, "all");
        Click(d, IDOK);
        Click(d, 2);
    });
    Do_Dialog(nullptr, PRINT_DIALOG_ID, 0);
    auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    // A heading line plus one player makes 2; with all three teams' players it is 4.
    EXPECT_EQ(lines(Read_Whole_File("Output/mine.csv")), 2);
    EXPECT_EQ(lines(Read_Whole_File("Output/all.csv")), 4);
}

TEST_F(Print_Dialog_Test, BothBoxesPrintThenOpenEvenAfterAFailedWrite) {
    // The second pass has no folder, so the write fails, yet the same two requests are expected.
    for (bool folder : {true, false}) {
        fs::remove_all("Output");
        if (folder)
            fs::create_directory("Output");
        // Emptied in each pass, so the comparison sees the requests of one dialog only.
        Clear_Recorded_Shell_Opens();
        Script_Dialog(PRINT_DIALOG_ID, [](WINDOW_HANDLE d) {
            Set_Dlg_Item_Text(d, PRINT_NAME_EDIT, "test");
            // A click toggles, so each box has to start unchecked in both passes for this to check
            // it.
            Click(d, PRINT_PRINTER_BOX);
            Click(d, PRINT_VIEW_BOX);
            Click(d, IDOK);
            Click(d, 2);
        });
        Do_Dialog(nullptr, PRINT_DIALOG_ID, 0);
        // Order matters here: the printing request, marked by its prefix, comes before the one
        // that opens the file. The .xls ending is that of the first format, which stands after the
        // reset.
        EXPECT_EQ(Get_Recorded_Shell_Opens(), (std::vector<std::string>{"print:Output\\test.xls", "Output\\test.xls"}))
            << (folder ? "written" : "failed");
    }
}

TEST_F(Print_Dialog_Test, ChoicesAreKeptForTheNextOpeningButTheSortKeyStartsOver) {
    Script_Dialog(PRINT_DIALOG_ID, [](WINDOW_HANDLE d) {
        Choose(d, PRINT_ROW_COMBO, 2);
        // The category goes before the sort key, because changing it puts the key back to the
        // first one.
        Choose(d, PRINT_CATEGORY_COMBO, 1);
        Choose(d, PRINT_SORT_COMBO, 5);
        Choose(d, PRINT_FORMAT_COMBO, 3);
        Set_Dlg_Item_Text(d, PRINT_NAME_EDIT, "kept");
        Click(d, IDOK);
        Click(d, 2);
    });
    Do_Dialog(nullptr, PRINT_DIALOG_ID, 0);
    // The stored choices do include sort key 5; it is the next opening that starts again at 0.
    PRINT_CHOICES kept = Get_Print_Choices();
    EXPECT_EQ(kept.row, 2);
    EXPECT_EQ(kept.category, 1);
    EXPECT_EQ(kept.sort, 5);
    EXPECT_EQ(kept.format, 3);
    Script_Dialog(PRINT_DIALOG_ID, [](WINDOW_HANDLE d) {
        EXPECT_EQ(Selection(d, PRINT_ROW_COMBO), 2);
        EXPECT_EQ(Selection(d, PRINT_CATEGORY_COMBO), 1);
        EXPECT_EQ(Selection(d, PRINT_FORMAT_COMBO), 3);
        EXPECT_EQ(Selection(d, PRINT_SORT_COMBO), 0);
        // The refill has to follow the kept category: entry 2 would be Pass Attempts if the list
        // were still the offense's.
        EXPECT_EQ(Entries(d, PRINT_SORT_COMBO)[2], "Tackles") << "the defense's keys";
        // Button 9 is Help, which opens its page and leaves the dialog up, so Escape is needed to
        // end it.
        Click(d, 9);
        Press_Dialog_Key(d, VK_ESCAPE);
    });
    EXPECT_EQ(Do_Dialog(nullptr, PRINT_DIALOG_ID, 0), 0);
    // Help's page is the only request, since the first opening printed with neither box checked.
    ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u);
    // Searched for instead of compared whole, so the folders in front of Help do not matter.
    EXPECT_NE(Get_Recorded_Shell_Opens()[0].find("Help/printing.htm"), std::string::npos)
        << Get_Recorded_Shell_Opens()[0];
}
