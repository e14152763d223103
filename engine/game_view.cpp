// The game view's questions. Route 55, the built-in screen of the trick plays, is a
// receiving route; the play-action fakes, blocks, handoffs, reverses, rollouts and the
// rush route are not.
#include "engine/game_view.h"

#include "engine/game_clock.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/schedule.h"

int Is_Watched_Game(const GAME_STRUCTURE* game) {
    if (!game || !Get_User_Preference(PREFERENCE_SPAN_RUNNING))
        return 0;
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    return Get_Calendar_PBP_Flag(game->visitor, week) || Get_Calendar_PBP_Flag(game->home, week);
}

int Check_Runoff_Ends_Half(const GAME_STRUCTURE* game) {
    return game->runoff >= Get_Time_Left_In_Half(game);
}

int Valid_Receiving_Route(int route) {
    if ((route >= 0 && route <= 36) || route == 55)
        return 1;
    if ((route >= 37 && route <= 51) || route == 54)
        return 0;
    Log_Error("Unhandled nPassRoute in Valid_Receiving_Route([%d])", route);
    return 0;
}
