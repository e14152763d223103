// Importing the seasons file. The file lists each player's seasons one after another, so
// the player of the last line is tried first. A line of a season before the database's
// year Y goes into a season line of its team and into the career row (and the previous-
// season row for Y - 1); every line of Y - 25 .. Y + 14 feeds the projection row, those of
// Y and Y - 1 twice. Passing numbers of older seasons are scaled to the level of 2020 for
// the projection; the counts older files lack (sacks taken, defenders' tackles and passes
// defended) are estimated; field-goal totals are spread over the distance bands.
#include "import/season_import.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "import/player_search.h"
#include "import/roster_import.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/rating_estimates.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "players/line_reader.h"

namespace {
constexpr int CURRENT_ROW = 0;
constexpr int PREVIOUS_ROW = 1;
constexpr int CAREER_ROW = 2;
// Filled only while lines are imported: Rebuild_Player_Totals recomputes the other three rows from
// the season lines but leaves this one, since its scaled and doubled values cannot be had back
// from them.
constexpr int PROJECTION_ROW = 3;
// Both window limits are themselves excluded by Read_Season_Line.
constexpr int YEARS_BEFORE = 25;
constexpr int YEARS_AFTER = 15;
constexpr int SEASONS_FILE_STEPS = 35;
constexpr int LAST_SACK_ESTIMATE_YEAR = 1968;
constexpr int ERA_BASE_YEAR = 2020;

// Stats of the season rows.
constexpr int STAT_GAMES = 0;
constexpr int STAT_GAMES_STARTED = 1;
// A number means different things by position: STAT_4 is interceptions thrown for a passer but
// sacks in halves for a defender. Check the player's group before reading or writing one.
constexpr int STAT_2 = 2, STAT_3 = 3, STAT_4 = 4, STAT_5 = 5, STAT_6 = 6, STAT_7 = 7, STAT_8 = 8, STAT_9 = 9;
constexpr int STAT_10 = 10, STAT_13 = 13, STAT_14 = 14, STAT_15 = 15, STAT_18 = 18;
// The same index in MADE_BANDS and ATTEMPT_BANDS is the same distance band, each attempt stat
// lying one below its made stat.
constexpr int MADE_BANDS[4] = {11, 13, 15, 17};
constexpr int ATTEMPT_BANDS[4] = {10, 12, 14, 16};
// Repeats are weights: 17 stands once in ten, the other bands three times each. It must stay at
// index 0, because Spread_Field_Goal_Totals avoids it by choosing among indexes 1 to 9.
constexpr int MADE_CHOICES[10] = {17, 15, 11, 13, 13, 15, 15, 11, 13, 11};
// Weights again: of ten choices 14 has four, 16 three, 12 two and 10 one.
constexpr int ATTEMPT_CHOICES[10] = {14, 12, 14, 16, 14, 16, 10, 16, 14, 12};
// Bounds each spreading loop, so an absurd total in the file adds at most 200 kicks per loop.
constexpr int MAX_SPREAD_STEPS = 200;

// Whose values a column carries.
enum Group {
    ALL,
    PASSERS,               // position 0
    BACKS_AND_PASSERS,     // positions 0..4
    BACKS_AND_RECEIVERS,   // positions 1..4
    RETURNERS,             // backs and receivers, or defenders
    DEFENDERS,             // 8..12
    KICKERS,               // 13, 14
};

// One column of the seasons file and where it goes. The era flag is set for the passing columns 12
// to 16 and asks for scaling in the projection row only.
struct Stat_Column {
    int column;
    Group group;
    int stat;
    bool era;
};
// The columns that go straight into one statistic; the rest are handled one by one.
constexpr Stat_Column STAT_COLUMNS[] = {
    {10, ALL, STAT_GAMES, false},           {11, ALL, STAT_GAMES_STARTED, false},
    {12, PASSERS, 2, true},                 {13, PASSERS, 3, true},
    {14, PASSERS, 5, true},                 {15, PASSERS, 6, true},
    {16, PASSERS, 4, true},                 {19, PASSERS, 14, false},
    {20, PASSERS, 15, false},               {21, BACKS_AND_PASSERS, 7, false},
    {22, BACKS_AND_PASSERS, 8, false},      {23, BACKS_AND_PASSERS, 9, false},
    {25, BACKS_AND_RECEIVERS, 4, false},    {26, BACKS_AND_RECEIVERS, 10, false},
    {27, BACKS_AND_RECEIVERS, 11, false},   {28, BACKS_AND_RECEIVERS, 12, false},
    {30, BACKS_AND_RECEIVERS, 2, false},    {31, BACKS_AND_PASSERS, 13, false},
    {32, RETURNERS, 17, false},             {33, RETURNERS, 18, false},
    {34, RETURNERS, 19, false},             {36, RETURNERS, 14, false},
    {37, RETURNERS, 15, false},             {38, RETURNERS, 16, false},
    {40, DEFENDERS, 2, false},              {41, DEFENDERS, 3, false},
    {46, DEFENDERS, 6, false},              {47, DEFENDERS, 5, false},
    {48, DEFENDERS, 8, false},              {51, DEFENDERS, 7, false},
    {59, KICKERS, 2, false},                {60, KICKERS, 3, false},
    {63, KICKERS, 18, false},               {64, KICKERS, 9, false},
    {66, KICKERS, 6, false},                {69, KICKERS, 8, false},
    {74, KICKERS, 5, false},                {84, KICKERS, 13, false},
    {85, KICKERS, 15, false},               {86, KICKERS, 17, false},
    {89, KICKERS, 12, false},               {90, KICKERS, 14, false},
    {91, KICKERS, 16, false},               {93, BACKS_AND_RECEIVERS, 5, false},
};

// The first index is the year minus FIRST_TOTALS_YEAR; Get_League_Season_Total and
// Add_League_Season_Total check the range before they use it.
int league_totals[LAST_TOTALS_YEAR - FIRST_TOTALS_YEAR + 1][NUMBER_OF_LEAGUE_SEASON_TOTALS];

int Start_Year() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
}

int Clamp(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The sum is formed in 64 bits before it is clamped, so a total stops at the int limit instead of
// wrapping round.
void Add_To(int32_t& total, int64_t amount) {
    total = Clamp(total + amount);
}

// ALL accepts any position, even one that is no base position; the other groups reject whatever
// lies outside their ranges.
bool In_Group(int position, Group group) {
    switch (group) {
    case ALL: return true;
    case PASSERS: return position == 0;
    case BACKS_AND_PASSERS: return position >= 0 && position <= 4;
    case BACKS_AND_RECEIVERS: return position >= 1 && position <= 4;
    case RETURNERS: return (position >= 1 && position <= 4) || (position >= 8 && position <= 12);
    case DEFENDERS: return position >= 8 && position <= 12;
    case KICKERS: return position == 13 || position == 14;
    }
    return false;
}

bool Is_Base_Position(int position) {
    return position >= 0 && position < NUMBER_OF_POSITIONS;
}

// The position category, passers counted as a category of their own.
int Line_Category(int position) {
    return position == POS_QB ? CATEGORY_PASSER : Get_Position_Category(position);
}

// A remainder that is never negative, for choices out of a list of ten.
int Choice(int64_t value, int count) {
    // The % of C++ keeps the sign: -3 % 10 is -3, which the second step turns into 7, a usable
    // index.
    return static_cast<int>(((value % count) + count) % count);
}

// A decimal times a factor, truncated and held at the int range.
int Truncate_Real(double value) {
    // Only a NaN differs from itself; it counts as 0. The clamp below comes before the cast
    // because converting a double outside the 64-bit range is undefined.
    if (!(value == value))
        return 0;
    return Clamp(static_cast<int64_t>(std::clamp(value, -4.0e18, 4.0e18)));
}

bool Same_Name(TNUM team, INDEX slot, const char* name) {
    char stored[FULL_NAME_SIZE];
    Get_Player_Full_Name_Unadjusted(team, slot, stored);
    return strcasecmp(stored, name) == 0;
}

// The player a line names, starting from the last one identified; false ends the line.
bool Identify_Player(const Line_Columns& columns, const char* name, int base_position, TNUM* team, INDEX* slot) {
    int id = columns.Int(2);
    const char* id_text = columns[1];
    // The last player identified is remembered in two user preferences, so he carries over from
    // line to line without a search. Whatever else sets these preferences only changes who is
    // tried first.
    TNUM last_team = static_cast<TNUM>(Get_User_Preference(PREFERENCE_CARD_TEAM));
    INDEX last_slot = static_cast<INDEX>(Get_User_Preference(PREFERENCE_CARD_SLOT));
    bool last_valid = Is_Valid_Player(last_team, last_slot);
    char last_id[DATABASE_ID_SIZE + 1];
    Get_Player_Database_ID(last_team, last_slot, last_id);
    if (last_valid && ((id > 0 && id == Get_Player_ID(last_team, last_slot)) ||
                       (id_text[0] != '\0' && strcasecmp(id_text, last_id) == 0))) {
        *team = last_team;
        *slot = last_slot;
        return true;
    }
    bool found;
    // The strongest key present decides alone: a positive number that finds nobody does not fall
    // back to the text identifier, nor that to the name. Names are used only when the line has
    // neither.
    if (id > 0) {
        found = Get_Player_ID_Team_And_Slot(team, slot, id);
    } else if (id_text[0] != '\0') {
        found = Get_Database_ID_Team_And_Slot(team, slot, id_text);
    } else if (last_valid && Same_Name(last_team, last_slot, name)) {
        *team = last_team;
        *slot = last_slot;
        found = true;
    } else {
        // An exact name is looked up first; the looser search, helped by the line's position,
        // comes only after it fails.
        found = Get_Player_Name_Team_And_Slot(team, slot, name) ||
                Find_Player_Best_Match(team, slot, name, NO_TEAM, base_position);
    }
    if (!found || !Is_Valid_Player(*team, *slot))
        return false;
    // Remembered only after a successful identification, so a line of an unknown player does not
    // disturb the next one.
    Set_User_Preference(PREFERENCE_CARD_TEAM, *team);
    Set_User_Preference(PREFERENCE_CARD_SLOT, *slot);
    return true;
}

// The team of a line: a league team in use, or NO_TEAM.
int Resolve_Line_Team(char* text, int size) {
    int team = Get_Team_From_Abbreviation(text, 0);
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)  // unknown or defunct: the name is tried
        team = Get_Team_From_Historical_Name(text, size);
    if (team < 0 || team >= MAX_LEAGUE_TEAMS || !Is_Valid_Player_Team(static_cast<TNUM>(team)))
        return NO_TEAM;
    return team;
}

// Adds to a band of the line, the career row and, for the season before Y, the previous-
// season row.
void Add_To_Band(TNUM team, INDEX slot, int line, int stat, int count) {
    // Spread kicks go into the line as well as the rows, so that Band_Sum sees them and the loops
    // of Spread_Field_Goal_Totals come to an end. The projection row gets none of them.
    Set_Season_Line_Stat(line, stat, Clamp(int64_t{Get_Season_Line_Stat(line, stat)} + count));
    PLAYER_STRUCTURE* player = Get_Player_Record(team, slot);
    Add_To(player->season_stats[CAREER_ROW][stat], count);
    if (Get_Season_Line_Year(line) == Start_Year() - 1)
        Add_To(player->season_stats[PREVIOUS_ROW][stat], count);
}

int Band_Sum(int line, const int (&bands)[4]) {
    int64_t sum = 0;
    for (int stat : bands)
        sum += Get_Season_Line_Stat(line, stat);
    return Clamp(sum);
}

// The defenders' counts older files lack, from the season value v and the games.
void Estimate_Defensive_Stats(TNUM team, INDEX slot, int line, int year, const Line_Columns& columns, int v) {
    // Games played plus games started: 16 and 16 give 32.
    int64_t games = int64_t{columns.Int(10)} + columns.Int(11);
    int expanded = Get_Player_Record(team, slot)->expanded_position;
    auto average = [expanded](int stat) { return static_cast<double>(Get_Average_Stat(expanded, stat)); };
    // Rounds to the nearest whole number, unlike Truncate_Real; an estimate that comes to 0 is
    // dropped by Import_Season_Stat.
    auto estimate = [](double value) { return Clamp(static_cast<int64_t>(std::llround(std::clamp(value, -4.0e18, 4.0e18)))); };
    // The three limits overlap: a line of 1998 gets STAT_6 alone, one of 1990 also STAT_2 and
    // STAT_3, and one of 1980 STAT_4 as well. With an average of 8, 32 games, v = 10 and 1 in
    // column 51, STAT_6 is 8 * 32 * 12 / 280, about 11.
    if (year < 2001)
        Import_Season_Stat(team, slot, line, year, 0, STAT_6,
                           estimate(average(STAT_6) * games * (v + 2.0 * columns.Int(51)) / 280.0), 0);
    if (year < 1995) {
        // With an average of 60, v = 10 and 32 games this is 60 * 10 * 32 / 336 = 57.1, stored as
        // 57.
        Import_Season_Stat(team, slot, line, year, 0, STAT_2, estimate(average(STAT_2) * v * games / 336.0), 0);
        Import_Season_Stat(team, slot, line, year, 0, STAT_3, estimate(average(STAT_3) * v * games / 336.0), 0);
    }
    if (year < 1982)
        Import_Season_Stat(team, slot, line, year, 0, STAT_4, estimate(average(STAT_4) * v * games / 336.0), 0);
}

void Import_Columns(TNUM team, INDEX slot, int line, int year, const Line_Columns& columns) {
    // Read once, after Read_Season_Line may have corrected it; it decides which columns count for
    // this player.
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    bool base = Is_Base_Position(position);
    // A player without a base position takes only the games and games started, the two columns of
    // group ALL.
    auto skip = [&](Group group) { return (!base && group != ALL) || !In_Group(position, group) ? 1 : 0; };
    auto take = [&](Group group, int stat, int value, int era) {
        Import_Season_Stat(team, slot, line, year, skip(group), stat, value, era);
    };
    for (const Stat_Column& c : STAT_COLUMNS) {
        take(c.group, c.stat, columns.Int(c.column), c.era);
        switch (c.column) {
        case 41:  // sacks, a decimal, in halves
            // 7.5 in column 43 becomes 15; whoever wants whole sacks has to halve it, as
            // Add_League_Season_Total does.
            take(DEFENDERS, STAT_4, Truncate_Real(columns.Real(43) * 2.0), 0);
            break;
        case 48:  // fumble-return touchdowns, onto the line's touchdowns
            take(DEFENDERS, STAT_9, Clamp(int64_t{line >= 0 ? Get_Season_Line_Stat(line, STAT_9) : 0} + columns.Int(50)), 0);
            break;
        case 51:  // interception-return touchdowns, likewise
            take(DEFENDERS, STAT_9, Clamp(int64_t{line >= 0 ? Get_Season_Line_Stat(line, STAT_9) : 0} + columns.Int(53)), 0);
            break;
        case 86:  // attempts of the first band: two columns
            take(KICKERS, ATTEMPT_BANDS[0], Clamp(int64_t{columns.Int(87)} + columns.Int(88)), 0);
            break;
        case 91:
            // Runs at column 91, the last kicking column of the table, when the line holds every
            // band the file gave; earlier, kicks still to be read would be spread as missing.
            // Column 62 is the number made, 61 the attempts.
            if (base && In_Group(position, KICKERS) && (columns.Int(61) > 0 || columns.Int(62) > 0))
                Spread_Field_Goal_Totals(team, slot, line, columns.Int(62), columns.Int(61));
            // Yards after the catch per reception, times the receptions of the line.
            take(BACKS_AND_RECEIVERS, STAT_6, Truncate_Real(columns.Int(26) * columns.Real(92)), 0);
            break;
        default: break;
        }
    }
    int v = columns.Int(95);
    // Without a positive value in column 95 there is nothing to add to the player's value and
    // nothing to base the defensive estimates on.
    if (v <= 0)
        return;
    // Only linemen and defenders keep the value in STAT_13: for passers, backs, receivers and
    // kickers the table fills that stat from other columns.
    if (base && (Get_Position_Category(position) == CATEGORY_LINEMAN || In_Group(position, DEFENDERS)))
        Import_Season_Stat(team, slot, line, year, 0, STAT_13, v, 0);
    PLAYER_STRUCTURE* player = Get_Player_Record(team, slot);
    Add_To(player->vital_stats[VITAL_CAREER_VALUE], v);
    int y = Start_Year();
    // A league starting in 2020 takes its latest value from 2019; any other start year uses the
    // lines of that year itself.
    if (year == (y == ERA_BASE_YEAR ? 2019 : y))
        Add_To(player->vital_stats[VITAL_LATEST_VALUE], v);
    if (base && In_Group(position, DEFENDERS))
        Estimate_Defensive_Stats(team, slot, line, year, columns, v);
}
}  // namespace

// Multiplies by the 2020 average over the year's average. If completions averaged 50 then and 65
// in 2020, 200 completions count as 260. Stats without a case, such as attempts, come back
// unchanged.
int Era_Adjust_Stat(int year, int stat, int value) {
    auto r = [year](int x, int code) {
        return Round_Mul_Div(x, Get_Historical_Average_Stat(code, ERA_BASE_YEAR), Get_Historical_Average_Stat(code, year));
    };
    switch (stat) {
    case STAT_3: return r(value, HISTORICAL_COMPLETION_PERCENTAGE);
    case STAT_4: return r(value, HISTORICAL_INTERCEPTION_RATE);
    case STAT_6: return r(value, HISTORICAL_TOUCHDOWN_RATE);
    // Yards depend on both completions and yards per completion, so two ratios apply: with 50 to
    // 65 and 13 to 11, 2800 yards become 3640 and then 3080.
    case STAT_5: return r(r(value, HISTORICAL_COMPLETION_PERCENTAGE), HISTORICAL_YARDS_PER_COMPLETION);
    default: return value;
    }
}

void Import_Season_Stat(TNUM team, INDEX slot, int line, int year, int skip, int stat, int value, int era) {
    // A zero is dropped here, so an empty column neither clears a value the line already holds nor
    // touches the rows.
    if (value == 0 || skip || stat < 0 || stat >= NUMBER_OF_SEASON_STATS)
        return;
    PLAYER_STRUCTURE* player = Get_Player_Record(team, slot);
    if (player == nullptr)
        return;
    int y = Start_Year();
    // A kicker's longest kicks are the best of the seasons, not a sum.
    if (Get_Position_Category(player->vital_stats[VITAL_POSITION]) == CATEGORY_KICKER &&
        (stat == STAT_18 || stat == STAT_5)) {
        // Neither the projection row nor the season line gets these two stats here; the line's
        // STAT_18 is written by Spread_Field_Goal_Totals.
        auto best = [value](int32_t& held) { held = std::max<int32_t>(held, value); };
        if (year <= y)
            best(player->season_stats[CAREER_ROW][stat]);
        if (year == y - 1)
            best(player->season_stats[PREVIOUS_ROW][stat]);
        if (year == y)
            best(player->season_stats[CURRENT_ROW][stat]);
        return;
    }
    // A line imported again already holds its values: the rows count it once.
    if (line < 0 || Get_Season_Line_Stat(line, stat) == 0) {
        // Seasons of Y and later stay out of the career row, since for the league being built they
        // have not been played yet.
        if (year < y)
            Add_To(player->season_stats[CAREER_ROW][stat], value);
        if (year == y - 1)
            Add_To(player->season_stats[PREVIOUS_ROW][stat], value);
        // Only the projection sees the scaled value; the line and the other rows keep the number
        // as the file has it.
        int64_t projected = era ? Era_Adjust_Stat(year, stat, value) : value;
        // The two seasons nearest the start weigh double: 300 attempts in Y - 1 count as 600 here.
        if (year == y || year == y - 1)
            projected *= 2;
        Add_To(player->season_stats[PROJECTION_ROW][stat], projected);
        // Sacks were not counted before 1969: a passer is taken down once in 15 attempts.
        if (era && year <= LAST_SACK_ESTIMATE_YEAR && stat == STAT_2) {
            // Adding 7 before dividing rounds to the nearest: 300 projected attempts give 307 / 15
            // = 20 sacks and, at 7 yards each, 140 yards lost.
            int64_t sacks = Clamp((projected + 7) / 15);
            Add_To(player->season_stats[PROJECTION_ROW][STAT_14], sacks);
            Add_To(player->season_stats[PROJECTION_ROW][STAT_15], 7 * sacks);
        }
    }
    // Replaces instead of adding, so importing the same value again leaves the line as it was. It
    // has to follow the test above, which relies on the line still being empty.
    if (line >= 0)
        Set_Season_Line_Stat(line, stat, value);
}

// Adds only the kicks the bands do not yet account for, so bands read from the file are kept. The
// choices use no random numbers: the same line and totals always spread alike.
void Spread_Field_Goal_Totals(TNUM team, INDEX slot, int line, int made, int attempts) {
    if (line < 0 || Get_Player_Record(team, slot) == nullptr)
        return;
    if (made > 0) {
        int done = Band_Sum(line, MADE_BANDS);
        // A line without a longest kick gets an estimate that grows with the number made: 25 give
        // 5 + 47 = 52.
        if (done < made && Get_Season_Line_Stat(line, STAT_18) == 0)
            Set_Season_Line_Stat(line, STAT_18, static_cast<int>(std::lround(std::sqrt(static_cast<double>(made)))) + 47);
        for (int step = 0; step < MAX_SPREAD_STEPS && done < made; ++step) {
            // As done rises, m falls by one each time and walks through the list. With 25 made,
            // none placed and 30 attempts, m is 25 and picks index 5, band 15; next comes 24,
            // index 4, band 13.
            int64_t m = int64_t{made} - done + Choice(attempts, 10);
            int band = MADE_CHOICES[Choice(m, 10)];
            // The longest band only for a kicker whose longest kick reaches it.
            if (band == 17 && Get_Season_Line_Stat(line, STAT_18) < (int64_t{made} - done) / 10 + 50)
                band = MADE_CHOICES[Choice(m + line, 9) + 1];
            Add_To_Band(team, slot, line, band, 1);
            done = Band_Sum(line, MADE_BANDS);
        }
    }
    if (attempts >= 1) {
        // No band may have more kicks made than tried, so attempts are raised first: 5 made
        // against 3 tried adds 2. What is still missing afterwards are misses.
        for (int n = 0; n < 4; ++n) {
            int short_by = Get_Season_Line_Stat(line, MADE_BANDS[n]) - Get_Season_Line_Stat(line, ATTEMPT_BANDS[n]);
            if (short_by > 0)
                Add_To_Band(team, slot, line, ATTEMPT_BANDS[n], short_by);
        }
        int tried = Band_Sum(line, ATTEMPT_BANDS);
        for (int step = 0; step < MAX_SPREAD_STEPS && tried < attempts; ++step) {
            // With 25 made, 30 attempts and 25 accounted for, the sum runs 30, 29, 28, 27, 26, and
            // the five misses fall in bands 14, 12, 14, 16 and 10.
            Add_To_Band(team, slot, line, ATTEMPT_CHOICES[Choice(int64_t{made} + attempts - tried, 10)], 1);
            tried = Band_Sum(line, ATTEMPT_BANDS);
        }
    }
}

int Find_Season_Line_By_Year_And_Team(TNUM team, INDEX slot, TNUM line_team, int year) {
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
        int line = Get_Player_Season_Line(team, slot, n);
        // A player's lines are numbered without gaps, so the first missing one ends the search.
        if (line < 0)
            return -1;
        if (Get_Season_Line_Year(line) == year && Get_Season_Line_Team(line) == line_team)
            return line;
    }
    return -1;
}

void Clear_League_Season_Totals() {
    std::memset(league_totals, 0, sizeof league_totals);
}

int Get_League_Season_Total(int year, int total) {
    if (year < FIRST_TOTALS_YEAR || year > LAST_TOTALS_YEAR || total < 0 || total >= NUMBER_OF_LEAGUE_SEASON_TOTALS)
        return 0;
    return league_totals[year - FIRST_TOTALS_YEAR][total];
}

void Add_League_Season_Total(TNUM team, INDEX slot, int year, int stat, int value) {
    // Only the season before Y is collected, so a build for another year leaves the totals of this
    // one standing.
    if (year != Start_Year() - 1 || year < FIRST_TOTALS_YEAR || year > LAST_TOTALS_YEAR)
        return;
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    bool passer = position == POS_QB;
    bool back_or_receiver = In_Group(position, BACKS_AND_RECEIVERS);
    bool defender = In_Group(position, DEFENDERS);
    int total = -1;
    int64_t amount = value;
    switch (stat) {
    // The same stat number feeds different totals by position; where the position has no total for
    // it, -1 leaves the value out.
    case STAT_2: total = passer ? TOTAL_PASS_ATTEMPTS : defender ? TOTAL_TACKLES : -1; break;
    case STAT_3: total = passer ? TOTAL_COMPLETIONS : defender ? TOTAL_ASSISTED_TACKLES : -1; break;
    case STAT_4:
        total = passer ? TOTAL_INTERCEPTIONS : defender ? TOTAL_SACKS : -1;
        if (defender)
            amount /= 2;  // halves to whole sacks
        break;
    case STAT_5: total = passer ? TOTAL_PASSING_YARDS : -1; break;
    case STAT_6:
        total = passer ? TOTAL_TOUCHDOWN_PASSES : defender ? TOTAL_PASSES_DEFENDED
                : back_or_receiver ? TOTAL_YARDS_AFTER_CATCH : -1;
        break;
    case STAT_7: total = passer || back_or_receiver ? TOTAL_RUSHES : -1; break;
    case STAT_8: total = passer || back_or_receiver ? TOTAL_RUSHING_YARDS : -1; break;
    case STAT_10: total = back_or_receiver ? TOTAL_RECEPTIONS : -1; break;
    default: break;
    }
    if (total >= 0)
        Add_To(league_totals[year - FIRST_TOTALS_YEAR][total], amount);
}

void Delete_Future_Season_Lines() {
    int y = Start_Year();
    For_Each_Valid_Player([y](TNUM team, INDEX slot) {
        // Goes from the last line to the first, so that a deletion which closes the gap cannot
        // move a line not yet looked at.
        for (int n = MAX_PLAYER_SEASON_LINES - 1; n >= 0; --n) {
            int line = Get_Player_Season_Line(team, slot, n);
            if (line >= 0 && Get_Season_Line_Year(line) >= y)
                Delete_Player_Season_Line(team, slot, n);
        }
    });
}

void Rebuild_Player_Totals() {
    int y = Start_Year();
    // The season before Y is collected here alone, once per build of Y.
    if (y - 1 >= FIRST_TOTALS_YEAR && y - 1 <= LAST_TOTALS_YEAR)
        std::memset(league_totals[y - 1 - FIRST_TOTALS_YEAR], 0, sizeof league_totals[0]);
    For_Each_Valid_Player([y](TNUM team, INDEX slot) {
        PLAYER_STRUCTURE* player = Get_Player_Record(team, slot);
        // Cleared and summed afresh from the season lines, so calling this twice does not count
        // anything twice. Every line goes into the career row, also those of Y and later unless
        // Delete_Future_Season_Lines has removed them.
        for (int row : {CAREER_ROW, CURRENT_ROW, PREVIOUS_ROW})
            std::memset(player->season_stats[row], 0, sizeof player->season_stats[row]);
        for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
            int line = Get_Player_Season_Line(team, slot, n);
            if (line < 0)
                break;
            int year = Get_Season_Line_Year(line);
            for (int stat = 0; stat < NUMBER_OF_SEASON_STATS; ++stat) {
                int value = Get_Season_Line_Stat(line, stat);
                Add_To(player->season_stats[CAREER_ROW][stat], value);
                Add_League_Season_Total(team, slot, year, stat, value);
                if (year == y)
                    Add_To(player->season_stats[CURRENT_ROW][stat], value);
                if (year == y - 1)
                    Add_To(player->season_stats[PREVIOUS_ROW][stat], value);
            }
        }
    });
}

// Settles the player first, then his number and position, then the team and season line, and last
// hands the columns to Import_Columns. A line given up on the way may already have changed the
// player's number or position.
int Read_Season_Line(const char* file_name, FILE* file) {
    char text[LINE_LIMIT];
    int at_end = Read_Line_Limit(file_name, text, file, LINE_LIMIT);
    Line_Columns columns(text);
    const char* game_type = columns[3];
    if (strcasecmp(game_type, "PRE") == 0 || strcasecmp(game_type, "POST") == 0 || strcasecmp(game_type, "PRO") == 0)
        return at_end;
    int y = Start_Year();
    int year = columns.Int(4);
    // With Y = 2020 the years 1996 to 2034 pass, as both comparisons are strict. A line without a
    // team text is dropped too.
    if (!(int64_t{y} - YEARS_BEFORE < year && year < int64_t{y} + YEARS_AFTER) || columns[5][0] == '\0')
        return at_end;
    char name[TEXT_BUFFER_SIZE];
    safe_strncpy(name, columns[7], sizeof name);
    // The source marks some names with these signs; left in, they would make the name comparisons
    // fail.
    Remove_Char(name, '*');
    Remove_Char(name, '+');
    int code = Get_Expanded_Position_Code(columns[8]);
    int line_position = code >= 0 ? Translate_Expanded_Position(code) : -1;
    TNUM team;
    INDEX slot;
    if (!Identify_Player(columns, name, line_position, &team, &slot))
        return at_end;
    PLAYER_STRUCTURE* player = Get_Player_Record(team, slot);
    int uniform = columns.Int(6);
    // The number worn in Y always wins; another season's only fills a missing one, so the first
    // such line in the file decides.
    if (uniform > 0 && (year == y || player->uniform_number == 0))
        player->uniform_number = static_cast<uint8_t>(uniform);
    if (code >= 0) {
        int own = player->vital_stats[VITAL_POSITION];
        // A line of Y may refine the position within its category but not move the player to
        // another one. This must precede Import_Columns, which chooses the columns by position.
        if (!Is_Base_Position(own) || (year == y && Line_Category(own) == Line_Category(line_position))) {
            Set_Player_Vital_Stat(team, slot, VITAL_POSITION, line_position);
            player->expanded_position = static_cast<uint8_t>(code);
        }
    }
    char team_text[TEXT_BUFFER_SIZE];
    safe_strncpy(team_text, columns[5], sizeof team_text);
    int line_team = Resolve_Line_Team(team_text, sizeof team_text);
    // Short texts are taken for abbreviations. A longer unknown text, or any unknown team from Y
    // on, continues without a season line, so its numbers still reach the rows.
    if (line_team == NO_TEAM && year < y && std::strlen(columns[5]) <= 4) {
        // A past season's club the league does not know: its line cannot be placed.
        // "2TM" and the like are a season's total over several clubs, whose own lines
        // carry the numbers.
        const char* total = columns[5];
        if (strcasecmp(total, "2TM") != 0 && strcasecmp(total, "3TM") != 0 && strcasecmp(total, "4TM") != 0)
            Log_Message("Unrecognized team abbreviation: %s (%d)", columns[5], year);
        return at_end;
    }
    int line = -1;
    if (line_team != NO_TEAM) {
        // An existing line of the same year and team is reused, which lets Import_Season_Stat
        // notice values it has already counted.
        line = Find_Season_Line_By_Year_And_Team(team, slot, static_cast<TNUM>(line_team), year);
        if (line < 0)
            line = Get_Or_Create_Season_Line(team, slot, year, static_cast<TNUM>(line_team));
    }
    Import_Columns(team, slot, line, year, columns);
    return at_end;
}

void Load_Seasons_File() {
    // Must come first: the identification of players by number, identifier or name depends on
    // tables that match the players just imported.
    Rebuild_Player_Lookup_Tables();
    char path[64];
    Format_String_Bounded(path, sizeof path, "input/stats/%s.csv", "seasons");
    FILE* file = Open_Game_File(path, "r");
    if (!file) {
        Message_Box_Printf("Read Error",
                           "Unable to open %s. Please read the Help Files for a complete list of required files for "
                           "the 'Import Stats' feature.",
                           path);
        return;
    }
    int lines_in_file = 0;
    for (int c; (c = std::fgetc(file)) != EOF;)
        lines_in_file += c == '\n';
    // Counting has read the file to its end, so without this no line would be imported.
    std::rewind(file);
    // 70000 lines give 2000 per step; a file of fewer than 35 lines would give 0, which is raised
    // to 1.
    int per_step = std::max(1, lines_in_file / SEASONS_FILE_STEPS);
    Read_File_Lines_With_Progress(path, file, Read_Season_Line, per_step, SEASONS_FILE_STEPS);
}
