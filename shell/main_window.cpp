// The main window's messages and its command table. Long commands pump messages, so any
// command may arrive while another runs; the guards here (a span running, a watched
// game, the trading window) are what keeps them apart.
#include "shell/main_window.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "draw/app_fonts.h"
#include "engine/game_controls.h"
#include "engine/game_driver.h"
#include "engine/game_files.h"
#include "engine/game_over.h"
#include "engine/game_view.h"
#include "frontoffice/trading_rules.h"
#include "import/football_download.h"
#include "import/roster_output.h"
#include "import/season_simulator.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "league/user_message_dialog.h"
#include "news/calendar_page.h"
#include "news/draft_page.h"
#include "news/fame_page.h"
#include "news/games_page.h"
#include "news/leaders_page.h"
#include "news/play_calling.h"
#include "news/playoffs_page.h"
#include "news/standings_page.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/shell_open.h"
#include "players/college_draft.h"
#include "players/draft_picks.h"
#include "players/fantasy_draft.h"
#include "season/season_driver.h"
#include "setup/saved_games.h"
#include "shell/captions.h"
#include "shell/debug_log.h"
#include "shell/dialog_dispatch.h"
#include "shell/help_pages.h"
#include "shell/main_window_geometry.h"
#include "shell/menus.h"
#include "shell/news_page.h"
#include "shell/news_ticker.h"
#include "shell/open_with_shell.h"
#include "shell/sound_effects.h"
#include "shell/startup.h"
#include "shell/status_bars.h"

namespace {
// True from WM_ENTERSIZEMOVE or WM_SIZING until WM_EXITSIZEMOVE. While it is set, WM_SIZE leaves
// fonts and status bars alone and WM_PAINT draws nothing, so a drag costs one rebuild at its end
// instead of one per mouse step. Other units read it through Is_In_Sizing.
bool in_sizing = false;

// Pages a wandering mouse or key must not leave while the user watches his own game.
bool Shown_Game_Is_Watched() { return Is_Watched_Game(Get_Shown_Game()) != 0; }

// New game, resume and exit wait while unwatched games are simulated.
bool Simulating_Unwatched() {
    // Both halves must hold, so a user watching his own game can still open New Game or Resume
    // Game in the middle of a span. That is why Restore_Game_In_Progress has a branch for a span
    // that is still running.
    return Get_User_Preference(PREFERENCE_SPAN_RUNNING) && !Is_Watched_Game(Get_Current_Game());
}

// The work runs to its end between the two stopwatch calls, so the lap also covers any messages or
// dialogs it handles on the way. It is a plain function pointer: only functions and lambdas
// without captures fit.
void Timed(const char* name, void (*work)(int), int argument) {
    Stopwatch(name, STOPWATCH_START);
    work(argument);
    Stopwatch(nullptr, STOPWATCH_LAP);
}

// The trading window is tested first and a zero ends the command with no message from here; a
// simulation in progress is refused with one. Dialogs 111 and 173 both come through this guard.
void Trading_Guard(WINDOW_HANDLE window, int dialog) {
    if (!Check_Trading_Window(0))
        return;
    if (Simulation_In_Progress()) {
        Message_Box_Printf("Game In Progress", "No trades are allowed during game simulation.");
        return;
    }
    Show_Dialog(window, dialog);
}

void Owner_Mode_Guard(WINDOW_HANDLE window, int dialog) {
    if (Get_User_Preference(PREFERENCE_OWNER_MODE) != 1) {
        int answer = User_Message_Dialog(
            "General Manager Mode",
            "You are currently in 'General Manager Mode'; all budget items are controlled automatically.\n\nTo "
            "access the Budget Menu, turn on Owner Mode.",
            MB_ICONINFORMATION, "&OK", "&Read About Owner Mode", "&Turn On Owner Mode");
        // The first button gives up and the second only opens the help page; both leave the mode
        // as it was and the dialog closed.
        if (answer == USER_MESSAGE_FIRST)
            return;
        if (answer == USER_MESSAGE_SECOND) {
            Show_Help(1010);
            return;
        }
        // Execution goes on to Show_Dialog below, so turning the mode on opens the requested
        // budget dialog without a second command.
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    }
    Show_Dialog(window, dialog);
}

void Page_Command(int id) {
    if (id == Get_User_Preference(PREFERENCE_NEWS_PAGE))
        return;
    GAME_STRUCTURE* shown = Get_Shown_Game();
    // Only a watched game that is not yet over holds the user here; a finished one can be left
    // without a question. On Yes the rest of the week is left to run and the new page is shown at
    // once.
    if (Is_Watched_Game(shown) && !Is_Game_Over(shown)) {
        int answer = Message_Box(
            "Can't leave this screen during play-by-play mode. Simulate the remainder of this week?", "Exit Game",
            MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
        if (answer != IDYES)
            return;
        Stop_Simulation_After_This_Week();
    }
    Show_News_Page(id);
}

void Call_Timeout() {
    if (!Shown_Game_Is_Watched())
        return;
    GAME_STRUCTURE* game = Get_Shown_Game();
    // Call_Game_Timeout fills both. A side still at -1 names no team, so the name stays empty; 0
    // picks the visitor and any other side from 0 up the home team.
    int side = -1, left = 0;
    TIMEOUT_OUTCOME outcome = Call_Game_Timeout(&side, &left);
    char name[TEXT_BUFFER_SIZE] = "";
    if (side >= 0)
        Get_Team_Nickname(side == 0 ? game->visitor : game->home, name);
    switch (outcome) {
    case TIMEOUT_CLOCK_STOPPED:
        Message_Box_Printf("No Timeout Needed", "The clock is already stopped.");
        break;
    case TIMEOUT_NONE_LEFT:
        Message_Box_Printf("No Timeouts", "The %s do not have any more timeouts remaining in this half.", name);
        break;
    case TIMEOUT_CALLED:
        // The count is what remains after this timeout: 0 is worded as the final one, 1 needs the
        // singular, and 2 gives "They have 2 timeouts remaining."
        if (left == 0)
            Message_Box_Printf("Timeout Called", "The %s have called their final timeout.", name);
        else if (left == 1)
            Message_Box_Printf("Timeout Called", "The %s call timeout. They have one timeout remaining.", name);
        else
            Message_Box_Printf("Timeout Called", "The %s call timeout. They have %d timeouts remaining.", name, left);
        break;
    default:
        break;
    }
}

// Keeps a sum made in int inside the range of int8_t before it is narrowed: 120 + 10 = 130 is
// stored as 127, where a bare cast would wrap to -126.
int Clamp_Byte(int value) { return value < -128 ? -128 : value > 127 ? 127 : value; }

// Ctrl+F1..F12 change the running game by hand; the computer's pending calls follow.
void Edit_Running_Game(int id) {
    GAME_STRUCTURE* game = Get_Current_Game();
    if (!game)
        return;
    bool home_has_ball = game->offense == game->home;
    switch (id) {
    case 40140: game->score[0] -= 1; break;
    case 40141: game->score[0] += 1; break;
    case 40142: game->score[1] -= 1; break;
    case 40143: game->score[1] += 1; break;
    // The sign depends on who has the ball. From 30, command 40144 gives 20 with the home team on
    // offense and 40 with the visitors; 40145 does the reverse.
    case 40144: game->to_goal = (int8_t)Clamp_Byte(game->to_goal + (home_has_ball ? -10 : 10)); break;
    case 40145: game->to_goal = (int8_t)Clamp_Byte(game->to_goal + (home_has_ball ? 10 : -10)); break;
    case 40146: game->elapsed = (int16_t)(game->elapsed + 10); break;
    case 40147: game->elapsed = (int16_t)(game->elapsed - 10); break;
    case 40148: game->to_go = (int8_t)Clamp_Byte(game->to_go - 1); break;
    case 40149: game->to_go = (int8_t)Clamp_Byte(game->to_go + 1); break;
    case 40150:
    case 40151: {
        // Our down byte counts 0..3; kicks (8..10) are no down to move.
        int down = Get_Game_Down_Byte(game);
        if (down >= 0 && down <= 3) {
            down += id == 40150 ? -1 : 1;
            down = down < 0 ? 0 : down > 3 ? 3 : down;
            // Only the low byte of situation is replaced; the bits above it are kept. The down is
            // held at the ends first: 40151 at 3 makes 4 and goes back to 3, 40150 at 0 makes -1
            // and goes back to 0.
            game->situation = (game->situation & ~0xFF) | down;
        }
        break;
    }
    }
    Auto_Call_Plays();
}

void Resume_Game(WINDOW_HANDLE window) {
    if (Simulating_Unwatched()) {
        Refuse_While_Simulating("Resume Game", "Can't load a file while simulating games.");
        return;
    }
    if (!Check_Save_Changes((void*)window))
        return;
    // Comes after the save question, so a zero from Check_Save_Changes leaves the running span
    // untouched.
    Stop_Simulation_After_This_Week();
    Show_Dialog(window, 118);
    // The dialog may close with no league in memory; the splash screen then takes the place of
    // pages that would have nothing to show.
    if (!Is_Game_Loaded())
        Do_Splash_Screen();
}

// The game in progress, back as it was when New Game was opened: the league, the engine's
// game, and what a load rebuilds beside the league (lookups, team count, menus, bars).
void Restore_Game_In_Progress(const UNIVERSE_DATA& kept, GAME_STRUCTURE* running) {
    // Must come first: the team count, lookup tables, menus and pages below are all built again
    // from the league. The byte copy relies on UNIVERSE_DATA holding plain data that can be moved
    // with memcpy.
    std::memcpy(&Universe, &kept, sizeof Universe);
    Set_Game_Loaded(1);
    Set_Current_Game(running);
    Update_Team_Count_Cache();
    Rebuild_Player_Lookup_Tables();
    Set_Fantasy_Draft_Menu(Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1);
    Show_News_Page(Get_User_Preference(PREFERENCE_NEWS_PAGE));
    Set_Main_Window_Title();
    // The bar is absent during the college draft. Otherwise an existing one is repainted, and a
    // new one is made only when there is none, so a second bar is never stacked on the first.
    if (College_Draft_In_Progress())
        Destroy_Status_Bar();
    else if (Get_Status_Bar_Window())
        Repaint_Status_Bars();
    else
        Create_Status_Bar();
    // A game left during play goes back to its game menu, not to the season's steps.
    if (Get_User_Preference(PREFERENCE_SPAN_RUNNING)) {
        Build_Game_Menu(0);
        Redraw_Main_Window();
        Restart_News_Ticker();
    } else {
        Refresh_Main_Views();
    }
}

void New_Game(WINDOW_HANDLE window) {
    if (Simulating_Unwatched()) {
        Refuse_While_Simulating("New Game", "Can't start a new game while simulating games.");
        return;
    }
    // A league at season 0, week 0 has nothing played to lose, unless a fantasy draft runs
    // there or has finished since the last save or load: its picks are the user's work.
    bool fresh = Get_User_Preference(PREFERENCE_SEASON_INDEX) == 0 && Get_User_Preference(PREFERENCE_WEEK_INDEX) == 0 &&
                 Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) < 1 && !Fantasy_Draft_Unsaved();
    if (!fresh && !Check_Save_Changes((void*)window))
        return;
    // Each season chosen in the dialog is loaded over the league at once; the game in
    // progress is kept aside so that Cancel gives it back rather than leaving the last
    // season looked at in its place.
    std::unique_ptr<UNIVERSE_DATA> kept;
    GAME_STRUCTURE* running = Get_Current_Game();
    // Read before the dialog opens, because seasons loaded there can change the flag; it is
    // written back as the last step of a cancel.
    bool draft_unsaved = Fantasy_Draft_Unsaved();
    if (Is_Game_Loaded()) {
        // The nothrow form gives null when memory runs out. New Game then still opens, with a log
        // entry, but Cancel has nothing to give back.
        kept.reset(new (std::nothrow) UNIVERSE_DATA);
        if (kept)
            std::memcpy(kept.get(), &Universe, sizeof Universe);
        else
            Log_Error("New Game: no room to keep the game in progress");
    }
    // 2 is the dialog's Cancel result (IDCANCEL). Any other result keeps the league the dialog
    // loaded, and the copy is freed on return.
    if (Show_Dialog(window, 105) != 2)
        return;
    // Null either because no league was loaded before or because there was no memory for the copy;
    // in both cases the way back is the splash screen.
    if (!kept) {
        Do_Splash_Screen();
        return;
    }
    Restore_Game_In_Progress(*kept, running);
    Set_Fantasy_Draft_Unsaved(draft_unsaved);
}

void Retire(WINDOW_HANDLE window) {
    // Stricter than Exit_Game: any running span refuses, even with a watched game on show. The
    // refusal also asks the span to stop after this week, so a later try can succeed.
    if (Get_User_Preference(PREFERENCE_SPAN_RUNNING)) {
        Message_Box_Printf("Retiring", "Can't retire while simulations are in progress.\n\nPlease try again once this "
                                       "week's games are completed.");
        Stop_Simulation_After_This_Week();
        return;
    }
    if (Confirm_Retirement()) {
        // The placement has to be read while the window still exists. Destroying it brings
        // WM_DESTROY, which ends the message loop.
        Save_Window_Placement(window);
        Destroy_Window(window);
    }
}

// The file is written anew before it is opened, so the viewer shows the game as it stands now
// rather than an earlier copy.
void Open_Written_File(WINDOW_HANDLE window, bool recap) {
    char name[TEXT_BUFFER_SIZE];
    if (recap) {
        Write_Recap_File(0);
        Get_Recap_File_Name(name);
    } else {
        Write_Box_Score_File(0);
        Get_Box_Score_File_Name(name);
    }
    Open_With_Shell(window, name);
}

struct PLAIN_DIALOG {
    int command;
    int dialog;
};
// Commands that open a dialog with no guard and ignore its result: 40017 opens 103. Run_Command
// searches this table first, so a command listed here never reaches its switch; one that needs a
// guard must not be added.
constexpr PLAIN_DIALOG PLAIN_DIALOGS[] = {
    {40017, 103}, {40020, 128}, {40038, 130}, {40040, 131}, {40042, 139}, {40055, 146},
    {40056, 140}, {40061, 147}, {40078, 160}, {40083, 119}, {40084, 162}, {40087, 164},
    {40091, 174}, {40094, 175}, {40096, 114}, {40112, 182}, {40115, 185},
};

// 1 when the command was one of the table's.
int Run_Command(WINDOW_HANDLE window, int id) {
    for (const PLAIN_DIALOG& d : PLAIN_DIALOGS)
        if (d.command == id) {
            Show_Dialog(window, d.dialog);
            return 1;
        }
    // 40074 is kept from Page_Command and has no case below, so it returns 0 and goes to
    // Def_Window_Proc.
    if (Is_News_Page_Command(id) && id != 40074) {
        Page_Command(id);
        return 1;
    }
    // 40132 lies inside this range but is a timeout key, served in the switch with 40064. The
    // others count as handled even when no watched game is shown; the button sound needs the page
    // to have used the key.
    if (id >= 40116 && id <= 40134 && id != 40132) {
        if (Shown_Game_Is_Watched() && Handle_Games_Page_Key(id))
            Play_Sound("button.wav");
        return 1;
    }
    if (id >= 40140 && id <= 40151) {
        Edit_Running_Game(id);
        return 1;
    }
    // A case returns 1 even when its guard refused the command: the result says that the id is
    // known, not that anything was done.
    switch (id) {
    case 40003: Open_Save_Game_Dialog((void*)window); return 1;
    case 40004: Resume_Game(window); return 1;
    case 40007: Exit_Game(window); return 1;
    case 40008: Trading_Guard(window, 111); return 1;
    case 40065: Do_Dialog(window, 155, 0); return 1;   // no menu item or key sends it
    case 40014: Show_Help(0); return 1;
    case 40018: New_Game(window); return 1;
    case 40023: Owner_Mode_Guard(window, 133); return 1;
    case 40024: Owner_Mode_Guard(window, 116); return 1;
    case 40039: Owner_Mode_Guard(window, 135); return 1;
    case 40043: Retire(window); return 1;
    // The argument is the number of weeks left until week index 11: at index 4 it plays 11 - 4 =
    // 7.
    case 40044:
        // Ctrl+9 comes in every state: past the deadline there is nothing to play up to.
        if (Play_Menu_Offers(40044))
            Play_Weeks(11 - Get_User_Preference(PREFERENCE_WEEK_INDEX));
        return 1;
    case 40045: Timed("ID_PLAY_ONE_WEEK", Play_Weeks, 1); return 1;
    case 40046: Timed("ID_PLAY_ONE_MONTH", Play_Weeks, 4); return 1;
    case 40047: Timed("ID_PLAY_HALF_SEASON", Play_Weeks, 8); return 1;
    case 40048: Timed("ID_PLAY_REST_OF_SEASON", Play_Weeks, 22); return 1;
    // The lambda drops the unused argument so that a function without parameters fits the pointer
    // Timed takes.
    case 40050: Timed("ID_PLAY_END_DRAFT", [](int) { End_College_Draft(); }, 0); return 1;
    case 40053: Timed("ID_PLAY_START_DRAFT", [](int) { Start_College_Draft(); }, 0); return 1;
    case 40057: Show_Help(Get_User_Preference(PREFERENCE_NEWS_PAGE)); return 1;
    case 40058: Stop_Simulation_After_This_Week(); return 1;
    // Sets a target one period ahead: during period 2 the preference becomes 3. Without a current
    // game nothing changes.
    case 40059:
        if (GAME_STRUCTURE* game = Get_Current_Game())
            Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, Get_Game_Period(game) + 1);
        return 1;
    case 40060:
        if (Shown_Game_Is_Watched() &&
            Message_Box("Simulate the remainder of this game?", "Finish Game",
                        MB_OKCANCEL | MB_ICONQUESTION | MB_TASKMODAL) == IDOK) {
            // The current game is fetched after the question, since messages handled while the box
            // is open may have changed it. Ten periods ahead, 12 from period 2, lies beyond the
            // regular quarters and so covers the rest of the game.
            if (GAME_STRUCTURE* game = Get_Current_Game())
                Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, Get_Game_Period(game) + 10);
        }
        return 1;
    case 40062: Open_Written_File(window, true); return 1;
    case 40063: Continue_College_Draft(); return 1;
    case 40064:
    case 40132: Call_Timeout(); return 1;
    case 40066: Open_Written_File(window, false); return 1;
    case 40073: Open_With_Shell(Get_Main_Window(), PRODUCT_PAGE_ADDRESS); return 1;
    case 40077:
        // Timed by hand because Show_Dialog does not have the signature Timed takes. The lap
        // includes the time the dialog stays open.
        Stopwatch("ID_PLAY_INJURY_CONTINGENCY", STOPWATCH_START);
        Show_Dialog(window, 158);
        Stopwatch(nullptr, STOPWATCH_LAP);
        return 1;
    case OUTPUT_ROSTERS_COMMAND: Run_Output_Rosters_Command(); return 1;
    case 40079:
        if (College_Draft_In_Progress()) {
            Message_Box_Printf("College Draft", "The League Editor is disabled during the College Draft.");
            return 1;
        }
        Show_Dialog(window, 159);
        // The editor may have changed what the divisions show, so the standings are rebuilt, but
        // only in commissioner mode and with one of the two pages that display them open.
        if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) &&
            (Get_User_Preference(PREFERENCE_NEWS_PAGE) == NEWS_PAGE_STANDINGS ||
             Get_User_Preference(PREFERENCE_NEWS_PAGE) == NEWS_PAGE_PLAYOFFS)) {
            Rebuild_Division_Standings();
            Redraw_Main_Window();
        }
        return 1;
    case 40085:
        // The fantasy draft is tested first, so its dialog opens in any week; dialog 170 has to
        // wait for the first playoff week.
        if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1)
            Show_Dialog(window, 169);
        else if (Get_User_Preference(PREFERENCE_WEEK_INDEX) >= Get_First_Playoff_Week())
            Show_Dialog(window, 170);
        else
            Message_Box_Printf("College Draft",
                               "College players are not available to be viewed until after the end of the regular "
                               "season.");
        return 1;
    case 40088:
        // One command both ways: with the statistic at exactly 1 it ends the fantasy draft, with
        // any other value it opens dialog 165.
        if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) == 1)
            End_Fantasy_Draft();
        else
            Show_Dialog(window, 165);
        return 1;
    case 40089: Trading_Guard(window, 173); return 1;
    case 40099: {
        LRESULT seasons = Show_Dialog(window, 179);
        // Zero and negative results start nothing, so closing the dialog without a choice is
        // harmless to the league.
        if (seasons > 0) {
            Log_Message("Play Multiple Seasons: %d", (int)seasons);
            Timed("ID_PLAY_SEASONS", Play_Multiple_Seasons, (int)seasons);
        }
        return 1;
    }
    case 40105: Stopwatch(nullptr, STOPWATCH_SHOW); return 1;
    case 40113: Open_With_Shell(window, LOG_FILE_NAME); return 1;
    case 40135: {
        LRESULT seasons = Show_Dialog(window, 104);
        // Here only -1 means no run; 0 is passed on as a valid choice, unlike in command 40099.
        // The play menu is rebuilt in either case.
        if (seasons != -1)
            Run_Season_Simulator((int)seasons);
        Build_Play_Menu();
        return 1;
    }
    case 40136: Open_With_Shell(window, "."); return 1;
    case 40075: Download_All_Football_Data(); return 1;
    }
    return 0;
}
}  // namespace

bool Is_In_Sizing() { return in_sizing; }

void Exit_Game(WINDOW_HANDLE window) {
    // A span blocks the exit unless the game on show is a watched one, which the user may leave at
    // any point.
    if (Get_User_Preference(PREFERENCE_SPAN_RUNNING) && !Shown_Game_Is_Watched()) {
        Message_Box_Printf("Exit Game", "Can't exit while simulations are in progress.\n\nPlease try again once this "
                                        "week's games are completed.");
        Stop_Simulation_After_This_Week();
        return;
    }
    if (!Check_Save_Changes((void*)window))
        return;
    // The exit can arrive from messages handled inside a running span or a wait for a click. Both
    // flags are cleared before the window goes, so that code checking them afterwards finds
    // neither still on.
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
    Set_User_Preference(PREFERENCE_WAITING_FOR_CLICK, 0);
    Save_Window_Placement(window);
    Destroy_Window(window);
}

LRESULT Main_Window_Proc(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_DESTROY:
        Post_Quit_Message(0);
        return 0;
    case WM_SIZE:
        // Serves size changes made without a drag, such as maximizing; a drag does the same work
        // at WM_EXITSIZEMOVE.
        if (!in_sizing) {
            Rebuild_Fonts_On_Resize();
            Resize_Status_Bars();
            Repaint_Status_Bars();
            Show_Status_Bars(SW_SHOW);
        }
        return 0;
    case WM_PAINT: {
        if (in_sizing)
            return 1;
        PAINT_RECORD paint;
        DC_HANDLE dc = Begin_Paint(window, &paint);
        Draw_News_Page(dc, &paint.paint);
        End_Paint(window, &paint);
        return 0;
    }
    case WM_CLOSE:
        Exit_Game(window);
        return 0;
    case WM_COMMAND:
        // The low word is the command id. The high word, which tells a menu item from an
        // accelerator, is ignored, so both act alike.
        if (Run_Command(window, (int)Low_Word(wparam)))
            return 0;
        return Def_Window_Proc(window, message, wparam, lparam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        // The position is packed with x in the low 16 bits and y in the next 16: 0x00C80064 gives
        // x 100 and y 200.
        Main_Window_Mouse(window, message, (int)(lparam & 0xFFFF), (int)((lparam >> 16) & 0xFFFF));
        return 0;
    case WM_SIZING:
        in_sizing = true;
        // For this message lparam points to the proposed window rectangle, which is changed in
        // place, and wparam names the dragged edge. Returning 1 tells Windows the message was
        // processed.
        Limit_Window_Sizing((RECT*)lparam, (int)wparam);
        return 1;
    case WM_ENTERSIZEMOVE:
        in_sizing = true;
        Show_Status_Bars(SW_HIDE);
        return 0;
    case WM_EXITSIZEMOVE:
        // Cleared before the redraw, since WM_PAINT draws nothing while it is set. Fonts are
        // rebuilt next so that the page is drawn with the new sizes. Plain moves end here as well
        // as resizes.
        in_sizing = false;
        Rebuild_Fonts_On_Resize();
        Redraw_Main_Window();
        Resize_Status_Bars();
        Repaint_Status_Bars();
        Show_Status_Bars(SW_SHOW);
        return 0;
    case WM_USER:
        // Neither parameter is read, so any WM_USER sent to this window moves the fantasy draft
        // on; another private message needs a different number.
        Continue_Fantasy_Draft();
        return 0;
    }
    return Def_Window_Proc(window, message, wparam, lparam);
}
