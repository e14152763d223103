/*
 * Fixes the random sequence before the load can draw from it.
 */
#include "tools/seeded_load.h"

#include "league/random.h"
#include "league/savefile.h"

int Load_Seeded_Game(const char* path, uint32_t seed) {
    Seed_Random_Number(seed);
    return Load_Game(path);
}
