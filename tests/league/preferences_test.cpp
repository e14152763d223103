// Universe statistics and user preferences: their limits, the exact messages of their
// accessors in "debug.txt", and the header texts with their sizes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "league/log.h"
#include "league/preferences.h"
#include "league/universe.h"
#include "news/fame_file.h"
#include "tests/support/temp_dir.h"

namespace {
// Searches the whole log text for a substring, so a line written earlier in a test still matches
// later. A check that something is absent therefore has to come before the calls that may log it.
bool Log_Has(const std::string& text) {
    return Read_Whole_File(LOG_FILE_NAME).find(text) != std::string::npos;
}

class LeagueSettings : public testing::Test {
protected:
    // Universe is one global shared by the tests, so it is cleared here to keep the values of one
    // test from reaching the next.
    void SetUp() override { Clear_Universe_Data(); }
    // As a member it is built before SetUp runs and lasts until the fixture is destroyed, so it
    // covers the whole test body.
    Scoped_Work_Dir dir_;
};
}  // namespace

TEST_F(LeagueSettings, GamesPerSeasonReadsBackAsAtMost16) {
    // Written straight into the array, past the setter, to get a value above the limit into the
    // header.
    Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON] = 20;
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON), 16);
    EXPECT_EQ(Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON], 16) << "stored back at the first read";

    // Planted again because the read above has already stored 16. From 20 the increment must give
    // 16 + 1 = 17, where an unlimited one would give 21. The stored 17 is itself above what a read
    // returns.
    Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON] = 20;
    Increment_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    EXPECT_EQ(Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON], 17) << "limited first, then counted";

    Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON] = 14;
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON), 14);
}

TEST_F(LeagueSettings, WildCardTeamsAboveFourAreLoggedButKept) {
    Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, 4);
    // 4 is the highest value accepted without a message. This check must precede the increment,
    // which logs the same text.
    EXPECT_FALSE(Log_Has("nValue too high"));
    // The increment goes through the setter: the message names Set_Universe_Stat and carries the
    // new value, 4 + 1 = 5.
    Increment_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS), 5);
    EXPECT_TRUE(Log_Has("ERROR: nValue too high in Set_Universe_Stat(WILD_CARD_TEAMS, 5)\n"));
    Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, 7);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS), 7);
    EXPECT_TRUE(Log_Has("ERROR: nValue too high in Set_Universe_Stat(WILD_CARD_TEAMS, 7)\n"));
}

TEST_F(LeagueSettings, StatNumbersOutsideTheHeaderAreRefused) {
    // A full copy of the header for a byte comparison, so a stray write to any field shows,
    // whether from the refused reads or the refused writes.
    auto before = std::make_unique<UNIVERSE_HEADER>(Universe.header);
    // A refused read returns 0, which a caller cannot tell from a stored 0; only the log line
    // makes the difference.
    EXPECT_EQ(Get_Universe_Stat(20), 0);
    EXPECT_EQ(Get_Universe_Stat(-1), 0);
    Set_Universe_Stat(20, 5);
    Increment_Universe_Stat(-3);
    EXPECT_EQ(std::memcmp(before.get(), &Universe.header, sizeof Universe.header), 0);
    EXPECT_TRUE(Log_Has("ERROR: nStat out of bounds in Get_Universe_Stat([20])\n"));
    EXPECT_TRUE(Log_Has("ERROR: nStat out of bounds in Get_Universe_Stat([-1])\n"));
}

TEST_F(LeagueSettings, PercentageAdjustments) {
    // Here n is the statistic's index and stat the percentage planted in it. The result is value x
    // (100 + stat) / 100: 1000 with -25 gives 750.
    struct Case {
        int value, n, stat, expected;
        bool logged;
    } cases[] = {
        {1000, 16, 10, 1100, false},
        {1000, 16, -25, 750, false},
        {333, 15, 50, 500, false},     // 499.5 rounds away from zero
        {-333, 18, 50, -500, false},
        {1000, 14, 10, 1100, true},    // outside 15..18: logged, scaled all the same
        {1000, 0, 20, 1160, true},     // statistic 0 is limited to 16 first
    };
    for (const Case& c : cases) {
        // A fresh directory for each case gives it its own log. Otherwise the last case could pass
        // on the message logged by the case before it.
        Scoped_Work_Dir dir;
        Clear_Universe_Data();
        Universe.header.universe_stats[c.n] = c.stat;
        EXPECT_EQ(Modify_For_Universe_Stat(c.value, c.n), c.expected) << c.value << " stat " << c.n;
        EXPECT_EQ(Log_Has("ERROR: Invalid nStat in Modify_For_Universe_Stat()\n"), c.logged) << c.n;
    }
}

TEST_F(LeagueSettings, TradeGoodwillStaysWithinLimits) {
    // The sum is held to -2000..2000: 1800 + 500 = 2300 becomes 2000. The last two cases overflow
    // 32 bits if added plainly; a wrapped 2000 + INT32_MAX is negative and would end at -2000
    // instead of 2000.
    struct Case {
        int start, delta, expected;
    } cases[] = {{1800, 500, 2000}, {0, -5000, -2000}, {100, -50, 50}, {2000, INT32_MAX, 2000},
                 {-2000, INT32_MIN, -2000}};
    for (const Case& c : cases) {
        Universe.header.universe_stats[UNIVERSE_STAT_TRADE_GOODWILL] = c.start;
        Adjust_Universe_Stat_7(c.delta);
        EXPECT_EQ(Universe.header.universe_stats[UNIVERSE_STAT_TRADE_GOODWILL], c.expected) << c.start << " + " << c.delta;
    }
}

TEST_F(LeagueSettings, PreferencesIntsShortsAndBounds) {
    // Preferences up to 239 are stored as ints and 240 to 359 as shorts, so these three calls
    // touch both sides of the border and the last slot. 70000 does not fit a short and keeps its
    // low 16 bits, 4464.
    Set_User_Preference(239, 123456789);
    Set_User_Preference(240, 0x8001);
    Set_User_Preference(359, 70000);
    EXPECT_EQ(Get_User_Preference(239), 123456789);
    EXPECT_EQ(Get_User_Preference(240), -32767) << "a short is widened with its sign";
    EXPECT_EQ(Get_User_Preference(359), 70000 - 65536);

    // Taken after the valid stores, so the comparison covers a block with non-zero content at the
    // border and at the end.
    auto before = std::make_unique<USER_PREFERENCE_BLOCK>(Universe.preferences);
    Set_User_Preference(360, 9);
    Set_User_Preference(-1, 9);
    EXPECT_EQ(std::memcmp(before.get(), &Universe.preferences, sizeof Universe.preferences), 0);
    // Must stay ahead of the reads below, since their messages contain the same word.
    EXPECT_FALSE(Log_Has("nPreference")) << "the setter stores nothing and logs nothing";

    EXPECT_EQ(Get_User_Preference(360), 0);
    EXPECT_EQ(Get_User_Preference(-1), 0);
    EXPECT_TRUE(Log_Has("ERROR: nPreference out of bounds in Get_User_Preference([360])\n"));
    EXPECT_TRUE(Log_Has("ERROR: nPreference out of bounds in Get_User_Preference([-1])\n"));
}

TEST_F(LeagueSettings, HeaderTextsKeepTheirSizes) {
    // Each row pairs a setter with its getter; stored is the longest text kept, one less than the
    // field because the terminator needs a place.
    struct Case {
        void (*set)(const char*);
        void (*get)(char*);
        int stored;
    } cases[] = {
        {Set_Owner_Name, Get_Owner_Name, OWNER_NAME_SIZE - 1},
        {Set_Database_Notes, Get_Database_Notes, DATABASE_NOTES_SIZE - 1},
        {Set_Skin_Name, Get_Skin_Name, SKIN_NAME_SIZE - 1},
    };
    std::string long_text(3000, 'n');
    for (const Case& c : cases) {
        // Larger than the 3000-character text, so even a text that was not cut would fit here.
        char out[4096];
        c.set("fire");
        c.get(out);
        EXPECT_STREQ(out, "fire");
        c.set(long_text.c_str());
        c.get(out);
        EXPECT_EQ(std::strlen(out), static_cast<size_t>(c.stored));
    }
    // A block read from a file may hold a name without its terminator.
    std::memset(Universe.header.owner_name, 'x', sizeof Universe.header.owner_name);
    // Exactly the size of the field: the getter has to cut the unterminated name to
    // OWNER_NAME_SIZE - 1 characters and add the terminator itself.
    char out[OWNER_NAME_SIZE];
    Get_Owner_Name(out);
    EXPECT_EQ(std::string(out), std::string(OWNER_NAME_SIZE - 1, 'x'));
    // The notes still hold what the loop stored, so filling and reading the owner name has not
    // disturbed them.
    EXPECT_EQ(std::string(Universe.header.database_notes), std::string(DATABASE_NOTES_SIZE - 1, 'n'));
}

TEST_F(LeagueSettings, FameFileOwnerNameReplacesOnlyTheName) {
    auto fame = std::make_unique<FAME_FILE>();
    std::strcpy(fame->owner_name, "My Name");
    // This name and the number below are markers away from the owner name; the final comparison
    // fails if rewriting the name loses them.
    std::strcpy(fame->tables[2][3].manager_name, "Old Coach");
    fame->values[235] = 77;
    ASSERT_EQ(Write_Fame_File(fame.get()), 1);

    EXPECT_EQ(Set_Fame_File_Owner_Name("Jana Novak"), 1);
    auto back = std::make_unique<FAME_FILE>();
    ASSERT_EQ(Read_Fame_File(back.get()), 1);
    EXPECT_STREQ(back->owner_name, "Jana Novak");
    // Turns the original block into the expected one. The new name is longer than the old, so no
    // remains of the old one are left behind the terminator to upset the byte comparison.
    std::strcpy(fame->owner_name, "Jana Novak");
    EXPECT_EQ(std::memcmp(fame.get(), back.get(), sizeof *back), 0);
}

TEST_F(LeagueSettings, FameFileOwnerNameNeedsAReadableFile) {
    // Nothing has written a fame file in this test yet, so the read fails and the call returns 0.
    EXPECT_EQ(Set_Fame_File_Owner_Name("Jana Novak"), 0);
    EXPECT_FALSE(std::filesystem::exists(FAME_FILE_NAME)) << "no file of zeros is made in its place";

    // A file that exists but is too short is the second way to fail; it must be left as it was,
    // still empty.
    Write_Whole_File(FAME_FILE_NAME, "");
    EXPECT_EQ(Set_Fame_File_Owner_Name("Jana Novak"), 0);
    EXPECT_EQ(Read_Whole_File(FAME_FILE_NAME), "");
}
