// The Options dialog on its real controls: every value written on "Done" and only then,
// the skin at once, the stored values outside a combo's entries, replay mode after the
// historical seasons, the skin folder list, the news bar, the missing cancel and help.
#include <gtest/gtest.h>

#include "dialogs/options.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/difficulty_combo.h"
#include "draw/skins.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/universe.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/shell_open.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/news_page.h"
#include "shell/news_ticker.h"
#include "shell/status_bars.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"

namespace {
// Each test stores preferences and universe values, opens the dialog through With_Dialog and lets
// a script work its controls, then reads the stored values back. The script runs while Do_Dialog
// is still busy, so checks inside it see the state before "Done" and checks after it see what was
// written. Combo entries and stored values are different scales for text speed and reversion, and
// the tests pin down the conversion both ways. The league, the skin, the brushes and the recorded
// help pages are global, which is why the fixture prepares and clears them around each test.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";
// Indexes for Get_Universe_Short: 80 holds the reversion as a signed percentage from -100 to 100,
// 82 holds the replay flag as 0 or 1.
constexpr int REVERSION_SHORT = 80;
constexpr int REPLAY_SHORT = 82;

LRESULT Plain_Frame_Proc(WINDOW_HANDLE w, unsigned m, WPARAM wp, LPARAM lp) { return Def_Window_Proc(w, m, wp, lp); }

std::string Text(WINDOW_HANDLE d, int id) {
    char text[1024] = "";
    Get_Dlg_Item_Text(d, id, text, (int)sizeof text);
    return text;
}

// CB_SETCURSEL does not notify the dialog, so the CBN_SELCHANGE that a user's choice would cause
// is sent by hand. Without it the texts and the skin would not follow the new entry.
void Choose(WINDOW_HANDLE d, int combo, int entry) {
    Send_Dlg_Item_Message(d, combo, CB_SETCURSEL, (WPARAM)entry, 0);
    Send_Message(d, WM_COMMAND, Make_WParam(combo, CBN_SELCHANGE), 0);
}

int Chosen(WINDOW_HANDLE d, int combo) { return (int)Send_Dlg_Item_Message(d, combo, CB_GETCURSEL, 0, 0); }

// Sends only the command and leaves a check mark as it was, so it suits push buttons; check boxes
// need Click.
void Press(WINDOW_HANDLE d, int id) { Send_Message(d, WM_COMMAND, Make_WParam(id, BN_CLICKED), 0); }
// A click on a check box, which toggles it.
void Click(WINDOW_HANDLE d, int id) { Send_Dlg_Item_Message(d, id, BM_CLICK, 0, 0); }

// Gives every test a loaded league, a frame registered as the main window and a cleared record of
// opened help pages.
class Options : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        game_dir_.reset(new Scoped_Game_Dir({"skins"}));
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        window_ = std::make_unique<Scoped_Main_Window>(1008, 617);
        // The static makes the class register once for the whole run; later tests reuse the first
        // result.
        static bool registered = Register_Window_Class({"Options Frame", 0, Plain_Frame_Proc, 0, nullptr});
        ASSERT_TRUE(registered);
        frame_ = Create_Window("Options Frame", "frame", WS_OVERLAPPEDWINDOW, 50, 50, 1024, 700, nullptr, 0, nullptr);
        Show_Window(frame_, SW_SHOW);
        Set_Main_Window(frame_);
        Create_Dialog_Brushes();
        Start_Recording_Shell_Opens();
        Clear_Recorded_Shell_Opens();
    }
    // The status bar goes first because the news bar test creates one, and the global main window
    // is cleared before the frame is destroyed.
    void TearDown() override {
        Stop_Recording_Shell_Opens();
        Destroy_Status_Bar();
        Set_Main_Window(nullptr);
        Destroy_Window(frame_);
        Delete_Dialog_Brushes();
        window_.reset();
        game_dir_.reset();
        Window_Test::TearDown();
    }
    // Runs the script in the open dialog; with done, presses "Done" afterwards.
    void With_Dialog(const std::function<void(WINDOW_HANDLE)>& script, bool done = true) {
        // The script must be registered before Do_Dialog, which returns only when the dialog has
        // closed. With done false the dialog is ended directly, passing by whatever "Done" would
        // write.
        Script_Dialog(OPTIONS_DIALOG_ID, [&script, done](WINDOW_HANDLE d) {
            script(d);
            // The script may have closed the dialog itself, and then there is nothing left to
            // press.
            if (Is_Window(d)) {
                if (done)
                    Press(d, OPTIONS_DONE);
                else
                    End_Dialog(d, 0);
            }
        });
        Do_Dialog(nullptr, OPTIONS_DIALOG_ID, 0);
    }
    std::unique_ptr<Scoped_Game_Dir> game_dir_;  // the working folder: what the test needs of the game folder
    std::unique_ptr<Scoped_Main_Window> window_;
    WINDOW_HANDLE frame_ = nullptr;
};

TEST_F(Options, EveryControlIsWrittenOnDoneAndOnlyThen) {
    // The news ticker starts at 0 and the other boxes at 1, so one click on each must leave
    // exactly the opposite values.
    for (const OPTIONS_CHECK_BOX& box : OPTIONS_CHECK_BOXES)
        Set_User_Preference(box.preference, box.control == OPTIONS_NEWS_TICKER ? 0 : 1);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 0);
    Set_User_Preference(PREFERENCE_DIFFICULTY, 1);
    Set_User_Preference(PREFERENCE_CAREER_DIFFICULTY, 1);
    Set_User_Preference(PREFERENCE_ANIMATION_SPEED, 250);
    Set_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE, 0);
    Set_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE, 1);
    Set_Universe_Short(REVERSION_SHORT, 0);
    Set_Universe_Short(REPLAY_SHORT, 0);
    // Run twice, first without and then with "Done". Its opening checks expect the starting
    // values, so the second run also shows that the first one stored nothing.
    auto change_everything = [](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, OPTIONS_TEXT_SPEED), "Fast");
        for (const OPTIONS_CHECK_BOX& box : OPTIONS_CHECK_BOXES)
            Click(d, box.control);
        Click(d, OPTIONS_REPLAY_MODE);
        Choose(d, OPTIONS_FINANCIAL_MODE, 1);
        Choose(d, DIFFICULTY_COMBO, 3);
        // Entry 5 is the fastest: the stored speed is 500 - 100 * entry, which gives 0 here.
        Choose(d, OPTIONS_TEXT_SPEED, 5);
        Choose(d, OPTIONS_OFFENSIVE_PLAYS, 1);
        Choose(d, OPTIONS_DEFENSIVE_PLAYS, 0);
        Choose(d, OPTIONS_REVERSION, 13);  // +30%
        EXPECT_EQ(Text(d, OPTIONS_REVERSION), "+30%");
        // Nothing is written before "Done".
        for (const OPTIONS_CHECK_BOX& box : OPTIONS_CHECK_BOXES)
            EXPECT_EQ(Get_User_Preference(box.preference), box.control == OPTIONS_NEWS_TICKER ? 0 : 1) << box.control;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DIFFICULTY), 1);
        EXPECT_EQ(Get_Universe_Short(REVERSION_SHORT), 0);
    };
    // Closed without "Done" nothing changes.
    With_Dialog(change_everything, false);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_ANIMATION_SPEED), 250);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_OWNER_MODE), 0);
    With_Dialog(change_everything);
    for (const OPTIONS_CHECK_BOX& box : OPTIONS_CHECK_BOXES)
        EXPECT_EQ(Get_User_Preference(box.preference), box.control == OPTIONS_NEWS_TICKER ? 1 : 0) << box.control;
    EXPECT_EQ(Get_Universe_Short(REPLAY_SHORT), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_OWNER_MODE), 1);
    // The one difficulty combo feeds two preferences, so both must hold the entry chosen.
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DIFFICULTY), 3);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_CAREER_DIFFICULTY), 3);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_ANIMATION_SPEED), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE), 0);
    // Each entry is a step of ten from -100, so entry 13 is -100 + 130 = 30.
    EXPECT_EQ(Get_Universe_Short(REVERSION_SHORT), 30);
}

TEST_F(Options, StoredValuesReadBackAsTheirEntries) {
    // Speed and reversion come in threes: the value stored before, the entry it selects and the
    // value "Done" writes back. For the other combos the entry number is itself the value written,
    // so they need no third field.
    struct Case {
        int speed;
        int speed_entry;
        int stored_speed;
        int reversion;
        int reversion_entry;
        int stored_reversion;
        int difficulty;
        int difficulty_entry;
        int owner_mode;
        int owner_entry;
        int calls;
        int calls_entry;
    };
    // Speed 250 selects entry 3 and comes back as 500 - 300 = 200, so even an untouched dialog can
    // change it. Reversion 30 is (30 + 100) / 10 = entry 13 and comes back unchanged. Further
    // down, speed 900 is held at entry 0 and becomes 500, and reversion 400 is held at entry 20
    // and becomes 100.
    const Case cases[] = {
        {250, 3, 200, 30, 13, 30, 2, 2, 1, 1, 1, 1},
        {300, 2, 300, -100, 0, -100, 0, 0, 0, 0, 0, 0},
        // Values no entry stands for select the nearest one, and are written back as it.
        {900, 0, 500, 400, 20, 100, 7, 3, 5, 1, 9, 1},
        {-40, 5, 0, -700, 0, -100, -1, 0, -3, 0, -2, 0},
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_ANIMATION_SPEED, c.speed);
        Set_Universe_Short(REVERSION_SHORT, c.reversion);
        Set_User_Preference(PREFERENCE_DIFFICULTY, c.difficulty);
        Set_User_Preference(PREFERENCE_OWNER_MODE, c.owner_mode);
        Set_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE, c.calls);
        // The script only looks; pressing "Done" without a choice is what writes the selected
        // entries back.
        With_Dialog([&](WINDOW_HANDLE d) {
            EXPECT_EQ(Chosen(d, OPTIONS_TEXT_SPEED), c.speed_entry) << c.speed;
            EXPECT_EQ(Chosen(d, OPTIONS_REVERSION), c.reversion_entry) << c.reversion;
            EXPECT_EQ(Chosen(d, DIFFICULTY_COMBO), c.difficulty_entry) << c.difficulty;
            EXPECT_EQ(Chosen(d, OPTIONS_FINANCIAL_MODE), c.owner_entry) << c.owner_mode;
            EXPECT_EQ(Chosen(d, OPTIONS_OFFENSIVE_PLAYS), c.calls_entry) << c.calls;
        });
        EXPECT_EQ(Get_User_Preference(PREFERENCE_ANIMATION_SPEED), c.stored_speed);
        EXPECT_EQ(Get_Universe_Short(REVERSION_SHORT), c.stored_reversion);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DIFFICULTY), c.difficulty_entry);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CAREER_DIFFICULTY), c.difficulty_entry);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_OWNER_MODE), c.owner_entry);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE), c.calls_entry);
    }
    With_Dialog([](WINDOW_HANDLE d) { Choose(d, OPTIONS_REVERSION, 0); });
    EXPECT_EQ(Get_Universe_Short(REVERSION_SHORT), -100);
}

TEST_F(Options, ReplayModeAndTheFinancialModeTexts) {
    const std::string owner_text =
        "'Owner Mode' requires you to set ticket prices and manage expenditures. When in debt, you can't draft "
        "players, sign free agents or extend contracts.";
    const std::string manager_text = "In 'General Manager Mode', the only limit on your personnel budget is the league salary cap.";
    // Going by the texts shown, 0 stands for Owner Mode and 1 for General Manager Mode, whatever
    // the preference's name suggests.
    Set_User_Preference(PREFERENCE_OWNER_MODE, 0);
    Set_Universe_Short(REPLAY_SHORT, 1);
    With_Dialog([&](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, OPTIONS_FINANCIAL_TEXT), owner_text);
        // The text must follow the combo before anything is stored. "Done" then stores 1, which
        // the second dialog below relies on to show the manager text from the start.
        Choose(d, OPTIONS_FINANCIAL_MODE, 1);
        EXPECT_EQ(Text(d, OPTIONS_FINANCIAL_TEXT), manager_text);
        EXPECT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, OPTIONS_REPLAY_MODE)));
        EXPECT_EQ(Is_Dlg_Button_Checked(d, OPTIONS_REPLAY_MODE), BST_CHECKED);
        EXPECT_EQ(Text(d, OPTIONS_REPLAY_TEXT),
                  "'Replay Mode' recalculates player ratings at the beginning of each season, using only that "
                  "season's historical statistics.");
    });
    EXPECT_EQ(Get_Universe_Short(REPLAY_SHORT), 1);
    // In 2020 replay mode is gone and "Done" turns it off.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 2020 - Get_Universe_Stat(UNIVERSE_STAT_START_YEAR));
    // The season index counts years from the universe's start year, so the subtraction gives 2020
    // for whatever start year is loaded; a start in 2019 would give index 1. The stored flag is
    // still 1 when this dialog opens, yet the box must show unchecked.
    With_Dialog([&](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, OPTIONS_FINANCIAL_TEXT), manager_text);
        EXPECT_FALSE(Is_Window_Enabled(Get_Dlg_Item(d, OPTIONS_REPLAY_MODE)));
        EXPECT_EQ(Is_Dlg_Button_Checked(d, OPTIONS_REPLAY_MODE), BST_UNCHECKED);
        EXPECT_EQ(Text(d, OPTIONS_REPLAY_TEXT), "'Replay Mode' is only available for historical seasons (1951 - 2019).");
    });
    EXPECT_EQ(Get_Universe_Short(REPLAY_SHORT), 0);
}

TEST_F(Options, TheSkinChangesAtOnce) {
    // A known skin other than "fire" is set first, so that the choice below is a real change. The
    // brush handle is kept to show that the brushes are made anew.
    Set_Skin_Name("ice");
    BRUSH_HANDLE before = DIALOG_BRUSHES[0].brush;
    With_Dialog(
        [&](WINDOW_HANDLE d) {
            // The -1 makes the search cover the list from its beginning. The entry is found by its
            // text, prefix included, so the test does not depend on its position.
            int fire = (int)Send_Dlg_Item_Message(d, OPTIONS_SKIN, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "Skin: fire");
            ASSERT_GE(fire, 0);
            EXPECT_EQ(Text(d, OPTIONS_SKIN), "Skin: ice");
            // Any value but -1 would do: it shows that changing the skin resets the last drawn
            // page.
            Set_Last_Drawn_Page(40030);
            // Painted in the old colour first, as a dialog on the screen is.
            Delete_Bitmap(Capture_Window(d));
            Choose(d, OPTIONS_SKIN, fire);
            char skin[1024];
            // Read while the dialog is open and "Done" has not been pressed, which is what makes
            // the change immediate.
            Get_Skin_Name(skin);
            EXPECT_STREQ(skin, "fire");
            EXPECT_NE(DIALOG_BRUSHES[0].brush, before);
            EXPECT_EQ(Get_Last_Drawn_Page(), -1);
            // The dialog's own ground takes the new colour at once, as its controls do:
            // no patches of the old skin until it is opened again.
            BITMAP_HANDLE shot = Capture_Window(d);
            ASSERT_TRUE(shot);
            RECT label;
            ASSERT_TRUE(Get_Dialog_Item_Rect(d, OPTIONS_FINANCIAL_TEXT, &label));
            // The pixel near the corner is the dialog's own ground and the one inside the label's
            // lower right edge belongs to a control. Both must show the new background, or the old
            // skin would remain in patches.
            EXPECT_EQ(Pixel_At(shot, 2, 2), Get_Skin_Background_Colour());
            EXPECT_EQ(Pixel_At(shot, 2, 2), Pixel_At(shot, label.right - 2, label.bottom - 2));
            Delete_Bitmap(shot);
        },
        false);
}

TEST_F(Options, SkinListKeepsTheFirstHundredFolders) {
    // An empty work folder replaces the fixture's for this test, so the list holds only the
    // folders created below.
    Scoped_Work_Dir dir;
    // The three digit numbers make name order and number order agree. With the long name there are
    // 106 folders, six more than the list keeps.
    for (int i = 0; i < 105; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Skins/s%03d", i);
        std::filesystem::create_directories(name);
    }
    // A name far longer than the league's skin name field.
    std::filesystem::create_directories("Skins/a" + std::string(200, 'x'));
    Set_Skin_Name("s050");
    With_Dialog(
        [](WINDOW_HANDLE d) {
            // The long name sorts first although it is created last, so it takes entry 0 and s000
            // to s098 fill entries 1 to 99.
            EXPECT_EQ(Send_Dlg_Item_Message(d, OPTIONS_SKIN, CB_GETCOUNT, 0, 0), 100);
            EXPECT_EQ(Text(d, OPTIONS_SKIN), "Skin: s050");
            // Folder numbers start at 100, so a folder's number is its entry plus 100: 199 is
            // entry 99, s098, and 200 is past the end.
            EXPECT_EQ(std::string(Get_Options_Skin_Folder(100)), "a" + std::string(200, 'x'));
            EXPECT_STREQ(Get_Options_Skin_Folder(199), "s098");
            EXPECT_STREQ(Get_Options_Skin_Folder(200), "");
            Choose(d, OPTIONS_SKIN, 0);
        },
        false);
    // The choice was made without "Done", yet the skin is set, and all 201 characters of its name
    // come back uncut.
    char skin[1024];
    Get_Skin_Name(skin);
    EXPECT_EQ(std::string(skin), "a" + std::string(200, 'x'));
}

TEST_F(Options, TheNewsTickerBoxMakesAndRemovesTheNewsBar) {
    // Set before the status bar is created, so that the bar starts with its news part and the box
    // starts checked.
    Set_User_Preference(PREFERENCE_NEWS_BAR, 1);
    Create_Status_Bar();
    ASSERT_TRUE(Get_News_Bar_Window());
    ASSERT_NE(Get_News_Ticker_State().message, nullptr);
    // The click clears the box, and "Done" must then remove the window and its message as well as
    // the preference.
    With_Dialog([](WINDOW_HANDLE d) { Click(d, OPTIONS_NEWS_TICKER); });
    EXPECT_FALSE(Get_News_Bar_Window());
    EXPECT_EQ(Get_News_Ticker_State().message, nullptr);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_BAR), 0);
    // The same click now checks the box again, and the new bar must start over with the welcome
    // message.
    With_Dialog([](WINDOW_HANDLE d) { Click(d, OPTIONS_NEWS_TICKER); });
    EXPECT_TRUE(Get_News_Bar_Window());
    EXPECT_STREQ(Get_News_Ticker_State().message, "Welcome to Ruzoveri Reviz!");
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_BAR), 1);
}

TEST_F(Options, NoCancelNoSpecialToolAndHelp) {
    Set_User_Preference(PREFERENCE_DIFFICULTY, 1);
    With_Dialog([](WINDOW_HANDLE d) {
        EXPECT_EQ(Get_Dlg_Item(d, OPTIONS_SPECIAL_TOOL), nullptr);
        Choose(d, DIFFICULTY_COMBO, 2);
        // Neither Escape nor WM_CLOSE may close the dialog. Pending messages are processed before
        // the check, so a close that was only posted would also show.
        Press_Dialog_Key(d, VK_ESCAPE);
        Send_Message(d, WM_CLOSE, 0, 0);
        Process_Pending_Messages();
        ASSERT_TRUE(Is_Window(d));
        // Still the old value, so the refused closing did not act as "Done" either. The 2 is
        // stored only when With_Dialog presses "Done" after the script.
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DIFFICULTY), 1);
        Press(d, OPTIONS_HELP);
    });
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DIFFICULTY), 2);
    const auto& opened = Get_Recorded_Shell_Opens();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("Help/options.htm"), std::string::npos) << opened[0];
    struct Case {
        const char* tag;
        bool test_build;
    };
    // Four letter tags count in upper, lower and mixed case, while four blanks or the three
    // letters of "BET" do not.
    const Case cases[] = {{"BETA", true}, {"test", true}, {"Tool", true}, {"    ", false}, {"BET", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(Is_Test_Build_Tag(c.tag), c.test_build) << c.tag;
}
}  // namespace
