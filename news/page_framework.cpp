// The best user team. Until title levels are read no user team is known, so the champions
// page is not shown.
#include "news/page_framework.h"

#include "league/universe.h"

// Not built yet: the human-run team with the highest title level (NO_TEAM unless one has a title).
int Get_Best_User_Team() {
    return NO_TEAM;
}
