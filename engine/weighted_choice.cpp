// The callers' random fraction: one draw scaled by 2^-32, so it never reaches 1.
#include "engine/weighted_choice.h"

#include "league/random.h"

double Get_Random_Fraction() {
    return static_cast<double>(Get_Random_Number()) * (1.0 / 4294967296.0);
}
