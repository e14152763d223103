// Every news page drawn whole into the back buffer of a 1920 x 1080 main window, on the
// built-in league after eight weeks of play, as the window paints a page it has not
// drawn yet. Goal: each page under 16 ms on one core.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bench/bench_game_folder.h"
#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/team.h"
#include "platform/window/gdi.h"
#include "season/season_driver.h"
#include "shell/game_services.h"
#include "shell/main_window_geometry.h"
#include "shell/news_page.h"

namespace {
constexpr int OUTER_WIDTH = 1920;
constexpr int OUTER_HEIGHT = 1080;

struct Played_League {
    bool ready = false;
    Played_League() {
        if (!Enter_Bench_Game_Folder())
            return;
        Install_Game_Services();
        Start_Headless_Drawing();
        if (!Load_Game("Databases/Universe-2019.dat"))
            return;
        Seed_Random_Number(1);
        Play_Weeks(8);
        Set_Team_Stat(5, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 5);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 5);
        Set_Skin_Name("ice");
        Set_Main_Window_Geometry({0, 0, OUTER_WIDTH, OUTER_HEIGHT}, OUTER_WIDTH - 16, OUTER_HEIGHT - 59);
        Init_Image_Caches();
        Load_App_Fonts();
        ready = Create_Main_Window_Back_Buffer() != 0;
    }
};

Played_League& League() {
    static Played_League league;
    return league;
}

void Draw_Page(benchmark::State& state) {
    if (!League().ready) {
        state.SkipWithError("the built-in league could not be loaded and played");
        return;
    }
    int page = (int)state.range(0);
    Set_User_Preference(PREFERENCE_NEWS_PAGE, page);
    DC_HANDLE dc = Get_Main_Window_DC();
    for (auto _ : state)
        Draw_Page_Contents(dc, page);
    Release_Main_Window_DC();
}
}  // namespace

BENCHMARK(Draw_Page)
    ->Arg(NEWS_PAGE_STANDINGS)
    ->Arg(NEWS_PAGE_LEADERS)
    ->Arg(NEWS_PAGE_FINANCES)
    ->Arg(NEWS_PAGE_CALENDAR)
    ->Arg(NEWS_PAGE_FAME)
    ->Arg(NEWS_PAGE_PLAYOFFS)
    ->Arg(NEWS_PAGE_DRAFT)
    ->Arg(NEWS_PAGE_CHAMPIONS)
    ->Unit(benchmark::kMillisecond);
