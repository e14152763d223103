// The range table of the index-like values a file brings in, and the repair pass run on
// every loaded league. A damaged or hand-edited file must not make a later read index past
// a table (a schedule's game record, a bracket's team), so such values are put back to
// "none" here, once, instead of trusting the file.
#include "league/load_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/game_over.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/team.h"
#include "season/playoffs.h"

namespace {
// Places inside the records whose own accessors are not written yet.
constexpr size_t SCHEDULE_OPPONENT_CODE = 0 * 4;   // int 0 of a schedule entry
constexpr size_t SCHEDULE_GAME_RECORD = 3 * 4;     // int 3 of a schedule entry
constexpr size_t GAME_VISITOR_BYTE = 0x0000;
constexpr size_t GAME_HOME_BYTE = 0x0001;
constexpr size_t GAME_OFFENSE_BYTE = 0xBE2C;       // team in possession

constexpr size_t TEAM_SIZE = sizeof(TEAM_STRUCTURE);
constexpr size_t GAME_SIZE = sizeof(GAME_STRUCTURE);
constexpr size_t SCHEDULE_AT = offsetof(UNIVERSE_DATA, teams) + offsetof(TEAM_STRUCTURE, schedule);
constexpr size_t GAMES_AT = offsetof(UNIVERSE_DATA, games);
constexpr size_t PREFERENCES_AT = offsetof(UNIVERSE_DATA, preferences);

// A season ends at week W + 6, W being the week after its last scheduled one (at most 22).
constexpr int LAST_FIRST_PLAYOFF_WEEK = 22;
constexpr int LAST_SEASON_WEEK = LAST_FIRST_PLAYOFF_WEEK + 6;
constexpr size_t CALENDAR_AT = offsetof(UNIVERSE_DATA, season_calendar);
constexpr int CALENDAR_MARKS = sizeof(UNIVERSE_DATA::season_calendar) / sizeof(int32_t);
constexpr int MAX_LOGGED_REPAIRS = 20;  // per rule; a wrecked file would otherwise flood the log
constexpr int SCHEDULE_WEEKS = sizeof(TEAM_STRUCTURE::schedule) / sizeof(SCHEDULE_ENTRY);
constexpr int PLAYOFF_ROUNDS = 4;       // the last one the final

int32_t Read_Value(const uint8_t* at, int width) {
    if (width == 1)
        return static_cast<int8_t>(*at);
    int32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void Write_Value(uint8_t* at, int width, int32_t value) {
    if (width == 1)
        *at = static_cast<uint8_t>(static_cast<int8_t>(value));
    else
        std::memcpy(at, &value, sizeof value);
}

// --- The schedule, read where the week index or the calendar a file holds is lost. The
// schedule's values are read as the file holds them: the rules that hold them run later.

const UNIVERSE_DATA& Block_Of(const uint8_t* block) {
    return *reinterpret_cast<const UNIVERSE_DATA*>(block);
}

// The club's opponent in the week (+-(team + 1), 0 for none); none for a slot not in use.
int32_t Opponent_Code(const UNIVERSE_DATA& u, int team, int week) {
    if (u.teams[team].team_stats[TEAM_CONTROL] == CONTROL_FREE_SLOT)
        return 0;
    return u.teams[team].schedule[week].values[SCHEDULE_OPPONENT_CODE / 4];
}

// The game record the club's game of the week took, -1 for none or one outside the records.
int32_t Game_Record_Of(const UNIVERSE_DATA& u, int team, int week) {
    const int32_t record = u.teams[team].schedule[week].values[SCHEDULE_GAME_RECORD / 4];
    return record >= 0 && record < NUMBER_OF_GAME_RECORDS ? record : -1;
}

// A game takes its record as it starts, and a game is never over before the end of
// regulation.
bool Is_Unplayed_Game(const UNIVERSE_DATA& u, int team, int week) {
    const int32_t record = Game_Record_Of(u, team, week);
    return Opponent_Code(u, team, week) != 0 && (record < 0 || u.games[record].elapsed < REGULATION_SECONDS);
}

// The week after the last one holding a game; 0 for a season without a schedule.
int Schedule_End(const UNIVERSE_DATA& u) {
    for (int week = SCHEDULE_WEEKS - 1; week >= 0; --week)
        for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
            if (Opponent_Code(u, team, week) != 0)
                return week + 1;
    return 0;
}

// Every game of the week pairs the two clubs of one of the round's bracket pairs.
bool Is_Round_Week(const UNIVERSE_DATA& u, int week, int round) {
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team) {
        const int64_t code = Opponent_Code(u, team, week);
        if (code == 0)
            continue;
        const int64_t opponent = code > 0 ? code - 1 : -code - 1;
        bool paired = false;
        for (int pair = 0; !paired && Get_Playoff_Round_Slot(round, pair) >= 0; ++pair) {
            const int slot = Get_Playoff_Round_Slot(round, pair);
            const int a = u.playoff_teams[slot], b = u.playoff_teams[slot + 1];
            paired = (team == a && opponent == b) || (team == b && opponent == a);
        }
        if (!paired)
            return false;
    }
    return true;
}

// The first playoff week a schedule gives: the week after its last one holding a game, less
// the playoff rounds scheduled since, which are the weeks from the driver's first playoff
// week (2 at the least) whose games each pair a round's two bracket clubs. A round is
// scheduled as the week index reaches it, so none lies past the week index; 0 for a season
// without a schedule.
int32_t Schedule_First_Playoff_Week(const UNIVERSE_DATA& u, int32_t week_index) {
    const int end = Schedule_End(u);
    const bool rounds_scheduled = week_index == OFFSEASON_WEEK || week_index >= end - 1;
    for (int rounds = std::min(PLAYOFF_ROUNDS, end - 1); rounds_scheduled && rounds >= 1; --rounds) {
        const int first = end - rounds;
        const int base = std::max(first, 2);
        bool playoffs = true;
        for (int week = first; playoffs && week < end; ++week)
            playoffs = week >= base && week - base < PLAYOFF_ROUNDS && Is_Round_Week(u, week, week - base);
        if (playoffs)
            return first;
    }
    return std::min(end, LAST_FIRST_PLAYOFF_WEEK);
}

// The first playoff week the calendar's marks give: mark n gives its value - n, and the week
// most marks give counts (a tie goes to the earlier mark's); 0 when none gives one of 1..22.
int32_t Marked_First_Playoff_Week(const uint8_t* block) {
    int64_t given[CALENDAR_MARKS];
    int votes[LAST_FIRST_PLAYOFF_WEEK + 1] = {};
    for (int k = 0; k < CALENDAR_MARKS; ++k) {
        given[k] = int64_t{Read_Value(block + CALENDAR_AT + k * sizeof(int32_t), 4)} - k;
        if (given[k] >= 1 && given[k] <= LAST_FIRST_PLAYOFF_WEEK)
            ++votes[given[k]];
    }
    int64_t first_playoff_week = 0;
    for (int k = 0; k < CALENDAR_MARKS; ++k)
        if (given[k] >= 1 && given[k] <= LAST_FIRST_PLAYOFF_WEEK && votes[given[k]] > votes[first_playoff_week])
            first_playoff_week = given[k];
    return static_cast<int32_t>(first_playoff_week);
}

// The week index, where the file's is out of range, is the week the schedule stands at: the
// first week holding a game not played yet; with every game played, the week a finished
// season stands at (W + 6), or the off-season's once the season index has moved on past the
// games' season; 0 for a season without a schedule.
int32_t Week_In_Line(const uint8_t* block, int) {
    const UNIVERSE_DATA& u = Block_Of(block);
    const int32_t week = u.preferences.ints[PREFERENCE_WEEK_INDEX];
    if (Is_In_Index_Range(Index_Range::Week, week))
        return week;
    const int end = Schedule_End(u);
    int played_year = 0;
    for (int w = 0; w < end; ++w)
        for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team) {
            if (Is_Unplayed_Game(u, team, w))
                return w;
            if (Opponent_Code(u, team, w) != 0)
                played_year = u.games[Game_Record_Of(u, team, w)].year;
        }
    if (end == 0)
        return 0;
    const int64_t year = int64_t{u.header.universe_stats[UNIVERSE_STAT_START_YEAR]} +
                         u.preferences.ints[PREFERENCE_SEASON_INDEX];
    if (played_year < year)
        return OFFSEASON_WEEK;
    // Every round the season had is scheduled and played.
    int32_t first_playoff_week = Marked_First_Playoff_Week(block);
    if (first_playoff_week == 0)
        first_playoff_week = Schedule_First_Playoff_Week(u, OFFSEASON_WEEK);
    return first_playoff_week + CALENDAR_MARKS;
}

// The season calendar's six marks are the consecutive weeks W..W+5 (W the first playoff
// week, 1..22), or all 0 in a season without a schedule, and are held as one set: W is the
// week most marks give, and a mark out of line with it, in range or not, is put back in
// line. With no mark giving a W, the schedule gives it; a season without a schedule keeps
// every mark 0 and asks for a new schedule before anything is played.
int32_t Calendar_Mark_In_Line(const uint8_t* block, int n) {
    const UNIVERSE_DATA& u = Block_Of(block);
    int32_t first_playoff_week = Marked_First_Playoff_Week(block);
    if (first_playoff_week == 0)
        first_playoff_week = Schedule_First_Playoff_Week(u, u.preferences.ints[PREFERENCE_WEEK_INDEX]);
    return first_playoff_week == 0 ? 0 : first_playoff_week + n;
}
}  // namespace

const Index_Range_Rule INDEX_RANGE_RULES[] = {
    {"week index", Index_Range::Week, PREFERENCES_AT + PREFERENCE_WEEK_INDEX * 4, 1, 0, 1, 4, 4, 0, Week_In_Line},
    {"season index", Index_Range::Season_Index, PREFERENCES_AT + PREFERENCE_SEASON_INDEX * 4, 1, 0, 1, 4, 4, 0},
    {"schedule game record", Index_Range::Game_Record, SCHEDULE_AT + SCHEDULE_GAME_RECORD,
     TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, 22, sizeof(SCHEDULE_ENTRY), 4, -1},
    {"schedule opponent", Index_Range::Opponent_Code, SCHEDULE_AT + SCHEDULE_OPPONENT_CODE,
     TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, 22, sizeof(SCHEDULE_ENTRY), 4, 0},
    {"game visitor", Index_Range::Season_Team, GAMES_AT + GAME_VISITOR_BYTE, 1, 0, NUMBER_OF_GAME_RECORDS, GAME_SIZE, 1, NO_TEAM},
    {"game home team", Index_Range::Season_Team, GAMES_AT + GAME_HOME_BYTE, 1, 0, NUMBER_OF_GAME_RECORDS, GAME_SIZE, 1, NO_TEAM},
    {"game offense", Index_Range::Season_Team, GAMES_AT + GAME_OFFENSE_BYTE, 1, 0, NUMBER_OF_GAME_RECORDS, GAME_SIZE, 1, NO_TEAM},
    {"playoff team", Index_Range::Season_Team, offsetof(UNIVERSE_DATA, playoff_teams), 1, 0, 31, 1, 1, NO_TEAM},
    {"division standing", Index_Range::Season_Team, offsetof(UNIVERSE_DATA, division_standings), 1, 0, 8 * 13, 1, 1, NO_TEAM},
    {"draft order", Index_Range::Team_Byte, offsetof(UNIVERSE_DATA, draft_order), 1, 0, MAX_LEAGUE_TEAMS, 1, 1, NO_TEAM},
    {"draft pick owner", Index_Range::Team_Byte, offsetof(UNIVERSE_DATA, draft_picks), 1, 0, 3 * 7 * MAX_LEAGUE_TEAMS, 1, 1, NO_TEAM},
    {"season calendar mark", Index_Range::Calendar_Week, CALENDAR_AT, 1, 0, CALENDAR_MARKS, 4, 4, 0,
     Calendar_Mark_In_Line},
};
const int NUMBER_OF_INDEX_RANGE_RULES = sizeof(INDEX_RANGE_RULES) / sizeof(INDEX_RANGE_RULES[0]);

static_assert(GAME_OFFENSE_BYTE < sizeof(GAME_STRUCTURE));
static_assert(offsetof(TEAM_STRUCTURE, schedule) + sizeof(TEAM_STRUCTURE::schedule) <= sizeof(TEAM_STRUCTURE));

bool Is_In_Index_Range(Index_Range range, int32_t value) {
    switch (range) {
    case Index_Range::Week:
        return (value >= 0 && value <= LAST_SEASON_WEEK) || value == 100;
    case Index_Range::Season_Index:
        return value >= 0 && value <= 99;
    case Index_Range::Game_Record:
        return value >= -1 && value < NUMBER_OF_GAME_RECORDS;
    case Index_Range::Opponent_Code:
        return (value >= -MAX_LEAGUE_TEAMS && value <= MAX_LEAGUE_TEAMS) || value == ERASED_TEAM + 1 ||
               value == -(ERASED_TEAM + 1);
    case Index_Range::Team_Byte:
        return value == NO_TEAM || (value >= 0 && value < TOTAL_NUMBER_OF_TEAMS);
    case Index_Range::Season_Team:
        return value == NO_TEAM || value == ERASED_TEAM || (value >= 0 && value < TOTAL_NUMBER_OF_TEAMS);
    case Index_Range::Calendar_Week:
        return value >= 0 && value <= LAST_FIRST_PLAYOFF_WEEK + CALENDAR_MARKS - 1;
    }
    return false;
}

namespace {
// The whole block as one span.
const Block_Span WHOLE_BLOCK[] = {{0, sizeof(UNIVERSE_DATA)}};

// Calls visit(at) for the entries of a rule (groups x count entries of entry_bytes bytes)
// that lie at least in part within span.
template <typename Visit>
void For_Each_Entry_In(uint8_t* base, size_t offset, int groups, size_t group_stride, int count, size_t stride,
                       size_t entry_bytes, const Block_Span& span, Visit visit) {
    for (int g = 0; g < groups; ++g) {
        const int64_t first_at = static_cast<int64_t>(offset + g * group_stride);
        const int64_t step = stride == 0 ? 1 : static_cast<int64_t>(stride);
        // Entry n overlaps the span when first_at + n x step < end and its last byte is at
        // or past begin.
        const int64_t before = static_cast<int64_t>(span.begin) - first_at - static_cast<int64_t>(entry_bytes);
        const int64_t up_to = static_cast<int64_t>(span.end) - first_at;
        if (up_to <= 0)
            continue;
        int64_t n = before < 0 ? 0 : before / step + 1;
        const int64_t end = std::min<int64_t>(count, (up_to + step - 1) / step);
        for (; n < end; ++n)
            visit(g, static_cast<int>(n), base + first_at + n * step);
    }
}
}  // namespace

int Repair_Index_Ranges(UNIVERSE_DATA* block) {
    return Repair_Index_Ranges(block, WHOLE_BLOCK);
}

int Repair_Index_Ranges(UNIVERSE_DATA* block, std::span<const Block_Span> changed) {
    uint8_t* base = reinterpret_cast<uint8_t*>(block);
    int repaired = 0;
    for (int r = 0; r < NUMBER_OF_INDEX_RANGE_RULES; ++r) {
        const Index_Range_Rule& rule = INDEX_RANGE_RULES[r];
        int repaired_here = 0;
        // Values held as one set are all read again once any of them changed.
        bool set_changed = false;
        if (rule.in_line_of)
            for (const Block_Span& span : changed)
                For_Each_Entry_In(base, rule.offset, rule.groups, rule.group_stride, rule.count, rule.stride,
                                  rule.width, span, [&](int, int, uint8_t*) { set_changed = true; });
        for (const Block_Span& span : set_changed ? std::span<const Block_Span>(WHOLE_BLOCK) : changed)
            For_Each_Entry_In(base, rule.offset, rule.groups, rule.group_stride, rule.count, rule.stride, rule.width,
                              span, [&](int g, int n, uint8_t* at) {
                                  const int32_t value = Read_Value(at, rule.width);
                                  const bool in_range = Is_In_Index_Range(rule.range, value);
                                  const int32_t in_line = rule.in_line_of ? rule.in_line_of(base, n) : value;
                                  if (in_range && value == in_line)
                                      return;
                                  const int32_t repair = rule.in_line_of ? in_line : rule.repair;
                                  Write_Value(at, rule.width, repair);
                                  if (++repaired_here <= MAX_LOGGED_REPAIRS)
                                      Log_Error("Loaded %s out of %s (%d at [%d][%d]) set to %d", rule.name,
                                                in_range ? "line" : "range", value, g, n, repair);
                              });
        if (repaired_here > MAX_LOGGED_REPAIRS)
            Log_Error("Loaded %s: %d values out of range in all", rule.name, repaired_here);
        repaired += repaired_here;
    }
    return repaired + Repair_Value_Ranges(block, changed);
}

namespace {
constexpr size_t PLAYERS_AT = offsetof(UNIVERSE_DATA, teams) + offsetof(TEAM_STRUCTURE, players);
constexpr size_t RATINGS_IN_PLAYER = offsetof(PLAYER_STRUCTURE, ratings);
constexpr size_t STADIUM_AT = offsetof(UNIVERSE_DATA, teams) + offsetof(TEAM_STRUCTURE, stadium_stats);
constexpr size_t OFFENSE_AT = offsetof(UNIVERSE_DATA, teams) + offsetof(TEAM_STRUCTURE, offensive_playbook);
// The offensive playbook's plays: 54 records of 228 bytes from byte 192; type, carrier,
// hole and the five routes are eight consecutive ints from byte 68 of a play.
constexpr size_t PLAYS_IN_PLAYBOOK = 192;
constexpr size_t PLAY_SIZE = 228;
constexpr size_t PLAY_CODES_IN_PLAY = 68;
constexpr int PLAY_CODES = 8;
constexpr int STORED_PLAYS = 54;
constexpr int STADIUM_CAPACITY_STAT = 0;
constexpr int STADIUM_YEAR_BUILT_STAT = 3;
constexpr int STADIUM_FIRST_LEVEL_STAT = 5;  // convenience, comfort, sight lines

constexpr size_t VITALS_AT = PLAYERS_AT + offsetof(PLAYER_STRUCTURE, vital_stats);
constexpr size_t FINANCES_AT = offsetof(UNIVERSE_DATA, teams) + offsetof(TEAM_STRUCTURE, financial_stats);
constexpr size_t TEAM_STATS_AT = offsetof(UNIVERSE_DATA, teams) + offsetof(TEAM_STRUCTURE, team_stats);
constexpr size_t UNIVERSE_STATS_AT = offsetof(UNIVERSE_DATA, header) + offsetof(UNIVERSE_HEADER, universe_stats);
constexpr size_t UNIVERSE_SHORTS_AT = offsetof(UNIVERSE_DATA, header) + offsetof(UNIVERSE_HEADER, shorts);
constexpr int FIRST_DRAFT_TALENT_SHORT = 20;  // base 20..34, spread 35..49, growth bonus 50..64
constexpr int DRAFT_TALENT_SHORTS = 3 * 15;
static_assert(PREFERENCE_LAST_NAME_LINES == PREFERENCE_FIRST_NAME_LINES + 1);
// Stored financial codes (of the 80 kept per team) with their own bounds.
constexpr int FINANCE_FAN_LOYALTY_CODE = 0;
constexpr int FINANCE_CASH_CODE = 68;
static_assert(VITAL_SALARY == VITAL_SIGNING_BONUS + 1);
constexpr int FINANCE_FIRST_GAME_COUNT = 70;  // home games, -, games of the season
constexpr int FINANCE_GAME_COUNTS = 3;
// 0..14, and 15 (one past the punter) where converting an old file moved a 14 up for the
// fullback; the position tables' readers check for it.
constexpr int LAST_POSITION = 15;
constexpr int LAST_DIVISION = 8;              // 0..7, 8 for a team outside the divisions
static_assert(FINANCE_FIRST_GAME_COUNT + FINANCE_GAME_COUNTS <= 80);
static_assert(sizeof(TEAM_STRUCTURE::financial_stats) == 80 * sizeof(int32_t));

constexpr int NUMBER_OF_STORED_RATINGS = 27;
constexpr size_t SEASON_STATS_IN_PLAYER = offsetof(PLAYER_STRUCTURE, season_stats);
constexpr int SEASON_STATS_PER_PLAYER = 4 * 20;
constexpr size_t SEASON_LINE_STATS = offsetof(SEASON_LINE, stats);
static_assert(sizeof(SEASON_LINE::stats) == 20 * 4);
static_assert(sizeof(TEAM_STRUCTURE::season_totals) == 8 * 3 * 20 * 4);
static_assert(sizeof(PLAYER_STRUCTURE::season_stats) == SEASON_STATS_PER_PLAYER * sizeof(int32_t));
static_assert(sizeof(PLAYER_STRUCTURE::ratings) == NUMBER_OF_STORED_RATINGS * sizeof(float));
static_assert(PLAYS_IN_PLAYBOOK + STORED_PLAYS * PLAY_SIZE <= sizeof(TEAM_STRUCTURE::offensive_playbook));

// The value a stored number is repaired to, or the number itself when it is in range.
double Repaired_Value(const Value_Range_Rule& rule, double value) {
    if (std::isnan(value))
        return 0.0;
    if (value < rule.low)
        return rule.low;
    if (value > rule.high)
        return rule.high;
    return value;
}
}  // namespace

const Value_Range_Rule VALUE_RANGE_RULES[] = {
    {"player rating", PLAYERS_AT + RATINGS_IN_PLAYER, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, PLAYERS_PER_TEAM,
     sizeof(PLAYER_STRUCTURE), NUMBER_OF_STORED_RATINGS, true, MIN_STORED_RATING, MAX_STORED_RATING},
    {"player season statistic", PLAYERS_AT + SEASON_STATS_IN_PLAYER, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE,
     PLAYERS_PER_TEAM, sizeof(PLAYER_STRUCTURE), SEASON_STATS_PER_PLAYER, false, -MAX_SEASON_STATISTIC,
     MAX_SEASON_STATISTIC},
    {"season line statistic", offsetof(UNIVERSE_DATA, season_lines) + SEASON_LINE_STATS, 1, 0, NUMBER_OF_SEASON_LINES,
     sizeof(SEASON_LINE), 20, false, -MAX_SEASON_STATISTIC, MAX_SEASON_STATISTIC},
    {"team season total", offsetof(UNIVERSE_DATA, teams) + offsetof(TEAM_STRUCTURE, season_totals),
     TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, 1, 4, 8 * 3 * 20, false, -MAX_SEASON_STATISTIC, MAX_SEASON_STATISTIC},
    {"difficulty level", PREFERENCES_AT + PREFERENCE_DIFFICULTY * 4, 1, 0, 1, 4, 1, false, 0, 3},
    {"league percentage adjustment", offsetof(UNIVERSE_DATA, header) + offsetof(UNIVERSE_HEADER, universe_stats) +
     UNIVERSE_STAT_AGING_ADJUSTMENT * 4, 1, 0, 1, 4, UNIVERSE_STAT_TALENT_ADJUSTMENT - UNIVERSE_STAT_AGING_ADJUSTMENT + 1,
     false, -MAX_PERCENT_ADJUSTMENT, MAX_PERCENT_ADJUSTMENT},
    {"draft talent adjustment", UNIVERSE_STATS_AT + UNIVERSE_STAT_TALENT_ADJUSTMENT * 4, 1, 0, 1, 4, 1, false,
     -MAX_DRAFT_TALENT_ADJUSTMENT, MAX_DRAFT_TALENT_ADJUSTMENT},
    {"draft talent", UNIVERSE_SHORTS_AT + FIRST_DRAFT_TALENT_SHORT * 2, 1, 0, 1, 2, DRAFT_TALENT_SHORTS, false,
     -MAX_DRAFT_TALENT, MAX_DRAFT_TALENT, 2},
    {"name list length", PREFERENCES_AT + PREFERENCE_FIRST_NAME_LINES * 4, 1, 0, 1, 4, 2, false, 0,
     MAX_NAME_LIST_LINES},
    {"city statistic", offsetof(UNIVERSE_DATA, cities) + offsetof(CITY_STRUCTURE, stats), 1, 0, NUMBER_OF_CITIES,
     sizeof(CITY_STRUCTURE), 10, false, -MAX_CITY_STAT, MAX_CITY_STAT},
    {"stadium capacity", STADIUM_AT + STADIUM_CAPACITY_STAT * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, 1, 4, 1, false, 0,
     MAX_STADIUM_CAPACITY},
    {"stadium year built", STADIUM_AT + STADIUM_YEAR_BUILT_STAT * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, 1, 4, 1, false, 0,
     MAX_STADIUM_YEAR},
    {"stadium quality level", STADIUM_AT + STADIUM_FIRST_LEVEL_STAT * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, 1, 4, 3, false,
     0, MAX_STADIUM_LEVEL},
    {"team cash", FINANCES_AT + FINANCE_CASH_CODE * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, 1, 4, 1, false, MIN_STORED_CASH,
     MAX_STORED_CASH},
    {"team fan loyalty", FINANCES_AT + FINANCE_FAN_LOYALTY_CODE * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, 1, 4, 1, false,
     -MAX_FINANCE_COUNT, MAX_FINANCE_COUNT},
    {"team season game count", FINANCES_AT + FINANCE_FIRST_GAME_COUNT * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, 1, 4,
     FINANCE_GAME_COUNTS, false, -MAX_FINANCE_COUNT, MAX_FINANCE_COUNT},
    {"inflation factor", UNIVERSE_STATS_AT + UNIVERSE_STAT_INFLATION * 4, 1, 0, 1, 4, 1, false, 0, MAX_INFLATION_FACTOR},
    {"economy index", UNIVERSE_STATS_AT + UNIVERSE_STAT_ECONOMY * 4, 1, 0, 1, 4, 1, false, 0, MAX_ECONOMY_INDEX},
    {"games per season", UNIVERSE_STATS_AT + UNIVERSE_STAT_GAMES_PER_SEASON * 4, 1, 0, 1, 4, 1, false, 0,
     MAX_STORED_GAMES_PER_SEASON},
    // One above the value whose setting is logged as too high: the League Editor stores 5
    // for three divisions a conference (3 + 5 fill its 8 seeds), and a saved 5 comes back.
    {"wild-card teams", UNIVERSE_STATS_AT + UNIVERSE_STAT_WILD_CARD_TEAMS * 4, 1, 0, 1, 4, 1, false, 0,
     MAX_WILD_CARD_TEAMS + 1},
    {"first season year", UNIVERSE_STATS_AT + UNIVERSE_STAT_START_YEAR * 4, 1, 0, 1, 4, 1, false, 0, MAX_START_YEAR},
    {"player position", VITALS_AT + VITAL_POSITION * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, PLAYERS_PER_TEAM,
     sizeof(PLAYER_STRUCTURE), 1, false, 0, LAST_POSITION},
    {"player birth date", VITALS_AT + VITAL_BIRTH_DATE * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, PLAYERS_PER_TEAM,
     sizeof(PLAYER_STRUCTURE), 1, false, INT32_MIN, MAX_BIRTH_DATE},
    {"player weeks with team", VITALS_AT + VITAL_WEEKS_WITH_TEAM * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE,
     PLAYERS_PER_TEAM, sizeof(PLAYER_STRUCTURE), 1, false, 0, MAX_STORED_WEEKS_WITH_TEAM},
    {"player weeks out", VITALS_AT + VITAL_WEEKS_OUT * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, PLAYERS_PER_TEAM,
     sizeof(PLAYER_STRUCTURE), 1, false, 0, MAX_STORED_WEEKS_OUT},
    {"player cap hit", VITALS_AT + VITAL_CAP_HIT * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, PLAYERS_PER_TEAM,
     sizeof(PLAYER_STRUCTURE), 1, false, -MAX_CAP_HIT, MAX_CAP_HIT},
    {"player experience", VITALS_AT + VITAL_EXPERIENCE * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, PLAYERS_PER_TEAM,
     sizeof(PLAYER_STRUCTURE), 1, false, -MAX_STORED_EXPERIENCE, MAX_STORED_EXPERIENCE},
    {"player salary or bonus", VITALS_AT + VITAL_SIGNING_BONUS * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE,
     PLAYERS_PER_TEAM, sizeof(PLAYER_STRUCTURE), 2, false, -MAX_CONTRACT_AMOUNT, MAX_CONTRACT_AMOUNT},
    {"player contract years", VITALS_AT + VITAL_CONTRACT_YEARS_LEFT * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE,
     PLAYERS_PER_TEAM, sizeof(PLAYER_STRUCTURE), 1, false, -MAX_CONTRACT_YEARS, MAX_CONTRACT_YEARS},
    {"player contract length", VITALS_AT + VITAL_CONTRACT_LENGTH * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE,
     PLAYERS_PER_TEAM, sizeof(PLAYER_STRUCTURE), 1, false, -MAX_CONTRACT_YEARS, MAX_CONTRACT_YEARS},
    {"player draft slot", VITALS_AT + VITAL_DRAFT_SLOT * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, PLAYERS_PER_TEAM,
     sizeof(PLAYER_STRUCTURE), 1, false, -MAX_DRAFT_SLOT_CODE, MAX_DRAFT_SLOT_CODE},
    {"player growth rate", VITALS_AT + VITAL_GROWTH_RATE * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, PLAYERS_PER_TEAM,
     sizeof(PLAYER_STRUCTURE), 1, false, -MAX_STORED_GROWTH_RATE, MAX_STORED_GROWTH_RATE},
    {"player decline age", VITALS_AT + VITAL_DECLINE_START_AGE * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE,
     PLAYERS_PER_TEAM, sizeof(PLAYER_STRUCTURE), 1, false, -MAX_CONTRACT_YEARS, MAX_CONTRACT_YEARS},
    {"team division", TEAM_STATS_AT + TEAM_DIVISION * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, 1, 4, 1, false, -1,
     LAST_DIVISION},
    {"team city", TEAM_STATS_AT + TEAM_CITY * 4, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE, 1, 4, 1, false, -1,
     NUMBER_OF_CITIES - 1},
    {"game score", GAMES_AT + offsetof(GAME_STRUCTURE, score), 1, 0, NUMBER_OF_GAME_RECORDS, GAME_SIZE, 2, false,
     -MAX_STORED_GAME_SCORE, MAX_STORED_GAME_SCORE},
    {"offensive play code", OFFENSE_AT + PLAYS_IN_PLAYBOOK + PLAY_CODES_IN_PLAY, TOTAL_NUMBER_OF_TEAMS, TEAM_SIZE,
     STORED_PLAYS, PLAY_SIZE, PLAY_CODES, false, -MAX_PLAY_CODE, MAX_PLAY_CODE},
};
const int NUMBER_OF_VALUE_RANGE_RULES = sizeof(VALUE_RANGE_RULES) / sizeof(VALUE_RANGE_RULES[0]);

namespace {
// One run of `run` consecutive values: the fast test first (a value within its bounds,
// which is nearly every one), the repair only for the rest.
template <typename T>
int Repair_Run(uint8_t* at, int run, const Value_Range_Rule& rule, double* first_value, double* first_repair,
               int repaired_before) {
    const T low = static_cast<T>(rule.low);
    const T high = static_cast<T>(rule.high);
    int repaired = 0;
    for (int k = 0; k < run; ++k, at += sizeof(T)) {
        T value;
        std::memcpy(&value, at, sizeof value);
        if (value >= low && value <= high)
            continue;
        double repair = Repaired_Value(rule, static_cast<double>(value));
        T stored = static_cast<T>(repair);
        std::memcpy(at, &stored, sizeof stored);
        if (repaired_before + repaired++ == 0) {
            *first_value = static_cast<double>(value);
            *first_repair = repair;
        }
    }
    return repaired;
}
}  // namespace

int Repair_Value_Ranges(UNIVERSE_DATA* block) {
    return Repair_Value_Ranges(block, WHOLE_BLOCK);
}

int Repair_Value_Ranges(UNIVERSE_DATA* block, std::span<const Block_Span> changed) {
    uint8_t* base = reinterpret_cast<uint8_t*>(block);
    int repaired = 0;
    for (int r = 0; r < NUMBER_OF_VALUE_RANGE_RULES; ++r) {
        const Value_Range_Rule& rule = VALUE_RANGE_RULES[r];
        int repaired_here = 0;
        double first_value = 0.0;
        double first_repair = 0.0;
        const size_t run_bytes = static_cast<size_t>(rule.run) * static_cast<size_t>(rule.width);
        for (const Block_Span& span : changed)
            For_Each_Entry_In(base, rule.offset, rule.groups, rule.group_stride, rule.count, rule.stride, run_bytes,
                              span, [&](int, int, uint8_t* at) {
                                  repaired_here +=
                                      rule.is_float
                                          ? Repair_Run<float>(at, rule.run, rule, &first_value, &first_repair,
                                                              repaired_here)
                                      : rule.width == 2
                                          ? Repair_Run<int16_t>(at, rule.run, rule, &first_value, &first_repair,
                                                                repaired_here)
                                          : Repair_Run<int32_t>(at, rule.run, rule, &first_value, &first_repair,
                                                                repaired_here);
                              });
        if (repaired_here > 0)
            Log_Error("Loaded %s out of range (%g set to %g), %d value%s repaired", rule.name, first_value, first_repair,
                      repaired_here, repaired_here == 1 ? "" : "s");
        repaired += repaired_here;
    }
    return repaired;
}

namespace {
template <typename T>
int Count_Damaged_Run(const uint8_t* at, int run, const Value_Range_Rule& rule) {
    const T low = static_cast<T>(rule.low);
    const T high = static_cast<T>(rule.high);
    int damaged = 0;
    for (int k = 0; k < run; ++k, at += sizeof(T)) {
        T value;
        std::memcpy(&value, at, sizeof value);
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(value))
                continue;  // a missing rating
        }
        if (!(value >= low && value <= high))
            ++damaged;
    }
    return damaged;
}
}  // namespace

int Count_Damaged_Values(const UNIVERSE_DATA* block) {
    uint8_t* base = const_cast<uint8_t*>(reinterpret_cast<const uint8_t*>(block));  // only read
    int damaged = 0;
    for (int r = 0; r < NUMBER_OF_INDEX_RANGE_RULES; ++r) {
        const Index_Range_Rule& rule = INDEX_RANGE_RULES[r];
        For_Each_Entry_In(base, rule.offset, rule.groups, rule.group_stride, rule.count, rule.stride, rule.width,
                          WHOLE_BLOCK[0], [&](int, int, uint8_t* at) {
                              damaged += Is_In_Index_Range(rule.range, Read_Value(at, rule.width)) ? 0 : 1;
                          });
    }
    for (int r = 0; r < NUMBER_OF_VALUE_RANGE_RULES; ++r) {
        const Value_Range_Rule& rule = VALUE_RANGE_RULES[r];
        const size_t run_bytes = static_cast<size_t>(rule.run) * static_cast<size_t>(rule.width);
        For_Each_Entry_In(base, rule.offset, rule.groups, rule.group_stride, rule.count, rule.stride, run_bytes,
                          WHOLE_BLOCK[0], [&](int, int, uint8_t* at) {
                              damaged += rule.is_float        ? Count_Damaged_Run<float>(at, rule.run, rule)
                                         : rule.width == 2 ? Count_Damaged_Run<int16_t>(at, rule.run, rule)
                                                           : Count_Damaged_Run<int32_t>(at, rule.run, rule);
                          });
    }
    return damaged;
}

int Repair_Player_Record_Values(PLAYER_STRUCTURE* player) {
    // Every rule over the players' records (ratings, season statistics, vital figures),
    // applied to this one record.
    double first_value = 0.0;
    double first_repair = 0.0;
    int repaired = 0;
    for (int r = 0; r < NUMBER_OF_VALUE_RANGE_RULES; ++r) {
        const Value_Range_Rule& rule = VALUE_RANGE_RULES[r];
        if (rule.offset < PLAYERS_AT || rule.offset >= PLAYERS_AT + sizeof(PLAYER_STRUCTURE) ||
            rule.stride != sizeof(PLAYER_STRUCTURE))
            continue;
        uint8_t* at = reinterpret_cast<uint8_t*>(player) + (rule.offset - PLAYERS_AT);
        repaired += rule.is_float ? Repair_Run<float>(at, rule.run, rule, &first_value, &first_repair, repaired)
                                  : Repair_Run<int32_t>(at, rule.run, rule, &first_value, &first_repair, repaired);
    }
    return repaired;
}
