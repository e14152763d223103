// The league revenue index that the players' salary demands read: the league's average
// cap room against the cap.
#pragma once

// 1000 when the league's average cap room is 6% of the cap, more with more room; 0
// without a cap.
int Get_League_Revenue_Index();
