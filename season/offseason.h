// The off-season: contract renewals, the season's records moved to last season, the
// change of year and the college draft. Not built yet.
#pragma once

// Runs the off-season of a finished season; 0.
int Process_Offseason();
