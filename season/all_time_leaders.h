// The all-time leader lists of careers, seasons and single games. The season driver
// keeps them up to date around every week; the lists themselves are not kept yet.
#pragma once

// mode 1: the snapshot of every career before a week's games.
void Update_All_Time_Leader_Careers(int mode);
void Rebuild_All_Time_Leaders();
// kind 3: the current season's lists.
void Update_All_Time_Leaders(int kind);
