// The all-time leader lists. The driver's calls have their places; the lists are not kept
// yet, so each call leaves them as they are.
#include "season/all_time_leaders.h"

// Not built yet: takes the snapshot of every career before a week's games (mode 1).
void Update_All_Time_Leader_Careers(int mode) {}
// Not built yet: rebuilds the all-time leader lists from every player's lines.
void Rebuild_All_Time_Leaders() {}
// Not built yet: updates the all-time leader lists of the kind (2 careers, 3 the current season).
void Update_All_Time_Leaders(int kind) {}
