// Kicking plays. The try's distance, the field-goal distance, the spots after touchbacks
// and missed field goals and the change of possession follow the league's rules; until
// the kickers' and returners' ratings come into it, the distances, returns and chances
// are plain draws.
#include "engine/kicking.h"

#include <algorithm>

#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/game_over.h"
#include "engine/game_view.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"

namespace {
constexpr int PREFERENCE_CONVERSION_LINE = 199;
constexpr int PREFERENCE_MISSED_FIELD_GOAL_SPOT = 202;
// Before 1974 the goal posts stood on the goal line.
constexpr int GOAL_POSTS_MOVED_YEAR = 1974;
constexpr int BREAKAWAY_RETURN = 110;
constexpr int PUNT_TOUCHBACK_LINE = 20;
constexpr int WORST_MISSED_FIELD_GOAL_SPOT = 80;

void Stop_Clock(GAME_STRUCTURE* game) {
    game->situation = (game->situation | SITUATION_CLOCK_STOPPED) & ~SITUATION_CLOCK_RESERVED;
}

void Add_Runoff(GAME_STRUCTURE* game, int seconds) {
    game->runoff = static_cast<int8_t>(std::clamp(game->runoff + seconds, -128, 127));
}

int Clamp_Gain(int yards) {
    return std::clamp(yards, -120, 120);
}

// The receiving team takes the ball where it lies, without a second overtime mark.
void Give_Ball_To_Receivers(GAME_STRUCTURE* game) {
    game->offense = Get_Side_Team(game, Get_Defense_Side(game));
    game->to_goal = static_cast<int8_t>(std::clamp(100 - game->to_goal, -128, 127));
}
}  // namespace

int Get_Conversion_Line() {
    static const int LINES[] = {2, 15, 20, 25, 30};
    int rule = Get_User_Preference(PREFERENCE_CONVERSION_LINE);
    return rule >= 0 && rule < 5 ? LINES[rule] : LINES[0];
}

int Get_Field_Goal_Distance(const GAME_STRUCTURE* game) {
    return game->to_goal + (game->year < GOAL_POSTS_MOVED_YEAR ? 7 : 17);
}

void Run_Kickoff(GAME_STRUCTURE* game) {
    bool squib = game->current_play.offensive_play % 10 == 1;
    int distance = squib ? 40 + Get_Random_Int(10) + Get_Random_Int(10) : 50 + Get_Random_Int(15) + Get_Random_Int(15);
    game->to_goal = static_cast<int8_t>(game->to_goal - distance);
    Set_Current_Play_Result(game, RESULT_KICKOFF_RETURNED);
    Change_Possession(game);
    game->current_play.yards1 = 0;
    if (game->to_goal >= 100) {
        Stop_Clock(game);
        game->to_goal = static_cast<int8_t>(Get_Touchback_Line());
        Set_Current_Play_Result(game, RESULT_KICKOFF_TOUCHBACK);
        game->gain = 0;
        Add_Runoff(game, 5 + Get_Random_Int(4));
        game->current_play.yards2 = 80;
        return;
    }
    int yards = 15 + Get_Random_Int(20);
    if (Get_Random_Int(100) == 0)
        yards = BREAKAWAY_RETURN;
    if (squib)
        yards = yards * 7 / 10;
    if (yards >= game->to_goal) {
        yards = game->to_goal;
        Set_Current_Play_Result(game, RESULT_KICKOFF_RETURN_TOUCHDOWN);
    }
    game->gain = static_cast<int8_t>(Clamp_Gain(yards));
    Add_Runoff(game, yards / 7 + 7 + Get_Random_Int(4));
    game->current_play.yards1 = static_cast<int8_t>(yards);
    game->current_play.yards2 = static_cast<int8_t>(game->to_goal - game->gain);
}

void Run_Onside_Kick(GAME_STRUCTURE* game) {
    int distance = 10 + Get_Random_Int(8) + Get_Random_Int(8);
    game->to_goal = static_cast<int8_t>(game->to_goal - distance);
    if (Get_Random_Int(4) != 0) {
        Give_Ball_To_Receivers(game);
        Set_Current_Play_Result(game, RESULT_ONSIDE_KICK_LOST);
    } else {
        Set_Current_Play_Result(game, RESULT_ONSIDE_KICK_KEPT);
    }
    Stop_Clock(game);
    game->gain = 0;
    Add_Runoff(game, 7 + Get_Random_Int(4));
    game->current_play.yards1 = 0;
    game->current_play.yards2 = game->to_goal;
    Clear_Red_Zone_Flags(game);
}

void Run_Punt(GAME_STRUCTURE* game) {
    if (game->elapsed > REGULATION_SECONDS)
        Mark_Overtime_Possession(game, Get_Offense_Side(game));
    Set_Down_Byte(game, DOWN_PUNT);
    Clear_Red_Zone_Flags(game);
    int distance = std::min(game->to_goal - 2, 35 + Get_Random_Int(15)) + Get_Random_Int(8);
    game->to_goal = static_cast<int8_t>(game->to_goal - distance);
    Set_Current_Play_Result(game, RESULT_PUNT_RETURNED);
    game->current_play.yards1 = static_cast<int8_t>(distance);
    game->current_play.yards2 = 0;
    if (game->to_goal <= 0) {
        Stop_Clock(game);
        game->to_goal = PUNT_TOUCHBACK_LINE;
        Add_Runoff(game, 7 + Get_Random_Int(4));
        Set_Current_Play_Result(game, RESULT_PUNT_TOUCHBACK);
    } else if (Get_Random_Int(100) < 30) {
        Stop_Clock(game);
        Add_Runoff(game, 7 + Get_Random_Int(4));
    } else {
        int yards = 1 + Get_Random_Int(12);
        Add_Runoff(game, yards / 7 + 9 + Get_Random_Int(4));
        if (yards >= 100 - game->to_goal) {
            yards = 100 - game->to_goal;
            Set_Current_Play_Result(game, RESULT_PUNT_RETURN_TOUCHDOWN);
        }
        game->current_play.yards2 = static_cast<int8_t>(yards);
        game->gain = static_cast<int8_t>(Clamp_Gain(yards));
    }
    Give_Ball_To_Receivers(game);
}

void Run_Field_Goal(GAME_STRUCTURE* game) {
    Stop_Clock(game);
    game->runoff = static_cast<int8_t>(5 + Get_Random_Int(3));
    int distance = Get_Field_Goal_Distance(game);
    double chance = distance <= 30 ? 0.95 : 0.95 - (distance - 30) * 0.025;
    if (distance > 70)
        chance = 0;
    game->current_play.yards1 = static_cast<int8_t>(std::min(distance, 127));
    if (Get_Random_Real() >= chance) {
        Set_Current_Play_Result(game, RESULT_FIELD_GOAL_MISSED);
        Change_Possession(game);
        switch (Get_User_Preference(PREFERENCE_MISSED_FIELD_GOAL_SPOT)) {
        case 0:
            game->to_goal = static_cast<int8_t>(game->to_goal - 7);
            break;
        case 2:
            game->to_goal = WORST_MISSED_FIELD_GOAL_SPOT;
            break;
        default:
            break;
        }
        game->to_goal = static_cast<int8_t>(std::min<int>(game->to_goal, WORST_MISSED_FIELD_GOAL_SPOT));
        Set_Down_Byte(game, DOWN_PUNT);
    } else {
        Add_Game_Score(game, Get_Offense_Side(game), 3);
        Set_Current_Play_Result(game, RESULT_FIELD_GOAL_GOOD);
    }
    Draw_Game_Scoreboard(game);
}

void Run_Conversion_Kick(GAME_STRUCTURE* game) {
    game->to_goal = static_cast<int8_t>(Get_Conversion_Line());
    double chance = 0.99 - 0.01 * game->to_goal;
    if (Get_Random_Real() < chance) {
        Set_Current_Play_Result(game, RESULT_EXTRA_POINT_GOOD);
        Add_Game_Score(game, Get_Offense_Side(game), 1);
    } else {
        Set_Current_Play_Result(game, RESULT_EXTRA_POINT_MISSED);
    }
    Draw_Game_Scoreboard(game);
    Stop_Clock(game);
}
