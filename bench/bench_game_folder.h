// The benchmarks run in the game folder of the build, with the built-in league and the
// skins' art; REVIZ_GAME_DIR in the environment names another build's.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

inline bool Enter_Bench_Game_Folder() {
    const char* folder = std::getenv("REVIZ_GAME_DIR") ? std::getenv("REVIZ_GAME_DIR") : REVIZ_GAME_DIR;
    if (chdir(folder) != 0) {
        std::perror(folder);
        return false;
    }
    return true;
}
