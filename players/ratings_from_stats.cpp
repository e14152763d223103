// Ratings from statistics. Each rating has its code among the projection row's derived
// statistics; an offensive lineman's blocking grades are the row's stored statistics 5
// and 6 instead, as the importer writes them there.
#include "players/ratings_from_stats.h"

#include "league/player.h"
#include "league/player_names.h"
#include "league/ratings.h"
#include "league/season_stats.h"

namespace {
// Derived statistic code of each rating 0..26 on the projection row.
constexpr int RATING_ESTIMATE_CODE[NUMBER_OF_RATINGS] = {
    208, 209, 200, 201, 202, 203, 204, 227, 228, 229, 230, 206, 207, 231,
    232, 210, 211, 212, 215, 216, 217, 218, 219, 220, 221, 223, 222,
};

unsigned ratings_read_from_stats = 0;
}  // namespace

unsigned Count_Ratings_Read_From_Stats() {
    return ratings_read_from_stats;
}

float Get_Player_Rating_From_Stats(TNUM nTeam, INDEX nSlot, int nRating) {
    ++ratings_read_from_stats;
    if (nRating < 0 || nRating >= NUMBER_OF_RATINGS)
        return 0.0f;
    if (Get_Player_Position_Category(nTeam, nSlot) == CATEGORY_LINEMAN) {
        if (nRating == RATING_PASS_BLOCKING)
            return static_cast<float>(Get_Player_Stat(nTeam, nSlot, SEASON_PROJECTION, SEASON_STAT_PASS_BLOCKING));
        if (nRating == RATING_RUN_BLOCKING)
            return static_cast<float>(Get_Player_Stat(nTeam, nSlot, SEASON_PROJECTION, SEASON_STAT_RUN_BLOCKING));
    }
    return static_cast<float>(Get_Player_Stat(nTeam, nSlot, SEASON_PROJECTION, RATING_ESTIMATE_CODE[nRating]));
}

void Set_Player_Ratings_From_Stats(TNUM nTeam, INDEX nSlot) {
    // The estimates read one another over and over: each is worked out once, and again only
    // after a rating it read was set.
    Projection_Row_Memo memo(nTeam, nSlot);
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n) {
        Set_Player_Rating(nTeam, nSlot, Get_Player_Rating_From_Stats(nTeam, nSlot, n), n);
        memo.Rating_Set(n);
    }
}

void Set_All_Player_Ratings_From_Stats() {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        TNUM team = static_cast<TNUM>(t);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Get_Player_ID(team, slot) != 0)
                Set_Player_Ratings_From_Stats(team, slot);
        }
    }
}
