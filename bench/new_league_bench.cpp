// New-league benchmarks, run in the built game folder as scripts/bench.sh does: the
// Fictional Players option over the built-in 2019 league (names, the shuffle, 580 rounds of
// computer trades, every career invented, depth charts and payrolls). Goal: under 30 s.
#include <benchmark/benchmark.h>

#include "bench/bench_game_folder.h"
#include "league/player.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "players/name_pools.h"
#include "setup/fictional_players.h"

namespace {

constexpr const char* BUILT_IN_LEAGUE = "Databases/Universe-2019.dat";

void BM_Create_Fictional_Players_2019(benchmark::State& state) {
    if (!Enter_Bench_Game_Folder()) {
        state.SkipWithError("no game folder");
        return;
    }
    int players = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!Load_Game(BUILT_IN_LEAGUE)) {
            state.SkipWithError("no built-in league here: run in the built game folder");
            return;
        }
        Clear_Name_Pools();
        Seed_Random_Number(12345);
        state.ResumeTiming();
        Create_Fictional_Players();
        state.PauseTiming();
        players = 0;
        for (int team = 0; team < Get_Number_Of_Teams(); ++team)
            players += Get_Number_Of_Players(static_cast<TNUM>(team));
        state.ResumeTiming();
    }
    state.counters["league_players"] = players;
}
BENCHMARK(BM_Create_Fictional_Players_2019)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
