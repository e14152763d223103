// Stand-in for the computer teams' run-pass balance, which the team strength ratings set
// before every week; until they replace it the balances stay as they are.
#include "season/neighbour_services.h"

__attribute__((weak)) void Set_Computer_Offensive_Balance() {}
