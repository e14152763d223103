// The 32-team schedule templates as constant tables (written by
// scripts/make_schedule_tables.py).
#pragma once
#include <cstdint>

#include "season/kickoff_calendar.h"

constexpr int SCHEDULE_TEMPLATE_COUNT = 19;
// Templates 0..11 serve the year classes (year mod 12); 12..18 the years 2002..2008.
constexpr int FIRST_OWN_TEMPLATE_YEAR = 2002;
constexpr int LAST_OWN_TEMPLATE_YEAR = 2008;
constexpr int FIRST_OWN_TEMPLATE = 12;
constexpr int KICKOFF_CALENDAR_TEMPLATE = 1;

struct Template_Game {
    int8_t away;  // slot, or SCHEDULE_NO_GAME
    int8_t home;
    int8_t kind;  // 0 division .. 4 place game across places; nothing reads it
};

extern const Template_Game SCHEDULE_TEMPLATES[SCHEDULE_TEMPLATE_COUNT][TEMPLATE_WEEKS][TEMPLATE_GAMES];
