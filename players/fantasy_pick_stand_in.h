// The fantasy draft's picks as Find Players makes them, until the fantasy draft itself is
// written: the pick is recorded for the tests, and the user's team is on the clock.
#pragma once

// Marks the player (team, slot) as drafted by drafting_team.
void Record_Fantasy_Draft_Pick(int team, int slot, int drafting_team);
// How many picks were recorded in this run, and the last one (team, slot, drafting team).
int Count_Recorded_Fantasy_Picks();
void Get_Last_Fantasy_Pick(int* team, int* slot, int* drafting_team);
// The team in the pick order at the current round and pick.
int Get_Fantasy_Draft_Team_On_Clock();
