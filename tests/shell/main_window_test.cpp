// The main window's commands on a real (offscreen) window: every command reaches its
// handler, the guards' exact texts, the page commands and the tab strip, the mouse in
// page space, the owner-mode prompt, the timeout messages, the running-game edit keys,
// leaving the page during a watched game (grey menus while its plays are revealed) and
// exit during the user's own watched game. Message boxes answer headless, so their texts
// can be read back.
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/league_editor.h"
#include "dialogs/message_dialog.h"
#include "draw/back_buffer.h"
#include "engine/defensive_play_calling.h"
#include "engine/game_driver.h"
#include "engine/offensive_play_calling.h"
#include "engine/playbooks.h"
#include "engine/watched_game.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "news/scoreboard_panel.h"
#include "players/fantasy_draft.h"
#include "platform/message_codes.h"
#include "platform/settings.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/menu.h"
#include "platform/window/timer.h"
#include "season/season_driver.h"
#include "setup/game_matchup.h"
#include "shell/captions.h"
#include "shell/debug_log.h"
#include "shell/dialog_look.h"
#include "shell/menus.h"
#include "shell/news_page.h"
#include "shell/startup.h"
#include "shell/status_bars.h"
#include "shell/window_services.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/game_league.h"
#include "tests/support/log_lines.h"
#include "tools/fixture_league.h"

namespace {
class Main_Window : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Set_Settings_File_Path("settings.ini");
        Fixture_Options options;
        options.rosters = false;
        Build_Fixture_League(options);
        Set_Game_Loaded(1);
        ASSERT_EQ(Start_Window_Session(), 1);
        // Boxes answer headless (their texts are kept); pages still go to the window.
        Shell_Services services;
        services.show_news_page = Display_News_Page;
        Install_Shell_Services(services);
        window_ = Get_Main_Window();
        for (int p : {PREFERENCE_SPAN_RUNNING, PREFERENCE_SIMULATE_TO_PERIOD, PREFERENCE_OWNER_MODE})
            Set_User_Preference(p, 0);
        Set_User_Preference(PREFERENCE_NEWS_PAGE, NEWS_PAGE_STANDINGS);
        Set_User_Preference(PREFERENCE_TEAMS_CHECKSUM, Get_Universe_Checksum());
        Set_Current_Game(nullptr);
        Clear_Headless_Messages();
        log_.Clear();
    }
    void TearDown() override {
        Set_Current_Game(nullptr);
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
        if (Is_Window(window_))
            Destroy_Window(window_);
        Shutdown_Application();
        Set_Main_Window(nullptr);
        Set_Settings_File_Path("");
        Window_Test::TearDown();
    }
    void Command(int id) { Send_Message(window_, WM_COMMAND, Make_WParam((unsigned)id, 0), 0); }
    bool Logged(const std::string& line) {
        auto lines = log_.Messages();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::string Last_Box() {
        const auto& shown = Get_Headless_Messages();
        return shown.empty() ? "" : shown.back().caption + ": " + shown.back().text;
    }
    // A game of the current week that the user watches: its home club is his.
    GAME_STRUCTURE* Watch_A_Game() {
        GAME_STRUCTURE* game = Get_Game_Record(0);
        game->visitor = 1;
        game->home = 2;
        Set_Team_Stat(game->visitor, TEAM_CONTROL, 0);
        Set_Team_Stat(game->home, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
        Set_Calendar_PBP_Flag(game->home, Get_User_Preference(PREFERENCE_WEEK_INDEX), 1);
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
        Set_Current_Game(game);
        return game;
    }
    Logged_Lines log_;
    WINDOW_HANDLE window_ = nullptr;
};

TEST_F(Main_Window, EveryCommandReachesItsHandler) {
    // The statistics download runs, and refuses this league of 2019.
    Clear_Headless_Messages();
    Command(40075);
    ASSERT_FALSE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Headless_Messages().back().caption, "Invalid UNIVERSE");
    // The season simulator's dialog opens.
    Script_Dialog(104, [](WINDOW_HANDLE d) { End_Dialog(d, -1); });
    log_.Clear();
    Command(40135);
    ASSERT_FALSE(Get_Opened_Dialogs().empty());
    EXPECT_EQ(Get_Opened_Dialogs().back(), 104);
    // Other Team and the retirement question answer for themselves.
    Script_Dialog(131, [](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0); });
    Command(40040);
    Queue_Message_Box_Answer(IDNO);
    Command(40043);
    EXPECT_NE(window_, nullptr);
    // Find Players, Trades, the Trading Block, the hall of fame, the money dialogs, Options, the
    // encyclopedia, the player lists, the depth charts, the playbook editor, the fantasy draft's
    // start, the stadium, city and league editors, Advanced Tools and the Print dialog open. The free
    // agents (130) and Sortable Stats (114) run on template 114.
    const int opened[][2] = {{40056, 140}, {40008, 111}, {40089, 173}, {40042, 139}, {40091, 174},
                             {40061, 147}, {40112, 182}, {40038, 114}, {40096, 114}, {40083, 119},
                             {40020, 128}, {40084, 162}, {40115, 185}, {40088, 165}, {40087, 164},
                             {40077, 158}, {40055, 146}, {40078, 160}, {40094, 175}, {40079, 159},
                             {40065, 155}};
    for (const auto& o : opened) {
        Script_Dialog(o[1], [](WINDOW_HANDLE d) { End_Dialog(d, 1); });
        Command(o[0]);
        ASSERT_FALSE(Get_Opened_Dialogs().empty()) << o[0];
        EXPECT_EQ(Get_Opened_Dialogs().back(), o[1]) << o[0];
    }
    // Play Multiple Seasons cancelled plays nothing; its count goes on to the season player
    // (held by a running span's guard here, so nothing is played).
    log_.Clear();
    Script_Dialog(179, [](WINDOW_HANDLE d) { End_Dialog(d, -1); });
    Command(40099);
    EXPECT_EQ(Get_Opened_Dialogs().back(), 179);
    Set_Universe_Short(SHORT_SPAN_GUARD, 1);
    int season = Get_Season_Number();
    Script_Dialog(179, [](WINDOW_HANDLE d) { End_Dialog(d, 7); });
    Command(40099);
    Set_Universe_Short(SHORT_SPAN_GUARD, 0);
    EXPECT_EQ(Get_Season_Number(), season);
    auto played = log_.Messages();
    EXPECT_EQ(std::count(played.begin(), played.end(), "Play Multiple Seasons: 7"), 1) << "one count passed on";
    EXPECT_EQ(std::count_if(played.begin(), played.end(),
                            [](const std::string& l) { return l.rfind("Play Multiple Seasons:", 0) == 0; }),
              1)
        << "none for the cancelled one";
    // The fantasy draft's own commands: a WM_USER with no draft running picks nothing; the
    // menu command while one runs asks how to end it (No: back to the draft).
    log_.Clear();
    Send_Message(window_, WM_USER, 0, 0);
    EXPECT_EQ(Last_Box().rfind("Round 1 / Pick 1", 0), std::string::npos);
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);
    Queue_Message_Box_Answer(IDNO);
    Command(40088);
    EXPECT_EQ(Last_Box().rfind("End Fantasy Draft: ", 0), 0u) << Last_Box();
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT), 1);
    // While it runs, the draft command opens its board.
    Script_Dialog(169, [](WINDOW_HANDLE d) { End_Dialog(d, 1); });
    Command(40085);
    EXPECT_EQ(Get_Opened_Dialogs().back(), 169);
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
    // Page commands change the page.
    Command(NEWS_PAGE_LEADERS);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), NEWS_PAGE_LEADERS);
    // Play commands reach the season driver: a running span's guard keeps it from playing.
    Set_Universe_Short(SHORT_SPAN_GUARD, 1);
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    Command(40045);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), week);
    Set_Universe_Short(SHORT_SPAN_GUARD, 0);
}

TEST_F(Main_Window, GuardsSayWhyInTheirOwnWords) {
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    const std::pair<int, std::string> refusals[] = {
        {40004, "Resume Game: Can't load a file while simulating games.\n\nPlease try again once this day is completed."},
        {40018, "New Game: Can't start a new game while simulating games.\n\nPlease try again once this day is "
                "completed."},
        {40007, "Exit Game: Can't exit while simulations are in progress.\n\nPlease try again once this week's games "
                "are completed."},
        {40043, "Retiring: Can't retire while simulations are in progress.\n\nPlease try again once this week's games "
                "are completed."},
        {40003, "Save Game: Can't save game data while playing games.\n\nPlease try again once this day is completed."},
    };
    for (const auto& r : refusals) {
        Set_Universe_Short(SHORT_TARGET_WEEK, 10);
        Command(r.first);
        EXPECT_EQ(Last_Box(), r.second) << r.first;
        // The span ends after this week.
        EXPECT_EQ(Get_Universe_Short(SHORT_TARGET_WEEK), Get_User_Preference(PREFERENCE_WEEK_INDEX) + 1);
    }
    EXPECT_TRUE(Is_Window(window_));
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    Set_Universe_Short(SHORT_TARGET_WEEK, 3);
    Command(40008);
    EXPECT_EQ(Last_Box(), "Game In Progress: No trades are allowed during game simulation.");
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
    // Past the trading deadline the trading rules refuse the dialog.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 14);
    Command(40008);
    EXPECT_EQ(Last_Box(), "Trading Deadline: No trades are allowed after week 12 of the season.");
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    Command(40085);
    EXPECT_EQ(Last_Box(),
              "College Draft: College players are not available to be viewed until after the end of the regular "
              "season.");
}

TEST_F(Main_Window, StopwatchCommandShowsTheLastLap) {
    Reset_Stopwatch(12034);
    Command(40105);
    EXPECT_EQ(Last_Box(), "Nothing: 12.34");
    Reset_Stopwatch();
}

TEST_F(Main_Window, ThePageAlreadyShownIsNotEvenRepainted) {
    Set_Last_Drawn_Page(NEWS_PAGE_STANDINGS);
    Command(NEWS_PAGE_STANDINGS);
    EXPECT_EQ(Get_Last_Drawn_Page(), NEWS_PAGE_STANDINGS);
    Command(NEWS_PAGE_FINANCES);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), NEWS_PAGE_FINANCES);
}

TEST_F(Main_Window, TabStripAndPageSpace) {
    struct Case {
        int x, y, page;
    };
    for (Case c : {Case{30, 480, NEWS_PAGE_CALENDAR}, Case{450, 480, NEWS_PAGE_PLAYOFFS},
                   Case{500, 480, NEWS_PAGE_DRAFT}, Case{552, 492, NEWS_PAGE_DRAFT}}) {
        Set_User_Preference(PREFERENCE_NEWS_PAGE, NEWS_PAGE_STANDINGS);
        EXPECT_EQ(Hit_Page_Tab(c.x, c.y), 1) << c.x;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), c.page) << c.x;
    }
    EXPECT_EQ(Hit_Page_Tab(600, 480), 0);
    EXPECT_EQ(Hit_Page_Tab(100, 460), 0);
    // During the user's watched game the strip does not react.
    Watch_A_Game();
    EXPECT_EQ(Hit_Page_Tab(450, 480), 0);
    EXPECT_EQ(Hit_Page_Tab_Strip(450, 480), 0);

    // Page space: scaled above 768 x 507 (the bars' 60 pixels off a news page), else not.
    Show_Window(window_, SW_SHOWNORMAL);
    Process_Pending_Messages();
    RECT frame, client;
    Get_Window_Rect(window_, &frame);
    Get_Client_Rect(window_, &client);
    int extra_w = (frame.right - frame.left) - client.right, extra_h = (frame.bottom - frame.top) - client.bottom;
    Move_Window(window_, 0, 0, 1536 + extra_w, 1014 + 60 + extra_h, true);
    Process_Pending_Messages();
    POINT p = Client_To_Page_Point(301, 1001);
    EXPECT_EQ(p.x, 151);  // 301 x 768 / 1536 = 150.5, halves away from zero
    EXPECT_EQ(p.y, 501);  // 1001 x 507 / 1014 = 500.5
    Move_Window(window_, 0, 0, 700 + extra_w, 450 + extra_h, true);
    Process_Pending_Messages();
    Get_Client_Rect(window_, &client);
    if (client.right <= 768 && client.bottom - 60 <= 507) {
        p = Client_To_Page_Point(301, 201);
        EXPECT_EQ(p.x, 301);
        EXPECT_EQ(p.y, 201);
    }
}

TEST_F(Main_Window, AUserResizeEndsAtTheProportionNeverBelowTheMinimum) {
    Show_Window(window_, SW_SHOWNORMAL);
    Process_Pending_Messages();
    for (SIZE dragged : {SIZE{900, 500}, SIZE{1400, 1200}, SIZE{1800, 700}}) {
        Resize_As_User(window_, dragged.cx, dragged.cy);
        Process_Pending_Messages();
        EXPECT_FALSE(Is_In_Sizing());
        RECT frame;
        Get_Window_Rect(window_, &frame);
        int width = frame.right - frame.left, height = frame.bottom - frame.top;
        EXPECT_GE(width, Get_Min_Frame_Width()) << dragged.cx;
        EXPECT_GE(height, Get_Min_Frame_Height()) << dragged.cx;
        EXPECT_EQ(width, (int)(height * Get_Frame_Ratio())) << dragged.cx;
    }
    RECT client;
    Get_Client_Rect(window_, &client);
    EXPECT_NEAR((double)client.right / client.bottom, 1024.0 / 676.0, 0.01);
}

// A date chosen in the League Editor shows in the main window's title at once, not only
// after the next week is played.
TEST_F(Main_Window, TheTitleFollowsTheDateTheLeagueEditorSets) {
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    Set_Main_Window_Title();
    char before[CAPTION_SIZE];
    Format_Main_Window_Title(before);
    Script_Dialog(LEAGUE_EDITOR_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, LEAGUE_CURRENT_DATE, CB_SETCURSEL, 5, 0);
        Send_Message(d, WM_COMMAND, Make_WParam(LEAGUE_CURRENT_DATE, CBN_SELCHANGE),
                     (LPARAM)Get_Dlg_Item(d, LEAGUE_CURRENT_DATE));
        ASSERT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 5);
        char expected[CAPTION_SIZE], title[CAPTION_SIZE] = "";
        Format_Main_Window_Title(expected);
        EXPECT_STRNE(expected, before);
        Get_Window_Text(window_, title, (int)sizeof title);
        EXPECT_STREQ(title, expected) << "while the editor is still open";
        Send_Dlg_Item_Message(d, LEAGUE_DONE, BM_CLICK, 0, 0);
    });
    Command(40079);
    char title[CAPTION_SIZE] = "";
    Get_Window_Text(window_, title, (int)sizeof title);
    EXPECT_NE(std::string(title).find("Week 6"), std::string::npos) << title;
}

TEST_F(Main_Window, FinancesColumnChoiceCancelledKeepsTheOldColumn) {
    Command(NEWS_PAGE_FINANCES);
    Set_User_Preference(105, 7);
    RECT client;
    Get_Client_Rect(window_, &client);
    int page_height = client.bottom - 60;
    // The middle of column button 0, (160, 74)-(230, 93) in page space.
    int x = client.right > 768 ? 195 * client.right / 768 : 195;
    int y = page_height > 507 ? 83 * page_height / 507 : 83;
    POINT p = Client_To_Page_Point(x, y);
    ASSERT_TRUE(p.x > 160 && p.x < 230 && p.y > 74 && p.y < 93);
    Script_Dialog(145, [](WINDOW_HANDLE d) {
        EXPECT_EQ(Get_User_Preference(105), 50) << "the column is empty while the dialog is open";
        Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0);
    });
    Main_Window_Mouse(window_, WM_LBUTTONDOWN, x, y);
    EXPECT_EQ(Get_User_Preference(44), 105);
    EXPECT_EQ(Get_User_Preference(105), 7);
}

// The finances title switches the conference shown in a league of two conferences; one of
// a single conference (the 1950s') has nothing to switch to, and the click would leave the
// finances and standings pages empty.
TEST_F(Main_Window, FinancesTitleSwitchesOnlyBetweenTwoConferences) {
    Command(NEWS_PAGE_FINANCES);
    RECT client;
    Get_Client_Rect(window_, &client);
    int page_height = client.bottom - 60;
    // (300, 40) in page space, inside the title band (0, 13)-(596, 65).
    int x = client.right > 768 ? 300 * client.right / 768 : 300;
    int y = page_height > 507 ? 40 * page_height / 507 : 40;
    for (bool one_conference : {false, true}) {
        if (one_conference) {
            for (int team = 0; team < Get_Number_Of_Teams(); ++team)
                Set_Team_Stat(team, TEAM_DIVISION, Get_Team_Stat(team, TEAM_DIVISION) % 4);
            ASSERT_EQ(Get_Number_Of_Leagues(), 1);
        }
        Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN, 0);
        Main_Window_Mouse(window_, WM_MOUSEMOVE, x, y);
        EXPECT_EQ(Get_User_Preference(95), one_conference ? 0 : 1) << one_conference;
        Main_Window_Mouse(window_, WM_LBUTTONDOWN, x, y);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN), one_conference ? 0 : 1) << one_conference;
    }
}

TEST_F(Main_Window, GeneralManagerNotesForCashMedicalAndScouting) {
    const std::pair<int, const char*> notes[] = {
        {15, "Note: Cash management is not required in 'General Manager Mode'.\n\nTo include cash and revenue "
             "management to your duties, go to the Options Dialog (on the Tools Menu) and change the Game Mode to "
             "'Owner Mode'."},
        {18, "Note: All Medical Staffs are identical in 'General Manager Mode'.\n\nTo control Medical Staff "
             "Expenditures, go to the Options Dialog on the Tools Menu and change Game Mode to 'Owner Mode'."},
        {19, "Note: All Scouting Staffs are identical in 'General Manager Mode'.\n\nTo control Scouting Staff "
             "Expenditures, go to the Options Dialog on the Tools Menu and change Game Mode to 'Owner Mode'."},
    };
    for (const auto& n : notes) {
        EXPECT_EQ(Show_General_Manager_Note(n.first), 1);
        EXPECT_EQ(Last_Box(), std::string("General Manager Mode: ") + n.second);
    }
    size_t shown = Get_Headless_Messages().size();
    EXPECT_EQ(Show_General_Manager_Note(20), 0);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    EXPECT_EQ(Show_General_Manager_Note(15), 0);
    EXPECT_EQ(Get_Headless_Messages().size(), shown);
}

TEST_F(Main_Window, HoverOverTheTabStripShowsTheHandCode) {
    RECT client;
    Get_Client_Rect(window_, &client);
    int page_height = client.bottom - 60;
    auto to_client = [&](int px, int py) {
        return POINT{client.right > 768 ? px * client.right / 768 : px, page_height > 507 ? py * page_height / 507 : py};
    };
    POINT on_strip = to_client(300, 480), off_strip = to_client(300, 300);
    Main_Window_Mouse(window_, WM_MOUSEMOVE, on_strip.x, on_strip.y);
    EXPECT_EQ(Get_User_Preference(95), 1);
    Main_Window_Mouse(window_, WM_MOUSEMOVE, off_strip.x, off_strip.y);
    EXPECT_EQ(Get_User_Preference(95), 0);
}

TEST_F(Main_Window, OwnerModePromptEscapeTurnsOwnerModeOn) {
    Queue_Message_Box_Answer(IDOK);  // the first button: nothing
    Command(40023);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_OWNER_MODE), 0);
    EXPECT_TRUE(Get_Opened_Dialogs().empty());
    Queue_Message_Box_Answer(IDCANCEL);  // closed with Escape
    Script_Dialog(133, [](WINDOW_HANDLE d) { End_Dialog(d, 1); });
    Command(40023);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_OWNER_MODE), 1);
    ASSERT_FALSE(Get_Opened_Dialogs().empty());
    EXPECT_EQ(Get_Opened_Dialogs().back(), 133);
    EXPECT_EQ(Get_Headless_Messages().front().caption, "General Manager Mode");
}

// On the window, the owner-mode prompt shows its own three buttons (not a Yes/No/Cancel
// box), and its third button's letter turns Owner Mode on and opens the budget dialog.
TEST_F(Main_Window, OwnerModePromptHasItsOwnButtons) {
    bool had_buffer = Main_Window_Back_Buffer_Exists();
    ASSERT_TRUE(had_buffer || Create_Main_Window_Back_Buffer());
    Shell_Services services;
    Add_Window_Services(&services);
    services.show_news_page = Display_News_Page;
    Install_Shell_Services(services);
    Create_Dialog_Brushes();
    std::vector<std::string> buttons;
    Script_Dialog(MESSAGE_DIALOG_ID, [&buttons](WINDOW_HANDLE d) {
        for (int id : {MESSAGE_BUTTON_1, MESSAGE_BUTTON_2, MESSAGE_BUTTON_3}) {
            char text[64] = "";
            Get_Window_Text(Get_Dlg_Item(d, id), text, sizeof text);
            buttons.push_back(text);
        }
        Press_Dialog_Key(d, 'T');
    });
    Script_Dialog(135, [](WINDOW_HANDLE d) { End_Dialog(d, 1); });
    Command(40039);
    EXPECT_EQ(buttons, (std::vector<std::string>{"&OK", "&Read About Owner Mode", "&Turn On Owner Mode"}));
    EXPECT_EQ(Get_User_Preference(PREFERENCE_OWNER_MODE), 1);
    ASSERT_FALSE(Get_Opened_Dialogs().empty());
    EXPECT_EQ(Get_Opened_Dialogs().back(), 135);
    Delete_Dialog_Brushes();
    if (!had_buffer)
        Destroy_Main_Window_Back_Buffer();
}

TEST_F(Main_Window, TimeoutMessagesAndFinishQuarter) {
    // Without a running game Finish Quarter changes nothing.
    Command(40059);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD), 0);

    GAME_STRUCTURE* game = Watch_A_Game();
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Nickname(game->home, name);
    const std::string team = name;
    struct Case {
        int timeouts;
        int32_t situation;
        std::string box;
    };
    const Case cases[] = {
        {3, SITUATION_CLOCK_STOPPED, "No Timeout Needed: The clock is already stopped."},
        {0, 0, "No Timeouts: The " + team + " do not have any more timeouts remaining in this half."},
        {3, 0, "Timeout Called: The " + team + " call timeout. They have 2 timeouts remaining."},
        {2, 0, "Timeout Called: The " + team + " call timeout. They have one timeout remaining."},
        {1, 0, "Timeout Called: The " + team + " have called their final timeout."},
    };
    for (const Case& c : cases) {
        game->timeouts[1] = c.timeouts;
        game->situation = c.situation;
        Command(40064);
        EXPECT_EQ(Last_Box(), c.box);
    }
    EXPECT_TRUE(game->situation & SITUATION_CLOCK_STOPPED);
    Command(40059);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD), Get_Game_Period(game) + 1);
}

TEST_F(Main_Window, RunningGameEditKeys) {
    GAME_STRUCTURE* game = Watch_A_Game();
    game->offense = game->home;
    game->score[0] = game->score[1] = 7;
    game->to_goal = 50;
    game->elapsed = 100;
    game->to_go = 10;
    game->situation = 2;  // third down
    struct Case {
        int command;
        int GAME_STRUCTURE::*field;
        int expected;
    };
    auto value = [&](int id) -> int {
        switch (id) {
        case 40140: case 40141: return game->score[0];
        case 40142: case 40143: return game->score[1];
        case 40144: case 40145: return game->to_goal;
        case 40146: case 40147: return game->elapsed;
        case 40148: case 40149: return game->to_go;
        }
        return Get_Game_Down_Byte(game);
    };
    const std::pair<int, int> steps[] = {
        {40140, 6}, {40141, 7}, {40142, 6}, {40143, 7}, {40144, 40}, {40145, 50}, {40146, 110},
        {40147, 100}, {40148, 9}, {40149, 10}, {40151, 3}, {40151, 3}, {40150, 2}, {40150, 1}, {40150, 0}, {40150, 0},
    };
    for (const auto& s : steps) {
        Translate_Accelerator(window_, VK_F1 + (unsigned)(s.first - 40140), 0, FCONTROL);
        EXPECT_EQ(value(s.first), s.second) << s.first;
    }
    // With the visitor in possession the ball keys run the other way; a kick's byte stays.
    game->offense = game->visitor;
    Command(40144);
    EXPECT_EQ(game->to_goal, 60);
    game->situation = 8;
    Command(40151);
    EXPECT_EQ(Get_Game_Down_Byte(game), 8);
    Set_Current_Game(nullptr);
    Command(40141);
    EXPECT_EQ(game->score[0], 7);
}

TEST_F(Main_Window, NewGameFromTheMenu) {
    // At season 0, week 0 no save question; cancelled, the game in progress is back.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    Set_Team_Stat(0, 10, Get_Team_Stat(0, 10) + 1);
    Fixture_Options options;
    options.rosters = false;
    std::filesystem::create_directories("Databases");
    ASSERT_EQ(Write_Fixture_League(options, "Databases/Universe-2019.dat"), 1);
    ASSERT_EQ(Write_Fixture_League(options, "Databases/Universe-2020.dat"), 1);   // New Game opens on 2020
    Build_Fixture_League(options);
    Set_Team_Stat(0, 10, Get_Team_Stat(0, 10) + 1);
    const int changed = Get_Team_Stat(0, 10);
    Script_Dialog(105, [](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0); });
    Command(40018);
    for (const auto& box : Get_Headless_Messages())
        EXPECT_NE(box.caption, "Game Not Saved");
    EXPECT_FALSE(Is_Quit_Requested());
    EXPECT_EQ(Get_Team_Stat(0, 10), changed);
    // With no game to go back to, the welcome dialog comes back.
    Set_Game_Loaded(0);
    Script_Dialog(105, [](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0); });
    Script_Dialog(110, [](WINDOW_HANDLE d) { End_Dialog(d, 2); });
    Command(40018);
    EXPECT_TRUE(Is_Quit_Requested());
    Clear_Quit_Request();

    // In a played game: the question first, then the built-in league afresh, at week 0.
    for (const char* folder : {"names", "Input"})
        std::filesystem::copy(std::filesystem::path(REVIZ_SOURCE_DIR) / "data" / "game" / folder, folder,
                              std::filesystem::copy_options::recursive);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    Set_Team_Stat(0, 10, Get_Team_Stat(0, 10) + 1);
    Set_Universe_Name("Played game");
    Clear_Headless_Messages();
    Queue_Message_Box_Answer(IDNO);
    Script_Dialog(105, [](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, 1010, CB_SETCURSEL, 4, 0);
        Send_Dlg_Item_Message(d, 1391, BM_CLICK, 0, 0);
    });
    Command(40018);
    EXPECT_EQ(Get_Headless_Messages().front().caption, "Game Not Saved");
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASON_INDEX), 0);
    EXPECT_EQ(Get_Team_Stat(4, TEAM_CONTROL), CONTROL_HUMAN);
    char name[TEXT_BUFFER_SIZE];
    Get_Universe_Name(name);
    EXPECT_STRNE(name, "Played game");
}

// A fantasy draft runs at season 0, week 0, and its picks are unsaved work: New Game asks
// about them first, as Resume and Exit do, and Cancel leaves the draft as it stands.
TEST_F(Main_Window, UnsavedFantasyDraftPicksAreAskedForFirst) {
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);
    Set_Team_Stat(0, 10, Get_Team_Stat(0, 10) + 1);  // a pick moves the teams' checksum
    const int picked = Get_Team_Stat(0, 10);
    for (int command : {40018, 40004, 40007}) {
        Clear_Headless_Messages();
        Queue_Message_Box_Answer(IDCANCEL);
        Command(command);
        ASSERT_FALSE(Get_Headless_Messages().empty()) << command;
        EXPECT_EQ(Get_Headless_Messages().front().caption, "Game Not Saved") << command;
        EXPECT_TRUE(Is_Window(window_)) << command;
        EXPECT_EQ(Get_Team_Stat(0, 10), picked) << command;
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT), 1) << command;
    }
}

// A finished fantasy draft leaves the league at season 0, week 0 with the user's picks in
// it: New Game asks about them, also after a New Game cancelled (a season looked at in it
// and all), until the league is saved or another is loaded.
TEST_F(Main_Window, AFinishedFantasyDraftIsAskedForUntilSavedOrLoaded) {
    Fixture_Options options;
    options.teams = 4;
    options.rosters = false;
    std::filesystem::create_directories("Databases");
    ASSERT_EQ(Write_Fixture_League(options, "Databases/Universe-2019.dat"), 1);
    options.rosters = true;
    ASSERT_EQ(Write_Fixture_League(options, "fresh.brx"), 1);
    auto draft = [] {
        Set_All_Teams_Control(CONTROL_COMPUTER);
        Start_Fantasy_Draft(1, 5);
        for (unsigned message = 0; Take_Posted_Message(&message);)
            if (message == WM_USER)
                Continue_Fantasy_Draft();
    };
    const struct {
        const char* before;
        bool asked;
    } cases[] = {{"nothing", true}, {"a cancelled New Game", true}, {"a save", false}, {"a load", false}};
    for (const auto& c : cases) {
        const std::string before = c.before;
        ASSERT_EQ(Load_Game("fresh.brx"), 1);
        draft();
        ASSERT_EQ(Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT), 0) << "the draft is over";
        ASSERT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 0);
        ASSERT_NE(Get_User_Preference(PREFERENCE_TEAMS_CHECKSUM), Get_Universe_Checksum());
        if (before == "a cancelled New Game") {
            const int checksum = Get_Universe_Checksum();
            Queue_Message_Box_Answer(IDNO);
            Script_Dialog(105, [](WINDOW_HANDLE d) {
                Send_Dlg_Item_Message(d, 1089, CB_SETCURSEL, 2019 - 1951, 0);
                Send_Message(d, WM_COMMAND, Make_WParam(1089, CBN_SELCHANGE), (LPARAM)Get_Dlg_Item(d, 1089));
                Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0);
            });
            Command(40018);
            ASSERT_EQ(Get_Universe_Checksum(), checksum) << "the drafted league is back";
        } else if (before != "nothing") {
            ASSERT_EQ(Save_Game("drafted.brx", nullptr), 0);
            if (before == "a load") {
                draft();
                ASSERT_EQ(Load_Game("drafted.brx"), 1);
            }
            // Changed since, which a fresh league's New Game does not ask about.
            Set_Team_Stat(0, 10, Get_Team_Stat(0, 10) + 1);
        }
        Clear_Headless_Messages();
        if (c.asked)
            Queue_Message_Box_Answer(IDCANCEL);
        else
            Script_Dialog(105, [](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0); });
        Command(40018);
        bool asked = !Get_Headless_Messages().empty() && Get_Headless_Messages().front().caption == "Game Not Saved";
        EXPECT_EQ(asked, c.asked) << before;
        if (asked)
            EXPECT_EQ(Get_Headless_Messages().front().text, "Save changes to current game since last save?");
        EXPECT_TRUE(Is_Window(window_)) << before;
    }
}

// Each season looked at in New Game is loaded over the league: Cancel gives back the game
// in progress as it was (unsaved still, its title, its players found by identifier),
// never the last season looked at.
TEST_F(Main_Window, NewGameCancelledGivesTheGameInProgressBack) {
    Fixture_Options options;
    options.rosters = false;
    std::filesystem::create_directories("Databases");
    for (const char* file : {"Databases/Universe-2019.dat", "Databases/Universe-2020.dat"})
        ASSERT_EQ(Write_Fixture_League(options, file), 1);
    options.rosters = true;
    Build_Fixture_League(options);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1970);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    Set_User_Preference(PREFERENCE_NEWS_PAGE, NEWS_PAGE_STANDINGS);
    Set_Universe_Name("Played game");
    Set_Team_Stat(0, 10, Get_Team_Stat(0, 10) + 1);
    const int changed = Get_Team_Stat(0, 10);
    const int id = Get_Player_Vital_Stat(1, 0, VITAL_PLAYER_ID);
    ASSERT_GT(id, 0);
    Set_Main_Window_Title();
    char title[256];
    Get_Window_Text(window_, title, sizeof title);
    ASSERT_NE(std::string(title).find("1970"), std::string::npos) << title;

    Queue_Message_Box_Answer(IDNO);
    Script_Dialog(105, [](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, 1089, CB_SETCURSEL, 2019 - 1951, 0);
        Send_Message(d, WM_COMMAND, Make_WParam(1089, CBN_SELCHANGE), (LPARAM)Get_Dlg_Item(d, 1089));
        ASSERT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 2019) << "the season looked at is loaded";
        Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0);
    });
    Command(40018);
    EXPECT_EQ(Get_Headless_Messages().front().caption, "Game Not Saved");
    EXPECT_FALSE(Is_Quit_Requested());
    char name[TEXT_BUFFER_SIZE];
    Get_Universe_Name(name);
    EXPECT_STREQ(name, "Played game");
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 1970);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 5);
    EXPECT_EQ(Get_Team_Stat(0, 10), changed);
    Get_Window_Text(window_, title, sizeof title);
    EXPECT_NE(std::string(title).find("1970"), std::string::npos) << title;
    uint16_t where = 0;
    ASSERT_TRUE(Find_Player_By_ID(&where, id));
    EXPECT_EQ(where, Make_Player_Location(1, 0));
    EXPECT_NE(Get_Status_Bar_Window(), nullptr);
    // Still unsaved: leaving asks again.
    Clear_Headless_Messages();
    Queue_Message_Box_Answer(IDCANCEL);
    Command(40007);
    ASSERT_FALSE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Headless_Messages().front().caption, "Game Not Saved");
    EXPECT_TRUE(Is_Window(window_));
}

// New Game opened during the user's own watched game and cancelled: the game goes on
// where it was, with its game menu.
TEST_F(Main_Window, NewGameCancelledDuringAWatchedGameGoesBackToIt) {
    Fixture_Options options;
    options.rosters = false;
    std::filesystem::create_directories("Databases");
    ASSERT_EQ(Write_Fixture_League(options, "Databases/Universe-2020.dat"), 1);
    GAME_STRUCTURE* game = Watch_A_Game();
    Build_Game_Menu(0);
    Queue_Message_Box_Answer(IDNO);
    Set_Team_Stat(0, 10, Get_Team_Stat(0, 10) + 1);
    Script_Dialog(105, [](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0); });
    Command(40018);
    EXPECT_EQ(Get_Current_Game(), game);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SPAN_RUNNING), 1);
    EXPECT_NE(Get_Menu_State(Get_Menu(window_), 40059, MF_BYCOMMAND), MENU_ITEM_MISSING) << "Finish Quarter";
    EXPECT_EQ(Get_Menu_State(Get_Menu(window_), 40099, MF_BYCOMMAND), MENU_ITEM_MISSING) << "no season steps";
}

TEST_F(Main_Window, ResumeLoadsTheChosenGameOnItsPageWithTheBars) {
    Set_User_Preference(PREFERENCE_NEWS_PAGE, NEWS_PAGE_LEADERS);
    ASSERT_EQ(Save_Game("Mine.brx", nullptr), 0);
    Set_User_Preference(PREFERENCE_NEWS_PAGE, NEWS_PAGE_STANDINGS);
    ASSERT_FALSE(Get_Status_Bar_Window());
    Script_Dialog(118, [](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, 1077, LB_SETCURSEL, 0, 0);
        Send_Dlg_Item_Message(d, 1, BM_CLICK, 0, 0);
    });
    Command(40004);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), NEWS_PAGE_LEADERS);
    EXPECT_TRUE(Get_Status_Bar_Window());
    EXPECT_TRUE(Is_Window_Enabled(window_));
    Destroy_Status_Bar();
}

// A watched game the user calls for a dozen waits and then leaves for another page,
// agreeing to simulate the rest of the week: the wait ends, the call he left open is the
// computer's, no wait comes after, and the game goes on to its end unwatched.
// While each snap's commentary is revealed the menus are grey and Ctrl+Q finishes no
// quarter; at the next wait they are back.
struct Page_Leaving_Run {
    WINDOW_HANDLE window = nullptr;
    int calls = 0, continues = 0, waits_after_leaving = 0;
    int left_snap = -1, left_state = 0;
    int frames = 0, frames_not_grey = 0, waits_with_grey_menus = 0;
};
Page_Leaving_Run leaving;

TEST_F(Main_Window, LeavingTheGamesPageEndsTheWaitWithTheComputersCall) {
    constexpr int WEEK = 1, HOME = 2, VISITOR = 3, FINISH_QUARTER = 40059, CALLS_BEFORE_LEAVING = 12;
    Set_Up_Game_League(5, WEEK);
    Set_Team_Stat(HOME, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
    Set_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE, 0);
    Set_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE, 0);
    Set_User_Preference(PREFERENCE_ANIMATION_SPEED, 0);
    Set_User_Preference(PREFERENCE_TWO_POINT_CONVERSIONS, 0);
    Set_Calendar_PBP_Flag(HOME, WEEK, 1);
    Script_Dialog(GAME_MATCHUP_DIALOG_ID, [](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, MATCHUP_PLAY_BUTTON, BM_CLICK, 0, 0);
    });
    leaving = Page_Leaving_Run{};
    leaving.window = window_;
    Set_PBP_Panel_Listener([](int line, int reset) {
        if (line < 0 || reset)
            return;
        ++leaving.frames;
        leaving.frames_not_grey += !Is_Menu_Command_Greyed(leaving.window, FINISH_QUARTER);
        if (line == 5)
            Translate_Accelerator(leaving.window, 'Q', 0, FCONTROL);
    });
    Set_Timer(window_, 1, 1, [](WINDOW_HANDLE window, unsigned, uintptr_t, uint32_t) {
        GAME_STRUCTURE* game = Get_Current_Game();
        if (!game)
            return;
        bool calls = Wait_For_Play_Calls(game) != 0, click = !calls && Is_Waiting_For_Continue();
        if (!calls && !click)
            return;
        if (leaving.left_snap >= 0) {
            ++leaving.waits_after_leaving;
            return;
        }
        leaving.waits_with_grey_menus += Is_Menu_Command_Greyed(window, FINISH_QUARTER);
        if (click) {
            ++leaving.continues;
            Translate_Accelerator(window, VK_SPACE, ' ', 0);
            return;
        }
        int state = Get_Play_Call_State();
        bool defense = state == CALL_STATE_WAITING_FOR_DEFENSE;
        if (leaving.calls++ < CALLS_BEFORE_LEAVING) {
            if (defense)
                game->current_play.defensive_play = (int8_t)Find_Defensive_Play(game);
            else
                game->current_play.offensive_play = (int8_t)Call_Offensive_Play(game);
            return;
        }
        leaving.left_snap = game->play_count;
        leaving.left_state = state;
        Queue_Message_Box_Answer(IDYES);   // simulate the rest of the week
        Send_Message(window, WM_COMMAND, Make_WParam((unsigned)NEWS_PAGE_STANDINGS, 0), 0);
    });
    GAME_STRUCTURE* record = Get_Game_Record(0);
    int finished = Play_Game(HOME, VISITOR, WEEK, record);
    Kill_Timer(window_, 1);
    Set_PBP_Panel_Listener(nullptr);
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), NEWS_PAGE_STANDINGS);
    ASSERT_GE(leaving.left_snap, 0) << "the game never waited for the user";
    ASSERT_LT(leaving.left_snap, record->play_count);
    const GAME_PLAY& play = record->plays[leaving.left_snap];
    if (leaving.left_state == CALL_STATE_WAITING_FOR_DEFENSE)
        EXPECT_TRUE(Is_Valid_Defensive_Play(HOME, play.defensive_play)) << (int)play.defensive_play;
    else
        EXPECT_TRUE(Is_Valid_Offensive_Play(HOME, play.offensive_play)) << (int)play.offensive_play;
    EXPECT_EQ(Get_Calendar_PBP_Flag(HOME, WEEK), 0) << "no longer watched";
    EXPECT_EQ(leaving.waits_after_leaving, 0);
    EXPECT_GT(record->play_count, leaving.left_snap + 50) << "the rest of the game was played";
    EXPECT_GE(leaving.continues, 5);
    EXPECT_EQ(leaving.frames, 11 * leaving.continues);
    EXPECT_EQ(leaving.frames_not_grey, 0);
    EXPECT_EQ(leaving.waits_with_grey_menus, 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD), 0) << "no quarter was finished";
}

TEST_F(Main_Window, ExitDuringTheUsersOwnWatchedGameEndsWithZero) {
    Watch_A_Game();
    Set_Team_Stat(0, 10, Get_Team_Stat(0, 10) + 1);
    Queue_Message_Box_Answer(IDNO);  // no save
    Command(40007);
    EXPECT_EQ(Get_Headless_Messages().back().caption, "Game Not Saved");
    EXPECT_FALSE(Is_Window(window_));
    EXPECT_TRUE(Is_Quit_Requested());
    EXPECT_EQ(Get_Quit_Code(), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SPAN_RUNNING), 0);
}
}  // namespace
