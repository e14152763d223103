// The team record (TEAM_STRUCTURE in league/universe.h): the team strings, team and stadium
// statistics, the returner slots, and the operations on whole records: clear, erase,
// swap and compact. Team numbers 0..35 are league teams, 36..40 the pseudo-teams.
#pragma once
#include "league/universe.h"

constexpr int NUMBER_OF_TEAM_STRINGS = 8;
constexpr int TEAM_STRING_SIZE = 32;
constexpr int NUMBER_OF_TEAM_STATS = 60;
constexpr int NUMBER_OF_STADIUM_STATS = 20;

// Team strings.
constexpr int TEAM_ABBREVIATION = 0;
constexpr int TEAM_LOCATION = 1;
constexpr int TEAM_NICKNAME = 2;
constexpr int TEAM_STADIUM_NAME = 3;
constexpr int TEAM_STADIUM_PICTURE = 4;
constexpr int TEAM_MANAGER_NAME = 5;

// Team stats.
constexpr int TEAM_DIVISION = 0;
constexpr int TEAM_TIME_ZONE = 1;
constexpr int TEAM_CONTROL = 2;
constexpr int TEAM_CITY = 3;
constexpr int TEAM_DEFENSIVE_FRONT = 4;
constexpr int TEAM_OFFENSIVE_SET = 5;
constexpr int TEAM_TITLES_BEFORE_START = 6;
constexpr int TEAM_CONFERENCE_TITLES_BEFORE_START = 7;
constexpr int TEAM_PICKS_TRADED_AWAY = 8;
constexpr int TEAM_RUN_PASS_BALANCE = 10;
constexpr int TEAM_STRENGTH_TARGET = 11;
constexpr int TEAM_RED_ZONE_FLAG = 12;

constexpr int CONTROL_FREE_SLOT = -1;
constexpr int CONTROL_COMPUTER = 0;
constexpr int CONTROL_HUMAN = 1;

constexpr int FRONT_4_3 = 0;
constexpr int FRONT_3_4 = 1;

// Stadium stats.
constexpr int STADIUM_CAPACITY = 0;
constexpr int STADIUM_STRUCTURE = 1;   // 0 open, 1 domed, 2 convertible
constexpr int STADIUM_SURFACE = 2;     // 0 grass, 1 artificial turf
constexpr int STADIUM_YEAR_BUILT = 3;
constexpr int STADIUM_VALUE = 4;
constexpr int STADIUM_CONVENIENCE = 5; // per mille, 800 poor .. 1200 excellent
constexpr int STADIUM_COMFORT = 6;
constexpr int STADIUM_SIGHT_LINES = 7;

constexpr int KICK_RETURNER = 0;
constexpr int PUNT_RETURNER = 1;

// destination: 32 bytes.
void Get_Team_String(char* destination, int team, int index);
void Set_Team_String(const char* text, int team, int index);
// 0 for a team outside 0..40 or a statistic outside 0..59.
inline int Get_Team_Stat(int team, int index) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || index < 0 || index >= NUMBER_OF_TEAM_STATS)
        return 0;
    return Universe.teams[team].team_stats[index];
}
void Set_Team_Stat(int team, int index, int value);
int Get_Team_Stadium_Stat(int team, int index);
void Set_Team_Stadium_Stat(int team, int index, int value);
int Get_Team_City_Stat(int team, int stat);
INDEX Get_Team_Returner(int team, int kind);
void Set_Team_Returner(int team, int kind, int slot);

int Get_Defensive_Front_From_Name(const char* text);
int Get_Offensive_Set_From_Name(const char* text);
void Set_Formation_From_Name_Defense(int team, const char* text);
void Set_Formation_From_Name_Offense(int team, const char* text);

void Clear_Team(int team);
// Removes a league club (its players erased or released to the free agents) and closes the
// gap in the numbering; the record book's entries and the season lines that named the club
// name none (NO_TEAM). 1 when erased, 0 when refused or cancelled.
int Erase_Team(int team, int erase_players);
void Release_Player_To_Free_Agents(int team, int slot);
void Swap_Teams(int a, int b);
void Compact_Teams();
