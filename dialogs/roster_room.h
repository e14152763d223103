// Room on the user's roster: the warning that a full team must release a player first.
#pragma once
#include "league/universe.h"

// "Your team is currently full. You must release a player before you add %s." with the
// player's name, caption "Too Many Players".
void Warn_Team_Full(TNUM nTeam, INDEX nSlot);
