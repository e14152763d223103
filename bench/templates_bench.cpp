// Every player list the encyclopedia builds, on the built-in league: the 26 name lists
// (A..Z), the 8 position lists of the whole league and the 32 team lists, each sorted as
// its table sorts it. Goal: all of them under 1 s on one core.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bench/bench_game_folder.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "reports/template_tables.h"

namespace {
bool Load_League() {
    static bool ready = [] {
        if (!Enter_Bench_Game_Folder())
            return false;
        return Load_Game("Databases/Universe-2019.dat") != 0;
    }();
    return ready;
}

void Build_Every_Player_List(benchmark::State& state) {
    if (!Load_League()) {
        state.SkipWithError("the built-in league did not load");
        return;
    }
    const int positions[] = {0, 1, 4, 3, 17, 16, 13, 14};
    size_t listed = 0;
    for (auto _ : state) {
        listed = 0;
        for (int letter = 'A'; letter <= 'Z'; ++letter) {
            Build_Player_List(-100, -1, letter);
            listed += Get_Player_List().size();
        }
        for (int position : positions) {
            Build_Player_List(-1, position, 0);
            listed += Get_Player_List().size();
        }
        for (int team = 0; team < Get_Number_Of_Teams(); ++team) {
            Build_Player_List(team, -1, 0);
            listed += Get_Player_List().size();
        }
        benchmark::DoNotOptimize(listed);
    }
    state.counters["players_listed"] = static_cast<double>(listed);
}
BENCHMARK(Build_Every_Player_List)->Unit(benchmark::kMillisecond);
}  // namespace
