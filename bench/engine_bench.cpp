// Whole games of the engine on one core: random pairs of a 32-team fixture league, each
// game played from the same league as a day's unwatched games are (derived-statistic
// caches on, the league's play averages up to date) and put back afterwards, off the
// clock. The game files are off, but every game still builds its page buffers and makes
// its commentary draws and injury checks. Reported as games per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/default_playbooks.h"
#include "engine/game_driver.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/season_stats.h"
#include "season/week_games.h"
#include "tools/fixture_league.h"
#include "tools/game_snapshot.h"

// The snapshot lives with reviz-tool; the benchmark builds the same source.
#include "tools/game_snapshot.cpp"

namespace {
constexpr int TEAMS = 32;
constexpr int WEEK = 1;

void Set_Up_League() {
    static bool ready = false;
    if (ready)
        return;
    const char* base = std::getenv("REVIZ_BENCH_DIR");
    auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "reviz-bench";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    Fixture_Options options;
    options.teams = TEAMS;
    Build_Fixture_League(options);
    for (int team = 0; team < TEAMS; ++team)
        Reset_Team_Playbooks(team);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, WEEK);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_User_Preference(PREFERENCE_CURRENT_GAME_RECORD, 0);
    Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, WEEK + 1);
    Enable_Derived_Stat_Caches();
    Update_League_Play_Averages();
    ready = true;
}

void BM_Unwatched_Games(benchmark::State& state) {
    Set_Up_League();
    Seed_Random_Number(1);
    std::mt19937 pairs(1);
    std::uniform_int_distribution<int> pick(0, TEAMS - 1);
    GAME_STRUCTURE* record = Get_Game_Record(0);
    Game_Snapshot snapshot;
    for (auto _ : state) {
        state.PauseTiming();
        int home = pick(pairs);
        int visitor;
        do
            visitor = pick(pairs);
        while (visitor == home);
        Take_Game_Snapshot(&snapshot, home, visitor);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Play_Game(home, visitor, WEEK, record));
        state.PauseTiming();
        Restore_Game_Snapshot(snapshot, record);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items per second = games per second");
}
BENCHMARK(BM_Unwatched_Games)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
}  // namespace
