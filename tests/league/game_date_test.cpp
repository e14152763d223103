// The game date: days of the year, months and days, and the several years, by week.
#include <gtest/gtest.h>

#include "league/game_date.h"
#include "league/preferences.h"
#include "league/standings.h"

TEST(GameDate, WeeksToDaysMonthsAndYears) {
    struct Case {
        int week;
        // Day, month and day of the month all count from 0. Week 0 is day 249 and each week adds
        // 7: week 16 gives 249 + 112 = 361.
        int day_of_year, month, day_of_month;
        // Days run on past the year's end: week 17 is day 368, which is day 3 of 2022, while its
        // season is still 2021.
        int calendar_year, season_year, season_index;
    } cases[] = {
        {0, 249, 8, 6, 2021, 2021, 2},     // 7 September
        {1, 256, 8, 13, 2021, 2021, 2},
        {16, 361, 11, 27, 2021, 2021, 2},  // 28 December
        {17, 368, 0, 3, 2022, 2021, 2},    // 4 January of the next calendar year
        {21, 396, 1, 0, 2022, 2021, 2},    // 1 February
        {100, 104, 3, 14, 2021, 2020, 1},  // the off-season: 15 April, the season just finished
    };
    Clear_Universe_Data();
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 2);
    // Calendar values 0 to 5 become weeks 17 to 22, so week 100 lies past them all and counts as
    // off-season.
    for (int k = 0; k < 6; ++k)
        Set_Season_Calendar_Value(k, 17 + k);
    for (const auto& c : cases) {
        Set_Current_Week(c.week);
        EXPECT_EQ(Get_Week_Index(), c.week);
        EXPECT_EQ(Get_Day_Of_Year(), c.day_of_year) << c.week;
        EXPECT_EQ(Get_Current_Month(), c.month) << c.week;
        EXPECT_EQ(Get_Day_Of_Month(), c.day_of_month) << c.week;
        // Start year 2019 plus season index 2, whatever the week.
        EXPECT_EQ(Get_Current_Year(), 2021) << c.week;
        EXPECT_EQ(Get_Calendar_Year(), c.calendar_year) << c.week;
        EXPECT_EQ(Get_Season_Year(), c.season_year) << c.week;
        EXPECT_EQ(Get_Season_Index(), c.season_index) << c.week;
        EXPECT_EQ(Get_Season_Number(), 2) << c.week;
    }
}

TEST(GameDate, CalendarMarks) {
    Clear_Universe_Data();
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    Set_Season_Calendar_Value(4, 21);
    Set_Season_Calendar_Value(5, 300);
    Set_Current_Week(5);
    // The count takes in both ends: from week 5 to the mark at week 21 is 21 - 5 + 1 = 17.
    EXPECT_EQ(Get_Weeks_To_Calendar_Mark(), 17);
    EXPECT_EQ(Get_Date_Year(), 2019) << "day 284 is before calendar value 5";
    Set_Current_Week(8);
    EXPECT_EQ(Get_Date_Year(), 2020) << "day 305 is past it";
    struct Case {
        // A stored 0 still gives week 2; the values from 2 upwards come back as they are.
        int value, week;
    } playoff_weeks[] = {{0, 2}, {2, 2}, {3, 3}, {17, 17}};
    for (const auto& c : playoff_weeks) {
        Set_Season_Calendar_Value(0, c.value);
        EXPECT_EQ(Get_First_Playoff_Week(), c.week) << c.value;
    }
}

TEST(GameDate, DaysOfTheYearSplitIntoMonths) {
    // February has 28 days here, so 58 is its last day and 59 the first of March. 365 wraps to 1
    // January and -1 to 31 December.
    const int cases[][3] = {{0, 0, 0}, {31, 1, 0}, {58, 1, 27}, {59, 2, 0}, {364, 11, 30}, {365, 0, 0}, {-1, 11, 30}};
    for (const auto& c : cases) {
        // No expected value is -1, so an output left unwritten fails the test.
        int month = -1, day = -1;
        Split_Day_Of_Year(c[0], &month, &day);
        EXPECT_EQ(month, c[1]) << c[0];
        EXPECT_EQ(day, c[2]) << c[0];
    }
}
