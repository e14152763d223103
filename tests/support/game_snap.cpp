/*
 * Brings game record 0 to the moment before a snap, with or without a call already made. The
 * league and generator seeds are fixed, so the same Snap starts from the same state. Each call
 * rebuilds the league and returns the same shared record, so only one snap can be in use at a
 * time.
 */
#include "tests/support/game_snap.h"

#include <cmath>
#include <cstring>

#include "engine/default_playbooks.h"
#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/offensive_play_calling.h"
#include "engine/pregame.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "tools/fixture_league.h"

GAME_STRUCTURE* Set_Up_Snap(const Snap& s) {
    Fixture_Options options;
    options.teams = 4;
    options.seed = 5;
    Build_Fixture_League(options);
    for (int team = 0; team < 4; ++team)
        Reset_Team_Playbooks(team);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 1);
    Seed_Random_Number(9);
    GAME_STRUCTURE* game = Get_Game_Record(0);
    // Clears what an earlier snap left, before the teams and rosters are filled in.
    std::memset(game, 0, sizeof *game);
    game->home = SNAP_HOME;
    game->visitor = SNAP_VISITOR;
    Record_Game_Rosters(game);
    Prepare_Game(game);
    game->offense = SNAP_HOME;
    game->situation = s.down;
    game->to_go = static_cast<int8_t>(s.to_go);
    game->to_goal = static_cast<int8_t>(s.to_goal);
    game->elapsed = static_cast<int16_t>(s.elapsed);
    game->timeouts[0] = game->timeouts[1] = 3;
    Clear_Play_Call_Counts();
    Set_Default_Formations(game);
    return game;
}

// Rounds up so that truncation can't fall to k - 1: k = 1, n = 3 gives 1431655766, and a third of
// 2^32 rounded down would give 0. k must be below n for the result to fit 32 bits.
uint32_t Fraction_Draw(int k, int n) {
    return static_cast<uint32_t>(std::ceil(k * 4294967296.0 / n));
}

GAME_STRUCTURE* Set_Up_Snap_With_Call(const Snap& s, int call) {
    GAME_STRUCTURE* game = Set_Up_Snap(s);
    game->current_play.offensive_play = static_cast<int8_t>(call);
    game->current_play.defensive_play = 0;
    // The down starts at bit 0, the distance at bit 8, the yards to goal at bit 16 and the value
    // 32 at bit 25.
    game->current_play.result_word = static_cast<uint32_t>(s.down) | (static_cast<uint32_t>(s.to_go) << 8) |
                                     (static_cast<uint32_t>(s.to_goal) << 16) | (32u << 25);
    return game;
}
