// Setting up a college draft: who owns the picks (every team its own, for a new league or
// a new team), and the class of prospects in the draft pool, read from the season's
// draft-class file when there is one and topped up with generated players.
#pragma once

void Reset_Draft_Pick_Ownership();
// The team owns its own picks of all three drafts and seven rounds.
void Reset_Team_Draft_Picks(int team);
void Setup_College_Draft();

// A pool this small before the regular season's end is replaced by a new class then.
constexpr int SMALL_DRAFT_POOL = 100;
// After clubs were added: the coming draft's class grown to the size a class made for the
// league's clubs now has, so every one of their picks finds a prospect. A class the end of
// the regular season will replace anyway (none yet, or a small one) is left as it is.
void Top_Up_College_Draft_Class();
