// Conversion of older file layouts into the current block.
#include "league/old_layouts.h"

#include "league/log.h"

int Convert_Universe_Small(UNIVERSE_DATA* block) {
    Log_Error("Convert_Universe_Small: games of the small layout cannot be converted yet");
    return 0;
}

int Convert_Universe_80_Slots(UNIVERSE_DATA* block) {
    Log_Error("Convert_Universe_80_Slots: games of the 80-slot layout cannot be converted yet");
    return 0;
}
