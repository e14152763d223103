// Coverage and pass-rush matchups of one offensive play against one defensive play: deep
// zones against a deep route and a screen, the floor of 0.1, the rush a defense brings,
// the rushers caught by a draw, and the run-defense factor's band.
#include <gtest/gtest.h>

#include "engine/playbooks.h"
#include "engine/play_matchups.h"
#include "tests/support/game_snap.h"

namespace {
constexpr int OFFENSE = SNAP_HOME;
constexpr int DEFENSE = SNAP_VISITOR;
constexpr int BOMB = 43;    // Gun 6-6-Bomb: the primary receiver runs a go route (depth 31)
constexpr int SCREEN = 21;  // Pro 9-9-Screen
constexpr int DIVE = 0;     // Pro 21 Dive, hole 1
constexpr int DRAW = 7;     // Pistol 21 Draw, hole 1

// Defensive play 0 of the defense with every slot given one responsibility.
void Set_All_Roles(int role) {
    DEFENSIVE_PLAY& play = Get_Defensive_Playbook(DEFENSE)->plays[0];
    play.formation = 22;
    for (int& r : play.roles)
        r = role;
}
}  // namespace

TEST(PlayMatchups, CoverageAndRushByDepth) {
    Set_Up_Snap({});
    Set_All_Roles(ROLE_DEEP_ZONE);
    EXPECT_GT(Get_Pass_Coverage_Multiplier(OFFENSE, BOMB, DEFENSE, 0), 5.0f) << "eleven deep zones on a go route";
    EXPECT_EQ(Get_Pass_Coverage_Multiplier(OFFENSE, SCREEN, DEFENSE, 0), 0.1f) << "and on a screen: the floor";
    EXPECT_EQ(Get_Pass_Rush_Multiplier(OFFENSE, BOMB, DEFENSE, 0), 1.0f - 11 * 0.04f);
    Set_All_Roles(0);
    EXPECT_EQ(Get_Pass_Rush_Multiplier(OFFENSE, BOMB, DEFENSE, 0), (1000.0f + 11 * 183) / 1000.0f);
    EXPECT_EQ(Get_Pass_Rush_Multiplier(OFFENSE, SCREEN, DEFENSE, 0), 1.0f) << "a screen lets the rush come";
    Set_All_Roles(13);
    EXPECT_GE(Get_Pass_Pressure_Factor(OFFENSE, SCREEN, DEFENSE, 0), 0.1f);
}

// Against a draw the rushers lose ground and the stunts and the gap pluggers gain it.
TEST(PlayMatchups, RunDefenseAgainstADraw) {
    Set_Up_Snap({});
    struct Case {
        int role;
        bool draw_better;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, false}, {4, true}, {6, true}, {7, true}};
    for (const Case& c : cases) {
        Set_All_Roles(c.role);
        int dive = Get_Game_Pass_Rush_Multiplier(OFFENSE, DIVE, DEFENSE, 0);
        int draw = Get_Game_Pass_Rush_Multiplier(OFFENSE, DRAW, DEFENSE, 0);
        EXPECT_EQ(draw > dive, c.draw_better) << c.role;
        EXPECT_GE(draw, 100) << c.role;
    }
}

TEST(PlayMatchups, GameFactorsWithNeutralModifiers) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    Set_All_Roles(9);
    EXPECT_EQ(Get_Play_Coverage_Factor(game, BOMB, 0), Get_Pass_Coverage_Multiplier(OFFENSE, BOMB, DEFENSE, 0));
    EXPECT_EQ(Get_Play_Rush_Factor(game, BOMB, 0), Get_Pass_Rush_Multiplier(OFFENSE, BOMB, DEFENSE, 0));
    struct Case {
        int role;
        float factor;
    } cases[] = {{6, 1.42f}, {ROLE_DEEP_ZONE, 0.70422536f}};
    for (const Case& c : cases) {
        Set_All_Roles(c.role);
        EXPECT_EQ(Get_Play_Run_Defense_Factor(game, DIVE, 0), c.factor) << c.role;
    }
}

// The matchup table reads each defensive play's spots once; against every depth, screen
// or not, and every hole, draw or not, it must rate as the one-at-a-time ratings do.
TEST(PlayMatchups, SpotsReadOnceRateAsAskedOneAtATime) {
    Set_Up_Snap({});
    for (int d = 0; d < DEFENSIVE_PLAYS; ++d) {
        Defensive_Play_Spots spots;
        Read_Defensive_Play_Spots(DEFENSE, d, &spots);
        ASSERT_TRUE(spots.read) << d;
        for (int depth = -10; depth <= 40; ++depth)
            for (int screen = 0; screen < 2; ++screen)
                EXPECT_EQ(Get_Route_Pass_Pressure_At(spots, depth, screen, DEFENSE, d),
                          Get_Route_Pass_Pressure(depth, screen, DEFENSE, d))
                    << d << " " << depth << " " << screen;
        for (int hole = -1; hole < 10; ++hole)
            for (int draw = 0; draw < 2; ++draw)
                EXPECT_EQ(Get_Hole_Run_Defense_At(spots, draw, hole, DEFENSE, d), Get_Hole_Run_Defense(draw, hole, DEFENSE, d))
                    << d << " " << hole << " " << draw;
    }
}
