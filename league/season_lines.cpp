// Season lines: the pool of 32,768 year-by-year lines and each player's links into it.
// A free line has year 0; taking one scans the pool from the start. Only the cached
// current line is compared when crediting, so a player who changes teams during a season
// gets a second line of that year, one per team.
#include "league/season_lines.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/stat_codes.h"

namespace {

bool Is_Line_Index(int line) {
    return line >= 0 && line < NUMBER_OF_SEASON_LINES;
}

// Every caller has checked the index: a link read from a file goes through Is_Line_Index.
SEASON_LINE& Line(int line) {
    assert(Is_Line_Index(line));
    return Universe.season_lines[line];
}

void Free_Line(int line) {
    std::memset(&Line(line), 0, sizeof(SEASON_LINE));
}

int Current_Year() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
}

bool Line_Has_Statistics(const SEASON_LINE& line) {
    for (int32_t value : line.stats)
        if (value != 0)
            return true;
    return false;
}
} // namespace

int Get_Season_Line_Stat(int nLine, int iStat) {
    if (nLine == -1)
        return 0;
    if (!Is_Line_Index(nLine)) {
        Log_Error("'nLine' out of bounds in Get_Season_Line_Stat([nLine = %d], iStat = %d)", nLine, iStat);
        return 0;
    }
    const SEASON_LINE& line = Line(nLine);
    if (iStat == DERIVED_FIELD_GOALS_MADE)
        return line.stats[SEASON_STAT_FIELD_GOALS_MADE_BAND_1] + line.stats[SEASON_STAT_FIELD_GOALS_MADE_BAND_2] +
               line.stats[SEASON_STAT_FIELD_GOALS_MADE_BAND_3] + line.stats[SEASON_STAT_FIELD_GOALS_MADE_BAND_4];
    if (iStat == DERIVED_FIELD_GOALS_ATTEMPTED)
        return line.stats[SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1] + line.stats[SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2] +
               line.stats[SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_3] + line.stats[SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4];
    if (iStat < 0 || iStat >= SEASON_LINE_STATS) {
        Log_Error("Unhandled 'iStat' in Get_Season_Line_Stat(nLine = %d, [iStat = %d])", nLine, iStat);
        return 0;
    }
    return line.stats[iStat];
}

void Set_Season_Line_Stat(int nLine, int iStat, int nValue) {
    if (Is_Line_Index(nLine) && iStat >= 0 && iStat < SEASON_LINE_STATS)
        Line(nLine).stats[iStat] = nValue;
}

int Get_Season_Line_Year(int nLine) {
    return Is_Line_Index(nLine) ? Line(nLine).year : 0;
}

TNUM Get_Season_Line_Team(int nLine) {
    return Is_Line_Index(nLine) ? Line(nLine).team : 0;
}

int Get_Player_Season_Line(TNUM nTeam, INDEX nSlot, int n) {
    const PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    if (p == nullptr || n < 0 || n >= MAX_PLAYER_SEASON_LINES)
        return -1;
    int line = p->season_links[n];
    return Is_Line_Index(line) ? line : -1;
}

void Get_Player_Season_Lines(TNUM nTeam, INDEX nSlot, int lines[MAX_PLAYER_SEASON_LINES]) {
    const PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
        int line = p != nullptr ? p->season_links[n] : -1;
        lines[n] = Is_Line_Index(line) ? line : -1;
    }
}

int Count_Player_Season_Lines(TNUM nTeam, INDEX nSlot) {
    int n = 0;
    while (n < MAX_PLAYER_SEASON_LINES && Get_Player_Season_Line(nTeam, nSlot, n) != -1)
        ++n;
    return n;
}

int Count_Player_Card_Season_Lines(TNUM nTeam, INDEX nSlot) {
    int n = 0;
    for (int k = 0; k < MAX_PLAYER_SEASON_LINES; ++k)
        n += Get_Player_Season_Line(nTeam, nSlot, k) != -1;
    return n;
}

void Set_Latest_Season_Line_As_Current(TNUM nTeam, INDEX nSlot) {
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    if (p == nullptr)
        return;
    int latest = -1;
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
        int line = p->season_links[n];
        if (!Is_Line_Index(line))
            continue;
        if (latest == -1 || Line(line).year > Line(latest).year)
            latest = line;
    }
    p->current_season_line = latest;
}

int Get_Or_Create_Season_Line(TNUM nTeam, INDEX nSlot, int nYear, TNUM nLineTeam) {
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    if (p == nullptr || !Is_Valid_Player_Team(nLineTeam))
        return -1;
    if (p->current_season_line == -1)
        Set_Latest_Season_Line_As_Current(nTeam, nSlot);
    int candidate = p->current_season_line;
    bool newly_taken = false;
    if (!Is_Line_Index(candidate) || Line(candidate).year != nYear || Line(candidate).team != nLineTeam) {
        candidate = -1;
        for (int line = 0; line < NUMBER_OF_SEASON_LINES; ++line) {
            if (Line(line).year == 0) {
                candidate = line;
                break;
            }
        }
        if (candidate == -1)
            return -1;
        newly_taken = true;
    }
    if (Line(candidate).year == nYear)
        return candidate;
    Line(candidate).year = nYear;
    Line(candidate).team = nLineTeam;
    if (newly_taken) {
        // With all 30 links in use the line stays unlinked: the next orphan sweep frees it.
        for (int32_t& link : p->season_links) {
            if (link == -1) {
                link = candidate;
                break;
            }
        }
    }
    return candidate;
}

int Get_Current_Season_Line(TNUM nTeam, INDEX nSlot) {
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    if (p == nullptr)
        return -1;
    int year = Current_Year();
    int cached = p->current_season_line;
    if (Is_Line_Index(cached) && Line(cached).year == year && Line(cached).team == nTeam)
        return cached;
    if (nTeam == FREE_AGENT_TEAM)
        return -1;  // free agents play no games, so they keep no line
    int line = Get_Or_Create_Season_Line(nTeam, nSlot, year, nTeam);
    if (line != -1)
        p->current_season_line = line;
    return line;
}

void Set_Current_Season_Line_Stat(TNUM nTeam, INDEX nSlot, int iStat, int nValue) {
    if (nSlot < 0)
        return;
    int line = Get_Current_Season_Line(nTeam, nSlot);
    if (line != -1)
        Set_Season_Line_Stat(line, iStat, nValue);
}

void Add_To_Current_Season_Line_Stat(TNUM nTeam, INDEX nSlot, int iStat, int nAmount) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return;
    int line = Get_Current_Season_Line(nTeam, nSlot);
    if (line != -1 && iStat >= 0 && iStat < SEASON_LINE_STATS)
        Line(line).stats[iStat] += nAmount;
}

void Unlink_Player_Season_Line(TNUM nTeam, INDEX nSlot, int n) {
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    if (p == nullptr || n < 0 || n >= MAX_PLAYER_SEASON_LINES)
        return;
    for (int k = n; k < MAX_PLAYER_SEASON_LINES - 1; ++k)
        p->season_links[k] = p->season_links[k + 1];
    p->season_links[MAX_PLAYER_SEASON_LINES - 1] = -1;
    Set_Latest_Season_Line_As_Current(nTeam, nSlot);
}

bool Delete_Player_Season_Line(TNUM nTeam, INDEX nSlot, int n) {
    int line = Get_Player_Season_Line(nTeam, nSlot, n);
    if (line == -1)
        return false;
    Free_Line(line);
    Unlink_Player_Season_Line(nTeam, nSlot, n);
    return true;
}

void Clear_Player_Season_Lines(TNUM nTeam, INDEX nSlot) {
    while (Delete_Player_Season_Line(nTeam, nSlot, 0)) {
    }
}

void Purge_Empty_Season_Lines(TNUM nTeam, INDEX nSlot) {
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
        int line;
        while ((line = Get_Player_Season_Line(nTeam, nSlot, n)) != -1 && Line(line).year == 0)
            Delete_Player_Season_Line(nTeam, nSlot, n);
    }
}

void Reset_Player_Season_Line_Links(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return;
    for (int32_t& link : Get_Player_Record(nTeam, nSlot)->season_links)
        link = -1;
}

void Reset_All_Current_Season_Lines() {
    For_Each_Valid_Player([](TNUM t, INDEX s) { Get_Player_Record(t, s)->current_season_line = -1; });
}

void Erase_Orphan_Season_Lines() {
    static bool used[NUMBER_OF_SEASON_LINES];
    std::memset(used, 0, sizeof used);
    For_Each_Valid_Player([](TNUM t, INDEX s) {
        PLAYER_STRUCTURE* p = Get_Player_Record(t, s);
        for (int n = 0; n < MAX_PLAYER_SEASON_LINES;) {
            int line = p->season_links[n];
            if (Is_Line_Index(line) && Line(line).year == 0) {
                Free_Line(line);
                Unlink_Player_Season_Line(t, s, n);
                continue;  // the next link has moved into this entry
            }
            if (Is_Line_Index(line))
                used[line] = true;
            ++n;
        }
    });
    // A free line is all zero bytes. Most of the table is free, so a run of lines no
    // player links is compared at once and looked at line by line only when it holds data.
    constexpr int RUN = 64;
    static const SEASON_LINE blank[RUN] = {};
    int erased = 0;
    for (int first = 0; first < NUMBER_OF_SEASON_LINES; first += RUN) {
        const int count = std::min(RUN, NUMBER_OF_SEASON_LINES - first);
        bool linked = false;
        for (int line = first; line < first + count; ++line)
            linked = linked || used[line];
        if (!linked && std::memcmp(&Line(first), blank, count * sizeof(SEASON_LINE)) == 0)
            continue;
        for (int line = first; line < first + count; ++line) {
            if (used[line])
                continue;
            if (std::memcmp(&Line(line), blank, sizeof(SEASON_LINE)) != 0) {
                ++erased;
                Free_Line(line);
            }
        }
    }
    if (erased > 0)
        Log_Message("Erased %d non-empty season lines.", erased);
}

void Sort_Player_Season_Lines(TNUM nTeam, INDEX nSlot) {
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    if (p == nullptr)
        return;
    int32_t* links = p->season_links;
    for (int pass = 0; pass < MAX_PLAYER_SEASON_LINES - 1; ++pass) {
        for (int k = 0; k < MAX_PLAYER_SEASON_LINES - 1; ++k) {
            if (!Is_Line_Index(links[k]) || !Is_Line_Index(links[k + 1]))
                continue;
            if (Line(links[k]).year > Line(links[k + 1]).year) {
                int32_t held = links[k];
                links[k] = links[k + 1];
                links[k + 1] = held;
            }
        }
    }
}

void Sort_All_Player_Season_Lines() {
    For_Each_Valid_Player([](TNUM t, INDEX s) { Sort_Player_Season_Lines(t, s); });
}

int Count_NFL_Seasons(TNUM nTeam, INDEX nSlot) {
    bool counted[YEAR_ARRAY_SIZE] = {};
    int seasons = 0;
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
        int index = Get_Player_Season_Line(nTeam, nSlot, n);
        if (index == -1)
            break;
        const SEASON_LINE& line = Line(index);
        if (line.year == 0 || line.level < 0 || !Line_Has_Statistics(line))
            continue;
        int year = line.year - FIRST_COUNTED_YEAR;
        if (year < 0 || year >= YEAR_ARRAY_SIZE) {
            Log_Error("nIndex out of YEAR_ARRAY_SIZE range in Count_NFL_Seasons()");
            continue;
        }
        if (!counted[year]) {
            counted[year] = true;
            ++seasons;
        }
    }
    return seasons;
}

TNUM Get_Player_Team_In_Year(TNUM nTeam, INDEX nSlot, int year) {
    TNUM team = NO_TEAM;
    int most_games = 0;
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
        int index = Get_Player_Season_Line(nTeam, nSlot, n);
        if (index == -1)
            break;
        const SEASON_LINE& line = Line(index);
        if (line.year == year && line.stats[SEASON_STAT_GAMES] > most_games) {
            most_games = line.stats[SEASON_STAT_GAMES];
            team = line.team;
        }
    }
    return team;
}
