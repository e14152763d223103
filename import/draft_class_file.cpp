// Reading a draft class. The records come from another league's database, so each rookie
// drops the season-line links of that league and takes a new identity in this one; his
// college seasons are invented again. Portraits are not copied yet: the downloaded
// photos have no reader.
#include "import/draft_class_file.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "league/game_date.h"
#include "league/load_ranges.h"
#include "league/log.h"
#include "league/player.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/universe.h"
#include "platform/files.h"
#include "players/player_creation.h"
#include "players/season_history.h"

namespace {
constexpr int LAST_CLASS_FILE_YEAR = 2020;
constexpr int CAREER_ROW = 2;
constexpr int COLLEGE_SEASONS = 1;
}  // namespace

void Load_Draft_Class_Database() {
    Log_Message("Entering Load_Draft_Class_Database()");
    int year = Get_Current_Year() + 1;
    char path[64];
    std::snprintf(path, sizeof path, "databases/rookies-%d.dat", year);
    FILE* file = Open_Game_File(path, "rb");
    if (!file) {
        if (year > LAST_CLASS_FILE_YEAR)
            return;
        Message_Box_Printf("Generating Random Rookies", "%s not found. Generating random rookies.", path);
        Log_Message("Leaving Load_Draft_Class_Database() [failure]");
        return;
    }
    std::vector<PLAYER_STRUCTURE> records(DRAFT_CLASS_FILE_RECORDS);
    size_t got = std::fread(records.data(), sizeof(PLAYER_STRUCTURE), records.size(), file);
    std::fclose(file);
    // A short file gives what it holds; the records it lacks count as empty.
    for (size_t k = got; k < records.size(); ++k)
        std::memset(&records[k], 0, sizeof(PLAYER_STRUCTURE));
    // Ratings and statistics the game's formulas cannot carry (not finite, far out of
    // scale) are held at the bounds the league file's are held at.
    int repaired = 0;
    for (int k = 0; k < DRAFT_CLASS_POOL_RECORDS; ++k)
        repaired += Repair_Player_Record_Values(&records[static_cast<size_t>(k)]);
    if (repaired > 0)
        Log_Error("%s: %d player value%s out of range repaired", path, repaired, repaired == 1 ? "" : "s");
    for (int k = 0; k < DRAFT_CLASS_POOL_RECORDS; ++k) {
        TNUM team = static_cast<TNUM>(FIRST_DRAFT_POOL_TEAM + k / PLAYERS_PER_TEAM);
        INDEX slot = static_cast<INDEX>(k % PLAYERS_PER_TEAM);
        Universe.teams[team].players[slot] = records[static_cast<size_t>(k)];
        if (Get_Player_ID(team, slot) == 0) {
            Clear_Player(team, slot);
            continue;
        }
        Reset_Player_Season_Line_Links(team, slot);
        Init_New_Player(team, slot);
        Set_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE, -1);
        Generate_Player_Season_History(team, slot, COLLEGE_SEASONS);
        Set_Player_Vital_Stat(team, slot, VITAL_SCOUTING_SCORE,
                              Get_Player_Stat(team, slot, CAREER_ROW, ESTIMATE_DRAFT_GRADE));
    }
    Log_Message("Leaving Load_Draft_Class_Database() [success]");
}
