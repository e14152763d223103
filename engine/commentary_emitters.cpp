// Commentary emitters. The snap is narrated once the commentary phrases come.
#include "engine/commentary_emitters.h"

void Comment_Snap(GAME_STRUCTURE* game) {}
