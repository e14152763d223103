// Play calling in the watched game.
#include "news/play_calling.h"

#include "engine/watched_game.h"
#include "league/game_record.h"
#include "league/preferences.h"

int Get_Highlighted_Play(int defense) {
    switch (Get_Play_Call_State()) {
    case CALL_STATE_WAITING_FOR_OFFENSE:
    case CALL_STATE_WAITING_FOR_KICKOFF:
        return Get_User_Preference(PREFERENCE_OFFENSE_SELECTION);
    case CALL_STATE_WAITING_FOR_DEFENSE:
        return Get_User_Preference(PREFERENCE_DEFENSE_SELECTION);
    case CALL_STATE_CALLED: {
        const GAME_STRUCTURE* game = Get_Current_Game();
        return defense ? game->current_play.defensive_play : game->current_play.offensive_play;
    }
    default:
        return -1;
    }
}

int Is_Play_Highlighted(int play) {
    return play >= 0 && (play == Get_Highlighted_Play(0) || play == Get_Highlighted_Play(1));
}
