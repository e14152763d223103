// The headless side of the window services, and the switch to the real ones.
#include "league/services.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>

#include "league/log.h"
#include "league/user_message_dialog.h"
#include "platform/debug_output.h"
#include "platform/message_codes.h"

// Routes the league code's calls for windows, dialogs and files through two tables of function
// pointers, looked up on every call. With a shell pointer null, message boxes, posted messages and
// the progress window run on the plain state kept below, which tools and tests read back or
// script. With a league pointer null, a call does nothing or returns a fixed neutral value. Both
// tables start out null, so calls made before an install take the same paths.
uint32_t COMMAND_LINE_FLAGS = 0;

namespace {
Shell_Services installed;
League_Services league_services;
std::deque<int> scripted_answers;
std::vector<Headless_Message> messages;
Headless_Progress progress;
bool progress_held = false;
std::deque<unsigned> posted_messages;
// A count rather than a flag, so that a notice shown while another is being shown does not end the
// outer one's hold early. Scripted answers are taken only at zero.
int held_answers = 0;

// The low bits of type pick the row (the button set) and the default-button bits, shifted down by
// 8, the column. MB_YESNO with the second button as default gives row 4, column 1: IDNO.
int Default_Button(unsigned type) {
    unsigned buttons = type & MB_TYPEMASK;
    unsigned def = (type & MB_DEFMASK) >> 8;
    static const int order[][3] = {
        {IDOK, IDOK, IDOK},          // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},  // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL},     // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},         // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},
    };
    // The table has rows 0 to 5 only; a higher button set would index past its end.
    if (buttons > 5)
        return IDOK;
    // A fourth-button default has no column and falls back to the first button.
    return order[buttons][def > 2 ? 0 : def];
}

// The scripted answer is returned as queued, without a check against the buttons in type, so
// answers must be queued in the order the boxes will come up.
int Headless_Message_Box(const char* text, const char* caption, unsigned type) {
    int answer = Default_Button(type);
    if (held_answers == 0 && !scripted_answers.empty()) {
        answer = scripted_answers.front();
        scripted_answers.pop_front();
    }
    // Null texts become empty ones here because a std::string cannot be built from a null pointer.
    messages.push_back({caption ? caption : "", text ? text : "", type, answer});
    Log_Message("Message box \"%s\": %s", caption ? caption : "", text ? text : "");
    return answer;
}
}  // namespace

// The table is copied, so the caller's struct need not outlive the call, and installing a
// default-made one brings the headless behaviour back. The three-button dialog is handed on
// separately because nothing here calls it through the table.
void Install_Shell_Services(const Shell_Services& services) {
    installed = services;
    Install_User_Message_Dialog(services.user_message_dialog);
}

void Show_Notice_Box(const char* caption, const char* format, ...) {
    char text[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    ++held_answers;
    // The finished text goes through "%s" so that a percent sign in it is not read as a format
    // again. This second pass also cuts it to 2,047 characters.
    Message_Box_Printf(caption, "%s", text);
    --held_answers;
}

void Post_Main_Window_Message(unsigned message) {
    if (installed.post_main_window_message) {
        installed.post_main_window_message(message);
        return;
    }
    posted_messages.push_back(message);
}

// On false, *message keeps whatever it held before.
bool Take_Posted_Message(unsigned* message) {
    if (posted_messages.empty())
        return false;
    *message = posted_messages.front();
    posted_messages.pop_front();
    return true;
}

void Clear_Posted_Messages() {
    posted_messages.clear();
}

int Message_Box(const char* text, const char* caption, unsigned type) {
    if (installed.message_box)
        return installed.message_box(text, caption, type);
    return Headless_Message_Box(text, caption, type);
}

// The answer is dropped, yet headless the box still uses up a queued one unless Show_Notice_Box
// holds them.
void Message_Box_Printf(const char* caption, const char* format, ...) {
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Message_Box(text, caption, MB_ICONINFORMATION | MB_TASKMODAL);
}

void Show_System_Error(int error_code, const char* caption, const char* format, ...) {
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The text, two line breaks and the system's text of the code, cut at 2,047 characters;
    // a message, not an error line: what failed is the user's file or address.
    char full[4096];
    std::snprintf(full, sizeof full, "%s\n\n%s", text, std::strerror(error_code));
    // Ends the string at 2,047 characters; in a shorter text this lands behind the existing
    // terminator and changes nothing.
    full[2047] = 0;
    Log_Message("%s", full);
    Message_Box(full, caption, MB_OK | MB_ICONINFORMATION);
}

// The hold is tested before the installed function, so it silences the real window as well as the
// headless one. Headless, opening while a window is already open returns 0 and keeps its caption,
// total and step.
int Open_Progress_Window(const char* caption, int total_steps) {
    if (progress_held)
        return 0;
    if (installed.open_progress_window)
        return installed.open_progress_window(caption, total_steps);
    if (progress.open)
        return 0;
    progress.open = true;
    progress.caption = caption ? caption : "";
    progress.total = total_steps;
    progress.step = 0;
    progress.text.clear();
    ++progress.opened_count;
    return 1;
}

void Step_Progress_Window(int steps) {
    if (progress_held)
        return;
    if (installed.step_progress_window) {
        installed.step_progress_window(steps);
        return;
    }
    if (!progress.open)
        return;
    progress.step += steps;
    // Steps past the end stop at the total: at step 8 of 10, a call with 5 gives 13, which becomes
    // 10.
    if (progress.step > progress.total)
        progress.step = progress.total;
}

void Step_Progress_Window_Text(const char* text) {
    if (progress_held)
        return;
    if (installed.step_progress_text) {
        installed.step_progress_text(text);
        return;
    }
    if (!progress.open)
        return;
    progress.text = text ? text : "";
    // The headless step goes through the normal path to get its clamp. An installed text function
    // has returned above, so it must advance the bar itself.
    Step_Progress_Window(1);
}

void Close_Progress_Window() {
    if (progress_held)
        return;
    if (installed.close_progress_window) {
        installed.close_progress_window();
        return;
    }
    // Only the open mark is dropped; caption, step, total and text stay readable until the next
    // open clears or replaces them.
    progress.open = false;
}

// A plain flag, not a count: one false ends the hold however many times true was set. The outer
// work must release it before its own steps or close, which would otherwise be ignored too.
void Hold_Progress_Window(bool held) {
    progress_held = held;
}

void Pump_Messages() {
    if (installed.pump_messages)
        installed.pump_messages();
}

void Log_Debug_Output(const char* format, ...) {
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Larger than text, so the time, the label and the line break fit around a full 2,047
    // characters.
    char line[2200];
    std::snprintf(line, sizeof line, "%d Debug: %s\n", static_cast<int32_t>(std::time(nullptr)), text);
    Write_Debugger_Output(line);
}

void Show_News_Page(int page_command) {
    if (installed.show_news_page)
        installed.show_news_page(page_command);
}

void Set_Fantasy_Draft_Menu(int running) {
    if (installed.set_fantasy_draft_menu)
        installed.set_fantasy_draft_menu(running);
}

void Install_League_Services(const League_Services& services) {
    league_services = services;
}

// Refers to the live table, so a later install shows through it. To replace one service, copy the
// table, change the member and install the copy.
const League_Services& Get_League_Services() {
    return league_services;
}

int Resolve_Skin_File_Path(char* name, int size) {
    if (league_services.get_skin_file_path)
        return league_services.get_skin_file_path(name, size);
    // Reports success with name untouched, so callers go on with the path they gave.
    return 1;
}

int Store_Career_Owner_Name(const char* text) {
    if (league_services.store_fame_file_owner_name)
        return league_services.store_fame_file_owner_name(text);
    return 0;
}

void Check_Team_Defensive_Playbook(int team) {
    if (league_services.check_defensive_playbook)
        league_services.check_defensive_playbook(team);
}

bool Window_Is_Up() {
    // The null test comes first and short-circuits; without a service the answer is false.
    return league_services.main_window_is_up && league_services.main_window_is_up();
}

void Window_Redraw() {
    if (league_services.redraw_main_window)
        league_services.redraw_main_window();
}

void Window_Set_Title() {
    if (league_services.set_main_window_title)
        league_services.set_main_window_title();
}

void Window_Build_Play_Menu() {
    if (league_services.build_play_menu)
        league_services.build_play_menu();
}

void Window_Build_Game_Menu(int on) {
    if (league_services.build_game_menu)
        league_services.build_game_menu(on);
}

void Window_Enable_Menus(int on) {
    if (league_services.enable_all_menus)
        league_services.enable_all_menus(on);
}

void Window_Set_Timeline_Switch(int on) {
    if (league_services.set_timeline_switch)
        league_services.set_timeline_switch(on);
}

void Window_Create_Status_Bar() {
    if (league_services.create_status_bar)
        league_services.create_status_bar();
}

void Window_Destroy_Status_Bar() {
    if (league_services.destroy_status_bar)
        league_services.destroy_status_bar();
}

void Window_Restart_News_Ticker() {
    if (league_services.restart_news_ticker)
        league_services.restart_news_ticker();
}

void Window_Stop_News_Ticker() {
    if (league_services.stop_news_ticker)
        league_services.stop_news_ticker();
}

void Window_Repaint_Status_Bars() {
    if (league_services.repaint_status_bars)
        league_services.repaint_status_bars();
}

void Window_Show_Dialog(int dialog_id) {
    if (league_services.show_dialog)
        league_services.show_dialog(dialog_id);
}

void Window_Refresh_Draft_List() {
    if (league_services.refresh_draft_list)
        league_services.refresh_draft_list();
}

int Window_Open_Contract_Offer(int team, int slot) {
    if (league_services.open_contract_offer)
        return league_services.open_contract_offer(team, slot);
    // The same value as a declined offer, so callers need no separate case for a missing dialog.
    return 0;
}

void Apply_New_Game_Defaults() {
    if (league_services.set_new_game_defaults)
        league_services.set_new_game_defaults();
}

void Start_New_Game(int download) {
    if (league_services.start_game)
        league_services.start_game(download);
}

int Copy_Downloaded_Photos() {
    if (league_services.copy_downloaded_player_photos)
        return league_services.copy_downloaded_player_photos();
    return 0;
}

int Copy_Downloaded_Logos() {
    if (league_services.copy_downloaded_team_logos)
        return league_services.copy_downloaded_team_logos();
    return 0;
}

void Load_Season_Ratings_File(int year) {
    if (league_services.load_season_ratings_file)
        league_services.load_season_ratings_file(year);
}

void Write_Season_Reports() {
    if (league_services.write_season_reports)
        league_services.write_season_reports();
}

void Draw_Game_Scoreboard(GAME_STRUCTURE* game) {
    if (league_services.draw_game_scoreboard)
        league_services.draw_game_scoreboard(game);
}

void Window_Repaint_Now() {
    if (league_services.repaint_watched_game)
        league_services.repaint_watched_game();
}

void Animate_Play_Commentary(int delay) {
    if (league_services.animate_watched_play)
        league_services.animate_watched_play(delay);
}

void Clear_Play_Commentary() {
    if (league_services.clear_watched_play)
        league_services.clear_watched_play();
}

bool Window_Quit_Requested() {
    // Without a service this is false, so a loop that polls it must have another way to end.
    return league_services.quit_requested && league_services.quit_requested();
}

void Window_Wait_For_Message() {
    if (league_services.wait_for_next_message)
        league_services.wait_for_next_message();
}

void Clear_Games_Page_Caches() {
    if (league_services.clear_games_page_tables)
        league_services.clear_games_page_tables();
}

void Window_Game_Matchup_Dialog(GAME_STRUCTURE* game) {
    if (league_services.game_matchup_dialog)
        league_services.game_matchup_dialog(game);
}

void Queue_Message_Box_Answer(int answer) {
    scripted_answers.push_back(answer);
}

// This is the live list: the next box may move its elements, so don't keep references to single
// entries across calls that can show one.
const std::vector<Headless_Message>& Get_Headless_Messages() {
    return messages;
}

// Drops unused scripted answers along with the record, so none leaks into the next run. Posted
// messages and the progress state are left alone.
void Clear_Headless_Messages() {
    messages.clear();
    scripted_answers.clear();
}

const Headless_Progress& Get_Headless_Progress() {
    return progress;
}
