// Team season totals: stored and derived codes of a team and of the league, the rank by
// a total, the writer's reports and the season change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/team_totals.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

// Values go in through Set_Team_Totals_Stat as team, category, row, stat, value, and the same
// reader returns both the stored codes and the ones worked out from them. Rates come back as
// scaled integers: 300 completions of 480 attempts give 300 * 1000 / 480 = 625.
TEST(TeamTotals, DerivedCodesOfATeam) {
    Set_Up_Player_League(2);
    Set_Team_Totals_Stat(0, 3, 0, 2, 480);   // passers: attempts
    Set_Team_Totals_Stat(0, 3, 0, 3, 300);   // completions
    Set_Team_Totals_Stat(0, 3, 0, 5, 3600);  // passing yards
    Set_Team_Totals_Stat(0, 0, 0, 7, 420);   // backs: carries
    Set_Team_Totals_Stat(0, 0, 0, 8, 1800);
    Set_Team_Totals_Stat(0, 3, 0, 7, 40);    // quarterbacks' runs
    Set_Team_Totals_Stat(0, 3, 0, 8, 200);
    Set_Team_Totals_Stat(0, 0, 0, 10, 250);  // receptions
    Set_Team_Totals_Stat(0, 0, 0, 11, 3000);
    Set_Team_Totals_Stat(0, 0, 0, 4, 200);   // targets
    struct Case {
        // Code 112 adds both groups of runners: 1,800 + 200 yards over 420 + 40 carries is 434.8
        // per hundred, so 435 also shows that rates round to nearest. Code 103 is 3,600 / 480 =
        // 7.5 yards, held in tenths.
        int category, code, value;
    } cases[] = {
        {3, 101, 625},
        {0, 112, 435},   // R(100, 2,000, 460): the quarterbacks' runs count
        {0, 103, 75},    // always the team's own passers
        {7, 103, 75},
        {0, 113, 120},
        {0, 130, 5000},
        {0, 148, 1000},  // 250 catches of 200 targets: at most 1000
        {0, 153, 12000},
        {0, 133, 0},     // no game played yet
        {0, 160, 0},     // not a totals code
        {8, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Team_Totals_Stat(0, c.category, 0, c.code), c.value) << c.category << "/" << c.code;
    // Rows run from 0 to 2, so reading row 3 yields 0 instead of memory beyond the table.
    EXPECT_EQ(Get_Team_Totals_Stat(0, 0, 3, 8), 0);
    EXPECT_EQ(Get_Team_Totals_Stat(0, 5, 0, 112), 0) << "no passers beyond category 7";
}

// Equal totals share a rank, which is the number of teams strictly ahead: both teams with 2,100
// get 0 and the one with 1,500 gets 2.
TEST(TeamTotals, LeagueSumsAndRanks) {
    Set_Up_Player_League(3);
    int rushing[] = {1500, 2100, 2100};
    for (int t = 0; t < 3; ++t) {
        Set_Team_Totals_Stat(t, 0, 0, 8, rushing[t]);
        Set_Team_Totals_Stat(t, 0, 0, 7, 500);
        Set_Team_Totals_Stat(t, 3, 0, 8, 1000);  // left out of the league's rushing rate
    }
    // The free agents' total must not enter the sums: with it the league would show 15,699 yards
    // instead of 5,700.
    Set_Team_Totals_Stat(FREE_AGENT_TEAM, 0, 0, 8, 9999);
    EXPECT_EQ(Get_League_Totals_Stat(0, 0, 8), 5700);
    // The rate is 5,700 * 100 / 1,500 carries = 380. Counting the category 3 yards as well would
    // make it 580.
    EXPECT_EQ(Get_League_Totals_Stat(0, 0, 112), 380);
    // No passing attempts are stored, so the rate has a zero divisor and must come out as 0.
    EXPECT_EQ(Get_League_Totals_Stat(3, 0, 103), 0);
    EXPECT_EQ(Get_Team_Totals_Rank(1, 0, 8), 0);
    EXPECT_EQ(Get_Team_Totals_Rank(2, 0, 8), 0) << "tied for the most";
    EXPECT_EQ(Get_Team_Totals_Rank(0, 0, 8), 2);
}

TEST(TeamTotals, WriterReportsAndTheSeasonChange) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    // The brackets in a message mark the argument that failed. Each case has a single bad
    // argument, so exactly one report is expected.
    struct Case {
        int team, category, row, stat;
        const char* message;
    } cases[] = {
        {41, 0, 0, 0, "nTeam out of bounds in Set_Team_Totals_Stat([41],0,0,0,7)"},
        {-1, 0, 0, 0, "nTeam out of bounds in Set_Team_Totals_Stat([-1],0,0,0,7)"},
        {0, 8, 0, 0, "nCategory out of bounds in Set_Team_Totals_Stat(0,[8],0,0,7)"},
        {0, 0, 3, 0, "nSeason out of bounds in Set_Team_Totals_Stat(0,0,[3],0,7)"},
        {0, 0, 0, 20, "nStat out of bounds in Set_Team_Totals_Stat(0,0,0,[20],7)"},
        {0, -1, 0, 0, "nCategory out of bounds in Set_Team_Totals_Stat(0,[-1],0,0,7)"},
    };
    for (const Case& c : cases) {
        log.Clear();
        Set_Team_Totals_Stat(c.team, c.category, c.row, c.stat, 7);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.message});
    }
    EXPECT_EQ(Universe.teams[0].team_stats[0], 0) << "nothing stored anywhere";

    log.Clear();
    // Every cell gets its own value, such as 702 for category 7, row 2, so that a copy from the
    // wrong row or category shows.
    for (int c = 0; c < 8; ++c)
        for (int row = 0; row < 3; ++row)
            Set_Team_Totals_Stat(0, c, row, 5, 100 * c + row);
    // The copy has to come before the clearing, or row 1 would receive zeros. It moves row 0 into
    // row 1 and leaves row 2 alone.
    Copy_Team_Season_Totals(0);
    Clear_Team_Season_Totals(0);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(Get_Team_Totals_Stat(0, c, 0, 5), 0);
        EXPECT_EQ(Get_Team_Totals_Stat(0, c, 1, 5), 100 * c);
        EXPECT_EQ(Get_Team_Totals_Stat(0, c, 2, 5), 100 * c + 2);
    }
    EXPECT_TRUE(log.Errors().empty());
    Clear_Team_Season_Totals(41);
    // The 160 reports are 8 categories times 20 statistics, each refused by the writer for team
    // 41.
    EXPECT_EQ(log.Errors().size(), 160u) << "one report per statistic";
}
