// The players' hall of fame (team 37): members by vote share, highest first, a later
// member after the earlier ones of the same share.
#pragma once
#include "league/universe.h"

// Copies the retiring player into his place in the hall, recording this year (vital 19)
// and his vote share 75..100 (vital 20) in his record. A full hall drops its lowest member
// for him; when every member has at least his share he stays out.
void Induct_Hall_Of_Fame_Player(TNUM nTeam, INDEX nSlot, int nVotes);
