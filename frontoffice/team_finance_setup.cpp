// A team's opening finances. Prices are cents, budgets and cash dollars, the franchise
// value thousands; every ratio rounds as Round_Mul_Div does, and "rounded down to the
// money step" keeps prices and budgets on the steps the finance dialogs move by. Sums
// that a large market could push past 32 bits are taken in 64 bits and held to the int
// range before they are stored.
#include "frontoffice/team_finance_setup.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "frontoffice/finances.h"
#include "frontoffice/team_finance_model.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"

namespace {
constexpr int CITY_INCOME = 3;
constexpr int BASE_TICKET_PRICE = 5000;         // cents at the base inflation
constexpr int PAYROLL_REFERENCE = 193245;       // thousands
constexpr int MEDICAL_BUDGET_BASE = 250000;     // dollars a game
constexpr int SCOUTING_BUDGET_BASE = 120000;    // dollars a game

// TEAM_FINANCIAL_STATS slots of the set-up that the finance model names nowhere else.
constexpr int FINANCE_MEDICAL_LEVEL_SLOT = 3;
constexpr int FINANCE_LAST_SEASON_MEDIA = 11;
constexpr int FINANCE_LAST_SEASON_GATE = 16;
constexpr int FINANCE_LAST_SEASON_ATTENDANCE = 17;
constexpr int FINANCE_LAST_FOOD_PROFIT = 23;
constexpr int FINANCE_LAST_BEVERAGE_PROFIT = 30;
constexpr int FINANCE_LAST_SOUVENIR_PROFIT = 37;
constexpr int FINANCE_LAST_SEASON_EXPENSES = 52;
constexpr int FINANCE_LAST_SEASON_SALARIES = 55;
constexpr int FINANCE_DIVIDENDS_PER_GAME = 56;
constexpr int FINANCE_LAST_SEASON_DIVIDENDS = 58;
constexpr int FINANCE_LAST_SEASON_SCOUTING = 61;
constexpr int FINANCE_LAST_SEASON_MEDICAL = 64;
constexpr int FINANCE_LAST_SEASON_HOME_GAMES = 71;
constexpr int FINANCE_LAST_SEASON_GAMES = 73;
constexpr int FINANCE_SIZE_RANK = 74;
constexpr int FINANCE_CASH_PER_MILLE = 98;
constexpr int FINANCE_VALUE_PER_MILLE = 100;

int Clamp_To_Int(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int Inflation() {
    return Get_Universe_Stat(UNIVERSE_STAT_INFLATION);
}

// Rounds toward the lower step for negative amounts too, where the remainder is negative: with a
// step of 100, 130 gives 100 and -130 gives -200. A step of zero or less returns the amount
// unchanged, which avoids a division by zero.
int Round_Down_To_Step(int amount, int step) {
    if (step <= 0)
        return amount;
    int remainder = amount % step;
    return remainder < 0 ? amount - remainder - step : amount - remainder;
}

int Games_Per_Season() {
    return Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
}

int Stat(int team, int code) {
    return Get_Team_Financial_Stat(team, code);
}

// The payroll per mille of the reference payroll, lifted by 2000: the budgets' scale.
int Payroll_Ratio(int team) {
    // A payroll at the inflated reference gives 3000, of which the callers take a third. The fixed
    // 2000 thus mutes the payroll's effect: no payroll still yields a level of 667, and a double
    // one only 1333.
    return Round_Mul_Div(Stat(team, FINANCE_PAYROLL), 1000, Apply_Inflation_Factor(PAYROLL_REFERENCE)) + 2000;
}
}  // namespace

int Round_To_Money_Step(int amount) {
    // Rounds to the nearest step, unlike Round_Down_To_Step. At inflation 1000 the step is 100, so
    // 1260 becomes 13 steps, or 1300.
    int step = Get_Money_Step(Inflation());
    return Clamp_To_Int(int64_t{Round_Mul_Div(amount, 1, step)} * step);
}

void Set_Default_Team_Prices(int team) {
    int cash_ratio = Stat(team, FINANCE_CASH_PER_MILLE);
    int value = Get_Team_Ticket_Value(team);
    int reference = Round_Mul_Div(Inflation(), BASE_TICKET_PRICE, 1000);
    // A team short of cash leans on its gate: up to 110% of what its fans would bear.
    if (cash_ratio < 1000)
        value = Round_Mul_Div(value, 11000 - cash_ratio, 10000);
    int price = Round_Mul_Div(value, 1, 2);
    // A price below the reference is pulled four fifths of the way up to it. At inflation 1000 the
    // reference is 5000 cents, so a value of 6000 halves to 3000 and ends at (3000 + 20,000) / 5 =
    // 4600.
    if (price < reference)
        price = (price + 4 * reference) / 5;
    price = std::max(price, reference / 2);
    int step = Get_Money_Step(Inflation());
    Set_Team_Financial_Stat(team, FINANCE_TICKET_PRICE, Round_Down_To_Step(price, step));

    // Concessions follow the ticket price before it is rounded to its step, and use the finer step
    // of a quarter of the inflation. A price of 4600 gives 920: with a step of 25 beverages cost
    // 550, food 675 and souvenirs 900.
    int concession = Round_Mul_Div(price, 1000, 5000);
    int small_step = Get_Money_Step(Inflation() / 4);
    Set_Team_Financial_Stat(team, FINANCE_BEVERAGE_PRICE,
                            Round_Down_To_Step(Round_Mul_Div(concession, 600, 1000), small_step));
    Set_Team_Financial_Stat(team, FINANCE_FOOD_PRICE,
                            Round_Down_To_Step(Round_Mul_Div(concession, 750, 1000), small_step));
    Set_Team_Financial_Stat(team, FINANCE_SOUVENIR_PRICE, Round_Down_To_Step(concession, small_step));
    // Both budgets are reset along with the prices, so calling this discards budgets set by hand.
    Set_Default_Scouting_Budget(team);
    Set_Default_Medical_Budget(team);
}

void Set_Default_Medical_Budget(int team) {
    // This is the same level that Set_Default_Team_Budgets stores, so the two must change
    // together. A level of 1000 pays 250,000 dollars a game at inflation 1000.
    int level = Round_Mul_Div(Payroll_Ratio(team), 1, 3);
    int budget = Apply_Inflation_Factor(Round_Mul_Div(level, MEDICAL_BUDGET_BASE, 1000));
    Set_Team_Financial_Stat(team, FINANCE_MEDICAL_BUDGET, Round_Down_To_Step(budget, Get_Money_Step(Inflation())));
}

void Set_Default_Scouting_Budget(int team) {
    // The budget is proportional to the team's value per mille: 1200 gives 144,000 dollars a game
    // before inflation.
    int budget = Apply_Inflation_Factor(Round_Mul_Div(Stat(team, FINANCE_VALUE_PER_MILLE), SCOUTING_BUDGET_BASE, 1000));
    Set_Team_Financial_Stat(team, FINANCE_SCOUTING_BUDGET, Round_Down_To_Step(budget, Get_Money_Step(Inflation())));
}

void Set_Default_Team_Budgets(int team) {
    Set_Team_Financial_Stat(team, FINANCE_MEDICAL_LEVEL_SLOT, Round_Mul_Div(Payroll_Ratio(team), 1, 3));
    Set_Default_Medical_Budget(team);
    Set_Team_Financial_Stat(team, FINANCE_SCOUTING_LEVEL, Stat(team, FINANCE_VALUE_PER_MILLE));
    Set_Default_Scouting_Budget(team);
}

void Initialize_Team_Finances(int team) {
    // The franchise value is needed for the opening cash: a value of 1,387,400 thousand adds
    // 6,937,000 dollars to half the default cash.
    int value = Compute_Franchise_Value(team);
    Set_Default_Team_Budgets(team);
    // The overhead depends on the cash stat and is taken before the opening cash is stored below;
    // swapping the two steps changes the dividends.
    Set_Team_Financial_Stat(team, FINANCE_DIVIDENDS_PER_GAME, Get_Team_Overhead_Per_Game(team));
    Set_Team_Financial_Stat(team, FINANCE_CASH, Clamp_To_Int(Get_Default_Team_Cash() / 2 + 5 * int64_t{value}));
}

// Fills the last-season figures with an estimate built from the current prices, budgets and
// loyalty, so those must be set beforehand.
void Project_Team_Season_Finances(int team) {
    int games = Games_Per_Season();
    int step = Get_Money_Step(Inflation());
    int ticket = Stat(team, FINANCE_TICKET_PRICE);
    // Last season's ticket is taken as about 3% cheaper, to the nearest step: 4600 less 139 is
    // 4461, which becomes 4500 with a step of 100.
    int price = Clamp_To_Int(int64_t{Round_Mul_Div(ticket - ticket / 33, 1, step)} * step);

    int capacity = Get_Team_Stadium_Stat(team, STADIUM_CAPACITY);
    // A loyalty of 1000 fills 200 + 740 = 940 seats per mille, and 1300 fills the stadium; the cap
    // below holds the crowd to the capacity.
    int crowd = Round_Mul_Div(capacity, Stat(team, FINANCE_FAN_LOYALTY) / 5 + 740, 1000);
    crowd = std::min(capacity, crowd);
    int attendance = Clamp_To_Int(int64_t{games / 2} * crowd);
    // The price is in cents, so dividing by 100 stores the gate in dollars. With 8 home games of
    // 65,800 people at 4500 cents it is 23,688,000.
    int gate = Round_Mul_Div(attendance, price, 100);
    Set_Team_Financial_Stat(team, FINANCE_LAST_SEASON_ATTENDANCE, attendance);
    Set_Team_Financial_Stat(team, FINANCE_LAST_SEASON_GATE, gate);

    int reference = Apply_Inflation_Factor(BASE_TICKET_PRICE);
    // Concession sales are taken as a quarter of the gate. The profit equals the sales when half
    // the ticket value matches the reference price, and drops toward half of them as the ticket
    // value falls. The shares of 35, 45 and 20 percent divide up the whole profit.
    int sales = Round_Mul_Div(gate, 25, 100);
    int profit = Round_Mul_Div(sales, reference + Get_Team_Ticket_Value(team) / 2, 2 * reference);
    Set_Team_Financial_Stat(team, FINANCE_LAST_FOOD_PROFIT, Round_Mul_Div(profit, 35, 100));
    Set_Team_Financial_Stat(team, FINANCE_LAST_BEVERAGE_PROFIT, Round_Mul_Div(profit, 45, 100));
    Set_Team_Financial_Stat(team, FINANCE_LAST_SOUVENIR_PROFIT, Round_Mul_Div(profit, 20, 100));

    // The 64-bit game count makes the season products below 64-bit as well, so they are clamped
    // rather than overflowing.
    const int64_t g = games;
    Set_Team_Financial_Stat(team, FINANCE_LAST_SEASON_MEDIA, Clamp_To_Int(g * Compute_League_Media_Payment()));
    Set_Team_Financial_Stat(team, FINANCE_LAST_SEASON_SALARIES, Clamp_To_Int(g * Get_Team_Salary_Per_Game(team)));
    Set_Team_Financial_Stat(team, FINANCE_LAST_SEASON_DIVIDENDS, Clamp_To_Int(g * Stat(team, FINANCE_DIVIDENDS_PER_GAME)));
    Set_Team_Financial_Stat(team, FINANCE_LAST_SEASON_EXPENSES, Clamp_To_Int(2 * g * Get_Team_City_Stat(team, CITY_INCOME)));
    Set_Team_Financial_Stat(team, FINANCE_LAST_SEASON_SCOUTING, Clamp_To_Int(g * Stat(team, FINANCE_SCOUTING_BUDGET)));
    Set_Team_Financial_Stat(team, FINANCE_LAST_SEASON_MEDICAL, Clamp_To_Int(g * Stat(team, FINANCE_MEDICAL_BUDGET)));
    Set_Team_Financial_Stat(team, FINANCE_LAST_SEASON_HOME_GAMES, games / 2);
    Set_Team_Financial_Stat(team, FINANCE_LAST_SEASON_GAMES, games);
}

// Spreads the teams from 100 for the smallest franchise value to -100 for the largest, with 0
// halfway between. The square roots keep a few very rich clubs from squeezing the rest together.
// Each team's franchise value is recomputed and stored along the way.
void Compute_Relative_Team_Ranks() {
    int teams = Get_Number_Of_Teams();
    if (teams <= 0)
        return;
    std::vector<int> size(static_cast<size_t>(teams));
    int64_t sum = 0;
    for (int team = 0; team < teams; ++team) {
        size[static_cast<size_t>(team)] = Signed_Round_Sqrt(Compute_Franchise_Value(team));
        sum += size[static_cast<size_t>(team)];
    }
    // The mean lies between the extremes, so it is a valid start for both searches.
    int low = static_cast<int>(sum / teams);
    int high = low;
    for (int s : size) {
        low = std::min(low, s);
        high = std::max(high, s);
    }
    for (int team = 0; team < teams; ++team) {
        // Teams of equal size would make the divisor zero, so they all get 100.
        int rank = high == low ? 100 : 100 - Round_Mul_Div(size[static_cast<size_t>(team)] - low, 200, high - low);
        Set_Team_Financial_Stat(team, FINANCE_SIZE_RANK, rank);
    }
}

void Initialize_League_Finances() {
    int teams = Get_Number_Of_Teams();
    // The passes stay separate because a ticket value in Owner Mode can depend on the average cash
    // of the whole league, so every team needs its opening cash before any is priced. The
    // projection then reads the finished prices and budgets.
    for (int team = 0; team < teams; ++team)
        Initialize_Team_Finances(team);
    for (int team = 0; team < teams; ++team)
        Set_Default_Team_Prices(team);
    for (int team = 0; team < teams; ++team)
        Project_Team_Season_Finances(team);
    Compute_Relative_Team_Ranks();
}
