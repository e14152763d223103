#include "players/hall_of_fame_induction.h"

#include "league/game_date.h"
#include "league/player.h"
#include "league/season_lines.h"

namespace {
constexpr int VITAL_INDUCTION_YEAR = 19;
constexpr int VITAL_VOTE_SHARE = 20;

int Member_Votes(INDEX slot) {
    if (Get_Player_ID(HALL_OF_FAME_TEAM, slot) == 0)
        return 0;
    return Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, slot, VITAL_VOTE_SHARE);
}
}  // namespace

void Induct_Hall_Of_Fame_Player(TNUM nTeam, INDEX nSlot, int nVotes) {
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INDUCTION_YEAR, Get_Current_Year());
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_VOTE_SHARE, nVotes);
    int place = 0;
    while (place < PLAYERS_PER_TEAM && Member_Votes(static_cast<INDEX>(place)) >= nVotes)
        ++place;
    if (place == PLAYERS_PER_TEAM)
        return;
    // The lowest member (or an empty slot) comes up to the place and is overwritten.
    for (int k = PLAYERS_PER_TEAM - 1; k > place; --k)
        Swap_Players(HALL_OF_FAME_TEAM, static_cast<INDEX>(k), HALL_OF_FAME_TEAM, static_cast<INDEX>(k - 1));
    // A full hall's lowest member leaves it: his season lines go back to the free ones.
    if (Get_Player_ID(HALL_OF_FAME_TEAM, static_cast<INDEX>(place)) != 0)
        Clear_Player_Season_Lines(HALL_OF_FAME_TEAM, static_cast<INDEX>(place));
    Copy_Player(HALL_OF_FAME_TEAM, static_cast<INDEX>(place), nTeam, nSlot);
}
