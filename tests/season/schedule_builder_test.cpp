// Building a season's schedule: which builder a league gets, what the season looks like,
// how many random numbers each builder draws, the era of the schedule files, the second
// round for clubs the first cannot pair and a league that cannot be scheduled at all.
#include <gtest/gtest.h>

#include <string>

#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/universe.h"
#include "season/random_schedule.h"
#include "season/schedule_builder.h"
#include "season/schedule_slots_tables.h"
#include "season/schedule_templates.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {

// ASSERT_TRUE returns from this helper only, so a failed build is reported but the calling test
// still runs on.
void Make_League(int teams, int games, int year) {
    Fixture_Options options;
    options.teams = teams;
    options.seed = 11;
    options.rosters = false;
    ASSERT_TRUE(Build_Fixture_League(options));
    // The start year is stored less the season index, so that the two add up to the wanted year
    // whatever index the preferences hold.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year - Get_User_Preference(PREFERENCE_SEASON_INDEX));
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, games);
}

// The arrays must start at zero because Shape_Of_Season only counts up. The per-team figures are
// sized for the largest league, and entries past the league's last team stay 0.
struct Season_Shape {
    int games[MAX_LEAGUE_TEAMS] = {};
    int home[MAX_LEAGUE_TEAMS] = {};
    int byes[MAX_LEAGUE_TEAMS] = {};
    int games_in_week[WEEKS_PER_SCHEDULE] = {};
};

// Reads each team's row: 0 is a week off, a positive code is a home game against team code - 1,
// and a negative code is an away game. If team 3 hosts team 7, row 3 holds 8 and row 7 holds -4. A
// row with 16 games over 17 weeks therefore has one week off.
Season_Shape Shape_Of_Season(int weeks) {
    Season_Shape s;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        for (int week = 0; week < weeks; ++week) {
            int code = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
            if (code == 0) {
                ++s.byes[team];
                continue;
            }
            ++s.games[team];
            if (code > 0) {
                ++s.home[team];
                // Counted from the home side only, since the same game also stands in the
                // visitor's row and would otherwise count twice.
                ++s.games_in_week[week];
                // Both rows name each other.
                EXPECT_EQ(Get_Team_Schedule_Stat(code - 1, week, SCHEDULE_OPPONENT), -(team + 1));
            }
        }
    return s;
}

// How many numbers the generator gave since it was seeded with seed.
int Draws_Since_Seed(uint32_t seed) {
    // Takes the number that comes next, starts the seed's sequence again and counts the numbers in
    // front of it. If nothing was drawn, the first number already matches and the result is 0. The
    // call moves the generator, so it has to come after the schedule is made and once per seeding.
    uint32_t next = Get_Random_Number();
    Seed_Random_Number(seed);
    for (int n = 0; n < 100000; ++n)
        if (Get_Random_Number() == next)
            return n;
    // No match among the first 100000 numbers. This also differs from 0, so a test that only asks
    // whether anything was drawn accepts it.
    return -1;
}
}  // namespace

// The same 28 clubs and 16 games take 16 weeks in 1989 and 17 in 1990, so the calendar has to
// follow the schedule made and not the number of games.
TEST(ScheduleBuilder, CalendarFollowsTheLastScheduledWeek) {
    struct Case {
        int teams, games, year, weeks;
    } cases[] = {
        {32, 16, 2019, 17}, {31, 16, 2001, 17}, {30, 16, 1998, 17}, {28, 16, 1989, 16}, {28, 16, 1990, 17},
        {28, 14, 1976, 14}, {26, 14, 1972, 14}, {12, 12, 1959, 12},  {20, 16, 2005, 17}, {20, 16, 1985, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.teams << " teams, " << c.games << " games, " << c.year);
        Make_League(c.teams, c.games, c.year);
        Seed_Random_Number(5);
        // The return value lies five past the number of weeks: 17 weeks give 22, and the calendar
        // values then run 17, 18, 19 and so on.
        EXPECT_EQ(Make_Season_Schedule(), c.weeks + 5);
        for (int n = 0; n < NUMBER_OF_CALENDAR_VALUES; ++n)
            EXPECT_EQ(Get_Season_Calendar_Value(n), c.weeks + n);
        // Weeks beyond the last scheduled one must be empty in every row, or they would count as
        // games.
        for (int team = 0; team < c.teams; ++team)
            for (int week = c.weeks; week < WEEKS_PER_SCHEDULE; ++week)
                EXPECT_EQ(Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT), 0);
    }
}

// A template pairs slots, not teams, so the test finds each team's slot for the year, turns that
// mapping round and compares every template game with the schedule made.
TEST(ScheduleBuilder, TemplateSeasonTakesTheYearsSlots) {
    struct Case {
        int year;
        bool by_standings;
    } cases[] = {{2019, false}, {2013, false}, {2008, false}, {2021, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        Make_League(32, 16, c.year);
        Seed_Random_Number(1);
        Make_Season_Schedule();
        // Must come straight after the schedule is made, before anything else can draw a number.
        EXPECT_EQ(Draws_Since_Seed(1), 0);
        Season_Shape s = Shape_Of_Season(17);
        for (int team = 0; team < 32; ++team) {
            EXPECT_EQ(s.games[team], 16);
            EXPECT_EQ(s.home[team], 8);
            EXPECT_EQ(s.byes[team], 1);
        }
        // The inverse of Get_Template_Slot. It is filled completely only when the 32 teams hold 32
        // different slots.
        int team_of_slot[32];
        for (int team = 0; team < 32; ++team) {
            int slot = Get_Template_Slot(team, c.year);
            if (c.year == 2019)
                EXPECT_EQ(slot, TEMPLATE_YEAR_SLOTS[2019 - FIRST_OWN_SLOT_TABLE_YEAR][team]);
            // With standings, the slot is the division's block of four plus the place in it:
            // division 2, standing 1 gives slot 9.
            if (c.by_standings)
                EXPECT_EQ(slot, 4 * Get_Team_Division(team) + Get_Team_Division_Standing(team));
            team_of_slot[slot] = team;
        }
        for (int week = 0; week < 17; ++week)
            for (int game = 0; game < 16; ++game) {
                // A negative home slot marks a row without a game.
                int home = Get_Schedule_Opponent(week, game, 1);
                if (home < 0)
                    continue;
                int away = Get_Schedule_Opponent(week, game, 0);
                // Only the home row is compared here, because Shape_Of_Season has already matched
                // it with the visitor's row.
                EXPECT_EQ(Get_Team_Schedule_Stat(team_of_slot[home], week, SCHEDULE_OPPONENT), team_of_slot[away] + 1);
            }
    }
}

// The number of draws is checked exactly, because one draw more or less would shift every later
// number of the same seed. The 30-team league, for example, takes none in 1998 and 12 in 1999.
TEST(ScheduleBuilder, FixedSchedulesDrawOnlyOutsideTheirOwnSeason) {
    struct Case {
        int teams, games, year, draws;
    } cases[] = {
        {12, 12, 1959, 0}, {12, 12, 1962, 1},  {26, 14, 1972, 0}, {26, 14, 1973, 2},  {28, 14, 1976, 0},
        {28, 14, 1980, 0}, {28, 16, 1986, 0},  {28, 16, 1987, 0}, {28, 16, 1990, 0},  {28, 16, 1995, 2},
        {30, 16, 1998, 0}, {30, 16, 1999, 12}, {31, 16, 2001, 0}, {31, 16, 2003, 12}, {32, 16, 2019, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.teams << " teams in " << c.year);
        Make_League(c.teams, c.games, c.year);
        Seed_Random_Number(9);
        Make_Season_Schedule();
        EXPECT_EQ(Draws_Since_Seed(9), c.draws);
        // Asking for 17 weeks also suits the shorter schedules: their empty weeks at the end add
        // to byes, which this test does not read, and leave games unchanged.
        Season_Shape s = Shape_Of_Season(17);
        for (int team = 0; team < c.teams; ++team)
            EXPECT_EQ(s.games[team], c.games) << team;
    }
}

// The same count can fit one year and not the next: 16 games are off in 1977 and accepted in 1978.
// The case with 18 games must stay last, since the checks after the loop read the league it leaves
// behind.
TEST(ScheduleBuilder, GameCountEraDecidesWhetherFilesAreTried) {
    struct Case {
        int year, games, off;
    } cases[] = {{2000, 16, 0}, {1965, 16, 1}, {1977, 16, 1}, {1978, 16, 0}, {1960, 13, 0},
                 {1960, 14, 1}, {2010, 11, 1}, {1990, 18, 0}};
    for (const Case& c : cases) {
        Make_League(12, c.games, c.year);
        EXPECT_EQ(Is_Game_Count_Off_Era(), c.off) << c.year << "/" << c.games;
    }
    // A stored value above 16 is read as 16 and written back.
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON), 16);
    // Reads the stored field directly, to show that the value itself was changed and not just the
    // one returned.
    EXPECT_EQ(Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON], 16);
}

TEST(ScheduleBuilder, ThirtyTwoTeamsOutsideEightDivisionsOfFourDrawTheirSeason) {
    Make_League(32, 16, 2005);
    // Team 5 goes to division 0, or to 1 if team 6 is in 0, so the two never share a division
    // afterwards.
    Set_Team_Stat(5, TEAM_DIVISION, Get_Team_Division(6) == 0 ? 1 : 0);
    // The division changed underneath the standings, so they are rebuilt before the schedule is
    // made.
    Rebuild_Division_Standings();
    Seed_Random_Number(3);
    EXPECT_EQ(Make_Season_Schedule(), 22);
    EXPECT_NE(Draws_Since_Seed(3), 0);
    Season_Shape s = Shape_Of_Season(17);
    // Sixteen games in 17 weeks leave one week over, and with an even number of clubs all of them
    // are off together in week index 8.
    EXPECT_EQ(s.games_in_week[8], 0);
    for (int team = 0; team < 32; ++team)
        EXPECT_EQ(s.games[team], 16);
}

// A league the generator cannot schedule gets one message and an empty season instead of
// a builder that starts over for ever.
TEST(ScheduleBuilder, UnschedulableLeagueEndsWithAnEmptyCalendar) {
    Clear_Universe_Data();
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
    // The calendar is filled with nonzero values first, so the zeros at the end show that the
    // failed build cleared it.
    for (int n = 0; n < NUMBER_OF_CALENDAR_VALUES; ++n)
        Set_Season_Calendar_Value(n, 17 + n);
    // Messages left by an earlier test would spoil the count of exactly one.
    Clear_Headless_Messages();
    EXPECT_EQ(Make_Season_Schedule(), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Season Schedule");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Unable to generate a season schedule for this league. Try moving or erasing teams in the League "
              "Editor.");
    for (int n = 0; n < NUMBER_OF_CALENDAR_VALUES; ++n)
        EXPECT_EQ(Get_Season_Calendar_Value(n), 0);
}

// Two clubs, one in each conference: once they have met, the first round's visitor draw
// gives the home club back about every time and all its 1000 attempts run out of draws.
// The season comes from the second round, which leaves the home club out of its own draw.
TEST(ScheduleBuilder, ClubsTheFirstRoundCannotPairGetTheSecondRoundsSeason) {
    Make_League(2, 16, 2019);
    // Divisions 0 to 3 form one conference and 4 to 7 the other. With both clubs in one conference
    // the first round could succeed and the second would go untested.
    ASSERT_NE(Get_Team_Division(0) / 4, Get_Team_Division(1) / 4);
    Seed_Random_Number(6);
    Clear_Headless_Messages();
    ASSERT_EQ(Make_Season_Schedule(), 22);
    // The first round's failure must stay silent as long as the second round delivers a season.
    EXPECT_TRUE(Get_Headless_Messages().empty());
    Season_Shape s = Shape_Of_Season(17);
    EXPECT_EQ(s.games[0], 16);
    EXPECT_EQ(s.games[1], 16);
    EXPECT_EQ(s.games_in_week[8], 0);
}
