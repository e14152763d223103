// The one generator behind every chance in the game (the 1998 twister with its own
// seeding routine), the mappings of a draw onto ranges and reals, the yardage variation,
// and the rounding integer arithmetic used for every ratio and letter grade.
// The order of draws is part of the game: each draw call takes exactly one number
// (Apply_Random_Variation takes two), and the state is never saved.
#pragma once
#include <cstdint>

void Seed_Random_Number(uint32_t seed);
// The generator's words and the next one to hand out: read inline by the draws below,
// written only by the generator.
struct Random_Generator {
    uint32_t words[624];
    int next;
};
extern Random_Generator random_generator;
// Twists the words (seeding a generator never seeded first) and takes the first draw.
uint32_t Draw_After_Reload();

inline uint32_t Temper_Random_Word(uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

inline uint32_t Get_Random_Number() {
    if (random_generator.next >= 624)
        return Draw_After_Reload();
    return Temper_Random_Word(random_generator.words[random_generator.next++]);
}
// count draws at once, the same numbers as count calls of Get_Random_Number, for the
// painters that take one per pixel.
void Get_Random_Numbers(uint32_t* out, int count);

// The draw times 1/4,294,967,295: in [0, 1], exactly 1.0 for the top draw.
inline double Get_Random_Real() {
    return static_cast<double>(Get_Random_Number()) * (1.0 / 4294967295.0);
}
// 0..n-1, and n itself for the top draw: a caller indexing a table clamps to n-1.
inline int Get_Random_Int(int n) {
    return static_cast<int>(Get_Random_Real() * static_cast<double>(n));
}
// lo..hi, and hi + 1 for the top draw.
int Get_Random_Between(int lo, int hi);
// 0.0 when the result is not above 0.
float Get_Random_Below_Real(float x);
// value scaled by two factors drawn in 1000 - spread .. 1000 + spread per mille.
int Apply_Random_Variation(int value, int spread);

// A float's whole part as an int, held within the int range (0 for NaN): the value formulas
// of a damaged league can run far past it.
inline int Float_To_Int_Saturated(float value) {
    if (!(value == value))
        return 0;
    if (value >= 2147483520.0f)
        return 2147483520;
    if (value <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int>(value);
}

// a * b / c to the nearest integer, halves away from zero; 0 when a or c is 0. Inline:
// every ratio of the game goes through it, most of them with a constant divisor.
inline int Round_Mul_Div(int a, int b, int c) {
    if (a == 0 || c == 0)
        return 0;
    int64_t product = static_cast<int64_t>(a) * b;
    int64_t divisor = c;
    bool negative = (product < 0) != (divisor < 0);
    // Magnitudes fit in uint64_t even for INT32_MIN factors.
    uint64_t p = product < 0 ? 0u - static_cast<uint64_t>(product) : static_cast<uint64_t>(product);
    uint64_t d = divisor < 0 ? 0u - static_cast<uint64_t>(divisor) : static_cast<uint64_t>(divisor);
    // Halves go away from zero: the magnitude is rounded up when twice the remainder
    // reaches the divisor, which adding half the divisor (rounded down) before dividing
    // does; then the sign goes back.
    uint64_t q = (p + d / 2) / d;
    int64_t result = negative ? -static_cast<int64_t>(q) : static_cast<int64_t>(q);
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(result)));
}
// sqrt(|n|) rounded, with the sign of n; n is clamped to +-1,000,000,000 first.
int Signed_Round_Sqrt(int n);

// Letter-grade indexes: 0 "F " .. 13 "A+" for a rank (0 = best) among the league's teams,
// 0..12 for a score.
int Get_Rank_Grade(int rank);
int Get_Rank_Grade_Among(int rank, int number_of_teams);
int Get_Score_Grade(int score);

// The whole generator state, to set a stretch of draws aside and replay it (and for
// tests to place a chosen draw next). index 625 marks a generator never seeded.
struct RANDOM_STATE {
    uint32_t words[624];
    int32_t index;
};
void Get_Random_State(RANDOM_STATE* state);
void Set_Random_State(const RANDOM_STATE& state);
// Back to the start-of-run state: never seeded.
void Reset_Random_Number_State();
