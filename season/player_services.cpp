// Stand-ins for the player services the season calls, doing the least the season needs
// until the player subsystem's own definitions replace them: injuries heal a week at a
// time and negative experience is cleared; the draft steps do nothing yet.
#include "league/player.h"
#include "league/structure.h"
#include "season/neighbour_services.h"

namespace {
constexpr int NO_INJURY = -1;

template <typename Visit>
void For_Each_League_Player(bool with_free_agents, Visit visit) {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team) {
        if (team >= teams && !(with_free_agents && team == FREE_AGENT_TEAM))
            continue;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            if (Get_Player_Vital_Stat(t, s, VITAL_PLAYER_ID) != 0)
                visit(t, s);
        }
    }
}
}  // namespace

__attribute__((weak)) void Set_Draft_Order() {}
__attribute__((weak)) void Setup_College_Draft() {}
__attribute__((weak)) void Clear_All_Suspensions() {}
__attribute__((weak)) void Report_User_Injuries() {}

__attribute__((weak)) void Advance_All_Injuries() {
    For_Each_League_Player(true, [](TNUM t, INDEX s) {
        int weeks = Get_Player_Vital_Stat(t, s, VITAL_WEEKS_OUT);
        if (weeks <= 0)
            return;
        Set_Player_Vital_Stat(t, s, VITAL_WEEKS_OUT, weeks - 1);
        if (weeks == 1)
            Set_Player_Vital_Stat(t, s, VITAL_INJURY, NO_INJURY);
    });
}

__attribute__((weak)) void Clamp_All_Negative_Experience() {
    For_Each_League_Player(true, [](TNUM t, INDEX s) {
        if (Get_Player_Vital_Stat(t, s, VITAL_EXPERIENCE) < 0)
            Set_Player_Vital_Stat(t, s, VITAL_EXPERIENCE, 0);
    });
}
