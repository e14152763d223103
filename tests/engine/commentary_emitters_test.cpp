// Commentary emitters: every draw made and nothing kept in a game nobody watches; a snap
// in the shotgun; a screen pass without a receiver-open or protection line; an incomplete
// pass with the quiet flag ending with the throw or a drop.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/commentary_emitters.h"
#include "engine/game_driver.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "tests/support/game_snap.h"

namespace {
constexpr int SCREEN = 21;   // Pro 9-9-Screen
constexpr int SHOTGUN = 27;  // Gun 410 Cross

GAME_STRUCTURE* Emitter_Snap(int call, bool watched) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    game->current_play.offensive_play = static_cast<int8_t>(call);
    game->current_play.defensive_play = 0;
    for (GAME_EVENT& event : game->current_play.events)
        event.type = 255;
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, watched);
    Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, 0);
    Set_Calendar_PBP_Flag(SNAP_HOME, 1, watched);
    return game;
}

std::vector<int> Event_Types(const GAME_STRUCTURE* game) {
    std::vector<int> types;
    for (const GAME_EVENT& event : game->current_play.events)
        if (event.type != 255)
            types.push_back(event.type);
    return types;
}
}  // namespace

TEST(CommentaryEmitters, UnwatchedGameDrawsAndKeepsNothing) {
    GAME_STRUCTURE* game = Emitter_Snap(SHOTGUN, false);
    RANDOM_STATE before, after;
    Get_Random_State(&before);
    Comment_Snap(game);
    Comment_Pass_Protection(game, game->on_field[1][1], NO_PLAYER, 12, 0);
    Get_Random_State(&after);
    EXPECT_NE(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_TRUE(Event_Types(game).empty());
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}

TEST(CommentaryEmitters, ShotgunSnap) {
    GAME_STRUCTURE* game = Emitter_Snap(SHOTGUN, true);
    game->formation[1] = 8;  // the called play's formation, as the snap puts it on the field
    Comment_Snap(game);
    ASSERT_EQ(Event_Types(game), (std::vector<int>{0, 1}));
    EXPECT_EQ(game->current_play.events[1].number2, 1);
    EXPECT_EQ(game->current_play.events[1].number1, game->to_goal);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}

TEST(CommentaryEmitters, PassNotCaught) {
    int drops = 0, throws = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        GAME_STRUCTURE* screen = Emitter_Snap(SCREEN, true);
        Seed_Random_Number(seed);
        Comment_Pass_Protection(screen, screen->on_field[1][1], NO_PLAYER, 2, 1);
        for (int type : Event_Types(screen)) {
            EXPECT_NE(type, 10) << "no receiver-open line on a screen, seed " << seed;
            EXPECT_NE(type, 4) << "no protection line on a screen, seed " << seed;
        }
        std::vector<int> types = Event_Types(screen);
        ASSERT_FALSE(types.empty());
        EXPECT_TRUE(types.back() == 11 || types.back() == 15) << "quiet: the throw or a drop, seed " << seed;
        drops += types.back() == 15;
        throws += types.back() == 11;
    }
    EXPECT_GT(drops, 0);
    EXPECT_GT(throws, drops);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}
