// The salary tables: the league minimum by season year and years of service, the rookie
// scale anchors on the base cap, and the salary factor of a player's age.
#include "players/salaries_tables.h"

// The collective agreement's minimums of 2015..2020; the 2020 scale started lower for a
// player without service than 2019's.
const int MINIMUM_SALARIES[MINIMUM_SALARY_YEARS][MINIMUM_SALARY_STEPS] = {
    {435, 510, 585, 660, 745, 745, 745, 870, 870, 870, 970},
    {450, 525, 600, 675, 760, 760, 760, 885, 885, 885, 985},
    {465, 540, 615, 690, 775, 775, 775, 900, 900, 900, 1000},
    {480, 555, 630, 705, 790, 790, 790, 915, 915, 915, 1015},
    {495, 570, 645, 720, 805, 805, 805, 930, 930, 930, 1030},
    {480, 585, 660, 735, 820, 820, 820, 945, 945, 945, 1045},
};

// First pick, middle pick and last pick of each round.
const int ROOKIE_BONUS_ANCHORS[7][3] = {
    {6675, 2195, 1500}, {1090, 680, 385}, {325, 275, 235}, {230, 205, 140},
    {100, 85, 65},      {60, 48, 38},     {32, 27, 22},
};
const int ROOKIE_SALARY_ANCHORS[7][3] = {
    {833, 417, 333}, {300, 277, 253}, {243, 208, 205}, {200, 200, 200},
    {200, 200, 200}, {200, 200, 200}, {200, 200, 200},
};

// Ages 20..39 in percent.
const int SALARY_AGE_FACTORS[SALARY_AGE_STEPS] = {
    75, 78, 80, 83, 85, 88, 90, 92, 95, 98, 100, 100, 98, 96, 94, 92, 90, 88, 86, 84,
};
