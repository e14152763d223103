// The all-time leader lists of the 2020 database, read from "input/stats/atl.txt":
// sections of career, season and game leaders of 30 statistics, each entry linked to a
// player of the database where one matches.
#pragma once

constexpr int LEADER_KINDS = 3;
constexpr int LEADER_STATS = 30;
constexpr int LEADER_PLACES = 21;
constexpr const char* ALL_TIME_LEADERS_FILE = "input/stats/atl.txt";

// Index 0..29 of the label, any case; -1 after a message for an unknown label.
int Find_Leader_Stat_String(const char* szLabel);
// The position whose players set the statistic (indices outside 0..29 clamped).
int Get_Leader_Stat_Position(int nIndex);
// Only in the 2020 season: clears the lists and fills them from the file.
void Load_All_Time_Leaders();
