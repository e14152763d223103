// The college draft as the league code asks about it: the size of the draft pool and
// whether the draft still runs. A draft whose pool has run dry ends here, at the first
// question, by setting up the new season.
#include "players/college_draft.h"

#include "league/player.h"
#include "league/preferences.h"
#include "league/services.h"
#include "season/new_season.h"

namespace {
constexpr int DRAFT_ROUND = 36;          // USER_PREFERENCE 36
constexpr int PICKS_MADE_IN_ROUND = 37;  // USER_PREFERENCE 37
}  // namespace

int Get_Draft_Pool_Size() {
    int size = 0;
    for (int t = FIRST_DRAFT_POOL_TEAM; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        size += Get_Number_Of_Players(static_cast<TNUM>(t));
    return size;
}

int College_Draft_In_Progress() {
    if (Get_User_Preference(DRAFT_ROUND) >= DRAFT_ROUNDS)
        return 0;
    if (Get_Draft_Pool_Size() > 0)
        return 1;
    Message_Box_Printf("College Draft",
                       "The College Draft has ended because the draft pool is empty. If you think this is an error, "
                       "please report the problem to the developers. Thanks!");
    Set_User_Preference(PICKS_MADE_IN_ROUND, 0);
    Set_User_Preference(DRAFT_ROUND, DRAFT_ROUNDS);
    Setup_New_Season();
    return 0;
}
