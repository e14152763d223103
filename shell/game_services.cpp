// Installing the higher folders' services into the league code.
#include "shell/game_services.h"

#include "dialogs/contract_offer.h"
#include "dialogs/playbook_check.h"
#include "dialogs/player_list.h"
#include "draw/draw_services.h"
#include "draw/skins.h"
#include "import/downloaded_images.h"
#include "import/ratings_file.h"
#include "league/services.h"
#include "news/fame_file.h"
#include "news/game_view.h"
#include "platform/window/app.h"
#include "platform/window/messages.h"
#include "reports/season_reports.h"
#include "setup/game_matchup.h"
#include "setup/new_game.h"
#include "shell/captions.h"
#include "shell/corner_logo.h"
#include "shell/dialog_dispatch.h"
#include "shell/games_page.h"
#include "shell/main_window_geometry.h"
#include "shell/menus.h"
#include "shell/news_page.h"
#include "shell/news_ticker.h"
#include "shell/status_bars.h"
#include "shell/timeline.h"

namespace {

// Turns the window handle into a yes or no, so the service table need not carry a window type for
// this question.
bool Main_Window_Is_Up() {
    return Get_Main_Window() != nullptr;
}

// Compared at compile time, so the build stops if the two values ever differ.
static_assert(FANTASY_DRAFT_NEXT_PICK == WM_USER);

// The service takes only an identifier. The owner is looked up at each call, so the dialog belongs
// to whatever main window exists at that moment.
void Show_Main_Window_Dialog(int dialog_id) {
    Show_Dialog(Get_Main_Window(), dialog_id);
}

// The league's own offer, made with no owner window.
int Open_League_Contract_Offer(int team, int slot) {
    return Open_Contract_Offer(nullptr, static_cast<TNUM>(team), static_cast<INDEX>(slot));
}

// Takes two steps in a fixed order: the year becomes a path in the local buffer, whose size is
// passed along, and the file at that path is then loaded.
void Load_Season_Ratings(int year) {
    char name[128];
    Get_Season_Ratings_Path(year, name, sizeof name);
    Load_Player_Ratings_File(0, name);
}

// Joins three reports into the single call that the service table holds for them.
void Write_End_Of_Season_Reports() {
    Write_Awards_Report();
    Write_Money_Report();
    Write_Standings_Report();
}

}  // namespace

// Fills two local tables with function addresses and hands each over, the league's first and the
// drawing code's second. Where a service needs an argument added or several calls joined, the
// table points at one of the small wrappers above.
void Install_Game_Services() {
    League_Services services;
    services.get_skin_file_path = Get_Skin_File_Path;
    services.store_fame_file_owner_name = Store_Fame_File_Owner_Name;
    services.check_defensive_playbook = Check_Defensive_Playbook;
    services.main_window_is_up = Main_Window_Is_Up;
    services.redraw_main_window = Redraw_Main_Window;
    services.set_main_window_title = Set_Main_Window_Title;
    services.build_play_menu = Build_Play_Menu;
    services.build_game_menu = Build_Game_Menu;
    services.enable_all_menus = Enable_All_Menus;
    services.set_timeline_switch = Set_Timeline_Switch;
    services.create_status_bar = Create_Status_Bar;
    services.destroy_status_bar = Destroy_Status_Bar;
    services.restart_news_ticker = Restart_News_Ticker;
    services.stop_news_ticker = Stop_News_Ticker;
    services.repaint_status_bars = Repaint_Status_Bars;
    // Show_Dialog also wants an owner window, so the wrapper that supplies it is installed
    // instead.
    services.show_dialog = Show_Main_Window_Dialog;
    services.refresh_draft_list = Refresh_Draft_List;
    services.open_contract_offer = Open_League_Contract_Offer;
    services.set_new_game_defaults = Set_New_Game_Defaults;
    services.start_game = Start_Game;
    services.copy_downloaded_player_photos = Copy_Downloaded_Player_Photos;
    services.copy_downloaded_team_logos = Copy_Downloaded_Team_Logos;
    services.load_season_ratings_file = Load_Season_Ratings;
    services.write_season_reports = Write_End_Of_Season_Reports;
    services.draw_game_scoreboard = Paint_Game_Scoreboard;
    services.repaint_watched_game = Repaint_Watched_Game;
    services.animate_watched_play = Animate_Watched_Play;
    services.clear_watched_play = Clear_Watched_Play;
    services.quit_requested = Is_Quit_Requested;
    services.wait_for_next_message = Wait_For_Next_Message;
    services.clear_games_page_tables = Clear_Games_Page_Tables;
    services.game_matchup_dialog = Game_Matchup_Dialog;
    // Comes after the assignments, so the table handed over already holds the functions set above.
    Install_League_Services(services);

    Draw_Services draw;
    draw.news_page_active = Is_News_Page_Active;
    draw.draw_over_page_background = Draw_Page_Corner_Logo;
    Install_Draw_Services(draw);
}
