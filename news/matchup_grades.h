// Defensive matchup grades: a defensive play graded with letter grades against six kinds
// of offensive plays (inside rushes, outside rushes, draws, short, medium and deep
// passes), from the engine's own rating of the play against every built-in offensive
// play, averaged by kind and curved so that a play's grades are never all low.
#pragma once

constexpr int MATCHUP_CATEGORIES = 6;
constexpr int GRADE_LABELS_SHORT = 0;
constexpr int GRADE_LABELS_LONG = 1;

// Grade numbers (0..13 shown as "F " .. "A+") from the six category averages of the
// ratings (thousandths, 1000 even).
void Curve_Matchup_Grades(const int averages[MATCHUP_CATEGORIES], int grades[MATCHUP_CATEGORIES]);
// out: at least 32 bytes. With label 0 the letter alone; with label 1 "%s: %s" with the
// label of the set asked for, the short set when the play's description is longer than
// 75 characters. Returns the label set used.
int Format_Play_Type_Grade(char* out, int category, int team, int play, int label, int label_set);
