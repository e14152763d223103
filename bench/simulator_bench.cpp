// Season simulator benchmark: one simulated season of the built-in 2019 league from week 0,
// as the Simulation Tool runs it (the league copied, the season played to its champion,
// the results added to "Simulator.dat", the league put back and both reports written),
// run in the built game folder as scripts/bench.sh does. The results files it leaves are
// removed afterwards.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/game_files.h"
#include "import/season_simulator.h"
#include "league/random.h"
#include "league/savefile.h"
#include "season/week_games.h"
#include "shell/game_services.h"

namespace {
constexpr const char* BUILT_IN_LEAGUE = "Databases/Universe-2019.dat";

void BM_Simulated_Season_2019(benchmark::State& state) {
    if (Get_Game_Engine().play_game == nullptr) {
        state.SkipWithError("no game engine installed");
        return;
    }
    Install_Game_Services();
    Set_Game_Files_Written(0);
    if (!Load_Game(BUILT_IN_LEAGUE)) {
        state.SkipWithError("no built-in league here: run in the built game folder");
        return;
    }
    Seed_Random_Number(1);
    for (auto _ : state)
        Run_Season_Simulator(1);
    for (const char* name : {SIMULATOR_FILE_NAME, "Simulator.txt", "Simulator.csv"})
        std::remove(name);
    state.SetLabel("seconds per simulated season");
}
BENCHMARK(BM_Simulated_Season_2019)->Unit(benchmark::kSecond)->Iterations(2);
}  // namespace
