#include "tools/art_page_proof.h"

#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "league/preferences.h"
#include "news/game_view.h"
#include "shell/main_window_geometry.h"
#include "shell/news_page.h"
#include "shell/status_bars.h"

bool Draw_News_Page_Proof(int page, const char* skin, int width, int height,
                          const std::function<bool(BITMAP_HANDLE)>& use) {
    Set_Skin_Name(skin);
    Set_User_Preference(PREFERENCE_NEWS_PAGE, page);
    // The window's outer size adds a frame; what matters to the page is the client.
    Set_Main_Window_Geometry(RECT{0, 0, width, height}, width, height);
    // The bars' height as the window would have them under a news page.
    Set_Status_Bars_Height(Is_News_Page_Active()
                               ? (Get_User_Preference(PREFERENCE_NEWS_BAR) ? STATUS_BAR_HEIGHT + NEWS_BAR_HEIGHT
                                                                           : STATUS_BAR_HEIGHT)
                               : 0);
    Init_Image_Caches();
    Load_App_Fonts();
    bool done = false;
    if (Create_Main_Window_Back_Buffer()) {
        DC_HANDLE dc = Get_Main_Window_DC();
        Draw_Page_Contents(dc, page);
        Draw_Game_View_Panel(dc);
        done = use(Get_Selected_Bitmap(dc));
        Release_Main_Window_DC();
        Destroy_Main_Window_Back_Buffer();
    }
    Free_Image_Caches();
    Free_App_Fonts(1);
    Clear_Main_Window_Geometry();
    Set_Status_Bars_Height(0);
    return done;
}
