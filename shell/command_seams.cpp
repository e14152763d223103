// Stand-ins for what the main window reaches in parts not written yet.
#include "shell/command_seams.h"

#include "league/log.h"

namespace {
int Not_Built(const char* name) {
    Log_Message("%s not built", name);
    return 0;
}
}  // namespace

// Not built yet: simulates the chosen number of seasons unattended and records the results.
void Run_Season_Simulator(int seasons) { Not_Built("Run_Season_Simulator"); }

