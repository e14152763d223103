// What a player is worth: the value of a rating level, his potential (the overall he
// will have at his peak start), the worth of a season's statistics and his value, which
// every trade, release, draft choice and salary demand starts from.
#pragma once
#include <cstdint>

#include "league/universe.h"

// Whether a piece of work since the check began drew no random number and wrote nothing to
// the log. Work that was quiet and changed nothing it reads gives the same answer when done
// again, so its answer may stand for the second doing; work that drew must be done again,
// to draw again.
class Quiet_Check {
public:
    Quiet_Check();
    bool Quiet() const;

private:
    int next_draw_;
    uint32_t first_word_;
    unsigned log_lines_;
};

// The worth of an overall rating for the player's position; without a valid player the
// bare curve. Worthless at 50 and below, steep above 70.
int Get_Rating_Value(TNUM nTeam, INDEX nSlot, float fOverall);
// A whole number held in a float; 0 for an empty or invalid slot. Leaves the ratings as
// they were (apart from the repairs a read makes).
float Get_Player_Potential(TNUM nTeam, INDEX nSlot);
int Get_Player_Value(TNUM nTeam, INDEX nSlot);
// Worth of one season row (0 current .. 3 projected, 4.. stored lines), 0 or more.
int Get_Player_Stat_Worth(TNUM nTeam, INDEX nSlot, int nSeason);
int Get_Player_Return_Worth(TNUM nTeam, INDEX nSlot, int nSeason);
// The league's passer rating of the current year, in tenths.
int Get_League_Average_Passer_Rating();
