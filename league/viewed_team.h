// The team the pages show (USER_PREFERENCE 28) and the user's own team (32).
#pragma once

// Returns the viewed team when it names a team in use or a pseudo-team; otherwise stores
// and returns the user's team (a pseudo-team included), else team 0, which becomes the
// user's team as well when it is human-run (unless every team is computer-run).
int Get_Viewed_Team();
// The viewed team for every screen; a human-run league team (while not every team is
// computer-run) becomes the user's team as well.
void Set_Viewed_Team(int team);
