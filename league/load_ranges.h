// The index-like values of a loaded league (week, season index, schedule entries, the
// season calendar's week marks and the team bytes of game records, bracket, standings and
// draft) checked against their ranges
// before anything indexes with them, and the numbers later code multiplies, converts or
// indexes with (ratings, players' vital figures, teams' money, division and city, the
// league's inflation and economy, stadium figures, the offensive plays' integers) held
// where those formulas cannot overflow. A value out of range is repaired and logged; a file is never refused
// for it, save for a season index past the seasons the block keeps, which Load_Game_File
// refuses before this pass (put back to 0, that season's results would fall on the first's).
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "league/universe.h"

enum class Index_Range {
    Week,            // 0..28 (a finished season stands at W + 6), or 100 in the off-season
    Season_Index,    // 0..99 (an older release's calendar year is made an index before the check)
    Game_Record,     // -1 (none) or 0..299
    Opponent_Code,   // 0 (no game), +-1..+-36, or +-(ERASED_TEAM + 1)
    Team_Byte,       // NO_TEAM or 0..40
    Season_Team,     // a team byte of a game, the bracket or the standings: NO_TEAM, 0..40 or ERASED_TEAM
    Calendar_Week,   // 0..27: a season calendar mark (the first playoff week at most 22, + 0..5)
};

// One kind of value in the block: groups x count values of width 1 (signed byte) or 4
// (int32) bytes, at offset + group x group_stride + n x stride. A value out of range is set
// to repair. Where the rule names in_line_of, the values are one set: value n must be what
// in_line_of gives for the block and n, and one that is not (in range or not) is set to it.
struct Index_Range_Rule {
    const char* name;
    Index_Range range;
    size_t offset;
    int groups;
    size_t group_stride;
    int count;
    size_t stride;
    int width;
    int32_t repair;
    int32_t (*in_line_of)(const uint8_t* block, int n) = nullptr;
};

extern const Index_Range_Rule INDEX_RANGE_RULES[];
extern const int NUMBER_OF_INDEX_RANGE_RULES;

bool Is_In_Index_Range(Index_Range range, int32_t value);

// Repairs every value of block outside its range (the index rules, then the value
// rules); returns how many were repaired.
int Repair_Index_Ranges(UNIVERSE_DATA* block);

// A run of the block's bytes, [begin, end) from its start.
struct Block_Span {
    size_t begin;
    size_t end;
};
// The same pass over the values that lie (even in part) within the changed spans only: for
// a block that was in range before those bytes changed, it repairs what the whole pass
// would, without reading the rest of the block.
int Repair_Index_Ranges(UNIVERSE_DATA* block, std::span<const Block_Span> changed);

// A stored number that formulas multiply or convert: groups x count runs of `run`
// consecutive values (int32 or float), held within low..high. An int outside is moved to
// the nearer bound; a float that is not finite reads as 0 (a missing value, which the
// readers fill in), one beyond a bound is moved to it. Each kind logs one line.
struct Value_Range_Rule {
    const char* name;
    size_t offset;
    int groups;
    size_t group_stride;
    int count;
    size_t stride;
    int run;
    bool is_float;
    double low;
    double high;
    int width = 4;  // bytes of one value: 4 (an int32 or a float) or 2 (a signed short)
};

extern const Value_Range_Rule VALUE_RANGE_RULES[];
extern const int NUMBER_OF_VALUE_RANGE_RULES;

// Stored floats (ratings) beyond these bounds are repaired; the game never makes a rating
// outside 0..150, so a valid league is never touched.
constexpr double MAX_STORED_RATING = 1000.0;
constexpr double MIN_STORED_RATING = -1000.0;
// Season statistics of players (their rows and past season lines) and teams' totals
// (counts, yards): far beyond any career or franchise, far below what the statistics
// formulas (2 x a count, a count x 1000) can hold.
constexpr int MAX_SEASON_STATISTIC = 2000000;
// The league's percentage adjustments (aging, salary demands, revenue, injuries, talent):
// far past any the options offer, well inside what the money formulas can carry.
constexpr int MAX_PERCENT_ADJUSTMENT = 1000;
// A city's statistics (populations, income, growth, coordinates): beyond any real city,
// within what the money formulas ((income + 25,000) x 20) can carry.
constexpr int MAX_CITY_STAT = 100000000;
// Stadium capacity, quality levels and year built: far beyond any real stadium, far
// below what the attendance and quality formulas can hold.
constexpr int MAX_STADIUM_CAPACITY = 1000000;
constexpr int MAX_STADIUM_LEVEL = 100000;
constexpr int MAX_STADIUM_YEAR = 100000;
// The offensive plays' type, carrier, hole and routes are small codes; this bound only
// keeps the engine's arithmetic on them (15 x hole, carrier - 1) within an int.
constexpr int MAX_PLAY_CODE = 1000000;

// A team's cash: the bounds every write of it is held to, so no saved figure lies outside.
constexpr int MIN_STORED_CASH = -100000000;
constexpr int MAX_STORED_CASH = 1000000000;
// Fan loyalty (the game keeps it near 700..1300) and the season's game counts (home games,
// games): far beyond any season, small enough that their sums and differences stay ints.
constexpr int MAX_FINANCE_COUNT = 1000000;
// The inflation factor follows the salary cap (1,000 = the base cap of 198,200,000), which
// is an int, so the game never makes one above 10,836.
constexpr int MAX_INFLATION_FACTOR = 11000;
// The economy index is computed within 500..2000 and 0 before it is first computed; the
// readers compute it afresh below 500.
constexpr int MAX_ECONOMY_INDEX = 2000;
// Players' vital statistics that formulas multiply or index with. The position indexes the
// position tables (0..14, 15 after an old file's conversion). Experience is held at 30 by its writer and is -1..-3 for a
// prospect still in college. Salary and signing bonus are thousands of dollars: 10 billion
// each is past any contract (the game's own check of corrupt contracts, above 193,245, still
// sees every larger one), and a whole roster of them still sums within an int. The cap hit is
// dollars, as the salaries file gives it: a billion is past any contract (the downloader
// drops a larger one), and the only sum of cap hits is taken in 64 bits. Contract years and length and the age decline starts are a handful of years; the
// bound only keeps their arithmetic within an int.
constexpr int MAX_STORED_EXPERIENCE = 10000;
constexpr int MAX_CONTRACT_AMOUNT = 10000000;
constexpr int MAX_CAP_HIT = 1000000000;
constexpr int MAX_CONTRACT_YEARS = 1000000;
// The draft slot code is (round + 1) x 100,000 + (pick + 1) x 1,000 + the overall pick; an
// older file's code, 10,000 a round, grows about tenfold when it is converted.
constexpr int MAX_DRAFT_SLOT_CODE = 100000000;
// The yearly growth rate (per cent a year x 2): a read above 250 is drawn anew by the
// player's own accessor, so the bound changes nothing the game does; it keeps the raw
// reads of the rating projection from multiplying ratings past any scale.
constexpr int MAX_STORED_GROWTH_RATE = 1000;
// Weeks out (0: available): the longest injury lasts 40 weeks, and an import or the player
// editor may give more; the bound keeps the trade value's 30 x weeks an int. Weeks with the
// team: about 50 a season from 0 (22 for a new player), counted up every week; the bound is
// thousands of seasons away and keeps the count and the trade value's weeks - 4 within an int.
constexpr int MAX_STORED_WEEKS_OUT = 1000;
// A game record's score: far above any game's, and the form walk's sum of a team's scores
// over every record stays within an int.
constexpr int MAX_STORED_GAME_SCORE = 1000000;
constexpr int MAX_STORED_WEEKS_WITH_TEAM = 1000000;
// Games per season: the schedule reads at most 16; the bound keeps teams x games an int.
constexpr int MAX_STORED_GAMES_PER_SEASON = 1000;
// Birth dates are yyyymmdd; a later one than the year 9999 would make an age of minus
// thousands of years. Earlier values (below 1800) read as a missing date and are filled in.
constexpr int MAX_BIRTH_DATE = 99991231;
// The calendar year of the first season, as the League Editor takes it. From 1951, the first
// season the databases, New Game and the scoring tables cover (much earlier, new players are
// born before 1800, which reads as no birth date: every look at an age fills one in from
// seasons before 1932, the first year counted, logging an error each time, and the league
// plays many times slower). Up to 9,899, the last year whose hundred seasons all keep
// four-digit years: dates are yyyymmdd (birth dates, above; a draft record keeps the year in
// the four digits under the drafting club), and the last season's playoffs fall in January
// of the start year + 100. The loader holds a year to the upper bound only: an earlier
// league is slow, not damaged.
constexpr int MIN_START_YEAR = 1951;
constexpr int MAX_START_YEAR = MAX_BIRTH_DATE / 10000 - 100;

// The draft talent (header shorts 20..64: the rating base, the rating spread and the growth
// bonus of new players by position) and the league's draft-talent adjustment. The talent
// file holds a few dozen points and the options offer -100..100 per cent; past these
// bounds every player a creation draws can be too good for the talent cap (or the cap
// below every player), and refilling the free agents then tries player after player for
// good.
constexpr int MAX_DRAFT_TALENT = 100;
constexpr int MAX_DRAFT_TALENT_ADJUSTMENT = 100;
// The name lists' line counts (preferences 92 and 93; 0 or less: count the file): far
// beyond any list. A refill skips about count / 50 lines between two names.
constexpr int MAX_NAME_LIST_LINES = 1000000;

// The values of a block that the pass above would repair, but for the floats that are no
// number (a missing rating, which the readers fill in): read only.
int Count_Damaged_Values(const UNIVERSE_DATA* block);
// No release writes a value outside these ranges (they lie far past anything the game
// makes), so a sound file of any release has none but a missing rating and the few a hand
// edit may leave. A stream of the block read in the place of another (swapped or written
// twice) that lands on other kinds of records puts hundreds or thousands out of range;
// past this many a load says the file is damaged.
constexpr int MOST_DAMAGED_VALUES_OF_A_SOUND_FILE = 100;

// Repairs every number of the value rules outside its range; returns how many.
int Repair_Value_Ranges(UNIVERSE_DATA* block);
int Repair_Value_Ranges(UNIVERSE_DATA* block, std::span<const Block_Span> changed);

// The same bounds on one player record read from another file (a draft class): returns
// how many of its ratings, season statistics and vital figures were repaired; the caller
// logs them.
int Repair_Player_Record_Values(PLAYER_STRUCTURE* player);
