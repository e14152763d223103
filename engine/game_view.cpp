// The game view. Nothing is drawn until the games page comes. Route 55, the built-in
// screen of the trick plays, is a receiving route; the play-action fakes, blocks,
// handoffs, reverses, rollouts and the rush route are not.
#include "engine/game_view.h"

#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "league/log.h"

void Draw_Game_Scoreboard(GAME_STRUCTURE* game) {}

int Is_Watched_Game(const GAME_STRUCTURE* game) {
    return Is_Game_Watched(game);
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
