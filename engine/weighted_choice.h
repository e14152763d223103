// The computer's weighted choices (play calls, the player credited with a statistic, the
// outcome of a pass): alternatives in number order, a draw below the total of their
// weights, and the first alternative whose running total lies above the draw. Taking the
// first total above the draw, never one equal to it, keeps an alternative of weight 0 from
// being chosen; the top draw, which reaches the total itself, goes to the last
// alternative that has weight.
#pragma once

// The uniform fraction u x 2^-32 of one draw, in [0, 1): the callers' "random fraction".
double Get_Random_Fraction();

template <typename T>
int Pick_By_Running_Total(const T* totals, int count, T draw) {
    for (int i = 0; i < count; ++i)
        if (draw < totals[i])
            return i;
    for (int i = count - 1; i > 0; --i)
        if (totals[i] > totals[i - 1])
            return i;
    return 0;
}
