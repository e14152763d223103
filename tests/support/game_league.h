// A small league ready for a game: eight fixture teams with their default playbooks, the
// week set and a span running to the week after it, the random numbers seeded.
#pragma once
#include <cstdint>

void Set_Up_Game_League(uint32_t seed, int week);
