// Season benchmarks: a whole season of the built-in 2019 league (the regular season and
// the playoffs, from week 0 to the champion) played by the game engine with the game files
// and the auto-save switched off, run in the built game folder as scripts/bench.sh does;
// the same season carried on through the off-season and the college draft to week 0 of the
// next, every team computer-run as the several-seasons command plays it; and the random
// schedule generator, the slowest way a season gets its schedule.
#include <benchmark/benchmark.h>

#include "engine/game_files.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "season/random_schedule.h"
#include "season/schedule_builder.h"
#include "season/season_driver.h"
#include "season/season_rules.h"
#include "season/week_games.h"
#include "shell/game_services.h"
#include "tools/fixture_league.h"

namespace {
constexpr int OFFSEASON_WEEK = 100;

void Make_League(int teams, int year, bool rosters) {
    Fixture_Options options;
    options.teams = teams;
    options.rosters = rosters;
    Build_Fixture_League(options);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    Apply_Season_Rules();
}

constexpr const char* BUILT_IN_LEAGUE = "Databases/Universe-2019.dat";

void BM_Season_2019(benchmark::State& state) {
    if (Get_Game_Engine().play_game == nullptr) {
        state.SkipWithError("no game engine installed");
        return;
    }
    Install_Game_Services();
    Set_Game_Files_Written(0);
    int games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!Load_Game(BUILT_IN_LEAGUE)) {
            state.SkipWithError("no built-in league here: run in the built game folder");
            return;
        }
        Set_User_Preference(PREFERENCE_AUTO_SAVE, 0);
        Seed_Random_Number(1);
        state.ResumeTiming();
        while (!Season_Is_Over()) {
            int week = Get_Week_Index();
            Play_Weeks(22);
            if (Get_Week_Index() == week)
                break;
        }
        state.PauseTiming();
        games = Count_Played_Games();
        state.ResumeTiming();
    }
    state.counters["games"] = games;
    state.SetLabel("seconds per season");
}
BENCHMARK(BM_Season_2019)->Unit(benchmark::kSecond)->Iterations(3);

// Plays on while the week stays where it was only when the league cannot go on.
bool Play_On() {
    int week = Get_Week_Index();
    int season = Get_Season_Number();
    Play_Weeks(22);
    return Get_Week_Index() != week || Get_Season_Number() != season;
}

void BM_Season_Into_The_Next_2019(benchmark::State& state) {
    if (Get_Game_Engine().play_game == nullptr) {
        state.SkipWithError("no game engine installed");
        return;
    }
    Install_Game_Services();
    Set_Game_Files_Written(0);
    for (auto _ : state) {
        state.PauseTiming();
        if (!Load_Game(BUILT_IN_LEAGUE)) {
            state.SkipWithError("no built-in league here: run in the built game folder");
            return;
        }
        Set_User_Preference(PREFERENCE_AUTO_SAVE, 0);
        Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
        Seed_Random_Number(1);
        int season = Get_Season_Number();
        state.ResumeTiming();
        while (!Season_Is_Over() && Play_On()) {
        }
        while ((Get_Season_Number() == season || Get_Week_Index() == OFFSEASON_WEEK) && Play_On()) {
        }
    }
    state.SetLabel("seconds from week 0 to week 0 of the next season");
}
BENCHMARK(BM_Season_Into_The_Next_2019)->Unit(benchmark::kSecond)->Iterations(3);

void BM_Random_Schedule(benchmark::State& state) {
    Make_League(static_cast<int>(state.range(0)), 2010, false);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
    Seed_Random_Number(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Make_Season_Schedule());
}
BENCHMARK(BM_Random_Schedule)->Arg(24)->Arg(35)->Unit(benchmark::kMillisecond);
}  // namespace
