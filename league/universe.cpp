// The league block itself and the operations on it as a whole.
#include "league/universe.h"

#include <cstring>

UNIVERSE_DATA Universe;

void Clear_Universe_Data() {
    std::memset(&Universe, 0, sizeof(Universe));
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team) {
        int32_t* stats = Universe.teams[team].team_stats;
        stats[2] = -1;  // control: slot free
        stats[0] = -1;  // division
        stats[1] = -1;  // time zone
        stats[3] = -1;  // city
    }
}

int Get_Universe_Short(int index) {
    return Universe.header.shorts[index];
}

void Set_Universe_Short(int index, int value) {
    Universe.header.shorts[index] = static_cast<int16_t>(value);
}
