// Copying downloaded photos and logos, and their names.
#include "import/downloaded_images.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>

#include "league/game_date.h"
#include "league/player_names.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "shell/skins.h"

namespace {
// The clubs of 2019 in the order of their homes, then nicknames.
constexpr const char* FRANCHISES[32] = {
    "Cardinals", "Falcons", "Ravens",  "Bills",   "Panthers", "Bears",   "Bengals",  "Browns",
    "Cowboys",   "Broncos", "Lions",   "Packers", "Texans",   "Colts",   "Jaguars",  "Chiefs",
    "Chargers",  "Rams",    "Dolphins", "Vikings", "Patriots", "Saints",  "Giants",   "Jets",
    "Raiders",   "Eagles",  "Steelers", "49ers",  "Seahawks", "Buccaneers", "Titans", "Redskins"};
}  // namespace

// Not built yet: copies the downloaded player photos to Photos/Downloads, never over an existing file.
void Copy_Downloaded_Player_Photos() {}
// Not built yet: copies the downloaded team logos to Logos/Downloads, never over an existing file.
void Copy_Downloaded_Team_Logos() {}

int Get_Logo_Year() { return std::min(Get_Current_Year(), 2020); }

int Get_Downloaded_Photo_Path(TNUM nTeam, INDEX nSlot, char* out) {
    out[0] = '\0';
    const char* id = Get_Player_Database_ID_Pointer(nTeam, nSlot);
    if (!id[0] || !Is_Plain_File_Name(id))
        return 0;
    std::snprintf(out, DOWNLOADED_PATH_SIZE, "Photos/Downloads/%s.jpg", id);
    return 1;
}

int Get_Downloaded_Logo_Path(int team, char* out) {
    out[0] = '\0';
    char abbreviation[TEXT_BUFFER_SIZE] = "";
    if (team >= 0 && team < TOTAL_NUMBER_OF_TEAMS)
        Get_Team_String(abbreviation, team, 0);
    if (!abbreviation[0] || !Is_Plain_File_Name(abbreviation))
        return 0;
    std::snprintf(out, DOWNLOADED_PATH_SIZE, "Logos/Downloads/%.32s-%d.png", abbreviation, Get_Logo_Year());
    FILE* file = Open_Game_File(out, "rb");
    if (!file)
        return 0;
    std::fclose(file);
    return 1;
}

int Get_Franchise_Index(int team, int year) {
    char nickname[TEXT_BUFFER_SIZE] = "";
    if (team >= 0 && team <= HALL_OF_FAME_TEAM)
        Get_Team_String(nickname, team, 2);
    const char* name = nickname;
    if (strcasecmp(name, "Oilers") == 0)
        name = "Titans";
    if (year < 1963) {
        if (strcasecmp(name, "Texans") == 0)
            name = "Chiefs";
        if (strcasecmp(name, "Titans") == 0)
            name = "Jets";
    }
    for (int i = 0; i < 32; ++i)
        if (strcasecmp(name, FRANCHISES[i]) == 0)
            return i;
    return -1;
}
