// Salaries and contracts. A player's demand starts from his value, corrected for his age,
// for a potential he has not reached, for his years of service and for his bargaining
// position, converted from the base cap to league money and averaged with what players
// like him are paid; then the owner's difficulty, the player's fame, the league's cap
// room and the economy move it, and a non-quarterback is kept below a tenth of the cap.
#include "players/salaries.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "frontoffice/finances.h"
#include "frontoffice/team_finance_model.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "platform/message_codes.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/player_value.h"
#include "players/salaries_tables.h"
#include "players/yearly_step.h"
#include "season/league_revenue.h"
#include "season/season_driver.h"

namespace {

constexpr int BASE_CAP = 55000000;
constexpr int REFERENCE_CAP = 198200000;  // the 2020 cap, dollars
constexpr int HOLDOUT = 185;
constexpr int CORRUPT_AMOUNT = 193245;   // larger than any real contract, thousands
constexpr int LAST_CALENDAR_MARK = 5;

bool Is_Draft_Pool_Player(TNUM team) {
    return team >= FIRST_DRAFT_POOL_TEAM && team < TOTAL_NUMBER_OF_TEAMS;
}

int Vital(TNUM team, INDEX slot, int code) {
    return Get_Player_Vital_Stat(team, slot, code);
}

int Floor_At_Minimum(TNUM team, INDEX slot, int amount) {
    int minimum = Get_Player_Minimum_Salary(team, slot);
    return amount > minimum ? Round_Up_To_Five(amount) : minimum;
}

int Truncated_Overall(TNUM team, INDEX slot) {
    return static_cast<int>(Get_Player_Overall_Rating(team, slot));
}

int Current_Draft_Round() {
    int round = Get_User_Preference(PREFERENCE_DRAFT_ROUND);
    return round < 0 ? 0 : round > DRAFT_ROUNDS - 1 ? DRAFT_ROUNDS - 1 : round;
}

// Steps 1..7 of the salary demand: the player's own figure in league money.
int Converted_Demand(TNUM team, INDEX slot, int value) {
    if (value == 0)
        value = Get_Player_Value(team, slot);
    int e = Apply_Salary_Age_Factor(value, Get_Player_Age(team, slot));
    int p = static_cast<int>(Get_Player_Potential(team, slot));
    int o = Truncated_Overall(team, slot);
    // A player who has not grown into his potential is paid for what he is.
    if (p > o) {
        // Squared in 64 bits: a corrupt rating must not overflow the ratio.
        int64_t o2 = static_cast<int64_t>(o) * o, p2 = static_cast<int64_t>(p) * p;
        e = p2 <= INT32_MAX ? Round_Mul_Div(e, static_cast<int>(o2), static_cast<int>(p2))
                            : static_cast<int>(static_cast<double>(e) * static_cast<double>(o2) / static_cast<double>(p2));
    }
    // Worked out wide: a damaged league's value or service can take the sum past the int range.
    int64_t service = int64_t{100} * Vital(team, slot, VITAL_EXPERIENCE);
    if (e < service)
        e = static_cast<int>(std::clamp<int64_t>(e + (e + service) / 2, INT32_MIN, INT32_MAX));
    int week = Get_Week_Index();
    if (team == FREE_AGENT_TEAM && week <= Get_Season_Calendar_Value(LAST_CALENDAR_MARK))
        e = Round_Mul_Div(e, 5, week + 7);
    if (Vital(team, slot, VITAL_WEEKS_OUT) > 0 && Vital(team, slot, VITAL_INJURY) == HOLDOUT) {
        int f = 35 * Get_Team_Current_Losses(team) - 100 * Get_Team_Current_Wins(team) + 1250;
        if (f > 1000)
            e = Round_Mul_Div(e, f, 1000);
    }
    return Convert_From_Base_Cap(e);
}

// The weighted cap charge of the league's players at his position; false when nobody is
// close enough to him to count.
bool Weighted_Market_Salary(TNUM team, INDEX slot, int* result) {
    int position = Vital(team, slot, VITAL_POSITION);
    int age = Get_Player_Age(team, slot);
    int overall = static_cast<int>(Get_Position_Overall_Rating(team, slot, position));
    int64_t sum = 0;
    int64_t weights = 0;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        TNUM other = static_cast<TNUM>(t);
        if (!Is_Active_Team(t))
            continue;
        int players = Get_Number_Of_Players(other);
        for (int s = 0; s < players; ++s) {
            INDEX o = static_cast<INDEX>(s);
            if (Vital(other, o, VITAL_POSITION) != position)
                continue;
            int age_gap = Get_Player_Age(other, o) - age;
            int rating_gap = static_cast<int>(Get_Position_Overall_Rating(other, o, position)) - overall;
            int w = 5 - (age_gap < 0 ? -age_gap : age_gap) / 4 - (rating_gap < 0 ? -rating_gap : rating_gap);
            if (w <= 0)
                continue;
            sum += int64_t{w} * Vital(other, o, VITAL_CAP_IMPACT);
            weights += w;
        }
    }
    if (weights == 0)
        return false;
    *result = static_cast<int>(sum / weights);
    return true;
}

int Economy_Index() {
    int b = Get_Universe_Stat(UNIVERSE_STAT_ECONOMY);
    if (b < 500 || b > 2000)
        b = Compute_League_Economy_Index();
    return b;
}

void Add_To_Team_Cash(int team, int64_t dollars) {
    int64_t cash = int64_t{Get_Team_Financial_Stat(team, FINANCE_CASH)} + dollars;
    if (cash < -100000000)
        cash = -100000000;
    if (cash > 1000000000)
        cash = 1000000000;
    Set_Team_Financial_Stat(team, FINANCE_CASH, static_cast<int>(cash));
}

int Rookie_Scale(const int anchors[7][3], int round, int pick) {
    if (round < 0)
        round = 0;
    if (round > DRAFT_ROUNDS - 1)
        round = DRAFT_ROUNDS - 1;
    const int* a = anchors[round];
    int half = Get_Number_Of_Teams() / 2;
    int amount;
    if (pick < half)
        amount = a[0] - Round_Mul_Div(a[0] - a[1], pick, half);
    else
        amount = a[1] - Round_Mul_Div(a[1] - a[2], pick - half, half);
    return Convert_From_Base_Cap(amount);
}

// The round's bonus at the pick on the clock, scaled by the prospect's draft grade against
// the pool's best.
int Prospect_Bonus(TNUM team, INDEX slot, int best) {
    int round = Current_Draft_Round();
    return Round_Mul_Div(Get_Rookie_Signing_Bonus(round, Get_User_Preference(PREFERENCE_DRAFT_PICK)),
                         Vital(team, slot, VITAL_SCOUTING_SCORE), best);
}

int Prospect_Bonus(TNUM team, INDEX slot) { return Prospect_Bonus(team, slot, Update_Draft_Pool_Grades()); }

// A bonus demand with the league's demand adjustment, cut to the money step.
int Adjusted_Bonus_Demand(int b) {
    b = Round_Mul_Div(b, 100 + Get_Universe_Stat(UNIVERSE_STAT_DEMAND_ADJUSTMENT), 100);
    b -= b % Get_Money_Step(Get_Universe_Stat(UNIVERSE_STAT_INFLATION));
    return b < 0 ? 0 : b;
}

int Inflated_Reference_Cap() {
    return Round_Mul_Div(Get_Universe_Stat(UNIVERSE_STAT_INFLATION), REFERENCE_CAP, 1000);
}

}  // namespace

int Round_Up_To_Five(int x) {
    return x - ((x + 4) % 5) + 4;
}

int Convert_From_Base_Cap(int nAmount) {
    return Apply_Inflation_Factor(Round_Mul_Div(nAmount, REFERENCE_CAP, BASE_CAP));
}

int Apply_Salary_Age_Factor(int nAmount, int nAge) {
    int step = nAge - SALARY_AGE_FIRST;
    if (step < 0)
        step = 0;
    if (step > SALARY_AGE_STEPS - 1)
        step = SALARY_AGE_STEPS - 1;
    return Round_Mul_Div(nAmount, SALARY_AGE_FACTORS[step], 100);
}

int Get_Minimum_Salary(int nYearsOfService) {
    int service = nYearsOfService < 0 ? 0 : (nYearsOfService > 10 ? 10 : nYearsOfService);
    int row = Get_Current_Year() - MINIMUM_SALARY_FIRST_YEAR;
    if (row >= 0 && row < MINIMUM_SALARY_YEARS)
        return MINIMUM_SALARIES[row][service];
    return Apply_Inflation_Factor(MINIMUM_SALARIES[MINIMUM_SALARY_INFLATED_YEAR - MINIMUM_SALARY_FIRST_YEAR][service]);
}

int Get_Player_Minimum_Salary(TNUM nTeam, INDEX nSlot) {
    int service = Vital(nTeam, nSlot, VITAL_EXPERIENCE);
    return Get_Minimum_Salary(service < 0 ? 0 : service);
}

int Get_Position_Market_Salary(TNUM nTeam, INDEX nSlot) {
    int market;
    // Nobody comparable: the player's own converted demand stands for the market.
    if (!Weighted_Market_Salary(nTeam, nSlot, &market))
        market = Converted_Demand(nTeam, nSlot, 0);
    return market;
}

int Get_Player_Salary_Demand(TNUM nTeam, INDEX nSlot, int nValue) {
    return Salary_Demand_At_Revenue(nTeam, nSlot, nValue, Get_League_Revenue_Index());
}

int Salary_Demand_At_Revenue(TNUM nTeam, INDEX nSlot, int nValue, int revenue_index) {
    int m = Converted_Demand(nTeam, nSlot, nValue);
    int market;
    if (!Weighted_Market_Salary(nTeam, nSlot, &market))
        market = m;
    // The mean lies between the two, so it fits an int; the sum may not (huge caps).
    int u = static_cast<int>((int64_t{m} + 2 * int64_t{market}) / 3);
    int difficulty = Get_User_Preference(PREFERENCE_DIFFICULTY);
    bool human = Is_Human_Team(nTeam) != 0;
    if (human || nTeam == FREE_AGENT_TEAM)
        u = Round_Mul_Div(u, difficulty + 10, 10);
    if (human) {
        // Famous players ask more of a human owner, more so at the higher levels.
        const PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
        int f = Get_Player_Career_Value(nTeam, nSlot) + 3 * (p != nullptr ? p->titles : 0);
        if (f > 37)
            u = Round_Mul_Div(u, 1000 + Round_Mul_Div(f - 37, (difficulty + 1) * 1000, 185), 1000);
    }
    u = Round_Mul_Div(u, revenue_index + 2000, 3000);
    if (Get_User_Preference(PREFERENCE_OWNER_MODE) != 0)
        u = Round_Mul_Div(u, Economy_Index() + 1000, 2000);
    int cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    int tenth = cap / 10000;
    if (Vital(nTeam, nSlot, VITAL_POSITION) != POS_QB && cap != 0 && u > tenth)
        u = u / 2 + tenth / 2;
    u = Round_Mul_Div(u, 100 + Get_Universe_Stat(UNIVERSE_STAT_DEMAND_ADJUSTMENT), 100);
    return Floor_At_Minimum(nTeam, nSlot, u);
}

int Get_Player_Bonus_Demand(TNUM nTeam, INDEX nSlot, int nValue) {
    // A prospect's bonus does not come from a salary demand, so none is asked for him.
    int salary = Is_Draft_Pool_Player(nTeam) ? 0 : Get_Player_Salary_Demand(nTeam, nSlot, nValue);
    return Get_Player_Bonus_Demand_For_Salary(nTeam, nSlot, salary);
}

int Get_Player_Bonus_Demand_For_Salary(TNUM nTeam, INDEX nSlot, int nSalaryDemand) {
    if (Is_Draft_Pool_Player(nTeam))
        return Adjusted_Bonus_Demand(Prospect_Bonus(nTeam, nSlot));
    int l = nSalaryDemand / 2 - Get_Player_Minimum_Salary(nTeam, nSlot);
    int a = Get_Player_Age(nTeam, nSlot) - 10;
    return Adjusted_Bonus_Demand(a != 0 ? Round_Mul_Div(l, 17, a) : 0);
}

int Get_Prospect_Bonus_Demand(TNUM nTeam, INDEX nSlot, int best_grade) {
    return Adjusted_Bonus_Demand(Prospect_Bonus(nTeam, nSlot, best_grade));
}

int Get_Prospect_Draft_Bonus(TNUM nTeam, INDEX nSlot, int best_grade) {
    return best_grade == 0 ? 0 : Prospect_Bonus(nTeam, nSlot, best_grade);
}

void Compute_Contract_Demand(TNUM nTeam, INDEX nSlot, int nValue) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return;
    int years = Vital(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT);
    if (years < 1)
        years = 1;
    int wanted = Get_Contract_Length_Demand(nTeam, nSlot);
    int held_bonus = Vital(nTeam, nSlot, VITAL_SIGNING_BONUS);
    int salary, bonus;
    if (Is_Draft_Pool_Player(nTeam)) {
        salary = Get_Rookie_Scale_Salary(Current_Draft_Round(), Get_User_Preference(PREFERENCE_DRAFT_PICK));
        bonus = Prospect_Bonus(nTeam, nSlot);
    } else {
        if (nValue == 0)
            nValue = Get_Player_Value(nTeam, nSlot);
        // The bonus is worked out from the salary demand; the salary is that same demand,
        // asked again only when working it out drew numbers (they are drawn again).
        Quiet_Check quiet;
        int demand = Get_Player_Salary_Demand(nTeam, nSlot, nValue);
        bool quiet_demand = quiet.Quiet();
        bonus = Get_Player_Bonus_Demand_For_Salary(nTeam, nSlot, demand);
        salary = quiet_demand ? demand : Get_Player_Salary_Demand(nTeam, nSlot, nValue);
    }
    int k = bonus > held_bonus ? bonus : held_bonus;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, k);
    if (wanted > 0 && years > wanted) {
        // Young players want more for each year beyond the length they ask, and the bonus
        // spread over the longer contract is added back.
        int age_short = 27 - Get_Player_Age(nTeam, nSlot);
        int e = 1000 + 20 * (years - wanted) * (age_short > 0 ? age_short : 0);
        salary = Round_Mul_Div(salary, e, 1000) + k / wanted - k / years;
    }
    if (k > bonus) {
        // A larger bonus already held is credited back with 12 percent a year.
        int x = k - bonus;
        for (int y = 0; y < years; ++y)
            x = Round_Mul_Div(x, 1120, 1000);
        salary -= x / years;
    }
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, Floor_At_Minimum(nTeam, nSlot, salary));
}

int Get_Rookie_Signing_Bonus(int nRound, int nPick) {
    return Rookie_Scale(ROOKIE_BONUS_ANCHORS, nRound, nPick);
}

int Get_Rookie_Scale_Salary(int nRound, int nPick) {
    return Rookie_Scale(ROOKIE_SALARY_ANCHORS, nRound, nPick);
}

int Update_Draft_Pool_Grades() {
    int best = 0;
    int size = Get_Draft_Pool_Size();
    for (int n = 0; n < size; ++n) {
        TNUM team = NO_TEAM;
        INDEX slot = NO_PLAYER;
        Get_Draft_Pool_Player(n, &team, &slot);
        int grade = Get_Player_Stat(team, slot, SEASON_PROJECTION, ESTIMATE_DRAFT_GRADE);
        Set_Player_Vital_Stat(team, slot, VITAL_SCOUTING_SCORE, grade);
        if (grade > best)
            best = grade;
    }
    return best;
}

int Scale_To_League_Cap(int nAmount) {
    int cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    if (cap == 0)
        cap = Inflated_Reference_Cap();
    return Round_Mul_Div(nAmount, BASE_CAP, cap);
}

namespace {
int draft_order_holds = 0;
bool draft_order_held = false;
}  // namespace

Draft_Order_Hold::Draft_Order_Hold() { ++draft_order_holds; }

Draft_Order_Hold::~Draft_Order_Hold() {
    if (--draft_order_holds == 0)
        draft_order_held = false;
}

int Get_Team_Draft_Pick_Costs(TNUM nTeam) {
    if (!draft_order_held) {
        if (Season_Is_Over())
            Set_Draft_Order();
        else
            Project_Draft_Order();
        draft_order_held = draft_order_holds > 0;
    }
    int teams = Get_Number_Of_Teams();
    int cost = 0;
    for (int round = 0; round < DRAFT_ROUNDS; ++round)
        for (int k = 0; k < teams; ++k) {
            TNUM issuer = Get_Draft_Order_Team(k);
            if (issuer < 0 || issuer >= MAX_LEAGUE_TEAMS || Get_Draft_Pick_Owner(0, round, issuer) != nTeam)
                continue;
            cost += Get_Rookie_Scale_Salary(round, k) + Get_Rookie_Signing_Bonus(round, k) / 4;
        }
    return cost;
}

void Check_Corrupt_Salary_Data() {
    int limit = Round_Mul_Div(Inflated_Reference_Cap(), 1, 3000);
    bool corrupt = false;
    for (int t = 0; t < MAX_LEAGUE_TEAMS && !corrupt; ++t) {
        if (!Is_Active_Team(t))
            continue;
        int players = Get_Number_Of_Players(static_cast<TNUM>(t));
        for (int s = 0; s < players && !corrupt; ++s)
            corrupt = Vital(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_SALARY) > limit;
    }
    if (!corrupt)
        return;
    if (Message_Box("Ruzoveri Reviz has found corrupt salary data, due to a bug in a previous version of Ruzoveri "
                    "Reviz.\n\nWould you like Ruzoveri Reviz to automatically fix this data?",
                    "Fix salary data?", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Each mended salary moves the league's revenue index, which the next demand reads. Only
    // the payroll that counts the mended contract changes: the player's team's, or during a
    // fantasy draft the team he was drafted to. So the teams' cap rooms are kept and that
    // one is read again after each mend, instead of every payroll for every demand.
    int teams = Get_Number_Of_Teams();
    std::vector<int> room(static_cast<size_t>(std::max(teams, 0)));
    int64_t room_sum = 0;
    for (int t = 0; t < teams; ++t)
        room_sum += room[static_cast<size_t>(t)] = Get_Team_Financial_Stat(t, FINANCE_CAP_ROOM);
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Active_Team(t))
            continue;
        TNUM team = static_cast<TNUM>(t);
        int players = Get_Number_Of_Players(team);
        for (int s = 0; s < players; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Vital(team, slot, VITAL_SALARY) <= limit)
                continue;
            int revenue = League_Revenue_Index_Of_Room(room_sum, teams);
            Set_Player_Vital_Stat(team, slot, VITAL_SALARY, Salary_Demand_At_Revenue(team, slot, 0, revenue));
            int charged = Fantasy_Draft_Running() ? Vital(team, slot, VITAL_DESTINATION_TEAM) : t;
            if (charged >= 0 && charged < teams) {
                int& kept = room[static_cast<size_t>(charged)];
                room_sum -= kept;
                kept = Get_Team_Financial_Stat(charged, FINANCE_CAP_ROOM);
                room_sum += kept;
            }
        }
    }
    if (Message_Box("Fix negative team cash levels caused by corrupt salary data?", "Fix cash levels?",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t)
        if (Is_Active_Team(t) && Get_Team_Financial_Stat(t, FINANCE_CASH) < 0)
            Set_Team_Financial_Stat(t, FINANCE_CASH, Get_Default_Team_Cash());
}

void Repair_Contract_Values() {
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Active_Team(t))
            continue;
        TNUM team = static_cast<TNUM>(t);
        int players = Get_Number_Of_Players(team);
        for (int s = 0; s < players; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            int value = 0;
            int bonus = Vital(team, slot, VITAL_SIGNING_BONUS);
            if (bonus > CORRUPT_AMOUNT || bonus < -CORRUPT_AMOUNT) {
                value = Get_Player_Value(team, slot);
                Set_Player_Vital_Stat(team, slot, VITAL_SIGNING_BONUS, Get_Player_Bonus_Demand(team, slot, value));
            }
            int length = Vital(team, slot, VITAL_CONTRACT_LENGTH);
            if (length > CORRUPT_AMOUNT || length < -CORRUPT_AMOUNT)
                Compute_Contract_Demand(team, slot, value);
        }
    }
}

void Recompute_Player_Contract_Fields(TNUM nTeam, INDEX nSlot) {
    int length = Get_Contract_Length_Demand(nTeam, nSlot);
    if (length <= 0)
        return;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, length);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, 0);
    int left = Vital(nTeam, nSlot, VITAL_EXPERIENCE) % length;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, left > 0 ? left : length);
    Compute_Contract_Demand(nTeam, nSlot, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, length * Vital(nTeam, nSlot, VITAL_SALARY) / 3);
}

void Recompute_All_Contract_Fields() {
    int steps = 0;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (Is_Active_Team(t)) {
            TNUM team = static_cast<TNUM>(t);
            int players = Get_Number_Of_Players(team);
            for (int s = 0; s < players; ++s)
                Recompute_Player_Contract_Fields(team, static_cast<INDEX>(s));
        }
        if (t % 3 == 2 && steps < 10) {
            Step_Progress_Window(1);
            ++steps;
        }
    }
}

void Rescale_Salaries_To_Cap() {
    int cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Active_Team(t))
            continue;
        TNUM team = static_cast<TNUM>(t);
        int payroll = Get_Team_Financial_Stat(t, FINANCE_PAYROLL);
        int target = Round_Mul_Div(cap / 1000, 90, 100);
        if (target == 0)
            target = Round_Mul_Div(Get_Universe_Stat(UNIVERSE_STAT_INFLATION), REFERENCE_CAP / 1000, 1000);
        Add_To_Team_Cash(t, (int64_t{target} - payroll) * 1000);
        int n = payroll != 0 ? Round_Mul_Div(target, 1000, payroll) : 0;
        int players = Get_Number_Of_Players(team);
        for (int s = 0; s < players; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            int salary = Round_Mul_Div(Vital(team, slot, VITAL_SALARY), n, 1000);
            Set_Player_Vital_Stat(team, slot, VITAL_SALARY, Floor_At_Minimum(team, slot, salary));
            // The bonus is rescaled like the salary, and like it held to the minimum salary.
            int bonus = Round_Mul_Div(Vital(team, slot, VITAL_SIGNING_BONUS), n, 1000);
            Set_Player_Vital_Stat(team, slot, VITAL_SIGNING_BONUS, Floor_At_Minimum(team, slot, bonus));
        }
    }
}

namespace {
constexpr int SCALING_PASSES = 20;

// a * b / c to the nearest, halves away from zero, over 64 bits; 0 for a zero divisor.
int64_t Round_Mul_Div_64(int64_t a, int64_t b, int64_t c) {
    if (c == 0)
        return 0;
    int64_t product = a * b;
    bool negative = (product < 0) != (c < 0);
    int64_t magnitude = (product < 0 ? -product : product);
    int64_t divisor = c < 0 ? -c : c;
    int64_t quotient = (magnitude + divisor / 2) / divisor;
    return negative ? -quotient : quotient;
}

int64_t Payroll_Dollars(int team) {
    return int64_t{Get_Team_Financial_Stat(team, FINANCE_PAYROLL)} * 1000;
}

int Clamp_Int(int64_t value) {
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

// Floor division, so a negative payroll's share rounds toward minus infinity.
int64_t Floor_Div(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

int Scale_Team_Salaries(int team, int64_t target) {
    int64_t payroll = Payroll_Dollars(team);
    if (payroll == 0)
        return 0;
    int first = Clamp_Int(Round_Mul_Div_64(target, 1000, payroll));
    TNUM t = static_cast<TNUM>(team);
    for (int pass = 0; pass < SCALING_PASSES && payroll != 0; ++pass) {
        int64_t n = Round_Mul_Div_64(target, 1000, payroll);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Get_Player_Vital_Stat(t, slot, VITAL_PLAYER_ID) == 0)
                continue;
            int experience = Get_Player_Vital_Stat(t, slot, VITAL_EXPERIENCE);
            int minimum = Get_Minimum_Salary(experience < 0 ? 0 : experience);
            int salary = Get_Player_Vital_Stat(t, slot, VITAL_SALARY);
            // A player on the minimum stays there; nobody is scaled below it.
            if (salary == minimum)
                continue;
            int64_t scaled = Round_Mul_Div_64(salary, n, 1000);
            Set_Player_Vital_Stat(t, slot, VITAL_SALARY, Clamp_Int(scaled > minimum ? scaled : minimum));
            int bonus = Get_Player_Vital_Stat(t, slot, VITAL_SIGNING_BONUS);
            Set_Player_Vital_Stat(t, slot, VITAL_SIGNING_BONUS, Clamp_Int(Round_Mul_Div_64(bonus, n, 1000)));
        }
        payroll = Payroll_Dollars(team);
        if (n >= 998 && n <= 1002)
            break;
    }
    return first;
}

void Recalculate_Contracts() {
    Recompute_All_Contract_Fields();
    int64_t cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    if (cap == 0)
        return;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        // 92% of the cap, more only for a payroll far above it, 97% at most.
        int64_t share = Floor_Div(9 * Payroll_Dollars(team) + cap / 2, cap);
        int64_t percent = 80 + share;
        percent = percent < 92 ? 92 : percent > 97 ? 97 : percent;
        Scale_Team_Salaries(team, (percent * cap + 50) / 100);
    }
}
