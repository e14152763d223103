// What the main window's commands reach in parts of the game not written yet: the season
// simulator. Each stand-in logs "<name> not built" and does nothing, so the routing can be
// followed in the log.
#pragma once

void Run_Season_Simulator(int seasons);
