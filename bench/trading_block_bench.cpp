// The Trading Block's "Get Offers" for one player of the built-in 2019 league, run in the
// built game folder as scripts/bench.sh does: every other club asked for its best answer
// in players ("Any Players", ten tries a club) and in cash (one try a club).
#include <benchmark/benchmark.h>

#include "dialogs/trade_support.h"
#include "dialogs/trading_block.h"
#include "frontoffice/trading_rules.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"

namespace {
void Get_Offers(benchmark::State& state, int wanted) {
    if (!Load_Game("Databases/Universe-2019.dat")) {
        state.SkipWithError("no built-in league here: run in the built game folder");
        return;
    }
    Set_User_Preference(PREFERENCE_BLOCK_WANTED, wanted);
    Seed_Random_Number(1);
    int found = 0;
    for (auto _ : state) {
        TRADE_OFFER* offer = Get_Current_Trade_Offer();
        Init_Trade_Offer(offer);
        offer->team_a = 0;
        offer->team_b = 1;
        Add_Trade_Item(offer, TRADE_SIDE_A, 0);
        found = Collect_Trading_Block_Offers(nullptr);
        benchmark::DoNotOptimize(found);
    }
    state.counters["offers"] = found;
}

void BM_Get_Offers_Any_Players(benchmark::State& state) { Get_Offers(state, WANTED_ANY_PLAYERS); }
void BM_Get_Offers_Cash(benchmark::State& state) { Get_Offers(state, WANTED_CASH); }
BENCHMARK(BM_Get_Offers_Any_Players)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Get_Offers_Cash)->Unit(benchmark::kMillisecond);
}  // namespace
