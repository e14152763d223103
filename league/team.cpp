// Team records. The pseudo-teams (free agents, hall of fame, draft pool) have no strings
// of their own and answer from a fixed table. Swap_Teams is the one place that changes
// team numbers, so it renumbers every stored team reference of the league block: the
// schedules, the records themselves, the viewed, user and trade-partner teams, season
// lines, draft picks and order, game records, bracket, standings, all-time leaders and
// the players' drafting and destination teams.
#include "league/team.h"

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <utility>

#include "frontoffice/depth_chart.h"
#include "frontoffice/free_agents.h"
#include "frontoffice/user_lineup.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/user_message_dialog.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"

namespace {
constexpr int DRAFT_RECORD_TEAM_FACTOR = 10000;
constexpr int FIRST_DRAFT_RECORD = 10001;

// Strings 0 and 1 of the pseudo-teams 36..40; the dash is the en dash byte of the game's
// code page.
const char* const PSEUDO_TEAM_STRINGS[5][2] = {
    {"\x96", "Free Agent"},
    {"HOF", "Hall Of Fame"},
    {"\x96", "Undrafted"},
    {"\x96", "Undrafted"},
    {"\x96", "Undrafted"},
};

const char* const DEFENSIVE_FRONT_NAMES[] = {"4-3", "3-4"};
const char* const OFFENSIVE_SET_NAMES[] = {"Traditional", "3 Wideouts", "2 Tight Ends", "2 Running Backs"};

bool Is_Team_Record(int team) {
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS;
}

bool Is_League_Slot(int team) {
    return team >= 0 && team < MAX_LEAGUE_TEAMS;
}

void Copy_Team_Field(char* destination, const char* field) {
    std::memcpy(destination, field, TEAM_STRING_SIZE - 1);
    destination[TEAM_STRING_SIZE - 1] = '\0';
}

int Find_Name(const char* text, const char* const* names, int count) {
    for (int n = 0; n < count; ++n)
        if (text && strcasecmp(text, names[n]) == 0)
            return n;
    return 0;
}

int Renumber(int value, int a, int b) {
    if (value == a)
        return b;
    return value == b ? a : value;
}

void Renumber_Byte(int8_t& team, int a, int b) {
    team = static_cast<int8_t>(Renumber(team, a, b));
}

void Swap_Schedule_Opponents(int a, int b) {
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team) {
        for (SCHEDULE_ENTRY& entry : Universe.teams[team].schedule) {
            int32_t& code = entry.values[0];
            if (code > 0)
                code = Renumber(code - 1, a, b) + 1;
            else if (code < 0)
                code = -(Renumber(-code - 1, a, b) + 1);
        }
    }
}

void Swap_Team_Records(int a, int b) {
    static TEAM_STRUCTURE spare;
    std::memcpy(&spare, &Universe.teams[a], sizeof spare);
    std::memcpy(&Universe.teams[a], &Universe.teams[b], sizeof spare);
    std::memcpy(&Universe.teams[b], &spare, sizeof spare);
}

void Swap_Viewed_And_User_Teams(int a, int b) {
    int viewed = Get_User_Preference(PREFERENCE_VIEWED_TEAM);
    int new_viewed = Renumber(viewed, a, b);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, new_viewed);
    Set_User_Preference(PREFERENCE_USER_TEAM, Renumber(Get_User_Preference(PREFERENCE_USER_TEAM), a, b));
    if ((viewed == a || viewed == b) && Is_Human_Team(new_viewed))
        Set_User_Preference(PREFERENCE_USER_TEAM, new_viewed);
    Set_User_Preference(PREFERENCE_TRADE_PARTNER, Renumber(Get_User_Preference(PREFERENCE_TRADE_PARTNER), a, b));
}

// The season lines, the drafting team of the draft record and the destination team of
// every player in the block.
void Swap_Player_References(int a, int b) {
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team) {
        if (!Is_Valid_Team(team))
            continue;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            if (!Is_Valid_Player(t, s))
                continue;
            for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
                int line = Get_Player_Season_Line(t, s, n);
                if (line >= 0)
                    Renumber_Byte(Universe.season_lines[line].team, a, b);
            }
            int draft = Get_Player_Vital_Stat(t, s, VITAL_DRAFT_RECORD);
            if (draft >= FIRST_DRAFT_RECORD) {
                int drafting_team = draft / DRAFT_RECORD_TEAM_FACTOR - 1;
                int renumbered = Renumber(drafting_team, a, b);
                if (renumbered != drafting_team)
                    Set_Player_Vital_Stat(t, s, VITAL_DRAFT_RECORD,
                                          draft + (renumbered - drafting_team) * DRAFT_RECORD_TEAM_FACTOR);
            }
            int destination = Get_Player_Vital_Stat(t, s, VITAL_DESTINATION_TEAM);
            if (destination == a || destination == b)
                Set_Player_Vital_Stat(t, s, VITAL_DESTINATION_TEAM, Renumber(destination, a, b));
        }
    }
}

void Swap_Draft_Picks(int a, int b) {
    for (auto& draft : Universe.draft_picks) {
        for (auto& round : draft) {
            std::swap(round[a], round[b]);
            for (int8_t& owner : round)
                Renumber_Byte(owner, a, b);
        }
    }
    for (int8_t& team : Universe.draft_order)
        Renumber_Byte(team, a, b);
}

void Swap_Season_References(int a, int b) {
    for (GAME_STRUCTURE& game : Universe.games) {
        Renumber_Byte(game.visitor, a, b);
        Renumber_Byte(game.home, a, b);
        Renumber_Byte(game.offense, a, b);
    }
    for (int8_t& team : Universe.playoff_teams)
        Renumber_Byte(team, a, b);
    for (auto& division : Universe.division_standings)
        for (int8_t& team : division)
            Renumber_Byte(team, a, b);
    for (auto& list : Universe.all_time_leaders)
        for (auto& category : list)
            for (ALL_TIME_LEADER_ENTRY& entry : category)
                Renumber_Byte(entry.team, a, b);
}

// An erased club's number passes on to the clubs after it as the gap is closed, and so would
// every record of its past with it, to be taken over by the next club added. The record
// book's entries and the season lines that name it name no club instead, as a record or a
// season whose club is not known, and a draft by it keeps only its year; the finished season's
// games and bracket places name ERASED_TEAM.
void Forget_Erased_Team(int team) {
    for (auto& list : Universe.all_time_leaders)
        for (auto& category : list)
            for (ALL_TIME_LEADER_ENTRY& entry : category)
                if (entry.team == team)
                    entry.team = NO_TEAM;
    for (SEASON_LINE& line : Universe.season_lines)
        if (line.year != 0 && line.team == team)
            line.team = NO_TEAM;
    // As a draft by a club that is no more reads: the year, no club.
    For_Each_Valid_Player([team](TNUM t, INDEX s) {
        int draft = Get_Player_Vital_Stat(t, s, VITAL_DRAFT_RECORD);
        if (draft >= FIRST_DRAFT_RECORD && draft / DRAFT_RECORD_TEAM_FACTOR - 1 == team)
            Set_Player_Vital_Stat(t, s, VITAL_DRAFT_RECORD, draft % DRAFT_RECORD_TEAM_FACTOR);
    });
    Forget_Team_In_Season(team);
}
}  // namespace

void Get_Team_String(char* destination, int team, int index) {
    if (team < 0) {
        Log_Error("Negative nTeam in Get_Team_String(st, [%d], %d)", team, index);
        std::strcpy(destination, "OUTOFRANGE");
        return;
    }
    if (team == ERASED_TEAM) {
        destination[0] = '\0';  // a club erased since: its name went with it
        return;
    }
    if (team >= TOTAL_NUMBER_OF_TEAMS) {
        Log_Error("nTeam >= TOTAL_NUMBER_OF_TEAMS in Get_Team_String(st, [%d], %d)", team, index);
        std::strcpy(destination, "OUTOFRANGE");
        return;
    }
    destination[0] = '\0';
    if (index < 0 || index >= NUMBER_OF_TEAM_STRINGS)
        return;
    if (team >= FREE_AGENT_TEAM) {
        if (index < 2)
            std::strcpy(destination, PSEUDO_TEAM_STRINGS[team - FREE_AGENT_TEAM][index]);
        return;
    }
    Copy_Team_Field(destination, Universe.teams[team].strings[index]);
}

// Longer text is cut at 31 characters; the rest of the field is zeroed.
void Set_Team_String(const char* text, int team, int index) {
    if (team == NO_TEAM)
        return;
    if (!Is_Team_Record(team)) {
        Log_Error("nTeam out of bounds in Set_Team_String()");
        return;
    }
    if (index < 0 || index >= NUMBER_OF_TEAM_STRINGS || !text)
        return;
    char* field = Universe.teams[team].strings[index];
    std::strncpy(field, text, TEAM_STRING_SIZE - 1);
    field[TEAM_STRING_SIZE - 1] = '\0';
}

void Set_Team_Stat(int team, int index, int value) {
    if (team == NO_TEAM)
        return;
    if (!Is_Team_Record(team)) {
        Log_Error("nTeam out of bounds in Set_Team_Stat(<%d>,%d,%d)", team, index, value);
        return;
    }
    if (index < 0 || index >= NUMBER_OF_TEAM_STATS) {
        Log_Error("nStat out of bounds in Set_Team_Stat(<%d>,%d,%d)", team, index, value);
        return;
    }
    Universe.teams[team].team_stats[index] = value;
}

int Get_Team_Stadium_Stat(int team, int index) {
    if (!Is_Team_Record(team)) {
        Log_Error("nTeam out of bounds in Get_Team_Stadium_Stat(%d,%d)", team, index);
        return 0;
    }
    if (index < 0 || index >= NUMBER_OF_STADIUM_STATS)
        return 0;
    return Universe.teams[team].stadium_stats[index];
}

void Set_Team_Stadium_Stat(int team, int index, int value) {
    if (team < 0 || team > FREE_AGENT_TEAM) {
        Log_Error("nTeam out of bounds in Set_Team_Stadium_Stat(%d,%d,%d)", team, index, value);
        return;
    }
    if (index >= 0 && index < NUMBER_OF_STADIUM_STATS)
        Universe.teams[team].stadium_stats[index] = value;
}

// A team number above 40 reads city 0; a city number outside the table reads 0.
int Get_Team_City_Stat(int team, int stat) {
    int city = Get_Team_Stat(team, TEAM_CITY);
    if (city < 0 || city >= NUMBER_OF_CITIES || stat < 0 || stat >= 10)
        return 0;
    return Universe.cities[city].stats[stat];
}

// Any kind other than the punt returner reads the kick returner.
INDEX Get_Team_Returner(int team, int kind) {
    if (!Is_Team_Record(team)) {
        Log_Error("nTeam out of bounds in Get_Team_Returner(%d,%d)", team, kind);
        return Find_Best_Returner(team, kind);
    }
    int which = kind == PUNT_RETURNER ? PUNT_RETURNER : KICK_RETURNER;
    INDEX slot = Universe.teams[team].returners[which];
    TNUM t = static_cast<TNUM>(team);
    if (slot >= 0 && slot < PLAYERS_PER_TEAM && Is_Valid_Player(t, slot) && Is_Returner_Position(t, slot))
        return slot;
    return Find_Best_Returner(team, kind);
}

void Set_Team_Returner(int team, int kind, int slot) {
    if (!Is_Team_Record(team)) {
        Log_Error("nTeam out of bounds in Set_Team_Returner(%d,%d,%d)", team, kind, slot);
        return;
    }
    if (kind == KICK_RETURNER || kind == PUNT_RETURNER)
        Universe.teams[team].returners[kind] = static_cast<INDEX>(slot);
}

int Get_Defensive_Front_From_Name(const char* text) {
    return Find_Name(text, DEFENSIVE_FRONT_NAMES, 2);
}

int Get_Offensive_Set_From_Name(const char* text) {
    return Find_Name(text, OFFENSIVE_SET_NAMES, 4);
}

void Set_Formation_From_Name_Defense(int team, const char* text) {
    Set_Team_Stat(team, TEAM_DEFENSIVE_FRONT, Get_Defensive_Front_From_Name(text));
}

void Set_Formation_From_Name_Offense(int team, const char* text) {
    Set_Team_Stat(team, TEAM_OFFENSIVE_SET, Get_Offensive_Set_From_Name(text));
}

void Clear_Team(int team) {
    if (Is_Team_Record(team))
        std::memset(&Universe.teams[team], 0, sizeof(TEAM_STRUCTURE));
    Set_Team_Stat(team, TEAM_CONTROL, CONTROL_FREE_SLOT);
}

int Erase_Team(int team, int erase_players) {
    TNUM t = static_cast<TNUM>(team);
    int players = Is_League_Slot(team) ? Get_Number_Of_Players(t) : 0;
    int free_agents = Get_Number_Of_Players(FREE_AGENT_TEAM);
    if (!Is_Active_Team(team)) {
        Log_Error("Invalid nTeam passed to Erase_Team().");
        return 0;
    }
    if (!erase_players) {
        int overflow = free_agents + players - PLAYERS_PER_TEAM;
        if (overflow > 0) {
            char text[256];
            std::snprintf(text, sizeof text,
                          "There is not enough room for %d players on the Free Agent list. The least valuable "
                          "%d players will be eliminated.",
                          players, overflow);
            if (User_Message_Dialog("Not Enough Room", text, MB_ICONEXCLAMATION, "OK", "Cancel", nullptr) ==
                USER_MESSAGE_CANCEL)
                return 0;
        }
        for (int slot = PLAYERS_PER_TEAM - 1; slot >= 0; --slot)
            if (Is_Valid_Player(t, static_cast<INDEX>(slot)))
                Release_Player_To_Free_Agents(team, slot);
    }
    Clear_Team(team);
    Forget_Erased_Team(team);
    Compact_Teams();
    int teams = Update_Team_Count_Cache();
    int viewed = Get_Viewed_Team();
    if (!Is_Valid_Team(viewed)) {
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, teams - 1);
        if (Is_Human_Team(teams - 1))
            Set_User_Preference(PREFERENCE_USER_TEAM, teams - 1);
    }
    return 1;
}

void Release_Player_To_Free_Agents(int team, int slot) {
    if (team == FREE_AGENT_TEAM || !Is_Team_Record(team) || slot < 0 || slot >= PLAYERS_PER_TEAM)
        return;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    INDEX free_slot = Find_Empty_Player_Slot(FREE_AGENT_TEAM);
    if (free_slot == NO_PLAYER) {
        Release_Surplus_Player(FREE_AGENT_TEAM);
        free_slot = PLAYERS_PER_TEAM - 1;
    }
    // The players behind him move up a slot; in the user's lineup a starter's place is then
    // filled from the reserves instead.
    Lineup_Places before;
    bool kept = Take_Kept_Lineup(team, &before);
    Swap_Players(FREE_AGENT_TEAM, free_slot, t, s);
    Clear_Player(t, s);
    for (int k = slot; k < PLAYERS_PER_TEAM - 1; ++k)
        Swap_Players(t, static_cast<INDEX>(k), t, static_cast<INDEX>(k + 1));
    if (kept)
        Restore_Lineup(team, before, {}, false);
    Sort_Free_Agents();
}

void Swap_Teams(int a, int b) {
    if (!Is_League_Slot(a) || !Is_League_Slot(b) || a == b)
        return;
    Swap_Schedule_Opponents(a, b);
    Swap_Team_Records(a, b);
    Swap_Viewed_And_User_Teams(a, b);
    Swap_Player_References(a, b);
    Swap_Draft_Picks(a, b);
    Swap_Season_References(a, b);
}

void Compact_Teams() {
    for (int pass = 0; pass < MAX_LEAGUE_TEAMS; ++pass)
        for (int team = 0; team < MAX_LEAGUE_TEAMS - 1; ++team)
            if (Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_FREE_SLOT)
                Swap_Teams(team, team + 1);
}
