// Unit factors. Every sum runs over the side's on-field slots in order, an empty slot
// reading every rating as 20, all in single precision. r+ below is max(0, r - 50): only
// what a player has above an ordinary 50 counts toward turnovers and coverage.
#include "engine/unit_factors.h"

#include <algorithm>
#include <cmath>

#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/game_weather.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/standings.h"
#include "league/structure.h"

namespace {

// The slots pointer borrows a row of the game's on_field array, so a value of this type must not
// outlive the game it came from.
struct Side_Players {
    TNUM team;
    const INDEX* slots;
};

Side_Players Offense(const GAME_STRUCTURE* game) {
    return {game->offense, game->on_field[Get_Offense_Side(game)]};
}

Side_Players Defense(const GAME_STRUCTURE* game) {
    return {Get_Game_Defense_Team(game), game->on_field[Get_Defense_Side(game)]};
}

// Read for every man of a unit, a dozen times a snap: put in place like the reader.
[[gnu::always_inline]] inline float Rating(const Side_Players& side, int slot, int rating) {
    return Get_Player_Rating(side.team, side.slots[slot], rating);
}

float Above_Fifty(float r) {
    return std::max(0.0f, r - 50.0f);
}

// Both bounds are inclusive. The terms are added in slot order, and reordering them could change
// the last digits of a single-precision sum.
template <typename Term>
float Sum_Over(const Side_Players& side, int first, int last, Term term) {
    float sum = 0.0f;
    for (int slot = first; slot <= last; ++slot)
        sum += term(slot);
    return sum;
}
}  // namespace

// With b = 2.25 the inner limits are 1.5 and about 0.67: an x of 2 becomes 1.75, while 4 becomes
// 2.75 and is cut to 2.25. b must be at least 1, or the bounds given to std::clamp would be
// reversed.
float Squeeze_Factor(float x, float b) {
    float s = std::sqrt(b);
    float t = std::sqrt(1.0f / b);
    if (x > s)
        x = (s + x) / 2.0f;
    else if (x < t)
        x = (t + x) / 2.0f;
    return std::clamp(x, 1.0f / b, b);
}

// Starts a little below 1 and lets each man above 60 add to it: a rating of 80 adds 0.01. Weaker
// men and empty slots take nothing away.
float Get_Receiving_Factor(const GAME_STRUCTURE* game) {
    Side_Players side = Offense(game);
    float x = 0.96f;
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        float receiving = Rating(side, slot, RATING_RECEIVING);
        if (receiving > 60.0f)
            x += 0.0005f * (receiving - 60.0f);
    }
    return Squeeze_Factor(x, 1.33f);
}

float Get_Ball_Carrier_Factor(const GAME_STRUCTURE* game) {
    Side_Players side = Offense(game);
    float x = 0.98f;
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        int position = Get_Player_Vital_Stat(side.team, side.slots[slot], VITAL_POSITION);
        // The explicit NO_PLAYER test keeps an empty slot out whatever position the lookup gave
        // for it.
        if (side.slots[slot] == NO_PLAYER || (position != POS_QB && position != POS_RB && position != POS_FB))
            continue;
        // The weights add up to 1, so c stays on the rating scale and can be held against the same
        // threshold of 60.
        float c = 0.2f * Rating(side, slot, RATING_POWER) + 0.2f * Rating(side, slot, RATING_SPEED) +
                  0.25f * Rating(side, slot, RATING_QUICKNESS) + 0.25f * Rating(side, slot, RATING_VISION) +
                  0.1f * Rating(side, slot, RATING_HANDS);
        if (position == POS_QB)
            c = (c + Rating(side, slot, RATING_MOBILITY)) / 2.0f;
        if (c > 60.0f)
            x += 0.0005f * (c - 60.0f);
    }
    return Squeeze_Factor(x, 1.33f);
}

// The product counts a defender only if he is above 50 in both ratings. Eleven men at 70 in both
// give 11 * 20 * 20 = 4400, a factor of 1.
float Get_Interception_Factor(const GAME_STRUCTURE* game) {
    Side_Players side = Defense(game);
    float sum = Sum_Over(side, 0, 10, [&](int slot) {
        return Above_Fifty(Rating(side, slot, RATING_PASS_COVERAGE)) * Above_Fifty(Rating(side, slot, RATING_TURNOVERS));
    });
    return Squeeze_Factor(sum / 4400.0f, 2.5f);
}

float Get_Pass_Rush_Factor(const GAME_STRUCTURE* game) {
    Side_Players side = Defense(game);
    float sum = Sum_Over(side, 0, 10, [&](int slot) {
        float r = Rating(side, slot, RATING_PASS_RUSH);
        return r * r;
    });
    // 53900 is 11 * 70 * 70, so a defense of 70s comes out at 1. Doubling and subtracting 1
    // doubles the distance from that: a sum 10 percent higher gives 1.2 before the squeeze.
    return Squeeze_Factor(sum / 53900.0f * 2.0f - 1.0f, 2.0f);
}

float Get_Coverage_Factor(const GAME_STRUCTURE* game) {
    Side_Players side = Defense(game);
    float sum = Sum_Over(side, 0, 10, [&](int slot) {
        float r = Rating(side, slot, RATING_PASS_COVERAGE);
        return r * r;
    });
    // The squares let one outstanding man outweigh several average ones. The neutral point is an
    // average square of 4000, a rating of about 63.
    return Squeeze_Factor(sum / 44000.0f, 1.42f);
}

// The tackles (slots 6 and 10) carry more of the pass protection than the interior.
float Get_Pass_Block_Factor(const GAME_STRUCTURE* game) {
    Side_Players side = Offense(game);
    float sum = Sum_Over(side, 6, 10, [&](int slot) {
        float r = Rating(side, slot, RATING_PASS_BLOCKING);
        // The two scales meet at 80. A tackle rated 90 counts as 94 and one rated 60 as 52, so a
        // weak tackle costs more than a weak guard.
        return slot == 6 || slot == 10 ? 1.4f * r - 32.0f : r;
    });
    sum += 0.5f * Rating(side, 2, RATING_PASS_BLOCKING);
    return Squeeze_Factor(sum / 375.0f, 1.42f);
}

float Get_Discipline_Factor(const GAME_STRUCTURE* game) {
    Side_Players side = Offense(game);
    float sum = Sum_Over(side, 6, 10, [&](int slot) { return Rating(side, slot, RATING_DISCIPLINE); });
    // Five men at 70 give 1. The clamp comes before the squeeze, which then pulls the extremes
    // halfway in, so the result runs from about 0.60 to 1.71 and never reaches the outer band.
    return Squeeze_Factor(std::clamp(sum / 350.0f, 0.5f, 2.0f), 2.0f);
}

// Needs a turnover rating above 50; run defense and tackling then add to each other. Eleven men at
// 70 in all three give 11 * 20 * 40 = 8800, a factor of 1.
float Get_Fumble_Force_Factor(const GAME_STRUCTURE* game) {
    Side_Players side = Defense(game);
    float sum = Sum_Over(side, 0, 10, [&](int slot) {
        return Above_Fifty(Rating(side, slot, RATING_TURNOVERS)) *
               (Above_Fifty(Rating(side, slot, RATING_RUN_DEFENSE)) + Above_Fifty(Rating(side, slot, RATING_TACKLING)));
    });
    return Squeeze_Factor(sum / 8800.0f, 3.0f);
}

float Get_Tackling_Factor(const GAME_STRUCTURE* game) {
    Side_Players side = Defense(game);
    float sum = Sum_Over(side, 0, 10, [&](int slot) {
        float r = Rating(side, slot, RATING_TACKLING);
        // The constant 4900 is the square of 70. It makes up half of an average man's term, which
        // halves the effect of his rating; eleven 70s give 107800 and a factor of 1.
        return r * r + 4900.0f;
    });
    return Squeeze_Factor(sum / 107800.0f, 1.42f);
}

float Get_Run_Defense_Factor(const GAME_STRUCTURE* game) {
    Side_Players side = Defense(game);
    float sum = Sum_Over(side, 0, 10, [&](int slot) {
        float r = Rating(side, slot, RATING_RUN_DEFENSE);
        return r * r + 4900.0f;
    });
    // Same neutral point as tackling, but the distance from 1 is tripled: a ratio of 1.1 becomes
    // 1.3 before the squeeze.
    return Squeeze_Factor(sum / 107800.0f * 3.0f - 2.0f, 1.42f);
}

// The interior (slots 7..9) carries more of the run blocking than the tackles.
float Get_Run_Block_Factor(const GAME_STRUCTURE* game) {
    Side_Players side = Offense(game);
    float sum = Sum_Over(side, 6, 10, [&](int slot) {
        float r = Rating(side, slot, RATING_RUN_BLOCKING);
        // As with pass blocking the scales meet at 80: an interior man rated 90 counts as 93, one
        // rated 60 as 54.
        return slot >= 7 && slot <= 9 ? 1.3f * r - 24.0f : r;
    });
    sum += 0.5f * Rating(side, 2, RATING_RUN_BLOCKING) + 0.5f * Rating(side, 3, RATING_RUN_BLOCKING);
    return Squeeze_Factor(sum / 430.0f, 1.42f);
}

// The home edge doubles in the playoffs; the difficulty level tilts the game against a
// human team.
float Get_Offense_Skill_Factor(const GAME_STRUCTURE* game) {
    float x = (Get_Receiving_Factor(game) + Get_Ball_Carrier_Factor(game)) / 2.0f;
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    // The max keeps the smaller edge for week indexes 0 and 1 even when the calendar value is
    // lower.
    float edge = week < std::max(2, Get_Season_Calendar_Value(0)) ? 0.05f : 0.1f;
    x = game->offense == game->home ? x + edge : x - edge;
    float difficulty = static_cast<float>(Get_User_Preference(PREFERENCE_DIFFICULTY));
    // Each difficulty level costs a human offense 0.05 and gives the same to an offense facing a
    // human defense, so the two cancel when both teams are human.
    if (Is_Human_Team(game->offense))
        x -= 0.05f * difficulty;
    if (Is_Human_Team(Get_Game_Defense_Team(game)))
        x += 0.05f * difficulty;
    return Squeeze_Factor(x, 1.33f);
}

// Scales x down inside the 20 without a jump: the multiplier is 1 at 20, 0.75 at 10 and 0.5 at 0.
float Get_Short_Yardage_Factor(const GAME_STRUCTURE* game, float x) {
    return game->to_goal >= 20 ? x : x * (0.5f + 0.025f * static_cast<float>(game->to_goal));
}

// Leaves x alone from 3 yards out, then steps to 0.85 at 2, 0.7 at 1 and 0.55 at 0.
float Get_Goal_Line_Factor(const GAME_STRUCTURE* game, float x) {
    return game->to_goal > 2 ? x : x * (0.55f + 0.15f * static_cast<float>(game->to_goal));
}

float Get_Run_Weather_Factor(const GAME_STRUCTURE* game) {
    // Tested before the weather type, so the outdoor weather has no say in an indoor game.
    if (Is_Indoor_Game(game))
        return 1.025f;
    switch (Get_Weather_Type(game)) {
    case WEATHER_CLOUDY:
    case WEATHER_SUNNY:
        return 1.025f;
    case WEATHER_FLURRIES:
        return 0.975f;
    case WEATHER_RAIN:
        return 0.95f;
    case WEATHER_SLEET:
    case WEATHER_SNOW:
    case WEATHER_STORMS:
        return 0.9f;
    default:
        return 1.0f;
    }
}

// Takes a roster slot, not an on-field one. The cap of 100 on hands keeps the square root's
// argument positive. Bad weather is a smaller divisor and so raises the chance: hands 66, force 1
// and snow at 0.9 give 115 / 0.9, cut to 127.
int Get_Fumble_Chance(const GAME_STRUCTURE* game, int slot) {
    int hands = std::min(100, static_cast<int>(Get_Player_Rating(game->offense, static_cast<INDEX>(slot), RATING_HANDS)));
    float force = Get_Fumble_Force_Factor(game);
    float weather = Get_Run_Weather_Factor(game);
    return static_cast<int>(force * (std::sqrt(static_cast<float>(102 - hands)) / 5.5f + 1.0f) * 0.5f *
                            (110.0f / weather));
}
