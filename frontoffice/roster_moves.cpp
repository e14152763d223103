// Roster trimming. The position with the most healthy players beyond a full roster's count
// gives up its least worthy player: worth is the player's value weighted by the square of
// his overall, less what he costs against the cap. A league team releases him to the free
// agents; a pseudo-team's player retires. A computer team short of healthy players at a
// position signs the last free agent of it who can play, or gets a new player.
#include "frontoffice/roster_moves.h"

#include <cstdint>
#include <cstring>

#include "frontoffice/depth_chart.h"
#include "frontoffice/free_agent_pool.h"
#include "frontoffice/free_agents.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_finance_setup.h"
#include "frontoffice/team_needs.h"
#include "frontoffice/trade_evaluation.h"
#include "frontoffice/trade_offer.h"
#include "frontoffice/trade_values.h"
#include "frontoffice/user_lineup.h"
#include "league/log.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/team_finances.h"
#include "players/yearly_step.h"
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
#include "players/salaries.h"

namespace {
constexpr int FIRST_TRIMMED_SLOT = 97;
constexpr int CROWDED_ROSTER = 93;
constexpr int NO_FREE_AGENT = 255;
constexpr int SMALLEST_CUT_ROSTER = 51;
constexpr int FINANCE_CASH_PER_MILLE = 98;
constexpr int SMALLEST_BID = 500;
constexpr int BIDDING_QUALITY = 70;
constexpr int HOLDOUT_INJURY = 185;
constexpr int VALUE_FOR_MONEY = 305;  // estimate code of the projection row
constexpr int BIDDING_STEPS = 100;

Roster_Move_Observers observers;

int64_t Salary_Cap() { return Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP); }

bool Over_Cap(int team) {
    return Salary_Cap() > 0 && int64_t{Get_Team_Financial_Stat(team, FINANCE_PAYROLL)} * 1000 >= Salary_Cap();
}

// The most players a club keeps at a position: a fully stocked roster's count and one spare.
int Position_Limit(int position) { return POSITION_FULL_COUNT[position] + 1; }

// A club already at that limit has no use for another player there; its own choices (bids,
// random signings) pass him by. The healthy minimum is filled whatever the count.
bool Has_Room_At_Position(TNUM team, int position) {
    return position >= 0 && position < NUMBER_OF_POSITIONS &&
           Count_Team_Position_Players(team, position) < Position_Limit(position);
}

int Truncated_Overall(TNUM team, INDEX slot, int position) {
    float overall = Get_Position_Overall_Rating(team, slot, position);
    if (overall < 25.0f && Is_Valid_Player(team, slot)) {
        Generate_Player_Ratings(team, slot);
        overall = Get_Position_Overall_Rating(team, slot, position);
    }
    return static_cast<int>(overall);
}

// The one cut of a cap cut or a trim: released from a league team, retired from a pseudo-team.
bool Cut_Player(TNUM team) {
    INDEX slot = Choose_Player_To_Release(team);
    if (slot == NO_PLAYER)
        return false;
    if (team < MAX_LEAGUE_TEAMS)
        Release_Player_To_Free_Agents(team, slot);
    else
        Retire_Player(team, slot);
    return true;
}

int First_Empty_Pool_Slot() {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(FREE_AGENT_TEAM, static_cast<INDEX>(s)) == 0)
            return s;
    return PLAYERS_PER_TEAM;
}

int Find_Pool_Slot_Of(int id) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(FREE_AGENT_TEAM, static_cast<INDEX>(s)) == id)
            return s;
    return NO_FREE_AGENT;
}

bool Is_Holdout(TNUM team, INDEX slot) {
    return Get_Player_Vital_Stat(team, slot, VITAL_INJURY) == HOLDOUT_INJURY &&
           Get_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT) > 0;
}

int Random_Slot() {
    int slot = Get_Random_Int(PLAYERS_PER_TEAM);
    return slot < PLAYERS_PER_TEAM ? slot : PLAYERS_PER_TEAM - 1;
}
}  // namespace

void Set_Roster_Move_Observers(const Roster_Move_Observers& o) { observers = o; }

int Get_Release_Offer_Cash(int cash_per_mille, int money_step) {
    int64_t cash = (int64_t{1200} - cash_per_mille) * money_step * 1000 * 50;
    if (cash > INT32_MAX)
        return INT32_MAX;
    if (cash < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(cash);
}

int Get_Signing_Offer_Cash(int salary) {
    // The salary is kept in thousands; the offer's cash is in dollars.
    int64_t cash = -int64_t{salary} * 1000;
    if (cash > INT32_MAX)
        return INT32_MAX;
    if (cash < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(cash);
}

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
    // In 64 bits: a league whose cap is a few dollars (a damaged file, a typed cap) scales
    // cap figures past the int range.
    int64_t lowest = 0;
    for (int s = 0; s < players; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        if (Get_Player_Vital_Stat(nTeam, slot, VITAL_POSITION) != position)
            continue;
        float overall = Get_Position_Overall_Regenerated(nTeam, slot, position);
        int r = static_cast<int>(overall);
        int64_t score = Round_Mul_Div(Get_Player_Value(nTeam, slot), r * r, 2500);
        if (league_team)
            score -= Get_Player_Vital_Stat(nTeam, slot, VITAL_CAP_IMPACT_SCALED);
        if (chosen == NO_PLAYER || score < lowest) {
            lowest = score;
            chosen = slot;
        }
    }
    return chosen;
}

INDEX Choose_Costly_Player(TNUM nTeam) {
    int least_salary = Get_Minimum_Salary(0);
    int players = Get_Number_Of_Players(nTeam);
    INDEX chosen = NO_PLAYER;
    int64_t lowest = 0;  // in 64 bits, as in Choose_Player_To_Release
    for (int s = 0; s < players; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        if (!Is_Valid_Player(nTeam, slot) || Get_Player_Vital_Stat(nTeam, slot, VITAL_CAP_IMPACT) <= least_salary)
            continue;
        int position = Get_Player_Vital_Stat(nTeam, slot, VITAL_POSITION);
        int r = static_cast<int>(Get_Position_Overall_Regenerated(nTeam, slot, position));
        int64_t score = int64_t{Round_Mul_Div(Get_Player_Value(nTeam, slot), r * r, 2500)} -
                        Get_Player_Vital_Stat(nTeam, slot, VITAL_CAP_IMPACT_SCALED);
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
            // Under a cap the club takes only a free agent it can afford; the pool's last
            // players are often those just released, who ask more than the club has room for.
            int free_agent = Find_Free_Agent_For_Team(team, position);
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

namespace {
// The best free agent of the position the club can afford, or a new player of it when none
// fits; false when the roster has no room.
bool Sign_Or_Make_Player(int team, int position) {
    TNUM t = static_cast<TNUM>(team);
    int f = Find_Best_Affordable_Free_Agent(team, position);
    if (f != NO_FREE_AGENT) {
        char abbreviation[TEAM_STRING_SIZE];
        char name[FULL_NAME_SIZE];
        Get_Team_String(abbreviation, team, 0);
        Get_Player_Full_Name(FREE_AGENT_TEAM, static_cast<INDEX>(f), name);
        if (Add_Player_To_Team(team, FREE_AGENT_TEAM, f) == NO_FREE_AGENT)
            return false;
        Log_Message("%s automatically signs %s", abbreviation, name);
        if (observers.pool_player_signed)
            observers.pool_player_signed(team);
        return true;
    }
    INDEX slot = Find_Empty_Player_Slot(t);
    if (slot == NO_PLAYER)
        return false;
    Fabricate_Player_Of_Quality(t, slot, position, 1.0f);
    Seat_Newcomer(team, slot);
    return true;
}

// Cap cuts, at most 100 rounds while the club is over the cap.
void Make_Cap_Cuts(int team) {
    TNUM t = static_cast<TNUM>(team);
    for (int round = 0; round < 100 && Over_Cap(team); ++round) {
        if (Get_Number_Of_Players(t) > SMALLEST_CUT_ROSTER) {
            if (!Cut_Player(t))
                break;
            continue;
        }
        // At 51 players a cut alone would leave the roster short: the club lets its least
        // worthy player who costs more than the least salary go and takes a cheaper one of
        // his position in his place (a free agent within its cap room, else a new player
        // at the least salary). A round that saves nothing ends the cuts.
        int payroll = Get_Team_Financial_Stat(team, FINANCE_PAYROLL);
        INDEX slot = Choose_Costly_Player(t);
        if (slot == NO_PLAYER)
            break;
        int position = Get_Player_Vital_Stat(t, slot, VITAL_POSITION);
        Release_Player_To_Free_Agents(team, slot);
        Sign_Or_Make_Player(team, position);
        if (Get_Team_Financial_Stat(team, FINANCE_PAYROLL) >= payroll)
            break;
    }
}

// The position furthest below its share of a 53-man roster (the first on a tie).
int Thinnest_Position(TNUM team) {
    int thinnest = 0;
    int largest = 0;
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
        int short_by = POSITION_ALLOTMENT[position] - Count_Team_Position_Players(team, position);
        if (position == 0 || short_by > largest) {
            largest = short_by;
            thinnest = position;
        }
    }
    return thinnest;
}
}  // namespace

void Auto_Sign_Free_Agents() {
    int teams = Get_Number_Of_Teams();
    bool fill_human = Get_User_Preference(PREFERENCE_AUTO_FILL_ROSTERS) != 0;
    for (int team = 0; team < teams; ++team) {
        TNUM t = static_cast<TNUM>(team);
        if (!Is_Active_Team(team) || (Is_Human_Team(team) && !fill_human))
            continue;
        bool changed = false;
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
            int missing = POSITION_MINIMUM_COUNT[position] - Count_Healthy_Position_Players(t, position);
            for (int n = 0; n < missing && Get_Number_Of_Players(t) < PLAYERS_PER_TEAM; ++n) {
                if (!Sign_Or_Make_Player(team, position))
                    break;
                changed = true;
            }
        }
        // A computer club fields at least the smallest roster the trading rules allow:
        // releases at the end of contracts can leave it short of that in the off-season.
        // The least salaries of the newcomers can take it past the cap: it then makes its
        // cap cuts at once.
        if (!Is_Human_Team(team)) {
            bool filled = false;
            while (Get_Number_Of_Players(t) < SMALLEST_CUT_ROSTER && Sign_Or_Make_Player(team, Thinnest_Position(t)))
                filled = true;
            if (filled)
                Make_Cap_Cuts(team);
            changed = changed || filled;
        }
        if (!changed)
            continue;
        if (!Is_Human_Team(team) && Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) == 0)
            Auto_Set_Team_Depth_Chart(team);
        Replenish_Free_Agents();
    }
    if (observers.after_auto_sign)
        observers.after_auto_sign();
}

void Run_Free_Agent_Bidding(int flag) {
    static int bids[MAX_LEAGUE_TEAMS][PLAYERS_PER_TEAM];
    int teams = Get_Number_Of_Teams();
    int count = First_Empty_Pool_Slot();
    for (int team = 0; team < teams; ++team)
        Trim_Computer_Roster(team);
    int order = Get_User_Preference(PREFERENCE_DRAFT_LIST_ORDER);
    Set_User_Preference(PREFERENCE_DRAFT_LIST_ORDER, 2);
    Sort_Free_Agents();
    Set_User_Preference(PREFERENCE_DRAFT_LIST_ORDER, order);
    std::memset(bids, 0, sizeof bids);

    int ids[PLAYERS_PER_TEAM] = {};
    for (int j = 0; j < count; ++j) {
        INDEX slot = static_cast<INDEX>(j);
        ids[j] = Get_Player_ID(FREE_AGENT_TEAM, slot);
        if (ids[j] != 0) {
            int position = Get_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_POSITION);
            int g = Truncated_Overall(FREE_AGENT_TEAM, slot, position);
            if (g > BIDDING_QUALITY && position >= 0 && position < NUMBER_OF_POSITIONS) {
                int charge = Get_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_CAP_IMPACT);
                for (int k = 0; k < teams; ++k) {
                    int room = Get_Team_Financial_Stat(k, FINANCE_CAP_ROOM);
                    int share = room == 0 ? 0 : Round_Mul_Div(charge, 1000, room);
                    if (charge >= room)
                        continue;
                    TNUM kt = static_cast<TNUM>(k);
                    if (!Has_Room_At_Position(kt, position))
                        continue;
                    int starters = POSITION_STARTERS[position];
                    INDEX starter = starters > 0 ? Find_Team_Position_Player(kt, position, starters - 1) : NO_PLAYER;
                    int b = Truncated_Overall(kt, starter, position);
                    int gain = (g - b) * 100 - 150;
                    if (gain <= 0)
                        continue;
                    int bid = share == 0 ? 0 : Round_Mul_Div(gain, 1000, share);
                    if (bid >= SMALLEST_BID)
                        bids[k][j] = bid;
                }
            }
        }
        if (flag)
            Step_Progress_Window(1);
    }
    if (flag)
        Step_Progress_Window(BIDDING_STEPS - count);
    for (int k = 0; k < teams; ++k)
        if (Is_Human_Team(k))
            for (int& bid : bids[k])
                bid = 0;

    for (int j = 0; j < count; ++j) {
        int best_team = -1;
        int best = 0;
        for (int k = 0; k < teams; ++k)
            if (bids[k][j] > best) {
                best = bids[k][j];
                best_team = k;
            }
        int slot = best_team < 0 ? NO_FREE_AGENT : Find_Pool_Slot_Of(ids[j]);
        if (slot != NO_FREE_AGENT && Add_Player_To_Team(best_team, FREE_AGENT_TEAM, slot) != NO_FREE_AGENT) {
            Auto_Set_Team_Depth_Chart(best_team);
            for (int& bid : bids[best_team])
                bid = 0;
            if (observers.pool_player_signed)
                observers.pool_player_signed(best_team);
        }
        if (j % 2 == 0)
            Step_Progress_Window(1);
    }
    if (flag)
        for (int j = count + (count % 2); j < PLAYERS_PER_TEAM - 1; j += 2)
            Step_Progress_Window(1);
    for (int team = 0; team < teams; ++team)
        Trim_Computer_Roster(team);
}

void Resolve_Computer_Holdouts() {
    bool commissioner = Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        if (!Is_Active_Team(team) || (!commissioner && Is_Human_Team(team)))
            continue;
        TNUM t = static_cast<TNUM>(team);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Get_Player_ID(t, slot) == 0 || !Is_Holdout(t, slot))
                continue;
            if (Check_Renew_Contract(t, slot, 0)) {
                Set_Player_Vital_Stat(t, slot, VITAL_INJURY, -1);
                Set_Player_Vital_Stat(t, slot, VITAL_WEEKS_OUT, 0);
            }
        }
    }
}

void Make_Random_Roster_Move(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return;
    TNUM t = static_cast<TNUM>(team);
    int e = Get_Team_Financial_Stat(team, FINANCE_CASH_PER_MILLE);
    int step = Get_Money_Step(Get_Universe_Stat(UNIVERSE_STAT_INFLATION));
    int n = Get_Number_Of_Players(t);
    int c = n == 0 ? 0 : Round_Mul_Div(65000, 1, n);
    Trim_Computer_Roster(team);
    int needs[NEED_TABLE_SIZE];
    Get_Team_Needs(t, needs);
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    offer.team_a = FREE_AGENT_TEAM;
    offer.team_b = t;
    if (e + c >= 2000 && n <= 70 && !Over_Cap(team)) {
        Get_Random_Number();
        Get_Random_Number();
        int slot = Random_Slot();
        if (Get_Player_ID(FREE_AGENT_TEAM, static_cast<INDEX>(slot)) != 0 &&
            Free_Agent_Fits_Cap_Room(team, static_cast<INDEX>(slot)) &&
            Has_Room_At_Position(t, Get_Player_Vital_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(slot), VITAL_POSITION))) {
            offer.items[TRADE_SIDE_A][0] = static_cast<int8_t>(slot);
            offer.cash = Get_Signing_Offer_Cash(Get_Player_Vital_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(slot), VITAL_SALARY));
            if (Evaluate_Trade_Offer_As_Computer(&offer, needs) > 1000 &&
                Add_Player_To_Team(team, FREE_AGENT_TEAM, slot) != NO_FREE_AGENT)
                Auto_Set_Team_Depth_Chart(team);
        }
    } else {
        INDEX slot = static_cast<INDEX>(Random_Slot());
        if (Is_Valid_Player(t, slot) &&
            (!Is_Player_On_Active_Roster(t, slot) || Get_Team_Magic_Number(team) == ELIMINATED_MAGIC_NUMBER)) {
            offer.items[TRADE_SIDE_B][0] = slot;
            offer.cash = Get_Release_Offer_Cash(e, step);
            if (Evaluate_Trade_Offer_As_Computer(&offer, needs) > 0 &&
                int64_t{Get_Player_Stat(t, slot, SEASON_PROJECTION, VALUE_FOR_MONEY)} + e < 2000) {
                Release_Player_To_Free_Agents(team, slot);
                Auto_Set_Team_Depth_Chart(team);
            }
        }
    }
    Make_Cap_Cuts(team);
    if (observers.after_random_move)
        observers.after_random_move(team);
}

void Release_Stopgap_Players(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS || Is_Human_Team(team))
        return;
    TNUM t = static_cast<TNUM>(team);
    // Each round releases one player, so the roster bounds the rounds.
    for (int round = 0; round < PLAYERS_PER_TEAM; ++round) {
        int position = Find_Surplus_Position(t);
        if (Count_Healthy_Position_Players(t, position) <= Position_Limit(position) ||
            Release_Surplus_Player(team) == 0)
            break;
    }
}

void Run_Computer_Roster_Moves() {
    Run_Free_Agent_Bidding(0);
    Resolve_Computer_Holdouts();
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        if (Fill_Minimum_Positions(static_cast<TNUM>(team)) != 1)
            continue;
        for (int n = 0; n < 3; ++n)
            Make_Random_Roster_Move(team);
        Release_Stopgap_Players(team);
        Set_Default_Team_Prices(team);
    }
}
