// New Game in the built game folder, as scripts/bench.sh runs it: one season change of the
// dialog (the season's database loaded, its ratings file looked for, the team list, the
// franchise texts, the notable players and the season line refilled), the 2019 season
// chosen again and again.
#include <benchmark/benchmark.h>

#include "bench/bench_game_folder.h"
#include "dialogs/new_game_dialog.h"
#include "league/preferences.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/responder.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/game_services.h"

namespace {
bool Ready() {
    static bool ready = [] {
        if (!Enter_Bench_Game_Folder())
            return false;
        Install_Game_Services();
        Start_Headless_Drawing();
        Create_Dialog_Brushes();
        Start_Responder();
        return true;
    }();
    return ready;
}

void BM_NewGameSeasonChange(benchmark::State& state) {
    if (!Ready()) {
        state.SkipWithError("no game folder");
        return;
    }
    Script_Dialog(NEW_GAME_DIALOG_ID, [&](WINDOW_HANDLE d) {
        for (auto _ : state) {
            Send_Dlg_Item_Message(d, NEW_GAME_YEAR_COMBO, CB_SETCURSEL, 2019 - NEW_GAME_FIRST_YEAR, 0);
            Send_Message(d, WM_COMMAND, Make_WParam(NEW_GAME_YEAR_COMBO, CBN_SELCHANGE), 0);
        }
        if (Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) != 2019)
            state.SkipWithError("the 2019 season did not load");
        End_Dialog(d, 2);
    });
    Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0);
}
BENCHMARK(BM_NewGameSeasonChange)->Unit(benchmark::kMillisecond);
}  // namespace
