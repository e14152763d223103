// Installing the higher folders' services into the league code.
#include "shell/game_services.h"

#include "dialogs/playbook_check.h"
#include "league/services.h"
#include "news/fame_file.h"
#include "platform/app.h"
#include "shell/captions.h"
#include "shell/corner_logo.h"
#include "shell/draw_services.h"
#include "shell/main_window_geometry.h"
#include "shell/menus.h"
#include "shell/news_page.h"
#include "shell/skins.h"

namespace {

bool Main_Window_Is_Up() {
    return Get_Main_Window() != nullptr;
}

}  // namespace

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
    Install_League_Services(services);

    Draw_Services draw;
    draw.news_page_active = Is_News_Page_Active;
    draw.draw_over_page_background = Draw_Page_Corner_Logo;
    Install_Draw_Services(draw);
}
