// Fictional Players' invented draft records.
#include <gtest/gtest.h>

#include "league/player.h"
#include "league/random.h"
#include "league/structure.h"
#include "setup/fictional_players.h"
#include "tools/fixture_league.h"

TEST(FictionalPlayers, DraftRoundFromPotentialAndDraw) {
    struct Case {
        int potential, draw, position, round;
    } cases[] = {
        {58, 0, 0, 6}, {59, 1, 0, 5}, {59, 0, 0, 6}, {75, 2, 8, 3}, {62, 4, 0, 4},
        {0, 0, 13, 6},   // a weak kicker still goes late
        {93, 0, 14, 4},  // the best punter: round 2 taken to the specialists' rounds
        {93, 4, 0, 1},   // would be round 0
        {99, 4, 13, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Fictional_Draft_Round(c.potential, c.draw, c.position), c.round)
            << c.potential << " " << c.draw << " " << c.position;
}

TEST(FictionalPlayers, PickFallsWithinItsRound) {
    Fixture_Options options;
    options.teams = 8;
    ASSERT_TRUE(Build_Fixture_League(options));
    int teams = Get_Number_Of_Teams();
    Seed_Random_Number(4);
    for (int s = 0; s < Get_Number_Of_Players(0); ++s) {
        INDEX slot = static_cast<INDEX>(s);
        Assign_Fictional_Draft_Slot(0, slot);
        int stored = Get_Player_Vital_Stat(0, slot, VITAL_DRAFT_SLOT);
        int round = stored / 100000, pick = stored % 100000;
        ASSERT_GE(round, 1);
        ASSERT_LE(round, 6);
        EXPECT_GE(pick, (round - 1) * teams + 1) << stored;
        EXPECT_LE(pick, round * teams) << stored;
    }
}
