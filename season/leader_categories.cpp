// The leader categories: the statistic each reads, the position groups that can lead it and
// its qualification minimum. The leaders page, the all-time lists and the reports read a
// player's value through them.
#include "season/leader_categories.h"

#include <cstring>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "season/offseason.h"
#include "season/schedule_builder.h"

namespace {
// Get_Player_Leader_Value turns this selector aside to the best-season search.
// Get_Leader_Stat_Value has no such branch and would pass it on as a row selector.
constexpr int BEST_SEASON = -2;
// Statistic codes of the best-season search; 0 where a season sum means nothing.
constexpr int BEST_SEASON_CODES[33] = {2,   3,  5,   101, 6,  103, 0,   110, 118, 0,   7,   8,   9,   112, 10,  11, 12,
                                       113, 148, 119, 0,  147, 6,  5,  143, 7,   121, 123, 115, 0,   0,   130, 132};


// One bit for each group lets a category take several: GROUP_SKILL | GROUP_DEFENCE is 2 | 8 = 10.
// GROUP_ALL is the sum of the five bits, so a new group must be added to it too.
enum LEADER_GROUP : unsigned {
    GROUP_QB = 1,
    GROUP_SKILL = 2,
    GROUP_LINE = 4,
    GROUP_DEFENCE = 8,
    GROUP_KICKERS = 16,
    GROUP_ALL = 31,
};

// A code has its meaning only together with the group: 6 is passing touchdowns for a quarterback
// and passes defended for a defender. The group must therefore be checked before the code is read.
struct LEADER_CATEGORY {
    const char* caption;
    int code;          // statistic read; unused for the cap impact
    unsigned groups;   // LEADER_GROUP bits that can lead it
    // None is -1 because 0 is a statistic code in use: Passing/Game qualifies by code 0.
    int minimum_code;  // qualification statistic, -1 for none
    // Stated for 16 games; Meets_Minimum scales it to the league's season length.
    int minimum;       // its full-season minimum
};

// The row index is the category number. BEST_SEASON_CODES, the cap impact constant 29 and the
// sums' 11, 12, 15 and 16 count on this order, so a row inserted or moved means changing them as
// well.
const LEADER_CATEGORY LEADER_CATEGORIES[LEADER_CATEGORY_COUNT] = {
    {"Passing Attempts", 2, GROUP_QB, -1, 0},
    {"Completions", 3, GROUP_QB, -1, 0},
    {"Pass Yards", 5, GROUP_QB, -1, 0},
    {"Completion %", 101, GROUP_QB, 2, 224},
    {"Pass TDs", 6, GROUP_QB, -1, 0},
    {"Yards/Attempt", 103, GROUP_QB, 2, 224},
    {"QB Rating", 100, GROUP_QB, 2, 224},
    {"Passing/Game", 110, GROUP_QB, 0, 8},
    {"Kick Return Avg.", 118, GROUP_SKILL | GROUP_DEFENCE, 14, 16},
    {"Kick Return TDs", 16, GROUP_SKILL | GROUP_DEFENCE, -1, 0},
    {"Rushes", 7, GROUP_SKILL, -1, 0},
    {"Rush Yards", 8, GROUP_SKILL, -1, 0},
    {"Rushing TDs", 9, GROUP_SKILL, -1, 0},
    {"Yards/Rush", 112, GROUP_SKILL, 7, 112},
    {"Receptions", 10, GROUP_SKILL, -1, 0},
    {"Receiving Yards", 11, GROUP_SKILL, -1, 0},
    {"Receiving TDs", 12, GROUP_SKILL, -1, 0},
    {"Yards/Recept", 113, GROUP_SKILL, 10, 32},
    {"Catch Rate", 148, GROUP_SKILL | GROUP_DEFENCE, 10, 32},
    {"Punt Return Avg.", 119, GROUP_SKILL | GROUP_DEFENCE, 17, 16},
    {"Punt Return TDs", 19, GROUP_SKILL | GROUP_DEFENCE, -1, 0},
    {"Tackles (Solo + Asst)", 147, GROUP_DEFENCE, -1, 0},
    {"Passes Defended", 6, GROUP_DEFENCE, -1, 0},
    {"Fumbles Forced", 5, GROUP_DEFENCE, -1, 0},
    {"Sacks", 143, GROUP_DEFENCE, -1, 0},
    {"Interceptions", 7, GROUP_DEFENCE, -1, 0},
    {"Field Goals", 121, GROUP_KICKERS, -1, 0},
    {"Field Goal %", 123, GROUP_KICKERS, 122, 16},
    {"Punt Average", 115, GROUP_KICKERS, 2, 16},
    {"Cap Impact", 0, GROUP_ALL, -1, 0},
};

// The quarterback is a group of his own; the other offensive skill positions, the line,
// the defence and the kickers follow the position categories.
unsigned Get_Leader_Group(int position) {
    // Position 0 is taken out before the position categories are asked, which keeps him out of the
    // rushing and receiving categories.
    if (position == 0)
        return GROUP_QB;
    // An unknown category gives no bit at all, and such a player fails even GROUP_ALL.
    switch (Get_Position_Category(position)) {
    case 0: return GROUP_SKILL;
    case 1: return GROUP_LINE;
    case 2: return GROUP_DEFENCE;
    case 3: return GROUP_KICKERS;
    default: return 0;
    }
}

// The minimum test and the category's value, each figure read through read(code): a row of
// the player's, or the added counts of his lines of one season.
template <typename Read>
bool Meets_Minimum(int category, bool this_season, Read read) {
    // The category is not checked here; both callers test its range first.
    const LEADER_CATEGORY& entry = LEADER_CATEGORIES[category];
    if (entry.minimum_code < 0)
        return true;
    // A season length above 16 is also written back to the universe as 16, so asking for a leader
    // value can change a league setting.
    int games = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    if (games > 16) {
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
        games = 16;
    }
    // Adding 8 rounds to the nearest whole: a minimum of 8 in a 9-game season is (72 + 8) / 16 =
    // 5, and 224 in 14 games is 196.
    int minimum = (entry.minimum * games + 8) / 16;
    // The progress counts in thousandths: at 500 a minimum of 224 becomes (112000 + 500) / 1000 =
    // 112. At 0 the minimum is 0 as well.
    if (this_season)
        minimum = (minimum * Get_Season_Progress() + 500) / 1000;
    return read(entry.minimum_code) >= minimum;
}

// The tests run from cheap and general to specific, and each later one relies on those before it.
// A refusal gives 0, which a caller cannot tell from a real value of 0.
template <typename Read>
int Leader_Value(int team, int slot, int category, bool this_season, Read read) {
    if (category < 0 || category >= LEADER_CATEGORY_COUNT || !Is_Valid_Team(team))
        return 0;
    TNUM nTeam = static_cast<TNUM>(team);
    INDEX nSlot = static_cast<INDEX>(slot);
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0;
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    if (position < 0 || position > 14)
        return 0;
    const LEADER_CATEGORY& entry = LEADER_CATEGORIES[category];
    if (!(entry.groups & Get_Leader_Group(position)))
        return 0;
    if (!Meets_Minimum(category, this_season, read))
        return 0;
    // The cap impact comes from the player's vital figures and not through read, so the selector
    // or year asked for makes no difference to it.
    if (category == LEADER_CATEGORY_CAP_IMPACT)
        return Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAP_IMPACT);
    return read(entry.code);
}

// A figure of one of the player's rows.
auto Row_Reader(int team, int slot, int selector) {
    // The captures are by value because the lambda outlives this call's parameters.
    return [team, slot, selector](int code) {
        return Get_Player_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), selector, code);
    };
}

// Categories 0..29, and the two sums of the reports.
template <typename Read>
int Leader_Or_Sum_Value(int team, int slot, int category, bool this_season, Read read) {
    if (category >= 0 && category < 30)
        return Leader_Value(team, slot, category, this_season, read);
    // Both halves pass the group test on their own, so a quarterback gets 0 here: rushing and
    // receiving yards take GROUP_SKILL only.
    if (category == 31)
        return Leader_Value(team, slot, 11, this_season, read) + Leader_Value(team, slot, 15, this_season, read);
    if (category == 32)
        return Leader_Value(team, slot, 12, this_season, read) + Leader_Value(team, slot, 16, this_season, read);
    // Category 30 ends here too; it is neither a table row nor a sum.
    return 0;
}
}  // namespace

// Only the category is checked. Team, slot and position group are not, so the caller must already
// hold a real player.
bool Meets_Leader_Minimum(int team, int slot, int selector, int category) {
    if (category < 0 || category >= LEADER_CATEGORY_COUNT)
        return false;
    return Meets_Minimum(category, selector == SEASON_CURRENT, Row_Reader(team, slot, selector));
}

int Get_Leader_Stat_Value(int team, int slot, int category, int selector) {
    return Leader_Value(team, slot, category, selector == SEASON_CURRENT, Row_Reader(team, slot, selector));
}

int Get_Player_Year_Lines(int team, int slot, int year, int links[MAX_PLAYER_SEASON_LINES]) {
    if (!Is_Valid_Team(team) || !Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot)))
        return 0;
    int lines[MAX_PLAYER_SEASON_LINES];
    Get_Player_Season_Lines(static_cast<TNUM>(team), static_cast<INDEX>(slot), lines);
    int count = 0;
    // The links returned are positions n in the player's own list, not indexes into
    // Universe.season_lines. The -1 test has to come first, because the value then indexes that
    // array.
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n)
        if (lines[n] != -1 && Get_Season_Line_Year(lines[n]) == year && Universe.season_lines[lines[n]].level >= 0)
            links[count++] = n;
    return count;
}

namespace {
// The team of the later of the player's lines given; NO_TEAM for none.
int Later_Line_Team(int team, int slot, const int* links, int count) {
    if (count == 0)
        return NO_TEAM;
    // The last link is the later line because Get_Player_Year_Lines collects links in ascending
    // order.
    return Get_Season_Line_Team(
        Get_Player_Season_Line(static_cast<TNUM>(team), static_cast<INDEX>(slot), links[count - 1]));
}
}  // namespace

int Get_Player_Year_Club(int team, int slot, int year) {
    int links[MAX_PLAYER_SEASON_LINES];
    int count = Get_Player_Year_Lines(team, slot, year, links);
    return Later_Line_Team(team, slot, links, count);
}

int Get_Player_Leader_Year_Value(int team, int slot, int category, int year, int* club) {
    int links[MAX_PLAYER_SEASON_LINES];
    int count = Get_Player_Year_Lines(team, slot, year, links);
    // Set before the early return, so that a caller gets NO_TEAM even when the year has no line.
    if (club)
        *club = Later_Line_Team(team, slot, links, count);
    if (count == 0)
        return 0;
    // Passing false keeps the full-season minimum, since the progress of the running season has no
    // bearing on the year asked for. The links are captured by reference, which holds because the
    // reader is used only during this call.
    return Leader_Or_Sum_Value(team, slot, category, false, [team, slot, &links, count](int code) {
        return Get_Player_Lines_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), links, count, code);
    });
}

void Get_Leader_Category_Caption(char* text, int category) {
    if (category < 0 || category >= LEADER_CATEGORY_COUNT) {
        text[0] = 0;
        return;
    }
    // The buffer must hold the longest caption, "Tackles (Solo + Asst)": 22 bytes with its
    // terminator.
    std::strcpy(text, LEADER_CATEGORIES[category].caption);
}

int Get_Player_Leader_Value(int team, int slot, int category, int selector, int* year) {
    if (selector != BEST_SEASON) {
        if (year)
            *year = 0;
        return Leader_Or_Sum_Value(team, slot, category, selector == SEASON_CURRENT, Row_Reader(team, slot, selector));
    }
    return Get_Player_Best_Season_Value(team, slot, category, nullptr, year);
}

int Get_Player_Best_Season_Value(int team, int slot, int category, const std::function<bool(int year)>& counts,
                                 int* year) {
    if (year)
        *year = 0;
    if (category < 0 || category > 32 || !Is_Valid_Team(team))
        return 0;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    // Categories 6, 9, 20, 29 and 30 have code 0 and end here. The range test above must stay
    // ahead of this lookup.
    if (!Is_Valid_Player(t, s) || BEST_SEASON_CODES[category] == 0)
        return 0;
    int code = BEST_SEASON_CODES[category];
    int lines = Count_Player_Season_Lines(t, s);
    // Finds the earliest positive year among the lines. It stays 0 when there is none, and the
    // year loop below then does not run.
    int first = 0;
    for (int n = 0; n < lines; ++n) {
        int y = Get_Season_Line_Year(Get_Player_Season_Line(t, s, n));
        if (y > 0 && (first == 0 || y < first))
            first = y;
    }
    // The last completed season: a start in 2000 with 3 seasons completed gives 2002, which leaves
    // the running season out.
    int last = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_Completed_Seasons() - 1;
    int best = 0;
    for (int y = first; first > 0 && y <= last; ++y) {
        int sum = 0;
        for (int n = 0; n < lines; ++n)
            if (Get_Season_Line_Year(Get_Player_Season_Line(t, s, n)) == y)
                sum += Get_Player_Stat(t, s, SEASON_FIRST_LINE + n, code);
        // A tie keeps the earlier year, and a sum of 0 or less is never a best, so *year can stay
        // 0. The filter is asked only about a year that would take the lead; an empty function
        // accepts it.
        if (sum > best && (!counts || counts(y))) {
            best = sum;
            if (year)
                *year = y;
        }
    }
    return best;
}
