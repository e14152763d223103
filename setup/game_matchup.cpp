// The matchup dialog. Until the set-up dialogs come, the game is simulated as its
// play-by-play flag stands.
#include "setup/game_matchup.h"

void Game_Matchup_Dialog(GAME_STRUCTURE* game) {}
