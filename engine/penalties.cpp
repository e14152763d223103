// Penalties. No flag is thrown until the penalty code comes.
#include "engine/penalties.h"

int Check_For_Penalty(GAME_STRUCTURE* game) {
    return 0;
}
