// The height the status bar and the news bar take at the bottom of the main window, as
// the page background and the corner logo need it, until the bars themselves are built:
// the bar code (or a test) reports it; 0 while no bar is shown.
// Not built yet: the status bar and news bar themselves, which report their height here.
#pragma once

int Get_Status_Bars_Height();
void Set_Status_Bars_Height(int height);

// Creates the status bar window of the main window.
void Create_Status_Bar();
