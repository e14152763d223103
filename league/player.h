// The player record and its vital statistics: one 756-byte PLAYER_STRUCTURE per roster
// slot (team 0..40, slot 0..99), addressed everywhere by (team, slot). The slot-level
// operations (clear, copy, swap, remove, compact), the roster size, the age, the record
// checksum and the duplicate-identifier check live here; the statistics, season lines,
// ratings and names have their own files beside this one.
#pragma once
#include <cstdint>

#include "league/team.h"
#include "league/universe.h"

// VITAL_STAT codes (stored int32 at offset 48 + 4 x code of the record).
constexpr int NUMBER_OF_VITAL_STATS = 30;
constexpr int VITAL_PLAYER_ID = 0;
constexpr int VITAL_POSITION = 1;
constexpr int VITAL_HEIGHT = 2;
constexpr int VITAL_WEIGHT = 3;
constexpr int VITAL_FORTY_TIME = 4;
constexpr int VITAL_BIRTH_DATE = 5;
constexpr int VITAL_WEEKS_WITH_TEAM = 6;
constexpr int VITAL_CAP_HIT = 7;
constexpr int VITAL_EXPERIENCE = 8;
constexpr int VITAL_CAREER_VALUE = 9;
constexpr int VITAL_SIGNING_BONUS = 10;
constexpr int VITAL_SALARY = 11;
constexpr int VITAL_CONTRACT_YEARS_LEFT = 12;
constexpr int VITAL_DRAFT_RECORD = 13;
constexpr int VITAL_INJURY = 14;
constexpr int VITAL_WEEKS_OUT = 15;
constexpr int VITAL_DRAFT_SLOT = 16;
constexpr int VITAL_PHOTO_NAMING = 18;
constexpr int VITAL_DECLINE_RATE = 19;
constexpr int VITAL_GROWTH_RATE = 20;
constexpr int VITAL_GROWTH_END_AGE = 21;
// The fastest growth rate a record keeps: reading a larger one replaces it by 75..134.
constexpr int MOST_GROWTH_RATE = 250;
constexpr int VITAL_DECLINE_START_AGE = 22;
constexpr int VITAL_LATEST_VALUE = 23;
constexpr int VITAL_COLLEGE_PROSPECT = 24;
constexpr int VITAL_CONTRACT_LENGTH = 25;
constexpr int VITAL_DESTINATION_TEAM = 26;
constexpr int VITAL_WORK_MARK = 27;
constexpr int VITAL_SCOUTING_SCORE = 28;
constexpr int VITAL_PROTECTED = 29;
constexpr int VITAL_CAP_IMPACT = 100;
constexpr int VITAL_CAP_IMPACT_SCALED = 101;
constexpr int VITAL_PRORATED_BONUS = 102;

constexpr int MAX_EXPERIENCE = 30;

// The record of a slot, for the files that read its fields in place; null for a team
// outside 0..40 or a slot outside 0..99.
PLAYER_STRUCTURE* Get_Player_Record(TNUM nTeam, INDEX nSlot);

// The full reader: the repaired growth values, the contract figures 100..102, and 0 for a
// record that does not exist.
int Read_Player_Vital_Stat(TNUM nTeam, INDEX nSlot, int nStat);
// A plain vital statistic of an existing record is read in place; the rest as above.
// Always put in place, as Get_Player_Rating is.
[[gnu::always_inline]] inline int Get_Player_Vital_Stat(TNUM nTeam, INDEX nSlot, int nStat) {
    if (static_cast<uint8_t>(nTeam) < TOTAL_NUMBER_OF_TEAMS && static_cast<uint8_t>(nSlot) < PLAYERS_PER_TEAM &&
        nStat >= 0 && nStat < NUMBER_OF_VITAL_STATS && nStat != VITAL_GROWTH_RATE && nStat != VITAL_GROWTH_END_AGE)
        return Universe.teams[nTeam].players[nSlot].vital_stats[nStat];
    return Read_Player_Vital_Stat(nTeam, nSlot, nStat);
}
// The full writer: logs a record or code that does not exist, caps the experience, and gives
// a slot's new identifier its place in the running game.
void Write_Player_Vital_Stat(TNUM nTeam, INDEX nSlot, int nStat, int nValue);
inline void Set_Player_Vital_Stat(TNUM nTeam, INDEX nSlot, int nStat, int nValue) {
    if (static_cast<uint8_t>(nTeam) < TOTAL_NUMBER_OF_TEAMS && static_cast<uint8_t>(nSlot) < PLAYERS_PER_TEAM &&
        nStat >= 0 && nStat < NUMBER_OF_VITAL_STATS && nStat != VITAL_EXPERIENCE && nStat != VITAL_PLAYER_ID) {
        Universe.teams[nTeam].players[nSlot].vital_stats[nStat] = nValue;
        return;
    }
    Write_Player_Vital_Stat(nTeam, nSlot, nStat, nValue);
}
// A league team in use (0..35, control not -1) or one of the pseudo-teams 36..40.
inline bool Is_Valid_Player_Team(TNUM nTeam) {
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        return false;
    if (nTeam >= MAX_LEAGUE_TEAMS)
        return true;
    return Get_Team_Stat(nTeam, TEAM_CONTROL) != CONTROL_FREE_SLOT;
}
// A filled slot of a valid team.
inline bool Is_Valid_Player(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player_Team(nTeam) || nSlot < 0 || nSlot >= PLAYERS_PER_TEAM)
        return false;
    return Universe.teams[nTeam].players[nSlot].vital_stats[VITAL_PLAYER_ID] != 0;
}

// Calls visit(team, slot) for every filled slot of teams 0..40, in team and slot order.
template <typename Visit>
void For_Each_Valid_Player(Visit visit) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        if (!Is_Valid_Player_Team(static_cast<TNUM>(t)))
            continue;  // a team slot not in use holds no player
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                visit(static_cast<TNUM>(t), static_cast<INDEX>(s));
    }
}

void Clear_Player(TNUM nTeam, INDEX nSlot);
void Copy_Player(TNUM nDestTeam, INDEX nDestSlot, TNUM nSourceTeam, INDEX nSourceSlot);
void Copy_Player_To_Memory(TNUM nTeam, INDEX nSlot, PLAYER_STRUCTURE* buffer);
void Copy_Player_From_Memory(TNUM nTeam, INDEX nSlot, const PLAYER_STRUCTURE* buffer);
void Swap_Players(TNUM nTeam1, INDEX nSlot1, TNUM nTeam2, INDEX nSlot2);
// The running game's places (identifiers and game lines) follow a swap, watched or not; a
// watched game's lineups are set again too.
void Adjust_Running_Game_For_Swap(TNUM nTeam1, INDEX nSlot1, TNUM nTeam2, INDEX nSlot2);
void Remove_Player_Slot(TNUM nTeam, INDEX nSlot);
void Remove_Player_And_Lines(TNUM nTeam, INDEX nSlot);
void Compact_Team_Roster(TNUM nTeam);

INDEX Find_Empty_Player_Slot(TNUM nTeam);
int Get_Number_Of_Players(TNUM nTeam);
// -1 for NO_PLAYER, 0 for a record that does not exist.
inline int Get_Player_ID(TNUM nTeam, INDEX nSlot) {
    if (nSlot == NO_PLAYER)
        return -1;
    if (static_cast<uint8_t>(nTeam) >= TOTAL_NUMBER_OF_TEAMS || static_cast<uint8_t>(nSlot) >= PLAYERS_PER_TEAM)
        return 0;
    return Universe.teams[nTeam].players[nSlot].vital_stats[VITAL_PLAYER_ID];
}
int Get_Player_Age(TNUM nTeam, INDEX nSlot);
uint32_t Get_Player_Checksum(int nPlayerID);
int Sanity_Check_Player_IDs();
int8_t Get_Player_Attribute_Byte(TNUM nTeam, INDEX nSlot, int n);
