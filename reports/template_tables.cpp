// Template tables: rows and row groups of the ten kinds, the sorted player list and the
// statistic columns. Key values come from templates, so every one is range-checked before
// it names a team, slot or record, and season arithmetic is done in 64 bits.
#include "reports/template_tables.h"

#include <algorithm>
#include <cstring>

#include "league/game_date.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/recomputations.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/structure.h"
#include "reports/league_leaders.h"

namespace {
// Answers two questions about a table tag in a template: how many rows the table has, and which
// key values each row hands to the variable tags inside it. A name becomes a kind number, the kind
// gives a row count, and a row index then becomes at most three key and value pairs. Counting has
// to come first for the player and leaders tables, because it also fills the shared player list
// and leaders record that later look-ups read. Separate column tables tie statistic codes to
// captions and to the positions that show them.
const char* const TABLE_NAMES[] = {"tDivisionStanding", "tGameByGame",    "tPlayers",           "tLeaders",
                                   "tPlayerStats",      "tWeekGames",     "tTeamSummary",       "tPlayersByName",
                                   "tPlayoffGameByGame", "tGamePlays"};

// Both player tables share this one list, so counting the rows of one replaces whatever the other
// had left here.
std::vector<PLAYER_LIST_ENTRY> player_list;
// The templates' own leaders record (the news ticker keeps its own).
LEADERS_RECORD template_leaders;

// Sums with a template's number are made in 64 bits and then held to the int range here. With
// season 5 and a key of -2147483648 the difference is 2147483653, which comes back as 2147483647
// instead of wrapping to a negative season.
int Clamp_To_Int(long long value) {
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

// This has to pass before a template's number is cast to TNUM, since the cast alone could turn an
// out-of-range number into another team's.
bool Is_Player_Team_Number(int team) {
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS;
}

int Playoff_Base_Week() {
    return Get_First_Playoff_Week();
}

// The same number is tried as a position and as a position group code, and either match is enough.
// Callers check Is_Valid_Player first, so empty slots do not reach the two look-ups.
bool Fits_Position(TNUM team, INDEX slot, int position) {
    return position == -1 || Get_Player_Vital_Stat(team, slot, VITAL_POSITION) == position ||
           Get_Player_Position_Group_Code(team, slot) == position;
}

// Each column's caption.
const char* const COLUMN_CAPTIONS[STAT_COLUMN_COUNT] = {
    "Games",    "Completions", "Attempts", "Comp %",  "Pass Yds", "Yds/Att.",       "Pass TD",     "Int",     "Rushes",
    "Rush Yds", "Yds/Rush",    "Rush TD",  "Recepts", "Rec. Yds", "Yds/Rec.",       "Rec. TD",     "Tackles", "Int",
    "Sacks",    "Fumbles Forced", "Fumbles Rec.", "FG Made", "FG Att.", "FG %", "PAT %", "Yds/Punt"};

// The columns of each position, as a bit per column.
constexpr unsigned Columns(int first, int last) {
    // Both ends are included: Columns(8, 15) sets bits 8 to 15 and gives 0xFF00. The 26 columns
    // fit in the 32 bits of an unsigned.
    unsigned bits = 0;
    for (int c = first; c <= last; ++c)
        bits |= 1u << c;
    return bits;
}
// Bit 0 is the Games column. Each position's mask contains it, the quarterback's through
// Columns(0, 11).
constexpr unsigned GAMES = 1u;
// Indexed by position number, so the order of the rows matters. The three line positions T, G and
// C show nothing but games.
constexpr unsigned POSITION_COLUMNS[15] = {
    Columns(0, 11),                 // QB
    GAMES | Columns(8, 15),         // RB
    GAMES | Columns(8, 15),         // FB
    GAMES | Columns(12, 15),        // TE
    GAMES | Columns(12, 15),        // WR
    GAMES,                          // T
    GAMES,                          // G
    GAMES,                          // C
    GAMES | Columns(16, 20),        // DE
    GAMES | Columns(16, 20),        // DT
    GAMES | Columns(16, 20),        // LB
    GAMES | Columns(16, 20),        // CB
    GAMES | Columns(16, 20),        // S
    GAMES | Columns(21, 24),        // K
    GAMES | Columns(25, 25),        // P
};

// A code has a meaning only within its own map: code 5 is column 4 in the offense map but column
// 19 in the defense map.
struct Column_Map {
    int code;
    int column;
};
constexpr Column_Map OFFENSE_COLUMNS[] = {{3, 1},    {2, 2},  {101, 3}, {5, 4},  {103, 5},   {6, 6},   {4, 7}, {7, 8},
                                          {8, 9},    {112, 10}, {9, 11}, {10, 12}, {11, 13}, {113, 14}, {12, 15}};
constexpr Column_Map DEFENSE_COLUMNS[] = {{2, 16}, {7, 17}, {143, 18}, {5, 19}, {8, 20}};
constexpr Column_Map KICKING_COLUMNS[] = {{121, 21}, {122, 22}, {123, 23}, {120, 24}, {115, 25}};

// The clubs a division's table lists for the season seasons_back before this one, in the
// order of its standings: those that played it. The season being played lists the clubs
// its standings show (once it is over, not those added or erased since); a season before
// passes over the division's clubs that had not joined yet.
std::vector<int> Division_Table_Teams(int division, int seasons_back) {
    int season = Clamp_To_Int(static_cast<long long>(Get_Season_Number()) - seasons_back);
    int places = seasons_back == 0 ? Count_Division_Standing_Rows(division) : Count_Division_Teams(division);
    std::vector<int> teams;
    for (int place = 0; place < places; ++place) {
        // Places are walked in order and clubs that did not play are skipped, so a row number is
        // an index into the clubs kept and not a place in the standings.
        int team = Get_Past_Division_Standing(division, place, season);
        if (Team_Played_Season(team, season))
            teams.push_back(team);
    }
    return teams;
}

// The seasons a club's summary lists, newest first, as seasons back: those it played.
std::vector<int> Team_Summary_Seasons(int team) {
    std::vector<int> seasons_back;
    // Walks back to season 0. For a club that missed only season 1, with season 3 being played,
    // the result is 0, 1, 3.
    for (int season = Get_Season_Number(), back = 0; season - back >= 0; ++back)
        if (Team_Played_Season(team, season - back))
            seasons_back.push_back(back);
    return seasons_back;
}

// Keeps a row beyond the list from reading outside it; the caller picks the value such a row gets.
int Row_Value(const std::vector<int>& values, int row, int none) {
    return row >= 0 && row < static_cast<int>(values.size()) ? values[static_cast<size_t>(row)] : none;
}
}  // namespace

int Get_Template_Table_Type(std::string_view name) {
    // The position in TABLE_NAMES plus one is the kind, so that list must stay in the order of
    // TEMPLATE_TABLE_KIND: the first name gives 1, TABLE_DIVISION_STANDING.
    for (int k = 0; k < 10; ++k)
        if (name == TABLE_NAMES[k])
            return k + 1;
    return TABLE_UNKNOWN;
}

int Get_Template_Table_Rows(int kind, const TEMPLATE_PARAMS& params) {
    int season_index = Get_Season_Number();
    int week = Get_Week_Index();
    int base = Playoff_Base_Week();
    switch (kind) {
    case TABLE_DIVISION_STANDING:
        return static_cast<int>(
            Division_Table_Teams(Get_Tag_Parameter(params, KEY_DIVIS), Get_Tag_Parameter(params, KEY_SEASON)).size());
    case TABLE_GAME_BY_GAME:
        // During the regular season there is a row for each week before the current one: week
        // index 5 gives rows 0 to 4. From the first playoff week on, the count stays at the full
        // regular schedule.
        return week < base ? std::max(week, 0) : REGULAR_SEASON_SCHEDULE_WEEKS;
    case TABLE_PLAYERS:
        Build_Player_List(Get_Tag_Parameter(params, KEY_TEAM), Get_Tag_Parameter(params, KEY_POS), 0);
        return static_cast<int>(player_list.size());
    case TABLE_LEADERS: {
        int seasons_back = Get_Tag_Parameter(params, KEY_SEASON);
        // The keys -1 and -2 ask for career and best-season leaders. Other keys count seasons back
        // and become a row number offset by 4: season index 10 with key 3 gives 11.
        int row = seasons_back == -1   ? SEASON_CAREER
                  : seasons_back == -2 ? -2
                                       : Clamp_To_Int(static_cast<long long>(season_index) - seasons_back + 4);
        // The record must be filled here, because the rows carry just an entry number that
        // Get_Template_Leader later looks up. The row count is the same however many entries were
        // filled.
        Compute_League_Leaders(&template_leaders, Get_Tag_Parameter(params, KEY_LEAGUE), 0, row);
        return LEADERS_RECORD_ENTRIES;
    }
    case TABLE_PLAYER_STATS: {
        int team = Get_Tag_Parameter(params, KEY_TEAM);
        int slot = Get_Tag_Parameter(params, KEY_PLAYER);
        int lines = 0;
        // Both numbers are checked before the casts. A team or slot out of range leaves no season
        // lines, and the table still has its one closing row.
        if (Is_Player_Team_Number(team) && slot >= 0 && slot < PLAYERS_PER_TEAM)
            lines = Count_Player_Card_Season_Lines(static_cast<TNUM>(team), static_cast<INDEX>(slot));
        // The extra row is the last one, which Get_Row_Parameters gives season value 2 instead of
        // a season line.
        return lines + 1;
    }
    case TABLE_WEEK_GAMES:
        // The games the week's schedule names, playoff rounds as well: their number follows
        // the seeding, so no fixed count a round holds in every era.
        return Get_Number_Of_Games_In_Week(Get_Tag_Parameter(params, KEY_WEEK));
    case TABLE_TEAM_SUMMARY:
        return static_cast<int>(Team_Summary_Seasons(Get_Tag_Parameter(params, KEY_TEAM)).size());
    case TABLE_PLAYERS_BY_NAME:
        Build_Player_List(ABSENT_TAG_VALUE, -1, Get_Tag_Parameter(params, KEY_TYPE));
        return static_cast<int>(player_list.size());
    case TABLE_PLAYOFF_GAME_BY_GAME: {
        // Before the playoffs this difference is negative and the clamp turns it into 0. Two weeks
        // into them, a club whose playoff round is 1 still gets one row.
        int rows = Clamp_To_Int(static_cast<long long>(week) - base);
        // The inner max keeps the upper bound from falling below 0, since std::clamp requires its
        // bounds in order.
        return std::clamp(rows, 0, std::max(Get_Team_Playoff_Round(Get_Tag_Parameter(params, KEY_TEAM)), 0));
    }
    case TABLE_GAME_PLAYS: {
        int game = Get_Tag_Parameter(params, KEY_GAME);
        if (game < 0 || game >= NUMBER_OF_GAME_RECORDS)
            return 0;
        // The stored count is held to the number of plays a record can have, so no row names a
        // play outside it.
        return std::clamp<int>(Universe.games[game].play_count, 0, MAX_RECORDED_PLAYS);
    }
    default:
        return -1;
    }
}

// The caller's array needs room for MAX_ROW_PARAMETERS pairs, and just the returned number of them
// is written. Division, summary and player statistic rows work out their list or count again on
// each call, so they do not depend on an earlier count.
int Get_Row_Parameters(int kind, const TEMPLATE_PARAMS& params, int row, TEMPLATE_PARAM_PAIR* pairs) {
    switch (kind) {
    case TABLE_DIVISION_STANDING: {
        int seasons_back = Get_Tag_Parameter(params, KEY_SEASON);
        pairs[0] = {KEY_TEAM, Row_Value(Division_Table_Teams(Get_Tag_Parameter(params, KEY_DIVIS), seasons_back), row,
                                        NO_TEAM)};
        pairs[1] = {KEY_SEASON, seasons_back};
        return 2;
    }
    case TABLE_GAME_BY_GAME:
        pairs[0] = {KEY_WEEK, row};
        pairs[1] = {KEY_TEAM, Get_Tag_Parameter(params, KEY_TEAM)};
        return 2;
    case TABLE_PLAYERS:
    case TABLE_PLAYERS_BY_NAME: {
        // A nested player table may have rebuilt the list since the rows were counted.
        PLAYER_LIST_ENTRY entry{0, 0};
        // A row past the end of the list keeps the entry of team 0, slot 0.
        if (row >= 0 && row < static_cast<int>(player_list.size()))
            entry = player_list[static_cast<size_t>(row)];
        pairs[0] = {KEY_PLAYER, entry.slot};
        pairs[1] = {KEY_TEAM, entry.team};
        pairs[2] = {KEY_SEASON, 0};
        return 3;
    }
    case TABLE_LEADERS:
        pairs[0] = {KEY_COUNT, row};
        return 1;
    case TABLE_PLAYER_STATS: {
        int rows = Get_Template_Table_Rows(TABLE_PLAYER_STATS, params);
        // This must agree with the row count above. A player with three season lines has four
        // rows, whose season values are 4, 5, 6 and, for the last, 2.
        pairs[0] = {KEY_SEASON, row == rows - 1 ? 2 : row + 4};
        pairs[1] = {KEY_TEAM, Get_Tag_Parameter(params, KEY_TEAM)};
        pairs[2] = {KEY_PLAYER, Get_Tag_Parameter(params, KEY_PLAYER)};
        return 3;
    }
    case TABLE_WEEK_GAMES:
        // The rows of a week are consecutive game records: if the week's first game is 32, row 2
        // names game 34.
        pairs[0] = {KEY_GAME, Clamp_To_Int(static_cast<long long>(row) +
                                           Get_First_Game_Of_Week(Get_Tag_Parameter(params, KEY_WEEK)))};
        return 1;
    case TABLE_TEAM_SUMMARY: {
        int team = Get_Tag_Parameter(params, KEY_TEAM);
        pairs[0] = {KEY_TEAM, team};
        // The row number and the seasons back differ once a club has missed a season: with seasons
        // 0, 1, 3 in the list, row 2 gives 3. A row past the list falls back to its own number.
        pairs[1] = {KEY_SEASON, Row_Value(Team_Summary_Seasons(team), row, row)};
        return 2;
    }
    case TABLE_PLAYOFF_GAME_BY_GAME:
        pairs[0] = {KEY_TEAM, Get_Tag_Parameter(params, KEY_TEAM)};
        pairs[1] = {KEY_WEEK, row + Playoff_Base_Week()};
        return 2;
    case TABLE_GAME_PLAYS:
        pairs[0] = {KEY_GAME, Get_Tag_Parameter(params, KEY_GAME)};
        pairs[1] = {KEY_PLAY, row};
        return 2;
    default:
        return 0;
    }
}

void Add_Row_Parameters(std::string* tag, int kind, const TEMPLATE_PARAMS& params, int row) {
    TEMPLATE_PARAM_PAIR pairs[MAX_ROW_PARAMETERS];
    int n = Get_Row_Parameters(kind, params, row, pairs);
    for (int i = 0; i < n; ++i)
        Add_Tag_Parameter(tag, pairs[i].value, pairs[i].key);
}

// The list is emptied first, so a team that is out of range leaves no rows from an earlier table.
// A letter takes precedence, and team and position are then not looked at.
void Build_Player_List(int team, int position, int letter) {
    player_list.clear();
    int teams = Get_Number_Of_Teams();
    if (letter != 0) {
        char last[LAST_NAME_SIZE];
        for (int t = 0; t < teams; ++t)
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
                if (!Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                    continue;
                Get_Player_Last_Name(static_cast<TNUM>(t), static_cast<INDEX>(s), last);
                // The first byte is compared as unsigned, so letters above 127 can match a
                // positive key. The match is exact, and a capital does not find a small letter.
                if (static_cast<unsigned char>(last[0]) == letter && last[0] != 0)
                    player_list.push_back({static_cast<TNUM>(t), static_cast<INDEX>(s)});
            }
        Sort_Player_List_By_Name(&player_list);
        return;
    }
    if (team == -1) {
        for (int t = 0; t < teams; ++t)
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
                if (Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)) &&
                    Fits_Position(static_cast<TNUM>(t), static_cast<INDEX>(s), position))
                    player_list.push_back({static_cast<TNUM>(t), static_cast<INDEX>(s)});
        Sort_Player_List_By_Name(&player_list);
        return;
    }
    if (!Is_Player_Team_Number(team))
        return;
    TNUM t = static_cast<TNUM>(team);
    // A single team is read up to its player count and stays in slot order, while the league-wide
    // lists read every slot and are sorted.
    int count = Get_Number_Of_Players(t);
    for (int s = 0; s < count; ++s)
        if (Is_Valid_Player(t, static_cast<INDEX>(s)) && Fits_Position(t, static_cast<INDEX>(s), position))
            player_list.push_back({t, static_cast<INDEX>(s)});
}

void Sort_Player_List_By_Name(std::vector<PLAYER_LIST_ENTRY>* list) {
    struct Named {
        PLAYER_LIST_ENTRY entry;
        char last[LAST_NAME_SIZE];
        char first[FIRST_NAME_SIZE];
    };
    // Each entry's names are fetched once into a copy, so that the many comparisons of the sort do
    // not look them up again.
    std::vector<Named> named(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        named[i].entry = (*list)[i];
        Get_Player_Last_Name(named[i].entry.team, named[i].entry.slot, named[i].last);
        Get_Player_First_Name_Adjusted(named[i].entry.team, named[i].entry.slot, named[i].first);
    }
    // strcmp orders as unsigned characters.
    std::stable_sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
        int by_last = std::strcmp(a.last, b.last);
        return by_last != 0 ? by_last < 0 : std::strcmp(a.first, b.first) < 0;
    });
    for (size_t i = 0; i < list->size(); ++i)
        (*list)[i] = named[i].entry;
}

// The figures are copied out, so a later leaders table does not change an entry already returned.
TEMPLATE_LEADER Get_Template_Leader(int count) {
    if (count < 0 || count >= LEADERS_RECORD_ENTRIES)
        return TEMPLATE_LEADER{0, 0, 0, 0, 0, nullptr};
    return TEMPLATE_LEADER{template_leaders.teams[count],  template_leaders.slots[count],
                           template_leaders.values[count], template_leaders.years[count],
                           template_leaders.clubs[count],  Get_Leaders_Book_Entry(template_leaders, count)};
}

// This refers to the live list: the next Build_Player_List changes what the caller sees.
const std::vector<PLAYER_LIST_ENTRY>& Get_Player_List() {
    return player_list;
}

// An unknown code or variant gives column 0, which is also the Games column and is shown by each
// position.
int Get_Stat_Column(int variant, int code) {
    auto find = [code](const Column_Map* map, size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (map[i].code == code)
                return map[i].column;
        return 0;
    };
    switch (variant) {
    case 0: return find(OFFENSE_COLUMNS, std::size(OFFENSE_COLUMNS));
    case 1: return find(DEFENSE_COLUMNS, std::size(DEFENSE_COLUMNS));
    case 2: return find(KICKING_COLUMNS, std::size(KICKING_COLUMNS));
    default: return 0;
    }
}

const char* Get_Stat_Column_Caption(int column) {
    return column >= 0 && column < STAT_COLUMN_COUNT ? COLUMN_CAPTIONS[column] : "";
}

bool Position_Shows_Stat_Column(int position, int column) {
    if (position < 0 || position >= 15 || column < 0 || column >= STAT_COLUMN_COUNT)
        return false;
    // The range check above has to come first, as it guards both the array index and the shift.
    // For position 3, column 12 is shown and column 8 is not.
    return (POSITION_COLUMNS[position] >> column) & 1u;
}
