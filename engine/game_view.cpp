// The game view. Nothing is drawn until the games page comes.
#include "engine/game_view.h"

void Draw_Game_Scoreboard(GAME_STRUCTURE* game) {}
