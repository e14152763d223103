// Team needs: the raw needs of a team's positions in the cases that decide them outright,
// the win margin's pull on the starter need, the squeeze into 400..2000, and the needs
// table over the league averages.
#include <gtest/gtest.h>

#include "frontoffice/team_needs.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/schedule.h"
#include "tests/support/test_players.h"

namespace {
int next_id = 1;

void Fill_Position(int team, int first_slot, int count, int position) {
    for (int k = 0; k < count; ++k)
        Put_Player(team, first_slot + k, next_id++, position);
}

void Set_Record(int team, int wins, int losses) {
    Set_Team_Yearly_Char(team, 0, YEARLY_WINS, wins);
    Set_Team_Yearly_Char(team, 0, YEARLY_LOSSES, losses);
}
}  // namespace

TEST(TeamNeeds, EmptyAndThinPositions) {
    Set_Up_Player_League(2);
    Fill_Position(0, 0, 1, POS_QB);   // a starter and no backup
    Fill_Position(0, 1, 1, POS_WR);   // fewer than the minimum of 5
    Fill_Position(0, 2, 1, POS_K);
    Fill_Position(0, 3, 1, POS_P);
    TNUM team = 0;
    EXPECT_EQ(Get_Team_Starter_Need(team, POS_QB), 1200) << "a starter without a backup";
    EXPECT_EQ(Get_Team_Starter_Need(team, POS_RB), 2000) << "no player at all";
    EXPECT_EQ(Get_Team_Depth_Need(team, POS_WR), 2000);
    EXPECT_EQ(Get_Team_Future_Need(team, POS_WR), 4000) << "short of the minimum: not clamped";
    // Kicker and punter have no room for backups: 1700 with one, 2000 without.
    EXPECT_EQ(Get_Team_Depth_Need(team, POS_K), 1700);
    EXPECT_EQ(Get_Team_Depth_Need(team, POS_P), 1700);
    EXPECT_EQ(Get_Team_Depth_Need(1, POS_K), 2000);
    EXPECT_EQ(Get_Team_Depth_Need(1, POS_P), 2000);
}

// m = (wins - losses + 20) x 50: even is 1000, +20 doubles the need, -20 leaves the floor.
TEST(TeamNeeds, WinMarginScalesTheStarterNeed) {
    Set_Up_Player_League(1);
    Fill_Position(0, 0, 3, POS_QB);
    Set_Record(0, 0, 0);
    int even = Get_Team_Starter_Need(0, POS_QB);
    ASSERT_GT(even, 400);
    ASSERT_LT(even, 2000);
    Set_Record(0, 20, 0);
    EXPECT_EQ(Get_Team_Starter_Need(0, POS_QB), std::min(2000, 2 * even));
    Set_Record(0, 0, 20);
    EXPECT_EQ(Get_Team_Starter_Need(0, POS_QB), 400);
}

TEST(TeamNeeds, Squeeze) {
    const int cases[][2] = {{800, 800}, {1400, 1400}, {700, 750}, {1600, 1500}, {3000, 2000},
                            {0, 400},   {100, 450},   {1000, 1000}, {2600, 2000}};
    for (const auto& c : cases)
        EXPECT_EQ(Squeeze_Team_Need(c[0]), c[1]) << c[0];
}

TEST(TeamNeeds, QuarterbackAgeLimitGrowsWithTheEra) {
    Set_Up_Player_League(1);
    EXPECT_EQ(Get_Position_Age_Limit(POS_QB), 35) << "2020";
    EXPECT_EQ(Get_Position_Age_Limit(POS_RB), 27);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1960);
    EXPECT_EQ(Get_Position_Age_Limit(POS_QB), 32);
    EXPECT_EQ(Scale_Value_By_Need_Weight(875, POS_QB), 500);
    EXPECT_EQ(Scale_Value_By_Need_Weight(-10, POS_K), 0);
}

// Two teams alike: every ratio to the league average is 1000; a team short at a position
// reaches the cap there. The averages are computed and stored on the way, and Commissioner
// Mode is what it was.
TEST(TeamNeeds, TableAgainstTheLeagueAverages) {
    Set_Up_Player_League(3);
    for (int team = 0; team < 3; ++team) {
        int slot = 0;
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
            int count = team == 2 && position == POS_CB ? 1 : 3;
            Fill_Position(team, slot, count, position);
            slot += count;
        }
    }
    for (int commissioner : {0, 1}) {
        for (int n = 0; n < 45; ++n)
            Set_User_Preference(PREFERENCE_STARTER_NEED_AVERAGE + n, 0);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, commissioner);
        int needs[NEED_TABLE_SIZE];
        Get_Team_Needs(0, needs);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_COMMISSIONER_MODE), commissioner);
        for (int n = 0; n < 45; ++n) {
            EXPECT_GT(Get_User_Preference(PREFERENCE_STARTER_NEED_AVERAGE + n), 0) << n;
            EXPECT_GE(needs[n], 400) << n;
            EXPECT_LE(needs[n], 2000) << n;
            if (n % NUMBER_OF_POSITIONS != POS_CB)
                EXPECT_EQ(needs[n], 1000) << n;
        }
        // The thin team: raw 2000 (4000 for the future) over the stored average, squeezed.
        Get_Team_Needs(2, needs);
        const int raw[3] = {2000, 2000, 4000};
        for (int kind = 0; kind < NEED_KINDS; ++kind) {
            int average = Get_User_Preference(PREFERENCE_STARTER_NEED_AVERAGE + kind * 15 + POS_CB);
            int ratio = (raw[kind] * 1000 + average / 2) / average;
            EXPECT_GT(ratio, 1000) << kind;
            EXPECT_EQ(needs[kind * NUMBER_OF_POSITIONS + POS_CB], Squeeze_Team_Need(ratio)) << kind;
        }
    }
}

// A table keeps no player's value past its own making: after a change to the players the
// next table is the one their raw needs make now.
TEST(TeamNeeds, TheNextTableFollowsAChangedPlayer) {
    Set_Up_Player_League(2);
    for (int team = 0; team < 2; ++team)
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
            Fill_Position(team, position * 4, 4, position);
    for (int n = 0; n < 45; ++n)
        Set_User_Preference(PREFERENCE_STARTER_NEED_AVERAGE + n, 0);
    int before[NEED_TABLE_SIZE];
    Get_Team_Needs(0, before);
    for (int slot = 0; slot < 4; ++slot)  // every quarterback, starter and backups alike
        for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
            Set_Player_Rating(0, static_cast<INDEX>(slot), 90.0f, n);
    int after[NEED_TABLE_SIZE];
    Get_Team_Needs(0, after);
    for (int kind = 0; kind < NEED_KINDS; ++kind) {
        int raw = kind == NEED_STARTER ? Get_Team_Starter_Need(0, POS_QB)
                  : kind == NEED_DEPTH ? Get_Team_Depth_Need(0, POS_QB)
                                       : Get_Team_Future_Need(0, POS_QB);
        int average = Get_User_Preference(PREFERENCE_STARTER_NEED_AVERAGE + kind * 15 + POS_QB);
        int n = kind * NUMBER_OF_POSITIONS + POS_QB;
        EXPECT_EQ(after[n], Squeeze_Team_Need((raw * 1000 + average / 2) / average)) << kind;
        EXPECT_LT(after[n], before[n]) << kind;
    }
}
