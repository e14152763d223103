// The season driver and its season-state queries.
#include "season/season_driver.h"

#include "league/game_date.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/universe.h"

namespace {
constexpr int SHORT_TITLE_GAME = 9;
constexpr int CONFERENCE_CHAMPION_SLOT = 28;
}  // namespace

int Season_Is_Over() {
    int week = Get_Week_Index();
    if (week == 0 || week == OFFSEASON_WEEK || week < Get_Season_Calendar_Value(0))
        return 0;
    bool title_game = Get_Universe_Short(SHORT_TITLE_GAME) != 0 && Get_Number_Of_Leagues() != 1;
    return Get_Playoff_Team(title_game ? CHAMPION_SLOT : CONFERENCE_CHAMPION_SLOT) != NO_TEAM;
}
