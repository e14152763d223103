// Passing plays. Until the routes, coverage and pass rush come, a pass is caught a little
// more often than not, falls incomplete (stopping the clock), ends in a sack or now and
// then in an interception; a catch past the goal line scores.
#include "engine/passing.h"

#include <algorithm>

#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "league/game_record.h"
#include "league/random.h"

namespace {
constexpr int INCOMPLETE_RUNOFF = 6;

void Stop_The_Clock(GAME_STRUCTURE* game) {
    game->situation = (game->situation | SITUATION_CLOCK_STOPPED) & ~SITUATION_CLOCK_RESERVED;
    game->runoff = static_cast<int8_t>(std::min<int>(game->runoff, INCOMPLETE_RUNOFF));
}
}  // namespace

int Decide_QB_Scramble(GAME_STRUCTURE* game) {
    return 0;
}

void Run_Pass_Play(GAME_STRUCTURE* game) {
    bool conversion = Get_Game_Down_Byte(game) == CONVERSION_ATTEMPT;
    int outcome = Get_Random_Int(100);
    if (outcome < 55) {
        int gain = Get_Random_Between(2, 15);
        if (Get_Random_Int(8) == 0)
            gain += Get_Random_Int(40);
        if (game->to_goal - gain <= 0) {
            game->gain = game->to_goal;
            Set_Current_Play_Result(game, RESULT_TOUCHDOWN_PASS);
            return;
        }
        game->gain = static_cast<int8_t>(gain);
        Set_Current_Play_Result(game, RESULT_COMPLETE);
        return;
    }
    if (outcome < 90 || (conversion && outcome >= 96)) {
        game->gain = 0;
        Set_Current_Play_Result(game, RESULT_INCOMPLETE);
        Stop_The_Clock(game);
        return;
    }
    if (outcome < 96) {
        int loss = Get_Random_Between(2, 9);
        game->gain = static_cast<int8_t>(-loss);
        Set_Current_Play_Result(game, game->to_goal + loss >= 100 ? RESULT_SAFETY : RESULT_SACKED);
        return;
    }
    int spot = std::clamp(game->to_goal - Get_Random_Between(5, 25), 1, 99);
    game->to_goal = static_cast<int8_t>(spot);
    game->gain = 0;
    game->situation |= SITUATION_TURNOVER;
    Change_Possession(game);
    Set_Current_Play_Result(game, RESULT_INTERCEPTED);
}
