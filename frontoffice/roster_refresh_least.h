// The steps of a team's roster refresh that a new team's roster needs before the roster
// moves and the depth-chart code bring their own: trimming a computer roster that runs
// into the last slots, choosing the returners, and ordering the reserves of the three
// units. The owners' definitions replace these when they are linked in.
#pragma once

void Trim_Computer_Roster(int team);
void Auto_Set_Team_Returners(int team);
void Sort_Team_Reserves(int team);
