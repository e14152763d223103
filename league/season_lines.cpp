// Season lines: the pool of 32,768 year-by-year lines and each player's links into it.
// A free line has year 0; taking one scans the pool from the start. Only the cached
// current line is compared when crediting, so a player who changes teams during a season
// gets a second line of that year, one per team. A player never holds a line he does not
// link: with all 30 links in use, some of his lines are folded together to make room.
#include "league/season_lines.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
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

bool Links_Line(const PLAYER_STRUCTURE& p, int line) {
    if (!Is_Line_Index(line))
        return false;
    for (int32_t link : p.season_links)
        if (link == line)
            return true;
    return false;
}

// The first link that names no line, -1 when all 30 are in use.
int First_Free_Link(const PLAYER_STRUCTURE& p) {
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n)
        if (p.season_links[n] == -1)
            return n;
    return -1;
}

// The statistics of line `from` go into line `into`. Every stored code is a count except a
// kicker's or punter's longest punt and longest field goal, distances of which the longer
// stands (his career figure is the longest over his lines).
void Add_Line_Statistics(TNUM nTeam, INDEX nSlot, SEASON_LINE& into, const SEASON_LINE& from) {
    bool kicker = Get_Position_Unit(nTeam, nSlot) == UNIT_SPECIAL_TEAMS;
    for (int code = 0; code < SEASON_LINE_STATS; ++code) {
        bool longest = kicker && (code == SEASON_STAT_LONGEST_PUNT || code == SEASON_STAT_LONGEST_FIELD_GOAL);
        if (longest)
            into.stats[code] = std::max(into.stats[code], from.stats[code]);
        else
            into.stats[code] = static_cast<int32_t>(int64_t{into.stats[code]} + from.stats[code]);
    }
}

// Line `from` of the player is added into his line `into` (its year, level and team stay),
// then freed and unlinked. A cache that named the folded line names the line that now holds
// its statistics; any other cache is left as it was. A line is never folded into itself: it
// would count its figures twice and then be freed with them.
void Fold_Season_Line(TNUM nTeam, INDEX nSlot, int into, int from) {
    if (into == from)
        return;
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    int cached = p->current_season_line;
    Add_Line_Statistics(nTeam, nSlot, Line(into), Line(from));
    Free_Line(from);
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES;) {
        if (p->season_links[n] == from)
            Unlink_Player_Season_Line(nTeam, nSlot, n);  // the next link moves into this entry
        else
            ++n;
    }
    p->current_season_line = cached == from ? into : cached;
}

// A second link of the player to a line he links already (only a damaged file holds one) is
// unlinked; his cache stays. False when every link names a line of its own.
bool Drop_Doubled_Link(TNUM nTeam, INDEX nSlot) {
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    for (int n = 1; n < MAX_PLAYER_SEASON_LINES; ++n) {
        if (!Is_Line_Index(p->season_links[n]))
            continue;
        for (int k = 0; k < n; ++k)
            if (p->season_links[k] == p->season_links[n]) {
                int cached = p->current_season_line;
                Unlink_Player_Season_Line(nTeam, nSlot, n);
                p->current_season_line = cached;
                return true;
            }
    }
    return false;
}

// The player's linked lines that hold a season, in link order.
std::vector<int> Linked_Seasons(TNUM nTeam, INDEX nSlot) {
    std::vector<int> lines;
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
        int line = Get_Player_Season_Line(nTeam, nSlot, n);
        if (line != -1 && Line(line).year != 0)
            lines.push_back(line);
    }
    return lines;
}

// Room for one more line of a player whose 30 links are all in use, made so that his card
// keeps every league season: first his invented college seasons (a negative level) become
// one line, under the first of them; else the two lines of the earliest season he split
// between clubs become one, under the club he played most games for that season (the team
// the game names for his year); only else his two oldest league seasons become one, under
// the older. His career row is his own record and does not change. A second link to one of
// his lines makes room before any fold. False when no two lines can be folded.
bool Make_Room_For_Season_Line(TNUM nTeam, INDEX nSlot) {
    if (Drop_Doubled_Link(nTeam, nSlot))
        return true;
    std::vector<int> lines = Linked_Seasons(nTeam, nSlot);
    std::vector<int> college, league;
    for (int line : lines)
        (Line(line).level < 0 ? college : league).push_back(line);
    // Stable: equal years keep their link order.
    auto by_year = [](int a, int b) { return Line(a).year < Line(b).year; };
    std::stable_sort(college.begin(), college.end(), by_year);
    std::stable_sort(league.begin(), league.end(), by_year);
    if (college.size() >= 2) {
        for (size_t k = 1; k < college.size(); ++k)
            Fold_Season_Line(nTeam, nSlot, college[0], college[k]);
        return true;
    }
    for (size_t first = 0; first + 1 < league.size(); ++first) {
        size_t end = first + 1;
        while (end < league.size() && Line(league[end]).year == Line(league[first]).year)
            ++end;
        if (end - first >= 2) {
            auto games = [](int line) { return Line(line).stats[SEASON_STAT_GAMES]; };
            size_t most = first;
            for (size_t k = first + 1; k < end; ++k)
                if (games(league[k]) > games(league[most]))
                    most = k;
            size_t fewest = most == first ? first + 1 : first;
            for (size_t k = first; k < end; ++k)
                if (k != most && games(league[k]) < games(league[fewest]))
                    fewest = k;
            Fold_Season_Line(nTeam, nSlot, league[most], league[fewest]);
            return true;
        }
        first = end - 1;
    }
    if (league.size() >= 2) {
        Fold_Season_Line(nTeam, nSlot, league[0], league[1]);
        return true;
    }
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
    // A cached line he no longer links may be another player's by now.
    if (!Links_Line(*p, p->current_season_line))
        Set_Latest_Season_Line_As_Current(nTeam, nSlot);
    int candidate = p->current_season_line;
    bool newly_taken = false;
    if (!Is_Line_Index(candidate) || Line(candidate).year != nYear || Line(candidate).team != nLineTeam) {
        if (First_Free_Link(*p) == -1 && !Make_Room_For_Season_Line(nTeam, nSlot))
            return -1;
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
    if (newly_taken)
        p->season_links[First_Free_Link(*p)] = candidate;  // room was made above
    return candidate;
}

int Get_Current_Season_Line(TNUM nTeam, INDEX nSlot) {
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    if (p == nullptr)
        return -1;
    int year = Current_Year();
    int cached = p->current_season_line;
    if (Links_Line(*p, cached) && Line(cached).year == year && Line(cached).team == nTeam)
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

namespace {
// "First Last (team T, slot S)", the player a load's log line is about.
std::string Who(TNUM nTeam, INDEX nSlot) {
    char name[FULL_NAME_SIZE];
    Get_Player_Full_Name(nTeam, nSlot, name);
    return std::string(name) + " (team " + std::to_string(nTeam) + ", slot " + std::to_string(nSlot) + ")";
}

// The player a packed number t x 100 + s stands for.
TNUM Holder_Team(int holder) {
    return static_cast<TNUM>(holder / PLAYERS_PER_TEAM);
}
INDEX Holder_Slot(int holder) {
    return static_cast<INDEX>(holder % PLAYERS_PER_TEAM);
}
}  // namespace

void Repair_Season_Line_Links() {
    // Players are visited in club and slot order, so the packed numbers rise as they come.
    static int32_t first_holder[NUMBER_OF_SEASON_LINES];
    static int32_t last_holder[NUMBER_OF_SEASON_LINES];
    std::fill(std::begin(first_holder), std::end(first_holder), -1);
    std::fill(std::begin(last_holder), std::end(last_holder), -1);
    std::vector<std::pair<int, int>> shared;  // (line, holder) of each holder after the first
    std::vector<bool> gap(TOTAL_NUMBER_OF_TEAMS * PLAYERS_PER_TEAM);  // the file left an empty entry
    For_Each_Valid_Player([&](TNUM t, INDEX s) {
        PLAYER_STRUCTURE* p = Get_Player_Record(t, s);
        const int holder = t * PLAYERS_PER_TEAM + s;
        bool empty = false;
        for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
            const int32_t line = p->season_links[n];
            if (line == -1) {
                empty = true;
                continue;
            }
            if (!Is_Line_Index(line)) {
                Log_Message("Season line link %d of %s names no line (%d): dropped.", n, Who(t, s).c_str(), line);
                p->season_links[n] = -1;
                continue;
            }
            if (Line(line).year == 0) {
                gap[holder] = gap[holder] || empty;
                continue;  // a link to a free line goes with the orphan sweep
            }
            if (last_holder[line] == holder) {
                Log_Message("%s links season line %d twice: the second link dropped.", Who(t, s).c_str(), line);
                p->season_links[n] = -1;
                continue;
            }
            if (first_holder[line] == -1)
                first_holder[line] = holder;
            else
                shared.push_back({line, holder});
            last_holder[line] = holder;
            gap[holder] = gap[holder] || empty;
        }
    });
    // A line shared by several players stays with the one whose season it is: the player whose
    // cache names it (his last credited season), else the one holding no other line of its year
    // (the other has his own season of that year), else, for a line of this season, the player
    // whose present club it names, any other with the first of them. Each test only narrows
    // the holders it leaves more than one of.
    std::stable_sort(shared.begin(), shared.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    const int year = Current_Year();
    auto narrow = [](std::vector<int>& holders, auto&& passes) {
        std::vector<int> passing;
        for (int holder : holders)
            if (passes(Get_Player_Record(Holder_Team(holder), Holder_Slot(holder))))
                passing.push_back(holder);
        if (!passing.empty())
            holders = passing;
    };
    for (size_t first = 0; first < shared.size();) {
        const int line = shared[first].first;
        size_t end = first;
        std::vector<int> holders{first_holder[line]};
        while (end < shared.size() && shared[end].first == line)
            holders.push_back(shared[end++].second);
        std::vector<int> candidates = holders;
        narrow(candidates, [line](const PLAYER_STRUCTURE* p) { return p->current_season_line == line; });
        if (candidates.size() > 1)
            narrow(candidates, [line](const PLAYER_STRUCTURE* p) {
                for (int32_t other : p->season_links)
                    if (other != line && Is_Line_Index(other) && Line(other).year == Line(line).year)
                        return false;
                return true;
            });
        int keeper = candidates[0];
        if (Line(line).year == year)
            for (int holder : candidates)
                if (Holder_Team(holder) == Line(line).team) {
                    keeper = holder;
                    break;
                }
        for (int holder : holders) {
            if (holder == keeper)
                continue;
            const TNUM t = Holder_Team(holder);
            const INDEX s = Holder_Slot(holder);
            for (int32_t& link : Get_Player_Record(t, s)->season_links)
                if (link == line)
                    link = -1;
            Log_Message("%s linked season line %d (%d), which stays with %s: his link dropped.", Who(t, s).c_str(),
                        line, Line(line).year, Who(Holder_Team(keeper), Holder_Slot(keeper)).c_str());
        }
        first = end;
    }
    // The links close up in their order: the first entry of -1 ends a player's list.
    For_Each_Valid_Player([&gap](TNUM t, INDEX s) {
        int32_t* links = Get_Player_Record(t, s)->season_links;
        int kept = 0;
        for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n)
            if (links[n] != -1)
                links[kept++] = links[n];
        std::fill(links + kept, links + MAX_PLAYER_SEASON_LINES, -1);
        if (gap[t * PLAYERS_PER_TEAM + s])
            Log_Message("The season line links of %s closed up over an empty entry.", Who(t, s).c_str());
    });
}

void Link_Cached_Season_Lines() {
    static bool linked[NUMBER_OF_SEASON_LINES];
    std::memset(linked, 0, sizeof linked);
    For_Each_Valid_Player([](TNUM t, INDEX s) {
        for (int32_t line : Get_Player_Record(t, s)->season_links)
            if (Is_Line_Index(line))
                linked[line] = true;
    });
    const int year = Current_Year();
    // From the off-season's start to the next set-up the season index has moved on, and the
    // season just played is the one a cache names: its line is his whatever club he has now.
    const int just_played = Get_Week_Index() == OFFSEASON_WEEK ? year - 1 : 0;
    For_Each_Valid_Player([year, just_played](TNUM t, INDEX s) {
        PLAYER_STRUCTURE* p = Get_Player_Record(t, s);
        int cached = p->current_season_line;
        if (cached == -1 || Links_Line(*p, cached))
            return;
        const char* fault = nullptr;
        if (!Is_Line_Index(cached))
            fault = "names no line";
        else if (linked[cached])
            fault = "is another player's";
        else if ((Line(cached).year != year || Line(cached).team != t) &&
                 (just_played == 0 || Line(cached).year != just_played))
            fault = "is not of this season and his club";
        // Folding touches only his linked lines, so the cached one is still there after it.
        else if (First_Free_Link(*p) == -1 && !Make_Room_For_Season_Line(t, s))
            fault = "finds no room among his links";
        if (fault == nullptr) {
            p->season_links[First_Free_Link(*p)] = cached;
            linked[cached] = true;
            return;
        }
        // A player made in a slot nobody had held keeps its zero as his cache until his first
        // line: no damage to tell.
        const bool never_linked = cached == 0 && Count_Player_Card_Season_Lines(t, s) == 0;
        if (!never_linked)
            Log_Message("The season line %d cached by %s %s: his cache reset.", cached, Who(t, s).c_str(), fault);
        p->current_season_line = -1;
    });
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
