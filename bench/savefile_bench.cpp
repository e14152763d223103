// Saving and loading a full league block beside plain single-threaded zlib on the same
// 22,975,272 bytes. The block holds the sample league of the tests (names, vitals, played
// games, season lines), so the compression works on bytes like a real league's.
// Argument 0 runs the streams on all cores, 1 on one core.
#include <benchmark/benchmark.h>
#include <zlib.h>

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

    Bench_Setup() {
        const char* base = std::getenv("REVIZ_BENCH_DIR");
        dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "reviz-bench";
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        Set_Debugger_Output_Sink([](const char*) {});
        sample_block::Fill_Sample_Block(sample.get(), 2019);
        std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
        Save_Game("bench.brx", nullptr);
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

void BM_Load_Game_File(benchmark::State& state) {
    Setup();
    Set_File_Thread_Count(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (Load_Game_File("bench.brx") != 1)
            state.SkipWithError("load failed");
    Set_File_Thread_Count(0);
}

void BM_Zlib_Compress_Level_6(benchmark::State& state) {
    const Bench_Setup& setup = Setup();
    std::vector<Bytef> out(compressBound(sizeof(UNIVERSE_DATA)));
    uLongf n = 0;
    for (auto _ : state) {
        n = out.size();
        compress2(out.data(), &n, reinterpret_cast<const Bytef*>(setup.sample.get()), sizeof(UNIVERSE_DATA), 6);
    }
    state.counters["file_bytes"] = static_cast<double>(n);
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
