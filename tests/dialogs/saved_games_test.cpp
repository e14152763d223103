// The Save Game and Resume Game dialogs and the unsaved-changes question, driven through
// scripted dialogs with the headless message boxes.
#include "setup/saved_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league/game_record.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "shell/dialog_dispatch.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
// Plays scripted input into the save dialog (120) and the resume dialog (118), then checks the
// return value, the files on disk and the recorded message boxes. Scripts and message box answers
// are queued first, and the call that opens the dialog or asks the question uses them up. The
// preferences, the game's name and the current game are global, so the fixture sets them before
// each test. Files are saved and looked up by relative name, which ties the tests to the fixture's
// working directory.
constexpr int GAME_LIST = 1077;
constexpr int NAME_EDIT = 1082;

class Saved_Games : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Fixture_Options options;
        options.rosters = false;
        Build_Fixture_League(options);
        // The suggested name is built from the user's team, so this has to come before
        // Format_Saved_Game_Name. Tests that expect a suggested name ask for the full name of the
        // same team 2.
        Set_User_Preference(PREFERENCE_USER_TEAM, 2);
        // A running span makes saving conditional on a watched game, so the tests start with none
        // running.
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
        char name[TEXT_BUFFER_SIZE];
        Format_Saved_Game_Name(name);
        Set_Universe_Name(name);
        // This comes last, so that nothing recorded during the set-up counts in tests that expect
        // an exact number of messages.
        Clear_Headless_Messages();
    }
    // The watched-game test leaves a running span and a current game behind. Both are global and
    // are cleared before the base class takes its windows down.
    void TearDown() override {
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
        Set_Current_Game(nullptr);
        Window_Test::TearDown();
    }
    static std::string Text_Of(WINDOW_HANDLE dialog, int id) {
        char text[512] = "";
        Get_Dlg_Item_Text(dialog, id, text, (int)sizeof text);
        return text;
    }
    // Gives the text of the chosen line, or an empty string when the list has no selection, which
    // tests use to check that nothing was picked. LB_GETTEXT takes no buffer size, so a line has
    // to fit in 512 characters with its terminator.
    static std::string Selected(WINDOW_HANDLE dialog) {
        LRESULT i = Send_Dlg_Item_Message(dialog, GAME_LIST, LB_GETCURSEL, 0, 0);
        if (i == LB_ERR)
            return "";
        char text[512] = "";
        Send_Dlg_Item_Message(dialog, GAME_LIST, LB_GETTEXT, (WPARAM)i, (LPARAM)text);
        return text;
    }
    // As a member it is built before SetUp and destroyed after TearDown, and gtest makes a new
    // fixture object for each test. The exact list counts below depend on no game files being
    // there at the start.
    Scoped_Work_Dir dir_;
};

TEST_F(Saved_Games, SaveUnderTheSuggestedNameThenResumeListsItSelected) {
    char team[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(2, team);
    const std::string name = std::string(team) + " (2019)";
    std::string offered;
    // The name is read before OK is pressed, because the controls are gone once the dialog has
    // ended. Nothing is typed, so the save uses the offered name as it stands.
    Script_Dialog(120, [&offered](WINDOW_HANDLE d) {
        offered = Text_Of(d, NAME_EDIT);
        Send_Dlg_Item_Message(d, IDOK, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Open_Save_Game_Dialog(nullptr), 1);
    EXPECT_EQ(offered, name);
    EXPECT_TRUE(std::filesystem::exists(name + ".brx"));
    EXPECT_EQ(Get_Last_Save_Result(), 0);
    // Nothing changed since: no question.
    EXPECT_EQ(Check_Save_Changes(nullptr), 1);
    EXPECT_TRUE(Get_Headless_Messages().empty());

    // A newer auto-save is listed but never chosen.
    ASSERT_EQ(Save_Game(AUTO_SAVE_NAME, nullptr), 0);
    // Two hours ahead makes the auto-save the newest file whatever the resolution of file times.
    // Picking simply the newest file would then select it and fail the check below.
    std::filesystem::last_write_time(AUTO_SAVE_NAME, std::filesystem::file_time_type::clock::now() +
                                                         std::chrono::hours(2));
    std::string selected;
    int count = 0;
    Script_Dialog(118, [&](WINDOW_HANDLE d) {
        selected = Selected(d);
        count = (int)Send_Dlg_Item_Message(d, GAME_LIST, LB_GETCOUNT, 0, 0);
        End_Dialog(d, 2);
    });
    EXPECT_EQ(Do_Dialog(nullptr, 118, 0), 2);
    // The list shows names without their extension: the file is name + ".brx", the selected line
    // is just the name.
    EXPECT_EQ(selected, name);
    EXPECT_EQ(count, 2);

    // Now the auto-save is the only file left. It must still not be chosen, so the selection comes
    // back empty.
    std::filesystem::remove(name + ".brx");
    Script_Dialog(118, [&](WINDOW_HANDLE d) {
        selected = Selected(d);
        End_Dialog(d, 2);
    });
    Do_Dialog(nullptr, 118, 0);
    EXPECT_EQ(selected, "");
}

TEST_F(Saved_Games, SuggestedNamesFollowTheSeasonsOwnNamesStay) {
    char team[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(2, team);
    // The year range is the start year plus the season index: 1990 with index 5 gives
    // "(1990-1995)", while index 0 gives the single year "(1990)".
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1990);
    struct Case {
        int season;
        std::string before, after;
    };
    // The second and third rows show that both suggested forms, with one year and with a range,
    // are recognised and brought up to date. The last row has a name of the user's own, which must
    // survive the same season change.
    const Case cases[] = {
        {0, std::string(team) + " (1990)", std::string(team) + " (1990)"},
        {5, std::string(team) + " (1990)", std::string(team) + " (1990-1995)"},
        {5, std::string(team) + " (1990-1994)", std::string(team) + " (1990-1995)"},
        {5, "My dynasty", "My dynasty"},
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_SEASON_INDEX, c.season);
        Set_Universe_Name(c.before.c_str());
        Refresh_Saved_Game_Name();
        char name[TEXT_BUFFER_SIZE];
        Get_Universe_Name(name);
        EXPECT_EQ(name, c.after) << c.before;
    }
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
}

TEST_F(Saved_Games, AutoSaveWritesUnderTheGamesNameAndSaysWhenItCannot) {
    Set_Universe_Name("Quiet");
    EXPECT_EQ(Auto_Save_Game(), 0);
    EXPECT_TRUE(std::filesystem::exists("Quiet.brx"));
    EXPECT_TRUE(Get_Headless_Messages().empty());
    // The fault is set after a good save, so the same call is seen to return 0 first and 2 once
    // writing fails. The message list was still empty just before, so the single message belongs
    // to the failure.
    Inject_Save_Fault(Save_Fault::Write_Stream, 1);
    EXPECT_EQ(Auto_Save_Game(), 2);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "File Write Error");
}

TEST_F(Saved_Games, DeleteAsksAndRefills) {
    ASSERT_EQ(Save_Game("First.brx", nullptr), 0);
    ASSERT_EQ(Save_Game("Second.brx", nullptr), 0);
    int before = 0, after = 0;
    // The answer has to wait in the queue before the dialog runs, since the Delete click inside
    // the script asks at once.
    Queue_Message_Box_Answer(IDYES);
    Script_Dialog(118, [&](WINDOW_HANDLE d) {
        before = (int)Send_Dlg_Item_Message(d, GAME_LIST, LB_GETCOUNT, 0, 0);
        Send_Dlg_Item_Message(d, GAME_LIST, LB_SETCURSEL, 0, 0);
        Send_Dlg_Item_Message(d, 3, BM_CLICK, 0, 0);
        // Counted inside the same script, while the dialog is still open, so the drop from 2 to 1
        // shows that the list itself was refilled and not just that the file went away.
        after = (int)Send_Dlg_Item_Message(d, GAME_LIST, LB_GETCOUNT, 0, 0);
        End_Dialog(d, 2);
    });
    Do_Dialog(nullptr, 118, 0);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Confirm File Deletion");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Are you sure you want to delete 'First.brx'?");
    EXPECT_FALSE(std::filesystem::exists("First.brx"));
}

TEST_F(Saved_Games, DeletingTheLastGameSaysSoAndCloses) {
    ASSERT_EQ(Save_Game("Only.brx", nullptr), 0);
    Queue_Message_Box_Answer(IDYES);
    // The script never ends the dialog. After the last file is deleted the dialog has to close by
    // itself with 2, the same result the other scripts pass to End_Dialog.
    Script_Dialog(118, [](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, GAME_LIST, LB_SETCURSEL, 0, 0);
        Send_Dlg_Item_Message(d, 3, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Do_Dialog(nullptr, 118, 0), 2);
    // The first message is the question about deleting, the second the notice that no games
    // remain.
    ASSERT_EQ(Get_Headless_Messages().size(), 2u);
    EXPECT_EQ(Get_Headless_Messages()[1].caption, "No games to resume");
    EXPECT_EQ(Get_Headless_Messages()[1].text, "There are no Ruzoveri Reviz game files in the current directory.");
}

TEST_F(Saved_Games, NameWithAPathSeparatorIsRefusedBeforeAnyFile) {
    for (const char* bad : {"../outside", "sub\\name"}) {
        Clear_Headless_Messages();
        Script_Dialog(120, [bad](WINDOW_HANDLE d) {
            Set_Dlg_Item_Text(d, NAME_EDIT, bad);
            Send_Dlg_Item_Message(d, IDOK, BM_CLICK, 0, 0);
            // A refused name leaves the dialog running, so the script has to end it, and 0 becomes
            // the result checked below.
            End_Dialog(d, 0);
        });
        EXPECT_EQ(Open_Save_Game_Dialog(nullptr), 0);
        ASSERT_EQ(Get_Headless_Messages().size(), 1u) << bad;
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "File Open Error");
    }
    // "../outside" would land one level above the working directory, where the search below does
    // not look.
    EXPECT_FALSE(std::filesystem::exists(dir_.Path().parent_path() / "outside.brx"));
    // The search goes into subdirectories as well, so a file written as "name.brx" inside "sub"
    // would be found too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.Path()))
        EXPECT_NE(entry.path().extension(), ".brx") << entry.path();
}

// An empty name (or blanks only) is said to be empty, not to hold invalid characters, and
// the dialog stays for a name.
TEST_F(Saved_Games, AnEmptyNameIsSaidToBeEmpty) {
    for (const char* empty : {"", "   "}) {
        // Both passes save under the same name. Without this removal, the file from the first pass
        // would satisfy the existence check of the second.
        std::filesystem::remove("Named.brx");
        Clear_Headless_Messages();
        Script_Dialog(120, [empty](WINDOW_HANDLE d) {
            Set_Dlg_Item_Text(d, NAME_EDIT, empty);
            Send_Dlg_Item_Message(d, IDOK, BM_CLICK, 0, 0);
            EXPECT_TRUE(Is_Window(d)) << "still open";
            Set_Dlg_Item_Text(d, NAME_EDIT, "Named");
            Send_Dlg_Item_Message(d, IDOK, BM_CLICK, 0, 0);
        });
        EXPECT_EQ(Open_Save_Game_Dialog(nullptr), 1);
        // One message for two presses of OK: the empty name is reported and the good name that
        // follows is saved silently.
        ASSERT_EQ(Get_Headless_Messages().size(), 1u) << "'" << empty << "'";
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Save Game");
        EXPECT_EQ(Get_Headless_Messages()[0].text, "The name of the saved game is empty. Please type a name for it.");
        EXPECT_TRUE(std::filesystem::exists("Named.brx"));
    }
}

// A game resumed and left unchanged is no unsaved game: the load's own repairs of the
// team records are not the user's changes.
TEST_F(Saved_Games, AResumedGameLeftUnchangedAsksNothing) {
    Script_Dialog(120, [](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, NAME_EDIT, "Kept");
        Send_Dlg_Item_Message(d, IDOK, BM_CLICK, 0, 0);
    });
    ASSERT_EQ(Open_Save_Game_Dialog(nullptr), 1);
    Script_Dialog(118, [](WINDOW_HANDLE d) {
        // A start index of -1 makes the search cover the whole list from the top, and the exact
        // match keeps it from stopping at a longer name that begins with "Kept".
        LRESULT i = Send_Dlg_Item_Message(d, GAME_LIST, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "Kept");
        Send_Dlg_Item_Message(d, GAME_LIST, LB_SETCURSEL, (WPARAM)i, 0);
        Send_Dlg_Item_Message(d, 1, BM_CLICK, 0, 0);
    });
    ASSERT_EQ(Do_Dialog(nullptr, 118, 0), 1);
    // Only what Check_Save_Changes itself shows should count, so anything recorded by the save or
    // the resume is dropped first.
    Clear_Headless_Messages();
    EXPECT_EQ(Check_Save_Changes(nullptr), 1);
    EXPECT_TRUE(Get_Headless_Messages().empty());
    // A change made after the resume is asked about.
    Set_Team_Stat(0, 10, Get_Team_Stat(0, 10) + 1);
    Queue_Message_Box_Answer(IDNO);
    EXPECT_EQ(Check_Save_Changes(nullptr), 1);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Game Not Saved");
}

TEST_F(Saved_Games, AFailedSaveStopsWhatAskedForIt) {
    Set_Team_Stat(0, 10, Get_Team_Stat(0, 10) + 1);  // a change since the last save
    Queue_Message_Box_Answer(IDYES);
    // Check_Save_Changes runs the whole chain in one call: it asks, Yes opens the save dialog, and
    // the dialog saves. Both the answer and this script must therefore be queued before it.
    Script_Dialog(120, [](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, NAME_EDIT, "Broken");
        Inject_Save_Fault(Save_Fault::Write_Stream, 3);
        Send_Dlg_Item_Message(d, IDOK, BM_CLICK, 0, 0);
    });
    // The failed save comes back as 0, which tells the caller to stop, although the user answered
    // Yes.
    EXPECT_EQ(Check_Save_Changes(nullptr), 0);
    EXPECT_EQ(Get_Last_Save_Result(), 2);
    ASSERT_EQ(Get_Headless_Messages().size(), 2u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Game Not Saved");
    EXPECT_EQ(Get_Headless_Messages()[1].caption, "File Write Error");
    // Cancel stops too; No goes on without saving.
    Queue_Message_Box_Answer(IDCANCEL);
    // The failed save left the change unsaved, so the question comes up again here and once more
    // for the No answer.
    EXPECT_EQ(Check_Save_Changes(nullptr), 0);
    Queue_Message_Box_Answer(IDNO);
    EXPECT_EQ(Check_Save_Changes(nullptr), 1);
}

TEST_F(Saved_Games, MidWeekFlagIsSavedDuringAWatchedGameOnly) {
    GAME_STRUCTURE* game = Get_Game_Record(0);
    Set_Current_Game(game);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    // This flag, kept per team and week, marks the home team's game as watched. With a span
    // running it decides whether a save is allowed.
    Set_Calendar_PBP_Flag(game->home, week, 1);
    Script_Dialog(120, [](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, NAME_EDIT, "Watched");
        Send_Dlg_Item_Message(d, IDOK, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Open_Save_Game_Dialog(nullptr), 1);
    // The live preference stays 0 after the save. Only the copy written to the file carries the 1,
    // as the block read back below shows.
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_UNDER_WAY), 0);
    auto block = std::make_unique<UNIVERSE_DATA>();
    Game_File_Facts facts;
    // Reads the file into a separate block instead of loading it, so the running game's state
    // stays as it is for the second half of the test.
    ASSERT_EQ(Read_Game_File_Block("Watched.brx", block.get(), &facts), 1);
    EXPECT_EQ(block->preferences.ints[PREFERENCE_WEEK_UNDER_WAY], 1);

    // With the game not watched, saving is refused and the span stops after the week.
    Set_Calendar_PBP_Flag(game->home, week, 0);
    // The span is still running and only the watched flag has changed, so the refusal can be put
    // down to that flag alone.
    EXPECT_EQ(Open_Save_Game_Dialog(nullptr), 0);
    ASSERT_FALSE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Headless_Messages().back().text,
              "Can't save game data while playing games.\n\nPlease try again once this day is completed.");
}
}  // namespace
