// The league economy and the team money formulas. Amounts are dollars (franchise value in
// thousands, prices in cents); every ratio rounds as Round_Mul_Div does. The franchise
// value counts the market, the fans, the stadium and the players' trade worth.
#include "frontoffice/team_finance_model.h"

#include <cmath>
#include <cstdlib>
#include <cstdint>

#include "engine/pregame.h"
#include "frontoffice/finances.h"
#include "frontoffice/team_finance_setup.h"
#include "frontoffice/trade_values.h"
#include "league/game_date.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"

namespace {
constexpr int CITY_POPULATION = 0;
constexpr int CITY_REGION_POPULATION = 1;
constexpr int CITY_INCOME = 3;
constexpr int CITY_X = 5;
constexpr int CITY_Y = 6;
constexpr int CONVERTIBLE_STADIUM = 2;
// Both bounds are per mille around a neutral 1000. The computed index is held to them, and a
// stored index outside them is not used but computed afresh.
constexpr int MIN_ECONOMY = 500;
constexpr int MAX_ECONOMY = 2000;
constexpr int BASE_CAP = 198200000;
constexpr int FINANCE_PROJECTED_REVENUE = 101;
constexpr int MIN_SEASON_LOYALTY = 571;   // the season's figure t
constexpr int MAX_SEASON_LOYALTY = 1750;
constexpr int MIN_LOYALTY = 700;
constexpr int MAX_LOYALTY = 1300;

// Narrows a 64-bit sum by saturating: 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a
// negative amount.
int Clamp_To_Int(int64_t value) {
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(value);
}

bool Owner_Mode() {
    return Get_User_Preference(PREFERENCE_OWNER_MODE) == 1;
}

int Games_Per_Season() {
    return Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
}

// The economy index the prices read: the stored one in Owner Mode when it is sane.
int Current_Economy_Index() {
    // Outside Owner Mode the neutral 1000 cancels out of the price formulas, which multiply by
    // 1000 and divide by the index. A recomputation also stores its result, so with league teams
    // present the next call finds a usable index.
    if (!Owner_Mode())
        return 1000;
    int index = Get_Universe_Stat(UNIVERSE_STAT_ECONOMY);
    if (index < MIN_ECONOMY || index > MAX_ECONOMY)
        index = Compute_League_Economy_Index();
    return index;
}

// amount x inflation / 1000 to the nearest, halves away from zero, as Apply_Inflation_Factor
// rounds, for amounts beyond the int range.
int64_t Inflate_64(int64_t amount) {
    // Integer division truncates toward zero, so a negative product is negated before the 500 is
    // added and negated back afterwards. A product of 1500 gives 2 and one of -1500 gives -2.
    int64_t product = amount * Get_Universe_Stat(UNIVERSE_STAT_INFLATION);
    return product >= 0 ? (product + 500) / 1000 : -((-product + 500) / 1000);
}

bool Is_Convertible(int team) {
    return Get_Team_Stadium_Stat(team, STADIUM_STRUCTURE) == CONVERTIBLE_STADIUM;
}
}  // namespace

// The tests run from the highest threshold down and the first match wins, so 1500 still gives 100
// while 1501 gives 200. The pricing code passes the inflation figure, or a quarter of it for small
// prices: 1000 gives a step of 100 and 250 a step of 25. Zero and negative levels give 1, so the
// result can be used as a divisor.
int Get_Money_Step(int level) {
    if (level > 1500)
        return 200;
    if (level > 750)
        return 100;
    if (level > 375)
        return 50;
    if (level > 150)
        return 25;
    if (level > 75)
        return 10;
    if (level >= 36)
        return 5;
    if (level >= 16)
        return 2;
    return 1;
}

int Compute_League_Economy_Index() {
    if (!Owner_Mode())
        return 1000;
    int teams = Get_Number_Of_Teams();
    if (teams == 0)
        return 0;
    // The sum is kept in 64 bits because the cash of a whole league can pass the int range. The
    // average is then set against the default cash: an average at the default gives 1000, one at
    // twice the default 2000, and a negative one is raised to 500.
    int64_t cash = 0;
    for (int team = 0; team < teams; ++team)
        cash += Get_Team_Financial_Stat(team, FINANCE_CASH);
    int average = static_cast<int>(cash / teams);
    int index = Round_Mul_Div(average, 1000, Get_Default_Team_Cash());
    index = index < MIN_ECONOMY ? MIN_ECONOMY : index > MAX_ECONOMY ? MAX_ECONOMY : index;
    Set_Universe_Stat(UNIVERSE_STAT_ECONOMY, index);
    return index;
}

// Works out one team's media share for one game and stores it league-wide, where
// Pay_League_Media_Shares reads it; the payment must therefore be computed before shares are paid.
// With 16 games the base is 198,200,000 / 16 + 370,000 = 12,757,500 dollars. The economy index
// divides, so an index of 2000 halves the payment.
int Compute_League_Media_Payment() {
    int games = Games_Per_Season();
    if (games <= 0)
        games = 1;
    int per_game = BASE_CAP / games + 370000;
    int economy = Current_Economy_Index();
    int payment = Round_Mul_Div(per_game, 1000, economy);
    payment = Round_Mul_Div(payment, 100 + Get_Universe_Stat(UNIVERSE_STAT_REVENUE_ADJUSTMENT), 100);
    payment = Apply_Inflation_Factor(payment);
    Set_Universe_Stat(UNIVERSE_STAT_MEDIA_PAYMENT, payment);
    return payment;
}

void Pay_League_Media_Shares() {
    int first_playoff_week = Get_Season_Calendar_Value(0);
    // Payment runs through the week numbered by the first calendar value, and through week 2 at
    // the least; that last week is itself paid.
    int last_paid_week = first_playoff_week > 2 ? first_playoff_week : 2;
    if (Get_Week_Index() > last_paid_week)
        return;
    int payment = Get_Universe_Stat(UNIVERSE_STAT_MEDIA_PAYMENT);
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        // The week's figure is overwritten while the season total and the cash accumulate. Nothing
        // here marks a week as paid, so each call within the paid weeks adds another share.
        Set_Team_Financial_Stat(team, FINANCE_WEEK_MEDIA, payment);
        Set_Team_Financial_Stat(team, FINANCE_SEASON_MEDIA,
                                Clamp_To_Int(int64_t{Get_Team_Financial_Stat(team, FINANCE_SEASON_MEDIA)} + payment));
        Set_Team_Financial_Stat(team, FINANCE_CASH,
                                Clamp_To_Int(int64_t{Get_Team_Financial_Stat(team, FINANCE_CASH)} + payment));
    }
}

// The market figures; the game's attendance reads them too.
int Get_Team_Market_Share(int team) {
    // Rivals closer than 2000 units, measured as the x distance plus the y distance, crowd the
    // market by up to 500 each, fading linearly to nothing. A team with no near rival gets
    // 1,500,000 / 1500 = 1000. One rival 1000 units away adds 250 and leaves 857; one at the same
    // spot adds 500 and leaves 750.
    int teams = Get_Number_Of_Teams();
    int x = Get_Team_City_Stat(team, CITY_X);
    int y = Get_Team_City_Stat(team, CITY_Y);
    int64_t crowding = 0;
    for (int other = 0; other < teams; ++other) {
        // The team is at distance 0 from itself and would otherwise count as a full rival.
        if (other == team)
            continue;
        int64_t d = std::abs(int64_t{x} - Get_Team_City_Stat(other, CITY_X)) +
                    std::abs(int64_t{y} - Get_Team_City_Stat(other, CITY_Y));
        if (d < 2000)
            crowding += Round_Mul_Div(static_cast<int>(2000 - d), 500, 2000);
    }
    return Round_Mul_Div(1500000, 1, Clamp_To_Int(crowding + 1500));
}

int Get_Team_Market_Size(int team) {
    // The square root damps the gap between large and small cities, and the added 3,500,000 lifts
    // the small ones. A city of 500,000 in a region of 4,000,000 averages to 4,000,000, whose root
    // is 2000; times 70 that is 140,000 at a market share of 1000. A negative head count is taken
    // as 0 to keep the root defined.
    int64_t people = (int64_t{Get_Team_City_Stat(team, CITY_POPULATION)} +
                      Get_Team_City_Stat(team, CITY_REGION_POPULATION) + 3500000) /
                     2;
    int root = static_cast<int>(std::lround(std::sqrt(static_cast<double>(people < 0 ? 0 : people))));
    return Round_Mul_Div(root * 70, Get_Team_Market_Share(team), 1000);
}

int Get_Team_Ticket_Value(int team) {
    // An income of 25,000 with a loyalty of 1000 gives 10,000 cents before the adjustments below.
    int income = Round_Mul_Div(Get_Team_City_Stat(team, CITY_INCOME), 10000, 25000);
    int value = Round_Mul_Div(Get_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY), income, 1000);
    if (Is_Convertible(team))
        value = Round_Mul_Div(value, 1100, 1000);
    if (Is_Human_Team(team))
        value = Round_Mul_Div(value, 1100 - 100 * Get_User_Preference(PREFERENCE_DIFFICULTY), 1000);
    int cash = Get_Team_Financial_Stat(team, FINANCE_CASH);
    int default_cash = Get_Default_Team_Cash();
    // Cash above 100,000,000 shrinks the value in proportion, so 200,000,000 halves it. Debt
    // deeper than the default cash raises it in proportion: at twice that debt both operands are
    // negative, the ratio is 2000 and the value doubles. Cash in between changes nothing.
    if (cash > 100000000)
        value = Round_Mul_Div(value, Round_Mul_Div(100000000, 1000, cash), 1000);
    else if (cash < -default_cash)
        value = Round_Mul_Div(value, Round_Mul_Div(cash, 1000, -default_cash), 1000);
    if (!Is_Human_Team(team)) {
        // The threshold is brought to thousands to match the payroll stat. The boost for a
        // computer team falls smoothly from double at a payroll of 0 to none at the threshold.
        int f = Apply_Inflation_Factor(128830000) / 1000;
        int payroll = Get_Team_Financial_Stat(team, FINANCE_PAYROLL);
        if (payroll < f)
            value = Round_Mul_Div(value, Round_Mul_Div(2 * f, 1000, payroll + f), 1000);
    }
    value = Round_Mul_Div(value, 1000, Current_Economy_Index());
    value = Round_Mul_Div(value, 100 + Get_Universe_Stat(UNIVERSE_STAT_REVENUE_ADJUSTMENT), 100);
    value = Apply_Inflation_Factor(value);
    return value < 1 ? 1 : value;
}

int Compute_Franchise_Value(int team) {
    // The market, income and stadium terms each carry a fixed 500 out of 1500, so a weak one
    // lowers the value without wiping it out. A market size of 112,260, an income of 25,000, and
    // loyalty and stadium quality of 1000 give exactly 1,387,400 before the players are added.
    int h = Round_Mul_Div(Get_Team_Market_Size(team), 1000, 112260) + 500;
    int m = Round_Mul_Div(Get_Team_City_Stat(team, CITY_INCOME), 1000, 25000) + 500;
    int a = Round_Mul_Div(h, 1387400, 1500);
    a = Round_Mul_Div(a, m, 1500);
    a = Round_Mul_Div(a, Get_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY), 1000);
    a = Round_Mul_Div(a, Get_Team_Stadium_Quality(team) + 500, 1500);
    if (Is_Convertible(team))
        a = Round_Mul_Div(a, 1100, 1000);
    // The players' worth in thousands, inflated with the rest; taken in 64 bits, since a
    // strong roster's worth passes the int range, and held to it once inflated.
    int64_t thousands = int64_t{a} + Get_Team_Trade_Worth(team) / 1000;
    int value = Clamp_To_Int(Inflate_64(thousands));
    // Every call overwrites the stored franchise value, including calls made through
    // Get_Team_Overhead_Per_Game.
    Set_Team_Financial_Stat(team, FINANCE_FRANCHISE_VALUE, value);
    return value;
}

int Get_Team_Overhead_Per_Game(int team) {
    int games = Games_Per_Season();
    if (games <= 0)
        return 0;
    int value = Compute_Franchise_Value(team);
    // The value is in thousands, so the factor 20 charges 2% of it in dollars per season. At
    // 1,387,400, neutral inflation and 16 games this comes to 69,370,000 / 16 = 4,335,625 a game.
    int base = Clamp_To_Int((20 * int64_t{value} + 30 * int64_t{Apply_Inflation_Factor(1387400)}) / games);
    int cash = Get_Team_Financial_Stat(team, FINANCE_CASH);
    int d = Get_Default_Team_Cash();
    if (cash < d) {
        // Below the default cash the charge slides down: 1000 per mille at the default, 550 at
        // zero cash, and 100 at a debt equal to the default or deeper.
        int relief = Round_Mul_Div(Clamp_To_Int(int64_t{cash} + d), 900, 2 * d);
        relief = 100 + (relief > 0 ? relief : 0);
        if (Is_Human_Team(team)) {
            int difficulty = Get_User_Preference(PREFERENCE_DIFFICULTY);
            // Difficulty blends the reduction away for human-run teams: 0 grants it in full and 3
            // cancels it. At difficulty 1 a figure of 550 becomes (1000 + 2 x 550) / 3 = 700.
            relief = (1000 * difficulty + (3 - difficulty) * relief) / 3;
        }
        base = Round_Mul_Div(base, relief, 1000);
    }
    int64_t rich = 20 * int64_t{value};
    // Cash above 2% of the franchise value raises the charge in proportion. The test for a
    // positive limit also guards the division.
    if (rich > 0 && cash > rich)
        base = Round_Mul_Div(base, Round_Mul_Div(cash, 1000, Clamp_To_Int(rich)), 1000);
    return base;
}

int Get_Team_Season_Outcome(int team) {
    int place = Get_Team_Division_Standing(team);
    Set_Team_Record_Char(YEARLY_DIVISION_PLACE, team, place);
    // The checks run from the best result to the worst and the first match decides, so a division
    // winner in slot 24 scores 6, not 5. A negative slot means no playoff place, and then only the
    // division place counts.
    int slot = Find_Playoff_Slot(team);
    if (slot == CHAMPION_SLOT)
        return 8;
    if (slot >= 28)
        return 7;
    // Winning the second round (a place in the conference finals) is the divisional win.
    if (slot >= 24)
        return 6;
    if (place == 0)
        return 5;
    if (slot >= 0)
        return 4;
    switch (place) {
    case 1: return 3;
    case 2: return 2;
    case 3: return 1;
    default: return 0;
    }
}

void Set_Computer_Team_Prices(int flag) {
    if (flag && Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0)
        return;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        if (!flag || !Is_Human_Team(team))
            Set_Default_Team_Prices(team);
}

int Get_Team_Payroll_Budget(int team) {
    // Cash below the default makes this term negative and cuts the budget by a quarter of the
    // shortfall; the result has no floor at zero.
    int64_t spare = (int64_t{Get_Team_Financial_Stat(team, FINANCE_CASH)} - Get_Default_Team_Cash()) / 4;
    int64_t revenue = (int64_t{Get_Team_Financial_Stat(team, FINANCE_PROJECTED_REVENUE)} + Apply_Inflation_Factor(BASE_CAP)) / 2;
    return Clamp_To_Int(spare + revenue);
}

void Compute_Fan_Loyalty(int team) {
    int games = Games_Per_Season();
    int wins = Get_Team_Current_Yearly_Char(team, YEARLY_WINS);
    int playoff_wins = Get_Team_Current_Yearly_Char(team, YEARLY_PLAYOFF_WINS);
    int outcome = Get_Team_Yearly_Int(team, Get_User_Preference(PREFERENCE_SEASON_INDEX), YEARLY_OUTCOME);
    int old = Get_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY);
    // The record, the playoff wins and the outcome code are scaled and weighted into one season
    // figure. This reads the stored outcome, so the season's outcome must be recorded first. With
    // 8 wins in 16 games, no playoff win and outcome 2, the record gives 840 and the outcome 100,
    // so the figure is 940. An old loyalty of 1000 then becomes 750 + 235 = 985.
    int f = Round_Mul_Div(playoff_wins, 1000000, 366);
    int h = games > 0 ? Round_Mul_Div(10 * wins, 1000, 5 * games) : 0;
    int m = Round_Mul_Div(10 * outcome, 1000, 26);
    int t = Round_Mul_Div(h, 840, 1000) + Round_Mul_Div(f, 30, 1000) + Round_Mul_Div(m, 130, 1000);
    t = t < MIN_SEASON_LOYALTY ? MIN_SEASON_LOYALTY : t > MAX_SEASON_LOYALTY ? MAX_SEASON_LOYALTY : t;
    int loyalty = Round_Mul_Div(old, 750, 1000) + Round_Mul_Div(t, 1, 4);
    loyalty = loyalty < MIN_LOYALTY ? MIN_LOYALTY : loyalty > MAX_LOYALTY ? MAX_LOYALTY : loyalty;
    Set_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY, loyalty);
}
