// The random schedule generator: weeks, weeks off and games per team for even and odd
// leagues, the visitor draw without the home club for clubs few or far apart, repeatability
// under a seed, and leagues smaller than their season.
#include <gtest/gtest.h>

#include <vector>

#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/team.h"
#include "season/random_schedule.h"
#include "tools/fixture_league.h"

namespace {

void Make_League(int teams, int games, int year) {
    Fixture_Options options;
    options.teams = teams;
    options.seed = 4;
    options.rosters = false;
    ASSERT_TRUE(Build_Fixture_League(options));
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year - Get_User_Preference(PREFERENCE_SEASON_INDEX));
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, games);
}

// Attempts fail by chance (the last free teams of a week may be unlikely partners), so the
// builder tries again, as here.
int Generate_As_The_Builder_Does() {
    for (int attempt = 0; attempt < 1000; ++attempt)
        if (Generate_Random_Schedule())
            return 1;
    return 0;
}

std::vector<int> Snapshot(int teams) {
    std::vector<int> codes;
    for (int team = 0; team < teams; ++team)
        for (int week = 0; week < WEEKS_PER_SCHEDULE; ++week)
            codes.push_back(Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT));
    return codes;
}

struct Tally {
    std::vector<int> games, byes, off_in_week;
};

Tally Count(int teams, int weeks) {
    Tally t{std::vector<int>(static_cast<size_t>(teams)), std::vector<int>(static_cast<size_t>(teams)),
            std::vector<int>(static_cast<size_t>(weeks))};
    for (int team = 0; team < teams; ++team)
        for (int week = 0; week < weeks; ++week) {
            bool game = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) != 0;
            ++(game ? t.games : t.byes)[static_cast<size_t>(team)];
            t.off_in_week[static_cast<size_t>(week)] += !game;
        }
    return t;
}
}  // namespace

TEST(RandomSchedule, ByePlanOfOddLeagues) {
    struct Case {
        int teams, weeks;
        std::vector<int> byes;
    } cases[] = {
        {31, 17, {1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1}},
        {29, 17, {1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1}},
        {31, 16, {1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1}},
        {15, 16, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int> byes(static_cast<size_t>(c.weeks));
        Plan_Random_Schedule_Byes(c.teams, c.weeks, byes.data());
        EXPECT_EQ(byes, c.byes) << c.teams << "/" << c.weeks;
    }
}

namespace {
// Every game stands in both clubs' schedules, against each other, one side at home: no club
// meets two opponents in one week.
void Expect_Weeks_Pair_Up(int teams, int weeks) {
    for (int week = 0; week < weeks; ++week)
        for (int team = 0; team < teams; ++team) {
            int code = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
            if (code == 0)
                continue;
            int other = (code > 0 ? code : -code) - 1;
            ASSERT_TRUE(other >= 0 && other < teams && other != team) << team << " week " << week;
            int back = code > 0 ? -(team + 1) : team + 1;
            EXPECT_EQ(Get_Team_Schedule_Stat(other, week, SCHEDULE_OPPONENT), back) << team << " week " << week;
        }
}
}  // namespace

// Every club plays the season's games, in any year and for any count of clubs: an odd
// league gets a week more than its games, as every league does from 1990.
TEST(RandomSchedule, SeasonsOfEvenAndOddLeagues) {
    struct Case {
        int teams, games, year, weeks;
        int week_off;  // -1 none
    } cases[] = {{20, 16, 1985, 16, -1}, {20, 16, 2005, 17, 8}, {29, 16, 2005, 17, -1},
                 {31, 16, 1985, 17, -1}, {21, 12, 1960, 13, -1}, {25, 14, 1967, 15, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.teams << " teams, " << c.year);
        Make_League(c.teams, c.games, c.year);
        EXPECT_EQ(Get_Random_Schedule_Weeks(), c.weeks);
        Seed_Random_Number(21);
        ASSERT_EQ(Generate_As_The_Builder_Does(), 1);
        Tally t = Count(c.teams, c.weeks);
        for (int week = c.weeks; week < WEEKS_PER_SCHEDULE; ++week)
            for (int team = 0; team < c.teams; ++team)
                EXPECT_EQ(Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT), 0);
        EXPECT_EQ(t.games, std::vector<int>(static_cast<size_t>(c.teams), c.games));
        Expect_Weeks_Pair_Up(c.teams, c.weeks);
        if (c.teams % 2 == 0) {
            for (int week = 0; week < c.weeks; ++week)
                EXPECT_EQ(t.off_in_week[static_cast<size_t>(week)], week == c.week_off ? c.teams : 0) << week;
            continue;
        }
        std::vector<int> plan(static_cast<size_t>(c.weeks));
        Plan_Random_Schedule_Byes(c.teams, c.weeks, plan.data());
        EXPECT_EQ(t.off_in_week, plan);
        EXPECT_EQ(t.byes, std::vector<int>(static_cast<size_t>(c.teams), 1));
    }
    // Two teams of one division meet every week (from different conferences they would
    // hardly ever be drawn together).
    Make_League(2, 12, 1985);
    Set_Team_Stat(1, TEAM_DIVISION, Get_Team_Division(0));
    Seed_Random_Number(2);
    ASSERT_EQ(Generate_As_The_Builder_Does(), 1);
    EXPECT_EQ(Count(2, 12).games, std::vector<int>({12, 12}));
}

// Clubs few or far apart: once they have met, the visitor draw over every club gives the
// home club back about every time, and attempt after attempt runs out of draws. Left out of
// its own draw, the home club meets the others: every game stands in both clubs' rows and no
// club plays itself; an even league's clubs play all their games, an odd league's weeks
// leave one club out each.
TEST(RandomSchedule, HomeClubLeftOutOfItsDrawPairsFewOrFarApartClubs) {
    struct Case {
        const char* league;
        std::vector<int> divisions;  // of teams 0, 1, ...
        int year, weeks;
    } cases[] = {
        {"two clubs, one in each conference", {0, 4}, 2019, 17},
        {"two clubs, one in each conference", {0, 4}, 1985, 16},
        {"three clubs in three divisions", {0, 1, 4}, 2019, 17},
        {"a club alone in each division", {0, 1, 2, 3, 4, 5, 6, 7}, 2019, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.league << ", " << c.year);
        int teams = static_cast<int>(c.divisions.size());
        Make_League(teams, 16, c.year);
        for (int team = 0; team < teams; ++team)
            Set_Team_Stat(team, TEAM_DIVISION, c.divisions[static_cast<size_t>(team)]);
        Seed_Random_Number(6);
        for (int attempt = 0; attempt < 10; ++attempt)
            ASSERT_EQ(Generate_Random_Schedule(OPPONENT_DRAW_ALL), 0) << attempt;
        int placed = 0;
        for (int attempt = 0; attempt < 1000 && !placed; ++attempt)
            placed = Generate_Random_Schedule(OPPONENT_DRAW_OTHERS);
        ASSERT_EQ(placed, 1);
        Expect_Weeks_Pair_Up(teams, c.weeks);
        Tally t = Count(teams, c.weeks);
        if (teams % 2 == 0)
            EXPECT_EQ(t.games, std::vector<int>(static_cast<size_t>(teams), 16));
        else
            EXPECT_EQ(t.off_in_week, std::vector<int>(static_cast<size_t>(c.weeks), 1));
    }
}

TEST(RandomSchedule, SameSeedSameSeason) {
    Make_League(24, 16, 2010);
    Seed_Random_Number(77);
    ASSERT_EQ(Generate_As_The_Builder_Does(), 1);
    std::vector<int> first = Snapshot(24);
    Seed_Random_Number(77);
    ASSERT_EQ(Generate_As_The_Builder_Does(), 1);
    EXPECT_EQ(Snapshot(24), first);
    Seed_Random_Number(78);
    ASSERT_EQ(Generate_As_The_Builder_Does(), 1);
    EXPECT_NE(Snapshot(24), first);
}

// With more weeks than teams the plan runs out of teams without a week off: the weeks
// after that have none planned, one team sits out each of them, and the season is made.
TEST(RandomSchedule, LeagueSmallerThanItsSeasonStillGetsOne) {
    struct Case {
        int teams, games, year;
    } cases[] = {{15, 16, 1985}, {3, 16, 2005}, {5, 12, 1985}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teams);
        Make_League(c.teams, c.games, c.year);
        int weeks = c.games + 1;  // an odd league
        Seed_Random_Number(8);
        ASSERT_EQ(Generate_As_The_Builder_Does(), 1);
        Tally t = Count(c.teams, weeks);
        for (int week = 0; week < weeks; ++week)
            EXPECT_EQ(t.off_in_week[static_cast<size_t>(week)], 1) << week;
    }
}
