// Scouting error. The error comes from a hash of the player's identifier, the month and
// the season, so a rating does not flicker between two looks but can change when the
// calendar moves; its size is the user's scouting factor divided by how well known the
// player is. Even ratings are only ever pulled toward 70, odd ones move either way.
#include "players/scouting.h"

#include <cstdint>
#include <cstring>

#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "league/team_finances.h"

namespace {

constexpr int SCOUTING_LEVEL = 2;     // financial stat 2

const char* const LETTER_GRADES[14] = {"F ", "F", "D-", "D ", "D+", "C-", "C ", "C+", "B-", "B ", "B+", "A-", "A ", "A+"};

uint32_t Cube(int32_t x) {
    uint32_t u = static_cast<uint32_t>(x);
    return u * u * u;
}

}  // namespace

int Get_Team_Scouting_Level(int nTeam) {
    if (nTeam == NO_TEAM)
        return 1000;
    int level = Get_Team_Financial_Stat(nTeam, SCOUTING_LEVEL);
    if (level < 500)
        return level;
    int teams = Get_Number_Of_Teams();
    int step = 1000 / (teams - 1 > 1 ? teams - 1 : 1);
    return 1500 - Get_Team_Financial_Rank(nTeam, SCOUTING_LEVEL) * step;
}

int Get_Scouting_Spread() {
    int f = Get_User_Preference(PREFERENCE_SCOUTING_FACTOR);
    if (f == 0) {
        f = (100 * Get_User_Preference(PREFERENCE_DIFFICULTY) + 1500 - Get_Team_Scouting_Level(Get_Selected_Team())) / 4;
        if (f < 1)
            f = 1;
        Set_User_Preference(PREFERENCE_SCOUTING_FACTOR, f);
    }
    return f;
}

int Get_Scouting_Error(TNUM nTeam, INDEX nSlot, int nPlayerID) {
    if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0 || Get_User_Preference(PREFERENCE_PERFECT_SCOUTING) != 0)
        return 0;
    int f = Get_Scouting_Spread();
    // The hash wraps as 32-bit arithmetic; its magnitude is taken in 64 bits, so the
    // most negative value still gives a remainder 0..99.
    int month = Get_Current_Month();
    int season = Get_Season_Number();
    uint32_t hash = Cube(nPlayerID / 10) + 10u * Cube(nPlayerID % 10) + static_cast<uint32_t>(month * month) +
                    static_cast<uint32_t>(season) * static_cast<uint32_t>(season);
    int64_t h = static_cast<int32_t>(hash);
    int p = static_cast<int>((h < 0 ? -h : h) % 100);
    int experience = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE);
    if (experience < 0)
        experience = 0;
    if (experience > 4)
        experience = 4;
    int d = 15 * experience + 2 * Get_Player_Stat(nTeam, nSlot, SEASON_PREVIOUS, SEASON_STAT_GAMES_STARTED) + p + 12;
    if (d < 12)
        d = 12;
    int e = f / d;
    int error = e % 2 != 0 ? -(e + 1) / 2 : e / 2;
    if (error < -12)
        error = -12;
    if (error > 12)
        error = 12;
    return error;
}

int Get_Scouted_Rating(TNUM nTeam, INDEX nSlot, int nValue) {
    int id = nSlot == NO_PLAYER ? -1 : Get_Player_ID(nTeam, nSlot);
    int e = Get_Scouting_Error(nTeam, nSlot, id);
    int magnitude = e < 0 ? -e : e;
    if (nValue % 2 == 0 && nValue > 70)
        return nValue - magnitude;
    if (nValue % 2 == 0 && nValue < 70)
        return nValue + magnitude;
    return nValue + e;
}

void Get_Letter_Grade_Text(int nGrade, char* buffer) {
    if (nGrade < 0)
        nGrade = 0;
    if (nGrade > 13)
        nGrade = 13;
    std::strcpy(buffer, LETTER_GRADES[nGrade]);
}
