// Whole games of the engine on one core, in a calibrated mid-season week: the built-in 2019
// league (Databases/Universe-2019.dat of the game folder) is played once, off the clock,
// from week 0 to week 8 as the Play menu's spans play it (every team computer-run, the
// generator seeded with 1, no game files, no auto-save); then random pairs of its teams
// play, each game from that same league as a day's unwatched games are (derived-statistic
// caches on, the league's play averages up to date) and put back afterwards, off the clock.
// Every run starts from the generator as the weeks left it, with the pairs drawn as
// reviz-tool sim-games draws them, so the games are the first ones of
// "sim-games Databases/Universe-2019.dat --seed 1 --week 8". The game files are off, but
// every game still builds its page buffers and makes its commentary draws and injury
// checks. Reported as games per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "bench/bench_game_folder.h"
#include "engine/game_driver.h"
#include "engine/game_files.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/team.h"
#include "platform/debug_output.h"
#include "tools/game_snapshot.h"
#include "tools/pair_games.h"

// The snapshot and the pair games' set-up live with reviz-tool; the benchmark builds the
// same sources.
#include "tools/game_snapshot.cpp"
#include "tools/pair_games.cpp"

namespace {
constexpr int WEEK = 8;
constexpr uint32_t SEED = 1;

struct Mid_Season_League {
    bool ready = false;
    std::vector<int> teams;
    GAME_STRUCTURE* record = nullptr;
    Random_Generator after_weeks{};
};

// The league at week 8, made once; null (with the reason) when it cannot be.
const Mid_Season_League* Set_Up_League(const char** fault) {
    static Mid_Season_League league;
    static const char* set_up_fault = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        Set_Debugger_Output_Sink([](const char*) {});
        Set_Game_Files_Written(0);
        if (!Enter_Bench_Game_Folder() || !Load_Game(BUILT_IN_DATABASE_NAME)) {
            set_up_fault = "no built-in league here: run in the built game folder";
        } else {
            Set_All_Teams_Control(CONTROL_COMPUTER);
            Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
            Seed_Random_Number(SEED);
            if (!Play_League_To_Week(WEEK) || !(league.record = Set_Up_Pair_Games())) {
                set_up_fault = "the league could not be played to week 8";
            } else {
                for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
                    if (Is_Active_Team(team))
                        league.teams.push_back(team);
                league.after_weeks = random_generator;
                league.ready = true;
            }
        }
    }
    *fault = set_up_fault;
    return league.ready ? &league : nullptr;
}

void BM_Unwatched_Games(benchmark::State& state) {
    const char* fault = nullptr;
    const Mid_Season_League* league = Set_Up_League(&fault);
    if (!league) {
        state.SkipWithError(fault);
        return;
    }
    random_generator = league->after_weeks;
    std::mt19937 pairs(SEED);
    std::uniform_int_distribution<size_t> pick(0, league->teams.size() - 1);
    Game_Snapshot snapshot;
    for (auto _ : state) {
        state.PauseTiming();
        int visitor = league->teams[pick(pairs)];
        int home;
        do
            home = league->teams[pick(pairs)];
        while (home == visitor);
        Take_Game_Snapshot(&snapshot, home, visitor);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Play_Game(home, visitor, WEEK, league->record));
        state.PauseTiming();
        Restore_Game_Snapshot(snapshot, league->record);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items per second = games per second");
}
BENCHMARK(BM_Unwatched_Games)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
}  // namespace
