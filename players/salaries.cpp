// The league minimum salary by season year and years of service, and amounts restated
// at the base salary cap. Thousands of dollars throughout.
#include "players/salaries.h"

#include "frontoffice/finances.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"

namespace {

constexpr int START_YEAR_STAT = 3;    // UNIVERSE_STAT 3
constexpr int SALARY_CAP_STAT = 2;    // UNIVERSE_STAT 2, dollars
constexpr int INFLATION_STAT = 9;     // UNIVERSE_STAT 9, 1000 = base season
constexpr int SEASON_INDEX = 22;      // USER_PREFERENCE 22
constexpr int BASE_CAP = 55000000;
constexpr int REFERENCE_CAP = 198200000;

constexpr int FIRST_TABLE_YEAR = 2015;
constexpr int TABLE_YEARS = 6;
constexpr int SERVICE_STEPS = 11;  // 0..10 years, 10 standing for more
// The collective agreement's minimums of 2015..2020; other years inflate 2019's.
constexpr int MINIMUM_SALARIES[TABLE_YEARS][SERVICE_STEPS] = {
    {435, 510, 585, 660, 745, 745, 745, 870, 870, 870, 970},
    {450, 525, 600, 675, 760, 760, 760, 885, 885, 885, 985},
    {465, 540, 615, 690, 775, 775, 775, 900, 900, 900, 1000},
    {480, 555, 630, 705, 790, 790, 790, 915, 915, 915, 1015},
    {495, 570, 645, 720, 805, 805, 805, 930, 930, 930, 1030},
    {480, 585, 660, 735, 820, 820, 820, 945, 945, 945, 1045},
};
constexpr int INFLATED_ROW = 2019 - FIRST_TABLE_YEAR;

} // namespace

int Get_Minimum_Salary(int nYearsOfService) {
    int service = nYearsOfService < 0 ? 0 : (nYearsOfService > 10 ? 10 : nYearsOfService);
    int row = Get_Universe_Stat(START_YEAR_STAT) + Get_User_Preference(SEASON_INDEX) - FIRST_TABLE_YEAR;
    if (row >= 0 && row < TABLE_YEARS)
        return MINIMUM_SALARIES[row][service];
    return Apply_Inflation_Factor(MINIMUM_SALARIES[INFLATED_ROW][service]);
}

int Get_Player_Minimum_Salary(TNUM nTeam, INDEX nSlot) {
    int service = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE);
    return Get_Minimum_Salary(service < 0 ? 0 : service);
}

int Scale_To_League_Cap(int nAmount) {
    int cap = Get_Universe_Stat(SALARY_CAP_STAT);
    if (cap == 0)
        cap = Round_Mul_Div(REFERENCE_CAP, Get_Universe_Stat(INFLATION_STAT), 1000);
    return Round_Mul_Div(nAmount, BASE_CAP, cap);
}
