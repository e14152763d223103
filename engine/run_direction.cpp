// The run direction. An end-around goes to the side its carrier lines up on (holes 9 and
// 8 are the wide holes of the two sides); a read option takes its alternate hole on the
// snaps whose clock and defensive call add up to an odd number.
#include "engine/run_direction.h"

#include "engine/formations.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"

int Get_Run_Direction(const GAME_STRUCTURE* game) {
    int team = game->offense;
    int call = game->current_play.offensive_play;
    if (call >= 0 && call < OFFENSIVE_PLAYS && Get_Offensive_Play_Type(team, call) == PLAY_END_AROUND) {
        double x = 0.0, y = 0.0;
        Get_Formation_Coordinate(Get_Offensive_Play_Formation(team, call), Get_Offensive_Play_Ball_Carrier(team, call), &x,
                                 &y);
        return x >= 0.0 ? 9 : 8;
    }
    if (Is_Read_Option_Play(team, call) && (game->elapsed + game->current_play.defensive_play) % 2 != 0)
        return Get_Offensive_Play_Alternate_Hole(team, call);
    return Get_Offensive_Play_Run_Hole(team, call);
}
