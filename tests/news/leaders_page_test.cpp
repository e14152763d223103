// Leader categories: which position groups may lead each, and the qualification minimum
// scaled to the league's season length.
#include <gtest/gtest.h>

#include "league/player.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "news/leaders_page.h"
#include "tests/support/test_players.h"

namespace {
enum { QB = 0, RB = 1, GUARD = 6, CB = 11, PUNTER = 14 };

class Leader_Values : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Up_Player_League(2);
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
        const int positions[] = {QB, RB, GUARD, CB, PUNTER};
        for (int i = 0; i < 5; ++i)
            Put_Player(0, i, 100 + i, positions[i]);
        for (int i = 0; i < 5; ++i) {
            Set_Player_Stat(0, i, SEASON_PREVIOUS, 5, 3000);
            Set_Player_Stat(0, i, SEASON_PREVIOUS, 8, 900);
            Set_Player_Vital_Stat(0, i, VITAL_SALARY, 550);
        }
    }
};
}  // namespace

TEST_F(Leader_Values, OnlyTheCategorysGroupsLeadIt) {
    struct Case {
        int slot, category, value;
    } cases[] = {
        {0, 2, 3000}, {1, 2, 0},     // Pass Yards: quarterbacks only
        {1, 11, 900}, {0, 11, 0},    // Rush Yards: skill players, not the quarterback
        {3, 23, 3000}, {1, 23, 0},   // Fumbles Forced (code 5): the defence only
        {2, 11, 0}, {4, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Leader_Stat_Value(0, c.slot, c.category, SEASON_PREVIOUS), c.value)
            << "slot " << c.slot << " category " << c.category;
    // Cap Impact: everybody, the line included.
    for (int slot : {2, 4}) {
        EXPECT_GT(Get_Player_Vital_Stat(0, slot, VITAL_CAP_IMPACT), 0);
        EXPECT_EQ(Get_Leader_Stat_Value(0, slot, 29, SEASON_PREVIOUS), Get_Player_Vital_Stat(0, slot, VITAL_CAP_IMPACT));
    }
    EXPECT_EQ(Get_Leader_Stat_Value(0, 9, 2, SEASON_PREVIOUS), 0);   // empty slot
    EXPECT_EQ(Get_Leader_Stat_Value(5, 0, 2, SEASON_PREVIOUS), 0);   // team slot not in use
    EXPECT_EQ(Get_Leader_Stat_Value(0, 0, 30, SEASON_PREVIOUS), 0);  // no such category
}

TEST_F(Leader_Values, MinimumFollowsTheSeasonLength) {
    // Completion % asks 224 attempts over 16 games: (224 g + 8) / 16 for g games; a
    // league of more than 16 games is set back to 16.
    struct Case {
        int games, attempts;
        bool qualifies;
    } cases[] = {{16, 224, true}, {16, 223, false}, {8, 112, true}, {8, 111, false},
                 {1, 14, true},   {1, 13, false},   {20, 223, false}};
    for (const Case& c : cases) {
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, c.games);
        Set_Player_Stat(0, 0, SEASON_PREVIOUS, 2, c.attempts);
        EXPECT_EQ(Meets_Leader_Minimum(0, 0, SEASON_PREVIOUS, 3), c.qualifies) << c.games << " " << c.attempts;
    }
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON), 16);
    EXPECT_TRUE(Meets_Leader_Minimum(0, 0, SEASON_PREVIOUS, 2));  // no minimum
}
