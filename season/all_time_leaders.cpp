// The all-time leader lists. Every category value comes from the leader categories' reading
// of a player (Get_Leader_Stat_Value), the one the leaders page and the reports use too, so
// they agree on groups and qualification minimums.
#include "season/all_time_leaders.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "players/predicted_stats.h"
#include "season/leader_categories.h"

namespace {

constexpr int CAREER_STATS = 20;
constexpr int LAST_TEAM_WITH_FREE_AGENTS = FREE_AGENT_TEAM;  // 36
constexpr int LAST_LEAGUE_TEAM = MAX_LEAGUE_TEAMS - 1;       // 35
// The snapshot covers the free-agent pool too: a club that loses its only kicker signs one
// on the next snap, and his game belongs to the week like anybody else's.
constexpr int SNAPSHOT_TEAMS = FREE_AGENT_TEAM + 1;

// The careers before the week's games and after them, per team (the league's and the
// free-agent pool) and slot.
struct Career_Snapshot {
    bool taken = false;  // in this run, for the year and week below
    int year = 0;
    int week = 0;
    int32_t player_id[SNAPSHOT_TEAMS][PLAYERS_PER_TEAM] = {};
    int32_t before[SNAPSHOT_TEAMS][PLAYERS_PER_TEAM][CAREER_STATS] = {};
    int32_t after[SNAPSHOT_TEAMS][PLAYERS_PER_TEAM][CAREER_STATS] = {};
    bool found[SNAPSHOT_TEAMS][PLAYERS_PER_TEAM] = {};
};
Career_Snapshot snapshot;

// Players refreshed in their place of the category being updated.
bool listed[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];
// Where the players stand whose careers hold the week's numbers, between the delta and the
// restore. Only they may enter the game list: any other career (a player who joined the
// league during the week's games) is a whole career, not a game.
bool holds_week[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];

ALL_TIME_LEADER_ENTRY* Places(int list, int category) {
    return Universe.all_time_leaders[list][category];
}

void Sort_Places(ALL_TIME_LEADER_ENTRY* places) {
    std::stable_sort(places, places + ALL_TIME_LEADER_PLACES,
                     [](const ALL_TIME_LEADER_ENTRY& a, const ALL_TIME_LEADER_ENTRY& b) {
                         return Compare_All_Time_Leader_Entries(&a, &b) < 0;
                     });
}

// What the player was when he set the value.
void Note_Player_State(ALL_TIME_LEADER_ENTRY* entry, TNUM team, INDEX slot, int value, int year, int week) {
    entry->value = value;
    entry->year = static_cast<int16_t>(year);
    entry->week = static_cast<int8_t>(week);
    entry->team = team;
    entry->age = static_cast<int8_t>(Get_Player_Age(team, slot));
    entry->experience = Get_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE);
}

void Copy_Name(char* field, size_t size, const char* name) {
    std::memset(field, 0, size);
    std::strncpy(field, name, size - 1);
}

bool Same_Name(const ALL_TIME_LEADER_ENTRY& entry, const PLAYER_STRUCTURE& player) {
    char a[21], b[21];
    Copy_Name(a, sizeof a, entry.last_name);
    Copy_Name(b, sizeof b, player.last_name);
    if (strcasecmp(a, b) != 0)
        return false;
    Copy_Name(a, 13, entry.first_name);
    Copy_Name(b, 13, player.first_name);
    return strcasecmp(a, b) == 0;
}

// Step 1: every identified place is found again. A career entry follows any change of the
// player's value; a season entry of this year only a rise. A value that falls to nothing
// (the player changed position or lost his qualification) leaves the record standing.
void Refresh_Places(ALL_TIME_LEADER_ENTRY* places, int category, int row, bool only_rises, int year, int week) {
    for (int j = 0; j < ALL_TIME_LEADER_PLACES; ++j) {
        ALL_TIME_LEADER_ENTRY& entry = places[j];
        if (entry.player_id <= 0)
            continue;
        uint16_t location = 0;
        if (!Find_Player_By_ID(&location, entry.player_id)) {
            entry.player_id = -1;
            continue;
        }
        if (only_rises && entry.year != year)
            continue;
        TNUM team = Get_Location_Team(location);
        INDEX slot = Get_Location_Slot(location);
        listed[team][slot] = true;
        int value = Get_Leader_Stat_Value(team, slot, category, row);
        if (value <= 0 || value == entry.value || (only_rises && value < entry.value))
            continue;
        Note_Player_State(&entry, team, slot, value, year, week);
    }
    Sort_Places(places);
}

// The game list is not refreshed, but a player who has left the league no longer names
// himself in it either.
void Forget_Departed_Players(ALL_TIME_LEADER_ENTRY* places) {
    for (int j = 0; j < ALL_TIME_LEADER_PLACES; ++j)
        if (places[j].player_id > 0 && !Find_Player_By_ID(nullptr, places[j].player_id))
            places[j].player_id = -1;
}

// Step 2: the player takes the first place with a smaller value, unless a place of the same
// value bearing his name is held by nobody yet (a record carried in by the database: it
// learns who he is). A place already held is another record (his own game of another week
// or season of another year, a namesake's) and never takes his in; only the cap impact,
// the player's own figure and no game's or season's, is the same record again under his
// names.
void Offer_Place(ALL_TIME_LEADER_ENTRY* places, int category, TNUM team, INDEX slot, int value, int year, int week) {
    const PLAYER_STRUCTURE& player = *Get_Player_Record(team, slot);
    for (int j = 0; j < ALL_TIME_LEADER_PLACES; ++j) {
        ALL_TIME_LEADER_ENTRY& entry = places[j];
        bool unheld = entry.team == NO_TEAM;
        if (entry.value == value && (unheld || category == LEADER_CATEGORY_CAP_IMPACT) && Same_Name(entry, player)) {
            if (unheld) {
                entry.team = team;
                entry.player_id = player.vital_stats[VITAL_PLAYER_ID];
            }
            return;
        }
        if (entry.value < value) {
            std::memmove(&places[j + 1], &places[j], sizeof(ALL_TIME_LEADER_ENTRY) * (ALL_TIME_LEADER_PLACES - 1 - j));
            std::memset(&entry, 0, sizeof entry);
            Copy_Name(entry.last_name, sizeof entry.last_name, player.last_name);
            Copy_Name(entry.first_name, sizeof entry.first_name, player.first_name);
            entry.player_id = player.vital_stats[VITAL_PLAYER_ID];
            Note_Player_State(&entry, team, slot, value, year, week);
            return;
        }
    }
}

void Search_Players(ALL_TIME_LEADER_ENTRY* places, int category, int row, int last_team, bool game_list, int year,
                    int week) {
    for (int t = 0; t <= last_team; ++t) {
        TNUM team = static_cast<TNUM>(t);
        if (!Is_Valid_Player_Team(team))
            continue;  // a team slot not in use holds no player
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (listed[t][s] || !Is_Valid_Player(team, slot))
                continue;
            if (game_list && !holds_week[t][s])
                continue;
            int value = Get_Leader_Stat_Value(team, slot, category, row);
            if (value != 0 && value > places[ALL_TIME_LEADER_PLACES - 1].value)
                Offer_Place(places, category, team, slot, value, year, week);
        }
    }
    Sort_Places(places);
}

// The player a snapshot slot noted: still in that slot, or found by his identifier.
bool Find_Snapshot_Player(int t, int s, TNUM* team, INDEX* slot) {
    int id = snapshot.player_id[t][s];
    if (Get_Player_ID(static_cast<TNUM>(t), static_cast<INDEX>(s)) == id) {
        *team = static_cast<TNUM>(t);
        *slot = static_cast<INDEX>(s);
        return true;
    }
    uint16_t location = 0;
    if (!Find_Player_By_ID(&location, id))
        return false;
    *team = Get_Location_Team(location);
    *slot = Get_Location_Slot(location);
    return true;
}

int32_t* Career_Row(TNUM team, INDEX slot) {
    return Get_Player_Record(team, slot)->season_stats[SEASON_CAREER];
}

bool Snapshot_Is_This_Weeks() {
    return snapshot.taken && snapshot.year == Get_Current_Year() && snapshot.week == Get_Week_Index();
}

}  // namespace

ALL_TIME_LEADER_ENTRY* Get_All_Time_Leader_Entry(int list, int category, int place) {
    if (list < 0 || list > 2 || category < 0 || category >= LEADER_CATEGORY_COUNT || place < 0 ||
        place >= ALL_TIME_LEADER_PLACES)
        return nullptr;
    return &Universe.all_time_leaders[list][category][place];
}

void Update_All_Time_Leaders(int code) {
    int mode = code & 0xFF;
    int list, row, last_team;
    switch (mode) {
    case ATL_CAREER_LIST: list = ALL_TIME_LIST_CAREER; row = SEASON_CAREER; last_team = LAST_TEAM_WITH_FREE_AGENTS; break;
    case ATL_SEASON_LIST: list = ALL_TIME_LIST_SEASON; row = SEASON_CURRENT; last_team = LAST_TEAM_WITH_FREE_AGENTS; break;
    case ATL_GAME_LIST: list = ALL_TIME_LIST_GAME; row = SEASON_CAREER; last_team = LAST_LEAGUE_TEAM; break;
    default: return;
    }
    // Whether a slot may lead is asked of the roster at every call (a filled slot of a team
    // in use), so no reset of remembered answers is needed after moves or a load.
    int year = Get_Current_Year();
    int week = Get_Week_Index();
    for (int category = 0; category < LEADER_CATEGORY_COUNT; ++category) {
        std::memset(listed, 0, sizeof listed);
        ALL_TIME_LEADER_ENTRY* places = Places(list, category);
        if (mode == ATL_GAME_LIST)
            Forget_Departed_Players(places);
        else
            Refresh_Places(places, category, row, mode == ATL_SEASON_LIST, year, week);
        Search_Players(places, category, row, last_team, mode == ATL_GAME_LIST, year, week);
    }
}

void Update_All_Time_Leader_Careers(int mode) {
    if (mode == ATL_SNAPSHOT_CAREER) {
        for (int t = 0; t < SNAPSHOT_TEAMS; ++t)
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
                TNUM team = static_cast<TNUM>(t);
                INDEX slot = static_cast<INDEX>(s);
                bool valid = Is_Valid_Player(team, slot);
                snapshot.player_id[t][s] = valid ? Get_Player_ID(team, slot) : 0;
                if (valid)
                    std::memcpy(snapshot.before[t][s], Career_Row(team, slot), sizeof snapshot.before[t][s]);
            }
        snapshot.taken = true;
        snapshot.year = Get_Current_Year();
        snapshot.week = Get_Week_Index();
        return;
    }
    const char* name = mode == ATL_SAVE_NEW_CAREER ? "ATL_SAVE_NEW_CAREER"
                       : mode == ATL_DELTA_CAREER  ? "ATL_DELTA_CAREER"
                       : mode == ATL_RESTORE_CAREER ? "ATL_RESTORE_CAREER"
                                                    : nullptr;
    if (name == nullptr || !snapshot.taken)
        return;
    if (mode == ATL_DELTA_CAREER || mode == ATL_RESTORE_CAREER)
        std::memset(holds_week, 0, sizeof holds_week);
    for (int t = 0; t < SNAPSHOT_TEAMS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            int id = snapshot.player_id[t][s];
            if (id == 0)
                continue;
            TNUM team;
            INDEX slot;
            if (!Find_Snapshot_Player(t, s, &team, &slot)) {
                // A free agent may leave the league during the week (a release into a full
                // pool retires one); only a club's player gone missing is worth a line.
                if (t < MAX_LEAGUE_TEAMS)
                    Log_Message("Unable to find player id %d (%s)", id, name);
                continue;
            }
            int32_t* career = Career_Row(team, slot);
            if (mode == ATL_SAVE_NEW_CAREER) {
                std::memcpy(snapshot.after[t][s], career, sizeof snapshot.after[t][s]);
                snapshot.found[t][s] = true;
            } else if (mode == ATL_DELTA_CAREER) {
                if (snapshot.found[t][s]) {
                    for (int k = 0; k < CAREER_STATS; ++k)
                        career[k] -= snapshot.before[t][s][k];
                    holds_week[team][slot] = true;
                }
            } else if (snapshot.found[t][s]) {
                std::memcpy(career, snapshot.after[t][s], sizeof snapshot.after[t][s]);
            }
        }
    if (mode == ATL_RESTORE_CAREER)
        std::memset(snapshot.found, 0, sizeof snapshot.found);
}

void Rebuild_All_Time_Leaders() {
    if (Snapshot_Is_This_Weeks()) {
        std::memset(snapshot.found, 0, sizeof snapshot.found);
        Update_All_Time_Leader_Careers(ATL_SAVE_NEW_CAREER);
        Update_All_Time_Leader_Careers(ATL_DELTA_CAREER);
        Update_All_Time_Leaders(ATL_GAME_LIST | ATL_RESET_ELIGIBILITY);
        Update_All_Time_Leader_Careers(ATL_RESTORE_CAREER);
    }
    Update_All_Time_Leaders(ATL_CAREER_LIST);
}

void Forget_Departed_All_Time_Leaders() {
    for (auto& list : Universe.all_time_leaders)
        for (auto& places : list)
            Forget_Departed_Players(places);
}

void Forget_All_Time_Leader_Snapshot() {
    snapshot.taken = false;
}

void Check_All_Time_Leader_Entries() {
    for (auto& list : Universe.all_time_leaders)
        for (auto& places : list) {
            for (ALL_TIME_LEADER_ENTRY& entry : places) {
                entry.last_name[sizeof entry.last_name - 1] = '\0';
                entry.first_name[sizeof entry.first_name - 1] = '\0';
                if (entry.team < 0 || entry.team >= TOTAL_NUMBER_OF_TEAMS)
                    entry.team = NO_TEAM;
                if (entry.value <= 0)  // an empty place, whatever else it holds
                    std::memset(&entry, 0, sizeof entry);
            }
            Sort_Places(places);
        }
}

bool Check_All_Time_Leader_Lists(std::string* detail) {
    static const char* const LIST_NAMES[] = {"career", "season", "game"};
    int year = Get_Current_Year();
    bool before_playoffs = Get_Week_Index() < Get_Season_Calendar_Value(0);
    auto fail = [&](int list, int category, int place, const char* what) {
        *detail = std::string(LIST_NAMES[list]) + " category " + std::to_string(category) + " place " +
                  std::to_string(place) + ": " + what;
        return false;
    };
    for (int list = 0; list < 3; ++list)
        for (int category = 0; category < LEADER_CATEGORY_COUNT; ++category) {
            const ALL_TIME_LEADER_ENTRY* places = Universe.all_time_leaders[list][category];
            bool empty_seen = false;
            for (int j = 0; j < ALL_TIME_LEADER_PLACES; ++j) {
                const ALL_TIME_LEADER_ENTRY& entry = places[j];
                if (entry.value <= 0) {
                    empty_seen = true;
                    continue;
                }
                if (empty_seen)
                    return fail(list, category, j, "a value below an empty place");
                if (j > 0 && Compare_All_Time_Leader_Entries(&places[j - 1], &entry) > 0)
                    return fail(list, category, j, "out of order");
                if (entry.year > year)
                    return fail(list, category, j, "a year after the current one");
                if (list == ALL_TIME_LIST_SEASON && before_playoffs && entry.year == year)
                    return fail(list, category, j, "this year's season before its playoffs");
                if (entry.player_id > 0) {
                    if (!Find_Player_By_ID(nullptr, entry.player_id))
                        return fail(list, category, j, "a player no longer in the league");
                    for (int k = 0; k < j; ++k) {
                        const ALL_TIME_LEADER_ENTRY& other = places[k];
                        // A career is listed once; a season once a year; a game once a week.
                        bool same = other.player_id == entry.player_id &&
                                    (list == ALL_TIME_LIST_CAREER ||
                                     (other.year == entry.year && (list == ALL_TIME_LIST_SEASON || other.week == entry.week)));
                        if (same)
                            return fail(list, category, j, "the player stands twice");
                    }
                }
            }
        }
    return true;
}
