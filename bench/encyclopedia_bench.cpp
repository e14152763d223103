// The whole encyclopedia export of the built-in league after one played season (seed
// 2019, played once by reviz-tool before the timing), from the game folder's templates into
// a scratch folder: seconds per export and pages per second. Goal: under 10 s on one core.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_game_folder.h"
#include "league/savefile.h"
#include "league/services.h"
#include "platform/message_codes.h"
#include "reports/encyclopedia_export.h"
#include "reports/export_settings.h"
#include "reports/template_vars.h"

namespace {
namespace fs = std::filesystem;

fs::path Scratch() {
    return fs::temp_directory_path() / ("reviz-encyclopedia-bench-" + std::to_string(getpid()));
}

bool Load_Played_League() {
    static bool ready = [] {
        if (!Enter_Bench_Game_Folder())
            return false;
        fs::create_directories(Scratch());
        std::string league = (Scratch() / "season.brx").string();
        std::string command = "../tools/reviz-tool play-season Databases/Universe-2019.dat --seed 2019 --out '" +
                              league + "' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0 && Load_Game(league.c_str()) != 0;
    }();
    return ready;
}

void Export_Played_Season(benchmark::State& state) {
    if (!Load_Played_League()) {
        state.SkipWithError("the season could not be played and loaded");
        return;
    }
    std::string site = (Scratch() / "site").string();
    Set_Export_Folder(site.c_str());
    Set_Template_Date(2020, 2, 10);
    int pages = 0;
    for (auto _ : state) {
        Queue_Message_Box_Answer(IDOK);  // the question before overwriting the last run's site
        Export_Html_Encyclopedia(nullptr, "default.css");
        const ENCYCLOPEDIA_RESULT& result = Get_Last_Encyclopedia_Result();
        pages = 0;
        for (int written : result.written)
            pages += written;
        if (result.failed != 0)
            state.SkipWithError("pages could not be written");
    }
    Clear_Headless_Messages();
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(Export_Played_Season)->Unit(benchmark::kSecond)->Iterations(3);

// The scratch folder goes with the program.
struct Scratch_Cleanup {
    ~Scratch_Cleanup() {
        std::error_code error;
        fs::remove_all(Scratch(), error);
    }
} scratch_cleanup;
}  // namespace
