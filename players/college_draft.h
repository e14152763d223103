// The college draft as the rest of the league sees it: whether it is running, and the
// order in which the teams pick (final once the season is over, projected before).
#pragma once
#include "players/draft_class.h"

constexpr int DRAFT_ROUNDS = 7;

int College_Draft_In_Progress();
// The final order: teams out of the playoffs first, worse records first, the champion
// last. Projected: by the weekly rank, playoff teams held back by how far they went.
void Set_Draft_Order();
void Project_Draft_Order();
