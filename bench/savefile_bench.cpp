// Saving and loading a full league block beside plain single-threaded zlib on the same
// 22,975,272 bytes. The block holds the sample league of the tests (names, vitals, played
// games, season lines), so the compression works on bytes like a real league's.
// Argument 0 runs the streams on all cores, 1 on one core.
// The _League benchmarks do the same on a real league's bytes: the file $REVIZ_BENCH_LEAGUE
// names (an auto-save, a saved season), else the built-in 2019 league of the game folder
// ($REVIZ_GAME_DIR, else the build's); each save reports its time as a share of one-core
// zlib level 6 on those bytes (of_zlib), the figure every save the game makes is held to
// (at most 0.25).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "league/savefile.h"
#include "league/universe.h"
#include "platform/debug_output.h"
#include "tests/support/sample_block.h"

namespace {
// Files go to a scratch folder ($REVIZ_BENCH_DIR, else the system's temporary folder).
struct Bench_Setup {
    std::filesystem::path dir;
    std::unique_ptr<UNIVERSE_DATA> sample{new UNIVERSE_DATA()};
    std::unique_ptr<UNIVERSE_DATA> league{new UNIVERSE_DATA()};
    bool have_league = false;
    double league_zlib_seconds = 0;  // one-core zlib level 6 on the league's bytes, best of 3

    Bench_Setup() {
        Set_Debugger_Output_Sink([](const char*) {});
        const char* game = std::getenv("REVIZ_GAME_DIR") ? std::getenv("REVIZ_GAME_DIR") : REVIZ_GAME_DIR;
        std::string league_file = std::getenv("REVIZ_BENCH_LEAGUE") ? std::getenv("REVIZ_BENCH_LEAGUE")
                                                                    : std::string(game) + "/" + BUILT_IN_DATABASE_NAME;
        Game_File_Facts facts;
        have_league = Read_Game_File_Block(league_file.c_str(), league.get(), &facts) == 1;
        const char* base = std::getenv("REVIZ_BENCH_DIR");
        dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "reviz-bench";
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        sample_block::Fill_Sample_Block(sample.get(), 2019);
        std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
        Save_Game("bench.brx", nullptr);
        if (have_league) {
            std::vector<Bytef> out(compressBound(sizeof(UNIVERSE_DATA)));
            for (int run = 0; run < 3; ++run) {
                uLongf n = out.size();
                auto start = std::chrono::steady_clock::now();
                compress2(out.data(), &n, reinterpret_cast<const Bytef*>(league.get()), sizeof(UNIVERSE_DATA), 6);
                double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                league_zlib_seconds = run == 0 ? seconds : std::min(league_zlib_seconds, seconds);
            }
        }
    }
};

Bench_Setup& Setup() {
    static Bench_Setup setup;
    return setup;
}

void Save_At_Level(benchmark::State& state, const char* name) {
    Setup();
    Set_File_Thread_Count(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (Save_Game(name, nullptr) != 0)
            state.SkipWithError("save failed");
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(name));
    Set_File_Thread_Count(0);
}

void BM_Save_Level_6(benchmark::State& state) {
    Save_At_Level(state, "save6.brx");
}

void BM_Save_Level_1(benchmark::State& state) {
    Save_At_Level(state, AUTO_SAVE_NAME);
}

// A save of the real league's bytes, timed on the wall clock as the player waits for it.
void Save_League_At_Level(benchmark::State& state, const char* name) {
    const Bench_Setup& setup = Setup();
    if (!setup.have_league) {
        state.SkipWithError("no league file: set REVIZ_BENCH_LEAGUE or build the game folder");
        return;
    }
    std::memcpy(&Universe, setup.league.get(), sizeof(UNIVERSE_DATA));
    Set_File_Thread_Count(static_cast<int>(state.range(0)));
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (Save_Game(name, nullptr) != 0)
            state.SkipWithError("save failed");
        spent += std::chrono::steady_clock::now() - start;
    }
    double each = std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(name));
    state.counters["of_zlib"] = each / setup.league_zlib_seconds;
    Set_File_Thread_Count(0);
    std::memcpy(&Universe, setup.sample.get(), sizeof(UNIVERSE_DATA));
}

void BM_Save_Level_6_League(benchmark::State& state) {
    Save_League_At_Level(state, "league6.brx");
}

void BM_Save_Level_1_League(benchmark::State& state) {
    Save_League_At_Level(state, AUTO_SAVE_NAME);
}

// Plain one-core zlib level 6 over a whole block, the figure the saves are held to.
void Compress_Level_6(benchmark::State& state, const UNIVERSE_DATA* block) {
    std::vector<Bytef> out(compressBound(sizeof(UNIVERSE_DATA)));
    uLongf n = 0;
    for (auto _ : state) {
        n = out.size();
        compress2(out.data(), &n, reinterpret_cast<const Bytef*>(block), sizeof(UNIVERSE_DATA), 6);
    }
    state.counters["file_bytes"] = static_cast<double>(n);
}

void BM_Zlib_Compress_Level_6_League(benchmark::State& state) {
    const Bench_Setup& setup = Setup();
    if (!setup.have_league) {
        state.SkipWithError("no league file: set REVIZ_BENCH_LEAGUE or build the game folder");
        return;
    }
    Compress_Level_6(state, setup.league.get());
}

void BM_Load_Game_File(benchmark::State& state) {
    Setup();
    Set_File_Thread_Count(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (Load_Game_File("bench.brx") != 1)
            state.SkipWithError("load failed");
    Set_File_Thread_Count(0);
}

void BM_Zlib_Compress_Level_6(benchmark::State& state) {
    Compress_Level_6(state, Setup().sample.get());
}

void BM_Zlib_Uncompress(benchmark::State& state) {
    const Bench_Setup& setup = Setup();
    std::vector<Bytef> packed(compressBound(sizeof(UNIVERSE_DATA)));
    uLongf packed_size = packed.size();
    compress2(packed.data(), &packed_size, reinterpret_cast<const Bytef*>(setup.sample.get()), sizeof(UNIVERSE_DATA), 6);
    std::unique_ptr<UNIVERSE_DATA> out(new UNIVERSE_DATA());
    for (auto _ : state) {
        uLongf n = sizeof(UNIVERSE_DATA);
        uncompress(reinterpret_cast<Bytef*>(out.get()), &n, packed.data(), packed_size);
    }
}
}  // namespace

BENCHMARK(BM_Zlib_Compress_Level_6)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Save_Level_6)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Save_Level_1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Zlib_Uncompress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Load_Game_File)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Zlib_Compress_Level_6_League)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Save_Level_6_League)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Save_Level_1_League)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
