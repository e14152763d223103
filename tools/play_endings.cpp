// The lines and the tests of a play refused after the league's last season and of a season
// that ended without a champion, shared by the play commands.
#include "tools/play_endings.h"

#include <cstdio>

#include "league/game_date.h"
#include "league/services.h"
#include "league/standings.h"
#include "season/offseason.h"
#include "season/season_driver.h"

bool Is_Last_Season_Refusal(size_t shown_before) {
    const auto& shown = Get_Headless_Messages();
    return shown.size() == shown_before + 1 && shown.back().caption == "Last Season";
}

void Print_Last_Season_Line() {
    std::printf("last-season: %s\n", Get_Last_Season_Sentence().c_str());
}

bool Season_Ended_Without_Champion() {
    int week = Get_Week_Index();
    return week != OFFSEASON_WEEK && week > Get_Season_Calendar_Value(5) && !Season_Is_Over();
}

void Print_No_Champion_Line() {
    std::printf("stopped: the season of %d ended in week %d without a champion\n", Get_Current_Year(),
                Get_Week_Index());
}
