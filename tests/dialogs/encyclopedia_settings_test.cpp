// The encyclopedia's settings file and its two dialogs, scripted offscreen: what the
// settings read back as, which sheet is chosen, what writing refuses, where View opens
// and how the folder browser walks.
#include "reports/export_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league/services.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "platform/window/shell_open.h"
#include "shell/dialog_dispatch.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"

namespace {
// Checks the settings parser on raw bytes, then drives the settings dialog and the folder chooser
// it opens. Each fixture test works in a temporary directory with its own style sheets and, where
// needed, its own input/settings.ini. Run_View opens the settings dialog, runs a script and
// cancels, so whatever outlives it was stored by the script's own commands. Results are read from
// the file, from Get_Export_Folder, from the headless messages and from the recorded shell opens.
constexpr int VIEW_DIALOG = 182;
constexpr int CHOOSE_DIALOG = 183;
constexpr int FOLDER_EDIT = 1409;
constexpr int BROWSE_BUTTON = 1410;
constexpr int DESIGN_COMBO = 1028;
constexpr int EXPORT_AND_VIEW_BUTTON = 1411;
constexpr int VIEW_BUTTON = 1412;
constexpr int FOLDER_LIST = 1413;

namespace fs = std::filesystem;

std::string Text_Of(WINDOW_HANDLE d, int id) {
    char text[4096] = "";
    Get_Dlg_Item_Text(d, id, text, (int)sizeof text);
    return text;
}

// Serves combo boxes and list boxes alike, so the caller must pass a matching pair of messages,
// both CB_ or both LB_. The text message carries no buffer size; the buffer has to be large enough
// for the longest entry.
std::vector<std::string> Entries(WINDOW_HANDLE d, int id, unsigned count_message, unsigned text_message) {
    std::vector<std::string> out;
    LRESULT n = Send_Dlg_Item_Message(d, id, count_message, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        char text[4096] = "";
        Send_Dlg_Item_Message(d, id, text_message, (WPARAM)i, (LPARAM)text);
        out.push_back(text);
    }
    return out;
}

std::string Selected_Design(WINDOW_HANDLE d) {
    LRESULT i = Send_Dlg_Item_Message(d, DESIGN_COMBO, CB_GETCURSEL, 0, 0);
    // Without a selection there is no index to ask the text for, so the answer is an empty string.
    if (i == CB_ERR)
        return "";
    char text[4096] = "";
    Send_Dlg_Item_Message(d, DESIGN_COMBO, CB_GETLBTEXT, (WPARAM)i, (LPARAM)text);
    return text;
}

void Command(WINDOW_HANDLE d, int id, unsigned code) { Send_Message(d, WM_COMMAND, Make_WParam(id, code), 0); }

void Choose_List_Entry(WINDOW_HANDLE d, int id, const char* entry, unsigned code) {
    LRESULT i = Send_Dlg_Item_Message(d, id, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)entry);
    // A failed ASSERT leaves only this helper; the script that called it carries on.
    ASSERT_NE(i, LB_ERR) << entry;
    Send_Dlg_Item_Message(d, id, LB_SETCURSEL, (WPARAM)i, 0);
    // Setting the selection by message notifies nobody, so the dialog is told separately, as a
    // click or double click would tell it.
    Command(d, id, code);
}

class Encyclopedia_Settings : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Start_Recording_Shell_Opens();
        // Drops what earlier tests recorded, so that the size checks count this test's opens only.
        Clear_Recorded_Shell_Opens();
    }
    void TearDown() override {
        Clear_Recorded_Shell_Opens();
        Window_Test::TearDown();
    }
    void Make_Sheets(const std::vector<std::string>& names) {
        fs::create_directories(dir_.Path() / "HTML_Templates" / "CSS");
        for (const std::string& name : names)
            Write_Whole_File(dir_.File("HTML_Templates/CSS/" + name), "body {}\n");
    }
    // Opens 182 and runs `script` inside it, then closes it.
    void Run_View(const std::function<void(WINDOW_HANDLE)>& script) {
        Script_Dialog(VIEW_DIALOG, [script](WINDOW_HANDLE d) {
            script(d);
            // The script leaves the dialog open and Cancel ends it with 1. A command that ends the
            // dialog with another result cannot be tested through Run_View.
            Command(d, IDCANCEL, BN_CLICKED);
        });
        EXPECT_EQ(Do_Dialog(nullptr, VIEW_DIALOG, 0), 1);
    }
    // As a fixture member it exists before SetUp and until after TearDown, so files can be written
    // at any point of a test.
    Scoped_Work_Dir dir_;
};

TEST(Export_Settings_Parse, TwoWordsCutAndMissing) {
    // Blanks and line ends both separate words, which is why an unquoted "My Site" becomes folder
    // "My" and design "Site". In the quoted case with inner quotes, each doubled quote yields one
    // and the single quote after them closes the value, giving a "b". The 5000 x's are cut to
    // leave room for the terminator, and the rest of that word is skipped, so "y" is still the
    // design.
    struct Case {
        std::string bytes, folder, design;
    } cases[] = {
        {"", "", ""},
        {"out", "out", ""},
        {"out\ndark.css", "out", "dark.css"},
        {"  out \r\n\t dark.css extra", "out", "dark.css"},
        {"My Site\ndefault.css", "My", "Site"},
        // A quoted value keeps its blanks; a doubled quote is one quote; an open quote runs
        // to the end.
        {"\"My Site\"\n\"dark blue.css\"", "My Site", "dark blue.css"},
        {"\"a \"\"b\"\"\" c.css", "a \"b\"", "c.css"},
        {"\"\" x", "", "x"},
        {"\"open end\nx", "open end\nx", ""},
        {std::string("a\x01\xff", 3) + " b", std::string("a\x01\xff", 3), "b"},
        {std::string(5000, 'x') + " y", std::string(EXPORT_FOLDER_SIZE - 1, 'x'), "y"},
    };
    for (const Case& c : cases) {
        char folder[EXPORT_FOLDER_SIZE], design[EXPORT_FOLDER_SIZE];
        Parse_Export_Settings(c.bytes.data(), c.bytes.size(), folder, design);
        // Only the first 40 bytes go into a failure message, which keeps the 5000-byte case
        // readable.
        EXPECT_EQ(folder, c.folder) << c.bytes.substr(0, 40);
        EXPECT_EQ(design, c.design) << c.bytes.substr(0, 40);
    }
}

TEST_F(Encyclopedia_Settings, WithoutSettingsTheDefaultsAndSortedSheets) {
    // The sheets are created out of order and with a text file among them, so the listing has to
    // sort and to filter. The default is second in the sorted list, which shows that it is picked
    // by name and not by position.
    Make_Sheets({"zebra.css", "default.css", "Blue.css", "notes.txt"});
    Run_View([](WINDOW_HANDLE d) {
        EXPECT_EQ(Text_Of(d, FOLDER_EDIT), "HTML_Export");
        EXPECT_EQ(Entries(d, DESIGN_COMBO, CB_GETCOUNT, CB_GETLBTEXT),
                  (std::vector<std::string>{"Blue.css", "default.css", "zebra.css"}));
        EXPECT_EQ(Selected_Design(d), "default.css");
    });
    EXPECT_STREQ(Get_Export_Folder(), "HTML_Export");
}

TEST_F(Encyclopedia_Settings, TheStoredDesignIsMatchedOrFallsBack) {
    // A stored design matches without regard to case and by part of a name: "BLUE" finds
    // blue-sky.css. Failing that, default.css is taken, then the first sheet in sorted order, here
    // alpha.css although beta.css was created first. With no sheets at all, the combo's selected
    // entry is the notice itself.
    struct Case {
        std::vector<std::string> sheets;
        std::string stored, chosen;
    } cases[] = {
        {{"alpha.css", "blue-sky.css", "default.css"}, "BLUE", "blue-sky.css"},
        {{"alpha.css", "blue-sky.css", "default.css"}, "gone.css", "default.css"},
        {{"beta.css", "alpha.css"}, "gone.css", "alpha.css"},
        {{}, "default.css", ".css not found!"},
    };
    for (const Case& c : cases) {
        // Sheets of the previous case would otherwise remain and take part in the fallback.
        fs::remove_all(dir_.Path() / "HTML_Templates");
        fs::create_directories(dir_.Path() / "HTML_Templates" / "CSS");
        Make_Sheets(c.sheets);
        fs::create_directories(dir_.Path() / "input");
        Write_Whole_File(dir_.File("input/settings.ini"), "site\n" + c.stored);
        Run_View([&c](WINDOW_HANDLE d) {
            EXPECT_EQ(Selected_Design(d), c.chosen) << c.stored;
            EXPECT_EQ(Text_Of(d, FOLDER_EDIT), "site");
        });
    }
}

TEST_F(Encyclopedia_Settings, WritingRefusesBadFoldersAndWritesTwoLines) {
    Make_Sheets({"default.css", "dark.css"});
    // The limit is 100 characters as typed: 100 pass and 101 are refused. The last case is 98 + 2
    // = 100 characters with a blank, so it is stored as 102 with its quotes and still accepted.
    struct Case {
        std::string folder, message;
    } cases[] = {
        {"", "You must choose output dir."},
        {std::string(101, 'f'), "Output directory name too long."},
        {std::string(100, 'f'), ""},
        {"my site", ""},
        {" lead/and trail ", ""},
        {std::string(98, 'f') + " g", ""},
    };
    for (const Case& c : cases) {
        // The file of the previous case must go first, or the check that a refusal writes no file
        // would find the old one.
        fs::remove(dir_.File("input/settings.ini"));
        Clear_Headless_Messages();
        Run_View([&c](WINDOW_HANDLE d) {
            Set_Dlg_Item_Text(d, FOLDER_EDIT, c.folder.c_str());
            Send_Dlg_Item_Message(d, DESIGN_COMBO, CB_SETCURSEL, 0, 0);  // dark.css
            EXPECT_EQ(Write_Export_Settings(d), c.message.empty() ? 1 : 0);
        });
        if (c.message.empty()) {
            EXPECT_TRUE(Get_Headless_Messages().empty());
            // A folder with blanks is quoted, and reads back whole.
            bool quoted = c.folder.find(' ') != std::string::npos;
            std::string stored = quoted ? "\"" + c.folder + "\"" : c.folder;
            EXPECT_EQ(Read_Whole_File(dir_.File("input/settings.ini")), stored + "\ndark.css");
            // A second dialog reads the file just written, which proves the round trip, blanks at
            // either end included.
            Run_View([&c](WINDOW_HANDLE d) {
                EXPECT_EQ(Text_Of(d, FOLDER_EDIT), c.folder);
                EXPECT_EQ(Selected_Design(d), "dark.css");
            });
            EXPECT_EQ(Get_Export_Folder(), c.folder);
        } else {
            // ASSERT and not EXPECT, because the next line indexes the first message.
            ASSERT_EQ(Get_Headless_Messages().size(), 1u);
            EXPECT_EQ(Get_Headless_Messages()[0].text, c.message);
            EXPECT_FALSE(fs::exists(dir_.File("input/settings.ini")));
        }
    }
}

TEST_F(Encyclopedia_Settings, ViewOpensTheIndexOfTheFolderWithoutItsSeparator) {
    Make_Sheets({"default.css"});
    Run_View([](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, FOLDER_EDIT, "out/");
        Command(d, VIEW_BUTTON, BN_CLICKED);
    });
    EXPECT_STREQ(Get_Export_Folder(), "out");
    ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u);
    EXPECT_EQ(Get_Recorded_Shell_Opens()[0], "out\\index.htm");
    EXPECT_FALSE(fs::exists(dir_.File("out")));  // viewing exports nothing
    // The file keeps the folder as typed, with its slash; only the folder in memory loses it.
    EXPECT_EQ(Read_Whole_File(dir_.File("input/settings.ini")), "out/\ndefault.css");
}

TEST_F(Encyclopedia_Settings, ExportAndViewExportsIntoTheFolderThenOpensIt) {
    Make_Sheets({"default.css"});
    // One template is enough: its text becomes index.htm unchanged, and the chosen sheet is copied
    // into Images.
    Write_Whole_File(dir_.File("HTML_Templates/index.template"), "<p>index</p>");
    // The second folder holds a blank, so the export has to work with a name that the settings
    // file quotes.
    for (std::string folder : {"out", "my site"}) {
        Clear_Recorded_Shell_Opens();
        Script_Dialog(VIEW_DIALOG, [&folder](WINDOW_HANDLE d) {
            Set_Dlg_Item_Text(d, FOLDER_EDIT, (folder + "/").c_str());
            Command(d, EXPORT_AND_VIEW_BUTTON, BN_CLICKED);   // the export closes the dialog
        });
        // The export ends the dialog with 0, where Cancel gives 1; hence the direct call instead
        // of Run_View.
        EXPECT_EQ(Do_Dialog(nullptr, VIEW_DIALOG, 0), 0) << folder;
        EXPECT_EQ(Read_Whole_File(dir_.File(folder + "/index.htm")), "<p>index</p>");
        EXPECT_EQ(Read_Whole_File(dir_.File(folder + "/Images/default.css")), "body {}\n");
        ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u);
        EXPECT_EQ(Get_Recorded_Shell_Opens()[0], folder + "\\index.htm");
    }
}

TEST_F(Encyclopedia_Settings, TheBrowserWalksFoldersAndOnlyOkChanges) {
    Make_Sheets({"default.css"});
    fs::create_directories(dir_.Path() / "site" / "inner");
    const std::string base = fs::current_path().string();
    // Cancel after choosing keeps the folder.
    Script_Dialog(CHOOSE_DIALOG, [](WINDOW_HANDLE d) {
        Choose_List_Entry(d, FOLDER_LIST, "site", LBN_SELCHANGE);
        Command(d, IDCANCEL, BN_CLICKED);
    });
    std::vector<std::string> listed, inside;
    std::string shown;
    // OK takes the entry chosen after entering "site".
    Script_Dialog(CHOOSE_DIALOG, [&](WINDOW_HANDLE d) {
        listed = Entries(d, FOLDER_LIST, LB_GETCOUNT, LB_GETTEXT);
        // The double click enters the folder and refills the list, so the entries must be read
        // again before "inner" can be chosen.
        Choose_List_Entry(d, FOLDER_LIST, "site", LBN_DBLCLK);
        inside = Entries(d, FOLDER_LIST, LB_GETCOUNT, LB_GETTEXT);
        Choose_List_Entry(d, FOLDER_LIST, "inner", LBN_SELCHANGE);
        shown = Text_Of(d, FOLDER_EDIT);
        Command(d, IDOK, BN_CLICKED);
    });
    Run_View([&](WINDOW_HANDLE d) {
        // The chooser is modal: Command returns once it has closed, and the edit field can be
        // checked at once.
        Command(d, BROWSE_BUTTON, BN_CLICKED);
        EXPECT_EQ(Text_Of(d, FOLDER_EDIT), "HTML_Export");
        Command(d, BROWSE_BUTTON, BN_CLICKED);
        EXPECT_EQ(Text_Of(d, FOLDER_EDIT), base + "/site/inner");
    });
    // Folders alone are listed, with the parent first. There is no "input" yet, because nothing
    // has written settings at this point.
    EXPECT_EQ(listed, (std::vector<std::string>{"..", "HTML_Templates", "site"}));
    EXPECT_EQ(inside, (std::vector<std::string>{"..", "inner"}));
    EXPECT_EQ(shown, base + "/site/inner");
    // The settings dialog itself was cancelled, so the folder was taken over by the chooser's OK.
    EXPECT_STREQ(Get_Export_Folder(), (base + "/site/inner").c_str());
}
}  // namespace
