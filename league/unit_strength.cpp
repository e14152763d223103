// Team unit strength ratings. The defensive-front choice weighs the depth and quality of
// the linebackers against the tackles; until the unit ratings come every front stays.
#include "league/unit_strength.h"

void Choose_Team_Defensive_Front(int team) {}
