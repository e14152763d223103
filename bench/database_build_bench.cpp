// One season's database build: the fixture statistics files of 2018 (four invented clubs)
// read, rated, set up as a new game and saved, with the game folder's built-in database as
// the seed of the cities.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "import/database_builder.h"
#include "league/services.h"
#include "platform/debug_output.h"

namespace {
namespace fs = std::filesystem;

// The game folder's seed, cities, names and playbooks and the fixture files in a scratch
// folder ($REVIZ_BENCH_DIR, else the system's temporary folder).
void Lay_Out() {
    static bool done = false;
    if (done)
        return;
    done = true;
    const char* base = std::getenv("REVIZ_BENCH_DIR");
    fs::path dir = fs::path(base ? base : fs::temp_directory_path().string()) / "reviz-bench-build";
    fs::remove_all(dir);
    fs::create_directories(dir / "Output");
    fs::path game(REVIZ_GAME_DIR);
    for (const char* part : {"Cities.txt", "Databases", "names", "playbooks", "Input"})
        fs::copy(game / part, dir / part, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy(fs::path(REVIZ_SOURCE_DIR) / "tests/data/import/Input/Stats", dir / "Input/Stats",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy_file(dir / "Input/Stats/Leagues/2019_league.csv", dir / "Input/Stats/Leagues/2018_league.csv",
                  fs::copy_options::overwrite_existing);
    fs::current_path(dir);
    Set_Debugger_Output_Sink([](const char*) {});
}

void BM_Build_One_Season(benchmark::State& state) {
    Lay_Out();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Build_Historical_Database(2018));
        Clear_Headless_Messages();
    }
}
BENCHMARK(BM_Build_One_Season)->Unit(benchmark::kMillisecond);
}  // namespace
