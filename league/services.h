// Services of the window side (shell, news pages) that the league code calls: message
// boxes, the progress window, the message pump, the news page and the fantasy-draft menu.
// With no window up they work headless: a message box is logged and answered from a
// script or with its default button, the progress window and the page calls do nothing.
// The shell installs the real ones when it creates the main window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct GAME_STRUCTURE;

// Start-up switches (bits).
constexpr uint32_t IS_NOT_RANDOM = 0x1;
constexpr uint32_t SHOW_SYSTEM_ERRORS = 0x4;
constexpr uint32_t DTXT_PBPDIAGRAM = 0x10000;
constexpr uint32_t DTXT_PBPSELECTOR = 0x20000;
constexpr uint32_t DTXT_AGG = 0x40000;
extern uint32_t COMMAND_LINE_FLAGS;

int Message_Box(const char* text, const char* caption, unsigned type);
void Message_Box_Printf(const char* caption, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The formatted text, two line breaks and the system's text for the error code, cut at
// 2,047 characters: logged as a message and shown in an information box.
void Show_System_Error(int error_code, const char* caption, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

int Open_Progress_Window(const char* caption, int total_steps);
void Step_Progress_Window(int steps);
// One step showing the text in place of the percentage.
void Step_Progress_Window_Text(const char* text);
void Close_Progress_Window();
// Long work that runs other long work inside it (the season simulator plays whole seasons)
// holds its progress window meanwhile: what the inner work opens, steps and closes leaves
// the window alone, so the bar shows the outer work's own steps.
void Hold_Progress_Window(bool held);
void Pump_Messages();

void Log_Debug_Output(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Show_News_Page(int page_command);
void Set_Fantasy_Draft_Menu(int running);
// Posts a message to the main window (the fantasy draft's next pick comes back as WM_USER).
// Headless the post joins a queue that the tools drain, one message at a time, so a long
// chain of posts never nests on the stack.
void Post_Main_Window_Message(unsigned message);
// Message_Box_Printf for news that asks nothing: headless it takes OK and leaves the queued
// answers to the questions that follow.
void Show_Notice_Box(const char* caption, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The oldest headless post, taken from the queue; false when none waits.
bool Take_Posted_Message(unsigned* message);
void Clear_Posted_Messages();

// The window side's implementations; a null member keeps the headless behaviour.
struct Shell_Services {
    int (*message_box)(const char* text, const char* caption, unsigned type) = nullptr;
    int (*open_progress_window)(const char* caption, int total_steps) = nullptr;
    void (*step_progress_window)(int steps) = nullptr;
    void (*step_progress_text)(const char* text) = nullptr;
    void (*close_progress_window)() = nullptr;
    void (*pump_messages)() = nullptr;
    void (*show_news_page)(int page_command) = nullptr;
    void (*set_fantasy_draft_menu)(int running) = nullptr;
    void (*post_main_window_message)(unsigned message) = nullptr;
    // The three-button question with the buttons' own texts (league/user_message_dialog.h).
    int (*user_message_dialog)(const char* title, const char* text, unsigned icon, const char* first,
                               const char* second, const char* third) = nullptr;
};
void Install_Shell_Services(const Shell_Services& services);

// Services of the higher folders that league code calls for what they own: the skin's
// file paths (shell), the career file (news) and the defensive playbook check (dialogs).
// The program, reviz-tool and the test programs install them first thing
// (Install_Game_Services, shell/game_services.h). Not installed, a skin path stays as
// given, the owner's name is not stored (0) and no playbook is checked.
//
// The same way the league code reaches the main window's frame: its caption, menus and a
// repaint after a step that changed what the pages show. Install_Game_Services installs the
// shell's own functions, which do nothing while no main window is up; not installed (a
// program of the league code alone) they are not called.
//
// So do the new game's set-up and its defaults and the files the season cycle reads and
// writes (downloaded pictures, the season's ratings, the season reports): not installed,
// none of them is done.
struct League_Services {
    int (*get_skin_file_path)(char* name, int size) = nullptr;
    int (*store_fame_file_owner_name)(const char* text) = nullptr;
    void (*check_defensive_playbook)(int team) = nullptr;
    // The main window's frame.
    bool (*main_window_is_up)() = nullptr;
    void (*redraw_main_window)() = nullptr;
    void (*set_main_window_title)() = nullptr;
    void (*build_play_menu)() = nullptr;
    void (*build_game_menu)(int on) = nullptr;
    void (*enable_all_menus)(int on) = nullptr;
    // The timeline bar's switch: off, the bar shows the league busy and takes no click.
    void (*set_timeline_switch)(int on) = nullptr;
    // The main window's bars, the news ticker on them, its dialogs and the draft list.
    void (*create_status_bar)() = nullptr;
    void (*destroy_status_bar)() = nullptr;
    void (*restart_news_ticker)() = nullptr;
    void (*stop_news_ticker)() = nullptr;
    void (*repaint_status_bars)() = nullptr;
    void (*show_dialog)(int dialog_id) = nullptr;
    void (*refresh_draft_list)() = nullptr;
    int (*open_contract_offer)(int team, int slot) = nullptr;
    // The new game's defaults and the files a season reads and writes.
    void (*set_new_game_defaults)() = nullptr;
    void (*start_game)(int download) = nullptr;
    int (*copy_downloaded_player_photos)() = nullptr;
    int (*copy_downloaded_team_logos)() = nullptr;
    void (*load_season_ratings_file)(int year) = nullptr;
    void (*write_season_reports)() = nullptr;
    // The game being played on the main window: the scoreboard box, the watched game's
    // repaints, its snaps' reveal, the wait for the next message, the games page's lineup
    // caches and the matchup dialog before a human team's game.
    void (*draw_game_scoreboard)(GAME_STRUCTURE* game) = nullptr;
    void (*repaint_watched_game)() = nullptr;
    void (*animate_watched_play)(int delay) = nullptr;
    void (*clear_watched_play)() = nullptr;
    bool (*quit_requested)() = nullptr;
    void (*wait_for_next_message)() = nullptr;
    void (*clear_games_page_tables)() = nullptr;
    void (*game_matchup_dialog)(GAME_STRUCTURE* game) = nullptr;
};
void Install_League_Services(const League_Services& services);
// The services installed now.
const League_Services& Get_League_Services();
// Rewrites name in place to the skin's path of it; 0 when it does not fit.
int Resolve_Skin_File_Path(char* name, int size);
// Stores the owner's name in the career file; 1 when written.
int Store_Career_Owner_Name(const char* text);
// Offers the default playbook of the team's front when its defensive playbook fits badly.
void Check_Team_Defensive_Playbook(int team);
// The main window's frame, through the services above.
bool Window_Is_Up();
void Window_Redraw();
void Window_Set_Title();
void Window_Build_Play_Menu();
void Window_Build_Game_Menu(int on);
void Window_Enable_Menus(int on);
void Window_Set_Timeline_Switch(int on);
void Window_Create_Status_Bar();
void Window_Destroy_Status_Bar();
void Window_Restart_News_Ticker();
void Window_Stop_News_Ticker();
// Both bars drawn again at once (the status bar first): what a stopped ticker left on the
// news bar goes.
void Window_Repaint_Status_Bars();
// Opens the dialog over the main window.
void Window_Show_Dialog(int dialog_id);
// The open draft list refilled.
void Window_Refresh_Draft_List();
// The user's contract talks with (team, slot), answered as the offer dialog answers: 0
// declined (always, headless), 1 agreed, 2 off to the trading block.
int Window_Open_Contract_Offer(int team, int slot);

// The new game's display settings and names (a file from before them takes them on load).
void Apply_New_Game_Defaults();
// A loaded season database set up as a new game in week 0 of its first season (download:
// the downloaded pictures copied first).
void Start_New_Game(int download);
// The downloaded pictures copied into the game's folders: the number copied (headless: 0).
int Copy_Downloaded_Photos();
int Copy_Downloaded_Logos();
// The season's player ratings file read into the players.
void Load_Season_Ratings_File(int year);
// The end-of-season text reports: awards, money, standings.
void Write_Season_Reports();

// The main window's message that the fantasy draft's next pick is due.
constexpr unsigned FANTASY_DRAFT_NEXT_PICK = 0x0400;
// The game being played, through the services above; not installed, nothing is drawn,
// no quit is asked for and no message is waited for.
void Draw_Game_Scoreboard(GAME_STRUCTURE* game);
// The whole page drawn again at once (the games page's diagrams and wind arrow draw random
// numbers: the engine repaints only for a watched game).
void Window_Repaint_Now();
// The snap's commentary revealed frame by frame, delay milliseconds apart.
void Animate_Play_Commentary(int delay);
void Clear_Play_Commentary();
bool Window_Quit_Requested();
void Window_Wait_For_Message();
void Clear_Games_Page_Caches();
void Window_Game_Matchup_Dialog(GAME_STRUCTURE* game);

// Headless message boxes: answers queued here are taken first, one per box; with none
// queued the box takes its default button. Every box shown is remembered.
struct Headless_Message {
    std::string caption;
    std::string text;
    unsigned type;
    int answer;
};
void Queue_Message_Box_Answer(int answer);
const std::vector<Headless_Message>& Get_Headless_Messages();
void Clear_Headless_Messages();

// Headless progress window state, for tests and tools.
struct Headless_Progress {
    bool open = false;
    std::string caption;
    int total = 0;
    int step = 0;
    int opened_count = 0;
    std::string text;  // the last text a step showed
};
const Headless_Progress& Get_Headless_Progress();
