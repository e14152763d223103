// Roster upkeep done after a league is loaded.
#pragma once

// Removes every player whose position is not one of the 15 and closes up the rosters.
void Remove_Invalid_Position_Players();
