// The new-league options: equal cities and finances, and the shuffle of the players.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "frontoffice/finances.h"
#include "frontoffice/free_agents.h"
#include "league/player.h"
#include "league/random.h"
#include "league/season_lines.h"
#include "league/cities.h"
#include "league/team_finances.h"
#include "league/universe.h"
#include "players/player_creation.h"
#include "setup/new_league.h"
#include "tools/fixture_league.h"

// Builds a small league in the global league data for each test, applies one new-league option to
// it and reads the result back. The city and finance test compares the stats with fixed levels.
// The shuffle tests use All_Ids to take a table of player identifiers by team and slot before and
// after the passes, then compare the two tables. Where the outcome hangs on the random stream, the
// seed is set just before the pass, as any draw in between would shift it.
TEST(EqualizeCities, EveryCityAndTeamStartsTheSame) {
    Fixture_Options options;
    options.teams = 32;
    options.rosters = false;
    ASSERT_TRUE(Build_Fixture_League(options));
    // The table below reads cities up to number 11, so fewer than twelve would make its lookups
    // meaningless.
    ASSERT_GE(Count_Cities(), 12);
    Equalize_City_Stats();
    Reset_Team_Finances();
    const struct {
        int city, stat5, stat6;
    } staggered[] = {{0, 70000, 25000}, {3, 82000, 31000}, {10, 110000, 25000}, {11, 70000, 27000}};
    // These two stats step from city to city. The rows fit 70000 + 4000 * (city % 11) and 25000 +
    // 2000 * (city % 10): city 10 is at the top of the first cycle but back at the start of the
    // second.
    for (const auto& c : staggered) {
        EXPECT_EQ(Get_City_Stat(c.city, 5), c.stat5) << c.city;
        EXPECT_EQ(Get_City_Stat(c.city, 6), c.stat6) << c.city;
    }
    // The index is the stat number, and -1 skips stats 5 and 6, which differ between cities and
    // are checked above.
    const int level[] = {1000000, 2500000, 20000, 25000, 0, -1, -1, 3, 0, 0};
    for (int city = 0; city < Count_Cities(); ++city)
        for (int stat = 0; stat < 10; ++stat)
            if (level[stat] >= 0) {
                EXPECT_EQ(Get_City_Stat(city, stat), level[stat]) << city << " " << stat;
            }
    for (int team : {0, 31})
        for (const auto& [code, value] : {std::pair{0, 1000}, {2, 1000}, {3, 1000}, {59, 120000}, {62, 250000},
                                          {FINANCE_CASH, Get_Default_Team_Cash()}})
            EXPECT_EQ(Get_Team_Financial_Stat(team, code), value) << team << " " << code;
}

namespace {
using Roster_Ids = std::vector<std::vector<int>>;

// Empty slots stay in the table as 0, so comparing two tables also compares the slot each player
// sits in.
Roster_Ids All_Ids() {
    Roster_Ids ids(TOTAL_NUMBER_OF_TEAMS);
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            ids[t].push_back(Get_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_PLAYER_ID));
    return ids;
}

// The sum runs over the whole league, so moving a player with his lines leaves it unchanged, while
// a line opened or lost shows.
int Season_Lines_Linked() {
    int lines = 0;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Get_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_PLAYER_ID) != 0)
                lines += Count_Player_Season_Lines(static_cast<TNUM>(t), static_cast<INDEX>(s));
    return lines;
}

void Empty_Roster(int team) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        Clear_Player(static_cast<TNUM>(team), static_cast<INDEX>(s));
}
}  // namespace

TEST(ShufflePlayers, APassDrawsOncePerTeamAndSlot) {
    Fixture_Options options;
    options.teams = 8;
    options.rosters = false;
    ASSERT_TRUE(Build_Fixture_League(options));
    // Runs past the eight clubs so that the free agents and the hall are empty too.
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        Empty_Roster(t);
    Seed_Random_Number(77);
    Shuffle_Players_Pass();
    uint32_t after_pass = Get_Random_Number();
    Seed_Random_Number(77);
    // Discarding 4100 draws makes the next one number 4101. It equals the draw after the pass only
    // if the pass used exactly 4100.
    for (int i = 0; i < 4100; ++i)
        Get_Random_Number();
    EXPECT_EQ(Get_Random_Number(), after_pass);
}

TEST(ShufflePlayers, ScattersTheLeagueButKeepsTheHall) {
    Fixture_Options options;
    options.teams = 8;
    ASSERT_TRUE(Build_Fixture_League(options));
    // Puts three players in the hall, since comparing an empty hall with itself would prove
    // nothing.
    for (int k = 0; k < 3; ++k)
        ASSERT_NE(Add_Player_To_Team(HALL_OF_FAME_TEAM, 0, 0), 255);
    Roster_Ids before = All_Ids();
    std::vector<int> hall = before[HALL_OF_FAME_TEAM];
    int lines = Season_Lines_Linked();
    // The passes themselves move players and nothing else: every identifier stays, once,
    // and no season line is opened for the new teams.
    Seed_Random_Number(2019);
    // Turned off by hand because the passes are called directly here. The whole option, tested
    // below, must leave it at 1.
    Set_Universe_Short(5, 0);
    for (int pass = 0; pass < 10; ++pass)
        Shuffle_Players_Pass();
    Roster_Ids after = All_Ids();
    EXPECT_EQ(after[HALL_OF_FAME_TEAM], hall);
    std::multiset<int> was, is;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        EXPECT_LE(Get_Number_Of_Players(static_cast<TNUM>(t)), PLAYERS_PER_TEAM);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (before[t][s] != 0)
                was.insert(before[t][s]);
            if (after[t][s] != 0)
                is.insert(after[t][s]);
        }
    }
    EXPECT_EQ(was, is);
    // The multisets would also agree if an identifier had been doubled before the shuffle; this
    // rules that out.
    EXPECT_EQ(std::set<int>(is.begin(), is.end()).size(), is.size());
    EXPECT_EQ(Season_Lines_Linked(), lines);
    // Most of team 0's players now play elsewhere.
    std::set<int> first(before[0].begin(), before[0].end());
    int stayed = 0;
    // Zeros are left out, or empty slots would count as players who stayed.
    for (int id : after[0])
        stayed += id != 0 && first.count(id) ? 1 : 0;
    EXPECT_LT(stayed, Get_Number_Of_Players(0) / 2);

    // The whole option: season lines back in use afterwards, the hall untouched, the
    // rosters cut to size by the depth charts.
    ASSERT_TRUE(Build_Fixture_League(options));
    for (int k = 0; k < 3; ++k)
        ASSERT_NE(Add_Player_To_Team(HALL_OF_FAME_TEAM, 0, 0), 255);
    // The league was rebuilt, so the hall has to be read again.
    hall = All_Ids()[HALL_OF_FAME_TEAM];
    Shuffle_Players("Shuffling Players...");
    EXPECT_EQ(Get_Universe_Short(5), 1);
    after = All_Ids();
    EXPECT_EQ(after[HALL_OF_FAME_TEAM], hall);
    std::set<int> seen;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int id : after[t])
            if (id != 0) {
                EXPECT_TRUE(seen.insert(id).second) << id;
            }
}

// With both clubs full and nobody elsewhere, a pass must leave every player in the very slot he
// had.
TEST(ShufflePlayers, FullRostersKeepEveryone) {
    Fixture_Options options;
    options.teams = 2;
    ASSERT_TRUE(Build_Fixture_League(options));
    for (int t = FREE_AGENT_TEAM; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        Empty_Roster(t);
    for (int t = 0; t < 2; ++t)
        for (int s = Get_Number_Of_Players(static_cast<TNUM>(t)); s < PLAYERS_PER_TEAM; ++s)
            Fabricate_Position_Player(static_cast<TNUM>(t), static_cast<INDEX>(s), s % 15, 0);
    ASSERT_EQ(Get_Number_Of_Players(0), PLAYERS_PER_TEAM);
    ASSERT_EQ(Get_Number_Of_Players(1), PLAYERS_PER_TEAM);
    Roster_Ids before = All_Ids();
    Seed_Random_Number(5);
    Shuffle_Players_Pass();
    EXPECT_EQ(All_Ids(), before);
}
