// The ball carrier. A read option gives the ball to its faking back on the snaps whose
// clock and defensive call add up to an odd number, so the choice needs no draw.
#include "engine/play_ball_carrier.h"

#include "engine/game_driver.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"

namespace {
constexpr int FORMATION_SLOTS = 11;
}  // namespace

INDEX Get_Play_Ball_Carrier_Player(const GAME_STRUCTURE* game) {
    int team = game->offense;
    int call = game->current_play.offensive_play;
    int side = Get_Offense_Side(game);
    int slot = Get_Offensive_Play_Ball_Carrier(team, call);
    if (Is_Read_Option_Play(team, call) && (game->elapsed + game->current_play.defensive_play) % 2 != 0) {
        for (int receiver = PLAY_RECEIVERS - 1; receiver >= 0; --receiver)
            if (Get_Offensive_Play_Route(team, call, receiver) == ROUTE_PLAY_ACTION) {
                slot = receiver + 1;
                break;
            }
    }
    if (slot < 0 || slot >= FORMATION_SLOTS)
        return NO_PLAYER;
    return game->on_field[side][slot];
}
