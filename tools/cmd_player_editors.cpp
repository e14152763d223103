// reviz-tool commands of the player editors and the hall of fame: the rows the hall of
// fame dialog lists, as it fills them.
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/hall_of_fame.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/savefile.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// Loads a league and prints its hall of fame as "key: value" lines. One pass over the slots of
// HALL_OF_FAME_TEAM counts the valid players, and Get_Hall_Of_Fame_Rows supplies the slots to
// list, in their order. The two counts come from separate sources, so a difference between
// "members" and "listed" shows that slots and list disagree.
constexpr const char* HALL_USAGE = "hall FILE";

int Run_Hall(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-') {
        std::fprintf(stderr, "usage: reviz-tool %s\n", HALL_USAGE);
        return 2;
    }
    if (!Load_Game(args[0].c_str())) {
        std::fprintf(stderr, "hall: %s is not a league\n", args[0].c_str());
        return 2;
    }
    int members = 0;
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        if (Is_Valid_Player(HALL_OF_FAME_TEAM, static_cast<INDEX>(slot)))
            ++members;
    // One entry for each slot of the team, enough for a list that names no slot twice.
    int slots[PLAYERS_PER_TEAM];
    int listed = Get_Hall_Of_Fame_Rows(slots);
    std::printf("members: %d\n", members);
    std::printf("listed: %d\n", listed);
    for (int r = 0; r < listed; ++r) {
        INDEX s = static_cast<INDEX>(slots[r]);
        char name[64] = "";
        char position[16] = "";
        Get_Player_Full_Name(HALL_OF_FAME_TEAM, s, name);
        Get_Player_Position_Name(position, HALL_OF_FAME_TEAM, s);
        Pad_Left(position, 5);
        std::printf("row.%d: %d | %s | %s | %d | %d%%\n", r, slots[r], name, position,
                    Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, s, 19), Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, s, 20));
    }
    return 0;
}
}  // namespace

// The offset skips "hall " and leaves "FILE", so it must change with the command's name.
const Tool_Command hall_command("hall", HALL_USAGE + 5, Run_Hall);
