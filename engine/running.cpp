// Running plays. Until the blocking, holes and tacklers come, a run gains a few yards
// with now and then a long one, may be pushed out of bounds, and is lost by a fumble
// now and then; a run past either goal line scores.
#include "engine/running.h"

#include <algorithm>

#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "league/game_record.h"
#include "league/random.h"

namespace {
constexpr int FUMBLE_CHANCE = 60;  // one run in sixty
}  // namespace

void Run_Rushing_Play(GAME_STRUCTURE* game, int scramble) {
    int gain = Get_Random_Between(-3, 9);
    if (Get_Random_Int(25) == 0)
        gain += Get_Random_Int(40);
    int spot = game->to_goal - gain;
    if (spot <= 0) {
        game->gain = game->to_goal;
        Set_Current_Play_Result(game, RESULT_TOUCHDOWN_RUN);
        return;
    }
    if (spot >= 100) {
        game->gain = static_cast<int8_t>(gain);
        Set_Current_Play_Result(game, RESULT_SAFETY);
        return;
    }
    if (Get_Game_Down_Byte(game) != CONVERSION_ATTEMPT && Get_Random_Int(FUMBLE_CHANCE) == 0) {
        game->to_goal = static_cast<int8_t>(spot);
        game->gain = 0;
        game->situation |= SITUATION_TURNOVER;
        Change_Possession(game);
        Set_Current_Play_Result(game, RESULT_FUMBLE_LOST);
        return;
    }
    game->gain = static_cast<int8_t>(gain);
    Set_Current_Play_Result(game, RESULT_RUN_MIDDLE);
    if (Get_Random_Int(5) == 0)
        Set_Out_Of_Bounds(game);
}

void Run_Kneel_Down(GAME_STRUCTURE* game) {
    game->gain = -1;
    Set_Current_Play_Result(game, RESULT_RUN_MIDDLE);
}
