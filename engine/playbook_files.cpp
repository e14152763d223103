// Playbook files are read whole into a buffer first, so a short or damaged file never
// leaves a team with half a playbook.
#include "engine/playbook_files.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/default_playbooks.h"
#include "engine/playbooks.h"
#include "league/log.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "platform/files.h"

// Turns a team number, a side and a bare name into a path, and copies the file's bytes over that
// team's playbook only after the arguments, path length, byte count and decoded plays have passed
// in turn. This name check runs before any path is built, because a separator in the name could
// lead out of the playbook folder. Null and empty names fail too.
bool Is_Acceptable_Playbook_Name(const char* name) {
    return name && name[0] && !std::strpbrk(name, "/\\");
}

int Load_Playbook_File(int nTeam, int nSide, const char* szName) {
    if (nTeam < 0 || nTeam >= MAX_LEAGUE_TEAMS || (nSide != PLAYBOOK_SIDE_OFFENSE && nSide != PLAYBOOK_SIDE_DEFENSE) ||
        !Is_Acceptable_Playbook_Name(szName))
        return 0;
    char path[TEXT_BUFFER_SIZE];
    // A name too long for the path would be cut into the name of another file.
    if (Format_String_Bounded(path, sizeof path, "%s%s%s", PLAYBOOK_FOLDER, szName,
                              nSide == PLAYBOOK_SIDE_OFFENSE ? OFFENSIVE_PLAYBOOK_EXTENSION
                                                             : DEFENSIVE_PLAYBOOK_EXTENSION) >= (int)sizeof path)
        return 0;
    FILE* file = Open_Game_File(path, "rb");
    if (!file)
        return 0;
    TEAM_STRUCTURE& team = Universe.teams[nTeam];
    uint8_t* target = nSide == PLAYBOOK_SIDE_OFFENSE ? team.offensive_playbook : team.defensive_playbook;
    size_t size = nSide == PLAYBOOK_SIDE_OFFENSE ? sizeof team.offensive_playbook : sizeof team.defensive_playbook;
    // The team's own field sets the image size, so a change to that field also changes how long a
    // file must be.
    std::vector<uint8_t> image(size);
    size_t read = std::fread(image.data(), 1, size, file);
    std::fclose(file);
    if (read != size)
        return 0;
    char fault[128];
    bool sound;
    if (nSide == PLAYBOOK_SIDE_OFFENSE) {
        OFFENSIVE_PLAYBOOK playbook;
        // The playbook struct is filled from a buffer sized by the team field, so the two sizes
        // must agree.
        std::memcpy(&playbook, image.data(), sizeof playbook);
        sound = Check_Offensive_Playbook(playbook, fault, sizeof fault);
    } else {
        DEFENSIVE_PLAYBOOK playbook;
        std::memcpy(&playbook, image.data(), sizeof playbook);
        sound = Check_Defensive_Plays(playbook, fault, sizeof fault);
    }
    if (!sound) {
        Log_Error("Playbook file %s refused (%s)", path, fault);
        return 0;
    }
    // This is the only write to the team, so each earlier return leaves its playbook untouched.
    std::memcpy(target, image.data(), size);
    return 1;
}
