// Front-office benchmarks on the built-in 2019 league, run in the built game folder as
// scripts/bench.sh does: the needs tables of all 32 teams, one three-for-three offer scored
// as the computer scores it, and one week's game settlement (16 games, both franchise
// values over whole rosters each).
#include <benchmark/benchmark.h>

#include <cstring>

#include "frontoffice/game_settlement.h"
#include "frontoffice/team_needs.h"
#include "frontoffice/trade_evaluation.h"
#include "frontoffice/trade_values.h"
#include "frontoffice/trading_rules.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/structure.h"

namespace {
constexpr const char* BUILT_IN_LEAGUE = "Databases/Universe-2019.dat";

bool Load(benchmark::State& state) {
    if (Load_Game(BUILT_IN_LEAGUE))
        return true;
    state.SkipWithError("no built-in league here: run in the built game folder");
    return false;
}

void BM_Team_Needs_All_Teams(benchmark::State& state) {
    if (!Load(state))
        return;
    Seed_Random_Number(1);
    int needs[NEED_TABLE_SIZE];
    for (auto _ : state) {
        for (int team = 0; team < Get_Number_Of_Teams(); ++team)
            Get_Team_Needs(static_cast<TNUM>(team), needs);
        benchmark::DoNotOptimize(needs);
    }
}
BENCHMARK(BM_Team_Needs_All_Teams)->Unit(benchmark::kMillisecond);

void BM_Evaluate_Three_For_Three(benchmark::State& state) {
    if (!Load(state))
        return;
    Seed_Random_Number(1);
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    offer.team_a = 5;
    offer.team_b = 9;
    for (int code : {0, 12, 30}) {
        Add_Trade_Item(&offer, TRADE_SIDE_A, code);
        Add_Trade_Item(&offer, TRADE_SIDE_B, code);
    }
    int needs[NEED_TABLE_SIZE];
    Get_Team_Needs(offer.team_b, needs);
    for (auto _ : state)
        benchmark::DoNotOptimize(Evaluate_Trade_Offer_As_Computer(&offer, needs));
}
BENCHMARK(BM_Evaluate_Three_For_Three)->Unit(benchmark::kMicrosecond);

// Sixteen games between neighbouring team numbers, settled as a week's games are.
void BM_Week_Settlement(benchmark::State& state) {
    if (!Load(state))
        return;
    Seed_Random_Number(1);
    GAME_STRUCTURE game;
    std::memset(&game, 0, sizeof game);
    game.attendance = 65000;
    for (auto _ : state) {
        for (int team = 0; team + 1 < Get_Number_Of_Teams(); team += 2) {
            game.home = static_cast<TNUM>(team);
            game.visitor = static_cast<TNUM>(team + 1);
            Settle_Game_Finances(&game);
        }
    }
}
BENCHMARK(BM_Week_Settlement)->Unit(benchmark::kMillisecond);
}  // namespace
