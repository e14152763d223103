// Ratings and values estimated from statistics. The estimates themselves come with the
// rating-estimate work; until then every code answers 0 and skips the scouting step, so
// the statistics pages show nothing rather than a made-up rating.
#include "league/rating_estimates.h"

int Get_Rating_Estimate_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat, bool* final_step) {
    if (final_step != nullptr)
        *final_step = false;
    return 0;
}
