// Ratings and values estimated from statistics. The estimates themselves come with the
// rating-estimate work; until then every code answers 0 and skips the scouting step, so
// the statistics pages show nothing rather than a made-up rating. The size score and the
// fullback and returner grade are here already: the old-file fullback conversion needs them.
#include "league/rating_estimates.h"

#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/structure.h"

namespace {

// Scores near the ends of the scale are pulled halfway back toward low and high, then kept
// in 0..100.
int Soften_Score(int value, int low, int high) {
    if (value < low)
        value = (value + low) / 2;
    else if (value > high)
        value = (value + high) / 2;
    return value < 0 ? 0 : value > 100 ? 100 : value;
}

}  // namespace

// Not built yet: estimates the rating code from the player's statistics of the season.
int Get_Rating_Estimate_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat, bool* final_step) {
    if (final_step != nullptr)
        *final_step = false;
    return 0;
}

int Get_Player_Size_Score(TNUM nTeam, INDEX nSlot) {
    int starts = Get_Player_Stat(nTeam, nSlot, SEASON_PROJECTION, SEASON_STAT_GAMES_STARTED);
    int yards = Get_Player_Stat(nTeam, nSlot, SEASON_PREVIOUS, SEASON_STAT_RUSHING_YARDS);
    int per_rush = Get_Player_Stat(nTeam, nSlot, SEASON_CAREER, DERIVED_YARDS_PER_RUSH);  // hundredths of a yard
    int weight = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_WEIGHT);
    int pace = 400 - per_rush / 10;
    pace = pace < -15 ? -15 : pace > 15 ? 15 : pace;
    int h = (pace < yards / 40 ? pace : yards / 40) + (500 - yards) / 20 + (weight - 220) / 2 + 2 * starts + 30;
    // From the late 1980s a big rushing season marks a runner, not a blocker.
    int start_year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    if (start_year > 1985 && yards > 500)
        h = Round_Mul_Div(h, 6250, (yards - 500) * (start_year - 1980) + 6250);
    return Soften_Score(h, 30, 70);
}

int Get_Player_Return_Grade(TNUM nTeam, INDEX nSlot) {
    int blocking = static_cast<int>(Get_Player_Rating(nTeam, nSlot, RATING_RUN_BLOCKING));
    int receiving = static_cast<int>(Get_Player_Rating(nTeam, nSlot, RATING_RECEIVING));
    int g = (blocking - 70) * 3 + Get_Player_Size_Score(nTeam, nSlot);
    int f = Round_Mul_Div(g, 140, receiving + 70);
    int uniform = static_cast<uint8_t>(Get_Player_Attribute_Byte(nTeam, nSlot, 0));
    if (uniform >= 30 && uniform <= 49)
        f = Round_Mul_Div(f, uniform, 20);
    return Soften_Score(f, 20, 80);
}
