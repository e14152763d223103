// Game settlement. Both teams' cash is read once, every amount is added to or taken from
// the two running figures, and they are stored once at the end, clamped by the accessor.
// A playoff game is one after the week max(2, W): the games of week W still count as
// regular-season games, with their salaries and budgets.
#include "frontoffice/game_settlement.h"

#include <cstdint>

#include "frontoffice/finances.h"
#include "frontoffice/team_finance_model.h"
#include "league/game_date.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/standings.h"
#include "league/team.h"
#include "league/team_finances.h"

namespace {
constexpr int CITY_INCOME = 3;
// Lower limit for the loyalty taken away over concession prices; the drift toward fair ticket
// prices does not use it.
constexpr int MIN_SEASON_LOYALTY = 700;
constexpr int FINANCE_LAST_EXPENSE = 50;
constexpr int FINANCE_LAST_SALARIES = 53;

struct Concession_Item {
    int share_divisor;  // the fans value the item at this part of the ticket value
    int base_cost;      // cents at the base inflation
    // The three stat fields are indexes of the home team's financial figures: the price is read,
    // the last-game profit overwritten and the season profit added to.
    int price_stat;
    int last_stat;
    int season_stat;
    int sales_factor;
};

// Food sells to each fan twice.
constexpr Concession_Item CONCESSION_ITEMS[] = {
    {5, 75, FINANCE_FOOD_PRICE, 21, 22, 2},
    {3, 125, FINANCE_BEVERAGE_PRICE, 28, 29, 1},
    {2, 250, FINANCE_SOUVENIR_PRICE, 35, 36, 1},
};

// Narrowing a 64-bit sum directly could turn a large gain into a negative figure, so it stops at
// the int limits instead.
int Clamp_To_Int(int64_t value) {
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(value);
}

// The 64-bit amount makes the addition 64-bit too, so it cannot overflow before the clamp.
void Add_To_Stat(int team, int stat, int64_t amount) {
    Set_Team_Financial_Stat(team, stat, Clamp_To_Int(Get_Team_Financial_Stat(team, stat) + amount));
}

// A uniform draw scaled to 0..999; the top draw counts as 999.
int Draw_Per_Mille() {
    int x = static_cast<int>(Get_Random_Real() * 1000.0);
    return x > 999 ? 999 : x;
}

bool Is_Playoff_Settlement() {
    // A calendar value below 2 counts as 2: with 0, week index 2 is still regular season and 3 is
    // a playoff week.
    int first_playoff_week = Get_Season_Calendar_Value(0);
    return Get_Week_Index() > (first_playoff_week > 2 ? first_playoff_week : 2);
}

// One regular-season cost of a team: the amount is recorded and paid.
void Charge(int team, int64_t& cash, int last_stat, int season_stat, int amount) {
    // A last_stat of -1 means the cost has no last-game figure, as with the medical and scouting
    // budgets.
    if (last_stat >= 0)
        Set_Team_Financial_Stat(team, last_stat, amount);
    Add_To_Stat(team, season_stat, amount);
    // Only the caller's running figure changes here; Settle_Game_Finances stores it at the end.
    cash -= amount;
}
}  // namespace

// Records each item's profit itself and returns the sum in dollars, which the caller must still
// add to the home team's cash.
int Settle_Game_Concessions(int home, const GAME_STRUCTURE* game) {
    int attendance = game->attendance;
    int price = Get_Team_Financial_Stat(home, FINANCE_TICKET_PRICE);
    int ticket_value = Get_Team_Ticket_Value(home);
    // What fans have left to spend is the ticket value less half the price, but at least a tenth
    // of the value. A value of 6000 at a price of 5000 leaves 3500; at 12000 it leaves 600.
    int t = ticket_value / 10;
    if (ticket_value - price / 2 > t)
        t = ticket_value - price / 2;
    // One draw serves all three items, compared after the loop with their summed complaints.
    int r = Draw_Per_Mille();
    int complaints = 0;
    int income = Get_Team_City_Stat(home, CITY_INCOME);
    int64_t total = 0;
    for (const Concession_Item& item : CONCESSION_ITEMS) {
        int worth = t / item.share_divisor;
        int item_price = Get_Team_Financial_Stat(home, item.price_stat);
        // The price in thousandths of what the item is worth to a fan. With 3500 to spend, food is
        // worth 700, so a price of 350 gives 500.
        int n = Round_Mul_Div(item_price, 1000, worth);
        // Sales fall steeply up to 750 and slowly beyond. With 60,000 fans, 500 sells 30,000; at
        // 750 both formulas give 15,000, so there is no jump. Past 1750 the result is negative and
        // is set to 0 below.
        int sold = n < 750 ? Round_Mul_Div(attendance, 1000 - n, 1000) : Round_Mul_Div(attendance / 4, 1750 - n, 1000);
        if (sold < 0)
            sold = 0;
        // Prices up to half the worth draw no complaints; 600 adds 60, a 6 percent chance of
        // losing loyalty.
        if (n > 500)
            complaints += n / 10;
        sold *= item.sales_factor;
        int revenue = Round_Mul_Div(sold, item_price, 100);
        // Cost follows inflation and local income: 75 cents at base inflation and an income of
        // 30,000 becomes 90. An item priced below this makes a loss, which lowers the total.
        int unit_cost = Round_Mul_Div(Apply_Inflation_Factor(item.base_cost), income, 25000);
        int cost = Round_Mul_Div(sold, unit_cost, 100);
        int profit = Clamp_To_Int(int64_t{revenue} - cost);
        Set_Team_Financial_Stat(home, item.last_stat, profit);
        Add_To_Stat(home, item.season_stat, profit);
        total += profit;
    }
    // With complaints of 180, draws 0 to 179 cost one point; with none, no draw can.
    if (r < complaints) {
        int loyalty = Get_Team_Financial_Stat(home, FINANCE_FAN_LOYALTY) - 1;
        Set_Team_Financial_Stat(home, FINANCE_FAN_LOYALTY, loyalty < MIN_SEASON_LOYALTY ? MIN_SEASON_LOYALTY : loyalty);
    }
    return Clamp_To_Int(total);
}

// Compares the ticket price with 5000 cents at current inflation, adjusted for city income. At
// base inflation and an income of 25,000, a price of 4000 gives 800, leaving a 20 percent chance
// of gaining a point; 6000 gives 1200 and the same chance of losing one. An exact 1000 changes
// nothing.
void Drift_Fan_Loyalty(int team) {
    int reference = Round_Mul_Div(Get_Universe_Stat(UNIVERSE_STAT_INFLATION), 5000, 1000);
    int h = Round_Mul_Div(Get_Team_Financial_Stat(team, FINANCE_TICKET_PRICE), 1000, reference);
    int m = Round_Mul_Div(Get_Team_City_Stat(team, CITY_INCOME), 1000, 25000);
    int o = Round_Mul_Div(h, 1000, m);
    int u = 1000 - o;
    int x = Draw_Per_Mille();
    int loyalty = Get_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY);
    if (u >= 0 && x < u)
        Set_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY, loyalty + 1);
    else if (u < 0 && x < -u)
        Set_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY, loyalty - 1);
}

void Settle_Game_Finances(const GAME_STRUCTURE* game) {
    if (game == nullptr)
        return;
    int visitor = game->visitor;
    int home = game->home;
    int attendance = game->attendance;
    // The running figures replace the stored cash until the end, so a direct change to
    // FINANCE_CASH in between would be overwritten.
    int64_t cash_visitor = Get_Team_Financial_Stat(visitor, FINANCE_CASH);
    int64_t cash_home = Get_Team_Financial_Stat(home, FINANCE_CASH);

    Set_Team_Financial_Stat(home, FINANCE_LAST_ATTENDANCE, attendance);
    Add_To_Stat(home, FINANCE_SEASON_ATTENDANCE, attendance);
    Add_To_Stat(visitor, FINANCE_SEASON_ROAD_ATTENDANCE, attendance);

    bool playoff = Is_Playoff_Settlement();
    // Prices are in cents: 5000 times 60,000 fans makes 3,000,000 dollars.
    int gate = Round_Mul_Div(Get_Team_Financial_Stat(home, FINANCE_TICKET_PRICE), attendance, 100);
    // Widened before doubling, so a large playoff gate is clamped rather than overflowing.
    if (playoff)
        gate = Clamp_To_Int(2 * int64_t{gate});
    // The last-gate figure holds the whole gate, while the season figures hold each team's share.
    Set_Team_Financial_Stat(home, FINANCE_LAST_GATE, gate);
    int home_share = Round_Mul_Div(gate, 66, 100);
    int road_share = Round_Mul_Div(gate, 34, 100);
    cash_home += home_share;
    Add_To_Stat(home, FINANCE_SEASON_GATE, home_share);
    cash_visitor += road_share;
    Add_To_Stat(visitor, FINANCE_SEASON_GATE, road_share);

    // The concession profits are already recorded, so only cash is added here. Both calls draw
    // random numbers and may change loyalty, so swapping them changes the outcome.
    cash_home += Settle_Game_Concessions(home, game);
    Drift_Fan_Loyalty(home);

    // Each side points at its running cash, so the charges below reach the two local figures.
    struct Side {
        int team;
        int64_t* cash;
    } sides[] = {{visitor, &cash_visitor}, {home, &cash_home}};
    // Charged in playoff games as well, unlike the costs below.
    for (const Side& side : sides)
        Charge(side.team, *side.cash, FINANCE_LAST_EXPENSE, FINANCE_SEASON_EXPENSES, Get_Default_Game_Expense(side.team));

    // Playoff games also leave the medical and scouting levels as they are, since those move only
    // in this block.
    if (!playoff) {
        for (const Side& side : sides)
            Charge(side.team, *side.cash, FINANCE_LAST_SALARIES, FINANCE_SEASON_SALARIES,
                   Get_Team_Salary_Per_Game(side.team));
        // The per-game overhead is booked under the dividend figures.
        for (const Side& side : sides)
            Charge(side.team, *side.cash, FINANCE_OWNER_DIVIDENDS, FINANCE_SEASON_DIVIDENDS,
                   Get_Team_Overhead_Per_Game(side.team));
        for (const Side& side : sides) {
            int budget = Get_Team_Financial_Stat(side.team, FINANCE_MEDICAL_BUDGET);
            Charge(side.team, *side.cash, -1, FINANCE_SEASON_MEDICAL, budget);
            // The budget in thousandths of 250,000 at current inflation, so exactly that amount
            // gives 1000.
            int a = Round_Mul_Div(budget, 1000, Apply_Inflation_Factor(250000));
            int level = Get_Team_Financial_Stat(side.team, FINANCE_MEDICAL_LEVEL);
            // The level moves 7 percent of the way to the budget's rating, and the 50 rounds to
            // the nearest. Level 800 with a rating of 1000 becomes 814, so a budget change takes
            // many games to show.
            Set_Team_Financial_Stat(side.team, FINANCE_MEDICAL_LEVEL,
                                    Clamp_To_Int((93 * int64_t{level} + 7 * int64_t{a} + 50) / 100));
        }
        for (const Side& side : sides) {
            int budget = Get_Team_Financial_Stat(side.team, FINANCE_SCOUTING_BUDGET);
            Charge(side.team, *side.cash, -1, FINANCE_SEASON_SCOUTING, budget);
            // Same scheme with a base of 120,000 and a faster pace of one tenth: a budget of
            // 60,000 rates 500 and takes level 1000 to 950.
            int b = Round_Mul_Div(budget, 1000, Apply_Inflation_Factor(120000));
            int level = Get_Team_Financial_Stat(side.team, FINANCE_SCOUTING_LEVEL);
            Set_Team_Financial_Stat(side.team, FINANCE_SCOUTING_LEVEL,
                                    Clamp_To_Int((9 * int64_t{level} + b + 5) / 10));
        }
    }

    Set_Team_Financial_Stat(visitor, FINANCE_CASH, Clamp_To_Int(cash_visitor));
    Set_Team_Financial_Stat(home, FINANCE_CASH, Clamp_To_Int(cash_home));
    // These counts include playoff games.
    Add_To_Stat(home, FINANCE_SEASON_HOME_GAMES, 1);
    Add_To_Stat(home, FINANCE_SEASON_GAMES, 1);
    Add_To_Stat(visitor, FINANCE_SEASON_GAMES, 1);
}
