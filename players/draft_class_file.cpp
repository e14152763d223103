// Writing and reading a draft class. A built season's rookies (no games yet, real players,
// drafted that year) are written best grade first. When read, the records come from
// another league's database, so each rookie drops the season-line links of that league
// and takes a new identity in this one; his college seasons are invented again. His
// downloaded portrait, when there is one, is copied into the photo folder first.
#include "players/draft_class_file.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include "league/game_date.h"
#include "league/load_ranges.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/structure.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/universe.h"
#include "platform/files.h"
#include "players/player_creation.h"
#include "players/player_photos.h"
#include "players/player_value.h"
#include "players/season_history.h"

namespace {
constexpr int LAST_CLASS_FILE_YEAR = 2020;
constexpr int CAREER_ROW = 2;
constexpr int COLLEGE_SEASONS = 1;
constexpr int DRAFT_YEAR_DIVISOR = 10000;
constexpr int LAST_YEAR_OF_UNDATED_DRAFTS = 2017;
constexpr int GRADE_BELOW_POTENTIAL = 30;
constexpr int PASSER_GRADE_ABOVE_POTENTIAL = 20;
constexpr int HIGHEST_GRADE = 125;

// A rookie of the class of the year: no league games, not made up by the game, and
// drafted that year; an undated draft counts up to 2017, and an unresolved drafting team
// (a negative draft record) always. The remainder is C's, negative for a negative record.
// A further rule for the classes of 1987, 2013 and 2014 (vital stat 17 above 3) is left
// out: nothing in our import sets that stat (every built rookie holds 0 there), so it
// would leave those three draft-class files empty (138, 145 and 151 rookies today).
bool Is_Class_Rookie(TNUM team, INDEX slot, int year) {
    if (Get_Player_Stat(team, slot, CAREER_ROW, SEASON_STAT_GAMES) != 0 ||
        Get_Player_Vital_Stat(team, slot, VITAL_COLLEGE_PROSPECT) != 0)
        return false;
    int draft_year = Get_Player_Vital_Stat(team, slot, VITAL_DRAFT_RECORD) % DRAFT_YEAR_DIVISOR;
    return draft_year == year || (draft_year == 0 && year <= LAST_YEAR_OF_UNDATED_DRAFTS) || draft_year < 0;
}

int Get_Class_Grade(TNUM team, INDEX slot) {
    long long grade = Float_To_Int_Saturated(Get_Player_Potential(team, slot));
    grade += Get_Player_Vital_Stat(team, slot, VITAL_POSITION) == POS_QB ? PASSER_GRADE_ABOVE_POTENTIAL
                                                                          : -GRADE_BELOW_POTENTIAL;
    return static_cast<int>(std::clamp(grade, 0LL, static_cast<long long>(HIGHEST_GRADE)));
}
}  // namespace

void Get_Draft_Class_Path(int year, char* out, int size) {
    std::snprintf(out, static_cast<size_t>(size), "databases/rookies-%d.dat", year);
}

int Write_Draft_Class_Database(int* collected) {
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    int teams = Get_Number_Of_Teams();
    std::vector<PLAYER_STRUCTURE> records;
    records.reserve(DRAFT_CLASS_FILE_RECORDS);
    for (int t = 0; t < teams && records.size() < DRAFT_CLASS_FILE_RECORDS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM team = static_cast<TNUM>(t);
            INDEX slot = static_cast<INDEX>(s);
            if (Get_Player_ID(team, slot) == 0 || !Is_Class_Rookie(team, slot, year))
                continue;
            Set_Player_Vital_Stat(team, slot, VITAL_SCOUTING_SCORE, Get_Class_Grade(team, slot));
            records.push_back(Universe.teams[t].players[s]);
            if (records.size() == DRAFT_CLASS_FILE_RECORDS) {
                char caption[64];
                std::snprintf(caption, sizeof caption, "Overflow in %d DRAFT_CLASS database", year);
                Message_Box_Printf(caption, "Too many players in %d draft class. Aborted during team #%d (out of %d).",
                                   year, t + 1, teams);
                break;
            }
        }
    if (collected != nullptr)
        *collected = static_cast<int>(records.size());
    std::stable_sort(records.begin(), records.end(), [](const PLAYER_STRUCTURE& a, const PLAYER_STRUCTURE& b) {
        return a.vital_stats[VITAL_SCOUTING_SCORE] > b.vital_stats[VITAL_SCOUTING_SCORE];
    });
    records.resize(DRAFT_CLASS_FILE_RECORDS);  // the records after the last player: zero bytes
    char path[64];
    Get_Draft_Class_Path(year, path, sizeof path);
    FILE* file = Open_Game_File(path, "wb");
    if (!file)
        return 1;
    bool written = std::fwrite(records.data(), sizeof(PLAYER_STRUCTURE), records.size(), file) == records.size();
    if (std::fclose(file) != 0 || !written) {
        Delete_Game_File(path);
        return 2;
    }
    return 0;
}

void Load_Draft_Class_Database() {
    Log_Message("Entering Load_Draft_Class_Database()");
    int year = Get_Current_Year() + 1;
    char path[64];
    Get_Draft_Class_Path(year, path, sizeof path);
    FILE* file = Open_Game_File(path, "rb");
    if (!file) {
        if (year > LAST_CLASS_FILE_YEAR)
            return;
        Message_Box_Printf("Generating Random Rookies", "%s not found. Generating random rookies.", path);
        Log_Message("Leaving Load_Draft_Class_Database() [failure]");
        return;
    }
    // Only the records the pool holds are read (the file's others are never used), into a
    // buffer kept from one load to the next: a fresh one of the whole file cost most of a
    // load's time.
    static PLAYER_STRUCTURE records[DRAFT_CLASS_POOL_RECORDS];
    size_t got = std::fread(records, sizeof(PLAYER_STRUCTURE), DRAFT_CLASS_POOL_RECORDS, file);
    std::fclose(file);
    // A short file gives what it holds; the records it lacks count as empty.
    for (size_t k = got; k < DRAFT_CLASS_POOL_RECORDS; ++k)
        std::memset(&records[k], 0, sizeof(PLAYER_STRUCTURE));
    // Ratings and statistics the game's formulas cannot carry (not finite, far out of
    // scale) are held at the bounds the league file's are held at.
    int repaired = 0;
    for (int k = 0; k < DRAFT_CLASS_POOL_RECORDS; ++k)
        repaired += Repair_Player_Record_Values(&records[k]);
    if (repaired > 0)
        Log_Error("%s: %d player value%s out of range repaired", path, repaired, repaired == 1 ? "" : "s");
    for (int k = 0; k < DRAFT_CLASS_POOL_RECORDS; ++k) {
        TNUM team = static_cast<TNUM>(FIRST_DRAFT_POOL_TEAM + k / PLAYERS_PER_TEAM);
        INDEX slot = static_cast<INDEX>(k % PLAYERS_PER_TEAM);
        Universe.teams[team].players[slot] = records[k];
        if (Get_Player_ID(team, slot) == 0) {
            Clear_Player(team, slot);
            continue;
        }
        // His portrait, by the database identifier the file brought.
        char source[DOWNLOADED_PATH_SIZE], target[DOWNLOADED_PATH_SIZE];
        if (Get_Photo_Source_Path(team, slot, source) && Get_Downloaded_Photo_Path(team, slot, target))
            Copy_Game_File(source, target, true);
        Reset_Player_Season_Line_Links(team, slot);
        Init_New_Player(team, slot);
        Set_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE, -1);
        Generate_Player_Season_History(team, slot, COLLEGE_SEASONS);
        Set_Player_Vital_Stat(team, slot, VITAL_SCOUTING_SCORE,
                              Get_Player_Stat(team, slot, CAREER_ROW, ESTIMATE_DRAFT_GRADE));
    }
    Log_Message("Leaving Load_Draft_Class_Database() [success]");
}
