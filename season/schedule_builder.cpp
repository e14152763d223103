// The season schedule builder and the queries over the finished schedule. The fixed
// schedules take their slots from the standings, so the standings are rebuilt first.
#include "season/schedule_builder.h"

#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/recomputations.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "season/fixed_schedules.h"
#include "season/random_schedule.h"
#include "season/schedule_files.h"
#include "season/schedule_templates.h"

namespace {
constexpr int LAST_SCHEDULE_FILE_YEAR = 2000;
constexpr int FIXED_28_TEAM_17_WEEK_YEAR = 1990;

// The fixed schedule for the league's size and games, when there is one; 1 when placed.
int Fill_Fixed_Schedule(int teams, int games, int year) {
    if (teams == 32 && games == 16 && Has_Eight_Divisions_Of_Four())
        Fill_Schedule();
    else if (teams == 31 && games == 16)
        Fill_NFL_Schedule();
    else if (teams == 30 && games == 16)
        Fill_30_Team_Schedule();
    else if (teams == 28 && games == 16 && year >= FIXED_28_TEAM_17_WEEK_YEAR)
        Fill_28_Team_17_Week_Schedule();
    else if (teams == 28 && games == 16)
        Fill_28_Team_16_Game_Schedule();
    else if (teams == 28 && games == 14)
        Fill_28_Team_14_Game_Schedule();
    else if (teams == 26 && games == 14)
        Fill_26_Team_Schedule();
    else if (teams == 12 && games == 12)
        Fill_12_Team_Schedule();
    else
        return 0;
    return 1;
}
}  // namespace

int Get_Schedule_Year() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_Season_Number();
}

void Clear_All_Scheduled_Games() {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        for (int week = 0; week < WEEKS_PER_SCHEDULE; ++week) {
            for (int field = SCHEDULE_OPPONENT; field <= SCHEDULE_WEEKDAY; ++field)
                Set_Team_Schedule_Stat(team, week, field, 0);
            Set_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD, NO_GAME_RECORD);
        }
}

int Is_Game_Count_Off_Era() {
    int games = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    int year = Get_Schedule_Year();
    if (games < 12)
        return 1;
    if (year <= 1960 && games >= 14)
        return 1;
    if (year <= 1977 && games == 16)
        return 1;
    return 0;
}

int Get_Last_Scheduled_Week() {
    int teams = Get_Number_Of_Teams();
    for (int week = WEEKS_PER_SCHEDULE - 1; week >= 0; --week)
        for (int team = 0; team < teams; ++team)
            if (Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) != 0)
                return week + 1;
    return 0;
}

namespace {
int Place_Season_Schedule() {
    Clear_All_Scheduled_Games();
    Rebuild_Division_Standings();
    int year = Get_Schedule_Year();
    bool placed = year <= LAST_SCHEDULE_FILE_YEAR && !Is_Game_Count_Off_Era() && Import_Season_Schedule();
    if (!placed)
        placed = Fill_Fixed_Schedule(Get_Number_Of_Teams(), Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON), year);
    for (int attempt = 0; !placed && attempt < SCHEDULE_ATTEMPTS; ++attempt)
        placed = Generate_Random_Schedule(OPPONENT_DRAW_ALL);
    // Clubs the first round cannot pair (its visitor draw keeps giving the home club back)
    // get a second round that leaves the home club out of its own draw. It comes only after
    // the first has failed, so every league the first round schedules keeps its season and
    // its draws.
    for (int attempt = 0; !placed && attempt < SCHEDULE_ATTEMPTS; ++attempt)
        placed = Generate_Random_Schedule(OPPONENT_DRAW_OTHERS);
    if (!placed) {
        // A league that the generator cannot schedule stays so on every pass; starting over
        // would never end. The season waits for the League Editor instead.
        Message_Box_Printf("Season Schedule",
                           "Unable to generate a season schedule for this league. Try moving or erasing teams in "
                           "the League Editor.");
        Clear_All_Scheduled_Games();
        for (int n = 0; n < NUMBER_OF_CALENDAR_VALUES; ++n)
            Set_Season_Calendar_Value(n, 0);
        return 0;
    }
    int first_playoff_week = Get_Last_Scheduled_Week();
    for (int n = 0; n < NUMBER_OF_CALENDAR_VALUES; ++n)
        Set_Season_Calendar_Value(n, first_playoff_week + n);
    return first_playoff_week + NUMBER_OF_CALENDAR_VALUES - 1;
}
}  // namespace

// A bracket seeded before this schedule may hold more clubs than its games leave room for.
int Make_Season_Schedule() {
    int last_week = Place_Season_Schedule();
    Update_Standings();
    return last_week;
}

int Get_Season_Progress() {
    int first_playoff_week = Get_Season_Calendar_Value(0);
    if (first_playoff_week == 0)
        return 0;
    int progress = Round_Mul_Div(Get_Week_Index(), 1000, first_playoff_week);
    return progress > 1000 ? 1000 : progress;
}
