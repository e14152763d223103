// One whole paint of the player card (background, photo, header, block, note, evaluation
// and statistics) over a 1920 x 1080 main window, for a starting quarterback of the
// built-in league after eight weeks of play, as the card repaints once its background is
// loaded. Goal: under 16 ms on one core.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bench/bench_game_folder.h"
#include "dialogs/player_card.h"
#include "draw/app_fonts.h"
#include "draw/skins.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/team.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/responder.h"
#include "platform/window/window.h"
#include "season/season_driver.h"
#include "shell/game_services.h"
#include "tools/offscreen_main_window.h"

namespace {
struct Card_League {
    bool ready = false;
    Card_League() {
        if (!Enter_Bench_Game_Folder())
            return;
        Install_Game_Services();
        Start_Headless_Drawing();
        if (!Load_Game("Databases/Universe-2019.dat"))
            return;
        Seed_Random_Number(1);
        Play_Weeks(8);
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_Skin_Name("ice");
        ready = Open_Offscreen_Main_Window(1920, 1080);
        Load_App_Fonts();
        Start_Responder();
    }
};

Card_League& League() {
    static Card_League league;
    return league;
}

void BM_Paint_Player_Card(benchmark::State& state) {
    if (!League().ready) {
        state.SkipWithError("the built-in league could not be loaded and played");
        return;
    }
    Script_Dialog(PLAYER_CARD_DIALOG_ID, [&](WINDOW_HANDLE card) {
        RECT client;
        Get_Client_Rect(card, &client);
        uint8_t* bits = nullptr;
        BITMAP_HANDLE bitmap = Create_DIB_Section(client.right, client.bottom, 4, &bits);
        DC_HANDLE dc = Create_Memory_DC(nullptr);
        BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);
        Paint_Player_Card(card, dc);   // loads the background once
        for (auto _ : state)
            Paint_Player_Card(card, dc);
        Select_Bitmap(dc, first);
        Delete_DC(dc);
        Delete_Bitmap(bitmap);
        End_Dialog(card, 1);
    });
    Show_Player_Card(Get_Main_Window(), 0, 0, nullptr);
}
BENCHMARK(BM_Paint_Player_Card)->Unit(benchmark::kMillisecond);
}  // namespace
