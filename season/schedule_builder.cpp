// The season schedule builder and the queries over the finished schedule.
#include "season/schedule_builder.h"

#include "league/game_date.h"
#include "league/random.h"
#include "league/standings.h"

int Get_Season_Progress() {
    int first_playoff_week = Get_Season_Calendar_Value(0);
    if (first_playoff_week == 0)
        return 0;
    int progress = Round_Mul_Div(Get_Week_Index(), 1000, first_playoff_week);
    return progress > 1000 ? 1000 : progress;
}
