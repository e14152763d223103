// Help pages by argument, launching with its failure message, saved games of earlier
// editions and the reminder page's countdown in the career file.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "league/services.h"
#include "news/fame_file.h"
#include "platform/window/dialog.h"
#include "platform/message_codes.h"
#include "platform/window/shell_open.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/help_pages.h"
#include "shell/open_with_shell.h"
#include "league/column_preferences.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"

namespace {
// Every test starts with empty records of shell opens and headless messages, so a check on their
// number counts only what the test itself caused.
class Help : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Clear_Recorded_Shell_Opens();
        Clear_Headless_Messages();
    }
    void TearDown() override {
        Clear_Recorded_Shell_Opens();
        // The list kind outlives a test and decides which page argument 114 opens, so it goes back
        // to 0 for whatever runs next.
        Set_Sortable_List_Kind(0);
        Window_Test::TearDown();
    }
    // As a member it exists before SetUp runs and until after TearDown, so it spans everything a
    // test writes.
    Scoped_Work_Dir dir;
};

// The size test must come first: for a string shorter than the ending, the unsigned subtraction
// would wrap and compare would throw.
bool Ends_With(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Writes a whole new record with just these two slots chosen. It returns void because ASSERT_EQ
// needs a void function to return from.
void Write_Career_Slots(int countdown, int off) {
    auto record = std::make_unique<FAME_FILE>();
    record->values[REMINDER_COUNTDOWN_SLOT] = countdown;
    record->values[REMINDER_OFF_SLOT] = off;
    ASSERT_EQ(Write_Fame_File(record.get()), 1);
}

// Reads the record back from disk, so a check sees what was really saved and not a copy in memory.
int Countdown_Slot() {
    auto record = std::make_unique<FAME_FILE>();
    Read_Fame_File(record.get());
    return record->values[REMINDER_COUNTDOWN_SLOT];
}
}  // namespace

TEST_F(Help, PagesByArgument) {
    // Argument 114 is the one tried with several list kinds: 0 gives roster, 1 freeagents and 2
    // collegedraft. Several arguments may share a page, as 40074 and 40037 do, and 99999 shows an
    // argument landing on the "playing" page.
    struct Case {
        int argument;
        int list_kind;
        const char* page;
    } cases[] = {
        {0, 0, "contents"},      {114, 0, "roster"},       {114, 1, "freeagents"}, {114, 2, "collegedraft"},
        {130, 0, "freeagents"},  {165, 0, "fantasyDraft"}, {1010, 0, "gamemode"},  {40074, 0, "object"},
        {40037, 0, "object"},    {40086, 0, "games"},      {99999, 0, "playing"},  {110, 0, "playing"},
        {162, 0, "specialteams"},
    };
    for (const Case& c : cases) {
        Set_Sortable_List_Kind(c.list_kind);
        // Without this, entry [0] below would still be the path of the first case.
        Clear_Recorded_Shell_Opens();
        Show_Help(c.argument);
        ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u) << c.argument;
        const std::string& path = Get_Recorded_Shell_Opens()[0];
        // The leading "/Help/" makes the whole file name count, so a longer name that merely ends
        // in the page's name would fail.
        EXPECT_TRUE(Ends_With(path, std::string("/Help/") + c.page + ".htm")) << path;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // path begins with the working directory.
        EXPECT_EQ(path.rfind(std::filesystem::current_path().string(), 0), 0u) << path;
    }
}

TEST_F(Help, LaunchFailureIsReported) {
    // Results follow the ShellExecute convention: above 32 means success, anything up to 32 is an
    // error code. Here the file does not exist yet, which gives the 2 in the message text.
    EXPECT_LE(Launch_URL(nullptr, "manual.htm"), 32);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Error Launching URL");
    EXPECT_EQ(Get_Headless_Messages()[0].text.rfind("Error 2.  Could not access: \"manual.htm\"\n\n", 0), 0u);
    Write_Whole_File("manual.htm", "<html></html>");
    EXPECT_GT(Launch_URL(nullptr, "manual.htm"), 32);
    // The count is still the one from the failed call, so the successful launch added no message.
    EXPECT_EQ(Get_Headless_Messages().size(), 1u);
}

// An opener that fails (no browser may run) is told once, in the game's own message,
// however the target was handed on: help, an address, the shell's open action.
TEST_F(Help, AFailedOpenerSaysSoOnceForEveryHandOff) {
    // The script does nothing but exit with 3, the code the expected message quotes; it needs the
    // execute permission set below to run at all.
    Write_Whole_File("fails.sh", "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions("fails.sh", std::filesystem::perms::owner_all);
    std::string opener = std::filesystem::absolute("fails.sh").string();
    std::filesystem::create_directory("Help");
    // The help page and debug.txt really exist, so the error reported is the opener's 31 and not
    // the 2 of a missing file.
    Write_Whole_File("Help/contents.htm", "<html></html>");
    Write_Whole_File("debug.txt", "log");
    Set_Desktop_Opener(opener.c_str());
    Set_Desktop_Failure_Report(Report_Launch_Failure);
    std::string page = std::filesystem::absolute("Help/contents.htm").string();
    // The hand-offs report differently: Show_Help and Launch_URL return a code that means success
    // above 32, Open_With_Shell returns 1 or 0. The lambdas reduce them to 1 or 0, so one loop can
    // expect 0 from each.
    const struct {
        std::function<int()> hand_off;
        std::string target;
    } cases[] = {
        {[] { return Show_Help(0) > 32 ? 1 : 0; }, page},
        {[] { return Launch_URL(nullptr, "https://example.org/page.htm") > 32 ? 1 : 0; },
         "https://example.org/page.htm"},
        {[] { return Open_With_Shell(nullptr, "debug.txt"); }, "debug.txt"},
    };
    for (const auto& c : cases) {
        // Clearing for each case is what lets the size of 1 below prove that a failure is told
        // once, not twice.
        Clear_Headless_Messages();
        EXPECT_EQ(c.hand_off(), 0) << c.target;
        ASSERT_EQ(Get_Headless_Messages().size(), 1u) << c.target;
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Error Launching URL");
        EXPECT_EQ(Get_Headless_Messages()[0].text,
                  "Error 31.  Could not access: \"" + c.target + "\"\n\nThe program that opens it (\"" + opener +
                      "\") failed with exit code 3.");
    }
    // The report function and the opener are set outside the fixture and would outlast this test,
    // so both are undone here.
    Set_Desktop_Failure_Report(nullptr);
    Set_Desktop_Opener("");
}

// The shell's open action accepts an existing file and an address and says 0, without a
// message, for a file that is not there.
TEST_F(Help, OpenWithShellTellsWhetherTheShellTookIt) {
    Clear_Recorded_Shell_Opens();
    EXPECT_EQ(Open_With_Shell(nullptr, "absent.htm"), 0);
    Write_Whole_File("present.htm", "<html></html>");
    EXPECT_EQ(Open_With_Shell(nullptr, "present.htm"), 1);
    EXPECT_EQ(Open_With_Shell(nullptr, "https://example.org/page.htm"), 1);
    // The refused file is counted too: the record holds attempts, not successes.
    EXPECT_EQ(Get_Recorded_Shell_Opens().size(), 3u);
    EXPECT_TRUE(Get_Headless_Messages().empty());
}

TEST_F(Help, SavedGamesOfEarlierEditions) {
    std::string home = (dir.Path() / "home").string();
    const char* old_home = std::getenv("HOME");
    // The value is copied before setenv, which may invalidate the pointer from getenv; afterwards
    // old_home serves only to tell whether HOME was set.
    std::string kept_home = old_home ? old_home : "";
    setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(Import_Old_Saved_Games(), 0) << "none found: no question";
    EXPECT_TRUE(Get_Shown_Message_Boxes().empty());

    std::filesystem::create_directories(home + "/Valtenna/Ruzoveri Reviz 2007");
    // A directory whose name ends in .brx must not count as a saved game: the question below still
    // speaks of 1 file.
    std::filesystem::create_directories(home + "/Valtenna/Ruzoveri Reviz 2019/sub.brx");
    // The upper-case extension checks that the search ignores case.
    Write_Whole_File(home + "/Valtenna/Ruzoveri Reviz 2007/Dynasty.BRX", "old");
    Script_Message_Box(IDNO);
    EXPECT_EQ(Import_Old_Saved_Games(), 0);
    ASSERT_EQ(Get_Shown_Message_Boxes().size(), 1u);
    EXPECT_EQ(Get_Shown_Message_Boxes()[0].text,
              "Ruzoveri Reviz has found 1 Saved Game File from previous versions.\n\nWould you like to copy this "
              "file to the Ruzoveri Reviz 21 folder?");
    EXPECT_FALSE(std::filesystem::exists("Dynasty.BRX"));

    Write_Whole_File(home + "/Valtenna/Ruzoveri Reviz 2019/Rebuild.brx", "older");
    // The same name already stands in the working directory, so this file is found but may not be
    // copied.
    Write_Whole_File("Rebuild.brx", "mine");
    Script_Message_Box(IDYES);
    // The result counts files copied, not files found: two are found, Rebuild.brx is skipped, and
    // Dynasty.BRX makes 1.
    EXPECT_EQ(Import_Old_Saved_Games(), 1);
    // Shown boxes accumulate, so [1] is this second question; with two files its wording turns
    // plural.
    EXPECT_NE(Get_Shown_Message_Boxes()[1].text.find("found 2 Saved Game Files"), std::string::npos);
    EXPECT_NE(Get_Shown_Message_Boxes()[1].text.find("copy those files"), std::string::npos);
    EXPECT_EQ(Read_Whole_File("Dynasty.BRX"), "old");
    EXPECT_EQ(Read_Whole_File("Rebuild.brx"), "mine") << "an existing file is left alone";
    if (old_home)
        setenv("HOME", kept_home.c_str(), 1);
}

TEST_F(Help, ReminderEveryFifthStart) {
    // A countdown of 0 opens the page and stores 4; the next four starts count 4, 3, 2, 1 down to
    // 0 without opening, hence every fifth start. A negative count keeps falling and opens
    // nothing, the off value leaves the slot alone, and INT_MIN stays put because one less would
    // overflow.
    struct Case {
        int countdown;
        int off;
        bool opens;
        int next;
    } cases[] = {
        {0, 0, true, 4}, {4, 0, false, 3}, {1, 0, false, 0}, {-3, 0, false, -4}, {0, REMINDER_OFF_VALUE, false, 0},
        {INT_MIN, 0, false, INT_MIN},  // a damaged file's count
    };
    for (const Case& c : cases) {
        Write_Career_Slots(c.countdown, c.off);
        Clear_Recorded_Shell_Opens();
        Show_Reminder_Page();
        EXPECT_EQ(Get_Recorded_Shell_Opens().size(), c.opens ? 1u : 0u) << c.countdown;
        EXPECT_EQ(Countdown_Slot(), c.next) << c.countdown;
    }
}
