// League rules by season year, with the worked figures of the cap, its yearly update and
// the inflation factor.
#include <gtest/gtest.h>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/team.h"
#include "league/universe.h"
#include "season/season_rules.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"

namespace {

// Makes the given year current by storing the start year that lies season_index seasons earlier,
// so 2014 at index 3 stores 2011. An index of 0 makes the year the league's first season, while a
// higher one means the league has played its way there.
void Set_Year(int year, int season_index) {
    Set_User_Preference(PREFERENCE_SEASON_INDEX, season_index);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year - season_index);
}
}  // namespace

// Each row differs from the one before it in at least one rule, so a change applied in the wrong
// year shows up. From 2016 to 2017 only the overtime length moves, from 15 to 10. The values don't
// simply grow: wild cards go 0, 1, 2, 3, back to 2 and to 3 again in 2020.
TEST(SeasonRules, SettingsByYear) {
    struct Case {
        int year, games, wild_cards, overtime_games, playoff_overtime, overtime_rules, two_point, hash, length,
            touchback, kickoff, missed_spot, title;
    } cases[] = {
        {1955, 12, 0, 0, 2, 0, 0, 0, 15, 0, 2, 2, 0}, {1966, 14, 0, 0, 2, 0, 0, 0, 15, 0, 2, 2, 1},
        {1970, 14, 1, 0, 2, 0, 0, 0, 15, 0, 2, 2, 1}, {1974, 14, 1, 1, 2, 0, 0, 0, 15, 0, 1, 1, 1},
        {1978, 16, 2, 1, 2, 0, 0, 0, 15, 0, 1, 1, 1}, {1990, 16, 3, 1, 2, 0, 0, 0, 15, 0, 1, 1, 1},
        {1994, 16, 3, 1, 2, 0, 1, 0, 15, 0, 0, 0, 1}, {2002, 16, 2, 1, 2, 0, 1, 0, 15, 0, 0, 0, 1},
        {2010, 16, 2, 1, 3, 0, 1, 0, 15, 0, 0, 0, 1}, {2011, 16, 2, 1, 3, 0, 1, 0, 15, 0, 1, 0, 1},
        {2013, 16, 2, 1, 3, 1, 1, 0, 15, 0, 1, 0, 1}, {2015, 16, 2, 1, 3, 1, 1, 1, 15, 0, 1, 0, 1},
        {2016, 16, 2, 1, 3, 1, 1, 1, 15, 1, 1, 0, 1}, {2017, 16, 2, 1, 3, 1, 1, 1, 10, 1, 1, 0, 1},
        {2020, 16, 3, 1, 3, 1, 1, 1, 10, 1, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        // Clearing first keeps a setting from the previous year's row from passing as this year's
        // result.
        Clear_Universe_Data();
        Set_Year(c.year, 0);
        // No row expects 20 games, so the count read back must have been written by
        // Apply_Season_Rules.
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 20);
        Apply_Season_Rules();
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON), c.games);
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS), c.wild_cards);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME), c.overtime_games);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_PLAYOFF_OVERTIME), c.playoff_overtime);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_OVERTIME_RULES), c.overtime_rules);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_TWO_POINT_CONVERSIONS), c.two_point);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_EXTRA_POINT_HASH), c.hash);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_OVERTIME_MINUTES), c.length);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_KICKOFF_TOUCHBACK), c.touchback);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_KICKOFF_LOCATION), c.kickoff);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_MISSED_FIELD_GOAL_SPOT), c.missed_spot);
        EXPECT_EQ(Get_Universe_Short(9), c.title);
    }
}

// The years outside 1994 to 2020 are worked out from the nearest end. Going back, each year takes
// 4% off: 34,600,000 x 0.96 = 33,216,000 for 1993. Going forward, 2021 adds 3% to 198,200,000,
// giving 204,146,000. The 2050 figure is 1.9 times the 2020 one, and 2090 has the same, so growth
// has stopped by then.
TEST(SeasonRules, SalaryCapOfAYear) {
    struct Case {
        int year, cap;
    } cases[] = {{1994, 34600000}, {2006, 102000000}, {2020, 198200000}, {1993, 33216000}, {1970, 12989298},
                 {1951, 5980523},  {2021, 204146000}, {2050, 376580000}, {2090, 376580000}};
    for (const Case& c : cases)
        EXPECT_EQ(Get_Season_Salary_Cap(c.year), c.cap) << c.year;
}

// The rows for 2014 move toward 133,000,000. From 130,500,000 the raise is 2,500,000, about 1.9%,
// and is dropped. In owner mode the economy scales the raise, not the whole cap: 23,000,000 x 1200
// / 1000 = 27,600,000, which takes 110,000,000 to 137,600,000.
TEST(SeasonRules, CapMovesUpByTheMoneyStep) {
    struct Case {
        const char* what;
        int year, cap, owner_mode, economy, new_cap;
    } cases[] = {
        {"raise under 2% ignored", 2014, 130500000, 0, 1000, 130500000},
        {"raise rounded to the step", 2014, 120000000, 0, 1000, 133000000},
        {"owner mode scales the raise", 2014, 110000000, 1, 1200, 137600000},
        {"no cap stays none", 2014, 0, 0, 1000, 0},
        {"a cap never falls", 2011, 128000000, 0, 1000, 128000000},
        {"no cap table before 1994", 1990, 20000000, 0, 1000, 20000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear_Universe_Data();
        Set_Year(c.year, 3);
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, c.cap);
        Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
        Set_Universe_Stat(UNIVERSE_STAT_ECONOMY, c.economy);
        Set_User_Preference(PREFERENCE_OWNER_MODE, c.owner_mode);
        Update_Salary_Cap();
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP), c.new_cap);
    }
}

// The factor is the cap in thousandths of the 2020 cap, rounded to nearest: 34,600,000 /
// 198,200,000 x 1000 = 174.57, giving 175 where cutting off the fraction would give 174.
TEST(SeasonRules, InflationFollowsTheCap) {
    Clear_Universe_Data();
    Set_Year(2020, 0);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 198200000);
    EXPECT_EQ(Set_Inflation_Factor_From_Cap(), 1000);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 34600000);
    EXPECT_EQ(Set_Inflation_Factor_From_Cap(), 175);
    // Without a cap the year's cap stands in.
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
    Set_Year(1994, 0);
    EXPECT_EQ(Set_Inflation_Factor_From_Cap(), 175);
    // The factor is stored in the universe as well as returned.
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_INFLATION), 175);
}

// At index 0 the league begins in 1970 and keeps its conferences; at index 2 it began in 1968 and
// reaches 1970 by play, so they swap.
TEST(SeasonRules, ConferencesSwapOnlyWhenPlayedInto1970) {
    Fixture_Options options;
    options.teams = 8;
    options.rosters = false;
    for (int season_index : {0, 2}) {
        // The league is rebuilt for each index, since a swap would otherwise carry over into the
        // next pass.
        ASSERT_TRUE(Build_Fixture_League(options));
        int before = Universe.teams[0].team_stats[0];
        Set_Year(1970, season_index);
        Apply_Season_Rules();
        int after = Universe.teams[0].team_stats[0];
        // Four division numbers make up a conference, so dividing by 4 compares conferences and
        // ignores a move within one.
        EXPECT_EQ(before / 4 != after / 4, season_index > 0) << season_index;
    }
}

// The development defaults reach every player of the league teams in use, wherever they
// stand in the team numbers, and of every pseudo-team, the hall of fame included; a slot
// given up keeps what its players had. In 2020 a quarterback declines from 32 + 3.
TEST(SeasonRules, DevelopmentDefaultsForEveryTeamInUse) {
    struct Case {
        const char* what;
        int team;
        int position;
        bool reset;
        int decline_age;
    } cases[] = {
        {"a league team", 0, POS_QB, true, 35},
        {"a slot given up", 1, POS_RB, false, 0},
        {"a league team after the gap", 2, POS_K, true, 35},
        {"free agents", FREE_AGENT_TEAM, POS_CB, true, 28},
        {"hall of fame", HALL_OF_FAME_TEAM, POS_RB, true, 27},
        {"draft pool", 40, POS_G, true, 30},
    };
    Set_Up_Player_League(3);
    int id = 1;
    for (const Case& c : cases) {
        Put_Player(c.team, 4, id++, c.position);
        // The loop relies on the four development fields having consecutive numbers. The marker 7
        // matches none of the defaults, so an untouched field can be told from a reset one.
        for (int vital = VITAL_DECLINE_RATE; vital <= VITAL_DECLINE_START_AGE; ++vital)
            Set_Player_Vital_Stat(static_cast<TNUM>(c.team), 4, vital, 7);
    }
    // Freeing team 1 leaves a gap below team 2, so a pass over just the first two team numbers
    // would miss a team in use.
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_FREE_SLOT);
    Reset_Player_Development_Fields();
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_COMPUTER);
    for (const Case& c : cases) {
        TNUM team = static_cast<TNUM>(c.team);
        EXPECT_EQ(Get_Player_Vital_Stat(team, 4, VITAL_DECLINE_RATE), c.reset ? 100 : 7) << c.what;
        EXPECT_EQ(Get_Player_Vital_Stat(team, 4, VITAL_GROWTH_RATE), c.reset ? 100 : 7) << c.what;
        EXPECT_EQ(Get_Player_Vital_Stat(team, 4, VITAL_GROWTH_END_AGE), c.reset ? 25 : 7) << c.what;
        // The decline age depends on position, from 27 for the running back to 35 for the
        // quarterback and kicker. The 0 in the freed slot's row is never compared, as that row
        // expects 7.
        EXPECT_EQ(Get_Player_Vital_Stat(team, 4, VITAL_DECLINE_START_AGE), c.reset ? c.decline_age : 7) << c.what;
    }
}
