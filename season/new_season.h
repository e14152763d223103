// Setting up a new season after the college draft.
#pragma once

void Setup_New_Season();
