// The kickoff calendar. Day numbers put week w's Thursday at 7w + 7, its Saturday at
// 7w + 9, its Sunday at 7w + 10 and its Monday at 7w + 11, so that (day + 3) mod 7 is the
// weekday counted from Monday.
#include "season/kickoff_calendar.h"

#include "season/kickoff_calendar_tables.h"
#include "season/schedule_templates_tables.h"

namespace {
constexpr int SUNDAY = 6;

int Get_Day_Number(int week, Kickoff_Day day) {
    switch (day) {
    case Kickoff_Day::Thursday:
        return 7 * week + 7;
    case Kickoff_Day::Saturday:
        return 7 * week + 9;
    case Kickoff_Day::Sunday:
        return 7 * week + 10;
    case Kickoff_Day::Monday:
        return 7 * week + 11;
    case Kickoff_Day::None:
        break;
    }
    return 0;
}
}  // namespace

int Get_Schedule_Template_Value_Cycle1(int week, int game, int field) {
    if (week < 0 || week >= TEMPLATE_WEEKS || game < 0 || game >= TEMPLATE_GAMES)
        return 0;
    const Kickoff_Slot& slot = KICKOFF_CALENDAR[week][game];
    const Template_Game& row = SCHEDULE_TEMPLATES[KICKOFF_CALENDAR_TEMPLATE][week][game];
    switch (field) {
    case TEMPLATE_AWAY_SLOT:
        return row.away;
    case TEMPLATE_HOME_SLOT:
        return row.home;
    case TEMPLATE_DAY:
        return Get_Day_Number(week, slot.day);
    case TEMPLATE_KICKOFF:
        return slot.time;
    case TEMPLATE_CODE:
        return row.kind;
    default:
        return 0;
    }
}

int Get_Weekday_From_Day(int day) {
    if (day <= 0)
        return SUNDAY;
    return (day + 3) % 7;
}
