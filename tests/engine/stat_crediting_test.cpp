// Game lines follow two players who trade roster slots during a game.
#include <gtest/gtest.h>

#include "engine/stat_crediting.h"

namespace {
GAME_STRUCTURE Game_With_Lines() {
    GAME_STRUCTURE game{};
    game.visitor = 3;
    game.home = 5;
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < GAME_ROSTER_PLACES; ++slot)
            for (int counter = 0; counter < GAME_LINE_COUNTERS; ++counter)
                game.player_lines[side][slot][counter] = static_cast<int16_t>(side * 1000 + slot * 10 + counter);
    return game;
}
}  // namespace

TEST(GameLines, SwapClearOrLeave) {
    struct Case {
        const char* what;
        int team_a, slot_a, team_b, slot_b;
        int16_t visitor_slot2, home_slot7;
    } cases[] = {
        {"both in the game", 3, 2, 5, 7, 1070, 20},
        {"only the visitor's player", 3, 2, 9, 7, 0, 1070},
        {"only the home player, from a slot without a line", 3, 85, 5, 7, 20, 0},
        {"neither", 8, 2, 9, 7, 20, 1070},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE game = Game_With_Lines();
        Swap_Game_Player_Lines(&game, c.team_a, c.slot_a, c.team_b, c.slot_b);
        EXPECT_EQ(game.player_lines[0][2][0], c.visitor_slot2) << c.what;
        EXPECT_EQ(game.player_lines[1][7][0], c.home_slot7) << c.what;
        EXPECT_EQ(game.player_lines[0][3][4], 34) << c.what << ": other lines stay";
    }
}
