// One game between two teams of a 32-team fixture league, from the set-up of the record
// to the final snap; the lineups of all 48 formations of a team; and a team's overall
// rank, which weighs every team's units. Debug output goes to a scratch folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/default_playbooks.h"
#include "engine/game_driver.h"
#include "engine/pregame.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/unit_strength.h"
#include "tools/fixture_league.h"

namespace {
void Set_Up_League() {
    static bool ready = false;
    if (ready)
        return;
    const char* base = std::getenv("REVIZ_BENCH_DIR");
    auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "reviz-bench";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    Fixture_Options options;
    options.teams = 32;
    Build_Fixture_League(options);
    for (int team = 0; team < 32; ++team)
        Reset_Team_Playbooks(team);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 1);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, 2);
    ready = true;
}

void BM_Play_Game(benchmark::State& state) {
    Set_Up_League();
    uint32_t seed = 1;
    for (auto _ : state) {
        Seed_Random_Number(seed++);
        benchmark::DoNotOptimize(Play_Game(4, 5, 1, Get_Game_Record(0)));
    }
}
BENCHMARK(BM_Play_Game)->Unit(benchmark::kMillisecond);

void BM_Set_Team_Formation_Lineups(benchmark::State& state) {
    Set_Up_League();
    for (auto _ : state)
        benchmark::DoNotOptimize(Set_Team_Formation_Lineups(6, 0));
}
BENCHMARK(BM_Set_Team_Formation_Lineups)->Unit(benchmark::kMicrosecond);

void BM_Team_Overall_Rank(benchmark::State& state) {
    Set_Up_League();
    for (auto _ : state)
        benchmark::DoNotOptimize(Get_Team_Overall_Rank(7));
}
BENCHMARK(BM_Team_Overall_Rank)->Unit(benchmark::kMicrosecond);
}  // namespace
