// The college draft as the rest of the league sees it: whether it is running, and the
// order in which the teams pick (final once the season is over, projected before).
#pragma once

constexpr int DRAFT_ROUNDS = 7;

int College_Draft_In_Progress();
// The final order: teams out of the playoffs first, worse records first, the champion
// last. Projected: by the weekly rank, playoff teams held back by how far they went.
void Set_Draft_Order();
void Project_Draft_Order();
// Years of experience below 0 become 0 for every player of the league teams and the free
// agents; run when a new season is set up.
void Clamp_All_Negative_Experience();
