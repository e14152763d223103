// Season statistics and the statistics derived from them. Stored codes 0..19 live in
// the four rows of the player record and in the linked season lines; derived codes read
// their inputs from the same row or line, so a season line has its own passer rating.
// While a day's games are simulated the projection row's derived codes are cached,
// because the rating estimates ask for them dozens of times per play.
#include "league/season_stats.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>
#include <cstring>

#include "league/card_ratings.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/rating_estimates.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/team_totals.h"
#include "players/scouting.h"

namespace {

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

// The open Projection_Row_Memo: codes below MEMO_CODES of one player's projection row. An
// entry is kept while its era is the memo's; dropping every entry moves the era on.
constexpr int MEMO_CODES = 310;
struct Row_Memo {
    bool open = false;
    TNUM team = 0;
    INDEX slot = 0;
    uint32_t era = 0;
    uint32_t reading = 0;       // the ratings read by the working under way so far
    bool unsure = false;        // a working since the record was last compared was not kept
    int depth = 0;              // workings under way
    PLAYER_STRUCTURE record{};  // the record the kept values were worked out from
    uint32_t entry_era[MEMO_CODES] = {};
    int kept[MEMO_CODES] = {};  // the codes kept in this era
    int kept_count = 0;
    uint32_t kept_reads = 0;    // every rating a kept value read
    uint32_t reads[MEMO_CODES] = {};
    int value[MEMO_CODES] = {};
};
Row_Memo row_memo;

const PLAYER_STRUCTURE& Memo_Player() {
    return Universe.teams[row_memo.team].players[row_memo.slot];
}

void Drop_Row_Memo() {
    std::memcpy(&row_memo.record, &Memo_Player(), sizeof(PLAYER_STRUCTURE));
    row_memo.kept_count = 0;
    row_memo.kept_reads = 0;
    row_memo.unsure = false;
    if (++row_memo.era == 0) {
        std::memset(row_memo.entry_era, 0, sizeof row_memo.entry_era);
        row_memo.era = 1;
    }
}

// Whether the player's record is what the kept values were worked out from; if not, they
// are all dropped. The record is compared when the outermost working of a read ends: the
// values kept during it stay only if it held all the while (a reader's repair in place
// leaves what it repaired as every later read sees it). An outermost working that was not
// kept leaves the memo unsure, and the record is compared again before a rating is set.
bool Row_Memo_Record_Holds() {
    if (std::memcmp(&row_memo.record, &Memo_Player(), sizeof(PLAYER_STRUCTURE)) == 0)
        return true;
    Drop_Row_Memo();
    return false;
}

int Clamp(int value, int lo, int hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}

// A figure worked out in 64 bits, held within lo..hi: a damaged line's rates come near the
// int range, and scaling them must not overflow.
int Clamp_Wide(int64_t value, int lo, int hi) {
    return static_cast<int>(value < lo ? lo : (value > hi ? hi : value));
}

// R(a x b / c): to the nearest, halves away from zero, 0 for a zero divisor.
int R(int a, int b, int c) {
    return Round_Mul_Div(a, b, c);
}

int Sum(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int Current_Year() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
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
    return Clamp_Wide(5 * int64_t{Completion_Percentage(p)} - 1500, 0, 2375);
}

int Yards_Per_Attempt(const Passing_Line& p) {
    return R(p.yards, 100, p.attempts);
}

int Yards_Component(const Passing_Line& p) {
    int above = Clamp_Wide(int64_t{Yards_Per_Attempt(p)} - 300, INT_MIN, INT_MAX);
    return Clamp(R(above, 25, 10), 0, 2375);
}

int Touchdown_Rate(const Passing_Line& p) {
    return R(p.touchdowns, 1000, p.attempts);
}

int Touchdown_Component(const Passing_Line& p, bool passer) {
    if (!passer)
        return 0;
    return Clamp_Wide(20 * int64_t{Touchdown_Rate(p)}, 0, 2375);
}

int Interception_Rate(const Passing_Line& p, bool passer) {
    return passer ? R(p.interceptions, 1000, p.attempts) : 0;
}

int Interception_Component(const Passing_Line& p, bool passer) {
    return passer ? Clamp_Wide(2375 - 25 * int64_t{Interception_Rate(p, passer)}, 0, 2375) : 0;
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
           (code >= 234 && code <= 298) || (code >= 306 && (code < FIRST_CARD_STAT || code > LAST_CARD_STAT));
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
    if (season == SEASON_CAREER && (code == SEASON_STAT_LONGEST_PUNT || code == SEASON_STAT_LONGEST_FIELD_GOAL) &&
        Get_Position_Unit(t, s) == UNIT_SPECIAL_TEAMS)
        return Career_Longest(t, s, code);
    // The reader has refused a negative row and sent the codes past the stored ones elsewhere.
    assert(season >= 0 && code >= 0 && code < NUMBER_OF_SEASON_STATS);
    int value = Get_Player_Record(t, s)->season_stats[season][code];
    if (season == SEASON_PROJECTION && code == SEASON_STAT_LONGEST_FIELD_GOAL &&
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
        int line_targets = Get_Season_Line_Stat(line, SEASON_STAT_TARGETS);
        int line_catches = Get_Season_Line_Stat(line, SEASON_STAT_RECEPTIONS);
        if (line_targets >= line_catches) {
            catches += line_catches;
            targets += line_targets;
        }
    }
    return R(catches, 1000, targets);
}

// The reader has found the player; the stored figures of the current and previous
// seasons are read from his record. With counts given, the stored figures are those
// instead (several lines' sums) and every derived input is worked out from them too.
int Compute_Derived_Stat(TNUM t, INDEX s, int season, int code, const int32_t* counts = nullptr) {
    const PLAYER_STRUCTURE& record = Universe.teams[t].players[s];
    bool in_record = season == SEASON_CURRENT || season == SEASON_PREVIOUS;
    auto v = [t, s, season, &record, in_record, counts](int n) {
        bool stored = n >= 0 && n < NUMBER_OF_SEASON_STATS;
        if (counts != nullptr)
            return stored ? counts[n] : Compute_Derived_Stat(t, s, season, n, counts);
        return in_record && stored ? record.season_stats[season][n] : Get_Player_Stat(t, s, season, n);
    };
    // The position is read only by the codes that depend on it.
    auto passer = [t, s]() { return Get_Player_Vital_Stat(t, s, VITAL_POSITION) == POS_QB; };
    auto kicker = [t, s]() { return Get_Player_Category(t, s) == CATEGORY_KICKER; };
    auto passing = [&v]() {
        return Passing_Line{v(SEASON_STAT_PASS_ATTEMPTS), v(SEASON_STAT_COMPLETIONS), v(SEASON_STAT_PASSING_YARDS),
                            v(SEASON_STAT_PASSING_TOUCHDOWNS), v(SEASON_STAT_INTERCEPTIONS_THROWN)};
    };
    auto H = [](int n) { return Get_Historical_Average_Stat(n, Current_Year()); };

    switch (code) {
    case DERIVED_PASSER_RATING: return Passer_Rating(passing(), passer());
    case DERIVED_COMPLETION_PERCENTAGE: return Completion_Percentage(passing());
    case DERIVED_COMPLETION_COMPONENT: return Completion_Component(passing());
    case DERIVED_YARDS_PER_ATTEMPT: return Yards_Per_Attempt(passing());
    case DERIVED_YARDS_PER_ATTEMPT_COMPONENT: return Yards_Component(passing());
    case DERIVED_TOUCHDOWN_RATE: return Touchdown_Rate(passing());
    case DERIVED_TOUCHDOWN_COMPONENT: return Touchdown_Component(passing(), passer());
    case DERIVED_INTERCEPTION_RATE: return Interception_Rate(passing(), passer());
    case DERIVED_INTERCEPTION_COMPONENT: return Interception_Component(passing(), passer());
    case DERIVED_YARDS_PER_COMPLETION: return R(v(SEASON_STAT_PASSING_YARDS), 100, v(SEASON_STAT_COMPLETIONS));
    case DERIVED_PASSING_YARDS_PER_GAME:
        return passer() ? R(v(SEASON_STAT_PASSING_YARDS), 10, v(SEASON_STAT_GAMES)) : 0;
    case DERIVED_TOUCHES: return v(SEASON_STAT_RUSHES) + v(SEASON_STAT_RECEPTIONS);
    case DERIVED_YARDS_PER_RUSH: return R(v(SEASON_STAT_RUSHING_YARDS), 100, v(SEASON_STAT_RUSHES));
    case DERIVED_YARDS_PER_RECEPTION: return R(v(SEASON_STAT_RECEIVING_YARDS), 10, v(SEASON_STAT_RECEPTIONS));
    case DERIVED_YARDS_AFTER_CATCH_PER_RECEPTION:
        return Get_Player_Category(t, s) == CATEGORY_SKILL
                   ? R(v(SEASON_STAT_YARDS_AFTER_CATCH), 10, v(SEASON_STAT_RECEPTIONS))
                   : 0;
    case DERIVED_PUNTING_AVERAGE: return R(v(SEASON_STAT_PUNT_YARDS), 10, v(SEASON_STAT_PUNTS));
    case DERIVED_KICK_RETURN_AVERAGE: return R(v(SEASON_STAT_KICK_RETURN_YARDS), 10, v(SEASON_STAT_KICK_RETURNS));
    case DERIVED_PUNT_RETURN_AVERAGE: return R(v(SEASON_STAT_PUNT_RETURN_YARDS), 10, v(SEASON_STAT_PUNT_RETURNS));
    case DERIVED_PAT_PERCENTAGE: return kicker() ? R(v(SEASON_STAT_PATS_MADE), 1000, v(SEASON_STAT_PAT_ATTEMPTS)) : 0;
    case DERIVED_FIELD_GOALS_MADE:
        return kicker() ? v(SEASON_STAT_FIELD_GOALS_MADE_BAND_1) + v(SEASON_STAT_FIELD_GOALS_MADE_BAND_2) +
                              v(SEASON_STAT_FIELD_GOALS_MADE_BAND_3) + v(SEASON_STAT_FIELD_GOALS_MADE_BAND_4)
                        : 0;
    case DERIVED_FIELD_GOALS_ATTEMPTED:
        return kicker() ? v(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1) + v(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2) +
                              v(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_3) + v(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4)
                        : 0;
    case DERIVED_FIELD_GOAL_PERCENTAGE:
        return kicker() ? R(v(DERIVED_FIELD_GOALS_MADE), 1000, v(DERIVED_FIELD_GOALS_ATTEMPTED)) : 0;
    case DERIVED_FIELD_GOAL_PERCENTAGE_BAND_1:
        return kicker() ? R(v(SEASON_STAT_FIELD_GOALS_MADE_BAND_1), 1000, v(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1))
                        : 0;
    case DERIVED_FIELD_GOAL_PERCENTAGE_BAND_2:
        return kicker() ? R(v(SEASON_STAT_FIELD_GOALS_MADE_BAND_2), 1000, v(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2))
                        : 0;
    case DERIVED_FIELD_GOAL_PERCENTAGE_BAND_3:
        return kicker() ? R(v(SEASON_STAT_FIELD_GOALS_MADE_BAND_3), 1000, v(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_3))
                        : 0;
    case DERIVED_FIELD_GOAL_PERCENTAGE_BAND_4:
        return kicker() ? R(v(SEASON_STAT_FIELD_GOALS_MADE_BAND_4), 1000, v(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4))
                        : 0;
    case DERIVED_FIELD_GOAL_PERCENTAGE_UNDER_40:
        return kicker() ? R(v(SEASON_STAT_FIELD_GOALS_MADE_BAND_1) + v(SEASON_STAT_FIELD_GOALS_MADE_BAND_2), 1000,
                            v(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1) + v(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2))
                        : 0;
    case DERIVED_FIELD_GOAL_PERCENTAGE_40_PLUS:
        return kicker() ? R(v(SEASON_STAT_FIELD_GOALS_MADE_BAND_3) + v(SEASON_STAT_FIELD_GOALS_MADE_BAND_4), 1000,
                            v(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_3) + v(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4))
                        : 0;
    case DERIVED_YARDS_FROM_SCRIMMAGE:
        return Get_Player_Position_Category(t, s) == CATEGORY_SKILL
                   ? v(SEASON_STAT_RECEIVING_YARDS) + v(SEASON_STAT_RUSHING_YARDS)
                   : 0;
    case DERIVED_ALL_PURPOSE_YARDS: return v(DERIVED_YARDS_FROM_SCRIMMAGE) + v(DERIVED_RETURN_YARDS);
    case DERIVED_SCRIMMAGE_TOUCHDOWNS: return v(SEASON_STAT_RECEIVING_TOUCHDOWNS) + v(SEASON_STAT_RUSHING_TOUCHDOWNS);
    case DERIVED_KICKING_PLAYS: return v(DERIVED_FIELD_GOALS_ATTEMPTED) + v(SEASON_STAT_PUNTS);
    case DERIVED_TOTAL_YARDS:
        return v(DERIVED_YARDS_FROM_SCRIMMAGE) + v(SEASON_STAT_PASSING_YARDS) + v(DERIVED_RETURN_YARDS);
    case DERIVED_TOUCHDOWNS:
        return Get_Position_Unit(t, s) == UNIT_SPECIAL_TEAMS
                   ? 0
                   : v(DERIVED_SCRIMMAGE_TOUCHDOWNS) + v(DERIVED_RETURN_TOUCHDOWNS);
    case DERIVED_POINTS:
        if (Get_Position_Unit(t, s) == UNIT_SPECIAL_TEAMS)
            return v(SEASON_STAT_PATS_MADE) + 3 * v(DERIVED_FIELD_GOALS_MADE);
        return 6 * v(DERIVED_SCRIMMAGE_TOUCHDOWNS) + 6 * v(DERIVED_RETURN_TOUCHDOWNS);
    case DERIVED_RETURNS: return v(SEASON_STAT_KICK_RETURNS) + v(SEASON_STAT_PUNT_RETURNS);
    case DERIVED_RETURN_YARDS: return v(SEASON_STAT_KICK_RETURN_YARDS) + v(SEASON_STAT_PUNT_RETURN_YARDS);
    case DERIVED_RETURN_TOUCHDOWNS:
        return v(SEASON_STAT_KICK_RETURN_TOUCHDOWNS) + v(SEASON_STAT_PUNT_RETURN_TOUCHDOWNS);
    case DERIVED_SACKS: return 5 * v(SEASON_STAT_SACKS);
    case DERIVED_SACKS_ALLOWED: return 25 * v(SEASON_STAT_SACKS_ALLOWED);
    case DERIVED_SACKS_ALLOWED_PER_GAME: return R(v(SEASON_STAT_SACKS_ALLOWED), 25, v(SEASON_STAT_GAMES));
    case DERIVED_TACKLES_PER_GAME: return R(v(DERIVED_TACKLES), 10, v(SEASON_STAT_GAMES));
    case DERIVED_TACKLES: return v(SEASON_STAT_SOLO_TACKLES) + v(SEASON_STAT_ASSISTED_TACKLES);
    case DERIVED_CATCH_RATE:
        if (Get_Player_Position_Category(t, s) != CATEGORY_SKILL)
            return 0;
        if (season == SEASON_CAREER)
            return Career_Catch_Rate(t, s);
        return R(v(SEASON_STAT_RECEPTIONS), 1000, v(SEASON_STAT_TARGETS));
    case DERIVED_COVERAGE_COMPLETION_RATE:
        return R(v(SEASON_STAT_COMPLETIONS_ALLOWED), 1000, v(SEASON_STAT_PASSES_AGAINST));
    case DERIVED_TACKLE_POINTS: return 10 * v(SEASON_STAT_SOLO_TACKLES) + 5 * v(SEASON_STAT_ASSISTED_TACKLES);
    case DERIVED_TEAM_DEFENSE_SHARE: {
        // The team's tackle points come from its defensive totals of the same row, on
        // the player's scale; the totals accessor has no code for them.
        int team_points = 10 * Get_Team_Totals_Stat(t, TOTALS_DEFENSE, season, SEASON_STAT_SOLO_TACKLES) +
                          5 * Get_Team_Totals_Stat(t, TOTALS_DEFENSE, season, SEASON_STAT_ASSISTED_TACKLES);
        int team_sacks = Get_Team_Totals_Stat(t, TOTALS_DEFENSE, season, DERIVED_SACKS);
        return R(v(DERIVED_TACKLE_POINTS) + v(DERIVED_SACKS), 100, team_points + team_sacks);
    }
    case DERIVED_YARDS_PER_COMPLETION_INDEX:
        return passer() ? Clamp(R(v(DERIVED_YARDS_PER_COMPLETION), 3000, H(HISTORICAL_YARDS_PER_COMPLETION)) - 2000, 0,
                                2000)
                        : 0;
    case DERIVED_TOUCHDOWN_RATE_INDEX: return R(v(DERIVED_TOUCHDOWN_RATE), 1000, H(HISTORICAL_TOUCHDOWN_RATE));
    case DERIVED_COMPLETION_PERCENTAGE_INDEX:
        return passer() ? R(v(DERIVED_COMPLETION_PERCENTAGE), 1000, H(HISTORICAL_COMPLETION_PERCENTAGE)) : 0;
    case DERIVED_INTERCEPTION_AVOIDANCE_INDEX: {
        if (!passer())
            return 0;
        int x = R(v(DERIVED_INTERCEPTION_RATE), 1000, H(HISTORICAL_INTERCEPTION_RATE));
        return x > 2000 ? 0 : 2000 - x;
    }
    default:
        return 0;
    }
}

bool Is_Estimate_Code(int code) {
    return (code >= 200 && code <= 233) || (code >= 299 && code <= 305);
}

int Work_Out_Code(TNUM nTeam, INDEX nSlot, int nSeason, int nStat) {
    if (!Is_Estimate_Code(nStat))
        return Compute_Derived_Stat(nTeam, nSlot, nSeason, nStat);
    bool final_step = true;
    int value = Get_Rating_Estimate_Stat(nTeam, nSlot, nSeason, nStat, &final_step);
    if (final_step && nStat <= 233 && nStat != ESTIMATE_OVERALL && nStat != ESTIMATE_PEAK)
        value = Clamp(Get_Scouted_Rating(nTeam, nSlot, value), 20, 99);
    return value;
}

// A code worked out while a Projection_Row_Memo is open: what it reads is noted apart and
// then added to its caller's, and a value of the memo's row is kept if it may be.
int Work_Out_Code_In_Memo(TNUM nTeam, INDEX nSlot, int nSeason, int nStat) {
    bool memo_row = nSeason == SEASON_PROJECTION && nTeam == row_memo.team && nSlot == row_memo.slot &&
                    nStat < MEMO_CODES;
    if (memo_row && row_memo.entry_era[nStat] == row_memo.era) {
        row_memo.reading |= row_memo.reads[nStat];
        return row_memo.value[nStat];
    }
    uint32_t caller_reading = row_memo.reading;
    row_memo.reading = 0;
    uint32_t era = row_memo.era;
    int next_draw = random_generator.next;
    uint32_t first_word = random_generator.words[0];
    unsigned log_lines = Get_Log_Line_Count();
    ++row_memo.depth;
    int value = Work_Out_Code(nTeam, nSlot, nSeason, nStat);
    bool outermost = --row_memo.depth == 0;
    uint32_t read = row_memo.reading;
    row_memo.reading = caller_reading | read;
    bool record_held = !outermost || Row_Memo_Record_Holds();
    if (!memo_row)
        return value;
    // A reload of the generator rewrites every word, so a draw shows in the next index or
    // in the first word.
    if (record_held && row_memo.era == era && random_generator.next == next_draw &&
        random_generator.words[0] == first_word && Get_Log_Line_Count() == log_lines) {
        if (row_memo.entry_era[nStat] != row_memo.era)
            row_memo.kept[row_memo.kept_count++] = nStat;
        row_memo.entry_era[nStat] = row_memo.era;
        row_memo.reads[nStat] = read;
        row_memo.value[nStat] = value;
        row_memo.kept_reads |= read;
    } else if (outermost) {
        row_memo.unsure = true;
    }
    return value;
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
    // The card ratings come from the ratings alone, whatever the row.
    if (nStat >= FIRST_CARD_STAT && nStat <= LAST_CARD_STAT) {
        Note_Ratings_Read(ALL_RATINGS_READ);
        return Get_Player_Card_Stat(nTeam, nSlot, nStat);
    }

    bool cached_row = caches_enabled && nSeason == SEASON_PROJECTION;
    int* cache = cached_row ? Cache_Entry(nTeam, nSlot, nStat) : nullptr;
    if (cache != nullptr && *cache != 0)
        return *cache;

    int value = row_memo.open ? Work_Out_Code_In_Memo(nTeam, nSlot, nSeason, nStat)
                              : Work_Out_Code(nTeam, nSlot, nSeason, nStat);

    // 147..154 are looked up above but never kept: they are always computed afresh.
    if (cache != nullptr && (nStat <= 146 || nStat >= 200))
        *cache = value;
    return value;
}

int Get_Player_Lines_Stat(TNUM nTeam, INDEX nSlot, const int* links, int count, int nStat) {
    if (count <= 0 || !Is_Valid_Player(nTeam, nSlot))
        return 0;
    int last_row = SEASON_FIRST_LINE + links[count - 1];
    if (count == 1 || Is_Unrecognized_Code(nStat) || Is_Estimate_Code(nStat) ||
        (nStat >= FIRST_CARD_STAT && nStat <= LAST_CARD_STAT))
        return Get_Player_Stat(nTeam, nSlot, last_row, nStat);
    // Added as a fold of the lines adds them: a kicker's longest kicks are distances, the
    // longer standing.
    bool kicker = Get_Position_Unit(nTeam, nSlot) == UNIT_SPECIAL_TEAMS;
    int32_t counts[NUMBER_OF_SEASON_STATS] = {};
    for (int k = 0; k < count; ++k) {
        int line = Get_Player_Season_Line(nTeam, nSlot, links[k]);
        for (int code = 0; code < NUMBER_OF_SEASON_STATS; ++code) {
            int value = Get_Season_Line_Stat(line, code);
            bool longest = kicker && (code == SEASON_STAT_LONGEST_PUNT || code == SEASON_STAT_LONGEST_FIELD_GOAL);
            counts[code] = longest ? std::max(counts[code], value) : Sum(counts[code], value);
        }
    }
    if (nStat < NUMBER_OF_SEASON_STATS)
        return counts[nStat];
    return Compute_Derived_Stat(nTeam, nSlot, last_row, nStat, counts);
}

void Note_Ratings_Read(uint32_t ratings) {
    row_memo.reading |= ratings;
}

Projection_Row_Memo::Projection_Row_Memo(TNUM nTeam, INDEX nSlot) {
    assert(!row_memo.open);
    // Only a slot of the block keeps values (any other reads as no player).
    row_memo.open = nTeam >= 0 && nTeam < TOTAL_NUMBER_OF_TEAMS && nSlot >= 0 && nSlot < PLAYERS_PER_TEAM;
    if (!row_memo.open)
        return;
    row_memo.team = nTeam;
    row_memo.slot = nSlot;
    row_memo.reading = 0;
    row_memo.depth = 0;
    Drop_Row_Memo();
}

Projection_Row_Memo::~Projection_Row_Memo() {
    row_memo.open = false;
}

void Projection_Row_Memo::Rating_Set(int nRating) {
    if (!row_memo.open)
        return;
    if (nRating < 0 || nRating >= NUMBER_OF_RATINGS) {
        Drop_Row_Memo();
        return;
    }
    // The last working of the row (the one that read this rating) found the record as the
    // kept values were worked out from, unless the memo is unsure; then anything else of
    // the record that changed drops every value.
    row_memo.record.ratings[nRating] = Memo_Player().ratings[nRating];
    if (row_memo.unsure && !Row_Memo_Record_Holds())
        return;
    row_memo.unsure = false;
    uint32_t bit = 1u << nRating;
    if (!(row_memo.kept_reads & bit))
        return;
    int left = 0;
    row_memo.kept_reads = 0;
    for (int k = 0; k < row_memo.kept_count; ++k) {
        int code = row_memo.kept[k];
        if (row_memo.reads[code] & bit) {
            row_memo.entry_era[code] = 0;
        } else {
            row_memo.kept[left++] = code;
            row_memo.kept_reads |= row_memo.reads[code];
        }
    }
    row_memo.kept_count = left;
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
    int table_code = nStat == HISTORICAL_YARDS_PER_RECEPTION ? HISTORICAL_YARDS_PER_COMPLETION : nStat;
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
    return nStat == HISTORICAL_YARDS_PER_RECEPTION ? average / 10 : average;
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
