// The league revenue index that the players' salary demands read: the league's average
// cap room against the cap.
#pragma once

#include <cstdint>

// 1000 when the league's average cap room is 6% of the cap, more with more room; 0
// without a cap.
int Get_League_Revenue_Index();
// The same index of a league of `teams` teams whose cap rooms (thousands) sum to room_sum.
int League_Revenue_Index_Of_Room(int64_t room_sum, int teams);
