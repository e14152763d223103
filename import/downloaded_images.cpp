// Copying downloaded photos and logos into the game's picture folders, and their names.
// The copies never replace a file already there (a picture the user put in place wins),
// and missing sources are normal: nothing is shown or logged.
#include "import/downloaded_images.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>

#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/team_logo.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/player_names.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "players/player_photos.h"

namespace {
// The clubs of 2019 in the order of their homes, then nicknames.
constexpr const char* FRANCHISES[32] = {
    "Cardinals", "Falcons", "Ravens",  "Bills",   "Panthers", "Bears",   "Bengals",  "Browns",
    "Cowboys",   "Broncos", "Lions",   "Packers", "Texans",   "Colts",   "Jaguars",  "Chiefs",
    "Chargers",  "Rams",    "Dolphins", "Vikings", "Patriots", "Saints",  "Giants",   "Jets",
    "Raiders",   "Eagles",  "Steelers", "49ers",  "Seahawks", "Buccaneers", "Titans", "Redskins"};
constexpr int PHOTO_PROGRESS_TEAMS = 35;

// File names compared without regard to case, as the game's file layer finds them.
std::string Lower_Case(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}
constexpr int LOGO_PROGRESS_STEPS = 5;

// "Logos/Downloads/<abbreviation>-<logo year>.png"; 0 and an empty text for a team
// without a usable abbreviation.
int Logo_Target_Path(int team, char* out) {
    out[0] = '\0';
    char abbreviation[TEXT_BUFFER_SIZE] = "";
    if (team >= 0 && team < TOTAL_NUMBER_OF_TEAMS)
        Get_Team_String(abbreviation, team, 0);
    if (!abbreviation[0] || !Is_Plain_File_Name(abbreviation))
        return 0;
    std::snprintf(out, DOWNLOADED_PATH_SIZE, "Logos/Downloads/%.32s-%d.png", abbreviation, Get_Logo_Year());
    return 1;
}
}  // namespace

// Every filled slot of the league's teams in use and of the pseudo-teams, in order; a
// player without a usable database identifier has no portrait. The first 35 teams each
// step the open progress window twice.
int Copy_Downloaded_Player_Photos() {
    Create_Game_Folder("Photos/Downloads");
    // The downloaded files are listed once: a player whose file is not among them has
    // nothing to copy, and looking for it would read the folder again for every player.
    std::unordered_set<std::string> downloaded;
    for (const FOUND_FILE& file : List_Folder_Files(PHOTO_SOURCE_FOLDER, "*"))
        downloaded.insert(Lower_Case(file.name));
    int copied = 0;
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team) {
        bool pseudo = team >= MAX_LEAGUE_TEAMS;
        if (pseudo || Get_Team_Stat(team, TEAM_CONTROL) != -1) {
            for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
                TNUM t = static_cast<TNUM>(team);
                INDEX s = static_cast<INDEX>(slot);
                if (Get_Player_ID(t, s) == 0)
                    continue;
                char source[DOWNLOADED_PATH_SIZE], target[DOWNLOADED_PATH_SIZE];
                if (Get_Photo_Source_Path(t, s, source) &&
                    downloaded.count(Lower_Case(source + sizeof PHOTO_SOURCE_FOLDER)) != 0 &&
                    Get_Downloaded_Photo_Path(t, s, target) && Copy_Game_File(source, target, true))
                    ++copied;
            }
        }
        if (team < PHOTO_PROGRESS_TEAMS)
            Step_Progress_Window(2);
    }
    return copied;
}

// Each league team's logo of the logo year, from the file of its franchise; one progress
// step after every fifth team, five at most.
int Copy_Downloaded_Team_Logos() {
    Create_Game_Folder("Logos/Downloads");
    int copied = 0;
    int year = Get_Logo_Year();
    int teams = Get_Number_Of_Teams();
    int steps = 0;
    for (int team = 0; team < teams; ++team) {
        int franchise = Get_Franchise_Index(team, year);
        char target[DOWNLOADED_PATH_SIZE];
        if (franchise != -1 && Logo_Target_Path(team, target)) {
            char source[DOWNLOADED_PATH_SIZE];
            std::snprintf(source, sizeof source, "Input/Stats/Historical/%d%d.gz", franchise, year);
            copied += Copy_Game_File(source, target, true) ? 1 : 0;
        }
        if ((team + 1) % 5 == 0 && steps < LOGO_PROGRESS_STEPS) {
            Step_Progress_Window(1);
            ++steps;
        }
    }
    return copied;
}

int Get_Logo_Year() { return std::min(Get_Current_Year(), LAST_LOGO_YEAR); }

int Get_Downloaded_Logo_Path(int team, char* out) {
    if (!Logo_Target_Path(team, out))
        return 0;
    FILE* file = Open_Game_File(out, "rb");
    if (!file)
        return 0;
    std::fclose(file);
    safe_strncpy(out, Get_Game_Name_On_Disk(out).c_str(), DOWNLOADED_PATH_SIZE);
    return 1;
}

int Get_Franchise_Index(int team, int year) {
    char nickname[TEXT_BUFFER_SIZE] = "";
    if (team >= 0 && team <= HALL_OF_FAME_TEAM)
        Get_Team_String(nickname, team, 2);
    const char* name = nickname;
    if (strcasecmp(name, "Oilers") == 0)
        name = "Titans";
    // Washington's club played 2020 without a nickname of its own.
    if (strcasecmp(name, "Football Team") == 0)
        name = "Redskins";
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
