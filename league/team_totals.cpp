// Team season totals and the rates derived from them. Category c + 3 holds the same
// side's quarterbacks, so a team's rushing figures add what its passers ran for. The
// league figures sum the stored totals of the teams in use and derive from the sums.
#include "league/team_totals.h"

#include "league/log.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/structure.h"

namespace {

int Stored(int team, int category, int row, int stat) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || category < 0 || category >= TOTALS_CATEGORIES || row < 0 ||
        row >= TOTALS_ROWS || stat < 0 || stat >= TOTALS_STATS)
        return 0;
    return Universe.teams[team].season_totals[category][row][stat];
}

int Min(int a, int b) {
    return a < b ? a : b;
}

// The derived codes over any source of stored totals: S(k) of the category, Q(k) of the
// same side's passers (0 where there are none), g the games that the per-game codes
// divide by. 103 is left to the caller.
template <typename Own, typename Passers>
int Derive_Totals_Code(int code, Own S, Passers Q, int games) {
    switch (code) {
    case DERIVED_COMPLETION_PERCENTAGE:
        return Round_Mul_Div(1000, S(SEASON_STAT_COMPLETIONS), S(SEASON_STAT_PASS_ATTEMPTS));
    case DERIVED_YARDS_PER_RUSH:
        return Round_Mul_Div(100, S(SEASON_STAT_RUSHING_YARDS) + Q(SEASON_STAT_RUSHING_YARDS),
                             S(SEASON_STAT_RUSHES) + Q(SEASON_STAT_RUSHES));
    case DERIVED_YARDS_PER_RECEPTION:
        return Round_Mul_Div(10, S(SEASON_STAT_RECEIVING_YARDS), S(SEASON_STAT_RECEPTIONS));
    case DERIVED_YARDS_FROM_SCRIMMAGE:
        return S(SEASON_STAT_RUSHING_YARDS) + Q(SEASON_STAT_RUSHING_YARDS) + S(SEASON_STAT_RECEIVING_YARDS);
    case DERIVED_SCRIMMAGE_TOUCHDOWNS:
        return S(SEASON_STAT_RECEIVING_TOUCHDOWNS) + S(SEASON_STAT_RUSHING_TOUCHDOWNS) +
               Q(SEASON_STAT_RUSHING_TOUCHDOWNS);
    case TOTALS_SCRIMMAGE_YARDS_PER_GAME:
        return Round_Mul_Div(10,
                             S(SEASON_STAT_RUSHING_YARDS) + Q(SEASON_STAT_RUSHING_YARDS) +
                                 S(SEASON_STAT_RECEIVING_YARDS),
                             games);
    case TOTALS_RUSHING_YARDS_PER_GAME:
        return Round_Mul_Div(10, S(SEASON_STAT_RUSHING_YARDS) + Q(SEASON_STAT_RUSHING_YARDS), games);
    case TOTALS_RECEIVING_YARDS_PER_GAME: return Round_Mul_Div(10, S(SEASON_STAT_RECEIVING_YARDS), games);
    case DERIVED_SACKS: return 5 * S(SEASON_STAT_SACKS);
    case DERIVED_TACKLES: return S(SEASON_STAT_SOLO_TACKLES) + S(SEASON_STAT_ASSISTED_TACKLES);
    case DERIVED_CATCH_RATE:
        return Min(1000, Round_Mul_Div(1000, S(SEASON_STAT_RECEPTIONS), S(SEASON_STAT_TARGETS)));
    case DERIVED_COVERAGE_COMPLETION_RATE:
        return Round_Mul_Div(1000, S(SEASON_STAT_COMPLETIONS_ALLOWED), S(SEASON_STAT_PASSES_AGAINST));
    default: return 0;
    }
}

} // namespace

int Get_Team_Totals_Stat(int team, int category, int row, int code) {
    if (category >= TOTALS_CATEGORIES || row >= TOTALS_ROWS)
        return 0;
    if (code >= 0 && code < TOTALS_STATS)
        return Stored(team, category, row, code);
    if (code == DERIVED_YARDS_PER_ATTEMPT)
        return Round_Mul_Div(10, Stored(team, TOTALS_PASSING, row, SEASON_STAT_PASSING_YARDS),
                             Stored(team, TOTALS_PASSING, row, SEASON_STAT_PASS_ATTEMPTS));
    // Games played are this season's whatever the row: a per-game figure of an earlier
    // row reads 0 until the team has played.
    int games = (code >= TOTALS_SCRIMMAGE_YARDS_PER_GAME && code <= TOTALS_RECEIVING_YARDS_PER_GAME)
                    ? Get_Team_Games_Played(team)
                    : 0;
    return Derive_Totals_Code(
        code, [&](int k) { return Stored(team, category, row, k); },
        [&](int k) { return Stored(team, category + 3, row, k); }, games);
}

void Set_Team_Totals_Stat(int team, int category, int row, int stat, int value) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS) {
        Log_Error("nTeam out of bounds in Set_Team_Totals_Stat([%d],%d,%d,%d,%d)", team, category, row, stat, value);
        return;
    }
    // Taken unsigned: a negative index is as far outside the record as a large one.
    if (static_cast<unsigned>(category) >= TOTALS_CATEGORIES) {
        Log_Error("nCategory out of bounds in Set_Team_Totals_Stat(%d,[%d],%d,%d,%d)", team, category, row, stat,
                  value);
        return;
    }
    if (static_cast<unsigned>(row) >= TOTALS_ROWS) {
        Log_Error("nSeason out of bounds in Set_Team_Totals_Stat(%d,%d,[%d],%d,%d)", team, category, row, stat, value);
        return;
    }
    if (static_cast<unsigned>(stat) >= TOTALS_STATS) {
        Log_Error("nStat out of bounds in Set_Team_Totals_Stat(%d,%d,%d,[%d],%d)", team, category, row, stat, value);
        return;
    }
    Universe.teams[team].season_totals[category][row][stat] = value;
}

int Get_League_Totals_Stat(int category, int row, int code) {
    int teams = Get_Number_Of_Teams();
    auto L = [&](int k) {
        int sum = 0;
        for (int t = 0; t < teams; ++t)
            sum += Stored(t, category, row, k);
        return sum;
    };
    if (code >= 0 && code < TOTALS_STATS)
        return L(code);
    if (code == DERIVED_YARDS_PER_ATTEMPT)
        return 0;
    int games = (code >= TOTALS_SCRIMMAGE_YARDS_PER_GAME && code <= TOTALS_RECEIVING_YARDS_PER_GAME)
                    ? Count_League_Games_Played()
                    : 0;
    return Derive_Totals_Code(code, L, [](int) { return 0; }, games);
}

int Get_Team_Totals_Rank(int team, int category, int code) {
    int teams = Get_Number_Of_Teams();
    int own = Get_Team_Totals_Stat(team, category, 0, code);
    int rank = 0;
    for (int t = 0; t < teams; ++t)
        if (Get_Team_Totals_Stat(t, category, 0, code) > own)
            ++rank;
    return rank;
}

void Clear_Team_Season_Totals(int team) {
    for (int c = 0; c < TOTALS_CATEGORIES; ++c)
        for (int s = 0; s < TOTALS_STATS; ++s)
            Set_Team_Totals_Stat(team, c, 0, s, 0);
}

void Copy_Team_Season_Totals(int team) {
    for (int c = 0; c < TOTALS_CATEGORIES; ++c)
        for (int s = 0; s < TOTALS_STATS; ++s)
            Set_Team_Totals_Stat(team, c, 1, s, Stored(team, c, 0, s));
}
