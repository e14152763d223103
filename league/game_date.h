// The game date: season index, week index and start year turned into the day of the year,
// the month and day, and the several years the game speaks of. Weeks are seven days from
// 7 September; the off-season is 15 April; the year has no leap days.
#pragma once

constexpr int OFFSEASON_WEEK = 100;
constexpr int FIRST_SEASON_DAY = 249;
constexpr int OFFSEASON_DAY = 104;
constexpr int DAYS_PER_YEAR = 365;

int Get_Day_Of_Year();
int Get_Current_Month();
int Get_Day_Of_Month();
int Get_Current_Year();
int Get_Calendar_Year();
int Get_Season_Year();
int Get_Season_Index();
int Get_Date_Year();
int Get_Weeks_To_Calendar_Mark();
int Get_Week_Index();
int Get_Season_Number();
int Get_First_Playoff_Week();
// Stores the week index and sets the main window's title for the new date.
void Set_Current_Week(int week);

// Month 0..11 and day 0..30 of a day of the year (taken modulo 365).
void Split_Day_Of_Year(int day_of_year, int* month, int* day);
