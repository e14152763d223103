// Team financial statistics. Codes 0..79 are stored; 80..109 are derived on every read
// from the stored figures, the roster and the league settings, and nothing is cached.
// In General Manager Mode (Owner Mode off) the budget figures 0, 2, 3, 4 read 1000 and the
// cash reads the league's default, whatever is stored. Team 255 is the league average.
#include "league/team_finances.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "frontoffice/finances.h"
#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/structure.h"

bool Fantasy_Draft_Running() {
    return Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1;
}

namespace {
// Outside owner mode the four budget levels read 1000 for every team.
bool Is_Flat_Budget_Level(int code) {
    return Get_User_Preference(PREFERENCE_OWNER_MODE) != 1 && (code == 0 || code == 2 || code == 3 || code == 4);
}

constexpr int MIN_CASH = -100000000;
constexpr int MAX_CASH = 1000000000;
constexpr int PAYROLL_PLAYERS = 51;   // the cap counts the 51 largest figures
constexpr int LAST_COUNTED_SLOT = 50; // roster averages read slots 0..50
constexpr int PAYROLL_RATIO_BASE = 193245;
constexpr int FRANCHISE_VALUE_RATIO_BASE = 2081100;
constexpr int CLEARED_EACH_SEASON[] = {10, 14, 15, 19, 22, 29, 36, 51, 54, 57, 60, 63, 70, 72};

bool Is_Stored_Code(int code) {
    return code >= 0 && code < NUMBER_OF_FINANCIAL_STATS;
}

int Per_Mille(int a, int d) {
    return Round_Mul_Div(a, 1000, d);
}

int Wrap(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

int Sum_Team_Slots(int team, int last_slot, const std::function<int(TNUM, INDEX)>& value) {
    int64_t sum = 0;
    for (int slot = 0; slot <= last_slot; ++slot) {
        TNUM t = static_cast<TNUM>(team);
        INDEX s = static_cast<INDEX>(slot);
        if (Is_Valid_Player(t, s))
            sum += value(t, s);
    }
    return Wrap(sum);
}

// During a fantasy draft a team's money follows the players drafted to it, wherever they
// stand in the block: visit(destination, team, slot) for every player of the teams in use,
// each team checked once and its slots read in place.
template <class Visit>
void For_Each_Player_Destination(Visit visit) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        TNUM tt = static_cast<TNUM>(t);
        if (!Is_Valid_Player_Team(tt))
            continue;  // a team slot not in use holds no player
        const PLAYER_STRUCTURE* players = Universe.teams[t].players;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            const int32_t* vitals = players[s].vital_stats;
            if (vitals[VITAL_PLAYER_ID] != 0)
                visit(vitals[VITAL_DESTINATION_TEAM], tt, static_cast<INDEX>(s));
        }
    }
}

int Sum_Drafted_To(int team, int vital_stat) {
    int64_t sum = 0;
    For_Each_Player_Destination([&](int to, TNUM t, INDEX s) {
        if (to == team)
            sum += Get_Player_Vital_Stat(t, s, vital_stat);
    });
    return Wrap(sum);
}

int Get_Payroll(int team) {
    if (Fantasy_Draft_Running())
        return Sum_Drafted_To(team, VITAL_CAP_IMPACT);
    int figures[PLAYERS_PER_TEAM] = {};
    // The league's revenue index sums every team's payroll for each salary demand: the
    // team is checked once, then its slots are read as they stand.
    TNUM t = static_cast<TNUM>(team);
    if (Is_Valid_Player_Team(t)) {
        const PLAYER_STRUCTURE* players = Universe.teams[t].players;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            if (players[slot].vital_stats[VITAL_PLAYER_ID] != 0)
                figures[slot] = Get_Player_Vital_Stat(t, static_cast<INDEX>(slot), VITAL_CAP_IMPACT);
    }
    // Only which figures are the largest matters to the sum, not their order.
    std::nth_element(figures, figures + PAYROLL_PLAYERS - 1, figures + PLAYERS_PER_TEAM, std::greater<int>());
    int64_t sum = 0;
    for (int n = 0; n < PAYROLL_PLAYERS; ++n)
        sum += figures[n];
    return Wrap(sum);
}

int Vital_Sum(int team, int vital_stat) {
    return Sum_Team_Slots(team, LAST_COUNTED_SLOT,
                          [vital_stat](TNUM t, INDEX s) { return Get_Player_Vital_Stat(t, s, vital_stat); });
}

int Derived_Figure(int team, int code) {
    auto F = [team](int n) { return Get_Team_Financial_Stat(team, n); };
    auto C = [team](int n) { return Get_Team_Financial_Stat(team, n); };
    int games = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    switch (code) {
    case 80: return Wrap(int64_t{C(86)} + F(57));
    case 81: return Wrap(int64_t{C(87)} + F(58));
    case 82: return Wrap(int64_t{F(14)} + F(10) + F(22) + F(29) + F(36));
    case 83: return Wrap(int64_t{F(16)} + F(11) + F(23) + F(30) + F(37));
    case 84: return Wrap(int64_t{C(82)} - C(80));
    case 85: return Wrap(int64_t{C(83)} - C(81));
    case 86: return Wrap(int64_t{F(51)} + F(54) + F(60) + F(63));
    case 87: return Wrap(int64_t{F(52)} + F(55) + F(61) + F(64));
    case 88:
        if (Fantasy_Draft_Running())
            return Sum_Drafted_To(team, VITAL_PRORATED_BONUS);
        return Sum_Team_Slots(team, PLAYERS_PER_TEAM - 1,
                              [](TNUM t, INDEX s) { return Get_Player_Vital_Stat(t, s, VITAL_PRORATED_BONUS); });
    case 89: return Get_Payroll(team);
    case 90: return Wrap(int64_t{Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) / 1000} - C(89));
    case 91: return Wrap(int64_t{F(51)} + F(57));
    case 92: return F(70) > 0 ? F(15) / F(70) : F(15);
    case 93: {
        int games_between = F(72) - F(70);
        return games_between > 0 ? F(19) / games_between : F(19);
    }
    case 94: return Vital_Sum(team, VITAL_SALARY) / 51;
    case 95: {
        int ages = Sum_Team_Slots(team, LAST_COUNTED_SLOT, [](TNUM t, INDEX s) { return Get_Player_Age(t, s); });
        return Wrap((10 * int64_t{ages} + 25) / 51);
    }
    case 96: return Wrap((10 * int64_t{Vital_Sum(team, VITAL_CONTRACT_YEARS_LEFT)} + 25) / 51);
    case 97: return Per_Mille(F(FINANCE_CASH) / 1000, F(FINANCE_FRANCHISE_VALUE));
    case 98: return std::max(0, Per_Mille(F(FINANCE_CASH), Get_Default_Team_Cash()));
    case 99: return Per_Mille(C(89), Apply_Inflation_Factor(PAYROLL_RATIO_BASE));
    case 100: return Per_Mille(F(FINANCE_FRANCHISE_VALUE), Apply_Inflation_Factor(FRANCHISE_VALUE_RATIO_BASE));
    case 101: {
        int played = Get_Team_Games_Played(team);
        return played == 0 ? C(83) : Round_Mul_Div(C(82), games, played);
    }
    case 102: {
        int played = Get_Team_Games_Played(team);
        int64_t so_far = played != 0 ? int64_t{Round_Mul_Div(F(51), games, played)} + Round_Mul_Div(F(57), games, played)
                                     : int64_t{F(FINANCE_GAME_EXPENSE)} + F(56);
        int64_t per_game = int64_t{Get_Team_Salary_Per_Game(team)} + F(62) + F(59);
        return Wrap(so_far + F(54) + F(63) + F(60) + int64_t{games - played} * per_game);
    }
    case 103: return Wrap(int64_t{C(101)} - C(102));
    case 104: return Vital_Sum(team, VITAL_SIGNING_BONUS) / 51;
    case 105: return Wrap(int64_t{F(35)} + F(21) + F(28));
    case 106: return Wrap(int64_t{F(36)} + F(22) + F(29));
    case 107: return Wrap(int64_t{F(37)} + F(23) + F(30));
    case 108: return Wrap(int64_t{F(62)} * games);
    case 109: return Wrap(int64_t{F(59)} * games);
    default: return 0;
    }
}
}  // namespace

int Get_Team_Financial_Stat(int team, int code) {
    if (Is_Flat_Budget_Level(code))
        return 1000;
    if (Get_User_Preference(PREFERENCE_OWNER_MODE) != 1 && code == FINANCE_CASH)
        return Get_Default_Team_Cash();
    if (team == LEAGUE_AVERAGE_TEAM || team == -1) {
        int teams = Get_Number_Of_Teams();
        if (teams == 0)
            return 0;
        int64_t sum = 0;
        for (int t = 0; t < teams; ++t)
            sum += Get_Team_Financial_Stat(t, code);
        return static_cast<int>(sum / teams);
    }
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    if (Is_Stored_Code(code)) {
        int value = Universe.teams[team].financial_stats[code];
        if (value == 0 && code == FINANCE_GAME_EXPENSE)
            return Get_Default_Game_Expense(team);
        if (value == 0 && code == FINANCE_SALARY_PER_GAME)
            return Get_Team_Salary_Per_Game(team);
        return value;
    }
    return Derived_Figure(team, code);
}

int64_t Sum_League_Cap_Room(int teams) {
    // Each team's room is what Get_Team_Financial_Stat(team, 90) reads: the cap in
    // thousands less the team's payroll.
    const int64_t cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) / 1000;
    const bool drafting = Fantasy_Draft_Running();
    int64_t drafted[TOTAL_NUMBER_OF_TEAMS] = {};
    if (drafting)  // one walk over the block serves every team's payroll
        For_Each_Player_Destination([&drafted](int to, TNUM t, INDEX s) {
            if (to >= 0 && to < TOTAL_NUMBER_OF_TEAMS)
                drafted[to] += Get_Player_Vital_Stat(t, s, VITAL_CAP_IMPACT);
        });
    int64_t room = 0;
    for (int team = 0; team < teams && team < TOTAL_NUMBER_OF_TEAMS; ++team)
        room += Wrap(cap - (drafting ? Wrap(drafted[team]) : Get_Payroll(team)));
    return room;
}

void Set_Team_Financial_Stat(int team, int index, int value) {
    if (team == NO_TEAM)
        return;
    if (team < 0 || team > FREE_AGENT_TEAM) {
        Log_Error("nTeam out of bounds in Set_Team_Financial_Stat(%d,%d,%d)", team, index, value);
        return;
    }
    if (!Is_Stored_Code(index))
        return;
    if (index == FINANCE_CASH)
        value = std::clamp(value, MIN_CASH, MAX_CASH);
    Universe.teams[team].financial_stats[index] = value;
}

// Ties share a rank: two teams level at the top are both 1.
int Get_Team_Financial_Rank(int team, int code) {
    int teams = Get_Number_Of_Teams();
    // A flat budget level is the same for every team: all tie, each counting half a place
    // (the injury check asks for the medical level at every snap).
    if (Is_Flat_Budget_Level(code))
        return teams / 2;
    int value = Get_Team_Financial_Stat(team, code);
    int sum = 0;
    for (int t = 0; t < teams; ++t) {
        int other = Get_Team_Financial_Stat(t, code);
        sum += other > value ? 2 : other == value ? 1 : 0;
    }
    return sum / 2;
}

void Clear_Previous_Financial_Stats(int team) {
    if (team < 0 || team > FREE_AGENT_TEAM) {
        Log_Error("nTeam out of bounds in Clear_Previous_Financial_Stats");
        return;
    }
    for (int index : CLEARED_EACH_SEASON)
        Universe.teams[team].financial_stats[index] = 0;
}
