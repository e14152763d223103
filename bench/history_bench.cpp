// History benchmarks, run in the built game folder as scripts/bench.sh does: a whole fantasy
// draft of the built-in 2019 league (2,080 computer picks and the move to the new rosters),
// and one week's rebuild of the all-time leader lists (the game list from the week's
// numbers, then the career list).
#include <benchmark/benchmark.h>

#include "league/player.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "platform/window/messages.h"
#include "players/fantasy_draft.h"
#include "season/all_time_leaders.h"

namespace {

constexpr const char* BUILT_IN_LEAGUE = "Databases/Universe-2019.dat";

void BM_Fantasy_Draft_2019(benchmark::State& state) {
    int picks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!Load_Game(BUILT_IN_LEAGUE)) {
            state.SkipWithError("no built-in league here: run in the built game folder");
            return;
        }
        Seed_Random_Number(12345);
        Set_All_Teams_Control(CONTROL_COMPUTER);
        Clear_Posted_Messages();
        state.ResumeTiming();
        Start_Fantasy_Draft(1, 5);
        unsigned message = 0;
        picks = 1;
        while (Take_Posted_Message(&message)) {
            Continue_Fantasy_Draft();
            ++picks;
        }
    }
    state.counters["picks"] = picks;
}
BENCHMARK(BM_Fantasy_Draft_2019)->Unit(benchmark::kMillisecond)->Iterations(1);

// A week of the built-in league: every player's career grows by a game's worth, then the
// lists are rebuilt.
void BM_Rebuild_All_Time_Leaders(benchmark::State& state) {
    if (!Load_Game(BUILT_IN_LEAGUE)) {
        state.SkipWithError("no built-in league here: run in the built game folder");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Update_All_Time_Leader_Careers(ATL_SNAPSHOT_CAREER);
        For_Each_Valid_Player([](TNUM t, INDEX s) {
            for (int code = 0; code < 20; ++code)
                Set_Player_Stat(t, s, SEASON_CAREER, code, Get_Player_Stat(t, s, SEASON_CAREER, code) + code % 3);
        });
        state.ResumeTiming();
        Rebuild_All_Time_Leaders();
    }
}
BENCHMARK(BM_Rebuild_All_Time_Leaders)->Unit(benchmark::kMillisecond);

}  // namespace
