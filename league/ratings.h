// Player ratings: 27 single-precision values per player on the 20..99 scale, the four
// composites computed from them, and the overall rating of a player at a position. The
// reader repairs missing and low values in place, so a read can change the saved data.
#pragma once
#include <cmath>

#include "league/universe.h"

constexpr int NUMBER_OF_RATINGS = 27;
constexpr float MIN_RATING = 20.0f;

enum RATING_CODE {
    RATING_HEALTH, RATING_DURABILITY, RATING_ACCURACY, RATING_DISTANCE, RATING_CONTROL,
    RATING_RED_ZONE, RATING_MOBILITY, RATING_SPEED, RATING_POWER, RATING_QUICKNESS,
    RATING_VISION, RATING_RECEIVING, RATING_HANDS, RATING_KICK_RETURNS, RATING_PUNT_RETURNS,
    RATING_PASS_BLOCKING, RATING_RUN_BLOCKING, RATING_DISCIPLINE, RATING_RUN_DEFENSE,
    RATING_PASS_RUSH, RATING_PASS_COVERAGE, RATING_TURNOVERS, RATING_TACKLING,
    RATING_FG_ACCURACY, RATING_FG_DISTANCE, RATING_PUNT_ACCURACY, RATING_PUNT_DISTANCE,
    RATING_BALL_CARRIER, RATING_RECEIVER, RATING_PASSER, RATING_BLOCKER  // composites
};

// The full reader: repairs a missing or low stored value in place, estimates health and
// durability above 120, computes the composites, and reads 20 for no record.
float Read_Player_Rating(TNUM nTeam, INDEX nSlot, int nRating);
// A stored rating of 20 or more (other than health and durability) needs no repair and is
// read in place; anything else goes through the full reader. Always put in place: a game
// reads thousands, and a call out of line costs as much as the read.
[[gnu::always_inline]] inline float Get_Player_Rating(TNUM nTeam, INDEX nSlot, int nRating) {
    if (static_cast<uint8_t>(nTeam) < TOTAL_NUMBER_OF_TEAMS && static_cast<uint8_t>(nSlot) < PLAYERS_PER_TEAM &&
        nRating > RATING_DURABILITY && nRating < NUMBER_OF_RATINGS) {
        float value = Universe.teams[nTeam].players[nSlot].ratings[nRating];
        if (value >= MIN_RATING)
            return value;
    }
    return Read_Player_Rating(nTeam, nSlot, nRating);
}
// The full writer: refuses a rating past the 27 and a slot outside the block, and logs a
// value far off the scale before it stores it.
void Write_Player_Rating(TNUM nTeam, INDEX nSlot, float fValue, int nRating);
// A value on the scale for a slot of the block is stored in place; anything else goes
// through the full writer.
inline void Set_Player_Rating(TNUM nTeam, INDEX nSlot, float fValue, int nRating) {
    if (static_cast<uint8_t>(nTeam) < TOTAL_NUMBER_OF_TEAMS && static_cast<uint8_t>(nSlot) < PLAYERS_PER_TEAM &&
        nRating >= 0 && nRating < NUMBER_OF_RATINGS && std::fabs(fValue) <= 1000.0f) {
        Universe.teams[nTeam].players[nSlot].ratings[nRating] = fValue;
        return;
    }
    Write_Player_Rating(nTeam, nSlot, fValue, nRating);
}
float Get_Default_Player_Rating(int nRating);
int Get_Rating_Category(int nRating);

float Get_Position_Overall_Rating(TNUM nTeam, INDEX nSlot, int nPosition);
float Compute_Player_Overall_Rating(TNUM nTeam, INDEX nSlot);
// The overall at a position; a player whose overall reads below 25 has his ratings made anew
// once first (a draw).
float Get_Position_Overall_Regenerated(TNUM nTeam, INDEX nSlot, int nPosition);
// How many times Get_Position_Overall_Regenerated has made a player's ratings anew.
extern unsigned position_overall_regenerations;
float Get_Player_Overall_Rating(TNUM nTeam, INDEX nSlot);
void Set_Player_Overall_Rating(TNUM nTeam, INDEX nSlot, float fTarget);
void Fill_Missing_Player_Ratings();
