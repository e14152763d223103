// League rules by season year. The cap table holds the real league's caps from 1994 to
// 2020; earlier years shrink by 4% a year and later ones grow by 3% a year for thirty
// years. The cap a league plays with moves toward the year's cap only upward and by the
// money step, so a user's league keeps its own economy.
#include "season/season_rules.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "frontoffice/team_finance_model.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/universe.h"

namespace {
// Must stay the same index as the constant in the season driver, whose Get_Champion_Slot reads the
// short that Apply_Season_Rules sets here.
constexpr int SHORT_TITLE_GAME = 9;

constexpr int FIRST_CAP_YEAR = 1994;
constexpr int LAST_CAP_YEAR = 2020;
constexpr int MAX_CAP_GROWTH_YEARS = 30;
constexpr int BASE_CAP = 198200000;
constexpr int ANNUAL_CAP[LAST_CAP_YEAR - FIRST_CAP_YEAR + 1] = {
    34600000,  37100000,  40777000,  41450000,  52388000,  58353000,  62172000,  67400000,  71100000,
    75007000,  80582000,  85500000,  102000000, 109000000, 116000000, 128000000, 128000000, 120000000,
    123000000, 123000000, 133000000, 143280000, 155270000, 167000000, 177200000, 188200000, 198200000,
};

// Decline age by position QB..P.
constexpr int DECLINE_AGE[15] = {32, 27, 29, 29, 29, 28, 30, 29, 29, 30, 29, 28, 28, 35, 35};

int Season_Year() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_Season_Number();
}

// The last row whose year has been reached wins, so rows must stand in ascending order. With the
// wild card rows, 2010 passes 1970, 1978, 1990 and 2002 and gets 2; a year before the first row
// gets the before value.
int By_Year(int year, std::initializer_list<std::pair<int, int>> from_year, int before) {
    int value = before;
    for (const auto& [first, v] : from_year)
        if (year >= first)
            value = v;
    return value;
}
}  // namespace

int Get_Season_Salary_Cap(int year) {
    int64_t cap;
    if (year >= FIRST_CAP_YEAR && year <= LAST_CAP_YEAR) {
        cap = ANNUAL_CAP[year - FIRST_CAP_YEAR];
    } else if (year < FIRST_CAP_YEAR) {
        // Each step back takes 96% of the following year's cap, rounded to the nearest: 1993 gives
        // 33,216,000 from 34,600,000.
        cap = ANNUAL_CAP[0];
        // Years before the first cap step back one year at a time; far past the game's
        // oldest season the value has long stopped changing.
        for (int y = FIRST_CAP_YEAR - 1; y >= year && cap > 0; --y)
            cap = (cap * 96 + 50) / 100;
    } else {
        // Growth is linear on the 2020 cap, not compounded: 2021 gives 103% or 204,146,000, and
        // 2050 and later stay at 190% or 376,580,000. The product exceeds 32 bits before the
        // division, hence the 64-bit k.
        int64_t k = year - LAST_CAP_YEAR;
        if (k > MAX_CAP_GROWTH_YEARS)
            k = MAX_CAP_GROWTH_YEARS;
        cap = ((100 + 3 * k) * BASE_CAP + 50) / 100;
    }
    int result = static_cast<int>(cap);
    // A value outside the limits is only logged; the caller still receives it unclamped.
    if (result < MIN_SALARY_CAP || result > MAX_SALARY_CAP)
        Log_Error("Get_Season_Salary_Cap(%d) returned %d", year, result);
    return result;
}

void Update_Salary_Cap() {
    int year = Season_Year();
    int64_t current = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    // Before 1994 the target is 0, which makes the raise negative or the current cap zero, so the
    // stored cap stays as it is.
    int64_t target = year >= FIRST_CAP_YEAR ? Get_Season_Salary_Cap(year) : 0;
    int64_t raise = target - current;
    // The economy scales only a raise that less than doubles the cap; a larger jump is taken
    // whole. In owner mode the factor is in thousandths: from 100,000,000 toward 110,000,000 with
    // factor 1200, the raise becomes 12,000,000 and the target 112,000,000.
    if (current < target && target < 2 * current) {
        int64_t factor = 1000;
        if (Get_User_Preference(PREFERENCE_OWNER_MODE) == 1) {
            factor = Get_Universe_Stat(UNIVERSE_STAT_ECONOMY);
            if (factor < 500 || factor > 2000)
                factor = Compute_League_Economy_Index();
        }
        raise = (raise * factor + 500) / 1000;
        target = current + raise;
    }
    int64_t step = int64_t{Get_Money_Step(Get_Universe_Stat(UNIVERSE_STAT_INFLATION))} * 1000;
    // Half a step added here and the remainder removed below round to the nearest step. With a
    // step of 100,000, 112,060,000 becomes 112,110,000 and then 112,100,000.
    target += step / 2;
    if (target < step)
        return;
    // A raise under 2% of the current cap is skipped. The gap is not lost, since next year's
    // target is again measured against the stored cap.
    if (current == 0 || raise < 0 || raise < current / 50)
        return;
    target -= target % step;
    if (target > current && target <= INT32_MAX)
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, static_cast<int>(target));
}

// The factor is the cap in thousandths of the 2020 cap, so 99,100,000 gives 500. A stored cap of 0
// borrows the year's cap for this calculation without storing it.
int Set_Inflation_Factor_From_Cap() {
    int64_t cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    if (cap == 0)
        cap = Get_Season_Salary_Cap(Season_Year());
    // Rounded to the nearest: half of 198,200,000 / 1000 added before the division.
    int factor = static_cast<int>(((cap + BASE_CAP / 2000) * 1000) / BASE_CAP);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, factor);
    return factor;
}

void Set_Season_Games_For_Year() {
    // Reading the games clamps a stored value above 16 first.
    Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, By_Year(Season_Year(), {{1961, 14}, {1978, 16}}, 12));
}

void Set_Wild_Card_Teams_For_Year() {
    Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS,
                      By_Year(Season_Year(), {{1970, 1}, {1978, 2}, {1990, 3}, {2002, 2}, {2020, 3}}, 0));
}

void Set_Overtime_Period_Length_For_Year() {
    Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, By_Year(Season_Year(), {{2017, 10}}, 15));
}

void Set_Missed_Field_Goal_Spot_For_Year() {
    Set_User_Preference(PREFERENCE_MISSED_FIELD_GOAL_SPOT, By_Year(Season_Year(), {{1974, 1}, {1994, 0}}, 2));
}

void Set_Kickoff_Location_For_Year() {
    Set_User_Preference(PREFERENCE_KICKOFF_LOCATION, By_Year(Season_Year(), {{1974, 1}, {1994, 0}, {2011, 1}}, 2));
}

void Set_Kickoff_Touchback_For_Year() {
    Set_User_Preference(PREFERENCE_KICKOFF_TOUCHBACK, By_Year(Season_Year(), {{2016, 1}}, 0));
}

void Set_Extra_Point_Hash_Mark_For_Year() {
    Set_User_Preference(PREFERENCE_EXTRA_POINT_HASH, By_Year(Season_Year(), {{2015, 1}}, 0));
}

void Set_Two_Point_Conversions_For_Year() {
    Set_User_Preference(PREFERENCE_TWO_POINT_CONVERSIONS, By_Year(Season_Year(), {{1994, 1}}, 0));
}

void Set_Overtime_Rules_For_Year() {
    int year = Season_Year();
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, By_Year(year, {{1974, 1}}, 0));
    Set_User_Preference(PREFERENCE_PLAYOFF_OVERTIME, By_Year(year, {{2010, 3}}, 2));
    Set_User_Preference(PREFERENCE_OVERTIME_RULES, By_Year(year, {{2013, 1}}, 0));
}

void Apply_Season_Rules() {
    // The first season keeps the cap the league was created with. Likewise the leagues are swapped
    // only when play reaches 1970, not in a league that starts that year.
    if (Get_Season_Number() > 0) {
        Update_Salary_Cap();
        if (Season_Year() == 1970)
            Swap_Leagues();
    }
    // Must follow the cap update, because the factor is derived from the stored cap. The update
    // itself still rounds with the money step of the previous factor.
    Set_Inflation_Factor_From_Cap();
    Set_Overtime_Rules_For_Year();
    Set_Two_Point_Conversions_For_Year();
    Set_Extra_Point_Hash_Mark_For_Year();
    Set_Overtime_Period_Length_For_Year();
    Set_Kickoff_Touchback_For_Year();
    Set_Kickoff_Location_For_Year();
    Set_Missed_Field_Goal_Spot_For_Year();
    Set_Season_Games_For_Year();
    Set_Wild_Card_Teams_For_Year();
    Set_Universe_Short(SHORT_TITLE_GAME, Season_Year() >= 1966 ? 1 : 0);
    Compute_League_Economy_Index();
    Compute_League_Media_Payment();
}

void Reset_Player_Development_Fields() {
    int year = Season_Year();
    // Quarterbacks gain one year for every full twenty years after 1950: in 1990 the bonus is 2,
    // so their decline starts at 34 instead of 32.
    int quarterback_bonus = (year - 1950) / 20;
    if (quarterback_bonus < 0)
        quarterback_bonus = 0;
    // Every league team in use and every pseudo-team, the hall of fame's players included.
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team) {
        // Only league teams can be skipped as inactive; the pseudo-teams from MAX_LEAGUE_TEAMS up
        // are always processed.
        if (team < MAX_LEAGUE_TEAMS && !Is_Active_Team(team))
            continue;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            if (Get_Player_Vital_Stat(t, s, VITAL_PLAYER_ID) == 0)
                continue;
            int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
            // Keeps the index inside the 15 entries of DECLINE_AGE. A negative position counts as
            // 0 and so also receives the quarterback bonus.
            position = position < 0 ? 0 : position > 14 ? 14 : position;
            Set_Player_Vital_Stat(t, s, VITAL_DECLINE_RATE, 100);
            Set_Player_Vital_Stat(t, s, VITAL_GROWTH_RATE, 100);
            Set_Player_Vital_Stat(t, s, VITAL_GROWTH_END_AGE, 25);
            Set_Player_Vital_Stat(t, s, VITAL_DECLINE_START_AGE,
                                  DECLINE_AGE[position] + (position == 0 ? quarterback_bonus : 0));
        }
    }
}
