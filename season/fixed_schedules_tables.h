// The fixed schedules of the other league sizes as constant tables (written by
// scripts/make_schedule_tables.py).
#pragma once
#include <cstdint>

#include "season/kickoff_calendar.h"

struct Fixed_Game {
    int8_t away;  // slot, or SCHEDULE_NO_GAME
    int8_t home;
};

extern const Fixed_Game SCHEDULE_12_TEAM[12][6];
extern const Fixed_Game SCHEDULE_26_TEAM[14][13];
extern const Fixed_Game SCHEDULE_28_TEAM_14_GAME[14][14];
extern const Fixed_Game SCHEDULE_28_TEAM_16_GAME[16][14];
extern const Fixed_Game SCHEDULE_28_TEAM_17_WEEK[17][14];
extern const Fixed_Game SCHEDULE_30_TEAM[17][15];
extern const Fixed_Game SCHEDULE_2001_NFL[17][15];
