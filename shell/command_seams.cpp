// Stand-ins for what the main window reaches in parts not written yet.
#include "shell/command_seams.h"

#include "league/log.h"

namespace {
int Not_Built(const char* name) {
    Log_Message("%s not built", name);
    return 0;
}
}  // namespace

// Not built yet: lets the computer make the remaining fantasy picks and ends the fantasy draft.
void End_Fantasy_Draft() { Not_Built("End_Fantasy_Draft"); }
// Not built yet: drafts the next fantasy pick and posts itself the following one.
void Continue_Fantasy_Draft() { Not_Built("Continue_Fantasy_Draft"); }
// Not built yet: simulates the chosen number of seasons unattended and records the results.
void Run_Season_Simulator(int seasons) { Not_Built("Run_Season_Simulator"); }
// Not built yet: takes a play-call key of the watched game; nonzero when it was used.
int Handle_Games_Page_Key(int id) { return Not_Built("Handle_Games_Page_Key"); }

// Not built yet: the games page's hover code for the point.
int Handle_Games_Page_Hover(int x, int y) { return 0; }
// Not built yet: the games page's click; nonzero when something was hit.
int Handle_Games_Page_Click(int x, int y) { return Not_Built("Handle_Games_Page_Click"); }
// Not built yet: offers to play from the current week up to the clicked week of the calendar.
int Confirm_Advance_Season(int current_week, int target_week) { return Not_Built("Confirm_Advance_Season"); }
