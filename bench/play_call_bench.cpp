// The watched game's play-call grid in the back buffer of a 1920 x 1080 main window: the
// full grid of ten play diagrams (noise field, routes, players, shadows, captions and
// keys), and one hover repaint, the mouse moving from one box to the next (two boxes
// and the description strip painted again). Goals: 16 ms and 8 ms on one core.
#include <benchmark/benchmark.h>

#include <cstring>

#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "draw/skins.h"
#include "engine/default_playbooks.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/team.h"
#include "league/universe.h"
#include "news/play_calling.h"
#include "platform/window/gdi.h"
#include "shell/main_window_geometry.h"
#include "tools/fixture_league.h"

namespace {
constexpr int OUTER_WIDTH = 1920;
constexpr int OUTER_HEIGHT = 1080;
constexpr int WEEK = 2;

struct Watched_Setup {
    GAME_STRUCTURE* game;
    Watched_Setup() {
        Start_Headless_Drawing();
        Fixture_Options options;
        options.teams = 8;
        options.seed = 7;
        Build_Fixture_League(options);
        for (int team = 0; team < 8; ++team)
            Reset_Team_Playbooks(team);
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, WEEK);
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
        Set_Team_Schedule_Stat(0, WEEK, SCHEDULE_OPPONENT, 2);
        Set_Team_Schedule_Stat(1, WEEK, SCHEDULE_OPPONENT, -1);
        Set_Calendar_PBP_Flag(0, WEEK, 1);
        game = &Universe.games[0];
        std::memset(game, 0, sizeof *game);
        game->home = 0;
        game->visitor = 1;
        game->week = WEEK;
        game->offense = 0;
        game->current_play.offensive_play = -1;
        game->current_play.defensive_play = -1;
        Set_Current_Game(game);
        Set_User_Preference(PREFERENCE_OFFENSE_GROUP, 2);
        Set_Skin_Name("ice");
        Set_Main_Window_Geometry({0, 0, OUTER_WIDTH, OUTER_HEIGHT}, OUTER_WIDTH - 16, OUTER_HEIGHT - 59);
        Init_Image_Caches();
        Create_Main_Window_Back_Buffer();
        Load_App_Fonts();
        Seed_Random_Number(1);
    }
    ~Watched_Setup() {
        Set_Current_Game(nullptr);
        Destroy_Main_Window_Back_Buffer();
        Free_Image_Caches();
        Free_App_Fonts(1);
        Clear_Main_Window_Geometry();
    }
};

void BM_Play_Call_Grid(benchmark::State& state) {
    Watched_Setup setup;
    for (auto _ : state) {
        DC_HANDLE dc = Get_Main_Window_DC();
        Clear_Box_Marks();
        Draw_Play_Call_Grid(dc, 0, 0);
        Release_Main_Window_DC();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Play_Call_Grid)->Unit(benchmark::kMillisecond);

void BM_Hover_Repaint(benchmark::State& state) {
    Watched_Setup setup;
    // The page has been painted before the mouse moves over it: its background is loaded.
    Handle_Games_Page_Hover(11 + 75 + 150, 340);
    int n = 0;
    for (auto _ : state) {
        // From the middle of box 0 to the middle of box 1 and back.
        int x = 11 + 75 + 150 * (n++ % 2);
        Handle_Games_Page_Hover(x, 340);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Hover_Repaint)->Unit(benchmark::kMillisecond);
}  // namespace
