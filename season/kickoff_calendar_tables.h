// The kickoff calendar's table: one entry per week and game number.
#pragma once
#include "season/kickoff_calendar.h"

enum class Kickoff_Day { None, Thursday, Saturday, Sunday, Monday };

struct Kickoff_Slot {
    Kickoff_Day day;
    int time;  // hhmm; 0 in a row without a game
};

extern const Kickoff_Slot KICKOFF_CALENDAR[TEMPLATE_WEEKS][TEMPLATE_GAMES];
