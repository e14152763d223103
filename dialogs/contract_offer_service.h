// Opening the contract negotiation for one player, as the renewals and the draft signings
// ask it.
#pragma once
#include "league/universe.h"

// Runs the contract negotiation (dialog 132) for the player; 0 when no contract was agreed
// (the caller then releases him), otherwise non-zero. The player travels as one 16-bit
// value, the team in the low byte.
int Open_Contract_Offer(int owner, TNUM nTeam, INDEX nSlot);
