// The ball carrier of the called play: the runner its play record names, or on a read
// option the faking back who keeps it when the defense bites the other way.
#pragma once
#include "league/universe.h"

// The offense's roster slot of the carrier, or NO_PLAYER when the play names no one on
// the field.
INDEX Get_Play_Ball_Carrier_Player(const GAME_STRUCTURE* game);
