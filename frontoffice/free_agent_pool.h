// Keeping the free-agent pool (team 36) stocked: at least the minimum count of every
// position, so that a team short of a player always finds one to sign.
#pragma once

void Replenish_Free_Agents();
