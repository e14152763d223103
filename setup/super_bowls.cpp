// The championship games. The number is the season less 1965 in Roman numerals, except
// the fiftieth, which is written "50".
#include "setup/super_bowls.h"

#include <cstdio>

namespace {
constexpr int FIRST_SEASON = 1966;
constexpr int LAST_SEASON = 2065;
const char* const ROMAN_ONES[10] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
const char* const ROMAN_TENS[10] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
}  // namespace

void Get_Super_Bowl_Field(char* text, int season, int field) {
    text[0] = 0;
    if (season > LAST_SEASON)
        season = LAST_SEASON;
    if (season < FIRST_SEASON)
        season = FIRST_SEASON;
    int n = season - 1965;
    if (field != 0) {
        // Not built yet: fields 1..8 (date, year, winner, score, loser, stadium, city, region).
        return;
    }
    if (n == 50)
        std::snprintf(text, 8, "50");
    else if (n == 100)
        std::snprintf(text, 8, "C");
    else
        std::snprintf(text, 16, "%s%s", ROMAN_TENS[n / 10], ROMAN_ONES[n % 10]);
}
