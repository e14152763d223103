// The team the pages show (USER_PREFERENCE 28) and the user's own team (32).
#pragma once

// Re-validates the viewed team and returns it; viewing a human-run team makes it the
// user's team unless every team is computer-run.
int Get_Viewed_Team();
// The viewed team for every screen; a human-run league team (while not every team is
// computer-run) becomes the user's team as well.
void Set_Viewed_Team(int team);
