/*
 * Sets the generator's state so that chosen raw values come out next, by running its output
 * scrambling backwards for each value. Draw_For supplies the raw value for a wanted k, which a
 * test can then hand to Plant_Draws.
 */
#include "tests/support/planted_draws.h"

#include <cmath>

#include "league/random.h"

namespace {
// The inverse of the twister's tempering: the state word that comes out as y.
uint32_t Untemper(uint32_t y) {
    y ^= y >> 18;
    y ^= (y << 15) & 0xEFC60000u;
    uint32_t x = y;
    // Each pass gets seven more low bits right, so five cover the word; the loop below gains
    // eleven high bits a pass.
    for (int i = 0; i < 5; ++i)
        x = y ^ ((x << 7) & 0x9D2C5680u);
    y = x;
    x = y;
    for (int i = 0; i < 3; ++i)
        x = y ^ (x >> 11);
    return x;
}
}  // namespace

void Plant_Draws(std::initializer_list<uint32_t> draws) {
    Plant_Draws(std::vector<uint32_t>(draws));
}

void Plant_Draws(const std::vector<uint32_t>& draws) {
    RANDOM_STATE state{};
    int i = 0;
    for (uint32_t draw : draws)
        state.words[i++] = Untemper(draw);
    state.index = 0;
    Set_Random_State(state);
}

uint32_t Draw_For(int k, int n) {
    double real = static_cast<double>(k) / static_cast<double>(n);
    // The rounded estimate can be off by one, so the loops test it with the scaling itself: k = 1,
    // n = 2 gives 2147483648.
    uint32_t draw = static_cast<uint32_t>(std::ceil(real * 4294967295.0));
    while (draw > 0 && static_cast<int>(static_cast<double>(draw - 1) / 4294967295.0 * n) >= k)
        --draw;
    while (static_cast<int>(static_cast<double>(draw) / 4294967295.0 * n) < k)
        ++draw;
    return draw;
}
