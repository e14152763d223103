// Roster trimming. The position with the most healthy players beyond a full roster's count
// gives up its least worthy player: worth is the player's value weighted by the square of
// his overall, less what he costs against the cap. A league team releases him to the free
// agents; a pseudo-team's player retires. A computer team short of healthy players at a
// position signs the last free agent of it who can play, or gets a new player.
#include "frontoffice/roster_moves.h"

#include "frontoffice/depth_chart.h"
#include "frontoffice/free_agents.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/structure.h"
#include "league/team.h"
#include "players/player_creation.h"
#include "players/player_value.h"

namespace {
constexpr int FIRST_TRIMMED_SLOT = 97;
constexpr int CROWDED_ROSTER = 93;
constexpr int NO_FREE_AGENT = 255;
}  // namespace

int Find_Surplus_Position(TNUM nTeam) {
    int last = nTeam == FREE_AGENT_TEAM ? POS_P : POS_S;
    int best_position = POS_QB;
    int best = 0;
    for (int position = POS_QB; position <= last; ++position) {
        int score = Count_Healthy_Position_Players(nTeam, position) * 11 - POSITION_FULL_COUNT[position] * 10;
        if (position == POS_QB || score >= best) {
            best = score;
            best_position = position;
        }
    }
    return best_position;
}

INDEX Choose_Player_To_Release(TNUM nTeam) {
    int position = Find_Surplus_Position(nTeam);
    int players = Get_Number_Of_Players(nTeam);
    bool league_team = Is_Active_Team(nTeam) != 0;
    INDEX chosen = NO_PLAYER;
    int lowest = 0;
    for (int s = 0; s < players; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        if (Get_Player_Vital_Stat(nTeam, slot, VITAL_POSITION) != position)
            continue;
        float overall = Get_Position_Overall_Rating(nTeam, slot, position);
        if (overall < 25.0f) {
            Generate_Player_Ratings(nTeam, slot);
            overall = Get_Position_Overall_Rating(nTeam, slot, position);
        }
        int r = static_cast<int>(overall);
        int score = Round_Mul_Div(Get_Player_Value(nTeam, slot), r * r, 2500);
        if (league_team)
            score -= Get_Player_Vital_Stat(nTeam, slot, VITAL_CAP_IMPACT_SCALED);
        if (chosen == NO_PLAYER || score < lowest) {
            lowest = score;
            chosen = slot;
        }
    }
    return chosen;
}

void Trim_Computer_Roster(int team) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || Is_Human_Team(team))
        return;
    TNUM nTeam = static_cast<TNUM>(team);
    for (int s = FIRST_TRIMMED_SLOT; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(nTeam, static_cast<INDEX>(s)) != 0)
            Release_Surplus_Player(team);
}

int Fill_Minimum_Positions(TNUM team) {
    if (!Is_Active_Team(team) || Is_Human_Team(team) || Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0)
        return 0;
    int result = 1;
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
        for (;;) {
            int healthy = Count_Healthy_Position_Players(team, position);
            if (healthy >= POSITION_MINIMUM_COUNT[position])
                break;
            result = 0;
            if (Get_Number_Of_Players(team) > CROWDED_ROSTER)
                Release_Surplus_Player(team);
            int free_agent = Find_Free_Agent_At_Position(position);
            if (free_agent != NO_FREE_AGENT) {
                Add_Player_To_Team(team, FREE_AGENT_TEAM, free_agent);
            } else {
                INDEX slot = Find_Empty_Player_Slot(team);
                if (slot != NO_PLAYER)
                    Fabricate_Player_Of_Quality(team, slot, position, 1.0f);
            }
            // Nothing gained (a full roster, or the cut took a player of this very position):
            // asking again would never end.
            if (Count_Healthy_Position_Players(team, position) <= healthy)
                break;
        }
    }
    return result;
}

// Not built yet: the computer-run teams sign free agents up to their minimum counts and re-set their lineups.
void Auto_Sign_Free_Agents() {}
// Not built yet: the computer-run teams release and sign players to balance their rosters.
void Run_Computer_Roster_Moves() {}
// Not built yet: the computer-run teams bid for the free agents (flag 1 at the season's start).
void Run_Free_Agent_Bidding(int flag) {}
