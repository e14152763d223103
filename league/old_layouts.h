// Files of older releases: the small layout and the 80-slot layout, converted field by
// field into the current block after they were read. Not converted yet: both converters
// refuse, and the load of such a file fails with the league left as it was.
#pragma once
#include "league/universe.h"

// block holds the old layout in its first bytes; 1 when converted in place, else 0.
int Convert_Universe_Small(UNIVERSE_DATA* block);
int Convert_Universe_80_Slots(UNIVERSE_DATA* block);
