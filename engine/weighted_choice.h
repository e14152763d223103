// The computer's weighted choices (play calls, the player credited with a statistic, the
// outcome of a pass): alternatives in number order, a draw below the total of their
// weights, and the first alternative whose running total reaches the draw, so a draw equal
// to a running total goes to the alternative that total ends. An alternative of weight 0
// adds nothing to the running total and is passed over: only a leading one could ever be
// reached (by the draw of 0), and it never is. A draw that no total reaches (the top
// draw, or totals brought down by an unhandled rate of -1) goes to the last alternative
// that has weight.
#pragma once

// The uniform fraction u x 2^-32 of one draw, in [0, 1): the callers' "random fraction".
double Get_Random_Fraction();

template <typename T>
int Pick_By_Running_Total(const T* totals, int count, T draw) {
    T before = 0;
    for (int i = 0; i < count; ++i) {
        if (totals[i] != before && draw <= totals[i])
            return i;
        before = totals[i];
    }
    for (int i = count - 1; i > 0; --i)
        if (totals[i] > totals[i - 1])
            return i;
    return 0;
}
