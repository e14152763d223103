// The set-up steps every new league takes, whatever options its game was started with:
// the free-agent pool brought down to the league's usual strength, and each team's
// championship counts.
#pragma once

// A pool whose players average above 62 overall is rescaled around 50 to average 62.
void Normalize_Free_Agent_Ratings();
// Team stats 6 and 7 from the title tables of the historical champions; those tables are
// not carried yet, so the counts stay as they are.
void Set_Team_Historical_Titles();
