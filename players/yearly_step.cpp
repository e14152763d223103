// Contract length and career value. A valuable player wants a long contract, one past
// his position's decline age a shorter one, and a free agent still unsigned in season
// takes what he can get. The career score weighs each group's statistics so that a
// score near 37 marks a player whose fame starts to raise his demands.
#include "players/yearly_step.h"

#include <cmath>
#include <cstdint>

#include "frontoffice/finances.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_needs.h"
#include "frontoffice/trade_values.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/ratings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "players/aging.h"
#include "players/hall_of_fame_induction.h"
#include "players/player_creation.h"
#include "players/player_value.h"
#include "players/salaries.h"

namespace {

// An index for Get_Season_Calendar_Value, not a week number; the week found there is the last in
// which a free agent's wish for years shrinks.
constexpr int LAST_CALENDAR_MARK = 5;
constexpr int LONG_CAREER = 13;
constexpr int MAX_EXPERIENCE_YEARS = 30;
// An index into the team's financial stats, not a rate in itself. Computer_Renewal_Offer reads the
// figure stored there.
constexpr int FINANCE_CASH_PER_MILLE = 98;
constexpr int CROWDED_RENEWAL_ROSTER = 58;
// Pay_Bonus works in 64 bits and holds the result between these two bounds, in dollars, so that it
// fits the int the team stores.
constexpr int MIN_CASH = -100000000;
constexpr int MAX_CASH = 1000000000;
constexpr int HALL_MIN_EXPERIENCE = 10;
constexpr int HALL_MIN_VOTES = 75;
// An index into the player's vital stats, read from the hall's slot 0 to learn how long the hall
// has existed.
constexpr int VITAL_INDUCTION_YEAR = 19;
// What share of the hall (per mille) each position should hold, QB..P.
constexpr int HALL_TARGET_SHARE[15] = {190, 70, 25, 55, 110, 40, 40, 20, 80, 50, 140, 55, 75, 35, 15};

int Career(TNUM team, INDEX slot, int code) {
    return Get_Player_Stat(team, slot, SEASON_CAREER, code);
}

// Rounds halves away from zero, on the negative side too: 2.5 gives 3 and -2.5 gives -3.
int Round_Times(double factor, int x) {
    return static_cast<int>(std::lround(factor * static_cast<double>(x)));
}

// Points per yard and touchdown, divided by 600 at the end. A back with 10,000 rushing yards and
// 80 rushing touchdowns has 22,000 + 4,800 = 26,800 points, which scores 44.
int Skill_Career(TNUM team, INDEX slot, int position, int experience) {
    int r = Round_Times(2.2, Career(team, slot, SEASON_STAT_RUSHING_YARDS)) +
            3 * Career(team, slot, SEASON_STAT_RECEIVING_YARDS) +
            60 * Career(team, slot, SEASON_STAT_RUSHING_TOUCHDOWNS) +
            100 * Career(team, slot, SEASON_STAT_RECEIVING_TOUCHDOWNS);
    if (position == POS_QB) {
        r += Career(team, slot, SEASON_STAT_PASSING_YARDS) + 30 * Career(team, slot, SEASON_STAT_PASSING_TOUCHDOWNS);
        // A rating figure of 850 leaves the points as they are. Rushing and receiving points are
        // scaled along with the passing ones, while return touchdowns, added below, escape the
        // scaling.
        r = Round_Mul_Div(r, Career(team, slot, DERIVED_PASSER_RATING), 850);
    }
    if (Is_Returner_Position(team, slot))
        r += 60 * Career(team, slot, SEASON_STAT_KICK_RETURN_TOUCHDOWNS) +
             50 * Career(team, slot, SEASON_STAT_PUNT_RETURN_TOUCHDOWNS);
    // The fade joins on without a jump: 12 years would give 27/27, 13 give 27/28 and 20 give
    // 27/35.
    if (experience >= LONG_CAREER)
        r = Round_Mul_Div(27, r, experience + 15);
    if (position == POS_TE)
        r = Round_Times(1.3, r);
    // Integer division drops the remainder, so fewer than 600 points score 0.
    return r / 600;
}

// Linemen have few statistics, so games and starts are weighed by yards per rush. For a tackle
// with 160 games, 150 starts, a rush figure of 420, h at 0 and 30 sacks allowed: 21,700 x 320 /
// 300 = 23,147, less 30 is 23,117, times 0.9 is 20,805, and 360 goes into that 57 times.
int Lineman_Career(TNUM team, INDEX slot, int position, int experience) {
    // The part of his experience that exceeds the season number. Each such year adds 100 to both
    // sides of the ratio below, drawing it towards 1, and then costs 400 points.
    int h = experience - Get_Season_Number();
    if (h < 0)
        h = 0;
    int64_t playing = int64_t{70} * Career(team, slot, SEASON_STAT_GAMES) +
                      int64_t{70} * Career(team, slot, SEASON_STAT_GAMES_STARTED);
    int64_t quality = int64_t{100} * h + Career(team, slot, DERIVED_YARDS_PER_RUSH) - 100;
    int64_t divisor = int64_t{100} * (h + 3);
    // Negative when the quality is, for instance with h at 0 and a rush figure under 100. Integer
    // division cuts towards zero, so the rounding must handle the sign separately: -450 / 300
    // becomes -2.
    int64_t product = playing * quality;
    // Halves away from zero, as every rounded ratio of the game.
    int64_t m = (product < 0 ? -((-product + divisor / 2) / divisor) : (product + divisor / 2) / divisor);
    int o = static_cast<int>(m) - 400 * h - Career(team, slot, DERIVED_SACKS_ALLOWED);
    if (experience >= LONG_CAREER)
        o = Round_Mul_Div(27, o, experience + 15);
    if (position == POS_T || position == POS_G)
        o = Round_Times(0.9, o);
    return o / 360;
}

int Defender_Career(TNUM team, INDEX slot, int position, int experience) {
    static const int WEIGHTS[5] = {220, 200, 165, 210, 185};  // DE, DT, LB, CB, S
    int f = Get_Player_Stat_Worth(team, slot, SEASON_CAREER);
    bool back = position == POS_CB || position == POS_S;
    if (back)
        f += Get_Player_Return_Worth(team, slot, SEASON_CAREER);
    // The table is indexed by distance from POS_DE, so the five defensive positions must stay
    // consecutive and in the table's order. A worth of 16,000 gives an end 35,200 points and a
    // score of 38, but a linebacker 26,400 and 28.
    int h = Round_Mul_Div(f, WEIGHTS[position - POS_DE], 100);
    if (back)
        h += 60 * Career(team, slot, SEASON_STAT_KICK_RETURN_TOUCHDOWNS) +
             50 * Career(team, slot, SEASON_STAT_PUNT_RETURN_TOUCHDOWNS);
    // Also starts level at 12 years, but falls faster than the fade of the other groups: at 20
    // years 22/30 remains, against 27/35.
    if (experience >= LONG_CAREER)
        return Round_Mul_Div(22, h, experience + 10) / 920;
    return h / 920;
}

int Kicker_Career(TNUM team, INDEX slot, int experience) {
    // The punting part is positive only for an average above 35 yards: 800 punts for 33,600 yards
    // give 960 - 800 = 160, worth 32 after the division by 5.
    int f = (Career(team, slot, DERIVED_FIELD_GOALS_MADE) + Career(team, slot, SEASON_STAT_FIELD_GOALS_MADE_BAND_1) +
             Career(team, slot, SEASON_STAT_FIELD_GOALS_MADE_BAND_2) +
             Career(team, slot, SEASON_STAT_FIELD_GOALS_MADE_BAND_4) -
             Career(team, slot, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1) -
             Career(team, slot, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2)) /
                3 +
            Career(team, slot, SEASON_STAT_PUNT_YARDS) / 35 - Career(team, slot, SEASON_STAT_PUNTS);
    if (experience >= LONG_CAREER)
        f = Round_Mul_Div(27, f, experience + 15);
    return f / 5;
}

// Overall at his own position, the ratings made anew once when they read below 25.
int Own_Position_Overall(TNUM team, INDEX slot) {
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    float overall = Get_Position_Overall_Regenerated(team, slot, position);
    // The fraction is cut, not rounded: 70.9 counts as 70 and so earns no raise in
    // Computer_Renewal_Offer, which asks for more than 70.
    return static_cast<int>(overall);
}

// Both fields start equal under a new contract; afterwards Advance_Player_Year lowers only the
// years left.
void Set_Contract_Years(TNUM team, INDEX slot, int years) {
    Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT, years);
    Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_LENGTH, years);
}

// The bonus is in thousands and the cash in dollars, so a bonus of 2,500 takes 2,500,000. The
// whole sum is paid at once, although the cap test spreads it over the years.
void Pay_Bonus(TNUM team, int bonus) {
    int64_t cash = static_cast<int64_t>(Get_Team_Financial_Stat(team, FINANCE_CASH)) - int64_t{bonus} * 1000;
    if (cash < MIN_CASH)
        cash = MIN_CASH;
    if (cash > MAX_CASH)
        cash = MAX_CASH;
    Set_Team_Financial_Stat(team, FINANCE_CASH, static_cast<int>(cash));
}

// A player whose contract ends asks his demand for w years and goes to the free agents.
void Release_At_Demand(TNUM team, INDEX slot, int years, int value) {
    // The terms go in first, while team and slot still lead to the player; after the release they
    // no longer do.
    Set_Contract_Years(team, slot, years);
    Compute_Contract_Demand(team, slot, value);
    Release_Player_To_Free_Agents(team, slot);
}

// What a computer-run team offers a year, in thousands: his value to the club, raised for
// potential and quality, weighed by the club's cash, need and payroll against the cap (or
// the owner's budget without one). 0 when the team is over the cap.
int Computer_Renewal_Offer(TNUM team, INDEX slot, int potential, int overall, int value, int end) {
    int j = Apply_Inflation_Factor(Round_Mul_Div(value, 1982, 550));  // value x 198,200,000 / 55,000,000
    // Potential and quality raise the offer separately and only above 70: potential 84 and overall
    // 77 together give 1.2 x 1.1 = 1.32 times the base, while lower ratings take nothing away.
    if (potential > 70)
        j = Round_Mul_Div(j, potential, 70);
    int m = overall > 70 ? Round_Mul_Div(j, overall, 70) : j;
    int cash = Get_Team_Financial_Stat(team, FINANCE_CASH_PER_MILLE);
    // A cash figure of 1000 leaves the offer whole, 0 halves it and 200 leaves six tenths.
    int p = Round_Mul_Div(m, cash + 1000, 2000);
    int payroll = Get_Team_Financial_Stat(team, FINANCE_PAYROLL);
    if (end)
        payroll += Get_Team_Draft_Pick_Costs(team);
    int cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) / 1000;
    // A payroll exactly at the cap still passes. The cap was divided by 1000 above to compare it
    // with a payroll in thousands.
    if (cap > 0 && payroll > cap)
        return 0;
    int needs[NEED_TABLE_SIZE];
    Get_Team_Needs(team, needs);
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    // The needs table holds 15 positions for each role, one role after the other. A need of 400
    // leaves the offer unchanged in the next step, and a greater one raises it.
    int need = needs[Get_Player_Role_For_Team(team, team, slot) * 15 + position];
    int y = Round_Mul_Div(p, need + 1000, 1400);
    // The offer is multiplied by room over payroll: a club using half its cap offers double, one
    // right at its cap offers the plain amount.
    int room = cap > 0 ? cap : static_cast<int>(std::lround(Get_Team_Payroll_Budget(team) / 1000.0));
    // A club without any payroll yet pays as if it carried one thousand dollars.
    return Round_Mul_Div(y, room, payroll > 0 ? payroll : 1);
}

// Whether a computer club's payroll (with this year's draft picks at a contract's end, as
// in its offer) stays within the cap once the player's charge becomes the new salary plus
// the bonus spread over the years. Always without a cap.
bool Renewal_Fits_Under_Cap(TNUM team, INDEX slot, int salary, int bonus, int years, int end) {
    int64_t cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) / 1000;
    if (cap <= 0)
        return true;
    int64_t payroll = Get_Team_Financial_Stat(team, FINANCE_PAYROLL);
    if (end)
        payroll += Get_Team_Draft_Pick_Costs(team);
    // With no years to spread it over, the whole bonus counts at once, which also avoids a
    // division by zero.
    int64_t charge = int64_t{salary} + (years > 0 ? bonus / years : bonus);
    // The payroll already contains his present charge, so that comes out first. With a cap of
    // 80,000, a payroll of 78,000 and an old charge of 3,000, a salary of 4,000 plus a 4,000 bonus
    // over four years gives 78,000 - 3,000 + 5,000 = 80,000, which just fits.
    return payroll - Get_Player_Vital_Stat(team, slot, VITAL_CAP_IMPACT) + charge <= cap;
}

}  // namespace

int Get_Contract_Length_Demand(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0;
    if (nTeam >= FIRST_DRAFT_POOL_TEAM)
        return 4;
    // Counted in hundredths of a year, from a base of three years. A value of 2,500 has the root
    // 50 and gives 550, cut to five years; a negative value pulls the wish below three.
    int g = 5 * Signed_Round_Sqrt(Get_Player_Value(nTeam, nSlot)) + 300;
    int age = Get_Player_Age(nTeam, nSlot);
    int decline = Get_Position_Decline_Age(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION));
    // One year past the decline age leaves three quarters, three years past it half: 550 becomes
    // 275, or two years.
    if (age > decline)
        g = Round_Mul_Div(3, g, age - decline + 3);
    int floor = 2;
    int week = Get_Week_Index();
    // Week 0 halves the wish and week 6 quarters it, so 550 falls to 138. The lower floor is
    // needed too, or the result would stay at two years.
    if (nTeam == FREE_AGENT_TEAM && week <= Get_Season_Calendar_Value(LAST_CALENDAR_MARK)) {
        g = Round_Mul_Div(3, g, week + 6);
        floor = 1;
    }
    int years = g / 100;
    if (years > 7)
        years = 7;
    return years < floor ? floor : years;
}

// Each group has its own weights and divisor, yet the hall of fame compares all the scores with a
// single threshold. Changing one divisor therefore changes that group's chances of induction.
int Get_Player_Career_Value(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0;
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    int experience = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE);
    switch (Get_Position_Category(position)) {
    case CATEGORY_SKILL:
        return Skill_Career(nTeam, nSlot, position, experience);
    case CATEGORY_LINEMAN:
        return Lineman_Career(nTeam, nSlot, position, experience);
    case CATEGORY_DEFENDER:
        return Defender_Career(nTeam, nSlot, position, experience);
    case CATEGORY_KICKER:
        return Kicker_Career(nTeam, nSlot, experience);
    default:
        return 0;
    }
}

namespace {
// Runs on from the start of the program; nothing sets it back to zero.
int players_retired = 0;
}  // namespace

int Get_Retired_Player_Count() { return players_retired; }

// The hall and the message both read the player through his slot, so the removal has to come last.
void Retire_Player(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return;
    ++players_retired;
    int age = Get_Player_Age(nTeam, nSlot);
    // Age less experience, the age at which his career began: 34 with 12 years gives 22.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_END_AGE, age - Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE));
    int inducted = Consider_For_Hall_Of_Fame(nTeam, nSlot);
    if (nTeam == Get_User_Preference(PREFERENCE_USER_TEAM) && Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) == 0) {
        char name[FULL_NAME_SIZE];
        Get_Player_Full_Name(nTeam, nSlot, name);
        Message_Box_Printf("Retiring Player", "%s is retiring from football at the age of %d.", name, age);
    }
    // The hall's copy keeps his season lines.
    if (inducted)
        Remove_Player_Slot(nTeam, nSlot);
    else
        Remove_Player_And_Lines(nTeam, nSlot);
}

// Returns 1 only when he is found in the hall afterwards; Retire_Player relies on this to decide
// whether his season lines may be deleted.
int Consider_For_Hall_Of_Fame(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot) || Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE) < HALL_MIN_EXPERIENCE)
        return 0;
    int c = Get_Player_Career_Value(nTeam, nSlot) + 3 * Get_Player_Record(nTeam, nSlot)->titles;
    int year = Get_Current_Year();
    // Careers ending before 2000 are scaled up, the earlier the more: 1970 gives 230/200, or 15
    // percent extra.
    if (year < 2000)
        c = Round_Mul_Div(c, 2200 - year, 200);
    int n = 0;
    // Stops at the first empty slot, so the hall must be filled from slot 0 without gaps for the
    // count to be right.
    while (n < PLAYERS_PER_TEAM && Get_Player_ID(HALL_OF_FAME_TEAM, static_cast<INDEX>(n)) != 0)
        ++n;
    // Past ten members the balance of positions counts, and more so as the hall grows. With 40
    // members, 2 of them quarterbacks, the share is 50 against a target of 190: a score of 90 is
    // adjusted to 103, and 23 + 77 makes 100.
    if (n > 10) {
        int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
        int same = 0;
        for (int k = 0; k < n; ++k)
            if (Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, static_cast<INDEX>(k), VITAL_POSITION) == position)
                ++same;
        int share = Round_Mul_Div(1000, same, n);
        int target = position >= 0 && position < 15 ? HALL_TARGET_SHARE[position] : 0;
        int o = Round_Mul_Div(c, target - share + 1000, 1000);
        c = Round_Mul_Div(10, c, n) + Round_Mul_Div(o, n - 10, n);
        // Counts the current year as well. Above five members a year the score is cut in
        // proportion: 40 members in 5 years make a rate of 8000, and 100 falls to 63.
        int years = year + 1 - Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, VITAL_INDUCTION_YEAR);
        int rate = years == 0 ? 0 : Round_Mul_Div(1000, n, years);
        if (rate > 5000)
            c = Round_Mul_Div(5000, c, rate);
    }
    if (c < HALL_MIN_VOTES)
        return 0;
    // Points above 95 count half, so 103 becomes 99, and 105 or more reaches the ceiling of 100.
    if (c > 95)
        c = 95 + (c - 95) / 2;
    // Taken before the induction so that the search below can recognize him in whatever hall slot
    // he got.
    int id = Get_Player_ID(nTeam, nSlot);
    Induct_Hall_Of_Fame_Player(nTeam, nSlot, c < 100 ? c : 100);
    for (int k = 0; k < PLAYERS_PER_TEAM; ++k)
        if (Get_Player_ID(HALL_OF_FAME_TEAM, static_cast<INDEX>(k)) == id)
            return 1;
    return 0;
}

int Is_Due_To_Retire(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0;
    int r = Get_Position_Decline_Age(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION));
    if (Is_Player_On_Active_Roster(nTeam, nSlot))
        r += 3;
    int age = Get_Player_Age(nTeam, nSlot);
    // Each year past the limit outweighs 1,000 points of value. With a decline age of 32 an active
    // player's limit is 35; at 40 he retires if his value is below 3,000.
    return age >= r && int64_t{age - r} * 1000 > int64_t{Get_Player_Value(nTeam, nSlot)} + 2000 ? 1 : 0;
}

// After a result of 1 the player has been removed, so the caller must not go on using the slot for
// him.
int Check_Player_Retirement(TNUM nTeam, INDEX nSlot) {
    if (!Is_Due_To_Retire(nTeam, nSlot))
        return 0;
    Retire_Player(nTeam, nSlot);
    return 1;
}

// Returns 0 when no new contract was made. For a computer club bEnd decides what follows: at a
// contract's end he is released, earlier he plays on under his old terms.
int Check_Renew_Contract(TNUM nTeam, INDEX nSlot, int bEnd) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0;
    int potential = static_cast<int>(Get_Player_Potential(nTeam, nSlot));
    int overall = Own_Position_Overall(nTeam, nSlot);
    int value = Get_Player_Value(nTeam, nSlot);
    // The old terms are kept so that a computer club's refusal before the contract's end can put
    // them back.
    int old_salary = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY);
    int old_years = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT);
    int old_length = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH);
    int old_bonus = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS);
    int needs[NEED_TABLE_SIZE];
    Get_Team_Needs(nTeam, needs);
    int years = Get_Contract_Length_Demand(nTeam, nSlot);
    // The bonus is worked out from the salary demand just asked, unless asking it drew
    // numbers: then the bonus asks it again, drawing them again.
    Quiet_Check quiet;
    int salary = Get_Player_Salary_Demand(nTeam, nSlot, value);
    int bonus = quiet.Quiet() ? Get_Player_Bonus_Demand_For_Salary(nTeam, nSlot, salary)
                              : Get_Player_Bonus_Demand(nTeam, nSlot, value);

    // In this mode the demand is granted outright, with no test of cash, cap or offer.
    if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0) {
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, salary);
        Set_Contract_Years(nTeam, nSlot, years);
        return 1;
    }
    if (Is_Human_Team(nTeam)) {
        // Debt bars the talks only in owner mode; otherwise a club with negative cash still gets
        // the offer window.
        if (Get_Team_Financial_Stat(nTeam, FINANCE_CASH) < 0 && Get_User_Preference(PREFERENCE_OWNER_MODE) != 0) {
            char team_name[TEXT_BUFFER_SIZE];
            char name[FULL_NAME_SIZE];
            Get_Team_Full_Name(nTeam, team_name);
            Get_Player_Full_Name(nTeam, nSlot, name);
            Message_Box_Printf(team_name,
                               "Because you are in debt, you may not discuss a new contract with %s. He is being "
                               "released.",
                               name);
            Release_At_Demand(nTeam, nSlot, years, value);
            return 0;
        }
        // The window receives only team and slot, so his demand must be in his record before it
        // opens.
        Set_Contract_Years(nTeam, nSlot, years);
        Compute_Contract_Demand(nTeam, nSlot, value);
        int agreed = Window_Open_Contract_Offer(nTeam, nSlot);
        if (agreed == 0)
            Release_Player_To_Free_Agents(nTeam, nSlot);
        return agreed;
    }
    int offer = Computer_Renewal_Offer(nTeam, nSlot, potential, overall, value, bEnd);
    // The club renews only on terms that keep its payroll within the cap; otherwise it
    // treats the player as one it cannot pay.
    bool fits = Renewal_Fits_Under_Cap(nTeam, nSlot, offer >= salary ? salary : (offer + salary) / 2, bonus,
                                       years, bEnd);
    // The fit was tested with the salary that would really be paid: the full demand here, the
    // midpoint when the offer is lower. Both tests must change together with the salaries written
    // below.
    if (offer >= salary && fits) {
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, salary);
        Set_Contract_Years(nTeam, nSlot, years);
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, bonus);
        Pay_Bonus(nTeam, bonus);
        return 1;
    }
    // A club with more than 58 players renews only when its offer meets the full demand; it does
    // not bargain over the difference.
    if (offer < 1 || !fits || Get_Number_Of_Players(nTeam) > CROWDED_RENEWAL_ROSTER) {
        if (bEnd) {
            Release_At_Demand(nTeam, nSlot, years, value);
        } else {
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, old_salary);
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, old_years);
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, old_length);
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, old_bonus);
        }
        return 0;
    }
    // They meet halfway: an offer of 600 against a demand of 1,000 gives 800. The bonus is still
    // paid as demanded.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, (offer + salary) / 2);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, bonus);
    Set_Contract_Years(nTeam, nSlot, years);
    Pay_Bonus(nTeam, bonus);
    return 1;
}

// Returns 1 when the player remains in his slot under a contract or as an unsigned man, and 0 when
// he retired or no renewal was reached.
int Advance_Player_Year(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0;
    int years = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT);
    int bonus = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS);
    int experience = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE);
    // Runs before the experience is raised, so the record still shows the old figure during aging.
    Age_Player_Ratings(nTeam, nSlot, true);
    // A player without experience gets his first year only once he has a career game; until then
    // he stays at 0. Others gain a year up to the limit of 30.
    if (experience > 0)
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE,
                              experience + 1 < MAX_EXPERIENCE_YEARS ? experience + 1 : MAX_EXPERIENCE_YEARS);
    else if (Career(nTeam, nSlot, SEASON_STAT_GAMES) != 0)
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE, 1);
    // Free agents and the teams numbered above them have no contract to run down: they state a new
    // demand each year and then face retirement, which is not tested for the others here.
    if (nTeam >= FREE_AGENT_TEAM) {
        Compute_Contract_Demand(nTeam, nSlot, 0);
        return Check_Player_Retirement(nTeam, nSlot) ? 0 : 1;
    }
    // The bonus shrinks with the years left, divided by the old count: 900 with three years left
    // becomes 600 with two. With one year or none left, the renewal below decides.
    if (years - 1 > 0) {
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, years - 1);
        if (bonus != 0)
            Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, Round_Mul_Div(bonus, years - 1, years));
        return 1;
    }
    int result = Check_Renew_Contract(nTeam, nSlot, 1);
    // Released, he is no longer in this slot; otherwise his new contract must have years.
    if (result != 0 && Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT) < 0)
        Log_Message("Check_Renew_Contract yielded negative contract length.");
    return result;
}
