// Team logo file names and the team table index.
#include "engine/team_logo.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "league/preferences.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/files.h"

namespace {
struct SHARED_CITY {
    const char* city;
    const char* nickname;   // null: any other club of the city
    const char* name;
};
// Cities that have held two clubs; the first matching row wins.
constexpr SHARED_CITY SHARED_CITIES[] = {
    {"New York", "Jets", "NY1"},       {"New York", nullptr, "NY2"},
    {"Los Angeles", "Raiders", "LA1"}, {"Los Angeles", nullptr, "LA2"},
    {"St. Louis", "Cardinals", "STL2"}, {"Baltimore", "Colts", "BAL2"},
    {"Houston", "Oilers", "HOU2"},
};

constexpr const char* TEAM_TABLE[TEAM_TABLE_SIZE] = {
    "ARZ", "ATL", "BAL", "BUF", "CAR", "CHI", "CIN", "CLE", "DAL", "DEN", "DET",
    "GB",  "HOU", "IND", "JAC", "KC",  "LA",  "MIA", "MIN", "NE",  "NO",  "NYG",
    "NYJ", "OAK", "PHI", "PIT", "SD",  "SF",  "SEA", "TB",  "TEN", "WAS"};

}  // namespace

bool Is_Plain_File_Name(const char* name) {
    return name && *name && !std::strchr(name, '/') && !std::strchr(name, '\\') && !std::strstr(name, "..") &&
           !std::strchr(name, ':');
}

const char* Get_Logo_Name(const char* city, const char* nickname) {
    for (const SHARED_CITY& s : SHARED_CITIES) {
        if (strcasecmp(city, s.city))
            continue;
        if (!s.nickname || !strcasecmp(nickname, s.nickname))
            return s.name;
    }
    return city;
}

int Get_Shared_Logo_Names(const char** names, int size) {
    int count = 0;
    for (const SHARED_CITY& s : SHARED_CITIES)
        if (count < size)
            names[count++] = s.name;
    return count;
}

void Get_Team_Logo_Name(char* buffer, int team) {
    if (!buffer)
        return;
    char city[32] = "";
    char nickname[32] = "";
    Get_Team_String(city, team, 1);
    Get_Team_String(nickname, team, 2);
    safe_strncpy(buffer, Get_Logo_Name(city, nickname), TEAM_LOGO_NAME_SIZE);
}

void Find_Logo_File(char* buffer, const char* name, LOGO_USE use) {
    if (!buffer)
        return;
    // A city name from the league file never leads out of the logos folder. A GIF logo is
    // taken only for a page a browser shows: the game's own drawing cannot decode it. The
    // file found is named as it stands on disk, for a page that links to it.
    if (name && Is_Plain_File_Name(name)) {
        static const char* const EXTENSIONS[] = {"png", "jpg", "gif"};
        int tried = use == LOGO_FOR_PAGES ? 3 : 2;
        for (int k = 0; k < tried; ++k) {
            std::snprintf(buffer, TEAM_LOGO_PATH_SIZE, "logos\\%s.%s", name, EXTENSIONS[k]);
            if (Game_File_Exists(buffer)) {
                safe_strncpy(buffer, Get_Game_Name_On_Disk(buffer).c_str(), TEAM_LOGO_PATH_SIZE);
                return;
            }
        }
    }
    safe_strncpy(buffer, Get_Game_Name_On_Disk(FILLER_LOGO_FILE).c_str(), TEAM_LOGO_PATH_SIZE);
}

void Get_Team_Logo_File(char* buffer, int team, LOGO_USE use) {
    if (!buffer)
        return;
    char name[TEAM_LOGO_NAME_SIZE] = "";
    Get_Team_Logo_Name(name, team);
    Find_Logo_File(buffer, name, use);
}

void Get_Team_Table_Abbreviation(int row, char* destination) {
    if (!destination)
        return;
    safe_strncpy(destination, row >= 0 && row < TEAM_TABLE_SIZE ? TEAM_TABLE[row] : "", 8);
}

int Get_Team_Table_Index(const char* abbreviation) {
    if (!abbreviation)
        return 26;
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    if (!strcasecmp(abbreviation, "BAL") && year <= 1983)
        return 13;
    if (!strcasecmp(abbreviation, "LAR") || !strcasecmp(abbreviation, "OAK"))
        return 16;
    if ((!strcasecmp(abbreviation, "STL") && year <= 1987) || !strcasecmp(abbreviation, "PHX"))
        return 0;
    for (int row = 0; row < TEAM_TABLE_SIZE; ++row)
        if (!strcasecmp(abbreviation, TEAM_TABLE[row]))
            return row;
    return 26;
}
