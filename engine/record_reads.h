// The play's own readers of a player's stored rating and vital statistic: the very reads of
// Get_Player_Rating and Get_Player_Vital_Stat, always put in place. Resolving the plays reads
// some thousands of them a game, and the optimiser leaves the shared readers out of line,
// where the call costs as much as the read.
#pragma once
#include <cstdint>

#include "league/player.h"
#include "league/ratings.h"

[[gnu::always_inline]] inline float Play_Rating(TNUM team, INDEX slot, int rating) {
    if (static_cast<uint8_t>(team) < TOTAL_NUMBER_OF_TEAMS && static_cast<uint8_t>(slot) < PLAYERS_PER_TEAM &&
        rating > RATING_DURABILITY && rating < NUMBER_OF_RATINGS) {
        float value = Universe.teams[team].players[slot].ratings[rating];
        if (value >= MIN_RATING)
            return value;
    }
    return Read_Player_Rating(team, slot, rating);
}

[[gnu::always_inline]] inline int Play_Vital_Stat(TNUM team, INDEX slot, int stat) {
    if (static_cast<uint8_t>(team) < TOTAL_NUMBER_OF_TEAMS && static_cast<uint8_t>(slot) < PLAYERS_PER_TEAM &&
        stat >= 0 && stat < NUMBER_OF_VITAL_STATS && stat != VITAL_GROWTH_RATE && stat != VITAL_GROWTH_END_AGE)
        return Universe.teams[team].players[slot].vital_stats[stat];
    return Read_Player_Vital_Stat(team, slot, stat);
}
