// The season logos as the statistics downloader leaves them: for every club of every
// season database of the game folder, our season mark of that club as PNG bytes under
// "Input/Stats/Historical/<franchise><year>.gz", the franchise being the club's logo index
// that season. The game copies them into Logos/Downloads as the season's logos.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/team_logo.h"
#include "import/downloaded_images.h"
#include "league/game_date.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "tools/art_parts.h"

namespace {
namespace fs = std::filesystem;

// The season databases of the game folder ("Universe-<year>.dat"), in name order.
std::vector<std::string> Season_Databases(const fs::path& game_folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const char* folder : {"Databases", "databases"})
        for (fs::directory_iterator it(game_folder / folder, error), end; !error && it != end; it.increment(error)) {
            std::string name = it->path().filename().string();
            int year = 0;
            char tail = 0;
            if (std::sscanf(name.c_str(), "%*1[Uu]niverse-%d.da%c", &year, &tail) == 2 && tail == 't' &&
                name.size() == 17)
                names.push_back(std::string(folder) + "/" + name);
        }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace

std::vector<SEASON_LOGO> Season_Logo_Sources(const std::filesystem::path& game_folder) {
    std::vector<SEASON_LOGO> logos;
    // The league's own names (logo files, databases) are relative to the game folder.
    char kept[4096];
    if (!getcwd(kept, sizeof kept) || chdir(game_folder.c_str()) != 0)
        return logos;
    for (const std::string& database : Season_Databases(".")) {
        if (!Load_Game(database.c_str()))
            continue;
        int year = Get_Current_Year();
        // A franchise two clubs shared in a season (the early 1960s) keeps the first.
        std::set<int> taken;
        for (int team = 0; team < Get_Number_Of_Teams(); ++team) {
            int franchise = Get_Franchise_Index(team, year);
            if (!Is_Active_Team(team) || franchise < 0 || taken.count(franchise))
                continue;
            char logo[TEAM_LOGO_PATH_SIZE];
            Get_Team_Logo_File(logo, team);
            std::string from = logo;
            std::replace(from.begin(), from.end(), '\\', '/');
            if (from == "logos/LOGO_filler.png")
                continue;
            taken.insert(franchise);
            logos.push_back(
                {from, "Input/Stats/Historical/" + std::to_string(franchise) + std::to_string(year) + ".gz", year});
        }
    }
    if (chdir(kept) != 0)
        std::perror(kept);
    return logos;
}

void Write_Season_Logo_Sources(ART_OUTPUT& out) {
    for (const SEASON_LOGO& logo : Season_Logo_Sources(out.game_folder)) {
        std::string name = fs::path(logo.from).stem().string();
        out.Saved(Draw_Season_Mark(out.game_folder, name, logo.year, out.game_folder / logo.to));
    }
}
