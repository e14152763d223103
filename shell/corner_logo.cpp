// The corner logo.
#include "shell/corner_logo.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "engine/game_view.h"
#include "engine/team_logo.h"
#include "league/game_record.h"
#include "league/structure.h"
#include "shell/main_window_geometry.h"
#include "shell/status_bars.h"

namespace {
constexpr int LOGO_RIGHT_MARGIN = 8;
constexpr int LOGO_MOST_PAGE_UNITS = 48;
RECT corner_logo_rect{0, 0, 0, 0};

// The logo entry, loaded (rows kept, so it is not read at every paint); a logo that does
// not decode gives way to the filler.
IMAGE_CACHE_ENTRY* Load_Logo(DC_HANDLE dc, int team, char* image_name, int size) {
    char file[TEAM_LOGO_PATH_SIZE];
    Get_Team_Logo_File(file, team);
    for (const char* name : {(const char*)file, FILLER_LOGO_FILE}) {
        // Kept rows (L); drawn smaller than its own size on a small page, halftoned (H).
        std::snprintf(image_name, (size_t)size, "%s:LH", name);
        Draw_Cached_Image(image_name, nullptr, 0, 0, -1, -1);
        IMAGE_CACHE_ENTRY* e = Find_Image_Cache_Entry(image_name);
        if (e && e->bitmap)
            return e;
    }
    return nullptr;
}
}  // namespace

void Draw_Corner_Team_Logo(DC_HANDLE dc) {
    if (!dc)
        return;
    char image_name[TEAM_LOGO_PATH_SIZE + 4];
    IMAGE_CACHE_ENTRY* e = Load_Logo(dc, Get_Selected_Team(), image_name, (int)sizeof image_name);
    if (!e)
        return;
    int client_width = 0, client_height = 0;
    Get_Main_Window_Client_Size(&client_width, &client_height);
    int right = client_width - LOGO_RIGHT_MARGIN;
    int bottom = client_height - Get_Status_Bars_Height();
    // The logos are made at the art's scale, two pixels a page unit: on a smaller page the
    // logo shrinks with it rather than covering what the page writes in its corner (at
    // 1024 x 768 the games page's last row of scores).
    RECT most_page{0, 0, LOGO_MOST_PAGE_UNITS, LOGO_MOST_PAGE_UNITS}, most;
    Copy_Enlarged_Rectangle(&most, &most_page);
    int limit = std::min(most.right - most.left, most.bottom - most.top);
    int width = e->width, height = e->height, side = std::max(width, height);
    if (limit > 0 && side > limit) {
        width = std::max(1, width * limit / side);
        height = std::max(1, height * limit / side);
    }
    corner_logo_rect = {right - width, bottom - height, right, bottom};
    Blit_Cache_Entry(dc, e, 255, corner_logo_rect.left, corner_logo_rect.top, width, height, 0, 0, -1, -1);
}

void Draw_Page_Corner_Logo(DC_HANDLE dc) {
    if (Get_Status_Bars_Height() > 0 && !Is_Watched_Game(Get_Current_Game()))
        Draw_Corner_Team_Logo(dc);
}

void Get_Corner_Logo_Rect(RECT* rect) {
    if (rect)
        *rect = corner_logo_rect;
}
