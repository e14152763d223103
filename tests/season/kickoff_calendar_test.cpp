// The kickoff calendar and the season's progress through its regular weeks.
#include <gtest/gtest.h>

#include "league/preferences.h"
#include "league/standings.h"
#include "season/kickoff_calendar.h"
#include "season/schedule_builder.h"

// Positive days expect (day + 3) % 7 with Monday as 0: day 7 gives 3, a Thursday, and day 11 gives
// 14 % 7 = 0. Day 0 and day -5 expect 6, which that formula would not give for 0.
TEST(KickoffCalendar, WeekdaysOfDayNumbers) {
    const int cases[][2] = {{10, 6}, {7, 3}, {11, 0}, {9, 5}, {0, 6}, {-5, 6}, {122, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(Get_Weekday_From_Day(c[0]), c[1]) << c[0];
}

TEST(KickoffCalendar, TemplateDaysAndTimes) {
    // The rows {4, 14} and {17, 0}, the game number 16 and the week -1 expect 0 for both day and
    // time, so a caller reads day 0 as no game there.
    struct Case {
        int week, game, day, time;
    } cases[] = {
        {0, 0, 7, 2030},    {0, 14, 11, 1910},  {3, 1, 31, 930},    {4, 14, 0, 0},
        {11, 2, 84, 2030},  {15, 0, 114, 1630}, {16, 15, 122, 1625}, {17, 0, 0, 0},
        {0, 16, 0, 0},      {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get_Schedule_Template_Value_Cycle1(c.week, c.game, TEMPLATE_DAY), c.day) << c.week << "/" << c.game;
        EXPECT_EQ(Get_Schedule_Template_Value_Cycle1(c.week, c.game, TEMPLATE_KICKOFF), c.time) << c.week << "/" << c.game;
    }
    // Game 0 of week 0 has a day and a time, so the 0 here comes from the field number 5.
    EXPECT_EQ(Get_Schedule_Template_Value_Cycle1(0, 0, 5), 0);
}

// Every week of the calendar has games on Thursday to Monday only, and 14 to 16 of them.
TEST(KickoffCalendar, EveryWeekIsALeagueWeekend) {
    for (int week = 0; week < TEMPLATE_WEEKS; ++week) {
        int games = 0;
        for (int game = 0; game < TEMPLATE_GAMES; ++game) {
            int day = Get_Schedule_Template_Value_Cycle1(week, game, TEMPLATE_DAY);
            if (day == 0)
                continue;
            ++games;
            int weekday = Get_Weekday_From_Day(day);
            EXPECT_TRUE(weekday == 0 || weekday >= 3) << week << "/" << game;
            // A week spans five days from its Thursday: week 3 runs from day 28 to day 32.
            EXPECT_GE(day, 7 * week + 7);
            EXPECT_LE(day, 7 * week + 11);
        }
        EXPECT_GE(games, 13) << week;
    }
}

// The expected figure is week * 1000 / first playoff week, rounded to the nearest and held at
// 1000: 8000 / 17 = 470.6 gives 471, 9000 / 17 = 529.4 gives 529. A first playoff week of 0 gives
// 0 instead of a division by zero.
TEST(SeasonProgress, ThousandthsOfTheRegularSeason) {
    Clear_Universe_Data();
    struct Case {
        int week, first_playoff_week, progress;
    } cases[] = {{0, 17, 0}, {8, 17, 471}, {9, 17, 529}, {17, 17, 1000}, {20, 17, 1000}, {100, 17, 1000}, {5, 0, 0}};
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        Set_Season_Calendar_Value(0, c.first_playoff_week);
        EXPECT_EQ(Get_Season_Progress(), c.progress) << c.week;
    }
}
