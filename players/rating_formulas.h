// The rating formulas of new players, one row per position: each entry sets one rating
// to a constant plus up to two talent terms plus a random term U(n).
#pragma once

enum TALENT { TALENT_NONE, TALENT_A, TALENT_B, TALENT_C, TALENT_D };

struct Talent_Term {
    int talent;   // TALENT_*
    int divisor;
    int sign;     // +1 or -1
};

struct Rating_Formula {
    int rating;
    int constant;
    Talent_Term first;
    Talent_Term second;
    int random_range;  // U(n); 0 draws nothing
};

struct Position_Formulas {
    const Rating_Formula* entries;
    int count;
};

// Positions 0..14.
extern const Position_Formulas POSITION_RATING_FORMULAS[15];
