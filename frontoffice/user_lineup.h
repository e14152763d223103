// The user's depth charts through the roster changes of a season. A human club's lineup is
// the one the user set: when players leave (a trade, a release, a move to another club) and
// others come (a trade, a signing, the roster fill), the starters who stay keep their places
// in every unit and as returners. A place whose starter left goes to the best player of the
// place's position among the reserves and the newcomers (a newcomer only when he is
// better); when the club has nobody of that position left, to the unit's reserve who fits
// it best. A place the club could only fill with a player of another position (its kicker
// traded away) goes to the first newcomer of that position.
#pragma once
#include <cstdint>
#include <vector>

#include "league/player_names.h"
#include "league/universe.h"

// Whether the club's depth charts are the user's own and kept through roster changes: a
// human-run club that is the user's, or any human-run club in Commissioner Mode. The
// computer sets the others' afresh.
bool Keeps_User_Lineup(int team);

// A club's starting places by unit (offense, defense, special teams) and place, and its
// kick and punt returners, as player identifiers (0 where a unit has fewer players than
// places or a returner slot holds no returner); the positions it has reserves of; and
// whether its roster stands in unit order.
struct Lineup_Places {
    int32_t starters[3][11] = {};
    int32_t returners[2] = {};
    bool reserve_of[NUMBER_OF_POSITIONS] = {};
    bool in_unit_order = true;
};

// The lineup as it stands, the player with identifier left_out (a newcomer already on the
// roster) not counted.
Lineup_Places Take_Lineup_Places(int team, int32_t left_out = 0);

// True, with the lineup in *before, when the club keeps the user's lineup and its roster
// stands in unit order (the places are then its depth chart); Restore_Lineup puts it back
// after the change.
bool Take_Kept_Lineup(int team, Lineup_Places* before, int32_t left_out = 0);

// Puts the roster back in unit order after players left it and the newcomers (identifiers)
// came, as the header says. With promote a newcomer better than the last starter of his
// position also takes that starter's place, as a traded player does. The roster ends
// compacted.
void Restore_Lineup(int team, const Lineup_Places& before, const std::vector<int32_t>& newcomers, bool promote);

// A newcomer already on the roster of a club that keeps the user's lineup takes his place
// in it; returns his slot (his slot unchanged for any other club).
INDEX Seat_Newcomer(int team, INDEX slot);
