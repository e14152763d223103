// The college draft: the draft order and whether the draft still runs. A draft whose
// pool has run dry ends here, at the first question, by setting up the new season. The
// new season also has negative years of experience cleared here.
#include "players/college_draft.h"

#include <vector>

#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "players/draft_class.h"
#include "season/new_season.h"

namespace {

// Larger keys pick earlier; equal keys keep the lower team number first.
void Store_Draft_Order(const std::vector<int>& keys) {
    // Bubble sort of team numbers by their keys: the keys stay put and only `order` is rearranged,
    // so position k ends up holding the team that picks k-th. As many passes as there are teams is
    // enough for any starting order. Keys {5, 9, 9} give the order 1, 2, 0: the strict comparison
    // never swaps teams 1 and 2.
    int teams = static_cast<int>(keys.size());
    std::vector<int> order(keys.size());
    for (int t = 0; t < teams; ++t)
        order[static_cast<size_t>(t)] = t;
    for (int pass = 0; pass < teams; ++pass)
        for (int k = 0; k + 1 < teams; ++k) {
            size_t i = static_cast<size_t>(k);
            if (keys[static_cast<size_t>(order[i])] < keys[static_cast<size_t>(order[i + 1])])
                std::swap(order[i], order[i + 1]);
        }
    for (int k = 0; k < teams; ++k)
        Set_Draft_Order_Team(k, order[static_cast<size_t>(k)]);
}

// The slots are tested from the top down, so each test need only name the lowest slot of its tier:
// 30 gives 5, 28 gives 4, 24 gives 3, 16 gives 2, 0 gives 1, and a negative slot gives 0.
int Playoff_Tier(int team) {
    int slot = Find_Playoff_Slot(team);
    if (slot == 30)
        return 5;
    if (slot >= 28)
        return 4;
    if (slot >= 24)
        return 3;
    if (slot >= 16)
        return 2;
    return slot >= 0 ? 1 : 0;
}
}  // namespace

int College_Draft_In_Progress() {
    if (Get_User_Preference(PREFERENCE_DRAFT_ROUND) >= DRAFT_ROUNDS)
        return 0;
    if (Get_Draft_Pool_Size() > 0)
        return 1;
    // Both preferences are written before the new season is set up, so a later call returns at the
    // round test above and neither shows the message nor sets up the season again.
    Message_Box_Printf("College Draft",
                       "The College Draft has ended because the draft pool is empty. If you think this is an error, "
                       "please report the problem to support@ruzoveri-reviz.example. Thanks!");
    Set_User_Preference(PREFERENCE_DRAFT_PICK, 0);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, DRAFT_ROUNDS);
    Setup_New_Season();
    return 0;
}

void Set_Draft_Order() {
    Record_Season_Outcomes();
    // In the offseason week the season number is taken one lower, so the records read are those of
    // the season just played.
    int season = Get_Season_Number() - (Get_Week_Index() == OFFSEASON_WEEK ? 1 : 0);
    int teams = Get_Number_Of_Teams();
    std::vector<int> keys(static_cast<size_t>(teams > 0 ? teams : 0));
    for (int t = 0; t < teams; ++t) {
        int margin = Get_Team_Yearly_Char(t, season, YEARLY_WINS) - Get_Team_Yearly_Char(t, season, YEARLY_LOSSES);
        // The tier weighs 10000, a game of margin 100 and the weekly rank 1, so each only decides
        // what the one before left equal. A 4-13 team outside the playoffs with rank 30 gets (600
        // + 9) * 100 + 30 = 60930; a 14-3 champion with rank 1 gets (100 - 11) * 100 + 1 = 8901
        // and picks far later.
        keys[static_cast<size_t>(t)] =
            ((6 - Playoff_Tier(t)) * 100 - margin) * 100 + Get_Team_Yearly_Int(t, season, YEARLY_WEEKLY_RANK);
    }
    Store_Draft_Order(keys);
}

void Project_Draft_Order() {
    static const int OUTCOME_HOLD_BACK[9] = {400, 400, 400, 400, 300, 300, 200, 100, 0};
    int season = Get_Season_Number();
    int teams = Get_Number_Of_Teams();
    std::vector<int> keys(static_cast<size_t>(teams > 0 ? teams : 0));
    for (int t = 0; t < teams; ++t) {
        int outcome = Get_Team_Yearly_Int(t, season, YEARLY_OUTCOME);
        // Outcomes outside 0..8 count like 0, with the full 400. A team of rank 20 with outcome 0
        // has key 420 and picks before one of rank 30 with outcome 7, whose key is 130.
        int hold = outcome >= 0 && outcome <= 8 ? OUTCOME_HOLD_BACK[outcome] : 400;
        keys[static_cast<size_t>(t)] = Get_Team_Yearly_Int(t, season, YEARLY_WEEKLY_RANK) + hold;
    }
    Store_Draft_Order(keys);
}

void Clamp_All_Negative_Experience() {
    For_Each_League_Slot([](TNUM t, INDEX s) {
        // Slots with player ID 0 are empty and are left untouched.
        if (Get_Player_ID(t, s) != 0 && Get_Player_Vital_Stat(t, s, VITAL_EXPERIENCE) < 0)
            Set_Player_Vital_Stat(t, s, VITAL_EXPERIENCE, 0);
    });
}
