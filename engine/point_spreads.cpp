// Point spreads. The home field is worth 2.7 points; large spreads bend toward at most
// 29.5. Results are taken to a multiple of 5 tenths by truncating division, so spreads
// below -2 lean up to 4 tenths toward zero.
#include "engine/point_spreads.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "league/load_repairs.h"
#include "league/team.h"
#include "league/universe.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/structure.h"
#include "league/unit_strength.h"

namespace {
constexpr int FIRST_AVERAGE_YEAR = 1951;
// Must equal the number of values in the table: with fewer values the last years would silently
// read 0.
constexpr int AVERAGE_YEARS = 70;
constexpr float SCORING_AVERAGES[AVERAGE_YEARS] = {
    22.9f, 21.9f, 22.3f, 21.5f, 21.9f, 20.8f, 20.4f, 19.8f, 22.6f, 21.3f,  // 1951
    21.6f, 21.5f, 22.3f, 22.0f, 22.0f, 23.1f, 21.7f, 21.8f, 20.5f, 20.9f,  // 1961
    19.3f, 19.4f, 20.3f, 19.5f, 18.2f, 20.6f, 19.2f, 17.2f, 18.3f, 20.1f,  // 1971
    20.5f, 20.7f, 20.2f, 21.8f, 21.2f, 21.5f, 20.5f, 21.6f, 20.3f, 20.6f,  // 1981
    20.1f, 19.0f, 18.7f, 18.7f, 20.3f, 21.5f, 20.4f, 20.7f, 21.3f, 20.8f,  // 1991
    20.7f, 20.2f, 21.7f, 20.8f, 21.5f, 20.6f, 20.7f, 21.7f, 22.0f, 21.5f,  // 2001
    22.0f, 22.2f, 22.8f, 23.4f, 22.6f, 22.8f, 22.7f, 22.3f, 22.8f, 22.8f,  // 2011
};

// Above -3 this rounds to the nearest 5: 32 gives 30 and 33 gives 35. Below that the remainder is
// zero or negative, so -27 through -31 all give -25, and -6 through 2 all give 0.
int To_Half_Points(int tenths) {
    return tenths - (tenths + 2) % 5 + 2;
}
}  // namespace

float Get_Scoring_Average_Of_Year(int year) {
    // Keeps the index within 0 to 69, so 1940 reads the 1951 value.
    year = std::clamp(year, FIRST_AVERAGE_YEAR, FIRST_AVERAGE_YEAR + AVERAGE_YEARS - 1);
    return SCORING_AVERAGES[year - FIRST_AVERAGE_YEAR];
}

float Get_League_Scoring_Average() {
    return Get_Scoring_Average_Of_Year(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) +
                                       Get_User_Preference(PREFERENCE_SEASON_INDEX));
}

int Finish_Point_Spread(int spread) {
    // The curve meets the straight line at 95, so bending from 96 on makes no jump. Taking the
    // absolute value only in the divisor keeps the sign: 300 becomes 177, then 175.
    if (std::abs(spread) >= 96)
        spread = Round_Mul_Div(spread, 295, std::abs(spread) + 200);
    return To_Half_Points(spread);
}

int Over_Under_From_Ranks(int teams, int offense_a, int offense_b, int defense_a, int defense_b, float average) {
    // Zero when the two ranks add up to teams - 1, an average pair. With 32 teams, ranks 0 and 1
    // give 30, a share of 909.
    int offense = teams - 1 - offense_a - offense_b;
    int defense = teams - 1 - defense_a - defense_b;
    int offense_share = Round_Mul_Div(1000, offense, teams + 1);
    int defense_share = Round_Mul_Div(1000, defense, teams + 1);
    // Single precision, as the averages are kept: 22.9 gives 458 where doubles give 457.
    int total = static_cast<int>(average * 2.0f * 10.0f);
    // Good offenses raise the total and good defenses raise the divisor. An average of 22.0 with
    // shares 909 and 0 gives 440 * 7909 / 7000 = 497, then 495.
    return To_Half_Points(Round_Mul_Div(total, offense_share + 7000, defense_share + 7000));
}

int Get_Point_Spread(int visitor, int home) {
    Team_Rating_Session ratings;
    int teams = Get_Number_Of_Teams();
    int strength = Round_Mul_Div(35, Get_Team_Overall_Rating(visitor) - Get_Team_Overall_Rating(home), 2200);
    int form = 0;
    // The rank term divides by the number of teams, so it stays 0 when there are none.
    if (teams != 0) {
        int home_rank, visitor_rank;
        Get_Team_Power_Ranks(home, visitor, &home_rank, &visitor_rank);
        // The subtraction runs opposite to the ratings above, because a smaller rank for the
        // visitor must raise the spread: home 20, visitor 4 of 32 teams adds 35.
        form = Round_Mul_Div(70, home_rank - visitor_rank, teams);
    }
    // Two even teams end at -27, which becomes -25: home by 2.5.
    return Finish_Point_Spread(strength + form - 27);
}

int Compute_Over_Under(int team_a, int team_b) {
    Team_Rating_Session ratings;
    int offense_a, offense_b, defense_a, defense_b;
    Get_Team_Offense_Ranks(team_a, team_b, &offense_a, &offense_b);
    Get_Team_Defense_Ranks(team_a, team_b, &defense_a, &defense_b);
    return Over_Under_From_Ranks(Get_Number_Of_Teams(), offense_a, offense_b, defense_a, defense_b,
                                 Get_League_Scoring_Average());
}

namespace {
// Keeps a computed 0 apart from an empty field: a pick'em is stored as 1000 and a spread of -25 as
// 975.
constexpr int CACHED_VALUE_BASE = 1000;

// The record's cached value (stored + 1000, 0 not yet computed); a record that holds no
// game keeps nothing.
int Cached_Game_Value(GAME_STRUCTURE* game, int16_t GAME_STRUCTURE::*field, int (*compute)(int, int), int visitor,
                      int home) {
    if (!game || game->year <= 0)
        return compute(visitor, home);
    // Once the field is filled, later calls ignore visitor and home, and changed ratings no longer
    // move the value until the field is 0 again.
    if (game->*field == 0)
        game->*field = static_cast<int16_t>(compute(visitor, home) + CACHED_VALUE_BASE);
    return game->*field - CACHED_VALUE_BASE;
}
}  // namespace

int Get_Game_Point_Spread(GAME_STRUCTURE* game, int visitor, int home) {
    return Cached_Game_Value(game, &GAME_STRUCTURE::spread, Get_Point_Spread, visitor, home);
}

int Get_Game_Over_Under(GAME_STRUCTURE* game, int visitor, int home) {
    return Cached_Game_Value(game, &GAME_STRUCTURE::over_under, Compute_Over_Under, visitor, home);
}

void Format_Point_Spread(GAME_STRUCTURE* game, int visitor, int home, char* text, int size) {
    // Formatting can be the first request, and then it fixes the spread in the record.
    int spread = Get_Game_Point_Spread(game, visitor, home);
    if (spread == 0) {
        std::snprintf(text, (size_t)size, "Pick'em");
        return;
    }
    char abbreviation[TEAM_STRING_SIZE];
    // The sign only picks the favourite; the printed margin always carries a minus, so -25 reads
    // "-2.5" with the home team.
    Get_Team_String(abbreviation, spread > 0 ? visitor : home, TEAM_ABBREVIATION);
    int points = std::abs(spread);
    if (points % 10)
        std::snprintf(text, (size_t)size, "-%d.%d (%s)", points / 10, points % 10, abbreviation);
    else
        std::snprintf(text, (size_t)size, "-%d (%s)", points / 10, abbreviation);
}

void Format_Team_Schedule_Record(int team, int weeks, char* text, int size) {
    int wins = Count_Team_Schedule_Wins(team, weeks);
    int losses = Count_Team_Schedule_Losses(team, weeks);
    int ties = Count_Team_Schedule_Ties(team, weeks);
    if (ties)
        std::snprintf(text, (size_t)size, "%d-%d-%d", wins, losses, ties);
    else
        std::snprintf(text, (size_t)size, "%d-%d", wins, losses);
}
