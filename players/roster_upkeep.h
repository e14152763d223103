// The load-time repairs of the league's rosters, under the name the league's loader
// includes; they live with the rating repairs.
#pragma once
#include "players/rating_repairs.h"
