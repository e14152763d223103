// Aging and development. A player below his peak start grows by his growth rate, one
// past his decline age loses more each year past the middle of his position's decline
// age and his own, and every rating above 85 regresses a little each year (twice as much
// after 30). The potential runs the same step without randomness on a copy of the
// ratings, so nothing here may depend on anything but the player and the league settings.
#include "players/aging.h"

#include <cmath>
#include <cstdlib>

#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/structure.h"
#include "players/player_creation.h"
#include "players/player_value.h"

namespace {

constexpr int REVERSION_SHORT = 80;        // header short 80, percent

// How strongly a cut hits each rating: speed and reading the game are the slowest to go,
// the body (health, durability, returns) the fastest.
constexpr float RATING_CHANGE_FACTORS[NUMBER_OF_RATINGS] = {
    2.0f, 2.0f, 0.7f, 1.2f, 0.6f, 0.7f, 1.2f, 0.8f, 0.8f, 1.2f, 0.2f, 0.8f, 0.8f, 1.5f,
    1.0f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.1f, 0.9f, 1.0f, 0.7f, 1.2f, 0.7f, 1.2f,
};

constexpr int POSITION_DECLINE_AGES[NUMBER_OF_POSITIONS] = {32, 27, 29, 29, 29, 28, 30, 29, 29, 30, 29, 28, 28, 35, 35};

// Steps of the potential scale; a player above more of them drifts down harder.
constexpr int DRIFT_POTENTIAL_STEPS[] = {59, 63, 66, 69, 75, 80, 85, 90, 93};

float R(float x) {
    return Get_Random_Below_Real(x);
}

float Reversion_Factor() {
    return static_cast<float>(Get_Universe_Short(REVERSION_SHORT) + 100) / 100.0f;
}

bool Is_Own_Rating(int rating, int position, int group) {
    if (rating == RATING_RECEIVING)
        return position == POS_WR;
    if ((rating == RATING_KICK_RETURNS || rating == RATING_PUNT_RETURNS) && (position == POS_CB || position == POS_S))
        return true;
    int category = Get_Rating_Category(rating);
    return category == -1 || category == group;
}

}  // namespace

void Modify_Player_Ratings(TNUM nTeam, INDEX nSlot, float fAdjustment, bool bFactors) {
    if (std::fabs(fAdjustment) > 1.0f)
        Log_Error("fAdjustment too large in Modify_Player_Ratings(%d, %d, [%f], %s)", nTeam, nSlot,
                  static_cast<double>(fAdjustment), bFactors ? "TRUE" : "FALSE");
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    int group = Get_Player_Category(nTeam, nSlot);
    for (int i = 0; i < NUMBER_OF_RATINGS; ++i) {
        float r = Get_Player_Rating(nTeam, nSlot, i);
        float value;
        if (fAdjustment < 0.0f) {
            float g = bFactors ? fAdjustment * RATING_CHANGE_FACTORS[i] : fAdjustment;
            value = r * (1.0f + g);
        } else {
            float v = 70.0f * fAdjustment;
            if (bFactors && i == RATING_SPEED)
                v = 0.0f;
            // A player's own ratings gain less the nearer they are to the top of the scale.
            if (Is_Own_Rating(i, position, group))
                value = r + v * (99.0f - r) / 29.0f;
            else
                value = r + v;
        }
        Set_Player_Rating(nTeam, nSlot, value, i);
    }
}

int Get_Position_Decline_Age(int nPosition) {
    if (nPosition < 0)
        nPosition = POS_QB;
    if (nPosition >= NUMBER_OF_POSITIONS)
        nPosition = POS_P;
    int age = POSITION_DECLINE_AGES[nPosition];
    if (nPosition == POS_QB) {
        int era = (Get_Current_Year() - 1950) / 20;
        if (era > 0)
            age += era;
    }
    return age;
}

int Get_Stored_Growth_Rate(TNUM nTeam, INDEX nSlot) {
    const PLAYER_STRUCTURE* record = Get_Player_Record(nTeam, nSlot);
    return record != nullptr ? record->vital_stats[VITAL_GROWTH_RATE] : 0;
}

float Get_Yearly_Rating_Change(TNUM nTeam, INDEX nSlot, bool bRandom) {
    int age = Get_Player_Age(nTeam, nSlot);
    int peak = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_END_AGE);
    int decline = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DECLINE_START_AGE);
    float change = 0.0f;
    if (age < peak) {
        // Through the record reader: a rate stored above 250 reads back as a new one in
        // 75..134, drawn once and kept. In float: a damaged league's rate can be far below 0.
        change = 2.0f * static_cast<float>(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_RATE)) / 100.0f;
    } else if (age > decline) {
        int mid = (Get_Position_Decline_Age(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)) + decline) / 2;
        float f = age > mid ? -static_cast<float>(age - mid) : -1.0f;
        int rate = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DECLINE_RATE);
        // A decline rate of 0 is no rate at all; take the normal pace rather than divide by it.
        if (rate == 0)
            rate = 100;
        change = static_cast<float>(Get_Universe_Stat(UNIVERSE_STAT_AGING_ADJUSTMENT) + 100) / static_cast<float>(rate) * f;
    }
    if (bRandom) {
        float up = R(2.0f);
        float down = R(2.0f);
        change += up - down;
    }
    return change;
}

void Age_Player_Ratings(TNUM nTeam, INDEX nSlot, bool bRandom) {
    int age = Get_Player_Age(nTeam, nSlot);
    float c = Get_Yearly_Rating_Change(nTeam, nSlot, bRandom) / 100.0f;
    if (age < Get_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_END_AGE) ||
        age > Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DECLINE_START_AGE))
        Modify_Player_Ratings(nTeam, nSlot, c, true);
    if (age > 25)
        Set_Player_Rating(nTeam, nSlot, Get_Player_Rating(nTeam, nSlot, RATING_SPEED) - 1.3f, RATING_SPEED);
    float k = Reversion_Factor();
    int reversion = Get_Universe_Short(REVERSION_SHORT) + 100;
    if (bRandom) {
        int o = static_cast<int>(Get_Player_Overall_Rating(nTeam, nSlot));
        if (o > 80) {
            int u = Round_Mul_Div(reversion, o - 80, 100);
            int v = Get_Random_Int(100);
            if (v < u)
                Modify_Player_Ratings(nTeam, nSlot, -(static_cast<float>(u - v) / 1000.0f + 0.01f), false);
        }
    }
    for (int i = 0; i < NUMBER_OF_RATINGS; ++i) {
        float m = Get_Player_Rating(nTeam, nSlot, i);
        // A value past the top of the scale is read as the same distance below 99.
        if (m > 99.0f)
            m = 198.0f - m;
        if (!(m > 85.0f))
            continue;
        float reduction;
        if (bRandom) {
            float p = (m - 85.0f) * (m - 85.0f) / 250.0f;
            if (!(p > R(1.0f)))
                reduction = 0.0f;
            else
                reduction = R(1.0f) * p * 3.0f * k;
        } else {
            float d = m - 85.0f;
            reduction = d * d * d * d / 41666.7f * k;
        }
        if (age > 30)
            reduction *= 2.0f;
        Set_Player_Rating(nTeam, nSlot, m - reduction, i);
    }
}

void Apply_Random_Rating_Drift() {
    int teams = Get_Number_Of_Teams();
    int difficulty = Get_User_Preference(PREFERENCE_DIFFICULTY);
    float k = Reversion_Factor();
    for (int t = 0; t < teams && t < MAX_LEAGUE_TEAMS; ++t) {
        TNUM team = static_cast<TNUM>(t);
        int players = Get_Number_Of_Players(team);
        for (int s = 0; s < players; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            int age = Get_Player_Age(team, slot);
            int experience = Get_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE);
            if (experience > 3)
                experience = 3;
            if (!(Get_Random_Int(1000) < 75 * (7 - experience) + 10 * (2 * difficulty - age)))
                continue;
            int potential = static_cast<int>(Get_Player_Potential(team, slot));
            int steps = 0;
            for (int step : DRIFT_POTENTIAL_STEPS)
                if (potential >= step)
                    ++steps;
            float x = R(0.025f) - k * 0.003f * static_cast<float>(steps);
            if (std::fabs(x) > 0.01f)
                Modify_Player_Ratings(team, slot, x, false);
        }
    }
}
