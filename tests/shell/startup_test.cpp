// Start-up: the frame's sizing rule and first placement, the placement kept in the career
// file, and the program's entry run in a scratch game folder.
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "league/log.h"
#include "league/preferences.h"
#include "league/team.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "news/fame_file.h"
#include <cstdint>
#include <vector>
#include "platform/message_codes.h"
#include "platform/settings.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "shell/status_bars.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
// Left and right drags let the width decide and derive the height from it; top, bottom and corner
// drags let the height decide. The side opposite the drag stays fixed while the limit is applied:
// a left drag that leaves the frame 50 too narrow keeps right at 100 + W - 50 and puts left back
// at 50. In the bottom right case the height 2 * H is kept and the width becomes 2 * H * ratio,
// whatever width was dragged.
TEST(WindowSizing, EveryEdgeKeepsTheMinimumAndTheProportion) {
    // Expected rectangles are built from the same limits and ratio that the program reports, and
    // cut to whole pixels by the same cast, so the table holds if those limits change.
    const int W = Get_Min_Frame_Width(), H = Get_Min_Frame_Height();
    const float ratio = Get_Frame_Ratio();
    struct Case {
        int edge;
        RECT dragged;
        RECT expected;
    };
    // A frame dragged smaller than the minimum by each edge; the edge not dragged moves.
    const Case cases[] = {
        {WMSZ_LEFT, {100, 100, 100 + W - 50, 100 + H}, {100 + W - 50 - W, 100, 100 + W - 50, 100 + (int)(W / ratio)}},
        {WMSZ_RIGHT, {100, 100, 100 + W - 50, 100 + H}, {100, 100, 100 + W, 100 + (int)(W / ratio)}},
        {WMSZ_TOP, {100, 100, 100 + W, 100 + H - 40}, {100, 100 + H - 40 - H, 100 + (int)(H * ratio), 100 + H - 40}},
        {WMSZ_BOTTOM, {100, 100, 100 + W, 100 + H - 40}, {100, 100, 100 + (int)(H * ratio), 100 + H}},
        {WMSZ_TOPLEFT, {100, 100, 100 + W - 5, 100 + H - 5},
         {100 + W - 5 - (int)(H * ratio), 100 + H - 5 - H, 100 + W - 5, 100 + H - 5}},
        {WMSZ_TOPRIGHT, {100, 100, 100 + W - 5, 100 + H - 5},
         {100, 100 + H - 5 - H, 100 + (int)(H * ratio), 100 + H - 5}},
        {WMSZ_BOTTOMLEFT, {100, 100, 100 + W - 5, 100 + H - 5},
         {100 + W - 5 - (int)(H * ratio), 100, 100 + W - 5, 100 + H}},
        {WMSZ_BOTTOMRIGHT, {100, 100, 100 + 2 * W, 100 + 2 * H},
         {100, 100, 100 + (int)(2 * H * ratio), 100 + 2 * H}},
    };
    for (const Case& c : cases) {
        RECT r = c.dragged;
        Limit_Window_Sizing(&r, c.edge);
        EXPECT_EQ(r.left, c.expected.left) << c.edge;
        EXPECT_EQ(r.top, c.expected.top) << c.edge;
        EXPECT_EQ(r.right, c.expected.right) << c.edge;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.edge;
        // These also demand that the derived side reaches its minimum, not just the side that
        // decides.
        EXPECT_GE(r.right - r.left, W) << c.edge;
        EXPECT_GE(r.bottom - r.top, H) << c.edge;
    }
    // A left drag of a frame already at the minimum keeps its width.
    RECT at_minimum{200, 100, 200 + W + 10, 100 + H};
    // The frame starts 10 wider than the minimum; pulling the left edge in by 30 would leave W -
    // 20, so the width comes back as W.
    at_minimum.left += 30;
    Limit_Window_Sizing(&at_minimum, WMSZ_LEFT);
    EXPECT_EQ(at_minimum.right - at_minimum.left, W + 10 - 30 < W ? W : W + 10 - 30);
}

// The result tells whether the rectangle was changed: 1 for the 400 x 300 frame that had to grow,
// 0 for one that already fits.
TEST(WindowSizing, FirstPlacementGrowsKeepingTheTopLeftCorner) {
    RECT small{50, 60, 450, 360};
    EXPECT_EQ(Fit_Created_Window_Rect(&small), 1);
    EXPECT_EQ(small.left, 50);
    EXPECT_EQ(small.top, 60);
    EXPECT_EQ(small.bottom - small.top, Get_Min_Frame_Height());
    EXPECT_EQ(small.right - small.left, Get_Min_Frame_Width());
    RECT fitting{0, 0, 0, 2 * Get_Min_Frame_Height()};
    // Uses the same truncation as the sizing rule; a width one pixel off could count as a wrong
    // proportion and turn the result into 1.
    fitting.right = (int)(2 * Get_Min_Frame_Height() * Get_Frame_Ratio());
    EXPECT_EQ(Fit_Created_Window_Rect(&fitting), 0);
}

// ---- Placement kept in the career file ------------------------------------------------------
class Placement : public Window_Test {
protected:
    // The window class has to be registered before any test calls Create_Main_Window. Only the
    // frame is created here, without the rest of the program's start.
    void SetUp() override {
        Window_Test::SetUp();
        ASSERT_EQ(Register_Main_Window_Class(), 1);
    }
    void TearDown() override {
        if (WINDOW_HANDLE w = Get_Main_Window())
            Destroy_Window(w);
        Set_Main_Window(nullptr);
        Window_Test::TearDown();
    }
    // Writes a whole career file that is zero apart from the rectangle, in the order left, top,
    // right, bottom. It returns void because ASSERT needs that, and a failure leaves only this
    // helper, not the calling test.
    static void Store_Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
        FAME_FILE fame;
        std::memset(&fame, 0, sizeof fame);
        fame.window_rect[0] = left;
        fame.window_rect[1] = top;
        fame.window_rect[2] = right;
        fame.window_rect[3] = bottom;
        ASSERT_EQ(Write_Fame_File(&fame), 1);
    }
    static std::vector<int32_t> Stored() {
        FAME_FILE fame;
        Read_Fame_File(&fame);
        return {fame.window_rect[0], fame.window_rect[1], fame.window_rect[2], fame.window_rect[3]};
    }
    Scoped_Work_Dir dir_;
};

// Four zeros stand for a maximised start, not for an empty rectangle. The stored 400 x 300 frame
// keeps its corner at 30, 40 and grows to the minimum size.
TEST_F(Placement, StoredZerosStartMaximisedASmallRectangleGrows) {
    Store_Rect(0, 0, 0, 0);
    ASSERT_EQ(Create_Main_Window(), 1);
    EXPECT_TRUE(Is_Zoomed(Get_Main_Window()));
    Destroy_Window(Get_Main_Window());

    Store_Rect(30, 40, 430, 340);
    ASSERT_EQ(Create_Main_Window(), 1);
    RECT r;
    Get_Window_Rect(Get_Main_Window(), &r);
    EXPECT_FALSE(Is_Zoomed(Get_Main_Window()));
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.bottom - r.top, Get_Min_Frame_Height());
    EXPECT_EQ(r.right - r.left, Get_Min_Frame_Width());
}

// Covers what is written for each window state: the frame's rectangle when normal, four zeros when
// maximised, nothing when minimised.
TEST_F(Placement, SavedAsShownMinimisedKeepsTheOldOne) {
    Store_Rect(30, 40, 1100, 800);
    ASSERT_EQ(Create_Main_Window(), 1);
    WINDOW_HANDLE w = Get_Main_Window();
    RECT r;
    // The stored rectangle may have been fitted to the proportion on creation, so the saved values
    // are compared with the real frame and not with 30, 40, 1100, 800.
    Get_Window_Rect(w, &r);
    Save_Window_Placement(w);
    EXPECT_EQ(Stored(), (std::vector<int32_t>{r.left, r.top, r.right, r.bottom}));
    Show_Window(w, SW_SHOWMAXIMIZED);
    Process_Pending_Messages();
    Save_Window_Placement(w);
    EXPECT_EQ(Stored(), (std::vector<int32_t>{0, 0, 0, 0}));
    // Marker values, so that a save of any kind while minimised would show.
    Store_Rect(1, 2, 3, 4);
    Show_Window(w, SW_SHOWMINIMIZED);
    Process_Pending_Messages();
    // Not every desktop really minimises the window on request; the check applies only where it
    // did.
    if (Is_Iconic(w)) {
        Save_Window_Placement(w);
        EXPECT_EQ(Stored(), (std::vector<int32_t>{1, 2, 3, 4}));
    }
    // A career file that cannot be read is not written back empty.
    std::filesystem::remove("BrxFame.dat");
    // Back to normal first, because a minimised window would not be saved anyway and the missing
    // file would then prove nothing.
    Show_Window(w, SW_SHOWNORMAL);
    Save_Window_Placement(w);
    EXPECT_FALSE(std::filesystem::exists("BrxFame.dat"));
}

// Each start reads what the one before it saved. A fitting rule that added even one pixel per
// start would make the frame creep, and the second and third entries would differ from the first.
TEST_F(Placement, AStoredFrameComesBackAsTheSameFrameAtEveryStart) {
    Store_Rect(100, 100, 1300, 920);
    std::vector<std::vector<int32_t>> starts;
    for (int start = 0; start < 3; ++start) {
        ASSERT_EQ(Create_Main_Window(), 1);
        WINDOW_HANDLE w = Get_Main_Window();
        Process_Pending_Messages();
        RECT frame, client;
        Get_Window_Rect(w, &frame);
        Get_Client_Rect(w, &client);
        EXPECT_GE(client.right, 1024);
        EXPECT_GE(client.bottom, 676);
        Save_Window_Placement(w);
        starts.push_back(Stored());
        // The handle is cleared as well as the window destroyed, so the next pass creates its
        // frame from the file as a new start would.
        Destroy_Window(w);
        Set_Main_Window(nullptr);
    }
    // The first start may fit the frame to the proportion; later starts keep it.
    EXPECT_EQ(starts[1], starts[0]);
    EXPECT_EQ(starts[2], starts[0]);
    EXPECT_EQ(starts[0][0], 100);
    EXPECT_EQ(starts[0][1], 100);
}

// Drives real resizes through the window's message handling, where the WindowSizing tests call the
// rule directly. The frame stays above the minimum in the table's cases, so the dragged edge can
// keep its place and another edge gives way to hold the proportion.
TEST_F(Placement, ADraggedEdgeStaysWhereItWasDraggedTheMinimumClientIsKept) {
    Store_Rect(100, 100, 1300, 920);
    ASSERT_EQ(Create_Main_Window(), 1);
    WINDOW_HANDLE w = Get_Main_Window();
    Process_Pending_Messages();
    RECT start;
    Get_Window_Rect(w, &start);
    const float ratio = Get_Frame_Ratio();
    struct Case {
        const char* edge;
        int dl, dt, dr, db;
    };
    // Each drag starts from the same frame; the edge dragged stays put, the proportion holds.
    const Case cases[] = {
        {"left", -100, 0, 0, 0}, {"right", 0, 0, 100, 0}, {"top", 0, -60, 0, 0}, {"bottom", 0, 0, 0, 60},
        {"right, narrower", 0, 0, -60, 0},
    };
    for (const Case& c : cases) {
        // Puts the frame back, since the previous case has already changed its size and perhaps
        // its corner.
        Move_Window(w, start.left, start.top, start.right - start.left, start.bottom - start.top, true);
        Process_Pending_Messages();
        RECT dragged{start.left + c.dl, start.top + c.dt, start.right + c.dr, start.bottom + c.db};
        Resize_As_User(w, dragged);
        Process_Pending_Messages();
        RECT r;
        Get_Window_Rect(w, &r);
        // A non-zero offset marks the dragged edge; the other edges may move and are not checked
        // here.
        if (c.dl)
            EXPECT_EQ(r.left, dragged.left) << c.edge;
        if (c.dr)
            EXPECT_EQ(r.right, dragged.right) << c.edge;
        if (c.dt)
            EXPECT_EQ(r.top, dragged.top) << c.edge;
        if (c.db)
            EXPECT_EQ(r.bottom, dragged.bottom) << c.edge;
        // The dragged direction decides. For the first case the width grows by 100 and the height
        // is that new width divided by the ratio, cut to whole pixels; for a top or bottom drag
        // the width follows from the height.
        if (c.dl || c.dr)
            EXPECT_EQ(r.bottom - r.top, (int)((float)(r.right - r.left) / ratio)) << c.edge;
        else
            EXPECT_EQ(r.right - r.left, (int)((float)(r.bottom - r.top) * ratio)) << c.edge;
    }
    // Dragged far below the minimum, the client area keeps the pages' smallest size.
    Resize_As_User(w, 300, 200);
    Process_Pending_Messages();
    RECT client;
    Get_Client_Rect(w, &client);
    EXPECT_EQ(client.right, 1024);
    EXPECT_EQ(client.bottom, 676);
}

// ---- The program's entry in a scratch game folder -------------------------------------------
class Program_Start : public Window_Test {
protected:
    // Lays out all that Game_Main reads from the working folder, with the settings pointed at a
    // scratch file too, so a run neither depends on nor changes the user's own settings. The tests
    // below remove or add single files to steer the start.
    void SetUp() override {
        Window_Test::SetUp();
        Set_Settings_File_Path(dir_.File("settings.ini").c_str());
        std::filesystem::create_directories(dir_.Path() / "Databases");
        std::filesystem::create_directories(dir_.Path() / "Help");
        Write_Whole_File(dir_.File("Help/news.htm"), "<p>news</p>");
        // The season's set-up reads the name lists and draft files of the game folder. The league
        // has its rosters and draft pool, so a load does not set up a draft of its own.
        for (const char* folder : {"names", "Input"})
            std::filesystem::copy(std::filesystem::path(REVIZ_SOURCE_DIR) / "data" / "game" / folder,
                                  dir_.Path() / folder, std::filesystem::copy_options::recursive);
        Fixture_Options options;
        ASSERT_EQ(Write_Fixture_League(options, "Databases/Universe-2019.dat"), 1);
        // New Game opens on the 2020 season.
        ASSERT_EQ(Write_Fixture_League(options, "Databases/Universe-2020.dat"), 1);
        // A saved game keeps the welcome dialog from opening the help page.
        ASSERT_EQ(Write_Fixture_League(options, "Old game.brx"), 1);
    }
    // Game_Main leaves its window open when it returns, and the settings path and the switch flags
    // are globals. All are put back so the next test starts clear of them.
    void TearDown() override {
        if (WINDOW_HANDLE w = Get_Main_Window())
            Destroy_Window(w);
        Set_Main_Window(nullptr);
        Set_Settings_File_Path("");
        COMMAND_LINE_FLAGS = 0;
        Window_Test::TearDown();
    }
    std::string Log() { return Read_Whole_File("debug.txt"); }
    Scoped_Work_Dir dir_;
};

// The trace is compared as a whole list, so a missing, extra or swapped step fails. Even a
// cancelled welcome passes through the message loop and shutdown.
TEST_F(Program_Start, CancellingTheWelcomeEndsWithZeroAfterTheStepsInOrder) {
    // The script stands in for the user when dialog 110 opens; without it the run would wait for
    // input. Ending with 2, the value of IDCANCEL, cancels it.
    Script_Dialog(110, [](WINDOW_HANDLE d) { End_Dialog(d, 2); });
    EXPECT_EQ(Game_Main(""), 0);
    const std::vector<std::string> expected = {
        "crash handler", "switches",    "debug log", "random",   "window class", "cursors and images",
        "career file",   "install record", "main window", "accelerators and brushes", "built-in league",
        "start page",    "reminder",    "welcome",   "message loop", "shutdown"};
    EXPECT_EQ(Get_Startup_Trace(), expected);
    std::string log = Log();
    EXPECT_NE(log.find(" Entering: Do_Splash_Screen()\n"), std::string::npos);
    EXPECT_NE(log.find(" Exited: Do_Splash_Screen()\n"), std::string::npos);
    // No switches were given, so the log must not carry the line that lists them.
    EXPECT_EQ(log.find("Command Line Flags"), std::string::npos);
    // The window was not destroyed on the way out.
    EXPECT_TRUE(Get_Main_Window());
    // The career file was made with its built-in careers and the install record written.
    FAME_FILE fame;
    // SetUp writes no career file, so a readable one here was made by the start itself.
    ASSERT_EQ(Read_Fame_File(&fame), 1);
    EXPECT_STREQ(fame.owner_name, "My Name");
    // Each table is filled from the same built-in list, and the entry at index 9 is compared in
    // every one.
    for (int t = 0; t < FAME_TABLES; ++t)
        EXPECT_STREQ(fame.tables[t][9].manager_name, FAME_BUILT_IN_CAREERS[9].manager_name);
    EXPECT_NE(log.find("Rebuilding permanent file."), std::string::npos);
    SETTINGS_KEY key = Open_Settings_Key(INSTALL_RECORD_KEY, nullptr);
    // Starts at 0 so that a value that was not read cannot pass for the expected one.
    uint32_t version = 0;
    EXPECT_TRUE(Get_Settings_Number(key, "InitVer", &version));
    EXPECT_EQ(version, 1804u);
    Close_Settings_Key(key);
}

// The welcome answers 1031 for a new game, which opens dialog 105, and 1034 for resuming, which
// opens dialog 118. Both are cancelled, and each time the welcome must open again, which makes
// three openings with the last one ending the run.
TEST_F(Program_Start, CancelledNewGameOrResumeBringsTheWelcomeBack) {
    Script_Dialog(110, [](WINDOW_HANDLE d) { End_Dialog(d, 1031); });
    // Clicks the Cancel button instead of calling End_Dialog, so the dialog's own handling of a
    // cancel is exercised.
    Script_Dialog(105, [](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0); });
    Script_Dialog(110, [](WINDOW_HANDLE d) { End_Dialog(d, 1034); });
    Script_Dialog(118, [](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0); });
    Script_Dialog(110, [](WINDOW_HANDLE d) { End_Dialog(d, 2); });
    EXPECT_EQ(Game_Main(""), 0);
    const auto& opened = Get_Opened_Dialogs();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), 110), 3);
    std::string log = Log();
    EXPECT_NE(log.find("ID_NEWGAME Menu Launched"), std::string::npos);
    EXPECT_NE(log.find("ID_NEWGAME Menu Returned"), std::string::npos);
    // Only an accepted choice makes the welcome return TRUE; none was made here.
    EXPECT_EQ(log.find("Do_Splash_Screen() return TRUE"), std::string::npos);
}

// Follows one choice from the dialog into the league: entry 3 of the club list becomes team 3
// under human control, and the typed name becomes its manager. The log and the status bar then
// show that the game was really started.
TEST_F(Program_Start, NewGameWithAChosenClubStartsTheSeasonOnTheStandings) {
    Script_Dialog(110, [](WINDOW_HANDLE d) { End_Dialog(d, 1031); });
    Script_Dialog(105, [](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, 1010, CB_SETCURSEL, 3, 0);
        Set_Dlg_Item_Text(d, 1013, "Pat Owner");
        // The dialog opened on the 2020 season, whose set-up reads no draft class file.
        Send_Dlg_Item_Message(d, 1391, BM_CLICK, 0, 0);
        // Play ends the welcome loop; the message loop then ends at once.
        Post_Quit_Message(0);
    });
    EXPECT_EQ(Game_Main(""), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), 40030);
    EXPECT_EQ(Get_Team_Stat(3, TEAM_CONTROL), CONTROL_HUMAN);
    char manager[TEAM_STRING_SIZE];
    Get_Team_String(manager, 3, TEAM_MANAGER_NAME);
    EXPECT_STREQ(manager, "Pat Owner");
    EXPECT_NE(Log().find("Start_Game(TRUE)"), std::string::npos);
    EXPECT_NE(Log().find("Do_Splash_Screen() return TRUE"), std::string::npos);
    EXPECT_TRUE(Get_Status_Bar_Window());
}

// The same switch comes from the file and from the command line, yet the logged line must name it
// once. Its effect is checked by running the program twice and comparing the next three random
// numbers, which must be equal.
TEST_F(Program_Start, SwitchInCommandLineFileActsAndIsListedOnce) {
    Write_Whole_File("CommandLine.txt", "IS_NOT_RANDOM\n");
    uint32_t first[3], second[3];
    // The pointers lead to the two arrays, so each pass fills its own set of draws.
    for (uint32_t* draws : {first, second}) {
        Script_Dialog(110, [](WINDOW_HANDLE d) { End_Dialog(d, 2); });
        EXPECT_EQ(Game_Main("IS_NOT_RANDOM"), 0);
        for (int i = 0; i < 3; ++i)
            draws[i] = Get_Random_Number();
        if (WINDOW_HANDLE w = Get_Main_Window())
            Destroy_Window(w);
        // A quit request left from the first run would end the second run's message loop early.
        // The window and the flags are cleared for the same reason: the second run has to create
        // its own window and read the switch again.
        Clear_Quit_Request();
        COMMAND_LINE_FLAGS = 0;
    }
    EXPECT_EQ(std::memcmp(first, second, sizeof first), 0);
    std::string log = Log();
    EXPECT_NE(log.find(" Command Line Flags: IS_NOT_RANDOM \n"), std::string::npos);
}

// A missing built-in league ends the run with a message and a result of 0, and the trace must
// still finish with the shutdown step.
TEST_F(Program_Start, MissingBuiltInLeagueSaysSoAndEndsWithZero) {
    std::filesystem::remove(dir_.Path() / "Databases" / "Universe-2019.dat");
    std::vector<std::string> texts;
    for (int i = 0; i < 2; ++i)
        Script_Message_Box([&texts](const char* text, const char* caption, unsigned) {
            texts.push_back(std::string(caption) + ": " + text);
            return 1;
        });
    EXPECT_EQ(Game_Main(""), 0);
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Read Error: Couldn't load game data. Please re-install Ruzoveri Reviz."),
              texts.end());
    EXPECT_EQ(Get_Startup_Trace().back(), "shutdown");
}
}  // namespace
