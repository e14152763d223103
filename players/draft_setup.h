// Setting up a college draft: who owns the picks (every team its own, for a new league or
// a new team), and the class of prospects in the draft pool, read from the season's
// draft-class file when there is one and topped up with generated players.
#pragma once

void Reset_Draft_Pick_Ownership();
// The team owns its own picks of all three drafts and seven rounds.
void Reset_Team_Draft_Picks(int team);
void Setup_College_Draft();
