// The kickoff calendar, week by week: the weekday and kickoff time of each game number.
// Rows past a week's last game are empty; game 1 of week 2 is an ordinary Sunday afternoon game.
#include "season/kickoff_calendar_tables.h"

namespace {
// An empty entry's day becomes day number 0 in Get_Day_Number, and Get_Weekday_From_Day reads 0 as
// 6, a Sunday. The weekday alone therefore does not tell an empty row from a Sunday game.
constexpr Kickoff_Slot NONE = {Kickoff_Day::None, 0};
// The week is the row index and is not stored: THU(2030) in week 0 becomes day 7, and (7 + 3) % 7
// = 3, Thursday.
constexpr Kickoff_Slot THU(int time) { return {Kickoff_Day::Thursday, time}; }
// A Saturday in week 15 becomes day 7 * 15 + 9 = 114, and (114 + 3) % 7 = 5.
constexpr Kickoff_Slot SAT(int time) { return {Kickoff_Day::Saturday, time}; }
// Morning times carry no leading zero, as in SUN(930): C++ reads a leading 0 as octal, and 0930
// would not compile.
constexpr Kickoff_Slot SUN(int time) { return {Kickoff_Day::Sunday, time}; }
// Monday closes the week its Thursday opened: week 0's Monday is day 11, ahead of week 1's
// Thursday on day 14.
constexpr Kickoff_Slot MON(int time) { return {Kickoff_Day::Monday, time}; }
}  // namespace

// The column is the game number that Get_Schedule_Template_Value_Cycle1 also uses for
// SCHEDULE_TEMPLATES, so moving an entry gives another game its kickoff. Within a week the entries
// run in time order with the empty ones last. The extern declaration in the included header gives
// this const table external linkage; without it the table would be local to this source.
const Kickoff_Slot KICKOFF_CALENDAR[TEMPLATE_WEEKS][TEMPLATE_GAMES] = {
    {THU(2030), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1300), SUN(1605), SUN(1625), SUN(1625), SUN(2030), MON(1910), MON(2220)},  // week 0
    {THU(2025), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1605), SUN(1605), SUN(1625), SUN(1625), SUN(1625), SUN(2030), MON(2030)},  // week 1
    {THU(2025), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1300), SUN(1300), SUN(1605), SUN(1625), SUN(1625), SUN(2030), MON(2030)},  // week 2
    {THU(2025), SUN(930), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1300), SUN(1605), SUN(1605), SUN(1605), SUN(1625), SUN(2030), MON(2030)},  // week 3
    {THU(2025), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1605), SUN(1605), SUN(1625), SUN(2030), MON(2030), NONE, NONE},  // week 4
    {THU(2025), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1605), SUN(1605), SUN(1625), SUN(1625), SUN(2030), MON(2030), NONE, NONE},  // week 5
    {THU(2025), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1300), SUN(1605), SUN(1625), SUN(1625), SUN(2030), MON(2030), NONE},  // week 6
    {THU(2025), SUN(930), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1605), SUN(1625), SUN(2030), MON(2030), NONE, NONE, NONE},  // week 7
    {THU(2025), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1605), SUN(1605), SUN(1625), SUN(2030), MON(2030), NONE, NONE, NONE},  // week 8
    {THU(2025), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1605), SUN(1625), SUN(1625), SUN(2030), MON(2030), NONE, NONE},  // week 9
    {THU(2025), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1605), SUN(1625), SUN(1625), SUN(2030), MON(2030), NONE, NONE, NONE},  // week 10
    {THU(1230), THU(1630), THU(2030), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1300), SUN(1605), SUN(1605), SUN(1625), SUN(1625), SUN(2030), MON(2030)},  // week 11
    {THU(2025), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1300), SUN(1300), SUN(1605), SUN(1625), SUN(1625), SUN(2030), MON(2030)},  // week 12
    {THU(2025), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1605), SUN(1605), SUN(1605), SUN(1625), SUN(1625), SUN(2030), MON(2030)},  // week 13
    {THU(2025), SAT(1630), SAT(2025), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1300), SUN(1300), SUN(1605), SUN(1625), SUN(1625), SUN(2030), MON(2030)},  // week 14
    {SAT(1630), SAT(2030), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1300), SUN(1300), SUN(1605), SUN(1625), SUN(1625), MON(1630), MON(2030)},  // week 15
    {SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1300),
     SUN(1300), SUN(1300), SUN(1300), SUN(1300), SUN(1625), SUN(1625), SUN(1625), SUN(1625)},  // week 16
};
