// The season schedule builder. So far only the progress of the season through its
// regular weeks, which contracts, statistics and the games-played figures read.
#pragma once

// Thousandths of the regular season played: 0 in week 0, 1000 from the first playoff
// week on and in the off-season; 0 while the calendar is unset.
int Get_Season_Progress();
