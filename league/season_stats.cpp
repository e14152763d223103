// Season statistics and the statistics derived from them. Stored codes 0..19 live in
// the four rows of the player record and in the linked season lines; derived codes read
// their inputs from the same row or line, so a season line has its own passer rating.
// While a day's games are simulated the projection row's derived codes are cached,
// because the rating estimates ask for them dozens of times per play.
#include "league/season_stats.h"

#include <cassert>
#include <cstring>

#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/rating_estimates.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/team_totals.h"
#include "players/scouting.h"

namespace {

constexpr int START_YEAR_STAT = 3;   // UNIVERSE_STAT 3
constexpr int SEASON_INDEX = 22;     // USER_PREFERENCE 22
constexpr int LONGEST_PUNT = 5;
constexpr int LONGEST_FIELD_GOAL = 18;
constexpr int PROJECTED_LONGEST_FIELD_GOAL_LIMIT = 67;
constexpr int LAST_SEASON_ROW = SEASON_FIRST_LINE + MAX_PLAYER_SEASON_LINES - 1;

// Derived-statistic caches: 100..154 and 200..239 of row 3; 0 means not computed yet.
constexpr int DERIVED_CACHE_CODES = 55;
constexpr int ESTIMATE_CACHE_CODES = 40;
bool caches_enabled = false;
int derived_cache[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM][DERIVED_CACHE_CODES];
int estimate_cache[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM][ESTIMATE_CACHE_CODES];
// Turning the caches on empties them. A game does it every time and reads the rows of a
// few dozen players, so a player's rows are emptied when they are first read after it:
// a row is current when its mark is the caches' mark.
uint32_t cache_mark = 0;
uint32_t row_mark[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];

int* Cache_Entry(TNUM t, INDEX s, int code) {
    bool derived = code >= 100 && code < 100 + DERIVED_CACHE_CODES;
    bool estimate = code >= 200 && code < 200 + ESTIMATE_CACHE_CODES;
    if (!derived && !estimate)
        return nullptr;
    assert(t >= 0 && t < TOTAL_NUMBER_OF_TEAMS && s >= 0 && s < PLAYERS_PER_TEAM);  // a valid player's
    if (row_mark[t][s] != cache_mark) {
        std::memset(derived_cache[t][s], 0, sizeof derived_cache[t][s]);
        std::memset(estimate_cache[t][s], 0, sizeof estimate_cache[t][s]);
        row_mark[t][s] = cache_mark;
    }
    return derived ? &derived_cache[t][s][code - 100] : &estimate_cache[t][s][code - 200];
}

int Clamp(int value, int lo, int hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}

// R(a x b / c): to the nearest, halves away from zero, 0 for a zero divisor.
int R(int a, int b, int c) {
    return Round_Mul_Div(a, b, c);
}

int Sum(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int Current_Year() {
    return Get_Universe_Stat(START_YEAR_STAT) + Get_User_Preference(SEASON_INDEX);
}

// The passer-rating components of codes 101..108 and 100, shared with
// Compute_Passer_Rating; passer is false where the position test gives 0.
struct Passing_Line {
    int attempts, completions, yards, touchdowns, interceptions;
};

int Completion_Percentage(const Passing_Line& p) {
    return R(p.completions, 1000, p.attempts);
}

int Completion_Component(const Passing_Line& p) {
    return Clamp(5 * Completion_Percentage(p) - 1500, 0, 2375);
}

int Yards_Per_Attempt(const Passing_Line& p) {
    return R(p.yards, 100, p.attempts);
}

int Yards_Component(const Passing_Line& p) {
    return Clamp(R(Yards_Per_Attempt(p) - 300, 25, 10), 0, 2375);
}

int Touchdown_Rate(const Passing_Line& p) {
    return R(p.touchdowns, 1000, p.attempts);
}

int Touchdown_Component(const Passing_Line& p, bool passer) {
    if (!passer)
        return 0;
    int value = 20 * Touchdown_Rate(p);
    return Clamp(value, 0, 2375);
}

int Interception_Rate(const Passing_Line& p, bool passer) {
    return passer ? R(p.interceptions, 1000, p.attempts) : 0;
}

int Interception_Component(const Passing_Line& p, bool passer) {
    return passer ? Clamp(2375 - 25 * Interception_Rate(p, passer), 0, 2375) : 0;
}

int Passer_Rating(const Passing_Line& p, bool passer) {
    int sum = Completion_Component(p) + Yards_Component(p) + Touchdown_Component(p, passer) +
              Interception_Component(p, passer);
    int rating = sum / 6;
    return rating < 0 ? 0 : rating;
}

bool Is_Unrecognized_Code(int code) {
    if (code < 0 || (code >= 20 && code < 100))
        return true;
    switch (code) {
    case 116: case 117: case 133: case 134: case 135:
    case 149: case 150: case 151: case 152:
        return true;
    default:
        break;
    }
    return (code >= 154 && code <= 159) || (code >= 162 && code <= 169) || (code >= 174 && code <= 199) ||
           (code >= 234 && code <= 298) || code >= 306;
}

// The largest longest kick of a kicker's or punter's seasons, written into his career row.
int Career_Longest(TNUM t, INDEX s, int code) {
    PLAYER_STRUCTURE* p = Get_Player_Record(t, s);
    int longest = p->season_stats[SEASON_CURRENT][code];
    if (longest < 0)
        longest = 0;
    if (p->season_stats[SEASON_PREVIOUS][code] > longest)
        longest = p->season_stats[SEASON_PREVIOUS][code];
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
        int line = Get_Player_Season_Line(t, s, n);
        if (line == -1)
            break;
        int value = Get_Season_Line_Stat(line, code);
        if (value > longest)
            longest = value;
    }
    Set_Player_Stat(t, s, SEASON_CAREER, code, longest);
    return longest;
}

int Stored_Stat(TNUM t, INDEX s, int season, int code) {
    if (season >= SEASON_FIRST_LINE)
        return Get_Season_Line_Stat(Get_Player_Season_Line(t, s, season - SEASON_FIRST_LINE), code);
    if (season == SEASON_CAREER && Get_Position_Unit(t, s) == UNIT_SPECIAL_TEAMS &&
        (code == LONGEST_PUNT || code == LONGEST_FIELD_GOAL))
        return Career_Longest(t, s, code);
    // The reader has refused a negative row and sent the codes past the stored ones elsewhere.
    assert(season >= 0 && code >= 0 && code < NUMBER_OF_SEASON_STATS);
    int value = Get_Player_Record(t, s)->season_stats[season][code];
    if (season == SEASON_PROJECTION && code == LONGEST_FIELD_GOAL &&
        Get_Player_Position_Category(t, s) == CATEGORY_KICKER && value > PROJECTED_LONGEST_FIELD_GOAL_LIMIT)
        return PROJECTED_LONGEST_FIELD_GOAL_LIMIT;
    return value;
}

// Catch rate over the career: only the seasons that recorded targets count.
int Career_Catch_Rate(TNUM t, INDEX s) {
    int catches = 0;
    int targets = 0;
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES - 1; ++n) {
        int line = Get_Player_Season_Line(t, s, n);
        if (line == -1)
            continue;
        int line_targets = Get_Season_Line_Stat(line, 4);
        int line_catches = Get_Season_Line_Stat(line, 10);
        if (line_targets >= line_catches) {
            catches += line_catches;
            targets += line_targets;
        }
    }
    return R(catches, 1000, targets);
}

int Compute_Derived_Stat(TNUM t, INDEX s, int season, int code) {
    auto v = [t, s, season](int n) { return Get_Player_Stat(t, s, season, n); };
    bool passer = Get_Player_Vital_Stat(t, s, VITAL_POSITION) == POS_QB;
    bool kicker = Get_Player_Category(t, s) == CATEGORY_KICKER;
    auto passing = [&v]() { return Passing_Line{v(2), v(3), v(5), v(6), v(4)}; };
    auto H = [](int n) { return Get_Historical_Average_Stat(n, Current_Year()); };

    switch (code) {
    case 100: return Passer_Rating(passing(), passer);
    case 101: return Completion_Percentage(passing());
    case 102: return Completion_Component(passing());
    case 103: return Yards_Per_Attempt(passing());
    case 104: return Yards_Component(passing());
    case 105: return Touchdown_Rate(passing());
    case 106: return Touchdown_Component(passing(), passer);
    case 107: return Interception_Rate(passing(), passer);
    case 108: return Interception_Component(passing(), passer);
    case 109: return R(v(5), 100, v(3));
    case 110: return passer ? R(v(5), 10, v(0)) : 0;
    case 111: return v(7) + v(10);
    case 112: return R(v(8), 100, v(7));
    case 113: return R(v(11), 10, v(10));
    case 114: return Get_Player_Category(t, s) == CATEGORY_SKILL ? R(v(6), 10, v(10)) : 0;
    case 115: return R(v(3), 10, v(2));
    case 118: return R(v(15), 10, v(14));
    case 119: return R(v(18), 10, v(17));
    case 120: return kicker ? R(v(9), 1000, v(8)) : 0;
    case 121: return kicker ? v(11) + v(13) + v(15) + v(17) : 0;
    case 122: return kicker ? v(10) + v(12) + v(14) + v(16) : 0;
    case 123: return kicker ? R(v(121), 1000, v(122)) : 0;
    case 124: return kicker ? R(v(11), 1000, v(10)) : 0;
    case 125: return kicker ? R(v(13), 1000, v(12)) : 0;
    case 126: return kicker ? R(v(15), 1000, v(14)) : 0;
    case 127: return kicker ? R(v(17), 1000, v(16)) : 0;
    case 128: return kicker ? R(v(11) + v(13), 1000, v(10) + v(12)) : 0;
    case 129: return kicker ? R(v(15) + v(17), 1000, v(14) + v(16)) : 0;
    case 130: return Get_Player_Position_Category(t, s) == CATEGORY_SKILL ? v(11) + v(8) : 0;
    case 131: return v(130) + v(141);
    case 132: return v(12) + v(9);
    case 136: return v(122) + v(2);
    case 137: return v(130) + v(5) + v(141);
    case 138: return Get_Position_Unit(t, s) == UNIT_SPECIAL_TEAMS ? 0 : v(132) + v(142);
    case 139:
        if (Get_Position_Unit(t, s) == UNIT_SPECIAL_TEAMS)
            return v(9) + 3 * v(121);
        return 6 * v(132) + 6 * v(142);
    case 140: return v(14) + v(17);
    case 141: return v(15) + v(18);
    case 142: return v(16) + v(19);
    case 143: return 5 * v(4);
    case 144: return 25 * v(4);
    case 145: return R(v(4), 25, v(0));
    case 146: return R(v(147), 10, v(0));
    case 147: return v(2) + v(3);
    case 148:
        if (Get_Player_Position_Category(t, s) != CATEGORY_SKILL)
            return 0;
        if (season == SEASON_CAREER)
            return Career_Catch_Rate(t, s);
        return R(v(10), 1000, v(4));
    case 153: return R(v(11), 1000, v(10));
    case 160: return 10 * v(2) + 5 * v(3);
    case 161: {
        // The team's tackle points come from its defensive totals of the same row, on
        // the player's scale; the totals accessor has no code for them.
        int team_points = 10 * Get_Team_Totals_Stat(t, TOTALS_DEFENSE, season, 2) +
                          5 * Get_Team_Totals_Stat(t, TOTALS_DEFENSE, season, 3);
        int team_sacks = Get_Team_Totals_Stat(t, TOTALS_DEFENSE, season, 143);
        return R(v(160) + v(143), 100, team_points + team_sacks);
    }
    case 170: return passer ? Clamp(R(v(109), 3000, H(109)) - 2000, 0, 2000) : 0;
    case 171: return R(v(105), 1000, H(105));
    case 172: return passer ? R(v(101), 1000, H(101)) : 0;
    case 173: {
        if (!passer)
            return 0;
        int x = R(v(107), 1000, H(107));
        return x > 2000 ? 0 : 2000 - x;
    }
    default:
        return 0;
    }
}

bool Is_Estimate_Code(int code) {
    return (code >= 200 && code <= 233) || (code >= 299 && code <= 305);
}

} // namespace

int Read_Player_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0;
    if (nSeason < 0 || Is_Unrecognized_Code(nStat)) {
        Log_Error("Unrecognized SEASON_STAT in Get_Player_Stat(%d,%d,%d,%d)", nTeam, nSlot, nSeason, nStat);
        return 0;
    }
    if (nStat < NUMBER_OF_SEASON_STATS)
        return Stored_Stat(nTeam, nSlot, nSeason, nStat);

    bool cached_row = caches_enabled && nSeason == SEASON_PROJECTION;
    int* cache = cached_row ? Cache_Entry(nTeam, nSlot, nStat) : nullptr;
    if (cache != nullptr && *cache != 0)
        return *cache;

    int value;
    if (Is_Estimate_Code(nStat)) {
        bool final_step = true;
        value = Get_Rating_Estimate_Stat(nTeam, nSlot, nSeason, nStat, &final_step);
        if (final_step && nStat <= 233 && nStat != 225 && nStat != 226)
            value = Clamp(Get_Scouted_Rating(nTeam, nSlot, value), 20, 99);
    } else {
        value = Compute_Derived_Stat(nTeam, nSlot, nSeason, nStat);
    }

    // 147..154 are looked up above but never kept: they are always computed afresh.
    if (cache != nullptr && (nStat <= 146 || nStat >= 200))
        *cache = value;
    return value;
}

void Set_Player_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat, int nValue) {
    if (static_cast<uint8_t>(nSlot) > 99) {
        Log_Error("Invalid nSlot in Set_Player_Stat(nTeam = %d, nSlot = %d, nSeason = %d, nStat = %d, nValue = %d)",
                  nTeam, nSlot, nSeason, nStat, nValue);
        return;
    }
    if (static_cast<uint8_t>(nTeam) > 40) {
        Log_Error("Invalid nTeam in Set_Player_Stat(nTeam = %d, nSlot = %d, nSeason = %d, nStat = %d, nValue = %d)",
                  nTeam, nSlot, nSeason, nStat, nValue);
        return;
    }
    if (nStat < 0 || nStat >= NUMBER_OF_SEASON_STATS) {
        Log_Error("Invalid nStat in Set_Player_Stat(nTeam = %d, nSlot = %d, nSeason = %d, nStat = %d, nValue = %d)",
                  nTeam, nSlot, nSeason, nStat, nValue);
        return;
    }
    if (nSeason < 0)
        return;
    if (nSeason < SEASON_FIRST_LINE)
        Get_Player_Record(nTeam, nSlot)->season_stats[nSeason][nStat] = nValue;
    else
        Set_Season_Line_Stat(Get_Player_Season_Line(nTeam, nSlot, nSeason - SEASON_FIRST_LINE), nStat, nValue);
}

void Add_To_Player_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat, int nAmount) {
    if (nSeason < 0 || nSeason > LAST_SEASON_ROW)
        return;
    if (nSeason < SEASON_FIRST_LINE) {
        const PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
        int stored = (p != nullptr && nStat >= 0 && nStat < NUMBER_OF_SEASON_STATS) ? p->season_stats[nSeason][nStat] : 0;
        Set_Player_Stat(nTeam, nSlot, nSeason, nStat, Sum(stored, nAmount));
        return;
    }
    int line = Get_Player_Season_Line(nTeam, nSlot, nSeason - SEASON_FIRST_LINE);
    if (line != -1 && nStat >= 0 && nStat < NUMBER_OF_SEASON_STATS)
        Set_Season_Line_Stat(line, nStat, Sum(Get_Season_Line_Stat(line, nStat), nAmount));
}

void Clear_Player_Season_Stats(TNUM nTeam, INDEX nSlot, int nSeason) {
    for (int code = 0; code < NUMBER_OF_SEASON_STATS; ++code)
        Set_Player_Stat(nTeam, nSlot, nSeason, code, 0);
}

void Clear_Player_All_Stats(TNUM nTeam, INDEX nSlot) {
    Clear_Player_Season_Stats(nTeam, nSlot, SEASON_CURRENT);
    Clear_Player_Season_Stats(nTeam, nSlot, SEASON_PREVIOUS);
    Clear_Player_Season_Stats(nTeam, nSlot, SEASON_CAREER);
    Clear_Player_Season_Lines(nTeam, nSlot);
}

int Compute_Passer_Rating(int attempts, int completions, int yards, int touchdowns, int interceptions) {
    return Passer_Rating(Passing_Line{attempts, completions, yards, touchdowns, interceptions}, true);
}

int Get_Historical_Average_Stat(int nStat, int year) {
    int table_code = nStat == 113 ? 109 : nStat;
    int row = -1;
    for (int k = 0; k < HISTORICAL_AVERAGE_CODES; ++k)
        if (HISTORICAL_AVERAGE_CODE[k] == table_code)
            row = k;
    if (row == -1) {
        Message_Box_Printf("Code Error", "Unhandled nStat in int Get_Historical_Average_Stat()");
        return 0;
    }
    // The average of this season and the last smooths out one-year swings.
    int i = Clamp(year - HISTORICAL_FIRST_YEAR, 0, HISTORICAL_YEARS - 1);
    int j = Clamp(year - HISTORICAL_FIRST_YEAR - 1, 0, HISTORICAL_YEARS - 1);
    int average = (HISTORICAL_AVERAGES[row][i] + HISTORICAL_AVERAGES[row][j]) / 2;
    return nStat == 113 ? average / 10 : average;
}

int Get_Historical_Year_Factor(int year) {
    auto t = [](int k) { return HISTORICAL_YEAR_FACTORS[Clamp(k, 0, YEAR_FACTOR_YEARS - 1)]; };
    int k = year - YEAR_FACTOR_FIRST_YEAR;
    return (t(k) + 2 * t(k - 1) + t(k - 2)) / 4;
}

void Enable_Derived_Stat_Caches() {
    if (++cache_mark == 0) {
        // The marks went all the way round: empty everything at once.
        std::memset(derived_cache, 0, sizeof derived_cache);
        std::memset(estimate_cache, 0, sizeof estimate_cache);
        std::memset(row_mark, 0, sizeof row_mark);
    }
    caches_enabled = true;
}

void Disable_Derived_Stat_Caches() {
    caches_enabled = false;
}

bool Derived_Stat_Caches_Enabled() {
    return caches_enabled;
}
