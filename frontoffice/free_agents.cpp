// Moves between rosters. A player joins his new team's roster right behind the last player
// of his unit (offense, defense, special teams), so the depth charts keep their order, and
// gets this season's line for his new team and a number no team-mate wears. A free agent
// is fit to sign when he will be back in time to play. The pool keeps its order until the
// free agents' sort comes.
#include "frontoffice/free_agents.h"

#include <cstdint>
#include <utility>

#include "frontoffice/free_agent_pool.h"
#include "frontoffice/roster_moves.h"
#include "frontoffice/user_lineup.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/team_finances.h"
#include "players/player_creation.h"
#include "season/season_driver.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/season_lines.h"
#include "league/team.h"
#include "players/player_identity.h"
#include "players/yearly_step.h"

namespace {
constexpr int RETIRED = 41;                // destination of a player who leaves the game
constexpr int NO_SLOT = 255;
constexpr int SMALLEST_CUT_ROSTER = 51;
constexpr int SEASON_LINES_IN_USE = 5;     // header short 5: 0 while a new game shuffles players
constexpr int PROJECTED_OVERALL = 225;     // estimate code of the projection row
constexpr int ORDER_BY_SALARY = 0;
constexpr int ORDER_BY_PROJECTION = 2;

bool Is_Fit_To_Sign(TNUM team, INDEX slot) {
    int weeks = Get_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT);
    return weeks <= 0 || weeks < Get_Healthy_Weeks_Limit();
}

// Another player of the team wears his number (or he has none yet).
bool Needs_New_Number(TNUM team, INDEX slot) {
    const PLAYER_STRUCTURE* player = Get_Player_Record(team, slot);
    if (player->uniform_number == 0)
        return true;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        const PLAYER_STRUCTURE* other = Get_Player_Record(team, static_cast<INDEX>(s));
        if (s != slot && other->vital_stats[VITAL_PLAYER_ID] != 0 && other->uniform_number == player->uniform_number)
            return true;
    }
    return false;
}
}  // namespace

int Add_Player_To_Team(int destination, int source, int slot) {
    if (destination == source)
        return slot;
    TNUM from = static_cast<TNUM>(source);
    INDEX from_slot = static_cast<INDEX>(slot);
    if (destination == RETIRED) {
        Retire_Player(from, from_slot);
        return NO_SLOT;
    }
    if (destination == FREE_AGENT_TEAM) {
        Release_Player_To_Free_Agents(source, slot);
        return 0;
    }
    TNUM to = static_cast<TNUM>(destination);
    int players = Get_Number_Of_Players(to);
    if (players >= PLAYERS_PER_TEAM)
        return NO_SLOT;
    int unit = Get_Unit_Of_Position(Get_Player_Vital_Stat(from, from_slot, VITAL_POSITION));
    int t = Find_Last_Unit_Player(to, unit) + 1;  // slot 0 when his unit has nobody yet
    for (int k = players - 1; k >= t; --k)
        Swap_Players(to, static_cast<INDEX>(k), to, static_cast<INDEX>(k + 1));
    INDEX to_slot = static_cast<INDEX>(t);
    // Once the league is in play the user's lineups keep their starters (not while a new
    // game shuffles players, whose lineups are set afresh after).
    bool in_play = Get_Universe_Short(SEASON_LINES_IN_USE) != 0;
    Lineup_Places source_lineup;
    bool source_kept = in_play && Take_Kept_Lineup(source, &source_lineup);
    Copy_Player(to, to_slot, from, from_slot);
    Remove_Player_Slot(from, from_slot);
    if (source_kept)
        Restore_Lineup(source, source_lineup, {}, false);
    if (in_play)
        Get_Current_Season_Line(to, to_slot);
    if (Needs_New_Number(to, to_slot))
        Assign_Uniform_Number(to, to_slot);
    return in_play ? Seat_Newcomer(destination, to_slot) : t;
}

int Find_Free_Agent_At_Position(int position) {
    for (int s = PLAYERS_PER_TEAM - 1; s >= 0; --s) {
        INDEX slot = static_cast<INDEX>(s);
        if (Get_Player_ID(FREE_AGENT_TEAM, slot) != 0 &&
            Get_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_POSITION) == position &&
            Is_Fit_To_Sign(FREE_AGENT_TEAM, slot))
            return s;
    }
    return NO_SLOT;
}

bool Free_Agent_Fits_Cap_Room(int team, INDEX slot) {
    int64_t cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) / 1000;
    if (cap == 0)
        return true;
    int64_t room = cap - Get_Team_Financial_Stat(team, FINANCE_PAYROLL);
    if (team != FREE_AGENT_TEAM)
        room -= Get_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_CAP_IMPACT);
    return room > 0;
}

int Find_Free_Agent_For_Team(int team, int position) {
    for (int s = PLAYERS_PER_TEAM - 1; s >= 0; --s) {
        INDEX slot = static_cast<INDEX>(s);
        if (Get_Player_ID(FREE_AGENT_TEAM, slot) != 0 &&
            Get_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_POSITION) == position &&
            Is_Fit_To_Sign(FREE_AGENT_TEAM, slot) && Free_Agent_Fits_Cap_Room(team, slot))
            return s;
    }
    return NO_SLOT;
}

int Release_Surplus_Player(int team) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    TNUM t = static_cast<TNUM>(team);
    if (Get_Number_Of_Players(t) <= SMALLEST_CUT_ROSTER)
        return 0;
    INDEX slot = Choose_Player_To_Release(t);
    if (slot == NO_PLAYER) {
        // Nobody at the surplus position (few healthy players). A league team keeps its
        // roster; a full pool still needs its last slot for the player being released.
        if (team != FREE_AGENT_TEAM || Get_Number_Of_Players(t) < PLAYERS_PER_TEAM)
            return 0;
        slot = PLAYERS_PER_TEAM - 1;
    }
    if (team < MAX_LEAGUE_TEAMS)
        Release_Player_To_Free_Agents(team, slot);
    else
        Retire_Player(t, slot);
    return 1;
}

int Find_Best_Affordable_Free_Agent(int team, int position) {
    if (Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) / 1000 == 0 || team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return NO_SLOT;
    int best = NO_SLOT;
    int best_value = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        if (Get_Player_ID(FREE_AGENT_TEAM, slot) == 0 ||
            Get_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_POSITION) != position ||
            !Is_Fit_To_Sign(FREE_AGENT_TEAM, slot) || !Free_Agent_Fits_Cap_Room(team, slot))
            continue;
        float overall = Get_Position_Overall_Regenerated(FREE_AGENT_TEAM, slot, position);
        int value = static_cast<int>(overall);
        if (best == NO_SLOT || value > best_value) {
            best = s;
            best_value = value;
        }
    }
    return best;
}

int Are_Teams_Over_Cap(int team_a, int team_b) {
    int64_t cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    if (cap == 0)
        return 0;
    int64_t payrolls = int64_t{Get_Team_Financial_Stat(team_a, FINANCE_PAYROLL)} +
                       Get_Team_Financial_Stat(team_b, FINANCE_PAYROLL);
    return payrolls * 1000 >= 2 * cap ? 1 : 0;
}

int Contract_Expires_Now(int team, int slot) {
    if (team < 0 || team >= FREE_AGENT_TEAM || slot < 0 || slot >= PLAYERS_PER_TEAM)
        return 0;
    return Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_CONTRACT_YEARS_LEFT) <= 1 &&
                   Season_Is_Over()
               ? 1
               : 0;
}

void Sort_Free_Agents() {
    int order = Get_User_Preference(PREFERENCE_DRAFT_LIST_ORDER);
    int count = Get_Number_Of_Players(FREE_AGENT_TEAM);
    int64_t keys[PLAYERS_PER_TEAM];
    for (int s = 0; s < count; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        int salary = Get_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_SALARY);
        if (order == ORDER_BY_SALARY)
            keys[s] = salary;
        else if (order == ORDER_BY_PROJECTION)
            keys[s] = Get_Player_Stat(FREE_AGENT_TEAM, slot, SEASON_PROJECTION, PROJECTED_OVERALL);
        else
            keys[s] = int64_t{15 - Get_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_POSITION)} * 100000 + salary;
    }
    for (int pass = 0; pass < count; ++pass)
        for (int s = 0; s + 1 < count; ++s)
            if (keys[s] < keys[s + 1]) {
                Swap_Players(FREE_AGENT_TEAM, static_cast<INDEX>(s), FREE_AGENT_TEAM, static_cast<INDEX>(s + 1));
                std::swap(keys[s], keys[s + 1]);
            }
    Replenish_Free_Agents();
}
