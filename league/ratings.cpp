// Player ratings and the position overall. All arithmetic is single precision in the
// order of the terms, so every build computes the same overall to the last bit. The
// reader stores its repairs (missing values take the default, nothing reads below 20).
#include "league/ratings.h"

#include <cmath>

#include "league/log.h"
#include "league/player.h"
#include "players/player_creation.h"
#include "players/ratings_from_stats.h"

namespace {

// These stand in for a stored value that is not a number. A low number gets the floor of 20
// instead, so a stored 5 reads 20 even where this table says 75.
constexpr int DEFAULT_RATING_GROUPS[NUMBER_OF_RATINGS] = {
    70, 70, 75, 75, 75, 75, 70, 70, 70, 70, 70, 70, 70, 70, 70,  // 0..14
    78, 78, 78,                                                  // 15..17
    70, 70, 70, 70, 70,                                          // 18..22
    75, 75, 75, 75,                                              // 23..26
};

// Health, durability and speed belong to no category and hold -1.
constexpr int RATING_CATEGORIES[NUMBER_OF_RATINGS] = {
    -1, -1, 4, 4, 4, 4, 4, -1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3,
};

// Defensive overall weights: run defense, pass rush, coverage, turnovers, tackling.
constexpr float DEFENSIVE_WEIGHTS[5][5] = {
    {0.33f, 0.46f, 0.02f, 0.05f, 0.21f},  // DE
    {0.35f, 0.33f, 0.0f, 0.05f, 0.25f},   // DT
    {0.26f, 0.36f, 0.1f, 0.08f, 0.26f},   // LB
    {0.03f, 0.03f, 0.65f, 0.16f, 0.04f},  // CB
    {0.1f, 0.1f, 0.57f, 0.12f, 0.16f},    // S
};

// Set_Player_Overall_Rating may never reach its target, because ratings stop at 20 and 99 and
// speed stays fixed. This cap ends such a search.
constexpr int MAX_SCALING_PASSES = 1000;

// The casts turn a negative number into a high one, -1 into 255, so one comparison per index
// covers both ends as long as the limits stay below 256.
bool Outside_Block(TNUM nTeam, INDEX nSlot) {
    return static_cast<uint8_t>(nSlot) >= PLAYERS_PER_TEAM || static_cast<uint8_t>(nTeam) >= TOTAL_NUMBER_OF_TEAMS;
}

// Nothing is checked here, so the caller must have validated all three indexes. The reference
// shows the value as stored, before any repair, and lets the reader write one back.
float& Stored_Rating(TNUM nTeam, INDEX nSlot, int nRating) {
    return Get_Player_Record(nTeam, nSlot)->ratings[nRating];
}

// The raw value of a position's row, before the expanded-position and pull steps.
float Raw_Position_Overall(TNUM t, INDEX s, int position);

// Expanded positions 19 and 25 are first drawn two thirds of the way to 75: 60 becomes 70 and 90
// becomes 80. The pulls below then work on that result, so the order matters.
float Finish_Position_Overall(TNUM t, INDEX s, float v) {
    if (!Outside_Block(t, s)) {
        int expanded = Get_Player_Record(t, s)->expanded_position;
        if (expanded == 19 || expanded == 25)
            v = (v + 150.0f) / 3.0f;
    }
    // Half of what lies beyond 70..90 is taken off: 100 becomes 95 and 50 becomes 60. A value
    // lowered here stays above 90, so the second pull cannot touch it.
    if (v > 90.0f)
        v = (v + 90.0f) * 0.5f;
    if (v < 70.0f)
        v = (v + 70.0f) * 0.5f;
    return v;
}

float Raw_Position_Overall(TNUM t, INDEX s, int position) {
    // Get_Player_Rating with the record found once: every rating read here is one of 2..26.
    const float* row = Outside_Block(t, s) ? nullptr : Universe.teams[t].players[s].ratings;
    // A stored NaN fails the comparison just as a low value does, so both reach the full reader
    // and are repaired in the record.
    auto r = [t, s, row](int n) {
        if (row != nullptr) {
            float value = row[n];
            if (value >= MIN_RATING)
                return value;
        }
        return Read_Player_Rating(t, s, n);
    };
    switch (position) {
    case 0:
        // The weights add up to 1.26 and the constant brings the sum back to the scale: with every
        // rating at 80 this gives 100.8 - 17 = 83.8. Changing a weight means balancing the
        // constant again.
        return 0.39f * r(2) + 0.39f * r(4) + 0.17f * r(3) + 0.22f * r(5) + 0.09f * r(6) - 17.0f;
    case 1: {
        float v = 0.15f * r(7) + 0.15f * r(8) + 0.24f * r(5) + 0.15f * r(9) + 0.22f * r(10) + 0.21f * r(12) +
                  0.05f * r(15) + 0.05f * r(16) - 10.0f;
        // Receiving can raise the value but never lower it. At 80 with receiving 95 the result is
        // 12.35 + 69.6 = 81.95.
        float receiving = r(11);
        if (receiving > v)
            v = 0.13f * receiving + 0.87f * v;
        return v;
    }
    case 2: {
        float v = 0.03f * r(7) + 0.1f * r(11) + 0.1f * r(5) + 0.05f * r(12) + 0.15f * r(8) + 0.03f * r(9) +
                  0.05f * r(10) + 0.2f * r(15) + 0.32f * r(16);
        // The value at position 1 has already been through the finishing step when it is compared
        // with the raw v, and the winner is finished by the caller. A raw 100 there counts as 95
        // here and, if it wins, ends as 92.5 for a player outside expanded positions 19 and 25.
        float as_back = Finish_Position_Overall(t, s, Raw_Position_Overall(t, s, 1));
        return as_back > v ? as_back : v;
    }
    case 3:
        return 0.4f * r(11) + 0.08f * r(12) + 0.12f * r(8) + 0.15f * r(5) + 0.05f * r(9) + 0.07f * r(10) +
               0.05f * r(15) + 0.2f * r(16);
    case 4:
        return 0.1f * r(7) + 0.6f * r(11) + 0.07f * r(12) + 0.05f * r(8) + 0.13f * r(5) + 0.07f * r(9) +
               0.07f * r(10) + 0.06f * r(15) - 10.0f;
    case 5:
    case 6:
    case 7:
        return 0.48f * r(15) + 0.48f * r(16) + 0.067f * r(17);
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: {
        // Rows start at position 8, and the columns follow rating codes 18..22, so neither order
        // can change alone. Squaring makes one outstanding rating count for more than its weight.
        // For the first row, five ratings of 80 give 6400 * 1.07 = 6848, then (6848 + 3900) / 125
        // = about 86.
        const float* w = DEFENSIVE_WEIGHTS[position - 8];
        float sum = 0.0f;
        for (int k = 0; k < 5; ++k) {
            float rating = r(18 + k);
            sum = sum + w[k] * rating * rating;
        }
        return (sum + 3900.0f) / 125.0f;
    }
    case 13:
        return 0.55f * r(24) + 0.55f * r(23) - 11.0f;
    case 14:
        return 0.8f * r(26) + 0.3f * r(25) - 10.0f;
    default:
        return 0.0f;
    }
}

} // namespace

float Get_Default_Player_Rating(int nRating) {
    if (nRating < 0 || nRating >= NUMBER_OF_RATINGS)
        return 0.0f;
    return static_cast<float>(DEFAULT_RATING_GROUPS[nRating]);
}

// The -1 for a code outside 0..26 is the same answer that health, durability and speed get, so a
// caller cannot tell them apart by it.
int Get_Rating_Category(int nRating) {
    if (nRating < 0 || nRating >= NUMBER_OF_RATINGS)
        return -1;
    return RATING_CATEGORIES[nRating];
}

float Read_Player_Rating(TNUM nTeam, INDEX nSlot, int nRating) {
    if (Outside_Block(nTeam, nSlot) || nRating < 0)
        return MIN_RATING;
    if (nRating < NUMBER_OF_RATINGS) {
        float& stored = Stored_Rating(nTeam, nSlot, nRating);
        float value = stored;
        // NaN must be handled before the floor: it compares false with everything and would pass
        // the next test unchanged.
        if (std::isnan(value))
            value = Get_Default_Player_Rating(nRating);
        if (value < MIN_RATING)
            value = MIN_RATING;
        // The store comes before the estimate below, so a value above 120 stays in the record and
        // is estimated again at the next read.
        stored = value;
        // Health and durability above 120 are import placeholders: estimate them instead.
        if ((nRating == RATING_HEALTH || nRating == RATING_DURABILITY) && value > 120.0f)
            return Get_Player_Rating_From_Stats(nTeam, nSlot, nRating);
        return value;
    }
    // The parts of a composite go through the normal reader and are repaired on the way. They are
    // all stored ratings, so the recursion ends one level down.
    auto r = [nTeam, nSlot](int n) { return Get_Player_Rating(nTeam, nSlot, n); };
    switch (nRating) {
    case RATING_BALL_CARRIER: {
        float v = 0.2f * r(RATING_SPEED) + 0.2f * r(RATING_POWER) + 0.25f * r(RATING_QUICKNESS) +
                  0.25f * r(RATING_VISION) + 0.1f * r(RATING_HANDS);
        // At position 0 mobility makes up half of the result: 70 with mobility 90 becomes 80.
        if (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION) == 0)
            v = (v + r(RATING_MOBILITY)) * 0.5f;
        return v;
    }
    case RATING_RECEIVER:
        return 0.1f * (r(RATING_QUICKNESS) + r(RATING_SPEED) + r(RATING_POWER) + r(RATING_VISION) + r(RATING_HANDS) +
                       r(RATING_RED_ZONE)) +
               0.4f * r(RATING_RECEIVING);
    case RATING_PASSER:
        return 0.3f * r(RATING_CONTROL) + 0.3f * r(RATING_ACCURACY) + 0.2f * r(RATING_DISTANCE) +
               0.2f * r(RATING_RED_ZONE);
    case RATING_BLOCKER:
        return 0.5f * r(RATING_PASS_BLOCKING) + 0.5f * r(RATING_RUN_BLOCKING);
    default:
        Log_Error("Unrecognized nRating in Get_Player_Rating(%d,%d,[%d])", nTeam, nSlot, nRating);
        return 0.0f;
    }
}

void Write_Player_Rating(TNUM nTeam, INDEX nSlot, float fValue, int nRating) {
    if (Outside_Block(nTeam, nSlot))
        return;
    // Past rating 26 lie the college name and the next record: never write there.
    if (nRating < 0 || nRating >= NUMBER_OF_RATINGS) {
        Log_Error("nRating out of bounds in Set_Player_Rating(%d,%d,[%d])", nTeam, nSlot, nRating);
        return;
    }
    // The log does not stop the store, and nothing is clamped here. NaN passes without a log line
    // and takes the default at its next read.
    if (std::fabs(fValue) > 1000.0f)
        Log_Error("fValue out of bounds in Set_Player_Rating(%d,%d,%d,[%1f])", nTeam, nSlot, nRating,
                  static_cast<double>(fValue));
    Stored_Rating(nTeam, nSlot, nRating) = fValue;
}

float Get_Position_Overall_Rating(TNUM nTeam, INDEX nSlot, int nPosition) {
    // A position outside 0..14 skips the finishing step, which would lift a raw 0 to at least 35.
    // The plain 0 lets callers recognize it by their tests below 25 or for 0.
    if (nPosition < 0 || nPosition > 14)
        return 0.0f;
    return Finish_Position_Overall(nTeam, nSlot, Raw_Position_Overall(nTeam, nSlot, nPosition));
}

// Unlike Get_Player_Overall_Rating this never makes the ratings anew, though its reads can still
// store repairs.
float Compute_Player_Overall_Rating(TNUM nTeam, INDEX nSlot) {
    return Get_Position_Overall_Rating(nTeam, nSlot, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION));
}

// Ratings made anew directly by Set_Player_Overall_Rating are not counted.
unsigned position_overall_regenerations = 0;

float Get_Position_Overall_Regenerated(TNUM nTeam, INDEX nSlot, int nPosition) {
    float overall = Get_Position_Overall_Rating(nTeam, nSlot, nPosition);
    if (overall < 25.0f) {
        ++position_overall_regenerations;
        Generate_Player_Ratings(nTeam, nSlot);
        // There is no second attempt, so the result can still be below 25.
        overall = Get_Position_Overall_Rating(nTeam, nSlot, nPosition);
    }
    return overall;
}

float Get_Player_Overall_Rating(TNUM nTeam, INDEX nSlot) {
    return Get_Position_Overall_Regenerated(nTeam, nSlot, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION));
}

// Scales the ratings in proportion until the overall meets the target. The overall is not linear
// in the ratings, so each pass covers about half of the relative gap and measures again. From 64
// to 80, g is 0.25 and a rating of 70 gains 8.75, while a 90 gains 11.25 * 9 / 19 = 5.33. A target
// outside 50..95 changes nothing.
void Set_Player_Overall_Rating(TNUM nTeam, INDEX nSlot, float fTarget) {
    if (fTarget > 95.0f || fTarget < 50.0f)
        return;
    float f = Get_Player_Overall_Rating(nTeam, nSlot);
    if (f > 105.0f || f < 35.0f) {
        Generate_Player_Ratings(nTeam, nSlot);
        f = Get_Player_Overall_Rating(nTeam, nSlot);
    }
    // An overall of 0 (no position) has nothing to scale toward the target.
    if (!(f > 0.0f))
        return;
    float g = fTarget / f - 1.0f;
    // Taken after any remaking of the ratings above, and kept for all passes.
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    for (int pass = 0; pass < MAX_SCALING_PASSES; ++pass) {
        for (int n = 0; n < NUMBER_OF_RATINGS; ++n) {
            if (n == RATING_SPEED)
                continue;  // speed is measured, not coached
            // Health or durability stored above 120 arrives as its estimate, so the write below
            // replaces the placeholder.
            float h = Get_Player_Rating(nTeam, nSlot, n);
            float c = 0.5f * g * h;
            // Near the top of the scale a raise slows down, so nobody is pushed past 99.
            if (h > 80.0f && c > 0.0f)
                c = c * (99.0f - h) / 19.0f;
            // The slowdown alone does not keep the sum on the scale: going from 50 to 95, a rating
            // of 80 gains 36 and would reach 116.
            float value = h + c;
            if (value < 20.0f)
                value = 20.0f;
            if (value > 99.0f)
                value = 99.0f;
            Set_Player_Rating(nTeam, nSlot, value, n);
        }
        float h = Get_Position_Overall_Rating(nTeam, nSlot, position);
        if (h < 25.0f) {
            Generate_Player_Ratings(nTeam, nSlot);
            h = Get_Position_Overall_Rating(nTeam, nSlot, position);
        }
        // Guards the division below against zero and also catches NaN.
        if (!(h > 0.0f))
            return;
        g = fTarget / h - 1.0f;
        // Half a percent is close enough: for a target of 80 the search ends between about 79.6
        // and 80.4.
        if (!(std::fabs(g) > 0.005f))
            return;
    }
}

void Fill_Missing_Player_Ratings() {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        TNUM team = static_cast<TNUM>(t);
        int players = Get_Number_Of_Players(team);
        for (int s = 0; s < players; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            // An ID of 0 marks a slot without a player.
            if (Get_Player_ID(team, slot) == 0)
                continue;
            // These go through the reader, so the formulas below work with repaired values of at
            // least 20.
            float speed = Get_Player_Rating(team, slot, RATING_SPEED);
            float quickness = Get_Player_Rating(team, slot, RATING_QUICKNESS);
            float power = Get_Player_Rating(team, slot, RATING_POWER);
            // Older databases left the blocking and return ratings empty; derive them
            // from the athletic ratings rather than give everyone the floor.
            if (Stored_Rating(team, slot, RATING_RUN_BLOCKING) < 20.0f)
                Set_Player_Rating(team, slot, 68.0f - 0.5f * speed + 0.5f * power, RATING_RUN_BLOCKING);
            else
                Get_Player_Rating(team, slot, RATING_RUN_BLOCKING);
            // The test needs the raw stored value, since the reader would lift an empty one to 20
            // and hide it. NaN fails the test and is set to its default by the read in the else
            // branch, whose result is not used. The formula can land below the floor: speed 95 and
            // power 50 give 15, which the next read lifts to 20.
            if (Stored_Rating(team, slot, RATING_PASS_BLOCKING) < 20.0f)
                Set_Player_Rating(team, slot, 60.0f - speed + power, RATING_PASS_BLOCKING);
            else
                Get_Player_Rating(team, slot, RATING_PASS_BLOCKING);
            float kick = Stored_Rating(team, slot, RATING_KICK_RETURNS);
            // Above 95 also counts as not filled in. Speed 90 and quickness 80 give 18 + 50 + 10 =
            // 78.
            if (kick < 20.0f || kick > 95.0f)
                Set_Player_Rating(team, slot, speed / 5.0f + 50.0f + 0.125f * quickness, RATING_KICK_RETURNS);
            else
                Get_Player_Rating(team, slot, RATING_KICK_RETURNS);
            float punt = Stored_Rating(team, slot, RATING_PUNT_RETURNS);
            // Here quickness weighs more than speed: the same player gets 9 + 50 + 20 = 79.
            if (punt < 20.0f || punt > 95.0f)
                Set_Player_Rating(team, slot, speed / 10.0f + 50.0f + 0.25f * quickness, RATING_PUNT_RETURNS);
            else
                Get_Player_Rating(team, slot, RATING_PUNT_RETURNS);
        }
    }
}
