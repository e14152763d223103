// Season benchmarks: a whole 2019 season (regular season and playoffs) of a 32-team league
// played by the installed game engine (with its box-score files switched off by the
// engine's own setting); and the random
// schedule generator, the slowest way a season gets its schedule.
#include <benchmark/benchmark.h>

#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "season/new_season.h"
#include "season/random_schedule.h"
#include "season/schedule_builder.h"
#include "season/season_driver.h"
#include "season/season_rules.h"
#include "season/week_games.h"
#include "tools/fixture_league.h"

// The fixture builder lives with reviz-tool; the benchmark builds the same source, as the
// tests do.
#include "tools/fixture_league.cpp"

namespace {
void Make_League(int teams, int year, bool rosters) {
    Fixture_Options options;
    options.teams = teams;
    options.rosters = rosters;
    Build_Fixture_League(options);
    Set_User_Preference(22, 0);
    Set_Universe_Stat(3, year);
    Apply_Season_Rules();
}

void BM_Season_2019(benchmark::State& state) {
    if (Get_Game_Engine().play_game == nullptr) {
        state.SkipWithError("no game engine installed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Make_League(32, 2019, true);
        Start_Season(0);
        Seed_Random_Number(1);
        state.ResumeTiming();
        while (!Season_Is_Over()) {
            int week = Get_User_Preference(23);
            Play_Weeks(22);
            if (Get_User_Preference(23) == week)
                break;
        }
    }
    state.SetLabel("seconds per season");
}
BENCHMARK(BM_Season_2019)->Unit(benchmark::kSecond)->Iterations(3);

void BM_Random_Schedule(benchmark::State& state) {
    Make_League(static_cast<int>(state.range(0)), 2010, false);
    Set_Universe_Stat(GAMES_PER_SEASON_STAT, 16);
    Seed_Random_Number(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Make_Season_Schedule());
}
BENCHMARK(BM_Random_Schedule)->Arg(24)->Arg(35)->Unit(benchmark::kMillisecond);
}  // namespace
