// The watched game's play calling on the games page: the call state of the running game,
// the play under the mouse, and (as the view grows) the keys, the grid and its clicks.
#pragma once
#include "league/universe.h"

// The play lit in the view: the offensive (flag 0) or defensive (flag 1) play under the
// mouse, or the called play once both calls are made; -1 none.
int Get_Highlighted_Play(int defense);
int Is_Play_Highlighted(int play);
