// Depth-chart services in their least form. Short positions are filled with created
// players (no free-agent signings yet); the depth value weighs a player's overall at his
// own position, and at another position of his unit its square root, without the
// position compatibility table that the depth-chart code brings.
#include "frontoffice/depth_services_least.h"

#include <climits>
#include <cmath>

#include "frontoffice/depth_chart.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "players/player_creation.h"

namespace {
constexpr int PREFERENCE_COMMISSIONER_MODE = 50;
// Added only at the player's own position. An overall of 81 gives 5081 there but 9, its square
// root, anywhere else, so a man in his own position ranks far above one moved from another.
constexpr int OWN_POSITION_BONUS = 5000;

// The range test comes first because the slot is then used to look the player up.
bool Is_Returner_Kind_Valid(int team, INDEX slot) {
    TNUM t = static_cast<TNUM>(team);
    return slot >= 0 && slot < PLAYERS_PER_TEAM && Is_Valid_Player(t, slot) && Is_Returner_Position(t, slot);
}
}  // namespace

const int POSITION_MINIMUM_COUNT[15] = {2, 2, 1, 3, 5, 3, 3, 2, 3, 2, 5, 3, 3, 1, 1};

// A result of 0 doesn't tell a skipped team from one that was short.
int Fill_Minimum_Positions(TNUM team) {
    if (!Is_Active_Team(team) || Is_Human_Team(team) || Get_User_Preference(PREFERENCE_COMMISSIONER_MODE))
        return 0;
    int result = 1;
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
        // The count is taken again after each new player. A team with one healthy quarterback and
        // a minimum of 2 gets one more, and the loop ends.
        while (Count_Healthy_Position_Players(team, position) < POSITION_MINIMUM_COUNT[position]) {
            result = 0;
            INDEX slot = Find_Empty_Player_Slot(team);
            // This leaves only the inner loop; the later positions are still checked.
            if (slot == NO_PLAYER)
                break;
            Fabricate_Player_Of_Quality(team, slot, position, 1.0f);
            // An ID of 0 means the slot is still empty. Without this exit the healthy count would
            // not rise and the loop could run forever.
            if (Get_Player_ID(team, slot) == 0)
                break;
        }
    }
    return result;
}

void Check_Team_Returners(int team) {
    for (int kind = KICK_RETURNER; kind <= PUNT_RETURNER; ++kind) {
        INDEX slot = Get_Team_Returner(team, kind);
        if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || !Is_Valid_Player_Team(static_cast<TNUM>(team)))
            continue;
        // A returner who is still eligible keeps the job, even when the roster holds a better one.
        if (!Is_Returner_Kind_Valid(team, slot))
            Set_Team_Returner(team, kind, Find_Best_Returner(team, kind));
    }
}

int Get_Depth_Value(int team, int slot, int position, int ignore_injuries) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || slot < 0 || slot >= PLAYERS_PER_TEAM)
        return -INT_MAX;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    if (!Is_Valid_Player(t, s))
        return -INT_MAX;
    int own = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
    // The rating is read at his own position whatever position is asked for.
    int v = static_cast<int>(Get_Position_Overall_Rating(t, s, own));
    // The square root is taken of the magnitude and the sign put back, since a negative argument
    // would give no number: -81 becomes -9.
    if (position == own)
        v += OWN_POSITION_BONUS;
    else
        v = static_cast<int>(std::lround(std::sqrt(static_cast<double>(v < 0 ? -v : v)))) * (v < 0 ? -1 : 1);
    // The division rounds to a tenth: 5081 becomes 508, still above a healthy 81 playing out of
    // position, and -81 becomes -8.
    if (!ignore_injuries && Get_Player_Vital_Stat(t, s, VITAL_WEEKS_OUT) > 0)
        v = (v + 5) * 100 / 1000 - (v < 0 ? 1 : 0);
    return v;
}

void Auto_Set_All_Depth_Charts(int flag) {
    int teams = Get_Number_Of_Teams();
    if (teams > MAX_LEAGUE_TEAMS)
        teams = MAX_LEAGUE_TEAMS;
    // Batch 0 takes teams 0, 5, 10 and so on, batch 1 takes 1, 6, 11, so each team is handled once
    // and the progress window always gets five steps.
    for (int batch = 0; batch < 5; ++batch) {
        for (int team = batch; team < teams; team += 5) {
            for (int unit = DEPTH_UNIT_OFFENSE; unit <= DEPTH_UNIT_SPECIAL_TEAMS; ++unit) {
                Auto_Set_Unit_Depth_Chart(team, unit, flag);
                Sort_Unit_Reserves(team, unit);
            }
            // Returners are stored as roster slots and the depth chart is the roster order, so
            // they are chosen after all three units are arranged.
            Set_Team_Returner(team, KICK_RETURNER, Find_Best_Returner(team, KICK_RETURNER));
            Set_Team_Returner(team, PUNT_RETURNER, Find_Best_Returner(team, PUNT_RETURNER));
        }
        Step_Progress_Window(1);
    }
}
