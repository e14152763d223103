// The game date. Week w of the season is day 7w + 249 of its year (7 September for week 0)
// and is not folded back below 365, so the last regular weeks and the playoffs fall in
// January of the next calendar year; the off-season is day 104, 15 April.
#include "league/game_date.h"

#include "league/preferences.h"
#include "league/services.h"
#include "league/standings.h"

namespace {
constexpr int MONTH_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool Is_Offseason() {
    return Get_Week_Index() == OFFSEASON_WEEK;
}
}  // namespace

void Split_Day_Of_Year(int day_of_year, int* month, int* day) {
    int d = day_of_year % DAYS_PER_YEAR;
    if (d < 0)
        d += DAYS_PER_YEAR;
    int m = 0;
    while (d >= MONTH_DAYS[m]) {
        d -= MONTH_DAYS[m];
        ++m;
    }
    *month = m;
    *day = d;
}

int Get_Day_Of_Year() {
    if (Is_Offseason())
        return OFFSEASON_DAY;
    return Get_Week_Index() * 7 + FIRST_SEASON_DAY;
}

int Get_Current_Month() {
    int month, day;
    Split_Day_Of_Year(Get_Day_Of_Year(), &month, &day);
    return month;
}

int Get_Day_Of_Month() {
    int month, day;
    Split_Day_Of_Year(Get_Day_Of_Year(), &month, &day);
    return day;
}

int Get_Current_Year() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_Season_Number();
}

int Get_Calendar_Year() {
    if (!Is_Offseason() && Get_Day_Of_Year() >= DAYS_PER_YEAR)
        return Get_Current_Year() + 1;
    return Get_Current_Year();
}

int Get_Season_Year() {
    return Get_Current_Year() - (Is_Offseason() ? 1 : 0);
}

int Get_Season_Index() {
    return Get_Season_Number() - (Is_Offseason() ? 1 : 0);
}

int Get_Date_Year() {
    return Get_Season_Year() + (Get_Day_Of_Year() >= Get_Season_Calendar_Value(5) ? 1 : 0);
}

int Get_Weeks_To_Calendar_Mark() {
    return Get_Season_Calendar_Value(4) - Get_Week_Index() + 1;
}

int Get_Week_Index() {
    return Get_User_Preference(PREFERENCE_WEEK_INDEX);
}

int Get_Season_Number() {
    return Get_User_Preference(PREFERENCE_SEASON_INDEX);
}

int Get_First_Playoff_Week() {
    int week = Get_Season_Calendar_Value(0);
    return week < 3 ? 2 : week;
}

// The main window's title names the date, so it follows every move of the week (headless
// there is no title to set).
void Set_Current_Week(int week) {
    Set_User_Preference(PREFERENCE_WEEK_INDEX, week);
    Window_Set_Title();
}
