// The three player lookup tables: player identifier, database identifier and full name
// to the player's current (team, slot). They are caches outside the league block: every
// answer is checked against the player record and a stale entry falls back to a scan of
// all 4,100 slots, so they may be out of date but never wrong. Rebuilt after every load.
#pragma once
#include <cstdint>

#include "league/universe.h"

constexpr int PLAYER_HASH_SIZE = 8192;
constexpr int PLAYER_HASH_REBUILD_FILL = 8191;

// A location: the team in the low byte, the slot in the high byte.
inline uint16_t Make_Player_Location(TNUM nTeam, INDEX nSlot) {
    return static_cast<uint16_t>(static_cast<uint8_t>(nTeam) | (static_cast<uint8_t>(nSlot) << 8));
}
inline TNUM Get_Location_Team(uint16_t location) { return static_cast<TNUM>(location & 0xFF); }
inline INDEX Get_Location_Slot(uint16_t location) { return static_cast<INDEX>(location >> 8); }

void Rebuild_Player_ID_Hash();
void Rebuild_Database_ID_Hash();
void Rebuild_Player_Name_Hash();
// The three in the order a load rebuilds them: names, database identifiers, identifiers.
void Rebuild_Player_Lookup_Tables();

// The identifier table's arrays, for the inline first look of Find_Player_By_ID. The
// table's own start entry (the identifier's low 12 bits) piles a league's identifiers into
// runs thousands of entries long, so a second index finds the entry that holds an
// identifier: open addressing over twice the table's size from a spread-out start, holding
// exactly the identifiers of 1 or more that the table holds (index_key 0 is empty). The
// table's entries are only ever cleared all at once, so a key's entry stays put until then.
constexpr int PLAYER_ID_INDEX_SIZE = 2 * PLAYER_HASH_SIZE;
struct Player_ID_Table {
    const int32_t* key;
    const TNUM* team;
    const INDEX* slot;
    const int32_t* index_key;
    const int16_t* index_entry;
};
extern const Player_ID_Table PLAYER_ID_TABLE;
inline int Player_ID_Index_Start(int nPlayerID) {
    return static_cast<int>((static_cast<uint32_t>(nPlayerID) * 2654435769u) >> 18);
}
// The table entry holding an identifier of 1 or more; -1 when the table does not hold it.
inline int Find_Player_ID_Entry(int nPlayerID) {
    int i = Player_ID_Index_Start(nPlayerID);
    while (PLAYER_ID_TABLE.index_key[i] != 0) {
        if (PLAYER_ID_TABLE.index_key[i] == nPlayerID)
            return PLAYER_ID_TABLE.index_entry[i];
        i = (i + 1) & (PLAYER_ID_INDEX_SIZE - 1);
    }
    return -1;
}
// Counts the changes to the identifier table's entries (rebuilds, clears, mends): an answer
// of Find_Player_By_ID kept while the count stays, and while its slot still holds the
// identifier, is the answer a new lookup would give.
extern uint32_t player_id_table_changes;
// The full lookup: probes on, scans the league on a miss and mends the table.
bool Look_Up_Player_ID(uint16_t* location, int nPlayerID);
// location may be null. On failure it receives (NO_TEAM, NO_PLAYER). An identifier whose
// table entry still names the player is answered inline.
inline bool Find_Player_By_ID(uint16_t* location, int nPlayerID) {
    if (nPlayerID >= 1) {
        int entry = Find_Player_ID_Entry(nPlayerID);
        if (entry >= 0) {
            TNUM team = PLAYER_ID_TABLE.team[entry];
            INDEX slot = PLAYER_ID_TABLE.slot[entry];
            if (team >= 0 && team < TOTAL_NUMBER_OF_TEAMS && slot >= 0 && slot < PLAYERS_PER_TEAM &&
                Universe.teams[team].players[slot].vital_stats[0] == nPlayerID) {  // his identifier
                if (location != nullptr)
                    *location = Make_Player_Location(team, slot);
                return true;
            }
        }
    }
    return Look_Up_Player_ID(location, nPlayerID);
}
bool Find_Player_By_Database_ID(uint16_t* location, const char* key);
bool Find_Player_By_Name(uint16_t* location, const char* fullName);

// On failure the outputs are left untouched.
bool Get_Player_ID_Team_And_Slot(TNUM* team, INDEX* slot, int nPlayerID);
bool Get_Database_ID_Team_And_Slot(TNUM* team, INDEX* slot, const char* key);
bool Get_Player_Name_Team_And_Slot(TNUM* team, INDEX* slot, const char* fullName);

// The entry where a key is, or the empty entry where it would go.
int Probe_Player_ID_Hash(int nPlayerID);
int Hash_Database_ID(const char* key);
int Hash_Player_Name(const char* fullName);

// The fill counters, for the tests and the debug output.
int Get_Player_ID_Hash_Fill();
int Get_Database_ID_Hash_Fill();
int Get_Player_Name_Hash_Fill();
// Empties all three tables (the start of a run; tests).
void Clear_Player_Lookup_Tables();
