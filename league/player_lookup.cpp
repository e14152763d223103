// The player lookup tables: open addressing with linear probing over 8,192 entries. A
// table only remembers where a key was last seen; each answer is checked against the
// record, and a stale or missing entry costs one scan of all slots, after which the new
// place is remembered. Moving players therefore never has to tell the tables.
#include "league/player_lookup.h"

#include <cstring>
#include <strings.h>

#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"

namespace {

// Wraps a probe from the last entry back to entry 0. This works because the table size is a power
// of two: 8191 + 1 masked gives 0.
constexpr int HASH_MASK = PLAYER_HASH_SIZE - 1;

// Entry n of each array belongs together, and -1 in team or slot means no place is remembered. A
// key can keep its entry while its place is -1.
struct Hash_Locations {
    TNUM team[PLAYER_HASH_SIZE];
    INDEX slot[PLAYER_HASH_SIZE];
    // A rebuild adds one for each player entered, a later lookup one for each new key. Nothing
    // subtracts when a player leaves, so only a rebuild or a clear brings it down.
    int fill;
};

struct Id_Hash : Hash_Locations {
    // An empty entry holds -1, not 0, and probes stop on that value.
    int32_t key[PLAYER_HASH_SIZE];
    // Where each key of 1 or more sits (see Find_Player_ID_Entry).
    int32_t index_key[PLAYER_ID_INDEX_SIZE];
    // Sixteen bits are enough, since the highest entry is 8191.
    int16_t index_entry[PLAYER_ID_INDEX_SIZE];
};

template <int KeySize>
struct Text_Hash : Hash_Locations {
    char key[PLAYER_HASH_SIZE][KeySize];
};

// Empty until the first rebuild: every probe misses and every lookup scans.
Id_Hash id_hash = [] {
    // Zeroed keys would not do here: a probe stops only at -1 or at its own key, so in a table
    // full of zeros it would circle for ever.
    Id_Hash h{};
    for (int i = 0; i < PLAYER_HASH_SIZE; ++i) {
        h.key[i] = -1;
        h.team[i] = -1;
        h.slot[i] = -1;
    }
    return h;
}();

void Clear_Id_Keys() {
    // Filling every byte with -1 also makes every 32-bit key -1. The index is cleared along with
    // the keys, or it would still lead to entries that are now empty.
    std::memset(id_hash.key, -1, sizeof id_hash.key);
    std::memset(id_hash.index_key, 0, sizeof id_hash.index_key);
}

// A key entered into an empty entry of the identifier table.
void Enter_Id_Key(int entry, int32_t key) {
    id_hash.key[entry] = key;
    // The index marks its own empty places with 0 and serves only keys of 1 or more, so other keys
    // stay in the main table alone.
    if (key < 1)
        return;
    int i = Player_ID_Index_Start(key);
    // Stops only at a free place and does not look for the key itself. Callers must therefore
    // enter a key once, after checking that the main table lacks it.
    while (id_hash.index_key[i] != 0)
        i = (i + 1) & (PLAYER_ID_INDEX_SIZE - 1);
    id_hash.index_key[i] = key;
    id_hash.index_entry[i] = static_cast<int16_t>(entry);
}
// The text tables need no initializer: static storage starts as zeros, an empty key marks a free
// entry, and Find tests the key before it trusts the zeroed team and slot.
Text_Hash<DATABASE_ID_SIZE> database_hash;
Text_Hash<FULL_NAME_SIZE> name_hash;

void Clear_Locations(Hash_Locations& h) {
    h.fill = 0;
    std::memset(h.team, -1, sizeof h.team);
    std::memset(h.slot, -1, sizeof h.slot);
}

// Must pass before team and slot index the league block, because a forgotten place holds -1.
bool Location_In_Block(const Hash_Locations& h, int entry) {
    return h.team[entry] >= 0 && h.team[entry] < TOTAL_NUMBER_OF_TEAMS && h.slot[entry] >= 0 &&
           h.slot[entry] < PLAYERS_PER_TEAM;
}

void Answer(uint16_t* location, TNUM team, INDEX slot) {
    // A null location means that the caller wants only the yes or no.
    if (location != nullptr)
        *location = Make_Player_Location(team, slot);
}

// Character n of a key, 0 at and past its end; taken unsigned, so a byte above 127
// still starts its probe inside the table.
int Key_Char(const char* key, int n) {
    // Walks up to n instead of reading key[n] directly, so a short key is never read past its
    // terminator.
    for (int i = 0; i < n; ++i)
        if (key[i] == '\0')
            return 0;
    return static_cast<unsigned char>(key[n]);
}

int Start_Entry(const char* key, int a, int b, int c) {
    // The largest result is 19 * 400 + 19 * 20 + 19 = 7999, which lies inside the 8,192 entries
    // without masking.
    return (Key_Char(key, a) % 20) * 400 + (Key_Char(key, b) % 20) * 20 + (Key_Char(key, c) % 20);
}

template <int KeySize>
int Probe_Text(const Text_Hash<KeySize>& h, int start, const char* key) {
    int entry = start;
    // Ends at the key, compared without regard to case, or at the first free entry, where the key
    // would be stored. At least one entry must stay free, or an absent key would loop endlessly.
    while (h.key[entry][0] != '\0' && strcasecmp(h.key[entry], key) != 0)
        entry = (entry + 1) & HASH_MASK;
    return entry;
}

void Store_Text_Key(char* destination, int size, const char* key) {
    // Clears the whole field and copies at most size - 1 characters, so the stored key is always
    // terminated.
    std::memset(destination, 0, static_cast<size_t>(size));
    std::strncpy(destination, key, static_cast<size_t>(size - 1));
}

// The key of a slot in the two text tables; "" for a slot without a valid player.
void Database_Key_Of(TNUM t, INDEX s, char* out) {
    out[0] = '\0';
    if (Is_Valid_Player(t, s))
        Get_Player_Database_ID(t, s, out);
}

void Name_Key_Of(TNUM t, INDEX s, char* out) {
    out[0] = '\0';
    if (Is_Valid_Player(t, s))
        Get_Player_Full_Name_Unadjusted(t, s, out);
}

// One text table with everything that differs between the two: its start entry, the
// record field it keys on and its message when full.
template <int KeySize>
struct Text_Table {
    // A reference, so the const methods below still change the table it names.
    Text_Hash<KeySize>& hash;
    int (*start_entry)(const char* key);
    void (*key_of)(TNUM t, INDEX s, char* out);
    const char* full_message;

    // Enters at most 41 * 100 = 4100 players, about half the table, so probes find a free entry
    // afterwards.
    void Rebuild() const {
        Clear_Locations(hash);
        std::memset(hash.key, 0, sizeof hash.key);
        char key[FULL_NAME_SIZE];
        for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
            if (!Is_Valid_Player_Team(static_cast<TNUM>(t)))
                continue;  // a team slot not in use holds no player: every key is ""
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
                key_of(static_cast<TNUM>(t), static_cast<INDEX>(s), key);
                if (key[0] == '\0')
                    continue;
                int entry = Probe_Text(hash, start_entry(key), key);
                Store_Text_Key(hash.key[entry], KeySize, key);
                // Players with equal keys share one entry: the later slot replaces the earlier
                // place, yet fill counts both.
                hash.team[entry] = static_cast<TNUM>(t);
                hash.slot[entry] = static_cast<INDEX>(s);
                ++hash.fill;
            }
        }
    }

    bool Find(uint16_t* location, const char* key) const {
        if (key == nullptr || key[0] == '\0') {
            Answer(location, NO_TEAM, NO_PLAYER);
            return false;
        }
        char held[FULL_NAME_SIZE];
        int entry = Probe_Text(hash, start_entry(key), key);
        // The remembered place is only a hint. The key is read again from the record there, and a
        // mismatch falls through to the scan.
        if (hash.key[entry][0] != '\0' && Location_In_Block(hash, entry)) {
            key_of(hash.team[entry], hash.slot[entry], held);
            if (strcasecmp(held, key) == 0) {
                Answer(location, hash.team[entry], hash.slot[entry]);
                return true;
            }
        }
        // Forgets the stale place before scanning, so a scan that finds nobody does not leave it
        // behind.
        hash.team[entry] = -1;
        hash.slot[entry] = -1;
        // Checked before the scan, which may add a key. Rebuilding rearranges the entries, so the
        // old entry number is void and the key is probed again.
        if (hash.fill >= PLAYER_HASH_REBUILD_FILL) {
            Log_Error("%s", full_message);
            Rebuild();
            entry = Probe_Text(hash, start_entry(key), key);
        }
        for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
                key_of(static_cast<TNUM>(t), static_cast<INDEX>(s), held);
                if (held[0] == '\0' || strcasecmp(held, key) != 0)
                    continue;
                // The entry is either free or already holds this key with an outdated place. Only
                // the first case uses up an entry and counts towards fill.
                if (hash.key[entry][0] == '\0') {
                    Store_Text_Key(hash.key[entry], KeySize, key);
                    ++hash.fill;
                }
                // Remembered even when the caller wants only the answer: the next
                // lookup of this key is then answered from the table.
                hash.team[entry] = static_cast<TNUM>(t);
                hash.slot[entry] = static_cast<INDEX>(s);
                Answer(location, static_cast<TNUM>(t), static_cast<INDEX>(s));
                return true;
            }
        }
        // Nothing is stored for an unknown key, so each repeat of such a lookup scans all the
        // slots again.
        Answer(location, NO_TEAM, NO_PLAYER);
        return false;
    }
};

int Database_Start_Entry(const char* key) {
    return Start_Entry(key, 0, 3, 6);
}

// For "ABCDEFGHIJ" the characters are B, J and F: 66, 74 and 70 leave 6, 14 and 10, giving 2400 +
// 280 + 10 = 2690. Names shorter than ten characters have 0 as the middle term.
int Name_Start_Entry(const char* key) {
    return Start_Entry(key, 1, 9, 5);
}

const Text_Table<DATABASE_ID_SIZE> DATABASE_TABLE{database_hash, Database_Start_Entry, Database_Key_Of,
                                                  "VARDEN HASH HAS FILLED!"};
const Text_Table<FULL_NAME_SIZE> NAME_TABLE{name_hash, Name_Start_Entry, Name_Key_Of, "Player Name HASH HAS FILLED!"};

// When nothing was found, team and slot keep the values the caller had in them. Either pointer may
// be null to skip that half.
bool Split_Answer(bool found, uint16_t location, TNUM* team, INDEX* slot) {
    if (!found)
        return false;
    if (team != nullptr)
        *team = Get_Location_Team(location);
    if (slot != nullptr)
        *slot = Get_Location_Slot(location);
    return true;
}

} // namespace

// Raised before a rebuild, a clear, or a lookup that finds no valid remembered place, even if its
// scan then finds nobody. A direct hit leaves it alone.
uint32_t player_id_table_changes = 0;

const Player_ID_Table PLAYER_ID_TABLE{id_hash.key, id_hash.team, id_hash.slot, id_hash.index_key,
                                      id_hash.index_entry};

int Probe_Player_ID_Hash(int nPlayerID) {
    // Starts in the lower half of the table. Identifiers 904 and 5000 both start at 904, so the
    // second one entered takes 905 if that is free.
    int entry = nPlayerID & 4095;
    while (id_hash.key[entry] != -1 && id_hash.key[entry] != nPlayerID)
        entry = (entry + 1) & HASH_MASK;
    return entry;
}

// Gives the entry where the key sits or would go. It does not check the record, so the place there
// may be outdated.
int Hash_Database_ID(const char* key) {
    return Probe_Text(database_hash, Database_Start_Entry(key), key);
}

int Hash_Player_Name(const char* fullName) {
    return Probe_Text(name_hash, Name_Start_Entry(fullName), fullName);
}

void Rebuild_Player_ID_Hash() {
    ++player_id_table_changes;
    Clear_Locations(id_hash);
    Clear_Id_Keys();
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            int id = Universe.teams[t].players[s].vital_stats[VITAL_PLAYER_ID];
            // Unlike the text tables, this takes any record with a nonzero identifier, even in a
            // team slot not in use.
            if (id == 0)
                continue;
            int entry = Probe_Player_ID_Hash(id);
            // A repeated identifier finds its key already present. Entering it again would put it
            // into the index twice.
            if (id_hash.key[entry] != id)
                Enter_Id_Key(entry, id);
            id_hash.team[entry] = static_cast<TNUM>(t);
            id_hash.slot[entry] = static_cast<INDEX>(s);
            ++id_hash.fill;
        }
    }
}

void Rebuild_Database_ID_Hash() {
    DATABASE_TABLE.Rebuild();
}

void Rebuild_Player_Name_Hash() {
    NAME_TABLE.Rebuild();
}

void Rebuild_Player_Lookup_Tables() {
    Rebuild_Player_Name_Hash();
    Rebuild_Database_ID_Hash();
    Rebuild_Player_ID_Hash();
}

// Lookups still work after this: each first one scans and puts its key back.
void Clear_Player_Lookup_Tables() {
    ++player_id_table_changes;
    Clear_Locations(id_hash);
    Clear_Id_Keys();
    Clear_Locations(database_hash);
    std::memset(database_hash.key, 0, sizeof database_hash.key);
    Clear_Locations(name_hash);
    std::memset(name_hash.key, 0, sizeof name_hash.key);
}

bool Look_Up_Player_ID(uint16_t* location, int nPlayerID) {
    if (nPlayerID < 1) {
        Answer(location, NO_TEAM, NO_PLAYER);
        return false;
    }
    int entry = Find_Player_ID_Entry(nPlayerID);
    if (entry < 0)
        entry = Probe_Player_ID_Hash(nPlayerID);
    // The order matters: the place must be inside the block before the record is read. If player 7
    // moved from slot 10 to slot 9, slot 10 no longer shows 7, and the scan below corrects the
    // same entry.
    if (id_hash.key[entry] == nPlayerID && Location_In_Block(id_hash, entry) &&
        Universe.teams[id_hash.team[entry]].players[id_hash.slot[entry]].vital_stats[VITAL_PLAYER_ID] == nPlayerID) {
        Answer(location, id_hash.team[entry], id_hash.slot[entry]);
        return true;
    }
    ++player_id_table_changes;
    id_hash.team[entry] = -1;
    id_hash.slot[entry] = -1;
    if (id_hash.fill >= PLAYER_HASH_REBUILD_FILL) {
        Log_Error("HASH HAS FILLED!");
        Rebuild_Player_ID_Hash();
        entry = Probe_Player_ID_Hash(nPlayerID);
    }
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            // If two slots share an identifier, the scan answers with the first in team and slot
            // order, while a rebuild remembers the last.
            if (Universe.teams[t].players[s].vital_stats[VITAL_PLAYER_ID] != nPlayerID)
                continue;
            if (id_hash.key[entry] == -1) {
                Enter_Id_Key(entry, nPlayerID);
                ++id_hash.fill;
            }
            id_hash.team[entry] = static_cast<TNUM>(t);
            id_hash.slot[entry] = static_cast<INDEX>(s);
            Answer(location, static_cast<TNUM>(t), static_cast<INDEX>(s));
            return true;
        }
    }
    Answer(location, NO_TEAM, NO_PLAYER);
    return false;
}

bool Find_Player_By_Database_ID(uint16_t* location, const char* key) {
    return DATABASE_TABLE.Find(location, key);
}

bool Find_Player_By_Name(uint16_t* location, const char* fullName) {
    return NAME_TABLE.Find(location, fullName);
}

bool Get_Player_ID_Team_And_Slot(TNUM* team, INDEX* slot, int nPlayerID) {
    uint16_t location = 0;
    bool found = Find_Player_By_ID(&location, nPlayerID);
    return Split_Answer(found, location, team, slot);
}

bool Get_Database_ID_Team_And_Slot(TNUM* team, INDEX* slot, const char* key) {
    uint16_t location = 0;
    bool found = Find_Player_By_Database_ID(&location, key);
    return Split_Answer(found, location, team, slot);
}

// A name held by several players yields just one of them: the remembered one, or else the first
// the scan meets.
bool Get_Player_Name_Team_And_Slot(TNUM* team, INDEX* slot, const char* fullName) {
    uint16_t location = 0;
    bool found = Find_Player_By_Name(&location, fullName);
    return Split_Answer(found, location, team, slot);
}

// Can exceed the number of different identifiers, because a rebuild counts every slot that shares
// one.
int Get_Player_ID_Hash_Fill() {
    return id_hash.fill;
}

int Get_Database_ID_Hash_Fill() {
    return database_hash.fill;
}

int Get_Player_Name_Hash_Fill() {
    return name_hash.fill;
}
