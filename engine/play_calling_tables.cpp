// The play callers' formation tables: how well each offensive formation suits each
// offensive set, and each defensive formation each front, with the defensive
// formations' leaning toward the pass (1000 neutral).
#include "engine/defensive_play_calling.h"
#include "engine/offensive_play_calling.h"

// "Traditional", "3 Wideouts", "2 Tight Ends", "2 Running Backs".
const int OFFENSIVE_SET_MATCH[22][NUMBER_OF_OFFENSIVE_SETS] = {
    {1500, 500, 600, 700},    // 0 'I' Formation
    {1750, 500, 600, 600},    // 1 Strong 'I'
    {700, 200, 200, 1800},    // 2 Three-Back
    {700, 400, 400, 2000},    // 3 Pro Set
    {700, 1000, 800, 600},    // 4 Ace (Lone Setback)
    {500, 900, 700, 500},     // 5 Spread
    {750, 750, 1000, 600},    // 6 'H-Back'
    {700, 750, 1000, 600},    // 7 Double Tight End
    {700, 1000, 800, 600},    // 8 Shotgun
    {500, 900, 700, 400},     // 9 Shotgun Four
    {250, 850, 500, 200},     // 10 Shotgun Five
    {800, 1000, 800, 600},    // 11 Shotgun Protect
    {700, 1000, 800, 600},    // 12 Shotgun Trips
    {700, 1000, 800, 600},    // 13 Trips
    {700, 1000, 800, 600},    // 14 Trips Strong
    {700, 1000, 800, 600},    // 15 Shotgun Bunch
    {500, 850, 700, 450},     // 16 Five Wide
    {700, 750, 1000, 600},    // 17 Shotgun Two Tight Ends
    {1000, 500, 600, 2000},   // 18 Pistol
    {700, 750, 700, 2000},    // 19 Shotgun [3rd Down]
    {850, 500, 1200, 1000},   // 20 Goal Line
    {550, 750, 1200, 400},    // 21 Wildcat
};

// "4-3", "3-4", pass focus; formations 22..38.
const int DEFENSIVE_FORMATION_MATCH[17][3] = {
    {1000, 100, 975},    // 22 4-3
    {1000, 100, 975},    // 23 4-3 [3rd Down]
    {1000, 100, 875},    // 24 6-1
    {100, 1000, 1025},   // 25 3-4
    {100, 1000, 1025},   // 26 3-4 [3rd Down]
    {100, 1000, 1000},   // 27 3-4 Eagle
    {700, 300, 825},     // 28 5-2
    {1000, 100, 925},    // 29 Forty-Six
    {1000, 100, 1125},   // 30 Nickel
    {100, 1000, 1125},   // 31 3-3-5
    {100, 1000, 1100},   // 32 33 Stack
    {100, 1000, 1150},   // 33 3-5-3
    {1000, 100, 1225},   // 34 Dime
    {100, 1000, 1250},   // 35 3-4 Dime
    {300, 700, 1375},    // 36 Prevent
    {400, 600, 775},     // 37 4-4
    {500, 500, 675},     // 38 Goal Line
};
