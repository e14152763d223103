// The all-time leader lists. The driver's calls have their places; the lists are not kept
// yet, so each call leaves them as they are.
#include "season/all_time_leaders.h"

void Update_All_Time_Leader_Careers(int mode) {}
void Rebuild_All_Time_Leaders() {}
void Update_All_Time_Leaders(int kind) {}
