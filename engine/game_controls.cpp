// Game controls. They run between snaps from the nested message loops of a watched game
// and touch only what the play loop reads at its next step: the fast-forward target, the
// timeouts and clock bits, and the calls of the snap about to be run.
#include "engine/game_controls.h"

#include "engine/defensive_play_calling.h"
#include "engine/game_driver.h"
#include "engine/game_view.h"
#include "engine/offensive_play_calling.h"
#include "engine/playbooks.h"
#include "engine/watched_game.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/user_message_dialog.h"
#include "platform/message_codes.h"

namespace {

// A side the user may call a timeout for: a league team he runs, while he runs any.
bool Is_Timeout_Side(int team) {
    return team >= 0 && team < MAX_LEAGUE_TEAMS && Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_HUMAN &&
           Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) == 0;
}

bool Is_Kick_Snap(const GAME_STRUCTURE* game) {
    int down = Get_Game_Down_Byte(game);
    if (down == DOWN_KICKOFF || down == DOWN_FREE_KICK)
        return true;
    int type = Get_Offensive_Play_Type(game->offense, game->current_play.offensive_play);
    return type == PLAY_PUNT || type == PLAY_FIELD_GOAL;
}
}  // namespace

void Auto_Call_Plays() {
    GAME_STRUCTURE* game = Get_Current_Game();
    if (!game)
        return;
    int offense_call = Call_Offensive_Play(game);
    if (!Is_Human_Play_Caller(game->offense) || Get_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE) == 1)
        game->current_play.offensive_play = static_cast<int8_t>(offense_call);
    else
        Set_User_Preference(PREFERENCE_OFFENSE_GROUP, offense_call / 10);
    int defense_call = Find_Defensive_Play(game);
    if (!Is_Human_Play_Caller(Get_Game_Defense_Team(game)) ||
        Get_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE) == 1 || Is_Kick_Snap(game))
        game->current_play.defensive_play = static_cast<int8_t>(defense_call);
    else
        Set_User_Preference(PREFERENCE_DEFENSE_GROUP, defense_call / 10);
    Window_Redraw();
}

int Ask_Timeout_Team(const GAME_STRUCTURE* game) {
    bool visitor = Is_Timeout_Side(game->visitor);
    bool home = Is_Timeout_Side(game->home);
    if (visitor && home) {
        char visitor_name[TEXT_BUFFER_SIZE];
        char home_name[TEXT_BUFFER_SIZE];
        Get_Team_Short_Name(game->visitor, visitor_name);
        Get_Team_Short_Name(game->home, home_name);
        int answer = User_Message_Dialog("Which team?", "Which team calls the timeout?", MB_ICONQUESTION, visitor_name,
                                         home_name, nullptr);
        return answer == USER_MESSAGE_FIRST ? 0 : 1;
    }
    if (home)
        return 1;
    return visitor ? 0 : -1;
}

void Set_Simulate_To_Period(int n) {
    GAME_STRUCTURE* game = Get_Current_Game();
    int period = game ? Get_Game_Period(game) : 0;
    Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, n == 0 ? 0 : period + n);
}

GAME_STRUCTURE* Get_Shown_Game() {
    GAME_STRUCTURE* current = Get_Current_Game();
    if (current && Is_Watched_Game(current))
        return current;
    return Get_Game_Record(Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD));
}

TIMEOUT_OUTCOME Call_Game_Timeout(int* side, int* timeouts_left) {
    *side = -1;
    *timeouts_left = 0;
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!game)
        return TIMEOUT_NO_GAME;
    if (game->situation & (SITUATION_CLOCK_STOPPED | SITUATION_CLOCK_RESERVED))
        return TIMEOUT_CLOCK_STOPPED;
    *side = Ask_Timeout_Team(game);
    if (*side < 0)
        return TIMEOUT_NO_TEAM;
    if (game->timeouts[*side] <= 0)
        return TIMEOUT_NONE_LEFT;
    --game->timeouts[*side];
    *timeouts_left = game->timeouts[*side];
    // The next snap runs no time off.
    game->situation = (game->situation | SITUATION_CLOCK_STOPPED) & ~SITUATION_CLOCK_RESERVED;
    return TIMEOUT_CALLED;
}
