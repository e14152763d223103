// Team-to-slot tables of the fixed schedules: the slot of each team number in the
// seasons whose real league the schedules were written for.
#pragma once
#include <cstdint>

// 32-team templates: the years 2014..2020 have tables of their own, every other year up
// to 2020 uses the table of its class (year mod 12).
constexpr int FIRST_OWN_SLOT_TABLE_YEAR = 2014;
constexpr int LAST_SLOT_TABLE_YEAR = 2020;
extern const int8_t TEMPLATE_YEAR_SLOTS[LAST_SLOT_TABLE_YEAR - FIRST_OWN_SLOT_TABLE_YEAR + 1][32];
extern const int8_t TEMPLATE_CLASS_SLOTS[12][32];

// The other league sizes, each in its table's own season.
extern const int8_t SLOTS_1959[12];
extern const int8_t SLOTS_1972[26];
extern const int8_t SLOTS_1976[28];
extern const int8_t SLOTS_1986[28];
extern const int8_t SLOTS_1990[28];
extern const int8_t SLOTS_1998[30];
extern const int8_t SLOTS_2001[31];
