// Switching the league's window services (message boxes, the progress window, the
// message pump) from their headless stand-ins to the real ones, once a main window is up.
#pragma once
#include "league/services.h"

// Fills in the members this side serves, leaving the others as they are.
void Add_Window_Services(Shell_Services* services);
// Installs them.
void Install_Window_Services();
