// The league-wide need averages of a position. Until the needs are computed they are left
// as they stand.
#include "frontoffice/team_needs.h"

// Not built yet: averages the league teams' need of a starter at the position.
void Update_Starter_Need_Average(int position) {}
// Not built yet: averages the league teams' need of depth at the position.
void Update_Depth_Need_Average(int position) {}
// Not built yet: averages the league teams' future need at the position.
void Update_Future_Need_Average(int position) {}
