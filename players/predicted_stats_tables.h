// The constant tables of the predicted statistics (predicted_stats_tables.cpp).
#pragma once

// One season line per position 0..14, by SEASON_STAT code 0..19.
extern const int MODIFIER_BASELINE[15][20];
extern const int COMPLETION_BASELINE[15][20];
// Percent of a modifier by group (0 skill, 1 line, 2 defence, 3 kicking, 4 quarterback),
// stat and kind 0..4.
extern const int MODIFIER_PERCENTAGES[5][20][5];
