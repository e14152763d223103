/*
 * Plays the league forward to a chosen week, then opens a span around one unplayed game record,
 * which stays open until End_Pair_Games clears its flag.
 */
#include "tools/pair_games.h"

#include "engine/game_driver.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "season/season_driver.h"
#include "season/week_games.h"

namespace {
int Find_Free_Game_Record() {
    for (int n = 0; n < NUMBER_OF_GAME_RECORDS; ++n)
        if (!Is_Game_Index_Played(n))
            return n;
    return -1;
}
}  // namespace

bool Play_League_To_Week(int week) {
    Set_User_Preference(PREFERENCE_AUTO_SAVE, 0);
    while (Get_Week_Index() < week) {
        int from = Get_Week_Index();
        Play_Weeks(week - from);
        // A span that stops part way is followed by another for the remaining weeks; without this
        // test a stuck league would loop forever.
        if (Get_Week_Index() == from)
            return false;
    }
    return Get_Week_Index() == week;
}

GAME_STRUCTURE* Set_Up_Pair_Games() {
    int record_index = Find_Free_Game_Record();
    // Leaves before any setting changes, so a null result opens no span.
    if (record_index < 0)
        return nullptr;
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_User_Preference(PREFERENCE_CURRENT_GAME_RECORD, record_index);
    Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, Get_Week_Index() + 1);
    Enable_Derived_Stat_Caches();
    Update_League_Play_Averages();
    return Get_Game_Record(record_index);
}

void End_Pair_Games() {
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}
