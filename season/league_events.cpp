// Until the league's history is built a new year brings no events and no new teams.
#include "season/league_events.h"

// Not built yet: applies the league events of the year (rule changes, team moves and renames).
void Apply_League_Events(int year) { (void)year; }
// Not built yet: adds the expansion teams that join the league in the year.
void Add_Expansion_Teams(int year) { (void)year; }
