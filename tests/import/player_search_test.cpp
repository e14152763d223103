// Finding stored players by the names of statistics files: the exact search with its
// exception files, and the best match's scores and choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "import/player_search.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/text_utils.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
// The player is put in his slot first and named afterwards, so the names given here are the ones
// that stay.
void Name_Player(int team, int slot, int id, int position, const char* first, const char* last) {
    Put_Player(team, slot, id, position);
    Set_Player_First_Name(static_cast<TNUM>(team), static_cast<INDEX>(slot), first);
    Set_Player_Last_Name(static_cast<TNUM>(team), static_cast<INDEX>(slot), last);
}

// The birth date is stored as year, month and day in one number, and 101 is January 1. In calendar
// year 2020 an age of 25 gives 1995 * 10000 + 101 = 19950101. With that birthday the player has
// reached the age on any day of the year.
void Set_Age(int team, int slot, int age) {
    Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_BIRTH_DATE,
                          (Get_Calendar_Year() - age) * 10000 + 101);
}

struct Found {
    int result;
    int team;
    int slot;
};

// The name is not const because the search may take the periods out of the caller's buffer. Team
// and slot start unset, so the search has to fill them even when it finds nobody.
Found Find_By_Name(char* name) {
    TNUM team;
    INDEX slot;
    int result = Find_Player_By_Full_Name(&team, &slot, name);
    return {result, team, slot};
}
}  // namespace

TEST(PlayerSearch, ExactNamesAndTheExceptionFiles) {
    Logged_Lines log;
    // The search writes its exception files into this folder, and they are read back at the end of
    // the test.
    std::filesystem::create_directories("Output");
    Set_Up_Player_League(2);
    Name_Player(0, 0, 1, POS_QB, "Sam", "Tarn");
    Name_Player(1, 0, 2, POS_WR, "Sam", "Tarn");
    Name_Player(1, 1, 3, POS_RB, "A.J.", "Morrow");
    Name_Player(FREE_AGENT_TEAM, 0, 4, POS_K, "DJ", "Vell");
    Name_Player(FIRST_DRAFT_POOL_TEAM, 0, 5, POS_CB, "Ode", "Pike");
    struct Case {
        const char* name;
        Found found;
        const char* after;  // the caller's buffer afterwards
    } cases[] = {
        {"Sam Tarn", {0, 1, 0}, "Sam Tarn"},  // the last of the two stays
        {"AJ Morrow", {1, 1, 1}, "AJ Morrow"},  // the stored name without its periods
        {"A.j. MORROW", {1, 1, 1}, "Aj MORROW"},  // periods go once an earlier name differs
        {"D.J. Vell", {1, FREE_AGENT_TEAM, 0}, "DJ Vell"},  // the wanted name loses its periods
        {"*Ode Pike", {1, FIRST_DRAFT_POOL_TEAM, 0}, "*Ode Pike"},  // honours mark
        {"+Ode Pike", {1, FIRST_DRAFT_POOL_TEAM, 0}, "+Ode Pike"},
        {"Lee Nobody", {0, NO_TEAM, NO_PLAYER}, "Lee Nobody"},
        {"", {0, NO_TEAM, NO_PLAYER}, ""},
        {"*", {0, NO_TEAM, NO_PLAYER}, "*"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh writable copy, as the search edits the name and the table holds
        // literals.
        char name[64];
        safe_strncpy(name, c.name, sizeof name);
        Found found = Find_By_Name(name);
        EXPECT_EQ(found.result, c.found.result) << c.name;
        EXPECT_EQ(found.team, c.found.team) << c.name;
        EXPECT_EQ(found.slot, c.found.slot) << c.name;
        EXPECT_STREQ(name, c.after);
    }
    // Sam Tarn is listed once with the number of players found, though the result itself is still
    // 1. The empty name and the lone mark also find nobody but do not reach the file of unknowns.
    EXPECT_EQ(Read_Whole_File("Output/roster-doubles.txt"), "Sam Tarn (2)\n");
    EXPECT_EQ(Read_Whole_File("Output/roster-unknowns.txt"), "Lee Nobody\n");
}

TEST(PlayerSearch, BestMatchScores) {
    Logged_Lines log;
    Set_Up_Player_League(2);
    Name_Player(0, 0, 1, POS_QB, "Sam", "Tarn");
    Set_Age(0, 0, 25);
    // The base is a function and not a stored number because the overall estimate is read again
    // after each case changes position and age. The table then holds only what the match adds.
    auto base = [] { return Get_Player_Stat(0, 0, 3, ESTIMATE_OVERALL) + 500LL; };
    // The same position is worth 2000, and a player of another unit loses 1000: a kicker wanted as
    // quarterback gets 62 * 20 - 1000 = 240. Being on the preferred team adds 5000, hence 7000.
    // Ages 20 and 40 cost nothing, while 19 and 45 cost 10 each.
    struct Case {
        int position;   // the player's
        int age;
        int preferred;
        int wanted;
        long long score;  // above the base
    } cases[] = {
        {POS_QB, 25, NO_TEAM, POS_QB, 2000},
        {POS_RB, 25, NO_TEAM, POS_QB, 74 * 20},
        {POS_DE, 25, NO_TEAM, POS_T, 72 * 20 - 1000},
        {POS_K, 25, NO_TEAM, POS_QB, 62 * 20 - 1000},
        {POS_QB, 25, 0, POS_QB, 7000},
        {POS_QB, 25, 1, POS_QB, 2000},
        {POS_QB, 20, NO_TEAM, POS_QB, 2000},
        {POS_QB, 19, NO_TEAM, POS_QB, 1990},
        {POS_QB, 40, NO_TEAM, POS_QB, 2000},
        {POS_QB, 45, NO_TEAM, POS_QB, 1990},
        {99, 25, NO_TEAM, POS_QB, -24 * 20 - 1000},  // no position: its own unit
    };
    for (const Case& c : cases) {
        Set_Player_Vital_Stat(0, 0, VITAL_POSITION, c.position);
        Set_Age(0, 0, c.age);
        EXPECT_EQ(Get_Player_Match_Score(0, 0, c.preferred, c.wanted) - base(), c.score)
            << c.position << " " << c.age << " " << c.preferred << " " << c.wanted;
    }
}

TEST(PlayerSearch, BestMatchChoice) {
    Logged_Lines log;
    Set_Up_Player_League(2);
    Set_User_Preference(PREFERENCE_PERFECT_SCOUTING, 1);  // the overall without scouting's error
    Name_Player(0, 0, 1, POS_QB, "Sam", "Tarn");
    Name_Player(0, 1, 2, POS_QB, "Sam", "Tarn");
    Name_Player(1, 0, 3, POS_QB, "Sam", "Tarn");
    Name_Player(1, 1, 4, 99, "Lost", "Cause");
    // All four players get the same age, so age cannot decide between the three Sam Tarns until
    // one is changed below.
    for (int slot = 0; slot < 2; ++slot)
        for (int team = 0; team < 2; ++team)
            Set_Age(team, slot, 25);
    TNUM team;
    INDEX slot;
    // Equal scores: the first in team and slot order.
    EXPECT_EQ(Find_Player_Best_Match(&team, &slot, "SAM TARN", NO_TEAM, POS_QB), 1);
    EXPECT_EQ(team, 0);
    EXPECT_EQ(slot, 0);
    // The preferred team's bonus outweighs the order of the slots, so team 1 wins although team 0
    // comes first. The honours mark is skipped and the case of the letters does not matter.
    EXPECT_EQ(Find_Player_Best_Match(&team, &slot, "*Sam Tarn", 1, POS_QB), 1);
    EXPECT_EQ(team, 1);
    EXPECT_EQ(slot, 0);
    // At 19 the first player scores 10 less than the other two. Those are equal, and slot 1 of
    // team 0 comes before team 1.
    Set_Age(0, 0, 19);
    EXPECT_EQ(Find_Player_Best_Match(&team, &slot, "Sam Tarn", NO_TEAM, POS_QB), 1);
    EXPECT_EQ(team, 0);
    EXPECT_EQ(slot, 1);
    // A score of 0 or less is never chosen.
    ASSERT_LE(Get_Player_Match_Score(1, 1, NO_TEAM, POS_QB), 0);
    // The name does match a stored player here, but his position 99 pulls the score to 0 or below.
    // The result is the same as for an unknown name, with team and slot set to none.
    EXPECT_EQ(Find_Player_Best_Match(&team, &slot, "Lost Cause", NO_TEAM, POS_QB), 0);
    EXPECT_EQ(team, NO_TEAM);
    EXPECT_EQ(slot, NO_PLAYER);
    EXPECT_EQ(Find_Player_Best_Match(&team, &slot, "Nobody Here", NO_TEAM, POS_QB), 0);
    EXPECT_EQ(Find_Player_Best_Match(&team, &slot, "", NO_TEAM, POS_QB), 0);
}
