// Setting up a new season after the college draft. The set-up itself comes with the
// season work; the draft already calls it when it ends, so the call has its place.
#include "season/new_season.h"

void Setup_New_Season() {}
