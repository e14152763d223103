// The player lookup tables: lookups by identifier, database identifier and full name,
// stale entries after a move, start entries and probing, duplicate keys and the rebuild
// of a full table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {

// A team and slot pair that EXPECT_EQ can compare and, through the operator below, print when two
// differ.
struct Where {
    int team, slot;
    bool operator==(const Where&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Where& w) {
    return out << "(" << w.team << "," << w.slot << ")";
}

// The location a lookup gives; (-1, -1) with a failure when it finds nobody.
Where Found_At(bool (*find)(uint16_t*, const char*), const std::string& key) {
    uint16_t location = 0;
    bool found = find(&location, key.c_str());
    EXPECT_TRUE(found) << key;
    return {Get_Location_Team(location), Get_Location_Slot(location)};
}

Where By_ID(int id) {
    uint16_t location = 0;
    bool found = Find_Player_By_ID(&location, id);
    EXPECT_TRUE(found) << id;
    return {Get_Location_Team(location), Get_Location_Slot(location)};
}

} // namespace

// A miss by identifier still writes the location of no team and no player, while the Team_And_Slot
// forms leave both outputs as they were.
TEST(PlayerLookup, KeysThatCannotBeHeldFailAtOnce) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    uint16_t location = 1;
    for (int id : {0, -5}) {
        EXPECT_FALSE(Find_Player_By_ID(&location, id));
        EXPECT_EQ(location, Make_Player_Location(NO_TEAM, NO_PLAYER));
    }
    EXPECT_FALSE(Find_Player_By_Database_ID(&location, ""));
    EXPECT_FALSE(Find_Player_By_Name(&location, ""));
    EXPECT_FALSE(Find_Player_By_Name(nullptr, "Nobody Here"));
    // Failed lookups enter nothing, nor does placing a player: keys reach the tables through a
    // rebuild or a scan that finds somebody.
    EXPECT_EQ(Get_Player_ID_Hash_Fill() + Get_Database_ID_Hash_Fill() + Get_Player_Name_Hash_Fill(), 0);

    TNUM team = 9;
    INDEX slot = 9;
    EXPECT_FALSE(Get_Player_ID_Team_And_Slot(&team, &slot, 77));
    EXPECT_FALSE(Get_Database_ID_Team_And_Slot(&team, &slot, "NOONE01"));
    EXPECT_FALSE(Get_Player_Name_Team_And_Slot(&team, &slot, "No One"));
    EXPECT_EQ(team, 9) << "left untouched";
    EXPECT_EQ(slot, 9);
}

// Identifiers encode the place as 1000 + 100 x team + slot, so team 2 slot 7 holds 1207 and DB207,
// and a wrong answer shows whose it was.
TEST(PlayerLookup, EveryPlayerIsFoundByEachKey) {
    Set_Up_Player_League(4);
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 30; ++s) {
            Put_Player(t, s, 1000 + 100 * t + s, s % 15);
            Set_Player_Database_ID(static_cast<TNUM>(t), static_cast<INDEX>(s),
                                   ("DB" + std::to_string(100 * t + s)).c_str());
        }
    Rebuild_Player_Lookup_Tables();
    EXPECT_EQ(Get_Player_ID_Hash_Fill(), 120);
    EXPECT_EQ(Get_Database_ID_Hash_Fill(), 120);
    EXPECT_EQ(Get_Player_Name_Hash_Fill(), 120);
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 30; ++s) {
            Where here{t, s};
            EXPECT_EQ(By_ID(1000 + 100 * t + s), here);
            EXPECT_EQ(Found_At(Find_Player_By_Database_ID, "db" + std::to_string(100 * t + s)), here);
            std::string id = std::to_string(1000 + 100 * t + s);
            EXPECT_EQ(Found_At(Find_Player_By_Name, "f" + id + " L" + id), here);
        }
    // A key missing from the table would have been scanned for and entered, raising the fill above
    // 120.
    EXPECT_EQ(Get_Player_ID_Hash_Fill(), 120) << "every answer came from the tables";
    TNUM team = -1;
    INDEX slot = -1;
    EXPECT_TRUE(Get_Player_ID_Team_And_Slot(&team, &slot, 1000 + 100 * 3 + 29));
    EXPECT_EQ(team, 3);
    EXPECT_EQ(slot, 29);
}

TEST(PlayerLookup, MovedPlayerIsFoundAndRemembered) {
    Set_Up_Player_League(4);
    Put_Player(3, 10, 50, 4);
    Rebuild_Player_Lookup_Tables();
    // Rebuilding first puts (3,10) in the table; the swap then moves the player, so the answer
    // must name the slot he holds now.
    Swap_Players(3, 10, 3, 4);
    EXPECT_EQ(By_ID(50), (Where{3, 4}));
    // A second holder earlier in slot order: a scan would find him, the table does not.
    Put_Player(0, 0, 50, 4);
    EXPECT_EQ(By_ID(50), (Where{3, 4}));
}

TEST(PlayerLookup, DuplicateKeysResolveToTheRememberedHolder) {
    Set_Up_Player_League(2);
    Put_Player(0, 0, 8, 4);
    Put_Player(1, 5, 8, 4);
    EXPECT_EQ(By_ID(8), (Where{0, 0})) << "without a table entry: the first in slot order";
    // The scan above has remembered (0,0). The rebuild starts afresh and goes on to (1,5), whose
    // entry replaces the earlier one.
    Rebuild_Player_ID_Hash();
    EXPECT_EQ(By_ID(8), (Where{1, 5})) << "the rebuild keeps the last one entered";
}

TEST(PlayerLookup, SharedStartEntriesProbeOn) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 5, 4);
    Put_Player(0, 1, 4101, 4);
    Rebuild_Player_ID_Hash();
    // Identifiers start at their remainder by 4096, so 5, 4101 and 8197 all start at 5. The first
    // takes entry 5, the second moves on to 6, and the probe for the absent third stops at the
    // free entry 7.
    EXPECT_EQ(Probe_Player_ID_Hash(5), 5);
    EXPECT_EQ(Probe_Player_ID_Hash(4101), 6);
    EXPECT_EQ(Probe_Player_ID_Hash(8197), 7) << "where a third would go";
    EXPECT_EQ(By_ID(5), (Where{0, 0}));
    EXPECT_EQ(By_ID(4101), (Where{0, 1}));
}

TEST(PlayerLookup, CrowdedStartEntriesAreAnsweredFromTheTable) {
    // Forty identifiers share one start entry and forty more the next ones; each has a
    // second holder earlier in slot order, so an answer from a scan would name team 0.
    Set_Up_Player_League(2);
    std::vector<int> ids;
    for (int k = 0; k < 40; ++k) {
        // With k = 0, 1, 2 the list runs 7, 8, 4103, 9, 8199, 10: even places all start at entry
        // 7, odd places at 8 to 47, entries that the first group's probing has to run through.
        ids.push_back(7 + 4096 * k);
        ids.push_back(8 + k);
    }
    for (int n = 0; n < static_cast<int>(ids.size()); ++n) {
        Put_Player(0, n, ids[n], 4);
        Put_Player(1, n, ids[n], 4);
    }
    Rebuild_Player_ID_Hash();
    int fill = Get_Player_ID_Hash_Fill();
    for (int n = 0; n < static_cast<int>(ids.size()); ++n)
        EXPECT_EQ(By_ID(ids[n]), (Where{1, n})) << ids[n];
    EXPECT_EQ(Get_Player_ID_Hash_Fill(), fill);
    // Emptied, the table learns each key from a scan and answers from then on.
    Clear_Player_Lookup_Tables();
    // ids[5] is 10, held in slot 5 of both teams; the scan meets team 0 first.
    EXPECT_EQ(By_ID(ids[5]), (Where{0, 5}));
    Set_Player_Vital_Stat(0, 5, VITAL_PLAYER_ID, 9999);
    EXPECT_EQ(By_ID(ids[5]), (Where{1, 5})) << "the first holder renamed: a scan finds the other";
    Put_Player(0, 4, ids[5], 4);
    EXPECT_EQ(By_ID(ids[5]), (Where{1, 5})) << "now remembered";
    // One key has been looked up since the clearing, and finding its new holder rewrote its entry
    // instead of adding a second.
    EXPECT_EQ(Get_Player_ID_Hash_Fill(), 1);
}

TEST(PlayerLookup, StartEntriesOfTextKeys) {
    Set_Up_Player_League(1);
    Clear_Player_Lookup_Tables();
    // (c0 mod 20) x 400 + (c3 mod 20) x 20 + (c6 mod 20), characters past the end count 0.
    EXPECT_EQ(Hash_Database_ID("ABCDEFG"), 5 * 400 + 8 * 20 + 11);
    EXPECT_EQ(Hash_Database_ID("AB"), 5 * 400);
    // (c1 mod 20) x 400 + (c9 mod 20) x 20 + (c5 mod 20).
    EXPECT_EQ(Hash_Player_Name("John Smith"), 11 * 400 + 4 * 20 + 3);
    // Bytes above 127 are taken unsigned and still start inside the table.
    for (const char* key : {"\xE9\xE9\xE9\xE9\xE9\xE9\xE9", "\xFF\x80\xC3\xA9\xFF\xFF\xFF\xFF\xFF\xFF"}) {
        // The largest start is 19 x 400 + 19 x 20 + 19 = 7999.
        EXPECT_LT(Hash_Database_ID(key), 8000);
        EXPECT_LT(Hash_Player_Name(key), 8000);
    }
    // The byte E9 is 233, remainder 13, so the start is 5473. Read as a signed char it would be
    // -23, with remainder -3, and the start would fall before the table.
    EXPECT_EQ(Hash_Database_ID("\xE9\xE9\xE9\xE9\xE9\xE9\xE9"), 13 * 400 + 13 * 20 + 13);
}

// Hash_Player_Name itself counts a letter as given, o as 111 and O as 79, so a difference in case
// has to be dealt with outside it.
TEST(PlayerLookup, NamesAndDatabaseIdentifiersIgnoreCase) {
    Set_Up_Player_League(1);
    Put_Player(0, 7, 1, 0);
    Set_Player_First_Name(0, 7, "Johnny");
    Set_Player_Last_Name(0, 7, "Unitas");
    Set_Player_Database_ID(0, 7, "UnitJo00");
    Rebuild_Player_Lookup_Tables();
    TNUM team = -1;
    INDEX slot = -1;
    EXPECT_TRUE(Get_Player_Name_Team_And_Slot(&team, &slot, "JOHNNY UNITAS"));
    EXPECT_EQ(slot, 7);
    slot = -1;
    EXPECT_TRUE(Get_Database_ID_Team_And_Slot(&team, &slot, "unitjo00"));
    EXPECT_EQ(slot, 7);
    EXPECT_FALSE(Find_Player_By_Name(nullptr, "Johnny Unitas Jr"));
}

// Brings each of the three tables to its limit by renaming one player and looking him up under
// each new key. Old keys stay behind as stale entries until the next miss on a full table logs one
// error and rebuilds from the players there are.
TEST(PlayerLookup, FullTablesAreRebuiltOnTheNextMiss) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    Put_Player(0, 1, 2, 0);
    struct Table {
        const char* message;
        std::function<void(int)> rename;  // gives player (0,0) key number k
        std::function<bool(int)> find;    // looks key number k up
        std::function<int()> fill;
    } tables[] = {
        {"HASH HAS FILLED!", [](int k) { Set_Player_Vital_Stat(0, 0, VITAL_PLAYER_ID, 100 + k); },
         [](int k) { return Find_Player_By_ID(nullptr, 100 + k); }, Get_Player_ID_Hash_Fill},
        {"VARDEN HASH HAS FILLED!", [](int k) { Set_Player_Database_ID(0, 0, ("K" + std::to_string(k)).c_str()); },
         [](int k) { return Find_Player_By_Database_ID(nullptr, ("K" + std::to_string(k)).c_str()); },
         Get_Database_ID_Hash_Fill},
        {"Player Name HASH HAS FILLED!", [](int k) { Set_Player_Last_Name(0, 0, ("N" + std::to_string(k)).c_str()); },
         [](int k) { return Find_Player_By_Name(nullptr, ("F1 N" + std::to_string(k)).c_str()); },
         Get_Player_Name_Hash_Fill},
    };
    for (const Table& table : tables) {
        Rebuild_Player_Lookup_Tables();
        log.Clear();
        // Every player who ever held a key leaves it in the table.
        int k = 0;
        // Each round gives player (0,0) a key the table lacks, so the lookup scans, finds him and
        // adds an entry. The loop ends because the fill grows.
        while (table.fill() < PLAYER_HASH_REBUILD_FILL) {
            table.rename(k);
            ASSERT_TRUE(table.find(k)) << table.message << " " << k;
            ++k;
        }
        // Reaching the limit logs nothing yet; the report comes with the next key that is not in
        // the table.
        EXPECT_TRUE(log.Errors().empty());
        table.rename(k);
        EXPECT_TRUE(table.find(k));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{table.message});
        EXPECT_LE(table.fill(), 3) << "rebuilt from the two players, then the key entered";
        EXPECT_TRUE(table.find(k));
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}
