// Trade evaluation. What B gives is its players' need-weighted trade values and its picks;
// what B gets, A's players as B values them and A's picks; cash counts on the side that
// pays it, a third of it when A pays, and when B pays, the more the poorer it would leave B.
// The ratio is held to about 10,000 whatever B gives; a small trade never scores below
// 600 - m / 4.
#include "frontoffice/trade_evaluation.h"

#include <algorithm>
#include <cstdint>

#include "frontoffice/finances.h"
#include "frontoffice/trade_values.h"
#include "frontoffice/trading_rules.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "players/salaries.h"

namespace {
constexpr int CASH_RESERVE = 9910000;  // dollars at the base inflation
constexpr int SMALL_OFFER = 20;
constexpr int SMALL_TRADE = 2400;

int Clamp_To_Int(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
}  // namespace

int Adjust_For_Difficulty(int value, int difficulty) {
    if (value > 0)
        return Round_Mul_Div(value, 120 - 20 * difficulty, 100);
    return Round_Mul_Div(value, 80 + 20 * difficulty, 100);
}

int Evaluate_Trade_Offer(const TRADE_OFFER* offer, const int needs[45]) {
    int user = Get_Selected_Team();
    bool from_user = offer->team_a == user;
    bool user_involved = from_user || offer->team_b == user;
    int difficulty = Get_User_Preference(PREFERENCE_DIFFICULTY);
    int k = offer->cash / 1000;

    int picks_b = Get_Trade_Side_Pick_Value(offer, TRADE_SIDE_B);
    int picks_a = Get_Trade_Side_Pick_Value(offer, TRADE_SIDE_A);
    int players_b = Get_Trade_Side_Player_Value(offer, needs);
    int players_a = Get_Trade_Side_Need_Value(offer, needs);
    bool bare = players_b == 0 && players_a == 0 && k == 0;
    int64_t given_by_b = int64_t{players_b} + picks_b;
    int64_t given_by_a = int64_t{players_a} + picks_a;

    int c = Scale_To_League_Cap(k);
    if (from_user)
        c = Adjust_For_Difficulty(c, difficulty);
    if (c > 0) {
        given_by_a += c / 3;
    } else if (c < 0) {
        // Cash that would leave B poor costs B more, twice over below both marks.
        int64_t after = int64_t{Get_Team_Financial_Stat(offer->team_b, FINANCE_CASH)} - std::abs(int64_t{offer->cash});
        int reserve = Round_Mul_Div(CASH_RESERVE, Get_Universe_Stat(UNIVERSE_STAT_INFLATION), 1000);
        after = std::max<int64_t>(after, reserve / 5);
        int left = Clamp_To_Int(after);
        int default_cash = Get_Default_Team_Cash();
        if (left < default_cash)
            c = Round_Mul_Div(c, default_cash, left);
        if (left < reserve)
            c = Round_Mul_Div(c, reserve, left);
        given_by_b += std::abs(int64_t{c});
    }

    if (Count_Trade_Items(offer, TRADE_SIDE_A) == 0 && from_user && k <= 0)
        return TRADE_SCORE_EMPTY_OFFER;
    if (given_by_a <= SMALL_OFFER)
        return Clamp_To_Int(std::min<int64_t>(990, given_by_a - given_by_b + 950));

    int64_t m = std::max(given_by_b, given_by_a / 10);
    int64_t score = (given_by_a * 1000 + m / 2) / m;
    if (user_involved) {
        int adjustment = from_user ? 300 * difficulty - 250 : 150 - 200 * difficulty;
        if (bare)
            adjustment /= 2;
        score += Get_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL) / 10 - adjustment;
    }
    if (m < SMALL_TRADE)
        score = std::max<int64_t>(score, 600 - m / 4);
    return Clamp_To_Int(score);
}

int Evaluate_Trade_Offer_As_Computer(const TRADE_OFFER* offer, const int needs[45]) {
    int commissioner = Get_User_Preference(PREFERENCE_COMMISSIONER_MODE);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    int score = Evaluate_Trade_Offer(offer, needs);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, commissioner);
    return score;
}
