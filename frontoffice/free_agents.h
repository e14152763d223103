// The free-agent pool (team 36) as the league code touches it when a player is released.
#pragma once

// With all 100 free-agent slots filled, removes one free agent so that slot 99 is free.
void Release_Surplus_Player(int team);
// Reorders the free agents after a release.
void Sort_Free_Agents();
