// The injury draw after a snap: a play whose commentary is nearly full draws only the
// player, an injury marks the snap's own record and never an older one, and the injured
// player leaves the lineups.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/game_driver.h"
#include "engine/game_files.h"
#include "league/player.h"
#include "league/random.h"
#include "tests/support/game_snap.h"
#include "tests/support/planted_draws.h"

namespace {
int Draws_Taken(const RANDOM_STATE& before) {
    RANDOM_STATE after;
    Get_Random_State(&after);
    RANDOM_STATE state = before;
    Set_Random_State(state);
    for (int n = 0; n < 50; ++n) {
        RANDOM_STATE now;
        Get_Random_State(&now);
        if (std::memcmp(&now, &after, sizeof now) == 0) {
            Set_Random_State(after);
            return n;
        }
        Get_Random_Number();
    }
    return -1;
}

// The snap recorded as the last play, or (stale) an older play left there.
GAME_STRUCTURE* Injury_Snap(bool recorded) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    game->current_play.offensive_play = 0;
    game->current_play.player1 = 77;
    for (GAME_EVENT& event : game->current_play.events)
        event.type = 255;
    game->play_count = MAX_RECORDED_PLAYS;
    GAME_PLAY& last = game->plays[MAX_RECORDED_PLAYS - 1];
    last = game->current_play;
    if (!recorded)
        last.player1 = 12;
    return game;
}
}  // namespace

TEST(GameInjuries, NoRoomNoInjury) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    for (int n = 0; n < 10; ++n)
        game->current_play.events[n].type = n < 8 ? 1 : 255;
    Seed_Random_Number(1);
    RANDOM_STATE before;
    Get_Random_State(&before);
    Check_For_Injury(game);
    EXPECT_EQ(Draws_Taken(before), 2) << "the side and the player, nothing more";
}

TEST(GameInjuries, MarksOnlyTheSnapsOwnRecord) {
    for (bool recorded : {true, false}) {
        GAME_STRUCTURE* game = Injury_Snap(recorded);
        INDEX player = game->on_field[0][0];
        int id = Get_Player_ID(SNAP_VISITOR, player);
        std::vector<uint32_t> draws(200, 0);  // the visitor's slot 0, and hurt
        Plant_Draws(draws);
        Check_For_Injury(game);
        ASSERT_GT(Get_Player_Vital_Stat(SNAP_VISITOR, player, VITAL_WEEKS_OUT), 0);
        const GAME_EVENT& mark = game->plays[MAX_RECORDED_PLAYS - 1].events[9];
        EXPECT_EQ(mark.type, recorded ? 47 : 255) << recorded;
        EXPECT_EQ(mark.player1, recorded ? id : 0) << recorded;
        bool in_lineup = false;
        for (int formation = 0; formation < 48; ++formation)
            for (int slot = 0; slot < 11; ++slot)
                in_lineup = in_lineup || Universe.teams[SNAP_VISITOR].depth_chart[formation][slot] == id;
        EXPECT_FALSE(in_lineup) << "he leaves every lineup";
    }
}

// The place drawn is empty: there is nobody to carry off, however the draw comes out.
TEST(GameInjuries, NobodyInTheDrawnPlace) {
    GAME_STRUCTURE* game = Injury_Snap(true);
    game->on_field[0][0] = NO_PLAYER;
    const GAME_PLAY before = game->plays[MAX_RECORDED_PLAYS - 1];
    char* page = reinterpret_cast<char*>(Universe.work_area + WORK_HTML_PLAY_BY_PLAY);
    page[0] = '\0';
    Plant_Draws(std::vector<uint32_t>(200, 0));
    Check_For_Injury(game);
    EXPECT_EQ(page[0], '\0') << "no injury row";
    EXPECT_EQ(std::memcmp(&before, &game->plays[MAX_RECORDED_PLAYS - 1], sizeof before), 0);
    EXPECT_EQ(game->current_play.events[0].type, 255);
}
