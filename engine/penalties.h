// Penalties: the flag before or during a snap from scrimmage, the offender and his team
// charged, and the ball moved; the play itself does not count.
#pragma once
#include "league/universe.h"

// The kinds of penalty (the play's yards 2); 4, 9 and 12 exist as names only.
constexpr int NUMBER_OF_PENALTY_KINDS = 16;

// 1 when a penalty replaces the play.
int Check_For_Penalty(GAME_STRUCTURE* game);
// The offense's roster slot of receiver 0..4 of the called play.
INDEX Get_Receiver_Slot(const GAME_STRUCTURE* game, int receiver);
