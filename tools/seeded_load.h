// The load of a command that takes --seed. A load draws too (a league at week 0 with an empty
// draft pool makes its coming class), so the seed governs it as it governs the play: the
// generator is seeded before the load, and the command seeds it again after, so that a load
// that draws nothing leaves the run as it always was.
#pragma once
#include <cstdint>

// Seeds the generator with `seed`, then Load_Game(path); gives what the load gives.
int Load_Seeded_Game(const char* path, uint32_t seed);
