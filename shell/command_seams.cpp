// Stand-ins for what the main window reaches in parts not written yet.
#include "shell/command_seams.h"

#include "league/log.h"

namespace {
int Not_Built(const char* name) {
    Log_Message("%s not built", name);
    return 0;
}
}  // namespace

// Not built yet: asks whether to retire and enters a qualifying career in the career file.
int Confirm_Retirement() { return Not_Built("Confirm_Retirement"); }
// Not built yet: simulates the chosen number of seasons unattended and records the results.
void Run_Season_Simulator(int seasons) { Not_Built("Run_Season_Simulator"); }
// Not built yet: takes a play-call key of the watched game; nonzero when it was used.
int Handle_Games_Page_Key(int id) { return Not_Built("Handle_Games_Page_Key"); }

// Not built yet: the standings page's hover code for the point.
int Handle_Standings_Page_Hover(int x, int y) { return 0; }
// Not built yet: the leaders page's hover code for the point.
int Handle_Leaders_Page_Hover(int x, int y) { return 0; }
// Not built yet: the playoffs page's hover code for the point.
int Handle_Playoffs_Page_Hover(int x, int y) { return 0; }
// Not built yet: the draft page's hover code for the point.
int Draft_Page_Hit_Test(int x, int y) { return 0; }
// Not built yet: the games page's hover code for the point.
int Handle_Games_Page_Hover(int x, int y) { return 0; }
// Not built yet: the calendar week under the point (0 none).
int Calendar_Click_Week(int x, int y) { return 0; }
// Not built yet: the standings page's click (team names, conference tabs, columns).
void Handle_Standings_Page_Click(int x, int y) { Not_Built("Handle_Standings_Page_Click"); }
// Not built yet: the leaders page's click (categories, players).
void Handle_Leaders_Page_Click(int x, int y) { Not_Built("Handle_Leaders_Page_Click"); }
// Not built yet: the playoffs page's click (bracket teams).
void Handle_Playoffs_Page_Click(int x, int y) { Not_Built("Handle_Playoffs_Page_Click"); }
// Not built yet: the draft page's click (rounds, picks).
void Draft_Page_Click(int x, int y) { Not_Built("Draft_Page_Click"); }
// Not built yet: the games page's click; nonzero when something was hit.
int Handle_Games_Page_Click(int x, int y) { return Not_Built("Handle_Games_Page_Click"); }
// Not built yet: shows the clicked week on the calendar page; nonzero when one was hit.
int Calendar_Go_To_Week(int x, int y) { return Not_Built("Calendar_Go_To_Week"); }
