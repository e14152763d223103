/*
 * Prepares an off-season league file for draft tests. It first puts the needed text files under
 * the current folder, then loads the seed league, changes it in memory and saves it under the
 * given path, so the loaded league also stays changed for the caller.
 */
#include "tests/support/draft_fixture.h"

#include <filesystem>

#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "players/draft_class.h"

int Save_Offseason_League(const std::string& path, bool empty_pool) {
    for (const char* file : {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt"}) {
        std::filesystem::path here = std::filesystem::current_path() / file;
        // A file already there is kept, so a test can supply its own.
        if (std::filesystem::exists(here))
            continue;
        std::filesystem::create_directories(here.parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_GAME_DIR) / file, here);
    }
    std::string league = std::string(REVIZ_SEED_LEAGUE);
    if (!Load_Game(league.c_str()))
        return -1;
    // Counts from the loaded league's season, so this must follow Load_Game.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, Get_User_Preference(PREFERENCE_SEASON_INDEX) + 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, OFFSEASON_WEEK);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    Set_User_Preference(PREFERENCE_DRAFT_PICK, 0);
    if (empty_pool)
        for (int team = FIRST_DRAFT_POOL_TEAM; team < TOTAL_NUMBER_OF_TEAMS; ++team)
            for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
                Clear_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot));
    // Counted after any clearing, so the result describes the pool as saved.
    int pool = Get_Draft_Pool_Size();
    return Save_Game(path.c_str(), nullptr) == 0 ? pool : -1;
}
