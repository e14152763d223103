// A season of the built-in 2019 league (week 0 to the champion) played with its box scores
// and recaps written, once into an empty Output folder and once into one that already holds
// 27,000 files (fifty seasons' worth of older box scores and recaps). Each new file's name
// is looked up without regard to case before it is made, so a lookup whose cost grew with
// the folder would show here. The second case's "vs_empty" counter is its time over the
// first's: 1 means the folder's size costs nothing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/bench_game_folder.h"
#include "engine/game_files.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "season/season_driver.h"
#include "season/week_games.h"
#include "shell/game_services.h"

namespace {
namespace fs = std::filesystem;

constexpr int OLD_SEASONS = 50;
constexpr int OLD_GAMES_PER_SEASON = 270;  // a box score and a recap each

fs::path Scratch() {
    return fs::temp_directory_path() / ("reviz-output-folder-bench-" + std::to_string(getpid()));
}

// A game folder of its own: the built one's contents linked in, Output left out.
bool Make_Scratch_Game_Folder(const fs::path& game) {
    std::error_code error;
    fs::remove_all(Scratch(), error);
    fs::create_directories(Scratch(), error);
    for (const auto& entry : fs::directory_iterator(game, error)) {
        std::string name = entry.path().filename().string();
        if (name != "Output" && name != "debug.txt")
            fs::create_symlink(entry.path(), Scratch() / name, error);
    }
    return !error;
}

// Output with the older seasons' files (years other than the season played), or empty.
void Fill_Output(int files) {
    fs::remove_all("Output");
    fs::create_directories("Output");
    char name[64];
    for (int i = 0; i < files; ++i) {
        int season = i / (2 * OLD_GAMES_PER_SEASON);
        int year = (70 + season) % 100;
        year = year == 19 || year == 20 ? 60 + season : year;
        std::snprintf(name, sizeof name, "Output/%s-%02d-%03d.htm", i % 2 ? "Recap" : "Box", year,
                      (i / 2) % OLD_GAMES_PER_SEASON);
        if (FILE* f = std::fopen(name, "wb"))
            std::fclose(f);
    }
}

double empty_folder_seconds = 0;

void BM_Season_Into_Output(benchmark::State& state) {
    if (Get_Game_Engine().play_game == nullptr) {
        state.SkipWithError("no game engine installed");
        return;
    }
    static const fs::path game = Enter_Bench_Game_Folder() ? fs::current_path() : fs::path();
    if (game.empty() || !Make_Scratch_Game_Folder(game) || chdir(Scratch().c_str()) != 0) {
        state.SkipWithError("no game folder to copy");
        return;
    }
    Install_Game_Services();
    Set_Game_Files_Written(1);
    const int files = static_cast<int>(state.range(0));
    double seconds = 0;
    int games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Fill_Output(files);
        if (!Load_Game("Databases/Universe-2019.dat")) {
            state.SkipWithError("no built-in league in the game folder");
            break;
        }
        Set_User_Preference(PREFERENCE_AUTO_SAVE, 0);
        Seed_Random_Number(1);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        while (!Season_Is_Over()) {
            int week = Get_Week_Index();
            Play_Weeks(22);
            if (Get_Week_Index() == week)
                break;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        games = Count_Played_Games();
        state.ResumeTiming();
    }
    seconds /= static_cast<double>(state.iterations());
    if (files == 0)
        empty_folder_seconds = seconds;
    else if (empty_folder_seconds > 0)
        state.counters["vs_empty"] = seconds / empty_folder_seconds;
    state.counters["games"] = games;
    state.counters["files_before"] = files;
    Set_Game_Files_Written(0);
    std::error_code error;
    fs::current_path(game, error);
    fs::remove_all(Scratch(), error);
}
BENCHMARK(BM_Season_Into_Output)
    ->Arg(0)
    ->Arg(2 * OLD_SEASONS * OLD_GAMES_PER_SEASON)
    ->Unit(benchmark::kSecond)
    ->Iterations(2);
}  // namespace
