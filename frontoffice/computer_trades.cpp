// Computer-to-computer trades. Until offers are built the rosters stay as they are.
#include "frontoffice/computer_trades.h"

// Not built yet: one round of trades between computer-run teams (none after week 11 but in the off-season).
void Run_Computer_Trades() {}
